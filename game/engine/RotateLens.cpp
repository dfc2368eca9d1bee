#include "game/engine/RotateLens.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "game/engine/DrawBackend.h"
#include "game/engine/WrapInt.h"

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

// The turned picture as one quad. An opaque turn (flags 0) first fills the
// quad with the target's transparent colour, as the opaque copies clear
// their rectangle: the picture's transparent texels then leave that colour,
// not what was under them, as the pixel path copies them.
bool DrawRotatedQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sPicturePlace& place, const sPictureTurn& turn,
                     int32_t flags)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    const auto [x, y, w, h, sx, sy] = place;
    const int32_t px = turn.PivotX;
    const int32_t py = turn.PivotY;
    const double theta = turn.Angle * kRotationDegree;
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
    if (flags == kBltAll) {
        sQuad fill = q;
        const uint32_t transparent = DDTransparentClearColour(lpDest);
        fill.Diffuse = transparent;
        fill.ColorOp = eTextureOp::SelectArg2;
        fill.ColorArg2 = eTextureArg::TFactor;
        fill.AlphaOp = eTextureOp::SelectArg2;
        fill.AlphaArg2 = eTextureArg::TFactor;
        fill.bTextureFactor = 1;
        fill.TextureFactor = transparent;
        fill.bReplace = 1;
        DDBackend(display)->DrawQuad(lpDest, nullptr, fill);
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
void RotateRows(tPixel, const sPixelPicture& picture, const sPictureTurn& turn, const sRotation& inverse,
                const sBox& box, uint32_t transparent)
{
    sPixelBuffer& dest = picture.Dest;
    const sPixelBuffer& src = picture.Src;
    const auto [x, y, w, h, sx, sy] = picture.Place;
    const int32_t px = turn.PivotX;
    const int32_t py = turn.PivotY;
    const bool bKeyed = picture.bKeyed;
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

void RotatePixels(const sPixelPicture& picture, const sPictureTurn& turn, uint32_t transparent)
{
    const sRotation forward = RotationFactors(turn.Angle);
    const sRotation inverse = RotationFactors(-turn.Angle);
    const sBox box = RotatedBox(picture.Place.W, picture.Place.H, turn.PivotX, turn.PivotY, forward);
    if (picture.Src.BytesPerPixel != picture.Dest.BytesPerPixel) {
        return;
    }
    WithPixelBytes(picture.Dest.BytesPerPixel,
                   [&](auto pixel) { RotateRows(pixel, picture, turn, inverse, box, transparent); });
}

bool DDBltRotate(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                 int32_t angle, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    ResolveSurfaces(lpDest, lpSrc);
    if (DDIsDirect3D(display) && (!lpDest || !lpSrc)) {
        return true;
    }
    const sPicturePlace place = {x, y, w, h, sx, sy};
    const sPictureTurn turn = {px, py, angle};
    if (lpDest && lpSrc && TakesQuadPath(lpDest, lpSrc)) {
        return DrawRotatedQuad(lpDest, lpSrc, place, turn, flags);
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules&, sPixelBuffer& dest, const sPixelBuffer& src) {
        RotatePixels({dest, src, place, flags == kBltKeyed}, turn, DDDisplay(display).TransparentPixel);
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

// A lens drawn from one buffer into another: the source columns and rows
// [0, ColHi) and [0, RowHi) may be read (inside both the source and the
// display), and source pixels equal to Key are left out.
struct sLensDraw {
    sPixelBuffer& Dest;
    const sPixelBuffer& Src;
    sLens Lens;
    int32_t ColHi;
    int32_t RowHi;
    uint32_t Key;
};

// A lens drawn onto its own source reads pixels it may already have
// written: row by row, as the rule is stated.
void LensInPlace(const sLensDraw& draw)
{
    sPixelBuffer& dest = draw.Dest;
    const sPixelBuffer& src = draw.Src;
    const int32_t cx = draw.Lens.X;
    const int32_t cy = draw.Lens.Y;
    const int32_t r = draw.Lens.R;
    const int32_t d = draw.Lens.D;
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
            const int32_t col = draw.Lens.SrcX + o.Column;
            const int32_t row = draw.Lens.SrcY + o.Row;
            if (col < 0 || row < 0 || col >= draw.ColHi || row >= draw.RowHi) {
                continue;
            }
            const uint32_t p = src.Get(col, row);
            if (p != draw.Key) {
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
// whole number; a column where one lies within 2^-19 * (|q| + 1) of a whole
// number (or whose depth is 0) is worked out again as LensSourceOffset does
// it, so the offsets are those of the rule bit for bit.
class cLensRow {
public:
    static constexpr int32_t kLanes = 4;

    // The four offsets of kLanes columns b, b + 1, ...
    struct sLanes {
        __m128i Row, Column, RowNegated, ColumnNegated;
    };

    cLensRow(int32_t d, int64_t e)
        : m_D(static_cast<double>(d)), m_E2(static_cast<double>(e) * e), m_bSingle(e < kSingleRadius)
    {
    }
    // Works out columns [0, count) of row offset a (and the columns up to the
    // next multiple of kLanes, whatever they hold), handing them on to
    // sink(b, lanes) kLanes at a time.
    template <class tSink>
    void Work(int32_t a, int32_t count, tSink& sink) const
    {
        if (!m_bSingle) {
            for (int32_t b = 0; b < count; b += kLanes) {
                sink(b, Exactly(a, b, kAllLanes, sLanes{}));
            }
            return;
        }
        const sEstimate estimate(m_E2 - static_cast<double>(a) * a, m_D, a);
        __m128 column = _mm_setr_ps(0, 1, 2, 3);
        for (int32_t b = 0; b < count; b += kLanes, column = _mm_add_ps(column, _mm_set1_ps(kLanes))) {
            sLanes lanes;
            const int clear = estimate.Lanes(column, lanes);
            sink(b, clear == kAllLanes ? lanes : Exactly(a, b, ~clear & kAllLanes, lanes));
        }
    }

private:
    static constexpr int kAllLanes = (1 << kLanes) - 1;
    // Below this sphere radius every number of the single-precision path is
    // an exact integer in a float.
    static constexpr int64_t kSingleRadius = 4096;

    // The single-precision pass of one row: its numbers as vectors.
    struct sEstimate {
        sEstimate(double rest, double d, int32_t a)
            : Rest(_mm_set1_ps(static_cast<float>(rest))),
              HalfDepth(_mm_set1_ps(0.5f * static_cast<float>(d))),
              RowA(_mm_set1_ps(static_cast<float>(a)))
        {
        }
        // The offsets of the columns in column into lanes; the mask of the
        // lanes whose quotients q lie clear of the halves: q + 1/2 further than
        // 2^-19 * (q + 1) from every whole number, for the larger q of the
        // lane. A lane that is not a number or out of range is never clear.
        [[gnu::always_inline]] int Lanes(__m128 column, sLanes& lanes) const
        {
            const __m128 half = _mm_set1_ps(0.5f);
            const __m128 one = _mm_set1_ps(1.0f);
            const __m128 v = _mm_sub_ps(Rest, _mm_mul_ps(column, column));
            // d / sqrt(v) within 2^-21 of it: the estimate of the inverse root
            // (within 1.5 * 2^-12 on every processor) refined by one Newton
            // step. Infinite or not a number where v is 0.
            const __m128 y = _mm_rsqrt_ps(v);
            const __m128 f =
                _mm_mul_ps(_mm_mul_ps(HalfDepth, y), _mm_sub_ps(_mm_set1_ps(3.0f), _mm_mul_ps(_mm_mul_ps(v, y), y)));
            const __m128 qa = _mm_mul_ps(RowA, f);
            const __m128 qb = _mm_mul_ps(column, f);
            const __m128 ra = _mm_add_ps(qa, half);
            const __m128 rb = _mm_add_ps(qb, half);
            lanes.Row = _mm_cvttps_epi32(ra);
            lanes.Column = _mm_cvttps_epi32(rb);
            lanes.RowNegated = _mm_cvttps_epi32(_mm_sub_ps(half, qa));
            lanes.ColumnNegated = _mm_cvttps_epi32(_mm_sub_ps(half, qb));
            const __m128 low = _mm_mul_ps(_mm_add_ps(_mm_max_ps(qa, qb), one), _mm_set1_ps(0x1p-19f));
            const __m128 high = _mm_sub_ps(one, low);
            const __m128 fa = _mm_sub_ps(ra, _mm_cvtepi32_ps(lanes.Row));
            const __m128 fb = _mm_sub_ps(rb, _mm_cvtepi32_ps(lanes.Column));
            const __m128 above = _mm_and_ps(_mm_cmpgt_ps(fa, low), _mm_cmpgt_ps(fb, low));
            const __m128 below = _mm_and_ps(_mm_cmplt_ps(fa, high), _mm_cmplt_ps(fb, high));
            return _mm_movemask_ps(_mm_and_ps(above, below));
        }
        __m128 Rest, HalfDepth, RowA;
    };

    // The lanes with lane k of columns b + k worked out again as
    // LensSourceOffset does it for every k set in redo.
    sLanes Exactly(int32_t a, int32_t b, int redo, const sLanes& lanes) const
    {
        int32_t v[4][kLanes];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v[0]), lanes.Row);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v[1]), lanes.Column);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v[2]), lanes.RowNegated);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v[3]), lanes.ColumnNegated);
        for (int32_t k = 0; k < kLanes; ++k) {
            if (redo & (1 << k)) {
                Exact(a, b + k, v[0][k], v[1][k], v[2][k], v[3][k]);
            }
        }
        const auto load = [](const int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        return {load(v[0]), load(v[1]), load(v[2]), load(v[3])};
    }
    // LensSourceOffset's numbers for (a, b) and (-a, -b).
    void Exact(int32_t a, int32_t b, int32_t& row, int32_t& col, int32_t& rowNeg, int32_t& colNeg) const
    {
        const double s = std::sqrt(m_E2 - static_cast<double>(a) * a - static_cast<double>(b) * b);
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

    double m_D;
    double m_E2;
    bool m_bSingle;
};

