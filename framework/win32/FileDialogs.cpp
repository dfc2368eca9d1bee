#include "framework/win32/FileDialogs.h"

#include <cderr.h>
#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstddef>

#include "framework/FileDialogAnswer.h"
#include "framework/FormatString.h"
#include "framework/PathText.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/FileDialogHook.h"
#include "framework/win32/MessageBoxes.h"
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

// Shown as the refusals are (see TellRefusal).
void TellFailure(HWND hOwner, DWORD error)
{
    std::string text;
    FormatString(text, "ファイル選択ダイアログでエラーが起きました。（エラーコード 0x%04lX）",
                 static_cast<unsigned long>(error));
    MessageBoxDirect(hOwner, text, kErrorCaption, MB_OK | MB_ICONHAND);
}

const wchar_t* OrNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// One file dialog: what it shows, the room for its answer, and everything
// its call needs to outlive it.
struct sFileDialog {
    HWND hOwner = nullptr;
    DWORD Flags = 0;
    bool bSave = false;
    std::wstring Filter;
    std::wstring Folder;
    std::wstring Title;
    std::wstring Extension;
    std::wstring Proposal;  // the name the dialog starts with
    size_t BufferSize = MAX_PATH;
    std::wstring Buffer;
    sNameRoom NameRoom;
};

sFileDialog MakeFileDialog(HWND hOwner, const std::string& filter, const std::string& initialFolder,
                           const std::string& title, const std::string& defaultExtension, size_t room)
{
    sFileDialog dialog;
    dialog.hOwner = hOwner;
    dialog.Filter = Cp932ToWide(filter);
    if (!dialog.Filter.empty()) {
        dialog.Filter.append(2, L'\0');  // the list ends with an empty entry
    }
    std::string folder = initialFolder;
    if (!folder.empty()) {
        MakeAbsolutePath(folder);
    }
    dialog.Folder = Cp932ToWide(folder);
    // The dialog would overrun its buffer with a longer one ("\*" is added
    // to it); without one it starts in the current folder.
    if (dialog.Folder.size() + 2 >= MAX_PATH) {
        dialog.Folder.clear();
    }
    dialog.Title = Cp932ToWide(title);
    dialog.Extension = Cp932ToWide(defaultExtension);
    dialog.NameRoom.ExtensionBytes = AddedExtensionBytes(filter, defaultExtension);
    dialog.NameRoom.Room = room;
    dialog.BufferSize = room < 2 ? 2 : room;
    return dialog;
}

void FillOpenFileName(OPENFILENAMEW& ofn, sFileDialog& dialog)
{
    dialog.Buffer.assign(std::max(dialog.BufferSize, dialog.Proposal.size() + 1), L'\0');
    dialog.Buffer.replace(0, dialog.Proposal.size(), dialog.Proposal);

    ZeroMemory(&ofn, sizeof ofn);
    ofn.lStructSize = kOpenFileNameSize;
    ofn.hwndOwner = dialog.hOwner;
    ofn.hInstance = dialog.hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog.hOwner, GWLP_HINSTANCE))
                                  : nullptr;
    ofn.lpstrFilter = OrNull(dialog.Filter);
    ofn.lpstrFile = dialog.Buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(dialog.Buffer.size());
    ofn.lpstrInitialDir = OrNull(dialog.Folder);
    ofn.lpstrTitle = OrNull(dialog.Title);
    ofn.lpstrDefExt = OrNull(dialog.Extension);
    ofn.Flags = dialog.Flags;
    ofn.lCustData = reinterpret_cast<LPARAM>(&dialog.NameRoom);
}

// How one showing of a file dialog ended.
enum class eDialogEnd {
    Answered,
    Cancelled,
    TooLong,  // the answer did not fit the buffer
    Failed,   // the dialog could not be shown or worked
};

// Where the system's file dialog is the older one anyway (before Windows
// 6.0, and Wine's at every version) the hook costs nothing, and there the
// name guard keeps an over-long name from the dialog. Elsewhere a hook
// turns the dialog into the older one of its system; it is taken only
// where needed.
bool TakesHook(bool bFullScreen)
{
    return bFullScreen || !ShellDialogFontShowsUnderscore() || !IsWindowsAtLeast(6, 0) || RunsOnWine();
}

