/*
 * Stands in for the current platform while it lives, answering some calls from its public fields
 * and handing the rest to the platform it replaced.
 */
#include "FakePlatform.h"

// The old platform is fetched before SetPlatform runs; the other way round this object would
// forward to itself.
cFakePlatform::cFakePlatform() : m_pInner(&Platform())
{
    SetPlatform(this);
}

// Fakes whose lives overlap must end in reverse order, or an ended one could be put back.
cFakePlatform::~cFakePlatform()
{
    SetPlatform(m_pInner);
}

FILE* cFakePlatform::OpenFile(const std::string& path, const char* mode)
{
    {
        // The lock covers the list, not the open itself; the path is recorded even if the open
        // fails.
        std::lock_guard<std::mutex> lock(m_OpenedLock);
        m_Opened.push_back(path);
    }
    return m_pInner->OpenFile(path, mode);
}

bool cFakePlatform::PathExists(const std::string& path)
{
    return m_pInner->PathExists(path);
}

bool cFakePlatform::IsFolder(const std::string& path) { return m_pInner->IsFolder(path); }
bool cFakePlatform::CreateFolder(const std::string& path) { return m_pInner->CreateFolder(path); }
bool cFakePlatform::RemoveFile(const std::string& path) { return m_pInner->RemoveFile(path); }
bool cFakePlatform::RemoveFolder(const std::string& path) { return m_pInner->RemoveFolder(path); }
bool cFakePlatform::MoveFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    return m_pInner->MoveFileTo(from, to, bReplace);
}
bool cFakePlatform::CopyFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    return m_pInner->CopyFileTo(from, to, bReplace);
}
bool cFakePlatform::ListFolder(const std::string& path, std::vector<sFolderEntry>& entries)
{
    return m_pInner->ListFolder(path, entries);
}
bool cFakePlatform::CurrentFolder(std::string& path)
{
    if (!m_CurrentFolder.empty()) {
        path = m_CurrentFolder;
        return true;
    }
    return m_pInner->CurrentFolder(path);
}

int cFakePlatform::ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style)
{
    m_Boxes.push_back({text, caption, style});
    return m_BoxAnswer;
}

bool cFakePlatform::FullScreenSize(int32_t& cx, int32_t& cy)
{
    // One non-zero field is enough for both to be used: 800 and 0 give a height of 0.
    if (m_nFullScreenX != 0 || m_nFullScreenY != 0) {
        cx = m_nFullScreenX;
        cy = m_nFullScreenY;
        return true;
    }
    return m_pInner->FullScreenSize(cx, cy);
}
