#include "game/engine/RotateLens.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "game/engine/DrawBackend.h"

namespace {

// 3.14159265358979 / 180, slightly below the exactly rounded degree.
constexpr double kRotationDegree = 3.14159265358979 / 180.0;

struct sBox {
    int32_t Left, Top, Right, Bottom;
};

// The turned picture's corners in picture coordinates, plus two pixels.
sBox RotatedBox(int32_t w, int32_t h, int32_t px, int32_t py, const sRotation& f)
{
    const int32_t us[2] = {-px, w - px - 1};
    const int32_t vs[2] = {-py, h - py - 1};
    sBox box = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t u : us) {
        for (int32_t v : vs) {
            const int32_t X = px + ((f.C * u - f.S * v) >> 10);
            const int32_t Y = py + ((f.S * u + f.C * v) >> 10);
            box.Left = std::min(box.Left, X);
            box.Right = std::max(box.Right, X);
            box.Top = std::min(box.Top, Y);
            box.Bottom = std::max(box.Bottom, Y);
        }
    }
    return {box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2};
}

bool DrawRotatedQuad(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                     int32_t angle, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    const double theta = angle * kRotationDegree;
    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));
    const float ox = x - 0.5f + static_cast<float>(px - (w >> 1));
    const float oy = y - 0.5f + static_cast<float>(py - (h >> 1));
    const float us[2] = {static_cast<float>(-px), static_cast<float>(w - px)};
    const float vs[2] = {static_cast<float>(-py), static_cast<float>(h - py)};
    const float tw = static_cast<float>(lpSrc->nTexWidth > 0 ? lpSrc->nTexWidth : 1);
    const float th = static_cast<float>(lpSrc->nTexHeight > 0 ? lpSrc->nTexHeight : 1);
    const float tu[2] = {sx / tw, (sx + w) / tw};
    const float tv[2] = {sy / th, (sy + h) / th};
    sQuad q;
    // Top-left, bottom-left, top-right, bottom-right.
    const int32_t order[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int32_t k = 0; k < 4; ++k) {
        const float u = us[order[k][0]];
        const float v = vs[order[k][1]];
        q.Corner[k] = {ox + c * u - s * v, oy + s * u + c * v, tu[order[k][0]], tv[order[k][1]]};
    }
    const sDisplayInfo& d = DDDisplay(display);
    q.Diffuse = d.BltColor;
    q.ColorOp = d.BltColorOp;
    q.ColorArg1 = eTextureArg::Texture;
    q.ColorArg2 = eTextureArg::Diffuse;
    q.AlphaOp = d.BltAlphaOp;
    q.AlphaArg1 = eTextureArg::Texture;
    q.AlphaArg2 = eTextureArg::Diffuse;
    DDBackend(display)->DrawQuad(lpDest, lpSrc, q);
    return true;
}

}  // namespace

sRotation RotationFactors(int32_t angle)
{
    const double theta = angle * kRotationDegree;
    return {static_cast<int32_t>(std::sin(theta) * 1024), static_cast<int32_t>(std::cos(theta) * 1024)};
}

