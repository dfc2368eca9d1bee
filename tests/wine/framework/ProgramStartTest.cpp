// The editor starts in a folder of its own, writes its report log and exits
// cleanly.

#include <windows.h>

#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "support/win32/ChildProcess.h"
#include "framework/win32/WideText.h"

namespace {

DWORD RunProgram(const std::string& exe, const std::string& folder)
{
    std::wstring commandLine = L"\"" + Cp932ToWide(exe) + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        Cp932ToWide(folder).c_str(), &si, &pi)) {
        return 0xFFFFFFFF;
    }
    DWORD exitCode = 0xFFFFFFFE;
    if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(pi.hProcess, &exitCode);
    } else {
        TerminateProcess(pi.hProcess, 1);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return exitCode;
}

void ExpectStartReport(const std::vector<std::string>& lines)
{
    const char* prefixes[] = {"App : ver 533", "OS : ", "CPU : ", "Mem Total : ", "Mem Free : ",
                              "Vir Total : ", "Vir Free : ", "HD Free : "};
    ASSERT_EQ(std::size(prefixes), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(0u, lines[i].rfind(prefixes[i], 0)) << lines[i];
    }
    EXPECT_NE(std::string::npos, lines[3].find("MB"));
}

struct ProgramCase {
    const char* exe;
    const char* report;
};

// The game goes on to start the project (its tests are the game shell's).
TEST(ProgramStartTest, TheEditorWritesTheStartReportAndExits)
{
    const ProgramCase cases[] = {{MQ_EDITOR_EXE, "Report_Editor.txt"}};
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.exe);
        cTempDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.File(c.report), {'o', 'l', 'd', '\n'}));
        EXPECT_EQ(0u, RunProgram(c.exe, dir.Path()));
        ExpectStartReport(ReadLines(dir.File(c.report)));
    }
}

}  // namespace
