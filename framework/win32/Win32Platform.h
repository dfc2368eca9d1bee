#pragma once
// The platform of the Windows programs: the real main window, files named
// through the W APIs, GetTickCount.

#include <windows.h>

#include "framework/Platform.h"

class cWin32Platform : public cPlatform {
public:
    void CloseMainWindow(bool bAtOnce) override;
    FILE* OpenFile(const std::string& path, const char* mode) override;
    bool PathExists(const std::string& path) override;
    bool IsReadOnlyFile(const std::string& path) override;
    uint32_t TickCount() override;
    uint32_t ProcessId() override;
    bool IsFolder(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;
    bool MoveFileTo(const std::string& from, const std::string& to, bool bReplace) override;
    bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) override;
    bool ListFolder(const std::string& path, std::vector<sFolderEntry>& entries) override;
    bool CurrentFolder(std::string& path) override;
    // GetLastError's reason: the C library's open keeps the one Windows gave.
    sFileResult LastError() override;
    int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) override;
    bool FullScreenSize(int32_t& cx, int32_t& cy) override;

    void SetMainWindow(HWND hWnd) { m_hMainWnd = hWnd; }
    HWND MainWindow() const { return m_hMainWnd; }
    // The game closes its main window only by posting WM_CLOSE.
    void SetAlwaysPostClose(bool bPost) { m_bAlwaysPost = bPost; }

private:
    HWND m_hMainWnd = nullptr;
    bool m_bAlwaysPost = false;
};

// The process's platform object, installed with SetPlatform by InstallWin32Platform.
cWin32Platform& Win32Platform();
void InstallWin32Platform();
