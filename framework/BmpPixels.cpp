/*
 * Turns the stored rows of a checked BMP into an image, one row at a time. RLE pictures are handed
 * over whole to DecodeBmpRle; the rest branch on depth: indexes up to 8 bits, a plain copy at 24,
 * bit masks at 16 and 32. The masks are measured once per picture, before the row loop, and every
 * masked pixel then uses those measurements.
 */
#include "framework/BmpPixels.h"

#include <cstring>

namespace {

// A colour channel of a 16- or 32-bit pixel: its bits and where they sit.
struct sChannel {
    uint32_t Mask = 0;
    int32_t Shift = 0;
    int32_t Width = 0;  // from the lowest to the highest bit of the mask
};

// Finds the channel's place by scanning the mask from its lowest bit: 0x07E0 gives Shift 5 and
// Width 6. A zero mask must leave early, since the first loop would find no set bit to stop at.
sChannel ChannelOf(uint32_t mask)
{
    sChannel c;
    c.Mask = mask;
    if (mask == 0) {
        return c;
    }
    while (!((mask >> c.Shift) & 1u)) {
        ++c.Shift;
    }
    // The bound of 32 comes first because shifting a 32-bit value by 32 is undefined; a mask that
    // reaches bit 31 gets there.
    while (c.Shift + c.Width < 32 && (mask >> (c.Shift + c.Width)) != 0) {
        ++c.Width;
    }
    return c;
}

// The channel as 8 bits: wider channels keep their top bits, narrower ones
// repeat theirs downwards (5 bits 10000 -> 10000100), so that the lowest
// value is 0 and the highest 255.
uint8_t ChannelValue(uint32_t pixel, const sChannel& c)
{
    // A channel without bits reads as 0; with a width of 0 the filling loop below would never end.
    if (c.Width == 0) {
        return 0;
    }
    const uint32_t v = (pixel & c.Mask) >> c.Shift;
    if (c.Width >= 8) {
        return static_cast<uint8_t>(v >> (c.Width - 8));
    }
    uint32_t out = 0;
    int32_t filled = 0;
    // A 5-bit value is appended twice, giving 10 bits, of which the last shift drops the lowest 2.
    while (filled < 8) {
        out = (out << c.Width) | v;
        filled += c.Width;
    }
    return static_cast<uint8_t>(out >> (filled - 8));
}

void DecodeIndexRow(const uint8_t* pRow, int32_t bits, const sPaletteEntry* colors, const sPixelView& image,
                    int32_t y)
{
    // Whole indexes are copied unchanged, so the image must be an 8-bit one here.
    if (bits == 8) {
        std::memcpy(image.Row(y), pRow, static_cast<size_t>(image.Width));
        return;
    }
    const int32_t perByte = 8 / bits;
    const uint8_t valueMask = static_cast<uint8_t>((1u << bits) - 1);
    for (int32_t x = 0; x < image.Width; ++x) {
        // The leftmost pixel sits in the highest bits: at 4 bits x = 0 shifts by 4 and x = 1 by 0.
        const int32_t shift = 8 - bits * (x % perByte + 1);
        PutBmpIndex(image, colors, x, y, static_cast<uint8_t>((pRow[x / perByte] >> shift) & valueMask));
    }
}

void DecodeMaskedRow(const uint8_t* pRow, int32_t bits, const sChannel (&channels)[3], const sPixelView& image,
                     int32_t y)
{
    uint8_t* pOut = image.Row(y);
    for (int32_t x = 0; x < image.Width; ++x, pOut += 3) {
        const uint8_t* p = pRow + static_cast<ptrdiff_t>(x) * (bits / 8);
        // The fourth byte is widened to unsigned before its shift, as a set top bit would not fit
        // an int.
        const uint32_t pixel = bits == 16 ? static_cast<uint32_t>(p[0] | (p[1] << 8))
                                          : p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        // Channels are held red, green, blue, while the image stores blue first, hence the
        // reversed order.
        pOut[0] = ChannelValue(pixel, channels[2]);
        pOut[1] = ChannelValue(pixel, channels[1]);
        pOut[2] = ChannelValue(pixel, channels[0]);
    }
}

}  // namespace

bool DecodeBmpPixels(const uint8_t* pPixels, const sBmpInfo& info, const sPaletteEntry colors[256],
                     const sPixelView& image)
{
    if (info.Compression == kBmpRle8 || info.Compression == kBmpRle4) {
        return DecodeBmpRle(pPixels, info, colors, image);
    }
    const sChannel channels[3] = {ChannelOf(info.Masks[0]), ChannelOf(info.Masks[1]), ChannelOf(info.Masks[2])};
    const int32_t rowBytes = DibRowBytes(info.Width, info.Bits);
    for (int32_t row = 0; row < info.Height; ++row) {
        const uint8_t* pRow = pPixels + static_cast<size_t>(row) * static_cast<size_t>(rowBytes);
        // Bottom-up files store the lowest row first: with a height of 10, stored row 0 becomes y
        // = 9.
        const int32_t y = info.bTopDown ? row : info.Height - 1 - row;
        if (info.Bits <= 8) {
            DecodeIndexRow(pRow, info.Bits, colors, image, y);
        } else if (info.Bits == 24) {
            std::memcpy(image.Row(y), pRow, static_cast<size_t>(info.Width) * 3);
        } else {
            DecodeMaskedRow(pRow, info.Bits, channels, image, y);
        }
    }
    return true;
}
