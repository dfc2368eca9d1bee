/*
 * Draws a picture mixed with a palette colour or with what is already on the destination. Each of
 * the two entry points first drops calls that have nothing to draw, then resolves the surfaces and
 * picks a path: a textured quad whose blending the device does, or a lock under which every
 * visible pixel is worked out here. On the locked path a loop skips or reads the pixels and a rule
 * chosen by the display regime computes each result. The two paths round and weight differently,
 * so a change to one does not carry over to the other.
 */
#include "game/engine/BlendBlit.h"

#include "game/engine/DrawBackend.h"
#include "game/engine/Quads.h"

namespace {

// Direct3D's weights of the picture for levels 1 to 4 (0 above): the quad's
// alpha factor and the pixel path's numerator.
int32_t QuadWeight(int32_t level)
{
    static const int32_t kWeights[] = {128, 80, 48, 16};
    return level >= 1 && level <= 4 ? kWeights[level - 1] : 0;
}

int32_t PixelWeight(int32_t level)
{
    // Levels 2 and 3 give the picture a smaller share than the quad's 80 and 48.
    static const int32_t kWeights[] = {128, 64, 32, 16};
    return level >= 1 && level <= 4 ? kWeights[level - 1] : 0;
}

int32_t Weighted(float f, int32_t p, int32_t c)
{
    // The cast drops the fraction: at level 2 f is 64 / 255, so a picture value of 200 and a
    // colour value of 100 give 125.
    return static_cast<int32_t>(f * static_cast<float>(p) + (1.0f - f) * static_cast<float>(c));
}

uint32_t AlphaDirect3D16(const sPixelRules& r, uint32_t p, const sPalEntry& colour, int32_t level)
{
    const sRgb c = ScaleColour(colour, r.Surface);
    const sRgb s = Channels(p, r.Surface);
    sRgb m;
    if (level == 1) {
        // For the full-screen destination green is left as the sum, which is twice the average,
        // because the result is packed in the display's format with its finer green: 20 and 10
        // give 30 instead of 15.
        m = {(s.R + c.R) >> 1, r.bDestFullscreen ? s.G + c.G : (s.G + c.G) >> 1, (s.B + c.B) >> 1};
    } else {
        const float f = static_cast<float>(PixelWeight(level)) * (1.0f / 255.0f);
        m = {Weighted(f, s.R, c.R), Weighted(f, s.G, c.G), Weighted(f, s.B, c.B)};
        // The same doubling of green as at level 1, but done after the weighting, so the result is
        // always even here.
        if (r.bDestFullscreen) {
            m.G = (m.G & r.Surface.GreenMax) * 2;
        }
    }
    if (r.bDestFullscreen) {
        return Pack(m, r.Display);
    }
    return Pack(m, r.Surface) | OpaqueAlpha(r.Surface);
}

uint32_t AlphaDirect3D32(uint32_t p, const sPalEntry& colour, int32_t level)
{
    const sRgb s = Bytes(p);
    const sRgb c = {colour.Red, colour.Green, colour.Blue};
    sRgb m;
    if (level == 1) {
        m = {(s.R + c.R) >> 1, (s.G + c.G) >> 1, (s.B + c.B) >> 1};
    } else {
        const float f = static_cast<float>(PixelWeight(level)) * (1.0f / 255.0f);
        m = {Weighted(f, s.R, c.R), Weighted(f, s.G, c.G), Weighted(f, s.B, c.B)};
    }
    return PackBytes(m, 0xFF000000u);
}

// DirectDraw: each level halves the distance to the colour.
sRgb Halve(sRgb ch, const sRgb& target, int32_t level)
{
    // Going from 200 toward 100 gives 150, 125, 112. The shift rounds down, so a channel just
    // below its target stays there: 99 toward 100 remains 99. Level 0 returns the channels
    // unchanged.
    for (int32_t k = 0; k < level; ++k) {
        ch = {(ch.R + target.R) >> 1, (ch.G + target.G) >> 1, (ch.B + target.B) >> 1};
    }
    return ch;
}

sRgb Expanded(const sRgb& c, const sPixelFormat& f)
{
    // Each channel passes its own maximum, since green can have a different range from red and
    // blue in a 16-bit format.
    return {Expand(c.R, f.RedMax), Expand(c.G, f.GreenMax), Expand(c.B, f.BlueMax)};
}

sRgb Shrunk(const sRgb& c, const sPixelFormat& f)
{
    return {Shrink(c.R, f.RedMax), Shrink(c.G, f.GreenMax), Shrink(c.B, f.BlueMax)};
}

sRgb Average(const sRgb& a, const sRgb& b)
{
    return {(a.R + b.R) >> 1, (a.G + b.G) >> 1, (a.B + b.B) >> 1};
}

}  // namespace

