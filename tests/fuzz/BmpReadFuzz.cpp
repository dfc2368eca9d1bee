// Arbitrary bytes as a picture file: the full load with mask and mirrored
// cells, and the colour-table read. The cell size comes from the file
// header's two reserved words (bytes 6 to 9), which no reader needs, so it
// varies apart from the picture.

#include <cstdint>
#include <vector>

#include "framework/BmpLoad.h"
#include "framework/GdiPalette.h"

namespace {

int16_t ReservedWord(const uint8_t* pData, size_t size, size_t offset)
{
    if (size < offset + 2) {
        return 0;
    }
    return static_cast<int16_t>(pData[offset] | (pData[offset + 1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    const std::vector<uint8_t> bytes(pData, pData + size);
    const int32_t cellWidth = ReservedWord(pData, size, 6);
    const int32_t cellHeight = ReservedWord(pData, size, 8);
    cPixelImage image, mask;
    DecodeBmpImage(bytes, cellWidth, cellHeight, true, image, mask);
    sPaletteEntry table[256];
    ReadBmpColorTable(pData, size, table);
    return 0;
}
