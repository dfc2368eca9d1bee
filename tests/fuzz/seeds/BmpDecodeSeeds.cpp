// Every form of picture the reader takes (the tests' variants), the plain
// files the programs write, the sample's pictures and the conversion tool's
// output, and a few refused forms.

#include "editor/world/BitmapConvert.h"
#include "framework/BmpFile.h"
#include "framework/BmpWrite.h"
#include "sample/PixelCanvas.h"
#include "sample/SampleColors.h"
#include "seeds/SeedSink.h"
#include "support/BmpVariants.h"

namespace {

void AddReadable(cSeedSink& sink, const std::string& name, const std::vector<uint8_t>& bytes)
{
    sBmpPicture picture;
    if (DecodeBmp(bytes, picture) != eBmpResult::Ok) {
        SeedFailure(sink.Target(), name + " does not read");
    }
    sink.Add(name, bytes);
}

}  // namespace

void WriteBmpDecodeSeeds(cSeedSink& sink)
{
    for (const sBmpVariant& variant : BmpVariants()) {
        const std::string name = variant.FileName();
        const std::vector<uint8_t> bytes = variant.Picture.Bytes();
        AddReadable(sink, name, bytes);
        sBmpPicture picture;
        DecodeBmp(bytes, picture);
        AddReadable(sink, name + "-plain", EncodeBmp(picture.Image.View(), picture.Colors));
    }
    cPixelCanvas canvas(9, 5, 20);
    canvas.FillRect(2, 1, 4, 3, 130);
    const std::vector<uint8_t> sample = canvas.EncodeBmp(SampleColors());
    AddReadable(sink, "sample-picture", sample);
    sPaletteEntry palette[256];
    for (int32_t i = 0; i < 256; ++i) {
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
    }
    std::vector<uint8_t> converted;
    ConvertBitmapBytes(sample, {palette, palette}, sBitmapConvertOptions(), converted);
    AddReadable(sink, "converted", converted);
    // Whole RLE streams of two rows under headers that give 40000 x 40000:
    // refused for the size.
    for (int32_t bits : {8, 4}) {
        std::vector<uint8_t> huge = cBmpBuilder(8, 2, bits).Fill(3).Rle().Bytes();
        for (size_t at : {size_t{18}, size_t{22}}) {
            huge[at] = 0x40;  // 40000 = 0x9C40, little-endian
            huge[at + 1] = 0x9C;
        }
        sink.Add(bits == 8 ? "rle8-too-large" : "rle4-too-large", huge);
    }
    // The headers of a 24-bit picture of 16000 x 16000 (a 768 MB file,
    // which the file reader refuses unread) with none of its pixels.
    sink.Add("24bit-16000-headers-only", Bmp24Headers(16000, 16000));
    sink.Add("jpeg", cBmpBuilder(3, 2, 24).Compression(kBmpJpeg).Bytes());
    sink.Add("os2-2x-header", cBmpBuilder(3, 2, 8).HeaderSize(64).Bytes());
}
