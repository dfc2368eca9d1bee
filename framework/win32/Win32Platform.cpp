#include "framework/win32/Win32Platform.h"

#include <fcntl.h>
#include <io.h>

#include "framework/win32/MessageBoxes.h"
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

FILE* cWin32Platform::CreateNewFile(const std::string& path)
{
    HANDLE hFile = CreateFileW(Cp932ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(hFile);
        return nullptr;
    }
    FILE* fp = _fdopen(fd, "wb");
    if (!fp) {
        _close(fd);
    }
    return fp;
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

bool cWin32Platform::IsFolder(const std::string& path)
{
    DWORD attributes = GetFileAttributesW(Cp932ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool cWin32Platform::CreateFolder(const std::string& path)
{
    return CreateDirectoryW(Cp932ToWide(path).c_str(), nullptr) != 0;
}

bool cWin32Platform::RemoveFile(const std::string& path)
{
    return DeleteFileW(Cp932ToWide(path).c_str()) != 0;
}

bool cWin32Platform::RemoveFolder(const std::string& path)
{
    return RemoveDirectoryW(Cp932ToWide(path).c_str()) != 0;
}

bool cWin32Platform::MoveFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    DWORD flags = MOVEFILE_COPY_ALLOWED | (bReplace ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW(Cp932ToWide(from).c_str(), Cp932ToWide(to).c_str(), flags) != 0;
}

bool cWin32Platform::CopyFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    return CopyFileW(Cp932ToWide(from).c_str(), Cp932ToWide(to).c_str(), bReplace ? FALSE : TRUE) != 0;
}

bool cWin32Platform::ListFolder(const std::string& path, std::vector<sFolderEntry>& entries)
{
    entries.clear();
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((Cp932ToWide(path) + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            entries.push_back({WideToCp932(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
        }
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return true;
}

bool cWin32Platform::CurrentFolder(std::string& path)
{
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return false;
    }
    std::wstring buffer(size, L'\0');
    DWORD length = GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) {
        return false;
    }
    buffer.resize(length);
    path = WideToCp932(buffer);
    return true;
}

int cWin32Platform::ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style)
{
    return MessageBoxActive(text, caption, style);
}

bool cWin32Platform::FullScreenSize(int32_t& cx, int32_t& cy)
{
    cx = GetSystemMetrics(SM_CXFULLSCREEN);
    cy = GetSystemMetrics(SM_CYFULLSCREEN);
    return cx > 0 && cy > 0;
}