// Shows the dialog once.
eDialogEnd ShowFileDialog(OPENFILENAMEW& ofn, bool bSave, bool bFullScreen, DWORD& error)
{
    if (TakesHook(bFullScreen)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = FileDialogHook;
    }
    const BOOL bOk = bSave ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    error = bOk ? 0 : CommDlgExtendedError();
    if (bOk) {
        return eDialogEnd::Answered;
    }
    if (error == 0) {
        return eDialogEnd::Cancelled;
    }
    return error == FNERR_BUFFERTOOSMALL ? eDialogEnd::TooLong : eDialogEnd::Failed;
}

// Shows the dialog until the user gives an answer the program can keep, or
// cancels. An answer that does not fit is refused with its reason and the
// dialog opens again; a dialog that fails is told with its code. check
// takes the answer from the buffer and says whether it fits.
template <class Check>
bool AskUntilFits(sFileDialog& dialog, bool bFullScreen, Check check)
{
    for (;;) {
        OPENFILENAMEW ofn;
        FillOpenFileName(ofn, dialog);
        DWORD error = 0;
        eAnswerFit fit = eAnswerFit::Fits;
        switch (ShowFileDialog(ofn, dialog.bSave, bFullScreen, error)) {
        case eDialogEnd::Answered:
            fit = check(dialog.Buffer);
            if (fit == eAnswerFit::Fits) {
                return true;
            }
            break;
        case eDialogEnd::Cancelled:
            return false;
        case eDialogEnd::TooLong:
            fit = (dialog.Flags & OFN_ALLOWMULTISELECT) ? eAnswerFit::ListTooLong : eAnswerFit::PathTooLong;
            break;
        case eDialogEnd::Failed:
            TellFailure(dialog.hOwner, error);
            return false;
        }
        TellRefusal(dialog.hOwner, fit);
    }
}

// The same with the full-screen palette handling around the dialogs and
// their boxes.
template <class Check>
bool Ask(sFileDialog& dialog, Check check)
{
    const bool bFullScreen = g_DisplayHook && g_DisplayHook(true);
    const bool bChosen = AskUntilFits(dialog, bFullScreen, check);
    if (bFullScreen) {
        g_DisplayHook(false);
    }
    return bChosen;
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

// A folder the folder dialog has chosen: its path (empty where the system
// gives none) and whether it is a folder of the file system at all.
struct sChosenFolder {
    std::wstring Path;
    bool bFileSystem = false;
};

sChosenFolder ChosenFolderOf(PCIDLIST_ABSOLUTE pidl)
{
    sChosenFolder folder;
    SHFILEINFOW info = {};
    folder.bFileSystem = SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &info, sizeof info,
                                        SHGFI_PIDL | SHGFI_ATTRIBUTES) != 0 &&
                         (info.dwAttributes & SFGAO_FILESYSTEM) != 0;
    PWSTR name = nullptr;
    if (SUCCEEDED(SHGetNameFromIDList(pidl, SIGDN_FILESYSPATH, &name)) && name) {
        folder.Path = name;
        CoTaskMemFree(name);
    }
    return folder;
}

bool IsFolderThere(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether the program can keep the folder, as the file dialogs weigh their
// answers: a path shorter than the platform's path limit in the program's
// bytes that names the folder chosen. A folder of the file system whose
// path the system does not give has none shorter than its own limit, and
// neither has one whose path, as long as the system's buffer holds, names
// no folder: Wine cuts a longer path to its buffer. One whose shorter path
// names no folder has gone since the dialog listed it. A folder outside
// the file system has no path to weigh and is left to the dialog.
eAnswerFit FitOfFolder(const sChosenFolder& folder)
{
    if (folder.Path.empty()) {
        return folder.bFileSystem ? eAnswerFit::PathTooLong : eAnswerFit::Fits;
    }
    if (folder.bFileSystem && !IsFolderThere(folder.Path)) {
        return folder.Path.size() + 1 >= MAX_PATH ? eAnswerFit::PathTooLong : eAnswerFit::FolderGone;
    }
    return FitOfPath(WideToCp932(folder.Path), kPathBytes);
}

// What the folder dialog's callback keeps: the folder to start at and the
// folder the dialog has chosen last.
struct sBrowseState {
    std::wstring Start;
    sChosenFolder Chosen;
};

eAnswerFit WeighChosenFolder(HWND, const void* pState)
{
    return FitOfFolder(static_cast<const sBrowseState*>(pState)->Chosen);
}

// The dialog finds the start folder by comparing each folder on its path,
// as it read it first, with the same folder as it reads it again when it
// opens the level above, its times included. Looking into a folder for the
// next one on the path can move that folder's last access time on (a folder
// not read since it last changed, as one a file was just saved in), and the
// first try then leaves no folder chosen. The start folder is asked for
// again, a few times at most.
constexpr int kSelectionTries = 5;

void SelectStartFolder(HWND hWnd, sBrowseState& state)
{
    for (int i = 0; i < kSelectionTries && lstrcmpiW(state.Chosen.Path.c_str(), state.Start.c_str()) != 0; ++i) {
        SendMessageW(hWnd, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(state.Start.c_str()));
    }
}

int CALLBACK BrowseCallback(HWND hWnd, UINT message, LPARAM lParam, LPARAM lpData)
{
    auto& state = *reinterpret_cast<sBrowseState*>(lpData);
    if (message == BFFM_INITIALIZED) {
        ShowUnderscoresIn(hWnd);
        GuardOk(hWnd, WeighChosenFolder, &state);
        if (!state.Start.empty()) {
            SelectStartFolder(hWnd, state);
        }
    } else if (message == BFFM_SELCHANGED) {
        state.Chosen = ChosenFolderOf(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam));
        SendMessageW(hWnd, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(state.Chosen.Path.c_str()));
    }
    return 0;
}