uint32_t AlphaPixel(const sPixelRules& r, uint32_t p, uint32_t d, const sPalEntry& colour, const sAlphaBlend& blend)
{
    const int32_t level = blend.Level;
    switch (r.Regime) {
    case eDisplayRegime::Direct3D16:
        return AlphaDirect3D16(r, p, colour, level);
    case eDisplayRegime::Direct3D32:
        return AlphaDirect3D32(p, colour, level);
    case eDisplayRegime::DirectDraw8: {
        // Each pass replaces the index by its half-and-half mixture with the colour. Table entries
        // are bytes, so v stays below 256 and the lookup stays inside the table as long as the
        // colour is 0-255.
        uint32_t v = p & 0xFF;
        for (int32_t k = 0; k < level; ++k) {
            v = blend.Table[v * 256 + static_cast<uint32_t>(blend.Colour)];
        }
        return v;
    }
    case eDisplayRegime::DirectDraw16: {
        // The palette entry is already in the surface's channel units here, so it is expanded like
        // a pixel and not scaled down first.
        const sRgb target = Expanded({colour.Red, colour.Green, colour.Blue}, r.Surface);
        const sRgb m = Halve(Expanded(Channels(p, r.Surface), r.Surface), target, level);
        return Pack(Shrunk(m, r.Surface), r.Surface);
    }
    default:
        // Only this case uses d; in the others the result depends on the picture and the colour
        // alone.
        return PackBytes(Halve(Bytes(p), {colour.Red, colour.Green, colour.Blue}, level), d);
    }
}

std::optional<uint32_t> TranslucentPixel(const sPixelRules& r, uint32_t s, uint32_t d, const uint8_t* table,
                                         bool bKeyed)
{
    switch (r.Regime) {
    case eDisplayRegime::Direct3D16: {
        const sRgb a = Channels(s, r.Surface);
        if (r.bDestFullscreen) {
            const sRgb b = Channels(d, r.Display);
            // The source green is doubled to the display's scale before averaging: 15 over a
            // display green of 40 gives (30 + 40) >> 1 = 35.
            return Pack({(a.R + b.R) >> 1, (2 * a.G + b.G) >> 1, (a.B + b.B) >> 1}, r.Display);
        }
        return Pack(Average(a, Channels(d, r.Surface)), r.Surface) | OpaqueAlpha(r.Surface);
    }
    case eDisplayRegime::Direct3D32:
        return PackBytes(Average(Bytes(s), Bytes(d)), 0xFF000000u);
    case eDisplayRegime::DirectDraw8:
        // Index 0 stands for transparency on both sides.
        if (bKeyed && s == 0) {
            return std::nullopt;
        }
        // An empty destination pixel takes the source index as it is; otherwise the destination
        // picks the table row, so d = 5 and s = 9 read entry 1289.
        return d == 0 ? s : table[d * 256 + (s & 0xFF)];
    case eDisplayRegime::DirectDraw16:
        if (bKeyed && s == r.Transparent) {
            return std::nullopt;
        }
        // A destination pixel in the key colour counts as empty, so the source replaces it;
        // averaging would mix the key colour into the picture.
        if (d == r.Transparent) {
            return s;
        }
        return Pack(Shrunk(Average(Expanded(Channels(s, r.Surface), r.Surface),
                                   Expanded(Channels(d, r.Surface), r.Surface)),
                           r.Surface),
                    r.Surface);
    default:
        if (bKeyed && s == r.Transparent) {
            return std::nullopt;
        }
        if (d == r.Transparent) {
            return s;
        }
        return PackBytes(Average(Bytes(s), Bytes(d)), d);
    }
}

void AlphaPixels(const sPixelRules& rules, const sPixelPicture& picture, const sAlphaBlend& blend)
{
    sPixelBuffer& dest = picture.Dest;
    const sPicturePlace& at = picture.Place;
    ForEachPicturePixel(picture, [&](int32_t j, int32_t i) {
        const uint32_t p = picture.Src.Get(at.SrcX + j, at.SrcY + i);
        // Keyed pixels are skipped before the blend, which would otherwise turn the key colour
        // into a visible one.
        if (picture.bKeyed && p == rules.Transparent) {
            return;
        }
        const uint32_t d = dest.Get(at.X + j, at.Y + i);
        dest.Set(at.X + j, at.Y + i, AlphaPixel(rules, p, d, blend.Palette[blend.Colour], blend));
    });
}

