// Arbitrary bytes as a picture file: the full load with mask and mirrored
// cells, and the colour-table read.

#include <cstdint>
#include <vector>

#include "framework/BmpLoad.h"
#include "framework/GdiPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    const std::vector<uint8_t> bytes(pData, pData + size);
    const int32_t cellWidth = size > 0 ? pData[0] % 9 : 0;
    const int32_t cellHeight = size > 1 ? pData[1] % 7 : 0;
    cPixelImage image, mask;
    DecodeBmpImage(bytes, cellWidth, cellHeight, true, image, mask);
    sPaletteEntry table[256];
    ReadBmpColorTable(pData, size, table);
    return 0;
}