// The four quarters of the lens about its centre: rows below (a) or above
// (-a), columns to the right (b) or to the left (-b).
enum class eQuarter { DownRight, DownLeft, UpRight, UpLeft };
constexpr int32_t kQuarters = 4;

// Per column of a row, kept as numbers of one quarter each: four arrays of
// the row's columns and kLanes more (the lanes past the last column).
class cLensColumns {
public:
    explicit cLensColumns(int64_t columns)
        : m_Stride(static_cast<size_t>(columns) + cLensRow::kLanes), m_Values(kQuarters * m_Stride)
    {
    }
    int32_t* operator[](int32_t which) { return m_Values.data() + static_cast<size_t>(which) * m_Stride; }
    void Store(int32_t which, int32_t b, __m128i v)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>((*this)[which] + b), v);
    }

private:
    size_t m_Stride;
    std::vector<int32_t> m_Values;
};

// The offsets as cLensRow works them out: the row offsets of the rows a and
// -a and the column offsets of the columns b and -b.
class cLensOffsets {
public:
    enum eOffset { Row, Column, RowNegated, ColumnNegated };
    explicit cLensOffsets(int64_t columns) : m_Columns(columns) {}
    void operator()(int32_t b, const cLensRow::sLanes& lanes)
    {
        m_Columns.Store(Row, b, lanes.Row);
        m_Columns.Store(Column, b, lanes.Column);
        m_Columns.Store(RowNegated, b, lanes.RowNegated);
        m_Columns.Store(ColumnNegated, b, lanes.ColumnNegated);
    }
    const int32_t* Offsets(eOffset which) { return m_Columns[which]; }

private:
    cLensColumns m_Columns;
};

