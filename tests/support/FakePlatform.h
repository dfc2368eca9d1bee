#pragma once
// Installs itself for the life of a test: counts main-window closes and
// passes file work on to the platform that was installed before.

#include <mutex>
#include <string>
#include <vector>

#include "framework/Platform.h"

class cFakePlatform : public cPlatform {
public:
    cFakePlatform();
    ~cFakePlatform() override;

    void CloseMainWindow(bool bAtOnce) override { m_Closes.push_back(bAtOnce); }
    FILE* OpenFile(const std::string& path, const char* mode) override;
    bool PathExists(const std::string& path) override;
    bool IsReadOnlyFile(const std::string& path) override { return m_pInner->IsReadOnlyFile(path); }
    uint32_t TickCount() override { return m_Tick; }
    uint32_t ProcessId() override { return m_pInner->ProcessId(); }
    bool IsFolder(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;
    bool MoveFileTo(const std::string& from, const std::string& to, bool bReplace) override;
    bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) override;
    bool ListFolder(const std::string& path, std::vector<sFolderEntry>& entries) override;
    // m_CurrentFolder when set, else the inner platform's.
    bool CurrentFolder(std::string& path) override;
    sFileResult LastError() override { return m_pInner->LastError(); }
    int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) override;
    // m_nFullScreenX/Y when set (non-zero), else the inner platform's.
    bool FullScreenSize(int32_t& cx, int32_t& cy) override;

    std::vector<bool> m_Closes;  // one entry per close, true when at once
    // Every path asked for, in order (also from other threads; read it once
    // they have ended).
    std::vector<std::string> m_Opened;
    uint32_t m_Tick = 0;
    std::string m_CurrentFolder;
    struct sBox {
        std::string Text;
        std::string Caption;
        uint32_t Style;
    };
    std::vector<sBox> m_Boxes;  // every message box shown, in order
    int m_BoxAnswer = 1;        // the button every box returns (IDOK)
    int32_t m_nFullScreenX = 0;
    int32_t m_nFullScreenY = 0;

private:
    cPlatform* m_pInner;
    std::mutex m_OpenedLock;
};
