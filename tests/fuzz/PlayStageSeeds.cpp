// Writes the seed files of the play-stage fuzz target into the folder given:
// stage images as the game's writer lays them out, as the current data
// version and as older ones, each after the target's option byte and the
// version (see PlayStageFuzz.cpp).

#include <cstdio>
#include <string>
#include <vector>

#include "SeedFiles.h"
#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"

namespace {

// The option byte, the version, then the stage as written for it.
bool WriteSeed(const std::string& path, cStage stage, int32_t version, uint8_t options)
{
    return WriteSeedWithOptions(path, version, options, [&stage](cDataFile& file) { stage.Write(file); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    const cStage sample = SeedSampleStage();
    bool bOk = WriteSeed(folder + "/sample", sample, kDataVersion, 0);
    bOk = WriteSeed(folder + "/sample-game-options", sample, kDataVersion, 3) && bOk;
    bOk = WriteSeed(folder + "/end-mark-untested", sample, kVersionStageEndMark, 3) && bOk;
    bOk = WriteSeed(folder + "/old-areas", sample, kVersionAutoVanishEdges - 1, 0) && bOk;
    cStage fresh;
    fresh.SetDefaults();
    bOk = WriteSeed(folder + "/new-stage", fresh, kDataVersion, 1) && bOk;
    return bOk ? 0 : 1;
}
