#pragma once
// Rectangle rules of the copies and fills, and the software copy used where
// a surface lives in system memory.

#include <cstdint>

#include "game/engine/PixelBuffer.h"
#include "game/engine/PixelFormat.h"

struct sBltRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

// A plain copy clipped to both surfaces: the destination point may move
// right or down, the source rectangle shrinks. A negative sx or sy shortens
// the copy without moving the destination.
struct sBltFastClip {
    int32_t DestX = 0;
    int32_t DestY = 0;
    sBltRect Source;
};
sBltFastClip ClipBltFast(int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t srcWidth,
                         int32_t srcHeight, int32_t destWidth, int32_t destHeight);

// A scaled copy clipped to both surfaces: the source is cut to its surface,
// then the destination to its surface with the source moved by the ratio.
struct sBltStretchClip {
    sBltRect Dest;
    sBltRect Source;
};
bool ClipBltStretch(int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                    int32_t srcWidth, int32_t srcHeight, int32_t destWidth, int32_t destHeight, sBltStretchClip& clip);

// A fill rectangle cut to the surface.
sBltRect ClipFill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t width, int32_t height);

// Pixel-by-pixel copy of (sx, sy, sw, sh) onto (dx, dy, dw, dh). A negative
// sw reads the source from its right edge leftwards (mirrored). With bKey,
// source pixels equal to keyValue are left out. With pDisplay, 16-bit pixels
// are converted from pSurface's format to the display format.
struct sSoftBltOptions {
    bool bKey = false;
    uint32_t KeyValue = 0;
    const sPixelFormat* pSurface = nullptr;
    const sPixelFormat* pDisplay = nullptr;
};
void SoftwareStretch(sPixelBuffer& dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const sPixelBuffer& src,
                     int32_t sx, int32_t sy, int32_t sw, int32_t sh, const sSoftBltOptions& options);

// Writes one colour into every pixel of the rectangle inside the buffer.
void SoftwareFill(sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);

// Position of pixel i after mirroring cells of width w in place.
inline int32_t MirrorPosition(int32_t i, int32_t w)
{
    return w * (i / w + 1) - (i % w) - 1;
}