namespace {

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The steps k in [0, count) for which lo <= start + step * k < hi: [First, Last).
struct sSteps {
    int64_t First, Last;
};

sSteps StepsInside(int64_t start, int64_t step, int64_t lo, int64_t hi, int64_t count)
{
    sSteps steps = {0, count};
    if (step == 0) {
        if (start < lo || start >= hi) {
            steps.Last = 0;
        }
    } else if (step > 0) {
        steps.First = -FloorDiv(start - lo, step);
        steps.Last = -FloorDiv(start - hi, step);
    } else {
        steps.First = FloorDiv(hi - start, step) + 1;
        steps.Last = FloorDiv(lo - start, step) + 1;
    }
    return {std::max<int64_t>(steps.First, 0), std::min(steps.Last, count)};
}

// The rotation's rule row by row: only the part of the box whose pixels land
// inside the destination is visited, and the source position of each pixel
// is carried along the row (the products step by the factors). A source
// column is px + (colSum >> 10), so it lies inside the source while colSum
// lies in a range of multiples of 1024; the pixels of a row that read inside
// the source are worked out as one run before the row is visited.
template <class tPixel>
void RotateRows(tPixel, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                const sRotation& inverse, const sBox& box, const sPixelBuffer& src, int32_t sx, int32_t sy,
                bool bKeyed, uint32_t transparent)
{
    const int32_t top = std::max(box.Top, py - y);
    const int32_t bottom = std::min(box.Bottom, dest.Height - y + py);
    const int32_t left = std::max(box.Left, px - x);
    const int32_t right = std::min(box.Right, dest.Width - x + px);
    if (left >= right) {
        return;
    }
    // Picture columns and rows that lie inside the source.
    const int32_t colLo = std::max(0, -sx);
    const int32_t colHi = std::min(w, src.Width - sx);
    const int32_t rowLo = std::max(0, -sy);
    const int32_t rowHi = std::min(h, src.Height - sy);
    const uint8_t* const srcBits = src.pBits;
    const int64_t srcPitch = static_cast<int64_t>(src.Pitch) * tPixel::Size;
    for (int32_t Y = top; Y < bottom; ++Y) {
        const int32_t dy = Y - py;
        const int32_t colStart = inverse.C * (left - px) - inverse.S * dy;
        const int32_t rowStart = inverse.S * (left - px) + inverse.C * dy;
        const sSteps cols = StepsInside(colStart, inverse.C, (static_cast<int64_t>(colLo) - px) * 1024,
                                        (static_cast<int64_t>(colHi) - px) * 1024, right - left);
        const sSteps rows = StepsInside(rowStart, inverse.S, (static_cast<int64_t>(rowLo) - py) * 1024,
                                        (static_cast<int64_t>(rowHi) - py) * 1024, right - left);
        if (std::max(cols.First, rows.First) >= std::min(cols.Last, rows.Last)) {
            continue;
        }
        const int32_t first = static_cast<int32_t>(std::max(cols.First, rows.First));
        const int32_t last = static_cast<int32_t>(std::min(cols.Last, rows.Last));
        int32_t colSum = colStart + inverse.C * first;
        int32_t rowSum = rowStart + inverse.S * first;
        uint8_t* out = PixelAt(dest, x + left + first - px, y + dy);
        for (int32_t k = first; k < last; ++k, out += tPixel::Size, colSum += inverse.C, rowSum += inverse.S) {
            const int64_t col = sx + px + (colSum >> 10);
            const int64_t row = sy + py + (rowSum >> 10);
            const uint32_t p = tPixel::Get(srcBits + row * srcPitch + col * tPixel::Size);
            if (bKeyed && p == transparent) {
                continue;
            }
            tPixel::Set(out, p);
        }
    }
}

}  // namespace

void RotatePixels(sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                  int32_t angle, const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed, uint32_t transparent)
{
    const sRotation forward = RotationFactors(angle);
    const sRotation inverse = RotationFactors(-angle);
    const sBox box = RotatedBox(w, h, px, py, forward);
    if (src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    WithPixelBytes(dest.BytesPerPixel, [&](auto pixel) {
        RotateRows(pixel, dest, x, y, w, h, px, py, inverse, box, src, sx, sy, bKeyed, transparent);
    });
}

bool DDBltRotate(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                 int32_t angle, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    ResolveSurfaces(lpDest, lpSrc);
    if (DDIsDirect3D(display) && (!lpDest || !lpSrc)) {
        return true;
    }
    if (lpDest && lpSrc && TakesQuadPath(lpDest, lpSrc)) {
        return DrawRotatedQuad(lpDest, x, y, w, h, px, py, angle, lpSrc, sx, sy);
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules&, sPixelBuffer& dest, const sPixelBuffer& src) {
        RotatePixels(dest, x, y, w, h, px, py, angle, src, sx, sy, flags == kBltKeyed,
                     DDDisplay(display).TransparentPixel);
    });
}

int64_t LensSphereRadius(int32_t r, int32_t d)
{
    return static_cast<int64_t>(std::sqrt(static_cast<double>(r) * r + static_cast<double>(d) * d));
}

sLensOffset LensSourceOffset(int32_t i, int32_t j, int32_t d, int64_t e)
{
    const double s = std::sqrt(static_cast<double>(e) * e - static_cast<double>(i) * i - static_cast<double>(j) * j);
    if (s == 0) {
        return {i, j};
    }
    return {static_cast<int32_t>(i * static_cast<double>(d) / s + 0.5),
            static_cast<int32_t>(j * static_cast<double>(d) / s + 0.5)};
}

