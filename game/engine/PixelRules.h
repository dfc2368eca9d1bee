#pragma once
// What the per-pixel effects need to know of the display: the regime, the
// formats, the transparent value, and whether the destination is the
// full-screen 16-bit Direct3D back buffer (display format R5G6B5). Plus the
// channel arithmetic they share and the surface access rule: both surfaces
// resolved and redirected, the destination locked first, the source second,
// and unlocked in the opposite order.

#include <cstdint>
#include <functional>

#include "game/engine/Draw.h"

struct sPixelRules {
    eDisplayRegime Regime = eDisplayRegime::DirectDraw32;
    sPixelFormat Surface;
    sPixelFormat Display;
    // Source pixels equal to it are left out with kBltKeyed: the texture
    // transparent value of the depth in Direct3D, the transparent pixel in
    // DirectDraw.
    uint32_t Transparent = 0;
    bool bDestFullscreen = false;

    int32_t Bits() const;
    bool IsDirect3D() const { return ::IsDirect3D(Regime); }
};

// The rules of the open display for drawing into lpDest.
sPixelRules PixelRulesFor(const DDSURFACEDATA* lpDest);

struct sRgb {
    int32_t R = 0;
    int32_t G = 0;
    int32_t B = 0;
};

// The channels of a pixel in a format's own units.
sRgb Channels(uint32_t pixel, const sPixelFormat& format);
// Channels already in the format's units, masked and packed.
uint32_t Pack(const sRgb& c, const sPixelFormat& format);
// The alpha bits of an opaque pixel of the format (0 when it has none).
uint32_t OpaqueAlpha(const sPixelFormat& format);
// The red, green and blue bytes of a 32-bit pixel.
inline sRgb Bytes(uint32_t pixel)
{
    return {static_cast<int32_t>((pixel >> 16) & 0xFF), static_cast<int32_t>((pixel >> 8) & 0xFF),
            static_cast<int32_t>(pixel & 0xFF)};
}
// Red, green and blue bytes over the fourth byte of keep.
inline uint32_t PackBytes(const sRgb& c, uint32_t keep)
{
    return (keep & 0xFF000000u) | (static_cast<uint32_t>(c.R & 0xFF) << 16) |
           (static_cast<uint32_t>(c.G & 0xFF) << 8) | static_cast<uint32_t>(c.B & 0xFF);
}
// A channel in units of max widened to 0-255, and back.
inline int32_t Expand(int32_t value, int32_t max)
{
    return max ? value * 255 / max : 0;
}
inline int32_t Shrink(int32_t value, int32_t max)
{
    return value * max / 255;
}
// Each channel of the 0-255 colour scaled into the format's units.
sRgb ScaleColour(const sPalEntry& colour, const sPixelFormat& format);

// Both surfaces through their aliases, then the virtual back buffer.
void ResolveSurfaces(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc);
// Direct3D draws a quad between the two: neither is a system-memory texture.
bool TakesQuadPath(const DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc);

// The surface access rule for an effect that reads one surface and writes
// another. Lock returns false (nothing held) when either lock fails; a
// surface drawn onto itself is locked once.
class cLockedPair {
public:
    bool Lock(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc);
    sPixelBuffer& Dest() { return m_DestPixels; }
    const sPixelBuffer& Src() const { return m_SrcPixels; }

private:
    DDSurfaceLock m_Dest;
    DDSurfaceLock m_Src;  // destroyed first: the source unlocks before the destination
    sPixelBuffer m_DestPixels;
    sPixelBuffer m_SrcPixels;
};

// Locks both surfaces and runs the pixel rule on them with the rules of the
// destination; false (nothing drawn) when a lock fails. Depths without
// pixel rules (24-bit) are locked and left as they are.
bool DrawLocked(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc,
                const std::function<void(const sPixelRules&, sPixelBuffer&, const sPixelBuffer&)>& rule);

// Visits every pixel (column j, row i) of the picture whose destination
// (X + j, Y + i) and source (SrcX + j, SrcY + i) both lie inside their
// buffers.
template <class tVisit>
void ForEachPicturePixel(const sPixelPicture& picture, tVisit visit)
{
    const auto [x, y, w, h, sx, sy] = picture.Place;
    for (int32_t i = 0; i < h; ++i) {
        for (int32_t j = 0; j < w; ++j) {
            if (picture.Dest.Contains(x + j, y + i) && picture.Src.Contains(sx + j, sy + i)) {
                visit(j, i);
            }
        }
    }
}