// The source pixel of each column of the four quarters as an index into the
// source (row * pitch + column), -1 where the source position lies outside
// the part that may be read. A position is tested on the offsets themselves
// against bounds shifted by the centre, so no sum leaves 32 bits; the index
// is one multiply-add of the 16-bit row and column, so the pitch and the
// part read must fit 16 bits.
class cLensSources {
public:
    static bool Fits(int32_t pitch, int32_t colHi, int32_t rowHi)
    {
        return pitch >= 0 && pitch <= INT16_MAX && colHi <= INT16_MAX && rowHi <= INT16_MAX;
    }
    // Columns and rows in [0, colHi) and [0, rowHi) may be read; both >= 0.
    cLensSources(int64_t columns, int32_t scx, int32_t scy, int32_t colHi, int32_t rowHi, int32_t pitch)
        : m_Columns(columns),
          m_ColLow(_mm_set1_epi32(Below(0, scx))),
          m_ColHigh(_mm_set1_epi32(Below(colHi, scx))),
          m_RowLow(_mm_set1_epi32(Below(0, scy))),
          m_RowHigh(_mm_set1_epi32(Below(rowHi, scy))),
          m_Scx(_mm_set1_epi32(scx)),
          m_Scy(_mm_set1_epi32(scy)),
          m_PitchOne(_mm_set1_epi32((1 << 16) | pitch))
    {
    }
    [[gnu::always_inline]] void operator()(int32_t b, const cLensRow::sLanes& lanes)
    {
        if (b < m_Ends[0]) {
            Store(eQuarter::DownRight, b, lanes.Row, lanes.Column);
        }
        if (b < m_Ends[1]) {
            Store(eQuarter::DownLeft, b, lanes.Row, lanes.ColumnNegated);
        }
        if (b < m_Ends[2]) {
            Store(eQuarter::UpRight, b, lanes.RowNegated, lanes.Column);
        }
        if (b < m_Ends[3]) {
            Store(eQuarter::UpLeft, b, lanes.RowNegated, lanes.ColumnNegated);
        }
    }
    // The columns of each quarter the row draws: [0, end), in eQuarter's order.
    void Ends(const int64_t (&ends)[kQuarters]) { std::copy(ends, ends + kQuarters, m_Ends); }
    const int32_t* Sources(eQuarter which) { return m_Columns[static_cast<int32_t>(which)]; }

private:
    // The greatest offset o with centre + o < bound, clamped to 32 bits: an
    // offset o is inside [0, hi) exactly when Below(0) < o <= Below(hi).
    static int32_t Below(int32_t bound, int32_t centre)
    {
        return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(bound) - centre - 1, INT32_MAX));
    }
    static __m128i Inside(__m128i offset, __m128i low, __m128i high)
    {
        return _mm_andnot_si128(_mm_cmpgt_epi32(offset, high), _mm_cmpgt_epi32(offset, low));
    }
    // The sources of the columns at the row and column offsets of the lanes.
    [[gnu::always_inline]] void Store(eQuarter which, int32_t b, __m128i row, __m128i column)
    {
        const __m128i inside = _mm_and_si128(Inside(row, m_RowLow, m_RowHigh), Inside(column, m_ColLow, m_ColHigh));
        // Row and column from the centre as the 16-bit halves of each lane.
        const __m128i pair = _mm_or_si128(_mm_and_si128(_mm_add_epi32(row, m_Scy), _mm_set1_epi32(0xFFFF)),
                                          _mm_slli_epi32(_mm_add_epi32(column, m_Scx), 16));
        const __m128i index = _mm_madd_epi16(pair, m_PitchOne);
        const __m128i none = _mm_andnot_si128(inside, _mm_set1_epi32(-1));
        m_Columns.Store(static_cast<int32_t>(which), b, _mm_or_si128(index, none));
    }

    cLensColumns m_Columns;
    int64_t m_Ends[kQuarters] = {};
    __m128i m_ColLow, m_ColHigh, m_RowLow, m_RowHigh;
    __m128i m_Scx, m_Scy;
    __m128i m_PitchOne;  // (pitch, 1) as 16-bit pairs
};

