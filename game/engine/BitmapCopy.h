#pragma once
// Copying a bitmap file's pixels into a locked DirectDraw surface, with the
// cells mirrored at load time, and the palette-index map of a surface.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/engine/PixelBuffer.h"
#include "game/engine/PixelFormat.h"

// The cells mirrored at load time: their width and height, 0 where that
// axis is not mirrored.
struct sMirrorCells {
    int32_t Width = 0;
    int32_t Height = 0;
};

// 8-bit display: the bitmap's palette indices as they are. Refused (false)
// unless the bitmap has 8 bits per pixel and the surface 1 byte per pixel.
bool CopyBitmap8(sPixelBuffer& dest, const sBitmapView& bitmap, sMirrorCells mirror);

// 16-bit display, 24-bit bitmap: every pixel converted (Convert24To16).
// Refused unless the bitmap has 24 bits and the surface 2 bytes per pixel.
bool CopyBitmap24To16(sPixelBuffer& dest, const sBitmapView& bitmap, sMirrorCells mirror, const sPixelFormat& format,
                      const uint8_t transparentBgr[3], uint32_t transparentPixel);

// The number of the first source-palette entry whose colour each pixel of
// the surface has (0 when none), pitch x height bytes. Only 16- and 32-bit
// surfaces have a map; other depths give an empty one.
std::vector<uint8_t> BuildIndexMap(const sPixelBuffer& surface, const sPixelFormat& format,
                                   const sPalEntry* palette);

// Fills the 256 entries from a picture holding them as 16 x 16 one-pixel
// cells from row 8 on. Refused (false, nothing written) when the picture is
// smaller than that grid or the depth has no rule.
bool ReadPaletteFromPixels(const sPixelBuffer& surface, eDisplayRegime regime, const sPixelFormat& format,
                           sPalEntry* palette);

// A bitmap's colour table (blue, green, red, reserved per entry) as the
// 256-entry palette; entries past the table are black.
void PaletteFromColourTable(const uint8_t* table, int32_t count, sPalEntry* palette);
