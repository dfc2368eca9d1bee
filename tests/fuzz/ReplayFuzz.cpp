// Arbitrary bytes as a replay file, read as the game reads a replay chosen
// by the player: byte 0 picks the read options (bit 0 carriage returns, bit
// 1 flows for test play only), the rest is the file. A refused replay
// leaves the replay played before; an accepted one gives its frames to the
// end (as far as a bounded playback goes), and written back and read again
// it gives the same log, stage and progress.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzData.h"
#include "FuzzProgress.h"
#include "game/shell/ReplayFile.h"

namespace {

constexpr int64_t kPlayedFrames = 200000;

std::vector<uint8_t> FileOf(sReplay& replay, cRecordBase& progress)
{
    return WrittenBytes([&](cDataFile& file) {
        file.WriteI32(kDataVersion);
        WriteReplayTo(file, replay.Log, replay.Stage, replay.Stage, progress);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    sReplayReadConfig config;
    config.Options.bStripCR = (data[0] & 1) != 0;
    config.Options.bStripTestOnlyFlows = (data[0] & 2) != 0;
    sReplay replay;
    replay.Version = -1;
    cFuzzProgress progress;
    if (ReadReplayBytes(std::vector<uint8_t>(data + 1, data + size), "fuzz", config, replay, &progress) !=
        eReplayRead::Loaded) {
        if (replay.Version != -1) {
            std::abort();
        }
        return 0;
    }
    const int64_t frames = replay.Log.FrameCount();
    uint16_t dir = 0, buttons = 0;
    int64_t played = 0;
    while (played < kPlayedFrames && replay.Log.Fetch(dir, buttons)) {
        ++played;
    }
    if (played != std::min(frames, kPlayedFrames)) {
        std::abort();
    }
    cFuzzProgress kept;
    if (replay.HasProgress() && (!replay.ReadProgress(kept) || !kept.IsEqual(progress))) {
        std::abort();
    }
    const std::vector<uint8_t> written = FileOf(replay, progress);
    sReplay again;
    cFuzzProgress progressAgain;
    if (ReadReplayBytes(written, "again", config, again, &progressAgain) != eReplayRead::Loaded ||
        again.Log.m_Seed != replay.Log.m_Seed || again.Log.m_Dirs != replay.Log.m_Dirs ||
        again.Log.m_Buttons != replay.Log.m_Buttons || again.Log.m_DirRuns != replay.Log.m_DirRuns ||
        again.Log.m_ButtonRuns != replay.Log.m_ButtonRuns || !progressAgain.IsEqual(progress) ||
        FileOf(again, progressAgain) != written) {
        std::abort();
    }
    return 0;
}