void TranslucentPixels(const sPixelRules& rules, const sPixelPicture& picture, const uint8_t* table)
{
    sPixelBuffer& dest = picture.Dest;
    const sPicturePlace& at = picture.Place;
    const bool bKeyed = picture.bKeyed;
    ForEachPicturePixel(picture, [&](int32_t j, int32_t i) {
        const uint32_t s = picture.Src.Get(at.SrcX + j, at.SrcY + i);
        // The Direct3D rules in TranslucentPixel have no key test, so it is made here; the
        // DirectDraw rules make their own and return nothing.
        if (rules.IsDirect3D() && bKeyed && s == rules.Transparent) {
            return;
        }
        const uint32_t d = dest.Get(at.X + j, at.Y + i);
        if (const std::optional<uint32_t> out = TranslucentPixel(rules, s, d, table, bKeyed)) {
            dest.Set(at.X + j, at.Y + i, *out);
        }
    });
}

bool DDBltAlpha(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
                int32_t sy, int32_t flags, const sPalEntry* palette, const uint8_t* table, int32_t colour,
                int32_t level)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    const bool bDirect3D = DDIsDirect3D(display);
    // A colour number from data that names no palette entry draws nothing.
    if (level == 0 || (bDirect3D && level < 0) || colour < 0 || colour > 255 || !palette || !table) {
        return true;
    }
    ResolveSurfaces(lpDest, lpSrc);
    // The pointers are tested only after ResolveSurfaces has run; with either one null the call
    // goes on to the locked path.
    if (lpDest && lpSrc && TakesQuadPath(lpDest, lpSrc)) {
        const sPalEntry& c = palette[colour];
        sQuad q = PictureQuad({x, y, w, h, sx, sy}, *lpSrc);
        q.Diffuse = 0xFFFFFFFF;
        q.bTextureFactor = 1;
        // The factor's top byte is the picture's share and the rest is the colour: pure red at
        // level 1 gives 0x80FF0000, about half picture and half red.
        q.TextureFactor = (static_cast<uint32_t>(QuadWeight(level)) << 24) | (static_cast<uint32_t>(c.Red) << 16) |
                          (static_cast<uint32_t>(c.Green) << 8) | c.Blue;
        q.ColorOp = eTextureOp::BlendFactorAlpha;
        q.ColorArg1 = eTextureArg::Texture;
        q.ColorArg2 = eTextureArg::TFactor;
        // Alpha comes from the texture alone, so the blend factor does not change which parts of
        // the picture are transparent.
        q.AlphaOp = eTextureOp::SelectArg1;
        q.AlphaArg1 = eTextureArg::Texture;
        DDBackend(display)->DrawQuad(lpDest, lpSrc, q);
        return true;
    }
    // Only DirectDraw gets here with a negative level, and 0 makes its rules copy the picture
    // unblended.
    const sAlphaBlend blend = {palette, table, colour, level < 0 ? 0 : level};
    return DrawLocked(lpDest, lpSrc,
                      [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
                          AlphaPixels(rules, {dest, src, {x, y, w, h, sx, sy}, flags == kBltKeyed}, blend);
                      }) ||
           bDirect3D;
}

bool DDBltTranslucent(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                      int32_t sx, int32_t sy, int32_t flags, const uint8_t* table)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    const bool bDirect3D = DDIsDirect3D(display);
    // Only the 8-bit rule looks anything up in the table, so the other regimes draw without one.
    if (!table && DDRegime(display) == eDisplayRegime::DirectDraw8) {
        return true;
    }
    // With a virtual back buffer the picture takes the locked path even where a quad would be
    // possible; DDBltAlpha makes no such exception.
    const bool bVirtual = DDDisplay(display).bVirBackBuffer != 0;
    ResolveSurfaces(lpDest, lpSrc);
    if (lpDest && lpSrc && TakesQuadPath(lpDest, lpSrc) && !bVirtual) {
        sQuad q = PictureQuad({x, y, w, h, sx, sy}, *lpSrc);
        // White leaves the texture's colours as they are, and the alpha of 0x80 scales the
        // texture's own alpha to about half, so transparent texels stay transparent.
        q.Diffuse = 0x80FFFFFF;
        q.ColorOp = eTextureOp::Modulate;
        q.AlphaOp = eTextureOp::Modulate;
        DDBackend(display)->DrawQuad(lpDest, lpSrc, q);
        return true;
    }
    // Under Direct3D a failed lock is still reported as success; only DirectDraw passes the
    // failure on.
    return DrawLocked(lpDest, lpSrc,
                      [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
                          TranslucentPixels(rules, {dest, src, {x, y, w, h, sx, sy}, flags == kBltKeyed}, table);
                      }) ||
           bDirect3D;
}