// Shows the folder dialog once: Answered with the folder chosen, or
// Cancelled.
eDialogEnd ShowFolderDialog(BROWSEINFOW& info, sChosenFolder& folder)
{
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolderW(&info);
    if (!pidl) {
        return eDialogEnd::Cancelled;
    }
    folder = ChosenFolderOf(pidl);
    CoTaskMemFree(pidl);
    return eDialogEnd::Answered;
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
    sFileDialog dialog = MakeFileDialog(hOwner, filter, initialFolder, title, defaultExtension, bufferSize);
    dialog.Flags = kOpenFlags | (bMultiple ? OFN_ALLOWMULTISELECT : 0);
    std::string first;
    std::vector<std::string> files;
    const bool bChosen = Ask(dialog, [&](const std::wstring& buffer) {
        first.clear();
        files.clear();
        SplitAnswer(buffer, first, &files);
        for (const std::string& file : files) {
            if (FitOfPath(file, bufferSize) != eAnswerFit::Fits) {
                return eAnswerFit::PathTooLong;
            }
        }
        return eAnswerFit::Fits;
    });
    if (!bChosen) {
        return 0;
    }
    out = first;
    if (pFiles) {
        pFiles->insert(pFiles->end(), files.begin(), files.end());
    }
    return 1;
}

int ChooseSaveFile(HWND hOwner, std::string& path, const std::string& filter,
                   const std::string& initialFolder, const std::string& title,
                   const std::string& defaultExtension, bool bKeep)
{
    sFileDialog dialog = MakeFileDialog(hOwner, filter, initialFolder, title, defaultExtension, MAX_PATH);
    dialog.Flags = kSaveFlags;
    dialog.bSave = true;
    if (bKeep) {
        dialog.Proposal = Cp932ToWide(path);
    }
    std::string chosen;
    const bool bChosen = Ask(dialog, [&](const std::wstring& buffer) {
        SplitAnswer(buffer, chosen, nullptr);
        return FitOfPath(chosen, MAX_PATH);
    });
    if (!bChosen) {
        return 0;
    }
    path = chosen;
    return 1;
}

int ChooseFolder(HWND hOwner, std::string& out, const std::string& startFolder, const std::string& title)
{
    out.clear();
    std::string start = startFolder;
    MakeAbsolutePath(start);
    sBrowseState state;
    state.Start = Cp932ToWide(start);
    std::wstring wideTitle = Cp932ToWide(title);
    wchar_t displayName[MAX_PATH] = L"";

    BROWSEINFOW info = {};
    info.hwndOwner = hOwner;
    info.pszDisplayName = displayName;
    info.lpszTitle = OrNull(wideTitle);
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    info.lpfn = BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(&state);

    // The dialog's guard refuses a folder too long; one that came through
    // all the same is refused as the file dialogs refuse theirs, and the
    // dialog opens again.
    HRESULT hrCom = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    sChosenFolder folder;
    int result = 0;
    while (ShowFolderDialog(info, folder) == eDialogEnd::Answered) {
        const eAnswerFit fit = FitOfFolder(folder);
        if (fit == eAnswerFit::Fits) {
            out = WideToCp932(folder.Path);
            result = folder.Path.empty() ? 0 : 1;
            break;
        }
        TellRefusal(hOwner, fit);
    }
    if (SUCCEEDED(hrCom)) {
        CoUninitialize();
    }
    return result;
}
