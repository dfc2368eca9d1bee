// Pictures of every depth and header variant the reader meets, each with a
// cell size in the file header's reserved words (see BmpReadFuzz.cpp): the
// tests' variants of every form, and pictures with a transparent colour.

#include <algorithm>

#include "seeds/SeedSink.h"
#include "support/BmpBuilder.h"
#include "support/BmpVariants.h"

namespace {

void AddPicture(cSeedSink& sink, const std::string& name, const cBmpBuilder& picture, int16_t cellWidth,
                int16_t cellHeight)
{
    std::vector<uint8_t> bytes = picture.Bytes();
    const uint16_t words[2] = {static_cast<uint16_t>(cellWidth), static_cast<uint16_t>(cellHeight)};
    for (size_t i = 0; i < 2; ++i) {
        bytes[6 + 2 * i] = static_cast<uint8_t>(words[i]);
        bytes[7 + 2 * i] = static_cast<uint8_t>(words[i] >> 8);
    }
    sink.Add(name, bytes);
}

// Pixels that differ from their neighbours, so mirroring moves something.
cBmpBuilder Pattern(int32_t width, int32_t height, int32_t bits)
{
    cBmpBuilder picture(width, height, bits);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.Pixel(x, y, bits <= 8 ? static_cast<uint32_t>((x + 3 * y) % (1 << std::min(bits, 8)))
                                          : static_cast<uint32_t>(0x102030 * (x + 1) + 0x050607 * y));
        }
    }
    for (int32_t i = 0; i < 16; ++i) {
        picture.Color(i, static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - 16 * i), static_cast<uint8_t>(i));
    }
    return picture;
}

}  // namespace

void WriteBmpReadSeeds(cSeedSink& sink)
{
    AddPicture(sink, "8bit-5x3", Pattern(5, 3, 8), 2, 1);
    AddPicture(sink, "8bit-8x8-16colours", Pattern(8, 8, 8).ColorsUsed(16), 4, 4);
    AddPicture(sink, "8bit-3x2-topdown-v5", Pattern(3, 2, 8).TopDown().HeaderSize(124), 0, 2);
    AddPicture(sink, "8bit-4x1-gap", Pattern(4, 1, 8).GapBeforePixels(6), 3, 0);
    AddPicture(sink, "24bit-5x3", Pattern(5, 3, 24), 2, 3);
    AddPicture(sink, "24bit-4x4-v4", Pattern(4, 4, 24).HeaderSize(108), -1, 1);
    AddPicture(sink, "24bit-2x3-topdown", Pattern(2, 3, 24).TopDown(), 1, 1);
    AddPicture(sink, "24bit-transparent", cBmpBuilder(3, 3, 24).Fill(0x000000).Pixel(1, 1, 0xffffff), 3, 3);
    int16_t cell = 1;
    for (const sBmpVariant& variant : BmpVariants()) {
        const std::string name = variant.FileName();
        AddPicture(sink, name, variant.Picture, cell, static_cast<int16_t>(cell % 3));
        cell = static_cast<int16_t>(cell % 5 + 1);
    }
}
