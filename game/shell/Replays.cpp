/*
 * Keeps the input logs of the current and the previous attempt and the one replay being played.
 * Load replaces that replay only when the file is accepted; after that RestartPlayback rewinds its
 * log and RestoreReplayStart copies its stage and progress out, so it can be played any number of
 * times. The functions at the end build a free file name for saving.
 */
#include "game/shell/Replays.h"

#include <optional>

#include "framework/DataVersion.h"
#include "framework/FormatString.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "game/data/PlayReferences.h"
#include "game/engine/GameHelpers.h"

namespace {

constexpr const char* kReplayFolder = "user_data\\rpl4\\";
constexpr int32_t kNameDigits = 9;  // 0 to 8 for each of the two digits

}  // namespace

void cReplays::StartAttempt(int32_t seed)
{
    // The copy has to come before the current log is emptied, or the finished attempt would be
    // lost.
    m_Previous = m_Current;
    m_Previous.Rewind();
    m_Current.Empty();
    m_Current.m_Seed = seed;
}

void cReplays::ClearLogs()
{
    m_Current.Empty();
    m_Previous.Empty();
}

eReplayKey cReplays::PollSaveKeys(bool bPlaying, bool bReplayKeys, bool bF1, bool bF2)
{
    // Returning here also leaves the cool-down standing still; it counts only calls that get past
    // this test.
    if (bPlaying || !bReplayKeys) {
        return eReplayKey::None;
    }
    // Counted down whether or not a key is held, so letting go does not restart the wait.
    if (m_CoolDown > 0) {
        --m_CoolDown;
    }
    if (!bF1 && !bF2) {
        return eReplayKey::None;
    }
    // F1 wins when both keys are held.
    const cInputLog& chosen = bF1 ? m_Current : m_Previous;
    if (chosen.IsEmpty()) {
        if (m_CoolDown > 0) {
            return eReplayKey::None;
        }
        // The first call with an empty log answers Empty and sets 60; holding the key gives None
        // for 59 calls, and the 60th brings the count to 0 and answers Empty again. Both keys
        // share this count.
        m_CoolDown = kReplayKeyCoolDown;
        return eReplayKey::Empty;
    }
    return bF1 ? eReplayKey::SaveCurrent : eReplayKey::SavePrevious;
}

sReplayLoad cReplays::Load(const std::string& path, const sReplayReadConfig& config, cRecordBase* pScratchProgress)
{
    sReplay read;
    sReplayLoad load{ReadReplay(path, config, read, pScratchProgress), {}};
    if (load.Result == eReplayRead::Loaded && config.pContext) {
        // The rows can be looked up only against a context; without one the stage is accepted as
        // read.
        if (const std::optional<sMissingRow> missing = FindMissingRow(read.Stage, path, *config.pContext)) {
            load = {eReplayRead::MissingRow, MissingRowReason(*missing, *config.pContext)};
        }
    }
    // Tested again because the row check may have turned Loaded into MissingRow.
    if (load.Result == eReplayRead::Loaded) {
        m_Playing = std::move(read);
        // Every start of the replay plays its stage as from this file.
        m_Playing.Stage.m_FilePath = path;
    }
    return load;
}

int32_t cReplays::RestartPlayback()
{
    m_Playing.Log.Rewind();
    return m_Playing.Log.m_Seed;
}

void cReplays::RestoreReplayStart(cStage& stage, cRecordBase* pProgress) const
{
    // A copy, so that changes made during play do not reach the replay kept for the next restart.
    stage = m_Playing.Stage;
    if (pProgress && m_Playing.HasProgress()) {
        m_Playing.ReadProgress(*pProgress);
    }
}

std::string ReplayExtension()
{
    std::string extension;
    FormatString(extension, "rpl4_%d", kDataVersion);
    return extension;
}

std::string ProposeReplayName(const std::string& stageStem)
{
    if (stageStem.empty()) {
        return std::string();
    }
    std::string name;
    ChangeExtension(name, stageStem, ReplayExtension().c_str());
    StripFolder(name);
    // The folder is needed only to test for existing files and is stripped from the name returned.
    const std::string path = kReplayFolder + name;
    std::string numbered;
    // The second digit runs fastest, so _08 is followed by _10, which makes 81 names in all.
    for (int32_t i = 0; i < kNameDigits; ++i) {
        for (int32_t j = 0; j < kNameDigits; ++j) {
            MakeNumberedName(numbered, path, i, j);
            if (!Platform().PathExists(numbered)) {
                StripFolder(numbered);
                return numbered;
            }
        }
    }
    // Every name was taken: the last one tried, _88, is returned although that file exists.
    StripFolder(numbered);
    return numbered;
}
