#include "game/engine/BlurMosaic.h"

#include <algorithm>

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

// A span [Lo, Hi) of picture columns or rows.
struct sSpan {
    int32_t Lo = 0;
    int32_t Hi = 0;
};

// The columns (or rows) of the block at b, n wide, that lie inside the
// picture of size size and inside a buffer of size limit read from offset.
sSpan BlockSpan(int32_t b, int32_t n, int32_t size, int32_t offset, int32_t limit)
{
    return {std::max({b, 0, -offset}), std::min({b + n, size, limit - offset})};
}

// The colour a block takes, or nothing when the block is left untouched.
template <class tPixel>
std::optional<uint32_t> BlockPixel(tPixel, const sPixelRules& r, const sPixelBuffer& src, int32_t sx, int32_t sy,
                                   int32_t w, int32_t h, int32_t bc, int32_t br, int32_t n, bool bKeyed)
{
    const bool bSample = r.Regime == eDisplayRegime::Direct3D16 || r.Regime == eDisplayRegime::DirectDraw8;
    if (bSample) {
        if (!src.Contains(sx + bc, sy + br)) {
            return std::nullopt;
        }
        const uint32_t p = tPixel::Get(PixelAt(src, sx + bc, sy + br));
        if (bKeyed && p == r.Transparent) {
            return std::nullopt;
        }
        if (r.bDestFullscreen) {
            return SurfaceToDisplay16(p, r.Surface, r.Display);
        }
        return p;
    }
    const bool b16 = Is16(r);
    const sSpan cols = BlockSpan(bc, n, w, sx, src.Width);
    const sSpan rows = BlockSpan(br, n, h, sy, src.Height);
    sSum sum;
    for (int32_t row = rows.Lo; row < rows.Hi; ++row) {
        const uint8_t* in = PixelAt(src, sx + cols.Lo, sy + row);
        for (int32_t c = cols.Lo; c < cols.Hi; ++c, in += tPixel::Size) {
            const uint32_t p = tPixel::Get(in);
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

// Blocks in rows of blocks; each block is read whole before it is written,
// so a picture pixelated onto itself reads what the rule says.
template <class tPixel>
void MosaicBlocks(tPixel pixel, const sPixelRules& r, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t n, const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed)
{
    const bool b32 = r.Bits() == 32;
    for (int32_t br = 0; br < h; br += n) {
        const sSpan rows = BlockSpan(br, n, h, y, dest.Height);
        for (int32_t bc = 0; bc < w; bc += n) {
            const std::optional<uint32_t> colour = BlockPixel(pixel, r, src, sx, sy, w, h, bc, br, n, bKeyed);
            if (!colour) {
                continue;
            }
            // A 32-bit pixel keeps its fourth byte.
            const uint32_t rgb = *colour & 0xFFFFFFu;
            const sSpan cols = BlockSpan(bc, n, w, x, dest.Width);
            for (int32_t row = rows.Lo; row < rows.Hi; ++row) {
                uint8_t* out = PixelAt(dest, x + cols.Lo, y + row);
                for (int32_t c = cols.Lo; c < cols.Hi; ++c, out += tPixel::Size) {
                    tPixel::Set(out, b32 ? (tPixel::Get(out) & 0xFF000000u) | rgb : *colour);
                }
            }
        }
    }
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
    if (src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    WithPixelBytes(dest.BytesPerPixel, [&](auto pixel) { MosaicBlocks(pixel, r, dest, x, y, w, h, n, src, sx, sy, bKeyed); });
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