// Half of a lens row: the columns b in [From, To] at j = Sign * b from the
// centre.
struct sLensHalf {
    int64_t From;
    int64_t To;
    int32_t Sign;
};

// The lens's part of one destination row: the column b taking the source
// pixel sources[b] (none where negative), unless it is the key.
template <class tPixel>
void LensHalfRow(tPixel, uint8_t* centre, sLensHalf half, const int32_t* sources, const uint8_t* srcBits, uint32_t key)
{
    const int64_t from = half.From;
    const int64_t to = half.To;
    const int32_t sign = half.Sign;
#pragma GCC unroll 4
    for (int64_t b = from; b <= to; ++b) {
        const int32_t k = sources[b];
        if (k < 0) {
            continue;
        }
        const uint32_t p = tPixel::Get(srcBits + static_cast<ptrdiff_t>(k) * tPixel::Size);
        if (p != key) {
            tPixel::Set(centre + sign * b * tPixel::Size, p);
        }
    }
}

// The part of the lens one row offset a >= 0 covers: the rows a and -a where
// they are inside the destination, and the columns b >= 0 on the right
// (j = b) and on the left (j = -b) inside it and inside the disc.
struct sLensRowSpan {
    bool bDown, bUp;
    int64_t RightFrom, RightTo, LeftFrom, LeftTo;
    int64_t Count;  // columns b in [0, Count) are used
};

