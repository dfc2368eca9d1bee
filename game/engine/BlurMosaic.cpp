#include "game/engine/BlurMosaic.h"

#include "framework/Log.h"

namespace {

// A colour average of channels in the source's units (16-bit) or bytes.
struct sSum {
    int64_t R = 0;
    int64_t G = 0;
    int64_t B = 0;
    int32_t Count = 0;

    void Add(const sRgb& c)
    {
        R += c.R;
        G += c.G;
        B += c.B;
        ++Count;
    }
    sRgb Average() const
    {
        return {static_cast<int32_t>(R / Count), static_cast<int32_t>(G / Count), static_cast<int32_t>(B / Count)};
    }
};

bool Is16(const sPixelRules& r)
{
    return r.Bits() == 16;
}

// A blurred colour (channels in the surface format's units, or bytes) as the
// destination holds it.
uint32_t BlurredPixel(const sPixelRules& r, const sRgb& c, uint32_t keep)
{
    if (!Is16(r)) {
        return PackBytes(c, keep);
    }
    if (r.bDestFullscreen) {
        return Pack({c.R, c.G * 2, c.B}, r.Display);
    }
    return Pack(c, r.Surface) | (r.IsDirect3D() ? OpaqueAlpha(r.Surface) : 0);
}

sRgb ColourOf(const sPixelRules& r, uint32_t p)
{
    return Is16(r) ? Channels(p, r.Surface) : Bytes(p);
}

bool Contains(int32_t w, int32_t h, int32_t c, int32_t row)
{
    return c >= 0 && row >= 0 && c < w && row < h;
}

// The colour a block takes, or nothing when the block is left untouched.
std::optional<uint32_t> BlockPixel(const sPixelRules& r, const sPixelBuffer& src, int32_t sx, int32_t sy, int32_t w,
                                   int32_t h, int32_t bc, int32_t br, int32_t n, bool bKeyed)
{
    const bool bSample = r.Regime == eDisplayRegime::Direct3D16 || r.Regime == eDisplayRegime::DirectDraw8;
    if (bSample) {
        if (!src.Contains(sx + bc, sy + br)) {
            return std::nullopt;
        }
        const uint32_t p = src.Get(sx + bc, sy + br);
        if (bKeyed && p == r.Transparent) {
            return std::nullopt;
        }
        if (r.bDestFullscreen) {
            return SurfaceToDisplay16(p, r.Surface, r.Display);
        }
        return p;
    }
    const bool b16 = Is16(r);
    sSum sum;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const int32_t c = bc + j;
            const int32_t row = br + i;
            if (!Contains(w, h, c, row) || !src.Contains(sx + c, sy + row)) {
                continue;
            }
            const uint32_t p = src.Get(sx + c, sy + row);
            if (bKeyed && p == r.Transparent) {
                continue;
            }
            if (b16) {
                const sRgb ch = Channels(p, r.Surface);
                sum.Add({Expand(ch.R, r.Surface.RedMax), Expand(ch.G, r.Surface.GreenMax),
                         Expand(ch.B, r.Surface.BlueMax)});
            } else {
                sum.Add(Bytes(p));
            }
        }
    }
    if (sum.Count == 0) {
        return std::nullopt;
    }
    const sRgb avg = sum.Average();
    if (b16) {
        const sPixelFormat& f = r.Surface;
        const uint32_t packed = Pack({Shrink(avg.R, f.RedMax), Shrink(avg.G, f.GreenMax), Shrink(avg.B, f.BlueMax)}, f);
        if (bKeyed && packed == r.Transparent) {
            return std::nullopt;
        }
        return packed;
    }
    const uint32_t rgb = PackBytes(avg, 0);
    if (bKeyed && rgb == (r.Transparent & 0xFFFFFFu)) {
        return std::nullopt;
    }
    return rgb;
}

}  // namespace

void BlurPixels(const sPixelRules& r, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t nx,
                int32_t ny, const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed)
{
    for (int32_t row = 0; row < h; ++row) {
        for (int32_t c = 0; c < w; ++c) {
            if (!src.Contains(sx + c, sy + row) || (bKeyed && src.Get(sx + c, sy + row) == r.Transparent)) {
                continue;
            }
            sSum sum;
            for (int32_t i = -ny; i < ny; ++i) {
                for (int32_t k = -nx; k < nx; ++k) {
                    if (!Contains(w, h, c + k, row + i) || !src.Contains(sx + c + k, sy + row + i)) {
                        continue;
                    }
                    const uint32_t p = src.Get(sx + c + k, sy + row + i);
                    if (bKeyed && p == r.Transparent) {
                        continue;
                    }
                    sum.Add(ColourOf(r, p));
                }
            }
            if (sum.Count != 0 && dest.Contains(x + c, y + row)) {
                dest.Set(x + c, y + row, BlurredPixel(r, sum.Average(), dest.Get(x + c, y + row)));
            }
        }
    }
}

void MosaicPixels(const sPixelRules& r, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                  const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed)
{
    const bool b32 = r.Bits() == 32;
    for (int32_t br = 0; br < h; br += n) {
        for (int32_t bc = 0; bc < w; bc += n) {
            const std::optional<uint32_t> colour = BlockPixel(r, src, sx, sy, w, h, bc, br, n, bKeyed);
            if (!colour) {
                continue;
            }
            // A 32-bit pixel keeps its fourth byte.
            const uint32_t rgb = *colour & 0xFFFFFFu;
            for (int32_t i = 0; i < n && br + i < h; ++i) {
                for (int32_t j = 0; j < n && bc + j < w; ++j) {
                    const int32_t dx = x + bc + j;
                    const int32_t dy = y + br + i;
                    if (dest.Contains(dx, dy)) {
                        dest.Set(dx, dy, b32 ? (dest.Get(dx, dy) & 0xFF000000u) | rgb : *colour);
                    }
                }
            }
        }
    }
}

bool DDBlur(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t nx, int32_t ny,
            DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags)
{
    if (nx <= 0 || ny <= 0) {
        return true;
    }
    if (DDBitsPerPixel() == 8) {
        ErrorLogF("8ビットぼかしは不可能！");
        return true;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        BlurPixels(rules, dest, x, y, w, h, nx, ny, src, sx, sy, flags == kBltKeyed);
    });
}

bool DDMosaic(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, DDSURFACEDATA* lpSrc,
              int32_t sx, int32_t sy, int32_t flags)
{
    if (n <= 0) {
        return true;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        MosaicPixels(rules, dest, x, y, w, h, n, src, sx, sy, flags == kBltKeyed);
    });
}
