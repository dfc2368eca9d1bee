#pragma once
// The replays of the running game with what they keep beside the input:
// the stage being played and its settings as loaded (the embedded stage of
// a saved replay), and the player's progress (a snapshot taken at the start
// of the current and of the previous attempt; a replay read restores it).
// The main window's replay requests and stage play work through it.

#include <cstdint>
#include <memory>
#include <string>

#include "data/stage/Stage.h"
#include "game/shell/Replays.h"

// The player's progress as the replays keep it, whatever its record class.
class iReplayProgress {
public:
    virtual ~iReplayProgress() = default;
    // The live progress.
    virtual cRecordBase& Live() = 0;
    // A new attempt starts: the snapshot of the current attempt becomes the
    // previous one's, the live progress the current one's.
    virtual void StartAttempt() = 0;
    // The snapshot kept with an attempt (0 current, 1 previous).
    virtual cRecordBase& Snapshot(int32_t which) = 0;
    // A fresh record to read a replay's progress into, and making it live.
    virtual cRecordBase& Scratch() = 0;
    virtual void TakeScratch() = 0;
};

// iReplayProgress for a progress record class P (copyable); fresh is what
// a record to read into starts as.
template <class P>
class cReplayProgress : public iReplayProgress {
public:
    explicit cReplayProgress(P& live, const P& fresh = P())
        : m_Live(live), m_Fresh(fresh), m_Current(fresh), m_Previous(fresh), m_Scratch(fresh)
    {
    }
    cRecordBase& Live() override { return m_Live; }
    void StartAttempt() override
    {
        m_Previous = m_Current;
        m_Current = m_Live;
    }
    cRecordBase& Snapshot(int32_t which) override { return which == 1 ? m_Previous : m_Current; }
    cRecordBase& Scratch() override
    {
        m_Scratch = m_Fresh;
        return m_Scratch;
    }
    void TakeScratch() override { m_Live = m_Scratch; }

private:
    P& m_Live;
    const P m_Fresh;
    P m_Current;
    P m_Previous;
    P m_Scratch;
};

// What became of a replay request, for the player.
enum class eReplayRequest {
    Done,
    Refused,  // the player was told why; the game goes on
};

class cGameSession;

struct sGameReplaysConfig {
    cStage* pStageInPlay = nullptr;        // the stage being played
    cStage* pReplaySettings = nullptr;     // its settings as read
    iReplayProgress* pProgress = nullptr;  // null: no progress is kept
    const std::string* pStageStem = nullptr;  // the progress's stage stem, for proposed names
    sReplayReadConfig Read;
};

class cGameReplays {
public:
    void Configure(const sGameReplaysConfig& config) { m_Config = config; }
    cReplays& Replays() { return m_Replays; }

    // Stage play: a new recorded attempt with its seed; the progress's
    // snapshots move on with the logs.
    void StartRecording(int32_t seed);
    // Both logs emptied.
    void ClearLogs() { m_Replays.ClearLogs(); }
    // The replay played from its start again: its stage and the progress at
    // its start restored, its seed.
    int32_t RestartPlayback();

    // A replay file chosen by the player becomes the one played: its stage
    // the stage played, its progress the live progress. A file that cannot
    // be read, is damaged, has no hero or names a row play would miss in
    // the project's tables is refused with a message. Both
    // take the path as the file dialog gives it and name the file from the
    // game's folder, as the project's files are named.
    eReplayRequest Open(std::string path);
    // Writes the log of the current (0) or previous (1) attempt with the
    // stage and that attempt's progress; a failed write is reported and
    // leaves a file there before as it was.
    eReplayRequest Save(int32_t which, std::string path);
    // The name proposed for saving (see ProposeReplayName).
    std::string ProposedName() const;

private:
    sGameReplaysConfig m_Config;
    cReplays m_Replays;
    // What is written as the progress when none is kept.
    class cNoProgress : public cRecordBase {
    } m_NoProgress;
};

// The session's replays on its stage copies and the game's read options,
// with the session's save data as the progress of each attempt and its
// stage stem for the proposed names.
void ConfigureGameReplays(cGameSession& session);

// True for a path whose extension names a replay ("rpl4_" and a version).
bool IsReplayPath(const std::string& path);
