// Arbitrary bytes as an input of the bitmap conversion tool, with options
// taken from the first bytes: whatever it converts comes out a plain 8-bit
// picture of the same size.

#include <cstdint>
#include <vector>

#include "editor/world/BitmapConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    static sPaletteEntry conversion[256];
    static sPaletteEntry project[256];
    for (int32_t i = 0; i < 256; ++i) {
        conversion[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0};
        project[i] = {static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i), 0, 0};
    }
    sBitmapConvertOptions options;
    options.bTransparent = size > 0 && (pData[0] & 1) != 0;
    options.bLine = size > 0 && ((pData[0] >> 1) & 1) != 0;
    options.Transparent = size > 1 ? pData[1] : 0;
    options.LineIn = size > 2 ? pData[2] : 0;
    options.LineOut = size > 3 ? pData[3] : 0;
    const std::vector<uint8_t> input(pData, pData + size);
    std::vector<uint8_t> output;
    if (ConvertBitmapBytes(input, {conversion, project}, options, output).Result != eConvertResult::Converted) {
        return 0;
    }
    // What the tool writes is a plain 8-bit picture of the input's size.
    sBmpPicture in;
    sBmpPicture out;
    DecodeBmp(input, in);
    if (DecodeBmp(output, out) != eBmpResult::Ok || out.Info.Bits != 8 || out.Info.HeaderSize != kBmpInfoHeaderSize ||
        out.Info.Compression != kBmpUncompressed || out.Image.Width() != in.Image.Width() ||
        out.Image.Height() != in.Image.Height()) {
        __builtin_trap();
    }
    return 0;
}
