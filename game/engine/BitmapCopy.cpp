/*
 * Moves pixels and palettes between bitmaps and surface buffers. The two copy functions check the
 * depths and then share one row loop, which places each pixel, mirrored or not, and leaves its
 * value to a small converter passed in. The other functions link colours and palette numbers: one
 * looks up the palette entry of each surface pixel, and two fill a palette from a picture or from
 * a bitmap's colour table. Palettes are plain pointers here, so the caller must provide 256
 * entries.
 */
#include "game/engine/BitmapCopy.h"

#include "game/engine/BlitRules.h"

namespace {

template <class tPixelOf>
void CopyRows(sPixelBuffer& dest, const sBitmapView& bitmap, sMirrorCells mirror, tPixelOf pixelOf)
{
    const int32_t mirrorWidth = mirror.Width;
    const int32_t mirrorHeight = mirror.Height;
    for (int32_t r = 0; r < bitmap.Height; ++r) {
        // A cell size of 0 keeps the position on this axis, while the other axis can still be
        // mirrored.
        const int32_t y = mirrorHeight > 0 ? MirrorPosition(r, mirrorHeight) : r;
        if (y >= dest.Height) {
            break;
        }
        const uint8_t* row = bitmap.Row(r);
        for (int32_t j = 0; j < bitmap.Width; ++j) {
            const int32_t x = mirrorWidth > 0 ? MirrorPosition(j, mirrorWidth) : j;
            if (x >= dest.Width) {
                break;
            }
            dest.Set(x, y, pixelOf(row, j));
        }
    }
}

bool BitmapFits(const sBitmapView& bitmap, int32_t bitCount)
{
    // A row must hold all its pixels: 5 pixels of 24 bits need (120 + 7) / 8 = 15 bytes.
    return bitmap.pBits && bitmap.BitCount == bitCount && bitmap.Width > 0 && bitmap.Height > 0 &&
           bitmap.Stride >= (bitmap.Width * bitCount + 7) / 8;
}

}  // namespace

bool CopyBitmap8(sPixelBuffer& dest, const sBitmapView& bitmap, sMirrorCells mirror)
{
    if (!BitmapFits(bitmap, 8) || dest.BytesPerPixel != 1 || !dest.pBits) {
        return false;
    }
    CopyRows(dest, bitmap, mirror, [](const uint8_t* row, int32_t j) { return row[j]; });
    return true;
}

bool CopyBitmap24To16(sPixelBuffer& dest, const sBitmapView& bitmap, sMirrorCells mirror, const sPixelFormat& format,
                      const uint8_t transparentBgr[3], uint32_t transparentPixel)
{
    if (!BitmapFits(bitmap, 24) || dest.BytesPerPixel != 2 || !dest.pBits) {
        return false;
    }
    CopyRows(dest, bitmap, mirror, [&](const uint8_t* row, int32_t j) {
        const uint8_t* p = row + j * 3;
        return Convert24To16(format, p[0], p[1], p[2], transparentBgr, transparentPixel);
    });
    return true;
}

std::vector<uint8_t> BuildIndexMap(const sPixelBuffer& surface, const sPixelFormat& format,
                                   const sPalEntry* palette)
{
    std::vector<uint8_t> map;
    if (surface.BytesPerPixel != 2 && surface.BytesPerPixel != 4) {
        return map;
    }
    // The pitch counts pixels, so one byte per pixel gives the map the same row layout as the
    // surface. A pixel without a matching entry keeps the zero fill, so 0 can mean either entry 0
    // or no match.
    map.assign(static_cast<size_t>(surface.Pitch) * surface.Height, 0);
    for (int32_t y = 0; y < surface.Height; ++y) {
        for (int32_t x = 0; x < surface.Width; ++x) {
            const uint32_t pixel = surface.Get(x, y);
            for (int32_t n = 0; n < 256; ++n) {
                const sPalEntry& e = palette[n];
                const bool bMatch = surface.BytesPerPixel == 2
                                        ? PalEntryToPixel(format, e) == pixel
                                        : ((pixel >> 16) & 0xFF) == e.Red && ((pixel >> 8) & 0xFF) == e.Green &&
                                              (pixel & 0xFF) == e.Blue;
                // The first match ends the search: if entries 3 and 9 have the same colour, the
                // pixel gets 3.
                if (bMatch) {
                    map[static_cast<size_t>(y) * surface.Pitch + x] = static_cast<uint8_t>(n);
                    break;
                }
            }
        }
    }
    return map;
}

bool ReadPaletteFromPixels(const sPixelBuffer& surface, eDisplayRegime regime, const sPixelFormat& format,
                           sPalEntry* palette)
{
    if (!surface.pBits || surface.Width < 16 || surface.Height < 8 + 16) {
        return false;
    }
    const bool b16 = regime == eDisplayRegime::Direct3D16 || regime == eDisplayRegime::DirectDraw16;
    const bool b32 = regime == eDisplayRegime::Direct3D32 || regime == eDisplayRegime::DirectDraw32;
    if (!(b16 && surface.BytesPerPixel == 2) && !(b32 && surface.BytesPerPixel == 4)) {
        return false;
    }
    for (int32_t i = 0; i < 256; ++i) {
        // Entry 37 is read from column 37 % 16 = 5 and row 8 + 37 / 16 = 10.
        const uint32_t p = surface.Get(i % 16, 8 + i / 16);
        sPalEntry& e = palette[i];
        if (b16) {
            const uint32_t r = (p >> format.RedShift) & format.RedMax;
            const uint32_t g = (p >> format.GreenShift) & format.GreenMax;
            const uint32_t b = (p >> format.BlueShift) & format.BlueMax;
            // Direct3D widens each channel to 0-255, so a red of 16 out of 31 becomes 131.
            // DirectDraw keeps the raw channel units, which AlphaPixel expects of its colour on
            // that display.
            if (regime == eDisplayRegime::Direct3D16) {
                e.Red = static_cast<uint8_t>(r * 255 / format.RedMax);
                e.Green = static_cast<uint8_t>(g * 255 / format.GreenMax);
                e.Blue = static_cast<uint8_t>(b * 255 / format.BlueMax);
            } else {
                e.Red = static_cast<uint8_t>(r);
                e.Green = static_cast<uint8_t>(g);
                e.Blue = static_cast<uint8_t>(b);
            }
        } else {
            e.Red = static_cast<uint8_t>(p >> 16);
            e.Green = static_cast<uint8_t>(p >> 8);
            e.Blue = static_cast<uint8_t>(p);
            // Only this regime takes the flags from the picture; the others leave them as they
            // were.
            if (regime == eDisplayRegime::DirectDraw32) {
                e.Flags = static_cast<uint8_t>(p >> 24);
            }
        }
    }
    return true;
}

void PaletteFromColourTable(const uint8_t* table, int32_t count, sPalEntry* palette)
{
    for (int32_t i = 0; i < 256; ++i) {
        sPalEntry& e = palette[i];
        // The table is not read from count on, so a count of 0 gives an all-black palette.
        if (i < count) {
            e.Blue = table[i * 4];
            e.Green = table[i * 4 + 1];
            e.Red = table[i * 4 + 2];
        } else {
            e.Red = e.Green = e.Blue = 0;
        }
        e.Flags = PaletteEntryFlags(i);
    }
}
