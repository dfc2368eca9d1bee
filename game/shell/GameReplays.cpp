/*
 * Ties the input logs to the stage and progress reached through the configured pointers, each of
 * which is tested for null before use. StartRecording moves logs and progress snapshots on
 * together, and Save relies on this to pair a log with the progress its attempt began with. Open
 * reads progress into a scratch record and replaces the live progress and the stage in play only
 * after the load has succeeded.
 */
#include "game/shell/GameReplays.h"

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "game/data/PlayStage.h"

// The snapshot is taken from the live progress at this moment, so the call belongs before the
// attempt changes it.
void cGameReplays::StartRecording(int32_t seed)
{
    m_Replays.StartAttempt(seed);
    if (m_Config.pProgress) {
        m_Config.pProgress->StartAttempt();
    }
}

int32_t cGameReplays::RestartPlayback()
{
    // Without a stage in play nothing is restored, the progress included, but playback still
    // restarts and gives its seed.
    if (m_Config.pStageInPlay) {
        m_Replays.RestoreReplayStart(*m_Config.pStageInPlay, m_Config.pProgress ? &m_Config.pProgress->Live() : nullptr);
    }
    return m_Replays.RestartPlayback();
}

eReplayRequest cGameReplays::Open(std::string path)
{
    MakeRelativePath(path);
    cRecordBase* pScratch = m_Config.pProgress ? &m_Config.pProgress->Scratch() : nullptr;
    const sReplayLoad load = m_Replays.Load(path, m_Config.Read, pScratch);
    switch (load.Result) {
    case eReplayRead::Loaded:
        break;
    case eReplayRead::MissingRow:
        ReportMissingRow(ePlayFile::Replay, path, load.Reason);
        return eReplayRequest::Refused;
    case eReplayRead::NoPlayer:
        ErrorBoxF("主人公が配置されていないのでプレイできません！");
        return eReplayRequest::Refused;
    case eReplayRead::TooLarge:
        // Shifting by 20 turns bytes into whole megabytes: 67108864 is shown as 64.
        LogBoth("リプレイファイル %s は大きすぎるので読み込めません！（%zu MB まで）", path.c_str(),
                m_Config.Read.MaxBytes >> 20);
        ErrorBoxF("リプレイファイル %s は大きすぎるので読み込めません！（%zu MB まで）", path.c_str(),
                  m_Config.Read.MaxBytes >> 20);
        return eReplayRequest::Refused;
    default: {
        std::string text;
        FormatString(text, "リプレイファイル %s の読み込みに失敗しました！", path.c_str());
        // A result other than Damaged is explained as a missing file.
        const eLoadResult why = load.Result == eReplayRead::Damaged ? eLoadResult::Damaged : eLoadResult::Missing;
        ReportFileFailure(text, WhyNotLoaded(why, path));
        return eReplayRequest::Refused;
    }
    }
    // A replay that carries no progress leaves the player's live progress alone.
    if (m_Config.pProgress && m_Replays.Playing().HasProgress()) {
        m_Config.pProgress->TakeScratch();
    }
    if (m_Config.pStageInPlay) {
        *m_Config.pStageInPlay = m_Replays.Playing().Stage;
        if (m_Config.pReplaySettings) {
            // The stage has to be assigned before this, since its settings are taken from the
            // stage in play.
            CopyStageSettings(*m_Config.pStageInPlay, *m_Config.pReplaySettings);
        }
    }
    return eReplayRequest::Done;
}

eReplayRequest cGameReplays::Save(int32_t which, std::string path)
{
    MakeRelativePath(path);
    // A value other than 1 means the current attempt.
    cInputLog& log = which == 1 ? m_Replays.Previous() : m_Replays.Current();
    cRecordBase& progress = m_Config.pProgress ? m_Config.pProgress->Snapshot(which) : m_NoProgress;
    // Without a stage in play there is nothing to write (and no reason of
    // the system's to tell).
    sFileResult saved;
    if (m_Config.pStageInPlay && m_Config.pReplaySettings) {
        saved = WriteReplay(path, log, *m_Config.pStageInPlay, *m_Config.pReplaySettings, progress);
    }
    // The pointers are tested again so that a save that was never tried is reported as failed too.
    if (!saved || !m_Config.pStageInPlay || !m_Config.pReplaySettings) {
        std::string text;
        FormatString(text, "リプレイファイル %s の保存に失敗しました！", path.c_str());
        ReportFileFailure(text, saved);
        return eReplayRequest::Refused;
    }
    return eReplayRequest::Done;
}

std::string cGameReplays::ProposedName() const
{
    // Without a configured stem the name is built from an empty one.
    return ProposeReplayName(m_Config.pStageStem ? *m_Config.pStageStem : std::string());
}

bool IsReplayPath(const std::string& path)
{
    std::string extension;
    // The comparison is case-sensitive and looks at the first five characters only, so "rpl4_"
    // with anything after it passes and "rpl4" fails.
    return GetExtension(extension, path) && extension.compare(0, 5, "rpl4_") == 0;
}
