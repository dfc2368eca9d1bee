// Stage images as a replay embeds them, in every layout the game's writer
// has had: the option byte, the data version, then the image (see
// PlayStageFuzz.cpp).

#include "data/records/ProjectContext.h"
#include "game/data/PlayStage.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"
#include "support/TestFiles.h"

namespace {

// Pairs a writer with a check that reads the written file back under the same options. Both
// lambdas capture by value, so they stay valid after the arguments are gone.
sSeedFileKind ImageKind(const std::string& name, const cStage& stage, int options)
{
    return {name, options,
            [stage](cDataFile& file) {
                cStage copy(stage);
                WriteStageImage(file, copy, stage);
            },
            [options](const std::string& path) {
                const std::vector<uint8_t> bytes = ReadFileBytes(path);
                // Too short for the version; the indexing below needs four bytes.
                if (bytes.size() < 4) {
                    return false;
                }
                // Little-endian: 130, 0, 0, 0 gives 130. The top byte is made unsigned first, as
                // from 0x80 up its shift would overflow a signed int.
                const int32_t version = static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                                             static_cast<uint32_t>(bytes[3]) << 24);
                const sReadOptions read = SeedReadOptions(options);
                cStage stage;
                // The image starts after the version, so those four bytes are left out.
                return ReadStageImage(std::vector<uint8_t>(bytes.begin() + 4, bytes.end()), version, stage,
                                      cProjectContext(), read) == eLoadResult::Loaded;
            }};
}

}  // namespace

void WritePlayStageSeeds(cSeedSink& sink)
{
    const cStage sample = SampleStage();
    AddEveryLayout(sink, ImageKind("sample", sample, 0));
    AddWrittenFile(sink, ImageKind("sample-game-options", sample, kSeedStripCR | kSeedStripTestFlows));
    cStage fresh;
    fresh.SetDefaults();
    AddWrittenFile(sink, ImageKind("new-stage", fresh, kSeedStripCR));
}
