#include "framework/win32/FileDialogs.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstddef>

#include "framework/PathText.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/WideText.h"

namespace {

FileDialogDisplayHook g_DisplayHook = nullptr;

// The structure without the Windows 2000 additions.
constexpr DWORD kOpenFileNameSize = offsetof(OPENFILENAMEW, lpTemplateName) + sizeof(LPCWSTR);

constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR |
                             OFN_HIDEREADONLY;
constexpr DWORD kSaveFlags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                             OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

// The hook's own dialog is a child of the file dialog: once the file
// dialog has its controls, and each time it lists another folder, its
// name controls take a font that shows "_".
UINT_PTR CALLBACK OfnHookProc(HWND hDlg, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == CDN_INITDONE || code == CDN_FOLDERCHANGE) {
            ShowUnderscoresIn(GetParent(hDlg));
        }
    }
    return 0;
}

const wchar_t* OrNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// Everything a file dialog call needs to outlive it.
struct sDialogTexts {
    std::wstring Filter;
    std::wstring Folder;
    std::wstring Title;
    std::wstring Extension;
    std::wstring Buffer;
};

void FillOpenFileName(OPENFILENAMEW& ofn, sDialogTexts& texts, HWND hOwner, const std::string& filter,
                      const std::string& initialFolder, const std::string& title,
                      const std::string& defaultExtension)
{
    texts.Filter = Cp932ToWide(filter);
    if (!texts.Filter.empty()) {
        texts.Filter.append(2, L'\0');  // the list ends with an empty entry
    }
    std::string folder = initialFolder;
    if (!folder.empty()) {
        MakeAbsolutePath(folder);
    }
    texts.Folder = Cp932ToWide(folder);
    texts.Title = Cp932ToWide(title);
    texts.Extension = Cp932ToWide(defaultExtension);

    ZeroMemory(&ofn, sizeof ofn);
    ofn.lStructSize = kOpenFileNameSize;
    ofn.hwndOwner = hOwner;
    ofn.hInstance = hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hOwner, GWLP_HINSTANCE)) : nullptr;
    ofn.lpstrFilter = OrNull(texts.Filter);
    ofn.lpstrFile = texts.Buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(texts.Buffer.size());
    ofn.lpstrInitialDir = OrNull(texts.Folder);
    ofn.lpstrTitle = OrNull(texts.Title);
    ofn.lpstrDefExt = OrNull(texts.Extension);
}

// Runs the dialog, with the full-screen palette handling around it.
bool RunFileDialog(OPENFILENAMEW& ofn, bool bSave)
{
    bool bFullScreen = g_DisplayHook && g_DisplayHook(true);
    // A hook turns the dialog into the older one of its system; it is
    // taken only where needed.
    if ((bFullScreen && IsWindowsAtLeast(6, 0)) || !ShellDialogFontShowsUnderscore()) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = OfnHookProc;
    }
    BOOL bOk = bSave ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    if (bFullScreen) {
        g_DisplayHook(false);
    }
    return bOk != FALSE;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    size_t last = FindLastSeparator(folder);
    bool bHasSeparator = !folder.empty() && last == folder.size() - 1;
    return bHasSeparator ? folder + name : folder + "\\" + name;
}

// The answer is one full path, or (several files) the folder followed by
// the names, each ended by a NUL, and a final NUL.
void SplitAnswer(const std::wstring& buffer, std::string& first, std::vector<std::string>* pFiles)
{
    size_t end = buffer.find(L'\0');
    first = WideToCp932(buffer.substr(0, end));
    if (!pFiles) {
        return;
    }
    size_t pos = end + 1;
    if (end == std::wstring::npos || pos >= buffer.size() || buffer[pos] == L'\0') {
        pFiles->push_back(first);
        return;
    }
    while (pos < buffer.size() && buffer[pos] != L'\0') {
        size_t next = buffer.find(L'\0', pos);
        if (next == std::wstring::npos) {
            next = buffer.size();
        }
        pFiles->push_back(JoinPath(first, WideToCp932(buffer.substr(pos, next - pos))));
        pos = next + 1;
    }
}

