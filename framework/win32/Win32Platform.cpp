#include "framework/win32/Win32Platform.h"

#include "framework/win32/WideText.h"

void cWin32Platform::CloseMainWindow(bool bAtOnce)
{
    if (!m_hMainWnd) {
        return;
    }
    // DestroyWindow only works on the thread that owns the window; from any
    // other thread the window is closed by its own message loop.
    bool bOwnThread = GetWindowThreadProcessId(m_hMainWnd, nullptr) == GetCurrentThreadId();
    if (bAtOnce && !m_bAlwaysPost && bOwnThread) {
        DestroyWindow(m_hMainWnd);
    } else {
        PostMessageW(m_hMainWnd, WM_CLOSE, 0, 0);
    }
}

FILE* cWin32Platform::OpenFile(const std::string& path, const char* mode)
{
    return _wfopen(Cp932ToWide(path).c_str(), Cp932ToWide(mode).c_str());
}

bool cWin32Platform::PathExists(const std::string& path)
{
    return GetFileAttributesW(Cp932ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

uint32_t cWin32Platform::TickCount()
{
    return GetTickCount();
}

cWin32Platform& Win32Platform()
{
    static cWin32Platform s_Platform;
    return s_Platform;
}

void InstallWin32Platform()
{
    SetPlatform(&Win32Platform());
}