sLensRowSpan LensRowSpan(int64_t a, int64_t bLast, const sLensClip& clip)
{
    sLensRowSpan s;
    s.bDown = a <= clip.Bottom && a >= clip.Top;
    s.bUp = a != 0 && -a >= clip.Top && -a <= clip.Bottom;
    s.RightFrom = std::max<int64_t>(0, clip.Left), s.RightTo = std::min(clip.Right, bLast);
    s.LeftFrom = std::max<int64_t>(1, -clip.Right), s.LeftTo = std::min(-clip.Left, bLast);
    s.Count = std::max(s.RightFrom <= s.RightTo ? s.RightTo : -1, s.LeftFrom <= s.LeftTo ? s.LeftTo : -1) + 1;
    return s;
}

// The lens's rule by distance from the centre: the source offset of a pixel
// depends on its row and column offsets i and j only through i * i + j * j
// and their signs, so each row offset a >= 0 is worked out once for the
// rows a and -a, and each column b >= 0 of it for the columns b and -b.
// Each destination pixel is written once and the source is another buffer,
// so the order of the writes is free. rows(a, span) draws the rows of a.
template <class tRows>
void LensRows(const sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, tRows&& rows)
{
    const sLensClip clip = LensClip(dest, cx, cy, r);
    const int64_t aMax = std::max(-clip.Top, clip.Bottom);
    const int64_t rr = static_cast<int64_t>(r) * r;
    int64_t bLast = std::max(-clip.Left, clip.Right);
    for (int64_t a = 0; a <= aMax; ++a) {
        while (bLast >= 0 && a * a + bLast * bLast > rr) {
            --bLast;
        }
        if (bLast < 0) {
            break;
        }
        const sLensRowSpan span = LensRowSpan(a, bLast, clip);
        if ((span.bDown || span.bUp) && span.Count > 0) {
            rows(static_cast<int32_t>(a), span);
        }
    }
}

// The rows from the source indices of their pixels.
template <class tPixel>
void LensBySources(tPixel pixel, const sLensDraw& draw, const cLensRow& row, cLensSources& sources)
{
    sPixelBuffer& dest = draw.Dest;
    const int32_t cx = draw.Lens.X;
    const int32_t cy = draw.Lens.Y;
    const uint32_t key = draw.Key;
    const uint8_t* const srcBits = draw.Src.pBits;
    LensRows(dest, cx, cy, draw.Lens.R, [&](int32_t a, const sLensRowSpan& s) {
        const int64_t rightEnd = s.RightFrom <= s.RightTo ? s.RightTo + 1 : 0;
        const int64_t leftEnd = s.LeftFrom <= s.LeftTo ? s.LeftTo + 1 : 0;
        sources.Ends({s.bDown ? rightEnd : 0, s.bDown ? leftEnd : 0, s.bUp ? rightEnd : 0, s.bUp ? leftEnd : 0});
        row.Work(a, static_cast<int32_t>(s.Count), sources);
        for (const auto& [bRow, sign, right, left] :
             {std::tuple(s.bDown, 1, eQuarter::DownRight, eQuarter::DownLeft),
              std::tuple(s.bUp, -1, eQuarter::UpRight, eQuarter::UpLeft)}) {
            if (bRow) {
                uint8_t* centre = PixelAt(dest, cx, cy + sign * a);
                LensHalfRow(pixel, centre, {s.RightFrom, s.RightTo, 1}, sources.Sources(right), srcBits, key);
                LensHalfRow(pixel, centre, {s.LeftFrom, s.LeftTo, -1}, sources.Sources(left), srcBits, key);
            }
        }
    });
}

