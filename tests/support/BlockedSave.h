#pragma once
// A save that cannot start: a folder stands at every name its temporary
// may take (CreateSaveTemporary), for as long as the object lives or until
// it is lifted.

#include <cstdint>
#include <string>

class cBlockedSave {
public:
    // The saves of path by the process processId, or by this process.
    cBlockedSave(std::string path, uint32_t processId);
    explicit cBlockedSave(std::string path);
    ~cBlockedSave();
    cBlockedSave(const cBlockedSave&) = delete;
    cBlockedSave& operator=(const cBlockedSave&) = delete;

    // Every folder was made.
    bool IsBlocked() const { return m_bBlocked; }
    // Removes the folders; true when all of them went.
    bool Lift();

private:
    std::string m_Path;
    uint32_t m_ProcessId;
    bool m_bBlocked = true;
};