int CALLBACK BrowseCallback(HWND hWnd, UINT message, LPARAM lParam, LPARAM lpData)
{
    if (message == BFFM_INITIALIZED) {
        ShowUnderscoresIn(hWnd);
        if (lpData) {
            SendMessageW(hWnd, BFFM_SETSELECTIONW, TRUE, lpData);
        }
    } else if (message == BFFM_SELCHANGED) {
        wchar_t path[MAX_PATH] = L"";
        if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path)) {
            SendMessageW(hWnd, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
        }
    }
    return 0;
}

}  // namespace

std::string FileFilter(const std::string& caption, const std::string& pattern)
{
    std::string entry = caption;
    entry += '\0';
    entry += pattern;
    entry += '\0';
    return entry;
}

void SetFileDialogDisplayHook(FileDialogDisplayHook hook)
{
    g_DisplayHook = hook;
}

int ChooseOpenFile(HWND hOwner, std::string& out, size_t bufferSize, const std::string& filter,
                   const std::string& initialFolder, const std::string& title,
                   const std::string& defaultExtension, bool bMultiple,
                   std::vector<std::string>* pFiles)
{
    out.clear();
    sDialogTexts texts;
    texts.Buffer.assign(bufferSize < 2 ? 2 : bufferSize, L'\0');
    OPENFILENAMEW ofn;
    FillOpenFileName(ofn, texts, hOwner, filter, initialFolder, title, defaultExtension);
    ofn.Flags = kOpenFlags | (bMultiple ? OFN_ALLOWMULTISELECT : 0);
    if (!RunFileDialog(ofn, false)) {
        return 0;
    }
    SplitAnswer(texts.Buffer, out, pFiles);
    return 1;
}

int ChooseSaveFile(HWND hOwner, std::string& path, const std::string& filter,
                   const std::string& initialFolder, const std::string& title,
                   const std::string& defaultExtension, bool bKeep)
{
    sDialogTexts texts;
    std::wstring proposal = bKeep ? Cp932ToWide(path) : std::wstring();
    texts.Buffer.assign(proposal.size() < MAX_PATH ? MAX_PATH : proposal.size() + 1, L'\0');
    texts.Buffer.replace(0, proposal.size(), proposal);
    OPENFILENAMEW ofn;
    FillOpenFileName(ofn, texts, hOwner, filter, initialFolder, title, defaultExtension);
    ofn.Flags = kSaveFlags;
    if (!RunFileDialog(ofn, true)) {
        return 0;
    }
    SplitAnswer(texts.Buffer, path, nullptr);
    return 1;
}

int ChooseFolder(HWND hOwner, std::string& out, const std::string& startFolder, const std::string& title)
{
    out.clear();
    std::string start = startFolder;
    MakeAbsolutePath(start);
    std::wstring wideStart = Cp932ToWide(start);
    std::wstring wideTitle = Cp932ToWide(title);
    wchar_t displayName[MAX_PATH] = L"";

    BROWSEINFOW info = {};
    info.hwndOwner = hOwner;
    info.pszDisplayName = displayName;
    info.lpszTitle = OrNull(wideTitle);
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    info.lpfn = BrowseCallback;
    info.lParam = wideStart.empty() ? 0 : reinterpret_cast<LPARAM>(wideStart.c_str());

    HRESULT hrCom = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolderW(&info);
    int result = 0;
    if (pidl) {
        wchar_t path[MAX_PATH] = L"";
        if (SHGetPathFromIDListW(pidl, path)) {
            out = WideToCp932(path);
            result = 1;
        }
        CoTaskMemFree(pidl);
    }
    if (SUCCEEDED(hrCom)) {
        CoUninitialize();
    }
    return result;
}
