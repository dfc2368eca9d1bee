#include "game/engine/BlitRules.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/engine/WrapInt.h"

sClipBounds ClipBoundsOf(const DDSURFACEDATA& dest, const DDSURFACEDATA& src)
{
    return {src.nWidth, src.nHeight, dest.nWidth, dest.nHeight};
}

sBltRects sBltFastClip::Rects() const
{
    const sDrawRect source = Source.Area();
    return {{DestX, DestY, source.W, source.H}, source};
}

sBltFastClip ClipBltFast(const sBltRects& rects, const sClipBounds& bounds)
{
    int32_t dx = rects.Dest.X;
    int32_t dy = rects.Dest.Y;
    const int32_t sx = rects.Src.X;
    const int32_t sy = rects.Src.Y;
    sBltFastClip c;
    c.Source.Left = std::max(sx, 0);
    c.Source.Top = std::max(sy, 0);
    c.Source.Right = std::min(sx + rects.Dest.W, bounds.SrcWidth);
    c.Source.Bottom = std::min(sy + rects.Dest.H, bounds.SrcHeight);
    if (dx < 0) {
        c.Source.Left -= dx;
        dx = 0;
    }
    if (dx + (c.Source.Right - c.Source.Left) > bounds.DestWidth) {
        c.Source.Right = c.Source.Left + bounds.DestWidth - dx;
    }
    if (dy < 0) {
        c.Source.Top -= dy;
        dy = 0;
    }
    if (dy + (c.Source.Bottom - c.Source.Top) > bounds.DestHeight) {
        c.Source.Bottom = c.Source.Top + bounds.DestHeight - dy;
    }
    c.DestX = dx;
    c.DestY = dy;
    return c;
}

bool ClipBltStretch(const sBltRects& rects, const sClipBounds& bounds, sBltStretchClip& clip)
{
    const sDrawRect& from = rects.Src;
    const sDrawRect& to = rects.Dest;
    if (to.W <= 0 || to.H <= 0) {
        return false;
    }
    sBltRect& d = clip.Dest;
    sBltRect& s = clip.Source;
    d = {to.X, to.Y, to.X + to.W, to.Y + to.H};
    s = {from.X, from.Y, from.X + from.W, from.Y + from.H};
    const double qx = static_cast<double>(from.W) / to.W;
    const double qy = static_cast<double>(from.H) / to.H;
    s.Left = std::max(s.Left, 0);
    s.Top = std::max(s.Top, 0);
    s.Right = std::min(s.Right, bounds.SrcWidth);
    s.Bottom = std::min(s.Bottom, bounds.SrcHeight);
    if (d.Left < 0) {
        s.Left += static_cast<int32_t>(qx * -d.Left);
        d.Left = 0;
    }
    if (d.Right > bounds.DestWidth) {
        s.Right -= static_cast<int32_t>(qx * (d.Right - bounds.DestWidth));
        d.Right = bounds.DestWidth;
    }
    if (d.Top < 0) {
        s.Top += static_cast<int32_t>(qy * -d.Top);
        d.Top = 0;
    }
    if (d.Bottom > bounds.DestHeight) {
        s.Bottom -= static_cast<int32_t>(qy * (d.Bottom - bounds.DestHeight));
        d.Bottom = bounds.DestHeight;
    }
    return !d.IsEmpty() && !s.IsEmpty();
}

namespace {

// One axis of a quad copy: destination pixels d + j for j in [First, Last).
struct sQuadSpan {
    int64_t First = 0;
    int64_t Last = 0;
};

// Destination pixel d + j (0 <= j < dn) samples the source at its centre,
// (j + 1/2) |sn| / dn source pixels from the source rectangle's first edge,
// going right for a source width sn > 0 and left for a mirrored one. A
// pixel is kept when that point lies strictly between lo and hi, the part
// of the rectangle on the source surface (on an edge the device may sample
// either side), and the pixel itself inside the destination.
sQuadSpan ClipQuadAxis(int32_t d, int32_t dn, int32_t s, int32_t sn, int32_t sourceSize, int32_t destSize)
{
    const int64_t n = sn < 0 ? -int64_t{sn} : sn;
    const int64_t lo = sn < 0 ? std::max<int64_t>(0, int64_t{s} - sourceSize) : std::max<int64_t>(0, -int64_t{s});
    const int64_t hi = sn < 0 ? std::min<int64_t>(n, s) : std::min<int64_t>(n, int64_t{sourceSize} - s);
    if (dn <= 0 || n == 0 || lo >= hi) {
        return {};
    }
    // lo * 2dn < (2j + 1) n  and  (2j + 1) n < hi * 2dn.
    sQuadSpan span;
    span.First = FloorDiv(2 * lo * dn - n, 2 * n) + 1;
    span.Last = -FloorDiv(-(2 * hi * dn - n), 2 * n);
    span.First = std::max<int64_t>({span.First, 0, -int64_t{d}});
    span.Last = std::min<int64_t>({span.Last, dn, int64_t{destSize} - d});
    return span;
}

}  // namespace

