/*
 * Mixes pixels with a plain colour, with a separate entry for each back end. DDFade_UnPal composes
 * a surface from a source on DirectDraw; DDChangeColor tints a surface on Direct3D, through locked
 * pixels or one drawn quad. The pixel work runs from the buffer loops through FadePixel or
 * TintPixel down to Mix, which blends one channel.
 */
#include "game/engine/SurfaceTint.h"

#include "framework/Log.h"
#include "game/engine/DrawBackend.h"
#include "game/engine/Quads.h"

namespace {

// The two weights add up to 256, so the shift by 8 divides the sum back: 200 at weight 64 toward
// 100 gives (12800 + 19200) >> 8 = 125. For weights 0 to 256 the result stays between value and
// target.
int32_t Mix(int32_t value, int32_t weight, int32_t target)
{
    return (value * weight + target * (256 - weight)) >> 8;
}

}  // namespace

uint32_t FadePixel(const sPixelRules& r, uint32_t s, uint32_t keep, int32_t level, const sPalEntry& colour)
{
    if (r.Bits() == 16) {
        const sPixelFormat& f = r.Surface;
        const sRgb c = Channels(s, f);
        // The channels go through Expand to meet the colour's bytes and through Shrink before
        // packing. TintPixel brings the colour to the channels' scale instead, so the two need not
        // round alike.
        const sRgb m = {Mix(Expand(c.R, f.RedMax), level, colour.Red), Mix(Expand(c.G, f.GreenMax), level, colour.Green),
                        Mix(Expand(c.B, f.BlueMax), level, colour.Blue)};
        return Pack({Shrink(m.R, f.RedMax), Shrink(m.G, f.GreenMax), Shrink(m.B, f.BlueMax)}, f);
    }
    const sRgb c = Bytes(s);
    return PackBytes({Mix(c.R, level, colour.Red), Mix(c.G, level, colour.Green), Mix(c.B, level, colour.Blue)}, keep);
}

uint32_t TintPixel(const sPixelRules& r, uint32_t p, int32_t nAlpha, const sPalEntry& colour)
{
    if (r.Bits() == 16) {
        const sPixelFormat& f = r.Surface;
        const sRgb ch = Channels(p, f);
        const sRgb c = ScaleColour(colour, f);
        return Pack({Mix(ch.R, nAlpha, c.R), Mix(ch.G, nAlpha, c.G), Mix(ch.B, nAlpha, c.B)}, f) | OpaqueAlpha(f);
    }
    const sRgb ch = Bytes(p);
    // At nAlpha 128 a channel of 200 tinted toward 0 becomes 25600 >> 8 = 100. The fourth byte is
    // set to 255 whatever p held.
    return PackBytes({Mix(ch.R, nAlpha, colour.Red), Mix(ch.G, nAlpha, colour.Green), Mix(ch.B, nAlpha, colour.Blue)},
                     0xFF000000u);
}

void FadePixels(const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& source, int32_t level,
                const sPalEntry& colour)
{
    for (int32_t row = 0; row < dest.Height; ++row) {
        for (int32_t col = 0; col < dest.Width; ++col) {
            // Where the source is smaller, the rest of dest keeps its pixels.
            if (source.Contains(col, row)) {
                dest.Set(col, row, FadePixel(rules, source.Get(col, row), dest.Get(col, row), level, colour));
            }
        }
    }
}

void TintPixels(const sPixelRules& rules, sPixelBuffer& dest, const sDrawRect& rect, int32_t nAlpha,
                const sPalEntry& colour)
{
    for (int32_t row = rect.Y; row < rect.Y + rect.H; ++row) {
        for (int32_t col = rect.X; col < rect.X + rect.W; ++col) {
            // Tested for each pixel, so the rectangle may hang over any edge; a width or height of
            // zero or less changes nothing.
            if (dest.Contains(col, row)) {
                dest.Set(col, row, TintPixel(rules, dest.Get(col, row), nAlpha, colour));
            }
        }
    }
}

bool DDFade_UnPal(DDSURFACEDATA* lpSD, int32_t level, uint8_t red, uint8_t green, uint8_t blue, DDSURFACEDATA* source)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    if (DDIsDirect3D(display)) {
        ErrorLogF("D3DではDDFade_UnPalは未対応");
        // The unsupported back end gets a log line and true, with the surface left untouched.
        return true;
    }
    return DrawLocked(lpSD, source, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        // Other depths leave the pixels as they are.
        if (rules.Bits() == 16 || rules.Bits() == 32) {
            FadePixels(rules, dest, src, level, {red, green, blue, 0});
        }
    });
}

bool DDChangeColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight, int32_t nAlpha,
                   uint8_t bRed, uint8_t bGreen, uint8_t bBlue)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    if (!DDIsDirect3D(display)) {
        ErrorLogF("DDrawでは DDChangeColor(DDSURFACEDATA *lpSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
                  "bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return true;
    }
    DDResolveAlias(lpSD);
    DDRedirectToVirBackBuffer(lpSD);
    if (!lpSD) {
        return true;
    }
    // The device cannot draw into a system-memory texture, so such a
    // surface takes the pixel path too.
    if (DDDisplay(display).bVirBackBuffer || DDIsPixelSurface(lpSD)) {
        DDSurfaceLock lock;
        if (!lock.Lock(lpSD, DDBitsPerPixel(display))) {
            return true;
        }
        sPixelBuffer b = lock.Buffer();
        TintPixels(PixelRulesFor(lpSD), b, {x, y, nWidth, nHeight}, nAlpha, {bRed, bGreen, bBlue, 0});
        return true;
    }
    sQuad q = SurfaceQuad(*lpSD);
    // The quad's alpha is the colour's share, the complement of nAlpha: 255 gives 0 and 64 gives
    // 191. nAlpha has to be within 0 to 255, or the subtraction wraps in the top byte.
    q.Diffuse = (static_cast<uint32_t>(255 - nAlpha) << 24) | (static_cast<uint32_t>(bRed) << 16) |
                (static_cast<uint32_t>(bGreen) << 8) | bBlue;
    q.ColorOp = eTextureOp::Modulate;
    q.AlphaOp = eTextureOp::Modulate;
    // The surface's own texture is bound (the back buffer has none).
    DDBackend(display)->DrawQuad(lpSD, lpSD, q);
    return true;
}
