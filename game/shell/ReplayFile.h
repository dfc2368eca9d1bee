#pragma once
// Replay files (user_data\rpl4\*.rpl4_533): a stage attempt that can be
// played again exactly. After the data version come the stage as it was
// loaded (in the stage file's layout, up to its end mark), the input log
// with the seed, and the player's progress at the start of the attempt in
// its own record layout. The progress carries no data version of its own:
// the replay's version lays it out. Files older than the progress have
// none.
//
// Replays are passed between players, so a file is taken only when the
// whole of it reads back consistently: the embedded stage with its end mark
// and a hero, the input log's counts and runs, and the progress record.

#include <cstdint>
#include <string>
#include <vector>

#include "data/FormatVersions.h"
#include "data/records/ProjectContext.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"
#include "game/shell/InputLog.h"

// What a replay holds once it was read.
struct sReplay {
    int32_t Version = 0;
    cStage Stage;                   // the stage as embedded: settings, palette and layers
    cInputLog Log;                  // rewound
    std::vector<uint8_t> Progress;  // the progress record as stored; empty in older files

    // Files older than the progress have none, and neither has one whose
    // progress is an empty record.
    bool HasProgress() const;
    // Reads the stored progress into a record of the progress class, laid
    // out for the replay's version; false when it does not read whole.
    bool ReadProgress(cRecordBase& progress) const;
};

// What became of reading a replay file.
enum class eReplayRead {
    Loaded,
    Missing,   // no file at the path, or it could not be opened
    Damaged,   // cut short or inconsistent: refused
    NoPlayer,  // its stage has no hero: refused
    TooLarge,  // larger than any replay can be: refused unread
    MissingRow,  // its stage names a database row play would miss (cReplays::Load's judgement): refused
};

// The largest replay file: the largest stage (every cell of its three
// layers of 512 x 512 occupied, 128 bytes a cell, well above what a block,
// character or item takes as the editor makes them), the longest input log
// (a run of its own for every frame of 24 hours at 60 frames a second: a
// 16-bit word and a 32-bit run length for each of the two streams) and a
// megabyte for the progress and the counts.
constexpr size_t kMaxReplayStageBytes = size_t{3} * kMaxStageSize * kMaxStageSize * 128;
constexpr size_t kMaxReplayLogBytes = static_cast<size_t>(kMaxInputLogFrames) * 2 * (2 + 4);
constexpr size_t kMaxReplayFile = kMaxReplayStageBytes + kMaxReplayLogBytes + (size_t{1} << 20);

struct sReplayReadConfig {
    const cProjectContext* pContext = nullptr;  // what the stage's records are read against
    sReadOptions Options;
    size_t MaxBytes = kMaxReplayFile;           // a larger file is TooLarge
};

// The body of a replay after the data version, laid out for the file's
// version: the stage image (settings from the settings copy, palette and
// layers from the stage, see WriteStageImage), the log, the progress.
void WriteReplayTo(cDataFile& file, cInputLog& log, cStage& stage, const cStage& settings, cRecordBase& progress);
// The whole file in this program's data version. It replaces a file at the
// path only once it was written whole; Ok when written, else why not.
sFileResult WriteReplay(const std::string& path, cInputLog& log, cStage& stage, const cStage& settings,
                        cRecordBase& progress);

// Reads a replay file. out takes what was read only when the result is
// Loaded. The progress is read into the record given, which may hold part
// of a refused file: pass a scratch record and take it on Loaded (a file
// without progress leaves it untouched). Without a record the progress is
// kept as stored but not read.
eReplayRead ReadReplay(const std::string& path, const sReplayReadConfig& config, sReplay& out,
                       cRecordBase* pProgress);
// The same from the file's bytes (the data version first); name stands for
// the path in reports.
eReplayRead ReadReplayBytes(std::vector<uint8_t> bytes, const std::string& name, const sReplayReadConfig& config,
                            sReplay& out, cRecordBase* pProgress);
