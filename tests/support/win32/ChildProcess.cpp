#include "support/win32/ChildProcess.h"

#include <tlhelp32.h>

#include <string>

#include "framework/win32/WideText.h"
#include "support/win32/UiHelpers.h"

cChildProcess::~cChildProcess()
{
    if (m_Info.hProcess) {
        if (WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_Info.hProcess, 99);
            WaitForSingleObject(m_Info.hProcess, 5000);
        }
        CloseHandle(m_Info.hProcess);
        CloseHandle(m_Info.hThread);
    }
}

bool cChildProcess::Launch(const std::string& commandLine, const std::string& folder, WORD showCommand)
{
    std::wstring line = Cp932ToWide(commandLine);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (showCommand != SW_SHOWDEFAULT) {
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = showCommand;
    }
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, Cp932ToWide(folder).c_str(), &si,
                          &m_Info) != 0;
}

bool cChildProcess::WaitExit(DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (WaitForSingleObject(m_Info.hProcess, 0) == WAIT_OBJECT_0) {
            return true;
        }
        if (elapsed >= ms) {
            return false;
        }
        MsgWaitForMultipleObjects(1, &m_Info.hProcess, FALSE, ms - elapsed, QS_ALLINPUT);
        PumpFor(0);
    }
}

DWORD cChildProcess::ExitCode() const
{
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(m_Info.hProcess, &code);
    return code;
}

int EndLeftoverProcesses(const wchar_t* exeName)
{
    HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnap == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int ended = 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL bMore = Process32FirstW(hSnap, &entry); bMore; bMore = Process32NextW(hSnap, &entry)) {
        if (lstrcmpiW(entry.szExeFile, exeName) != 0 || entry.th32ProcessID == GetCurrentProcessId()) {
            continue;
        }
        if (HANDLE hProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID)) {
            if (TerminateProcess(hProcess, 1)) {
                WaitForSingleObject(hProcess, 5000);
                ++ended;
            }
            CloseHandle(hProcess);
        }
    }
    CloseHandle(hSnap);
    return ended;
}

void LeaveWindowsUnmanaged(const wchar_t* exeName)
{
    const std::wstring key = std::wstring(L"Software\\Wine\\AppDefaults\\") + exeName + L"\\X11 Driver";
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        const wchar_t value[] = L"N";
        RegSetValueExW(hKey, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
        RegCloseKey(hKey);
    }
}