namespace {

// The offsets from the lens's centre that fall inside the destination:
// top, bottom, left and right, each inclusive.
struct sLensClip {
    int64_t Top, Bottom, Left, Right;
};

sLensClip LensClip(const sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r)
{
    return {std::max<int64_t>(-r, -static_cast<int64_t>(cy)),
            std::min<int64_t>(r, static_cast<int64_t>(dest.Height) - 1 - cy),
            std::max<int64_t>(-r, -static_cast<int64_t>(cx)),
            std::min<int64_t>(r, static_cast<int64_t>(dest.Width) - 1 - cx)};
}

// A lens drawn onto its own source reads pixels it may already have
// written: row by row, as the rule is stated.
void LensInPlace(sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src,
                 int32_t scx, int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent)
{
    const int64_t e = LensSphereRadius(r, d);
    // Only rows and columns inside the destination are visited.
    const auto [top, bottom, left, right] = LensClip(dest, cx, cy, r);
    for (int64_t i64 = top; i64 <= bottom; ++i64) {
        const int32_t i = static_cast<int32_t>(i64);
        for (int64_t j64 = left; j64 <= right; ++j64) {
            const int32_t j = static_cast<int32_t>(j64);
            if (i64 * i64 + j64 * j64 > static_cast<int64_t>(r) * r) {
                continue;
            }
            const sLensOffset o = LensSourceOffset(i, j, d, e);
            const int32_t col = scx + o.Column;
            const int32_t row = scy + o.Row;
            if (col < 0 || row < 0 || col >= displayWidth || row >= displayHeight || !src.Contains(col, row)) {
                continue;
            }
            const uint32_t p = src.Get(col, row);
            if (p != transparent) {
                dest.Set(cx + j, cy + i, p);
            }
        }
    }
}

// The source offsets of one row offset a of the lens for the column offsets
// b = 0, 1, ...: four numbers a column, the row and column offsets of (a, b)
// and of (-a, -b). They are LensSourceOffset's numbers (a negated quotient is
// the quotient negated). Four columns at a time are first worked out in
// single precision: f = d / sqrt(e * e - a * a - b * b) from an estimate of
// the inverse root (the squares are exact integers in a float while
// e < 4096), and the quotients a * f and b * f, within 2^-20 * (|q| + 1) of
// the exact ones once the half is added. The rounded offset can differ from
// the double one only where a quotient plus one half lies that close to a
// whole number; a column where one lies within 2^-17 * (|q| + 1) of a whole
// number (or whose depth is 0) is worked out again as LensSourceOffset does
// it, so the offsets are those of the rule bit for bit.
class cLensRow {
public:
    cLensRow(int32_t d, int64_t e, size_t columns)
        : m_Offsets(4 * (columns + kLanes)),
          m_Stride(columns + kLanes),
          m_D(static_cast<double>(d)),
          m_E2(static_cast<double>(e) * e),
          m_bSingle(e < kSingleRadius)
    {
    }
    // Fills columns [0, count) of row offset a.
    void Work(int32_t a, int32_t count)
    {
        if (!m_bSingle) {
            for (int32_t b = 0; b < count; ++b) {
                Exact(a, b);
            }
            return;
        }
        const __m128 rest = _mm_set1_ps(static_cast<float>(m_E2 - static_cast<double>(a) * a));
        const __m128 depth = _mm_set1_ps(static_cast<float>(m_D));
        const __m128 rowA = _mm_set1_ps(static_cast<float>(a));
        const __m128 half = _mm_set1_ps(0.5f);
        for (int32_t b = 0; b < count; b += kLanes) {
            const __m128 column = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(b), _mm_setr_epi32(0, 1, 2, 3)));
            const __m128 f = _mm_mul_ps(depth, InverseRoot(_mm_sub_ps(rest, _mm_mul_ps(column, column))));
            const __m128 qa = _mm_mul_ps(rowA, f);
            const __m128 qb = _mm_mul_ps(column, f);
            const __m128i row = _mm_cvttps_epi32(_mm_add_ps(qa, half));
            const __m128i col = _mm_cvttps_epi32(_mm_add_ps(qb, half));
            Store(eOffset::Row, b, row);
            Store(eOffset::Column, b, col);
            Store(eOffset::RowNegated, b, _mm_cvttps_epi32(_mm_sub_ps(half, qa)));
            Store(eOffset::ColumnNegated, b, _mm_cvttps_epi32(_mm_sub_ps(half, qb)));
            const int clear = _mm_movemask_ps(_mm_and_ps(ClearOfHalves(qa, row), ClearOfHalves(qb, col)));
            if (clear != 0xF) {
                for (int32_t k = 0; k < kLanes && b + k < count; ++k) {
                    if (!(clear & (1 << k))) {
                        Exact(a, b + k);
                    }
                }
            }
        }
    }
    // Which of the four offsets of a column.
    enum class eOffset { Row, Column, RowNegated, ColumnNegated };
    // That offset of every column of the row worked out last.
    const int32_t* Offsets(eOffset which) const
    {
        return m_Offsets.data() + static_cast<size_t>(which) * m_Stride;
    }

