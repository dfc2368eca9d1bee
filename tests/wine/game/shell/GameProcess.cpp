#include "GameProcess.h"

#include <gtest/gtest.h>

#include "framework/win32/WideText.h"

const char* const kTestSystemIni = "Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n";

namespace {

struct sFind {
    DWORD Pid;
    const wchar_t* Class;
    std::wstring Caption;
    bool bAnyCaption;
    HWND Found;
};

BOOL CALLBACK FindProcessWindow(HWND hWnd, LPARAM lParam)
{
    auto* find = reinterpret_cast<sFind*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    wchar_t name[64] = {};
    GetClassNameW(hWnd, name, 64);
    if (pid != find->Pid || lstrcmpW(name, find->Class) != 0 || !IsWindowVisible(hWnd)) {
        return TRUE;
    }
    wchar_t caption[256] = {};
    GetWindowTextW(hWnd, caption, 256);
    if (find->bAnyCaption || find->Caption == caption) {
        find->Found = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForProcessWindow(DWORD pid, const wchar_t* windowClass, const std::string* pCaption, int timeoutMs)
{
    const DWORD start = GetTickCount();
    do {
        sFind find = {pid, windowClass, pCaption ? Cp932ToWide(*pCaption) : std::wstring(), pCaption == nullptr,
                      nullptr};
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&find));
        if (find.Found) {
            return find.Found;
        }
        PumpFor(20);
    } while (static_cast<int>(GetTickCount() - start) < timeoutMs);
    return nullptr;
}

DWORD RunAndWait(const std::string& commandLine)
{
    std::wstring line = Cp932ToWide(commandLine);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        return 0xFFFFFFFF;
    }
    DWORD code = 0xFFFFFFFE;
    if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(pi.hProcess, &code);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

// Without a window manager (Xvfb) Wine waits two seconds for each managed
// window it takes off the screen; the game's windows are left unmanaged, so
// that closing the game takes the game's own time. Windows itself ignores
// the key.
void KeepWineFromWaitingForAWindowManager()
{
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\Game.exe\\X11 Driver", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &hKey, nullptr) == ERROR_SUCCESS) {
        const wchar_t value[] = L"N";
        RegSetValueExW(hKey, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
        RegCloseKey(hKey);
    }
}

}  // namespace

cGameFolder::cGameFolder(bool bProject)
{
    if (!bProject) {
        return;
    }
    EXPECT_EQ(0u, RunAndWait(std::string("\"") + MQ_MAKE_SAMPLE_EXE + "\" \"" + m_Dir.Path() + "\""));
    WriteSystemIni(kTestSystemIni);
}

void cGameFolder::WriteSystemIni(const std::string& text)
{
    EXPECT_TRUE(WriteFileBytes(m_Dir.File("System.ini"), std::vector<uint8_t>(text.begin(), text.end())));
}

cGameProcess::~cGameProcess()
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

bool cGameProcess::Start(const std::string& folder, const std::string& commandLine, WORD showCommand)
{
    KeepWineFromWaitingForAWindowManager();
    std::wstring line = L"\"" + Cp932ToWide(MQ_GAME_EXE) + L"\"";
    if (!commandLine.empty()) {
        line += L" " + Cp932ToWide(commandLine);
    }
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = showCommand;
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, Cp932ToWide(folder).c_str(), &si,
                          &m_Info) != 0;
}

HWND cGameProcess::WaitForGameWindow(int timeoutMs)
{
    return WaitForProcessWindow(m_Info.dwProcessId, L"Marrowquill4", nullptr, timeoutMs);
}

HWND cGameProcess::WaitForBox(const std::string& caption, int timeoutMs)
{
    return WaitForProcessWindow(m_Info.dwProcessId, L"#32770", &caption, timeoutMs);
}

bool cGameProcess::WaitExit(DWORD ms)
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

DWORD cGameProcess::ExitCode() const
{
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(m_Info.hProcess, &code);
    return code;
}

void PressOk(HWND hBox)
{
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
}

cEditorStandIn::cEditorStandIn()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"Marrowquill4";
    RegisterClassW(&wc);
    m_hWnd = CreateWindowExW(0, L"Marrowquill4", L"Marrowquill4", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             wc.hInstance, nullptr);
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

cEditorStandIn::~cEditorStandIn()
{
    DestroyWindow(m_hWnd);
    UnregisterClassW(L"Marrowquill4", GetModuleHandleW(nullptr));
}

bool cEditorStandIn::WaitForNotices(size_t count, int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (m_Notices.size() < count && static_cast<int>(GetTickCount() - start) < timeoutMs) {
        PumpFor(20);
    }
    return m_Notices.size() >= count;
}

LRESULT CALLBACK cEditorStandIn::Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<cEditorStandIn*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (msg == WM_COPYDATA && self) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        sNotice notice;
        notice.hGame = reinterpret_cast<HWND>(wParam);
        notice.Kind = data->dwData;
        if (data->cbData == sizeof(int32_t) && data->lpData) {
            notice.Value = *static_cast<const int32_t*>(data->lpData);
        }
        self->m_Notices.push_back(notice);
        return TRUE;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}
