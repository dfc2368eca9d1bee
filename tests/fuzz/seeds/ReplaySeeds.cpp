// Replays as the game's writer lays them out, after the target's option byte
// (see ReplayFuzz.cpp): a recorded attempt on a small stage with its
// progress in every layout the writer has had, read with the game's options
// too, one without frames, and one a frame longer than the longest log
// (refused).

#include "FuzzProgress.h"
#include "game/shell/ReplayFile.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"
#include "support/TestFiles.h"

namespace {

sSeedFileKind ReplayKind(const std::string& name, const cInputLog& frames, int options)
{
    return {name, options,
            [frames](cDataFile& file) {
                cStage stage = SampleStage();
                cInputLog log = frames;
                cFuzzProgress progress;
                progress.m_Lives = 3;
                progress.m_Music = 2;
                progress.m_Stem = "data\\stg4\\World1.";
                progress.m_Name = "aaa";
                WriteReplayTo(file, log, stage, stage, progress);
            },
            [options](const std::string& path) {
                sReplayReadConfig config;
                config.Options = SeedReadOptions(options);
                sReplay replay;
                cFuzzProgress progress;
                return ReadReplayBytes(ReadFileBytes(path), path, config, replay, &progress) == eReplayRead::Loaded;
            }};
}

}  // namespace

void WriteReplaySeeds(cSeedSink& sink)
{
    cInputLog recorded;
    recorded.m_Seed = 0x2468ACE1;
    for (int32_t frame = 0; frame < 300; ++frame) {
        recorded.Append(static_cast<uint16_t>(frame % 40 < 25 ? 2 : frame % 7 == 0 ? 1 : 0),
                        static_cast<uint16_t>(frame % 30 == 0 ? 1 : 0));
    }
    AddEveryLayout(sink, ReplayKind("recorded", recorded, 0));
    AddWrittenFile(sink, ReplayKind("recorded-game-options", recorded, kSeedStripCR | kSeedStripTestFlows));
    AddWrittenFile(sink, ReplayKind("empty", cInputLog(), 0));
    cInputLog longest;
    longest.m_Dirs = longest.m_Buttons = {0, 1};
    longest.m_DirRuns = longest.m_ButtonRuns = {static_cast<int32_t>(kMaxInputLogFrames), 1};
    AddRefusedFile(sink, ReplayKind("over-24-hours", longest, 0));
}
