/*
 * Builds a complete BMP file in memory. EncodeBmp works out all sizes first, allocates the buffer
 * once, then writes headers, colour table and rows through a single moving pointer, so the order
 * of the Put calls is the file's layout.
 */
#include "framework/BmpWrite.h"

#include <cstring>

namespace {

constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Writes the low byte first, whatever the machine's own byte order, and moves the caller's pointer
// on.
void PutU16(uint8_t*& p, uint16_t v)
{
    *p++ = static_cast<uint8_t>(v);
    *p++ = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t*& p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        *p++ = static_cast<uint8_t>(v >> (8 * i));
    }
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const sPixelView& image, const sPaletteEntry* colors)
{
    if (image.IsEmpty() || (image.Bits != 8 && image.Bits != 24) || (image.Bits == 8 && !colors)) {
        return {};
    }
    // A 24-bit picture has no table, so its pixels follow the headers directly.
    const uint32_t colorCount = image.Bits == 8 ? 256 : 0;
    const uint32_t pixelOffset = static_cast<uint32_t>(kBmpFileHeaderSize) + kBmpInfoHeaderSize + colorCount * 4;
    const uint32_t rowBytes = static_cast<uint32_t>(DibRowBytes(image.Width, image.Bits));
    const uint32_t imageSize = rowBytes * static_cast<uint32_t>(image.Height);
    // Zero filling also supplies the padding bytes, which the row loop never writes.
    std::vector<uint8_t> out(pixelOffset + static_cast<size_t>(imageSize), 0);
    uint8_t* p = out.data();
    *p++ = 'B';
    *p++ = 'M';
    PutU32(p, pixelOffset + imageSize);
    PutU32(p, 0);
    PutU32(p, pixelOffset);
    PutU32(p, kBmpInfoHeaderSize);
    PutU32(p, static_cast<uint32_t>(image.Width));
    // A positive height marks the rows as bottom-up, which the loop from the last row to the first
    // matches.
    PutU32(p, static_cast<uint32_t>(image.Height));
    PutU16(p, 1);  // planes
    PutU16(p, static_cast<uint16_t>(image.Bits));
    PutU32(p, kBmpUncompressed);
    PutU32(p, imageSize);
    PutU32(p, kPixelsPerMetre);
    PutU32(p, kPixelsPerMetre);
    PutU32(p, colorCount);
    PutU32(p, 0);  // every colour important
    for (uint32_t i = 0; i < colorCount; ++i) {
        *p++ = colors[i].Blue;
        *p++ = colors[i].Green;
        *p++ = colors[i].Red;
        *p++ = 0;
    }
    // Without padding: 3 pixels of 24 bits copy 9 bytes, while p moves on by 12.
    const size_t rowLength = static_cast<size_t>(image.Width) * static_cast<size_t>(image.Bits / 8);
    for (int32_t y = image.Height - 1; y >= 0; --y, p += rowBytes) {
        std::memcpy(p, image.Row(y), rowLength);
    }
    return out;
}
