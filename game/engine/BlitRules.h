#pragma once
// Rectangle rules of the copies and fills, and the software copy used where
// a surface lives in system memory.

#include <cstdint>

#include "game/engine/DrawTypes.h"
#include "game/engine/PixelBuffer.h"
#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"

struct sBltRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    sDrawRect Area() const { return {Left, Top, Right - Left, Bottom - Top}; }
};

// The sizes of the two surfaces a copy is clipped to.
struct sClipBounds {
    int32_t SrcWidth = 0;
    int32_t SrcHeight = 0;
    int32_t DestWidth = 0;
    int32_t DestHeight = 0;
};
sClipBounds ClipBoundsOf(const DDSURFACEDATA& dest, const DDSURFACEDATA& src);

// A plain copy clipped to both surfaces: the destination point may move
// right or down, the source rectangle shrinks. A negative source x or y
// shortens the copy without moving the destination. The copy's size is the
// destination rectangle's.
struct sBltFastClip {
    int32_t DestX = 0;
    int32_t DestY = 0;
    sBltRect Source;

    // The copy that is left, one size on both sides.
    sBltRects Rects() const;
};
sBltFastClip ClipBltFast(const sBltRects& rects, const sClipBounds& bounds);

// A scaled copy clipped to both surfaces: the source is cut to its surface,
// then the destination to its surface with the source moved by the ratio.
struct sBltStretchClip {
    sBltRect Dest;
    sBltRect Source;

    sBltRects Rects() const { return {Dest.Area(), Source.Area()}; }
};
bool ClipBltStretch(const sBltRects& rects, const sClipBounds& bounds, sBltStretchClip& clip);

// A copy as Direct3D's quad draws it, cut to the destination pixels that
// lie inside the destination and whose centre samples the source inside
// its surface: the quad keeps its scale, so what is left of the picture
// stays where the whole copy would put it, drawn once. Dest is in whole
// pixels; the source edges along it are in source pixels (a mirrored copy's
// Left lies right of its Right).
struct sQuadClip {
    sBltRect Dest;
    float SrcLeft = 0;
    float SrcTop = 0;
    float SrcRight = 0;
    float SrcBottom = 0;
};
bool ClipQuadCopy(const sBltRects& rects, const sClipBounds& bounds, sQuadClip& clip);

// A fill rectangle cut to a surface of width x height.
sBltRect ClipFill(const sDrawRect& rect, int32_t width, int32_t height);

// Pixel-by-pixel copy of the source rectangle onto the destination
// rectangle. A negative source width reads the source from its right edge
// leftwards (mirrored). With bKey,
// source pixels equal to keyValue are left out. With pDisplay, 16-bit pixels
// are converted from pSurface's format to the display format.
struct sSoftBltOptions {
    bool bKey = false;
    uint32_t KeyValue = 0;
    const sPixelFormat* pSurface = nullptr;
    const sPixelFormat* pDisplay = nullptr;
};
void SoftwareStretch(sPixelBuffer& dest, const sPixelBuffer& src, const sBltRects& rects,
                     const sSoftBltOptions& options);

// Writes one colour into every pixel of the rectangle inside the buffer.
void SoftwareFill(sPixelBuffer& dest, const sDrawRect& rect, uint32_t colour);

// Position of pixel i after mirroring cells of width w in place.
inline int32_t MirrorPosition(int32_t i, int32_t w)
{
    return w * (i / w + 1) - (i % w) - 1;
}
