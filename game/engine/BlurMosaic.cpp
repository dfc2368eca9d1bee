#include "game/engine/BlurMosaic.h"

#include <algorithm>
#include <vector>

#include "framework/Log.h"
#include "game/engine/MosaicAverage.h"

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
        if (Count == 1) {
            return {static_cast<int32_t>(R), static_cast<int32_t>(G), static_cast<int32_t>(B)};
        }
        // The sums are never negative: when they fit, the narrower division
        // gives the same quotients for a fraction of the cost.
        if ((R | G | B) <= INT32_MAX) {
            const auto n = static_cast<uint32_t>(Count);
            return {static_cast<int32_t>(static_cast<uint32_t>(R) / n), static_cast<int32_t>(static_cast<uint32_t>(G) / n),
                    static_cast<int32_t>(static_cast<uint32_t>(B) / n)};
        }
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

// Blocks take their top left pixel in these regimes, their average in the
// others.
bool SamplesBlocks(const sPixelRules& r)
{
    return r.Regime == eDisplayRegime::Direct3D16 || r.Regime == eDisplayRegime::DirectDraw8;
}

bool Contains(int32_t w, int32_t h, int32_t c, int32_t row)
{
    return c >= 0 && row >= 0 && c < w && row < h;
}

// The source pixels of one block: Width x Height from (X, Y).
struct sBlockArea {
    const sPixelBuffer& Src;
    int32_t X, Y, Width, Height;
};

// The sum of a 16-bit block's pixels, each channel widened to a byte.
template <class tPixel, bool bKeyed>
sSum SumBlock16(const sPixelRules& r, const sBlockArea& a)
{
    sSum sum;
    for (int32_t row = 0; row < a.Height; ++row) {
        const uint8_t* in = PixelAt(a.Src, a.X, a.Y + row);
        for (int32_t c = 0; c < a.Width; ++c, in += tPixel::Size) {
            const uint32_t p = tPixel::Get(in);
            if (bKeyed && p == r.Transparent) {
                continue;
            }
            const sRgb ch = Channels(p, r.Surface);
            sum.Add({Expand(ch.R, r.Surface.RedMax), Expand(ch.G, r.Surface.GreenMax),
                     Expand(ch.B, r.Surface.BlueMax)});
        }
    }
    return sum;
}

// A block of the mosaic: its first picture column and row, and its columns
// and rows that the source holds.
struct sMosaicBlock {
    int32_t Column = 0;
    int32_t Row = 0;
    sSpan SrcCols;
    sSpan SrcRows;
};

// The colour a block takes, or nothing when the block is left untouched.
template <class tPixel>
std::optional<uint32_t> BlockPixel(tPixel, const sPixelRules& r, const sPixelPicture& picture,
                                   const sMosaicBlock& block)
{
    const sPixelBuffer& src = picture.Src;
    const int32_t sx = picture.Place.SrcX;
    const int32_t sy = picture.Place.SrcY;
    const int32_t bc = block.Column;
    const int32_t br = block.Row;
    const sSpan& srcCols = block.SrcCols;
    const sSpan& srcRows = block.SrcRows;
    const bool bKeyed = picture.bKeyed;
    const bool bSample = SamplesBlocks(r);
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
    const sBlockArea area{src, sx + srcCols.Lo, sy + srcRows.Lo, srcCols.Hi - srcCols.Lo, srcRows.Hi - srcRows.Lo};
    const sSum sum = bKeyed ? SumBlock16<tPixel, true>(r, area) : SumBlock16<tPixel, false>(r, area);
    if (sum.Count == 0) {
        return std::nullopt;
    }
    const sRgb avg = sum.Average();
    const sPixelFormat& f = r.Surface;
    const uint32_t packed = Pack({Shrink(avg.R, f.RedMax), Shrink(avg.G, f.GreenMax), Shrink(avg.B, f.BlueMax)}, f);
    if (bKeyed && packed == r.Transparent) {
        return std::nullopt;
    }
    return packed;
}

// A run of count pixels set to colour.
template <class tPixel>
void FillRun(tPixel, uint8_t* out, int32_t count, uint32_t colour)
{
    for (int32_t c = 0; c < count; ++c, out += tPixel::Size) {
        tPixel::Set(out, colour);
    }
}

// Blocks in rows of blocks; each block is read whole before it is written,
// so a picture pixelated onto itself reads what the rule says.
template <class tPixel>
void MosaicBlocks(tPixel pixel, const sPixelRules& r, const sPixelPicture& picture, int32_t n)
{
    sPixelBuffer& dest = picture.Dest;
    const sPixelBuffer& src = picture.Src;
    const auto [x, y, w, h, sx, sy] = picture.Place;
    const bool bKeyed = picture.bKeyed;
    if (!SamplesBlocks(r) && !Is16(r)) {
        // Averaged bytes: 32-bit pixels (24-bit displays have no pixel rules).
        if constexpr (tPixel::Size == 4) {
            MosaicAverages32({dest, x, y, w, h, n, src, sx, sy, bKeyed, r.Transparent});
        }
        return;
    }
    // Each column of blocks spans the same source and destination columns
    // in every row of blocks.
    std::vector<sSpan> srcCols, destCols;
    for (int32_t bc = 0; bc < w; bc += n) {
        srcCols.push_back(BlockSpan(bc, n, w, sx, src.Width));
        destCols.push_back(BlockSpan(bc, n, w, x, dest.Width));
    }
    for (int32_t br = 0; br < h; br += n) {
        const sSpan rows = BlockSpan(br, n, h, y, dest.Height);
        const sSpan srcRows = BlockSpan(br, n, h, sy, src.Height);
        for (int32_t bc = 0, k = 0; bc < w; bc += n, ++k) {
            const std::optional<uint32_t> colour = BlockPixel(pixel, r, picture, {bc, br, srcCols[k], srcRows});
            if (!colour) {
                continue;
            }
            const sSpan& cols = destCols[k];
            for (int32_t row = rows.Lo; row < rows.Hi; ++row) {
                FillRun(pixel, PixelAt(dest, x + cols.Lo, y + row), cols.Hi - cols.Lo, *colour);
            }
        }
    }
}

}  // namespace

void BlurPixels(const sPixelRules& r, const sPixelPicture& picture, int32_t nx, int32_t ny)
{
    sPixelBuffer& dest = picture.Dest;
    const sPixelBuffer& src = picture.Src;
    const auto [x, y, w, h, sx, sy] = picture.Place;
    const bool bKeyed = picture.bKeyed;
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

void MosaicPixels(const sPixelRules& r, const sPixelPicture& picture, int32_t n)
{
    if (picture.Src.BytesPerPixel != picture.Dest.BytesPerPixel) {
        return;
    }
    WithPixelBytes(picture.Dest.BytesPerPixel, [&](auto pixel) { MosaicBlocks(pixel, r, picture, n); });
}

bool DDBlur(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t nx, int32_t ny,
            DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    if (nx <= 0 || ny <= 0) {
        return true;
    }
    if (DDBitsPerPixel(display) == 8) {
        ErrorLogF("8ビットぼかしは不可能！");
        return true;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        BlurPixels(rules, {dest, src, {x, y, w, h, sx, sy}, flags == kBltKeyed}, nx, ny);
    });
}

bool DDMosaic(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, DDSURFACEDATA* lpSrc,
              int32_t sx, int32_t sy, int32_t flags)
{
    if (n <= 0) {
        return true;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        MosaicPixels(rules, {dest, src, {x, y, w, h, sx, sy}, flags == kBltKeyed}, n);
    });
}
