// Arbitrary bytes as a stage file, a stage palette file or a common palette
// file, read and, when accepted, written back.

#include <cstdint>
#include <cstdio>

#include "data/project/Palette.h"
#include "data/records/PaletteList.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"

namespace {

// Writes the record to a temporary file that nothing reads back, so only a crash or sanitizer
// report during the write counts. If no temporary file can be made, the write is skipped.
void WriteBack(cRecordBase& record)
{
    FILE* out = std::tmpfile();
    if (out) {
        cDataFile sink(out, "sink", true);
        record.Write(sink);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    FILE* fp = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!fp) {
        return 0;
    }
    cDataFile file(fp, "fuzz", false);
    int32_t version = 0;
    if (!file.ReadI32(version)) {
        return 0;
    }
    file.SetVersion(version);
    // Byte 0 picks the kind of file and is not part of it: 7 % 3 = 1 reads the three palette
    // lists.
    switch (data[0] % 3) {
    case 0: {
        cStage stage;
        stage.Read(file);
        if (!file.Failed()) WriteBack(stage);
        break;
    }
    case 1: {
        cEdBlockVector blocks;
        cEdCharaVector charas;
        cEdItemVector items;
        // The lists follow one another in the file, so && stops at the first that fails to read.
        ReadFreshRecordVector(file, blocks) && ReadFreshRecordVector(file, charas) && ReadFreshRecordVector(file, items);
        break;
    }
    default: {
        cPalette palette;
        palette.Read(file);
        if (!file.Failed()) WriteBack(palette);
        break;
    }
    }
    return 0;
}
