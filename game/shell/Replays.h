#pragma once
// The replays of the running game. While stages are recorded, every attempt
// gets a new input log and the log of the attempt before it is kept, so
// that F1 saves the current attempt and F2 the previous one. A replay read
// from a file is played back from memory: its log, rewound, feeds player 1
// frame by frame, and each restart of the replay takes its stage and the
// player's progress as they were at its start from what was read, so that a
// file changed or removed meanwhile never stops the playback.

#include <cstdint>
#include <string>

#include "game/shell/InputLog.h"
#include "game/shell/ReplayFile.h"

// What F1 and F2 ask for in a frame.
enum class eReplayKey {
    None,        // neither held, or replays are not saved now
    Empty,       // the chosen attempt recorded nothing: the error sound
    SaveCurrent, // F1: the current attempt
    SavePrevious // F2: the previous attempt
};

// What became of loading a replay to play, and why its stage cannot be
// played when a row it names is missing (MissingRow).
struct sReplayLoad {
    eReplayRead Result = eReplayRead::Missing;
    std::string Reason;
};

// The cool-down of the error sound, in calls.
constexpr int32_t kReplayKeyCoolDown = 60;

class cReplays {
public:
    // A new attempt is recorded: the current log becomes the previous one
    // and the current log starts empty with the attempt's seed.
    void StartAttempt(int32_t seed);
    void Record(uint16_t dir, uint16_t buttons) { m_Current.Append(dir, buttons); }
    // Both logs emptied (a new play, a new area).
    void ClearLogs();
    cInputLog& Current() { return m_Current; }
    cInputLog& Previous() { return m_Previous; }

    // Once a frame, with the state of F1 and F2: what to do. While a replay
    // plays or the project keeps no replays, nothing. An empty log answers
    // Empty at most once every kReplayKeyCoolDown calls (None in between).
    eReplayKey PollSaveKeys(bool bPlaying, bool bReplayKeys, bool bF1, bool bF2);

    // A replay read from its file becomes the one played, its stage named
    // by the file's path; the progress is read into the record given only
    // when the whole file was taken (see ReadReplay). A stage whose records
    // name a row play would miss in the config's context is refused
    // (MissingRow, PlayReferences.h). Anything but Loaded leaves the replay
    // played before.
    sReplayLoad Load(const std::string& path, const sReplayReadConfig& config, cRecordBase* pScratchProgress);
    const sReplay& Playing() const { return m_Playing; }
    // The replay from its first frame: its seed.
    int32_t RestartPlayback();
    // The next frame's words; false at the end of the replay.
    bool Fetch(uint16_t& dir, uint16_t& buttons) { return m_Playing.Log.Fetch(dir, buttons); }
    // The stage and the player's progress (when given) as they were at the
    // start of the replay being played.
    void RestoreReplayStart(cStage& stage, cRecordBase* pProgress) const;

private:
    cInputLog m_Current;
    cInputLog m_Previous;
    sReplay m_Playing;
    int32_t m_CoolDown = 0;
};

// The name proposed for saving a replay of a stage: the stage stem's file
// name with "_", two digits i and j and the replay extension
// ("stage01_00.rpl4_533"), the first of _00 to _88 that does not exist in
// user_data\rpl4 (_88 when all do); empty for an empty stem.
std::string ProposeReplayName(const std::string& stageStem);
// The replay extension of this data version ("rpl4_533").
std::string ReplayExtension();