bool ClipQuadCopy(const sBltRects& rects, const sClipBounds& bounds, sQuadClip& clip)
{
    const sDrawRect& to = rects.Dest;
    const sDrawRect& from = rects.Src;
    const sQuadSpan x = ClipQuadAxis(to.X, to.W, from.X, from.W, bounds.SrcWidth, bounds.DestWidth);
    const sQuadSpan y = ClipQuadAxis(to.Y, to.H, from.Y, from.H, bounds.SrcHeight, bounds.DestHeight);
    if (x.First >= x.Last || y.First >= y.Last) {
        return false;
    }
    clip.Dest = {static_cast<int32_t>(to.X + x.First), static_cast<int32_t>(to.Y + y.First),
                 static_cast<int32_t>(to.X + x.Last), static_cast<int32_t>(to.Y + y.Last)};
    // The source along the kept pixels, at the whole copy's scale.
    auto along = [](int32_t s, int32_t sn, int32_t dn, int64_t j) {
        return static_cast<float>(s + static_cast<double>(j) * sn / dn);
    };
    clip.SrcLeft = along(from.X, from.W, to.W, x.First);
    clip.SrcRight = along(from.X, from.W, to.W, x.Last);
    clip.SrcTop = along(from.Y, from.H, to.H, y.First);
    clip.SrcBottom = along(from.Y, from.H, to.H, y.Last);
    return true;
}

sBltRect ClipFill(const sDrawRect& rect, int32_t width, int32_t height)
{
    sBltRect r{std::max(rect.X, 0), std::max(rect.Y, 0), std::min(rect.X + rect.W, width),
               std::min(rect.Y + rect.H, height)};
    return r;
}

namespace {

// n pixels of T from s to d but those equal to key. Sixteen bytes at a time,
// the destination's own pixels written back where the key is.
template <class T>
void CopyKeyed(uint8_t* d, const uint8_t* s, size_t n, T key)
{
    constexpr size_t kPerBlock = 16 / sizeof(T);
    size_t k = 0;
    if constexpr (sizeof(T) == 4 || sizeof(T) == 2) {
        const __m128i keys = sizeof(T) == 4 ? _mm_set1_epi32(static_cast<int32_t>(key))
                                            : _mm_set1_epi16(static_cast<int16_t>(key));
        for (; k + kPerBlock <= n; k += kPerBlock) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k * sizeof(T)));
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k * sizeof(T)));
            const __m128i keep = sizeof(T) == 4 ? _mm_cmpeq_epi32(v, keys) : _mm_cmpeq_epi16(v, keys);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k * sizeof(T)),
                             _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, v)));
        }
    }
    for (; k < n; ++k) {
        T v;
        std::memcpy(&v, s + k * sizeof(T), sizeof(T));
        if (v != key) {
            std::memcpy(d + k * sizeof(T), &v, sizeof(T));
        }
    }
}

// A 1:1 copy of whole rows between two different buffers of T-sized
// pixels, clipped to both, with or without the key: the same pixels as the
// pixel-by-pixel copy, without its per-pixel tests.
template <class T>
void CopyRows(sPixelBuffer& dest, const sPixelBuffer& src, const sBltRects& rects, const sSoftBltOptions& o)
{
    const int64_t dx = rects.Dest.X;
    const int64_t dy = rects.Dest.Y;
    const int64_t w = rects.Dest.W;
    const int64_t h = rects.Dest.H;
    const int64_t sx = rects.Src.X;
    const int64_t sy = rects.Src.Y;
    const int64_t j0 = std::max<int64_t>({0, -dx, -sx});
    const int64_t j1 = std::min<int64_t>({w, dest.Width - dx, src.Width - sx});
    const int64_t i0 = std::max<int64_t>({0, -dy, -sy});
    const int64_t i1 = std::min<int64_t>({h, dest.Height - dy, src.Height - sy});
    if (j0 >= j1 || i0 >= i1) {
        return;
    }
    const size_t n = static_cast<size_t>(j1 - j0);
    for (int64_t i = i0; i < i1; ++i) {
        uint8_t* d = dest.pBits + ((dy + i) * dest.Pitch + dx + j0) * static_cast<int64_t>(sizeof(T));
        const uint8_t* s = src.pBits + ((sy + i) * src.Pitch + sx + j0) * static_cast<int64_t>(sizeof(T));
        if (!o.bKey) {
            std::memcpy(d, s, n * sizeof(T));
            continue;
        }
        CopyKeyed<T>(d, s, n, static_cast<T>(o.KeyValue));
    }
}

