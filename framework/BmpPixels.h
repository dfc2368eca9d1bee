#pragma once
// The pixel data of a BMP file whose headers ReadBmpInfo checked, into an
// image of the picture's size: 8-bit files as palette indexes, every other
// depth as blue, green, red through the colour table or the bit masks.

#include <cstdint>

#include "framework/BmpFile.h"
#include "framework/PixelImage.h"

// Uncompressed rows, bit fields and RLE streams; false when an RLE stream
// is damaged.
bool DecodeBmpPixels(const uint8_t* pPixels, const sBmpInfo& info, const sPaletteEntry colors[256],
                     const sPixelView& image);

// RLE8 and RLE4 (info.PixelBytes of stream). Codes that reach past a row's
// end or the last row are cut off there, as Windows draws them; false when
// the stream ends before the picture does or a code runs past its end.
bool DecodeBmpRle(const uint8_t* pStream, const sBmpInfo& info, const sPaletteEntry colors[256],
                  const sPixelView& image);

// Whether DecodeBmpRle would take the stream (info.PixelBytes of it, for a
// picture of info's size), found without drawing a pixel.
bool IsWholeBmpRle(const uint8_t* pStream, const sBmpInfo& info);

// One palette index into the image: itself in an 8-bit image, its colour
// in a 24-bit one.
inline void PutBmpIndex(const sPixelView& image, const sPaletteEntry* colors, int32_t x, int32_t y, uint8_t index)
{
    uint8_t* p = image.At(x, y);
    if (image.Bits == 8) {
        *p = index;
        return;
    }
    p[0] = colors[index].Blue;
    p[1] = colors[index].Green;
    p[2] = colors[index].Red;
}
