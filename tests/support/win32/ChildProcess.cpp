/*
 * Starts, watches and ends other programs for tests, and finds running ones by program file name.
 * A cChildProcess gets its process from Launch or Attach; WaitExit, End and ExitCode then work on
 * the handle in m_Info, and the destructor ends the process before it closes the handles.
 * EndLeftoverProcesses and ProcessesStartedBy each walk a snapshot, so a process they find may
 * already have ended.
 */
#include "support/win32/ChildProcess.h"

#include <tlhelp32.h>

#include <cstdio>
#include <deque>
#include <string>

#include "framework/win32/WideText.h"
#include "support/win32/UiHelpers.h"

namespace {

constexpr DWORD kEndWaitMs = 5000;

// Calls visit with each process of this Wine session whose program file is
// named so (other than this one).
template <typename Visit>
void ForEachProcessNamed(const wchar_t* exeName, Visit visit)
{
    HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnap == INVALID_HANDLE_VALUE) {
        return;
    }
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL bMore = Process32FirstW(hSnap, &entry); bMore; bMore = Process32NextW(hSnap, &entry)) {
        if (lstrcmpiW(entry.szExeFile, exeName) == 0 && entry.th32ProcessID != GetCurrentProcessId()) {
            visit(entry);
        }
    }
    CloseHandle(hSnap);
}

}  // namespace

cChildProcess::~cChildProcess()
{
    End();
    if (m_Info.hProcess) {
        CloseHandle(m_Info.hProcess);
    }
    if (m_Info.hThread) {
        CloseHandle(m_Info.hThread);
    }
}

bool cChildProcess::Attach(DWORD processId)
{
    // A second process would overwrite the handle already held, which could then no longer be
    // closed.
    if (m_Info.hProcess) {
        return false;
    }
    // End needs the right to terminate, ExitCode the right to query, and the waits need
    // SYNCHRONIZE.
    m_Info.hProcess = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                  processId);
    if (!m_Info.hProcess) {
        return false;
    }
    m_Info.dwProcessId = processId;
    // A wait of zero times out only while the process runs. The handle stays even when this
    // returns false, so ExitCode can still be asked.
    return WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT;
}

bool cChildProcess::End()
{
    // Having no process counts as ended, so End may be called before a start and more than once.
    if (!m_Info.hProcess || WaitForSingleObject(m_Info.hProcess, 0) != WAIT_TIMEOUT) {
        return true;
    }
    TerminateProcess(m_Info.hProcess, 99);
    // TerminateProcess may return before the process is gone, so the wait decides the result.
    return WaitForSingleObject(m_Info.hProcess, kEndWaitMs) == WAIT_OBJECT_0;
}

// Under Wine a start is refused now and then on a loaded machine although
// the program and its folder are there: the new process's loader went down
// before it reported to the Wine server, and CreateProcess fails with what
// that left. A start refused for a missing program or folder is the
// caller's fault; any other refusal is tried again, and each is printed
// with its error.
bool cChildProcess::Launch(const std::string& commandLine, const std::string& folder, WORD showCommand)
{
    constexpr int kTries = 3;
    constexpr DWORD kPauseMs = 500;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (showCommand != SW_SHOWDEFAULT) {
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = showCommand;
    }
    for (int tries = 1;; ++tries) {
        // CreateProcessW may write into the command line it is given, so each try gets a fresh
        // writable copy.
        std::wstring line = Cp932ToWide(commandLine);
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, Cp932ToWide(folder).c_str(), &si,
                           &m_Info)) {
            return true;
        }
        const DWORD error = GetLastError();
        std::printf("CreateProcess refused %s (try %d of %d): error %lu\n", commandLine.c_str(), tries, kTries, error);
        if (tries == kTries || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
            error == ERROR_DIRECTORY) {
            return false;
        }
        Sleep(kPauseMs);
    }
}

bool cChildProcess::WaitExit(DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        const DWORD elapsed = GetTickCount() - start;
        // Checked before the time limit, so a process that has already ended gives true even with
        // ms at 0.
        if (WaitForSingleObject(m_Info.hProcess, 0) == WAIT_OBJECT_0) {
            return true;
        }
        if (elapsed >= ms) {
            return false;
        }
        // Wakes on the process's end, on a message for this thread or when the remaining time is
        // up; the loop then pumps and checks again.
        MsgWaitForMultipleObjects(1, &m_Info.hProcess, FALSE, ms - elapsed, QS_ALLINPUT);
        PumpFor(0);
    }
}

DWORD cChildProcess::ExitCode() const
{
    // This value stands if the call fails; a process still running gives STILL_ACTIVE (259).
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(m_Info.hProcess, &code);
    return code;
}

int EndLeftoverProcesses(const wchar_t* exeName)
{
    int ended = 0;
    ForEachProcessNamed(exeName, [&ended](const PROCESSENTRY32W& entry) {
        if (HANDLE hProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID)) {
            if (TerminateProcess(hProcess, 1)) {
                WaitForSingleObject(hProcess, kEndWaitMs);
                ++ended;
            }
            CloseHandle(hProcess);
        }
    });
    return ended;
}

std::vector<DWORD> ProcessesStartedBy(DWORD parentId, const wchar_t* exeName)
{
    std::vector<DWORD> found;
    ForEachProcessNamed(exeName, [&](const PROCESSENTRY32W& entry) {
        // The parent's id is recorded when a process is created, so children are still found after
        // their parent has ended.
        if (entry.th32ParentProcessID == parentId) {
            found.push_back(entry.th32ProcessID);
        }
    });
    return found;
}

void LeaveWindowsUnmanaged(const wchar_t* exeName)
{
    const std::wstring key = std::wstring(L"Software\\Wine\\AppDefaults\\") + exeName + L"\\X11 Driver";
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        const wchar_t value[] = L"N";
        // REG_SZ data is measured in bytes with the closing null: 4 here.
        RegSetValueExW(hKey, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
        RegCloseKey(hKey);
    }
}

const char* BuiltProgram(const char* pathFromTestFolder)
{
    // A deque does not move its elements when it grows at the end, so pointers returned earlier
    // stay valid. In a vector, growth could move short strings and leave those pointers dangling.
    static std::deque<std::string> s_Paths;
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::string path = WideToCp932(std::wstring(self, n));
    path = path.substr(0, path.find_last_of('\\') + 1) + pathFromTestFolder;
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return s_Paths.emplace_back(std::move(path)).c_str();
}
