// Writes the seed files of the replay fuzz target into the folder given:
// replays as the game's writer lays them out, after the target's option
// byte (see ReplayFuzz.cpp): a recorded attempt on a small stage with its
// progress, one without frames, and one of an older version.

#include <cstdio>
#include <string>
#include <vector>

#include "FuzzProgress.h"
#include "SeedFiles.h"
#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "game/shell/ReplayFile.h"

namespace {

bool WriteSeed(const std::string& path, int32_t version, const cInputLog& frames, uint8_t options)
{
    return WriteSeedWithOptions(path, version, options, [&frames](cDataFile& file) {
        cStage stage = SeedSampleStage();
        cInputLog log = frames;
        cFuzzProgress progress;
        progress.m_Lives = 3;
        progress.m_Music = 2;
        progress.m_Stem = "data\\stg4\\World1.";
        progress.m_Name = "aaa";
        WriteReplayTo(file, log, stage, stage, progress);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cInputLog recorded;
    recorded.m_Seed = 0x2468ACE1;
    for (int32_t frame = 0; frame < 300; ++frame) {
        recorded.Append(static_cast<uint16_t>(frame % 40 < 25 ? 2 : frame % 7 == 0 ? 1 : 0),
                        static_cast<uint16_t>(frame % 30 == 0 ? 1 : 0));
    }
    bool bOk = WriteSeed(folder + "/recorded", kDataVersion, recorded, 0);
    bOk = WriteSeed(folder + "/recorded-game-options", kDataVersion, recorded, 3) && bOk;
    bOk = WriteSeed(folder + "/empty", kDataVersion, cInputLog(), 0) && bOk;
    bOk = WriteSeed(folder + "/before-five-genres", kVersionRankingGenres - 1, recorded, 0) && bOk;
    return bOk ? 0 : 1;
}
