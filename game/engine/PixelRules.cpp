/*
 * Gathers the display facts a pixel effect needs, does the channel arithmetic, and gives effects
 * locked access to their two surfaces. DrawLocked ties these together: it locks the pair, reads
 * the rules for the resolved destination, and runs the effect's callback on the two buffers. The
 * locks last as long as the cLockedPair object.
 */
#include "game/engine/PixelRules.h"

int32_t sPixelRules::Bits() const
{
    switch (Regime) {
    case eDisplayRegime::DirectDraw8:
        return 8;
    case eDisplayRegime::DirectDraw16:
    case eDisplayRegime::Direct3D16:
        return 16;
    case eDisplayRegime::DirectDraw24:
        return 24;
    default:
        return 32;
    }
}

sPixelRules PixelRulesFor(const DDSURFACEDATA* lpDest)
{
    sPixelRules r;
    const cDisplay* display = DDDisplayOf(lpDest);
    if (!display) {
        // With no display the defaults go back: 32-bit DirectDraw, empty formats and transparent
        // value 0.
        return r;
    }
    const sDisplayInfo& d = DDDisplay(*display);
    r.Regime = DDRegime(*display);
    r.Surface = d.SurfaceFormat;
    r.Display = d.DisplayFormat;
    if (r.IsDirect3D()) {
        r.Transparent = d.nBitsPerPixel == 16 ? d.TexTransparent16 : d.TexTransparent32;
    } else {
        r.Transparent = d.TransparentPixel;
    }
    r.bDestFullscreen = DDIsFullscreenBackBuffer(lpDest);
    return r;
}

sRgb Channels(uint32_t pixel, const sPixelFormat& format)
{
    return {static_cast<int32_t>((pixel >> format.RedShift) & format.RedMax),
            static_cast<int32_t>((pixel >> format.GreenShift) & format.GreenMax),
            static_cast<int32_t>((pixel >> format.BlueShift) & format.BlueMax)};
}

uint32_t Pack(const sRgb& c, const sPixelFormat& format)
{
    // Masking wraps an overflow instead of limiting it: 33 in a channel with maximum 31 packs as
    // 1. Arithmetic that can pass the maximum has to be clamped before this call.
    return (static_cast<uint32_t>(c.R & format.RedMax) << format.RedShift) |
           (static_cast<uint32_t>(c.G & format.GreenMax) << format.GreenShift) |
           (static_cast<uint32_t>(c.B & format.BlueMax) << format.BlueShift);
}

uint32_t OpaqueAlpha(const sPixelFormat& format)
{
    return static_cast<uint32_t>(format.AlphaMax) << format.AlphaShift;
}

sRgb ScaleColour(const sPalEntry& colour, const sPixelFormat& format)
{
    return {Shrink(colour.Red, format.RedMax), Shrink(colour.Green, format.GreenMax),
            Shrink(colour.Blue, format.BlueMax)};
}

void ResolveSurfaces(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc)
{
    // Both parameters are references, so the caller's own pointers may name other surfaces
    // afterwards.
    DDResolveAlias(lpDest);
    DDResolveAlias(lpSrc);
    DDRedirectToVirBackBuffer(lpDest);
    DDRedirectToVirBackBuffer(lpSrc);
}

bool TakesQuadPath(const DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc)
{
    const cDisplay* display = DDDisplayOf(lpDest);
    return display && DDIsDirect3D(*display) && !DDIsPixelSurface(lpDest) && !DDIsPixelSurface(lpSrc);
}

bool DrawLocked(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc,
                const std::function<void(const sPixelRules&, sPixelBuffer&, const sPixelBuffer&)>& rule)
{
    cLockedPair pair;
    if (!pair.Lock(lpDest, lpSrc)) {
        return false;
    }
    // This must follow Lock, which has replaced lpDest by the surface really drawn into; the
    // full-screen test depends on that one.
    const sPixelRules rules = PixelRulesFor(lpDest);
    if (rules.Bits() != 24) {
        // The buffers are valid only during this call, as the pair unlocks on return. For 24-bit
        // the call is skipped, yet the result is still true.
        rule(rules, pair.Dest(), pair.Src());
    }
    return true;
}

bool cLockedPair::Lock(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc)
{
    ResolveSurfaces(lpDest, lpSrc);
    const cDisplay* display = DDDisplayOf(lpDest);
    // The destination lock is tested last, so a missing display or source returns with nothing
    // locked.
    if (!display || !lpSrc || !m_Dest.Lock(lpDest, DDBitsPerPixel(*display))) {
        return false;
    }
    m_DestPixels = m_Dest.Buffer();
    // Compared after resolving, so two aliases of one surface count as the same. Both buffers then
    // share memory, and a rule reads back pixels it has already written.
    if (lpSrc == lpDest) {
        m_SrcPixels = m_DestPixels;
        return true;
    }
    if (!m_Src.Lock(lpSrc, DDBitsPerPixel(*display))) {
        // Without this the destination would stay locked until the pair is destroyed.
        m_Dest.Unlock();
        return false;
    }
    m_SrcPixels = m_Src.Buffer();
    return true;
}