// The fast 1:1 copy when the pixels need no conversion and the buffers
// differ; false when the pixel-by-pixel copy must do it.
bool CopyFast(sPixelBuffer& dest, const sPixelBuffer& src, const sBltRects& rects, const sSoftBltOptions& o)
{
    if (o.pDisplay || src.pBits == dest.pBits) {
        return false;
    }
    switch (dest.BytesPerPixel) {
    case 1:
        CopyRows<uint8_t>(dest, src, rects, o);
        return true;
    case 2:
        CopyRows<uint16_t>(dest, src, rects, o);
        return true;
    case 4:
        CopyRows<uint32_t>(dest, src, rects, o);
        return true;
    default:
        return false;
    }
}

}  // namespace

namespace {

// The scaled copy's rule: destination pixel (j, i) takes source column
// trunc(j * rx) (mirrored for a negative width) of source row
// trunc(i * ry). The column of each j is worked out once for all rows, and
// only the rows and columns inside the destination are visited, in the
// rule's order (a buffer copied onto itself reads what the rule reads).
template <class tPixel>
void StretchRows(tPixel, sPixelBuffer& dest, const sPixelBuffer& src, const sBltRects& rects,
                 const sSoftBltOptions& o)
{
    const auto [dx, dy, dw, dh] = rects.Dest;
    const auto [sx, sy, sw, sh] = rects.Src;
    const float rx = static_cast<float>(sw) / static_cast<float>(dw);
    const float ry = static_cast<float>(sh) / static_cast<float>(dh);
    const int32_t j0 = std::max(0, -dx);
    const int32_t j1 = std::min(dw, dest.Width - dx);
    const int32_t i0 = std::max(0, -dy);
    const int32_t i1 = std::min(dh, dest.Height - dy);
    if (j0 >= j1 || i0 >= i1) {
        return;
    }
    // The source column of each visited destination column, -1 for none.
    std::vector<int32_t> columns(static_cast<size_t>(j1 - j0), -1);
    for (int32_t j = j0; j < j1; ++j) {
        const int32_t t = static_cast<int32_t>(static_cast<float>(j) * rx);
        int32_t c;
        if (sw >= 0) {
            if (t < 0 || t >= sw) {
                continue;
            }
            c = t;
        } else {
            if (!(sw < t && t <= 0)) {
                continue;
            }
            c = t - 1;
        }
        if (sx + c >= 0 && sx + c < src.Width) {
            columns[static_cast<size_t>(j - j0)] = sx + c;
        }
    }
    const bool bConvert = o.pDisplay && o.pSurface;
    for (int32_t i = i0; i < i1; ++i) {
        const int32_t srcY = sy + static_cast<int32_t>(static_cast<float>(i) * ry);
        if (srcY < 0 || srcY >= src.Height) {
            continue;
        }
        const uint8_t* in = PixelAt(src, 0, srcY);
        uint8_t* out = PixelAt(dest, dx + j0, dy + i);
        for (const int32_t column : columns) {
            if (column >= 0) {
                uint32_t pixel = tPixel::Get(in + static_cast<int64_t>(column) * tPixel::Size);
                if (!(o.bKey && pixel == o.KeyValue)) {
                    if (bConvert) {
                        pixel = SurfaceToDisplay16(pixel, *o.pSurface, *o.pDisplay);
                    }
                    tPixel::Set(out, pixel);
                }
            }
            out += tPixel::Size;
        }
    }
}

}  // namespace

void SoftwareStretch(sPixelBuffer& dest, const sPixelBuffer& src, const sBltRects& rects,
                     const sSoftBltOptions& options)
{
    const sDrawRect& to = rects.Dest;
    if (to.W <= 0 || to.H <= 0 || src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    if (to.W == rects.Src.W && to.H == rects.Src.H && CopyFast(dest, src, rects, options)) {
        return;
    }
    // A 1:1 copy is the scaled rule with both ratios 1.
    WithPixelBytes(dest.BytesPerPixel, [&](auto pixel) { StretchRows(pixel, dest, src, rects, options); });
}

void SoftwareFill(sPixelBuffer& dest, const sDrawRect& rect, uint32_t colour)
{
    const sBltRect r = ClipFill(rect, dest.Width, dest.Height);
    if (r.Left >= r.Right || r.Top >= r.Bottom) {
        return;
    }
    // The first row pixel by pixel, the others copied from it.
    for (int32_t xx = r.Left; xx < r.Right; ++xx) {
        dest.Set(xx, r.Top, colour);
    }
    const int64_t bpp = dest.BytesPerPixel;
    const uint8_t* first = dest.pBits + (static_cast<int64_t>(r.Top) * dest.Pitch + r.Left) * bpp;
    const size_t bytes = static_cast<size_t>((r.Right - r.Left) * bpp);
    for (int32_t yy = r.Top + 1; yy < r.Bottom; ++yy) {
        std::memcpy(dest.pBits + (static_cast<int64_t>(yy) * dest.Pitch + r.Left) * bpp, first, bytes);
    }
}
