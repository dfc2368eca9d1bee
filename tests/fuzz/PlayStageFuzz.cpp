// Arbitrary bytes as the stage a replay embeds, read as the game reads it:
// byte 0 picks the read options (bit 0 carriage returns, bit 1 flows for
// test play only), bytes 1 to 4 give the data version, the rest is the
// image. A refused image leaves the stage as it was; an accepted one is
// searched for the rows play would miss in a database of empty tables
// (every character names one), then written back as an image and reads
// back to the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "FuzzData.h"
#include "data/records/ProjectContext.h"
#include "game/data/PlayReferences.h"
#include "game/data/PlayStage.h"

namespace {

std::vector<uint8_t> ImageOf(cStage& stage)
{
    const cStage settings = stage;
    return WrittenBytes([&](cDataFile& file) { WriteStageImage(file, stage, settings); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) {
        return 0;
    }
    sReadOptions options;
    options.bStripCR = (data[0] & 1) != 0;
    options.bStripTestOnlyFlows = (data[0] & 2) != 0;
    const int32_t version = static_cast<int32_t>(data[1] | data[2] << 8 | data[3] << 16 |
                                                 static_cast<uint32_t>(data[4]) << 24);
    const std::vector<uint8_t> image(data + 5, data + size);
    const cProjectContext context;
    cStage stage;
    stage.m_Name = "before";
    if (ReadStageImage(image, version, stage, context, options) != eLoadResult::Loaded) {
        if (stage.m_Name != "before") {
            std::abort();
        }
        return 0;
    }
    stage.HasPlayer();
    cProjectContext noRows;
    for (eDbTable table : kDbTables) {
        noRows.SetRowCount(table, 0);
    }
    if (const std::optional<sMissingRow> missing = FindMissingRow(stage, "fuzz", noRows)) {
        MissingRowReason(*missing, noRows);
    }
    const std::vector<uint8_t> written = ImageOf(stage);
    cStage again;
    if (ReadStageImage(written, kDataVersion, again, context, options) != eLoadResult::Loaded ||
        ImageOf(again) != written) {
        std::abort();
    }
    return 0;
}
