#include "framework/win32/Win32Platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstring>

#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

// A path Windows cannot take for its length (a full path of MAX_PATH
// characters or more, or a name longer than a folder entry holds) is told
// as such, whatever code the failed call left.
void NoteLongPath(const std::wstring& path)
{
    const DWORD error = GetLastError();
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    size_t longest = 0;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            longest = i - start > longest ? i - start : longest;
            start = i + 1;
        }
    }
    SetLastError(length >= MAX_PATH || longest > 255 ? ERROR_FILENAME_EXCED_RANGE : error);
}

// fopen's "x" as Windows has it (the C library here does not know it): the
// file made with CREATE_NEW and its handle given to the C library. Others
// may read it while it is written; none may write, rename or remove it. A
// name that is there already, a folder's too, is told as such.
FILE* CreateNewFile(const std::wstring& path)
{
    HANDLE hFile = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        NoteLongPath(path);
        const DWORD error = GetLastError();
        const bool bThere = error != ERROR_FILENAME_EXCED_RANGE &&
                            GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        SetLastError(bThere ? ERROR_FILE_EXISTS : error);
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(hFile);
        DeleteFileW(path.c_str());
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return nullptr;
    }
    FILE* fp = _fdopen(fd, "wb");
    if (!fp) {
        _close(fd);
        DeleteFileW(path.c_str());
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    }
    return fp;
}

}  // namespace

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
    const std::wstring wide = Cp932ToWide(path);
    if (std::strchr(mode, 'x')) {
        return CreateNewFile(wide);
    }
    FILE* fp = _wfopen(wide.c_str(), Cp932ToWide(mode).c_str());
    if (!fp) {
        NoteLongPath(wide);
    }
    return fp;
}

bool cWin32Platform::PathExists(const std::string& path)
{
    return GetFileAttributesW(Cp932ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool cWin32Platform::IsReadOnlyFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Cp932ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

uint32_t cWin32Platform::TickCount()
{
    return GetTickCount();
}

uint32_t cWin32Platform::ProcessId()
{
    return GetCurrentProcessId();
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

namespace {

// A file that another program has open for reading (a virus scanner, the
// game reading its settings, a backup) cannot be replaced until it lets go,
// which takes it moments: a save that replaces it waits that long rather
// than fail. A read-only file is refused at once.
constexpr DWORD kHeldFileWaitMs = 2000;
constexpr DWORD kHeldFileRetryMs = 20;

bool HeldByAnother(const std::wstring& path, DWORD error)
{
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

bool cWin32Platform::MoveFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    const DWORD flags = MOVEFILE_COPY_ALLOWED | (bReplace ? MOVEFILE_REPLACE_EXISTING : 0);
    const std::wstring source = Cp932ToWide(from);
    const std::wstring target = Cp932ToWide(to);
    const DWORD start = GetTickCount();
    while (!MoveFileExW(source.c_str(), target.c_str(), flags)) {
        if (!bReplace || !HeldByAnother(target, GetLastError()) || GetTickCount() - start >= kHeldFileWaitMs) {
            NoteLongPath(target);
            return false;
        }
        Sleep(kHeldFileRetryMs);
    }
    return true;
}

bool cWin32Platform::CopyFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    const std::wstring target = Cp932ToWide(to);
    if (CopyFileW(Cp932ToWide(from).c_str(), target.c_str(), bReplace ? FALSE : TRUE)) {
        return true;
    }
    NoteLongPath(target);
    return false;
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

sFileResult cWin32Platform::LastError()
{
    return FileResultFromWindows(GetLastError());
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
