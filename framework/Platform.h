#pragma once
// The few operating-system services that portable code needs. The Windows
// programs install their own implementation at start-up; the native build
// uses the standard-library one, and tests install fakes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/FileError.h"

struct sFolderEntry {
    std::string Name;  // CP932, without the folder
    bool bFolder = false;
};

class cPlatform {
public:
    virtual ~cPlatform() = default;

    // Ends the program through its main window: at once (DestroyWindow) or by
    // a posted WM_CLOSE that the message loop handles later.
    virtual void CloseMainWindow(bool bAtOnce) = 0;

    // Opens a file named by a project path (CP932, backslash separators).
    // The mode is fopen's; with "x" ("wbx") the file is made new: the open
    // fails when a file or folder of that name is there already (Exists),
    // the test and the making one step, so two writers never share it.
    virtual FILE* OpenFile(const std::string& path, const char* mode) = 0;

    // True when a file or folder of that name exists.
    virtual bool PathExists(const std::string& path) = 0;
    // True when path names a file (not a folder) marked read-only: the
    // read-only attribute under Windows, no write permission for anyone
    // elsewhere (as Wine maps the attribute). The mark alone is read:
    // whether this process could write the file all the same (as an
    // administrator can) does not count.
    virtual bool IsReadOnlyFile(const std::string& path) = 0;

    // Milliseconds from an arbitrary origin.
    virtual uint32_t TickCount() = 0;
    // The running program's process id.
    virtual uint32_t ProcessId() = 0;

    // Folder and file operations; each returns false when it failed.
    virtual bool IsFolder(const std::string& path) = 0;
    virtual bool CreateFolder(const std::string& path) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
    // Removes an empty folder.
    virtual bool RemoveFolder(const std::string& path) = 0;
    // Renames or moves a file, replacing an existing target when bReplace.
    virtual bool MoveFileTo(const std::string& from, const std::string& to, bool bReplace) = 0;
    virtual bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) = 0;
    // The entries of a folder (not "." and ".."), in no particular order.
    virtual bool ListFolder(const std::string& path, std::vector<sFolderEntry>& entries) = 0;
    // The current directory as a path with backslashes and no trailing
    // separator (except at a root such as "C:\"); false when unreadable.
    virtual bool CurrentFolder(std::string& path) = 0;
    // Why the last of the calls above that failed on this thread failed, as
    // the system keeps it for the thread (read it right after the failure,
    // before anything else can fail).
    virtual sFileResult LastError() = 0;

    // A modal message box (style and answer as in framework/MessageBoxes.h)
    // owned by the active window; returns the button pressed.
    virtual int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) = 0;
    // Client area of a maximised window on the primary display
    // (SM_CXFULLSCREEN, SM_CYFULLSCREEN); false where there is no display.
    virtual bool FullScreenSize(int32_t& cx, int32_t& cy)
    {
        cx = cy = 0;
        return false;
    }
};

cPlatform& Platform();

// Installs a platform for the whole process and returns the previous one.
// Null restores the standard-library platform.
cPlatform* SetPlatform(cPlatform* pPlatform);
