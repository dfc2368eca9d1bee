/*
 * Occupies the names a save would use for its temporary, one folder for each of
 * kSaveTemporaryNames numbers counted up from the process id. The constructor makes the folders;
 * Lift or the destructor removes them.
 */
#include "BlockedSave.h"

#include <utility>

#include "framework/Platform.h"
#include "framework/TemporaryFile.h"

cBlockedSave::cBlockedSave(std::string path, uint32_t processId) : m_Path(std::move(path)), m_ProcessId(processId)
{
    for (uint32_t n = 0; n < kSaveTemporaryNames; ++n) {
        // CreateFolder stands first so that an earlier failure does not skip the remaining names.
        m_bBlocked = Platform().CreateFolder(TemporarySavePath(m_Path, m_ProcessId + n)) && m_bBlocked;
    }
}

cBlockedSave::cBlockedSave(std::string path) : cBlockedSave(std::move(path), Platform().ProcessId()) {}

cBlockedSave::~cBlockedSave()
{
    Lift();
}

bool cBlockedSave::Lift()
{
    bool bLifted = true;
    for (uint32_t n = 0; n < kSaveTemporaryNames; ++n) {
        const std::string folder = TemporarySavePath(m_Path, m_ProcessId + n);
        // A folder already gone counts as lifted, so the destructor can repeat an earlier Lift.
        bLifted = (!Platform().IsFolder(folder) || Platform().RemoveFolder(folder)) && bLifted;
    }
    return bLifted;
}
