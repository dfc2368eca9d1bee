#pragma once
// The few operating-system services that portable code needs. The Windows
// programs install their own implementation at start-up; the native build
// uses the standard-library one, and tests install fakes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
    virtual FILE* OpenFile(const std::string& path, const char* mode) = 0;
    // Makes a new file and opens it for writing ("wb"): null when a file or
    // folder of that name is there already or the file can't be made. The
    // test and the making are one step where the system allows.
    virtual FILE* CreateNewFile(const std::string& path) { return PathExists(path) ? nullptr : OpenFile(path, "wb"); }

    // True when a file or folder of that name exists.
    virtual bool PathExists(const std::string& path) = 0;

    // Milliseconds from an arbitrary origin.
    virtual uint32_t TickCount() = 0;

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
