#pragma once
// Platform over the C++ standard library: project paths are mapped to the
// host's separators. Used by the native build and as the default.

#include "framework/Platform.h"

class cStdPlatform : public cPlatform {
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
    sFileResult LastError() override;
    int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) override;

    int m_CloseRequests = 0;
};

// A project path with its backslash separators turned into slashes; CP932
// trail bytes that happen to be 0x5C are kept.
std::string ToHostPath(const std::string& path);
