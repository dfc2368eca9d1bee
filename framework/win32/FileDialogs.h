#pragma once
// The platform's open, save and folder dialogs. Texts go in and come out
// as CP932; the dialogs themselves are the wide ones, so Japanese file
// names are right whatever the system's code page.

#include <windows.h>

#include <string>
#include <vector>

// One filter entry: "caption\0pattern\0". Entries are concatenated.
std::string FileFilter(const std::string& caption, const std::string& pattern);

// The dialogs give only answers the program can keep (FileDialogAnswer.h):
// a name whose path would be too long is refused with a box that says why,
// and the dialog stays or opens again; a dialog that fails is told with its
// error code and counts as not chosen.

// Open dialog. out receives the full path (with several files chosen: their
// folder); when pFiles is given, every chosen file's full path is appended
// to it. bufferSize is the room for the dialog's answer in bytes. 0 when
// cancelled or failed.
int ChooseOpenFile(HWND hOwner, std::string& out, size_t bufferSize, const std::string& filter,
                   const std::string& initialFolder, const std::string& title,
                   const std::string& defaultExtension, bool bMultiple,
                   std::vector<std::string>* pFiles);

// Save dialog (asks before replacing a file). path is the proposed name
// when bKeep, else starts empty; it receives the chosen path. 0 (path
// unchanged) when cancelled or failed.
int ChooseSaveFile(HWND hOwner, std::string& path, const std::string& filter,
                   const std::string& initialFolder, const std::string& title,
                   const std::string& defaultExtension, bool bKeep);

// Folder dialog starting at startFolder (made absolute); the selected path
// is shown as the status text. A folder whose path is too long to keep, or
// whose path as the system gives it names no folder, is refused with the
// reason as the file dialogs refuse a name, and the dialog stays. out is
// emptied, then receives the chosen folder. 0 when cancelled.
int ChooseFolder(HWND hOwner, std::string& out, const std::string& startFolder, const std::string& title);

// Installed by the game's drawing interface. Called with true before a file
// dialog opens: returns true when a full-screen 8-bit display is up (and
// has made palette entry 0 black for the dialog); then it is called with
// false after the dialog to restore the palette.
using FileDialogDisplayHook = bool (*)(bool bOpening);
void SetFileDialogDisplayHook(FileDialogDisplayHook hook);