private:
    static constexpr int32_t kLanes = 4;
    // Below this sphere radius every number of the single-precision path is
    // an exact integer in a float.
    static constexpr int64_t kSingleRadius = 4096;

    int32_t* At(eOffset which, int32_t b)
    {
        return m_Offsets.data() + static_cast<size_t>(which) * m_Stride + static_cast<size_t>(b);
    }
    void Store(eOffset which, int32_t b, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(At(which, b)), v); }

    // 1 / sqrt(v) within 2^-21 of it: the estimate (within 1.5 * 2^-12 on
    // every processor) refined by one Newton step. Infinite or not a number
    // where v is 0.
    static __m128 InverseRoot(__m128 v)
    {
        const __m128 y = _mm_rsqrt_ps(v);
        const __m128 vyy = _mm_mul_ps(_mm_mul_ps(v, y), y);
        return _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(0.5f), y), _mm_sub_ps(_mm_set1_ps(3.0f), vyy));
    }
    // All ones in the lanes whose quotient q >= 0 plus one half (truncated
    // to t) lies further than 2^-17 * (q + 1) from every whole number; a
    // lane that is not a number or out of range is never clear.
    static __m128 ClearOfHalves(__m128 q, __m128i t)
    {
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 frac = _mm_sub_ps(_mm_add_ps(q, _mm_set1_ps(0.5f)), _mm_cvtepi32_ps(t));
        const __m128 tolerance = _mm_mul_ps(_mm_add_ps(q, one), _mm_set1_ps(0x1p-17f));
        return _mm_and_ps(_mm_cmpgt_ps(frac, tolerance), _mm_cmplt_ps(frac, _mm_sub_ps(one, tolerance)));
    }
    // LensSourceOffset's numbers for (a, b) and (-a, -b).
    void Exact(int32_t a, int32_t b)
    {
        const double s = std::sqrt(m_E2 - static_cast<double>(a) * a - static_cast<double>(b) * b);
        int32_t& row = *At(eOffset::Row, b);
        int32_t& col = *At(eOffset::Column, b);
        int32_t& rowNeg = *At(eOffset::RowNegated, b);
        int32_t& colNeg = *At(eOffset::ColumnNegated, b);
        // At the rim of a lens without depth s is 0 and the offsets are the pixel's own.
        if (s == 0) {
            row = a, col = b, rowNeg = -a, colNeg = -b;
            return;
        }
        const double qa = a * m_D / s;
        const double qb = b * m_D / s;
        row = Truncate(qa + 0.5), col = Truncate(qb + 0.5);
        rowNeg = Truncate(0.5 - qa), colNeg = Truncate(0.5 - qb);
    }
    static int32_t Truncate(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }

    std::vector<int32_t> m_Offsets;  // four rows of m_Stride, one per eOffset
    size_t m_Stride;
    double m_D;
    double m_E2;
    bool m_bSingle;
};