// The rows from the offsets, for sources too large for 16-bit indices.
template <class tPixel>
void LensByOffsets(tPixel, const sLensDraw& draw, const cLensRow& row, cLensOffsets& offsets)
{
    sPixelBuffer& dest = draw.Dest;
    const int32_t cx = draw.Lens.X;
    const int32_t cy = draw.Lens.Y;
    const int32_t scx = draw.Lens.SrcX;
    const int32_t scy = draw.Lens.SrcY;
    const int32_t colHi = draw.ColHi;
    const int32_t rowHi = draw.RowHi;
    const uint32_t key = draw.Key;
    const uint8_t* const srcBits = draw.Src.pBits;
    const int64_t srcPitch = static_cast<int64_t>(draw.Src.Pitch) * tPixel::Size;
    // One half of a row: the columns b in [from, to] at j = sign * b, with
    // the row and column offsets of each column b at rows[b] and cols[b].
    const auto half = [&](uint8_t* centre, const int32_t* rows, const int32_t* cols, int64_t from, int64_t to,
                          int32_t sign) {
        for (int64_t b = from; b <= to; ++b) {
            const int64_t col = static_cast<int64_t>(scx) + cols[b];
            const int64_t srcRow = static_cast<int64_t>(scy) + rows[b];
            if (col < 0 || col >= colHi || srcRow < 0 || srcRow >= rowHi) {
                continue;
            }
            const uint32_t p = tPixel::Get(srcBits + srcRow * srcPitch + col * tPixel::Size);
            if (p != key) {
                tPixel::Set(centre + sign * b * tPixel::Size, p);
            }
        }
    };
    using eOffset = cLensOffsets::eOffset;
    LensRows(dest, cx, cy, draw.Lens.R, [&](int32_t a, const sLensRowSpan& s) {
        row.Work(a, static_cast<int32_t>(s.Count), offsets);
        for (const auto& [bRow, sign, rows] : {std::tuple(s.bDown, 1, offsets.Offsets(eOffset::Row)),
                                               std::tuple(s.bUp, -1, offsets.Offsets(eOffset::RowNegated))}) {
            if (bRow) {
                uint8_t* centre = PixelAt(dest, cx, cy + sign * a);
                half(centre, rows, offsets.Offsets(eOffset::Column), s.RightFrom, s.RightTo, 1);
                half(centre, rows, offsets.Offsets(eOffset::ColumnNegated), s.LeftFrom, s.LeftTo, -1);
            }
        }
    });
}

template <class tPixel>
void LensQuadrants(tPixel pixel, const sLensDraw& draw)
{
    if (draw.ColHi == 0 || draw.RowHi == 0) {
        return;
    }
    const sLens& lens = draw.Lens;
    const cLensRow row(lens.D, LensSphereRadius(lens.R, lens.D));
    const sLensClip clip = LensClip(draw.Dest, lens.X, lens.Y, lens.R);
    const int64_t columns = std::max<int64_t>(0, std::max(-clip.Left, clip.Right) + 1);
    if (cLensSources::Fits(draw.Src.Pitch, draw.ColHi, draw.RowHi)) {
        cLensSources sources(columns, lens.SrcX, lens.SrcY, draw.ColHi, draw.RowHi, draw.Src.Pitch);
        LensBySources(pixel, draw, row, sources);
    } else {
        cLensOffsets offsets(columns);
        LensByOffsets(pixel, draw, row, offsets);
    }
}

}  // namespace

void LensPixels(sPixelBuffer& dest, const sPixelBuffer& src, const sLens& lens, int32_t displayWidth,
                int32_t displayHeight, uint32_t transparent)
{
    if (src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    // Source columns and rows that may be read.
    const int32_t colHi = std::max(0, std::min(displayWidth, src.Width));
    const int32_t rowHi = std::max(0, std::min(displayHeight, src.Height));
    const sLensDraw draw = {dest, src, lens, colHi, rowHi, transparent};
    if (src.pBits == dest.pBits) {
        LensInPlace(draw);
        return;
    }
    WithPixelBytes(dest.BytesPerPixel, [&](auto pixel) { LensQuadrants(pixel, draw); });
}

bool DDBltLens(DDSURFACEDATA* lpDest, int32_t cx, int32_t cy, int32_t r, int32_t d, DDSURFACEDATA* lpSrc, int32_t scx,
               int32_t scy, int32_t)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    if (r < 0 || d < 0 || LensSphereRadius(r, d) <= d) {
        return false;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        LensPixels(dest, src, {cx, cy, r, d, scx, scy}, DDDisplay(display).nWidth, DDDisplay(display).nHeight,
                   rules.Transparent);
    });
}
