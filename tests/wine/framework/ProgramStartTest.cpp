// The editor started in a folder of its own writes its start report to its
// report log; the folder holds no project, which it says in a box (answered
// here) and in the log, then it exits cleanly.

#include <windows.h>

#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/UiHelpers.h"
#include "framework/win32/WideText.h"

namespace {

// The box of the program's process with that caption, answered with OK;
// false when none came within the time.
bool AnswerBoxOf(DWORD processId, const std::string& caption)
{
    HWND hBox = WaitForProcessWindow(processId, L"#32770", caption, true, 60000, true);
    if (hBox) {
        ClickButton(hBox, IDOK);
    }
    return hBox != nullptr;
}

void ExpectStartReport(const std::vector<std::string>& lines)
{
    const char* prefixes[] = {"App : ver 533", "OS : ", "CPU : ", "Mem Total : ", "Mem Free : ",
                              "Vir Total : ", "Vir Free : ", "HD Free : "};
    ASSERT_LT(std::size(prefixes), lines.size());
    for (size_t i = 0; i < std::size(prefixes); ++i) {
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
        cChildProcess program;
        ASSERT_TRUE(program.Launch("\"" + std::string(c.exe) + "\"", dir.Path()));
        EXPECT_TRUE(AnswerBoxOf(program.ProcessId(), "エラー"));
        ASSERT_TRUE(program.WaitExit(60000));
        EXPECT_EQ(0u, program.ExitCode());
        const std::vector<std::string> lines = ReadLines(dir.File(c.report));
        ExpectStartReport(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(std::string::npos, lines.back().find("プロジェクトのロードに失敗しました！")) << lines.back();
    }
}

}  // namespace
