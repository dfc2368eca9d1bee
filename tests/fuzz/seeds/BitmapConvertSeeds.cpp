// 8-bit pictures of odd and even widths from the sample's picture writer,
// one stored top row first, one cut short, and every 8-bit form of the
// tests' variants.

#include <vector>

#include "sample/PixelCanvas.h"
#include "sample/SampleColors.h"
#include "seeds/SeedSink.h"
#include "support/BmpVariants.h"

void WriteBitmapConvertSeeds(cSeedSink& sink)
{
    cPixelCanvas odd(5, 3, 20);
    odd.Set(1, 1, 14);
    odd.Set(4, 2, 0);
    cPixelCanvas even(8, 4, 100);
    even.FillRect(2, 1, 3, 2, 210);
    const std::vector<uint8_t> oddBytes = odd.EncodeBmp(SampleColors());
    sink.Add("odd", oddBytes);
    sink.Add("even", even.EncodeBmp(SampleColors()));
    std::vector<uint8_t> topDown = oddBytes;
    topDown[25] = topDown[24] = topDown[23] = 0xFF;
    topDown[22] = 0xFD;  // height -3
    sink.Add("topdown", topDown);
    std::vector<uint8_t> cut = oddBytes;
    cut.resize(cut.size() - 5);
    sink.Add("cut", cut);
    int32_t n = 0;
    for (const sBmpVariant& variant : BmpVariants()) {
        if (variant.Picture.Bits() == 8) {
            sink.Add("variant-" + std::to_string(n++), variant.Picture.Bytes());
        }
    }
}