// The lens's rule by distance from the centre: the source offset of a pixel
// depends on its row and column offsets i and j only through i * i + j * j
// and their signs, so each row offset a >= 0 is worked out once for the
// rows a and -a, and each column b >= 0 of it for the columns b and -b.
// Each destination pixel is written once and the source is another buffer,
// so the order of the writes is free.
template <class tPixel>
void LensQuadrants(tPixel, sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src,
                   int32_t scx, int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent)
{
    const int64_t e = LensSphereRadius(r, d);
    const auto [top, bottom, left, right] = LensClip(dest, cx, cy, r);
    if (top > bottom || left > right) {
        return;
    }
    // Source columns and rows that may be read, and the source's memory kept
    // in locals (the writes through byte pointers could alias its fields).
    const uint64_t colHi = static_cast<uint64_t>(std::min(displayWidth, src.Width));
    const uint64_t rowHi = static_cast<uint64_t>(std::min(displayHeight, src.Height));
    const uint8_t* const srcBits = src.pBits;
    const int64_t srcPitch = static_cast<int64_t>(src.Pitch) * tPixel::Size;
    const uint32_t key = transparent;
    // One half of a row: the columns b in [from, to] at j = sign * b, with
    // the row and column offsets of each column b at rows[b] and cols[b].
    const auto half = [&](uint8_t* destRow, const int32_t* rows, const int32_t* cols, int64_t from, int64_t to,
                          int32_t sign) {
        uint8_t* out = destRow + (cx + sign * from) * tPixel::Size;
        const int64_t step = sign * tPixel::Size;
        for (int64_t b = from; b <= to; ++b, out += step) {
            const int64_t col = static_cast<int64_t>(scx) + cols[b];
            const int64_t row = static_cast<int64_t>(scy) + rows[b];
            // Negative positions wrap to large ones.
            if (static_cast<uint64_t>(col) >= colHi || static_cast<uint64_t>(row) >= rowHi) {
                continue;
            }
            const uint32_t p = tPixel::Get(srcBits + row * srcPitch + col * tPixel::Size);
            if (p != key) {
                tPixel::Set(out, p);
            }
        }
    };
    const int64_t aMax = std::max(-top, bottom);
    const int64_t bMax = std::max(-left, right);
    const int64_t rr = static_cast<int64_t>(r) * r;
    cLensRow offsets(d, e, static_cast<size_t>(bMax) + 1);
    int64_t bLast = bMax;
    for (int64_t a = 0; a <= aMax; ++a) {
        const bool bDown = a <= bottom && a >= top;
        const bool bUp = a != 0 && -a >= top && -a <= bottom;
        if (!bDown && !bUp) {
            continue;
        }
        while (bLast >= 0 && a * a + bLast * bLast > rr) {
            --bLast;
        }
        if (bLast < 0) {
            break;
        }
        // Columns b >= 0 on the right (j = b) and on the left (j = -b).
        const int64_t rightFrom = std::max<int64_t>(0, left), rightTo = std::min(right, bLast);
        const int64_t leftFrom = std::max<int64_t>(1, -right), leftTo = std::min(-left, bLast);
        const int64_t count = std::max(rightFrom <= rightTo ? rightTo : -1, leftFrom <= leftTo ? leftTo : -1) + 1;
        if (count == 0) {
            continue;
        }
        offsets.Work(static_cast<int32_t>(a), static_cast<int32_t>(count));
        using eOffset = cLensRow::eOffset;
        const int32_t* const cols = offsets.Offsets(eOffset::Column);
        const int32_t* const colsNegated = offsets.Offsets(eOffset::ColumnNegated);
        for (const auto& [bRow, sign, rows] : {std::tuple(bDown, 1, offsets.Offsets(eOffset::Row)),
                                               std::tuple(bUp, -1, offsets.Offsets(eOffset::RowNegated))}) {
            if (!bRow) {
                continue;
            }
            uint8_t* destRow = PixelAt(dest, 0, cy + sign * static_cast<int32_t>(a));
            half(destRow, rows, cols, rightFrom, rightTo, 1);
            half(destRow, rows, colsNegated, leftFrom, leftTo, -1);
        }
    }
}

}  // namespace

void LensPixels(sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src,
                int32_t scx, int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent)
{
    if (src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    if (src.pBits == dest.pBits) {
        LensInPlace(dest, cx, cy, r, d, src, scx, scy, displayWidth, displayHeight, transparent);
        return;
    }
    WithPixelBytes(dest.BytesPerPixel, [&](auto pixel) {
        LensQuadrants(pixel, dest, cx, cy, r, d, src, scx, scy, displayWidth, displayHeight, transparent);
    });
}

bool DDBltLens(DDSURFACEDATA* lpDest, int32_t cx, int32_t cy, int32_t r, int32_t d, DDSURFACEDATA* lpSrc, int32_t scx,
               int32_t scy, int32_t)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    if (r < 0 || d < 0 || LensSphereRadius(r, d) <= d) {
        return false;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        LensPixels(dest, cx, cy, r, d, src, scx, scy, DDDisplay(display).nWidth, DDDisplay(display).nHeight,
                   rules.Transparent);
    });
}
