#include "game/engine/RotateLens.h"

#include <algorithm>
#include <cmath>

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
    const sDisplayInfo& d = DDDisplay();
    q.Diffuse = d.BltColor;
    q.ColorOp = d.BltColorOp;
    q.ColorArg1 = eTextureArg::Texture;
    q.ColorArg2 = eTextureArg::Diffuse;
    q.AlphaOp = d.BltAlphaOp;
    q.AlphaArg1 = eTextureArg::Texture;
    q.AlphaArg2 = eTextureArg::Diffuse;
    DDBackend()->DrawQuad(lpDest, lpSrc, q);
    return true;
}

}  // namespace

sRotation RotationFactors(int32_t angle)
{
    const double theta = angle * kRotationDegree;
    return {static_cast<int32_t>(std::sin(theta) * 1024), static_cast<int32_t>(std::cos(theta) * 1024)};
}

namespace {

// The rotation's rule row by row: only the part of the box whose pixels land
// inside the destination is visited, and the source position of each pixel
// is carried along the row (the products step by the factors).
template <class tPixel>
void RotateRows(tPixel, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                const sRotation& inverse, const sBox& box, const sPixelBuffer& src, int32_t sx, int32_t sy,
                bool bKeyed, uint32_t transparent)
{
    const int32_t top = std::max(box.Top, py - y);
    const int32_t bottom = std::min(box.Bottom, dest.Height - y + py);
    const int32_t left = std::max(box.Left, px - x);
    const int32_t right = std::min(box.Right, dest.Width - x + px);
    // Picture columns and rows that lie inside the source.
    const int32_t colLo = std::max(0, -sx);
    const int32_t colHi = std::min(w, src.Width - sx);
    const int32_t rowLo = std::max(0, -sy);
    const int32_t rowHi = std::min(h, src.Height - sy);
    for (int32_t Y = top; Y < bottom; ++Y) {
        const int32_t dy = Y - py;
        int32_t colSum = inverse.C * (left - px) - inverse.S * dy;
        int32_t rowSum = inverse.S * (left - px) + inverse.C * dy;
        uint8_t* out = PixelAt(dest, x + left - px, y + dy);
        for (int32_t X = left; X < right; ++X, out += tPixel::Size, colSum += inverse.C, rowSum += inverse.S) {
            const int32_t col = px + (colSum >> 10);
            const int32_t row = py + (rowSum >> 10);
            if (col < colLo || col >= colHi || row < rowLo || row >= rowHi) {
                continue;
            }
            const uint32_t p = tPixel::Get(PixelAt(src, sx + col, sy + row));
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
    ResolveSurfaces(lpDest, lpSrc);
    if (DDIsDirect3D() && (!lpDest || !lpSrc)) {
        return true;
    }
    if (lpDest && lpSrc && TakesQuadPath(lpDest, lpSrc)) {
        return DrawRotatedQuad(lpDest, x, y, w, h, px, py, angle, lpSrc, sx, sy);
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules&, sPixelBuffer& dest, const sPixelBuffer& src) {
        RotatePixels(dest, x, y, w, h, px, py, angle, src, sx, sy, flags == kBltKeyed, DDDisplay().TransparentPixel);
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

// The lens's rule by distance from the centre: the source offset of a pixel
// depends on its row and column offsets i and j only through i * i + j * j
// and their signs, so the depth s and the quotients i * d / s and j * d / s
// are worked out once for the four pixels (+-i, +-j) (a negated quotient is
// the quotient negated). Each destination pixel is written once and the
// source is another buffer, so the order of the writes is free.
template <class tPixel>
void LensQuadrants(tPixel, sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src,
                   int32_t scx, int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent)
{
    const int64_t e = LensSphereRadius(r, d);
    const auto [top, bottom, left, right] = LensClip(dest, cx, cy, r);
    if (top > bottom || left > right) {
        return;
    }
    // Source columns and rows that may be read.
    const int32_t colHi = std::min(displayWidth, src.Width);
    const int32_t rowHi = std::min(displayHeight, src.Height);
    const auto put = [&](int32_t i, int32_t j, int32_t oi, int32_t oj) {
        const int32_t col = scx + oj;
        const int32_t row = scy + oi;
        if (col < 0 || row < 0 || col >= colHi || row >= rowHi) {
            return;
        }
        const uint32_t p = tPixel::Get(PixelAt(src, col, row));
        if (p != transparent) {
            tPixel::Set(PixelAt(dest, cx + j, cy + i), p);
        }
    };
    const int64_t aMax = std::max(-top, bottom);
    const int64_t bMax = std::max(-left, right);
    const int64_t rr = static_cast<int64_t>(r) * r;
    for (int64_t a = 0; a <= aMax; ++a) {
        const bool bDown = a <= bottom && a >= top;
        const bool bUp = a != 0 && -a >= top && -a <= bottom;
        if (!bDown && !bUp) {
            continue;
        }
        for (int64_t b = 0; b <= bMax && a * a + b * b <= rr; ++b) {
            const bool bRight = b <= right && b >= left;
            const bool bLeft = b != 0 && -b >= left && -b <= right;
            if (!bRight && !bLeft) {
                continue;
            }
            const int32_t i = static_cast<int32_t>(a);
            const int32_t j = static_cast<int32_t>(b);
            const double s = std::sqrt(static_cast<double>(e) * e - static_cast<double>(i) * i -
                                       static_cast<double>(j) * j);
            // The offsets of (i, j) and of the negated ones, as LensSourceOffset gives them.
            int32_t oi[2], oj[2];
            if (s == 0) {
                oi[0] = i, oi[1] = -i, oj[0] = j, oj[1] = -j;
            } else {
                const double qi = i * static_cast<double>(d) / s;
                const double qj = j * static_cast<double>(d) / s;
                oi[0] = static_cast<int32_t>(qi + 0.5), oi[1] = static_cast<int32_t>(-qi + 0.5);
                oj[0] = static_cast<int32_t>(qj + 0.5), oj[1] = static_cast<int32_t>(-qj + 0.5);
            }
            if (bDown && bRight) {
                put(i, j, oi[0], oj[0]);
            }
            if (bDown && bLeft) {
                put(i, -j, oi[0], oj[1]);
            }
            if (bUp && bRight) {
                put(-i, j, oi[1], oj[0]);
            }
            if (bUp && bLeft) {
                put(-i, -j, oi[1], oj[1]);
            }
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
    if (r < 0 || d < 0 || LensSphereRadius(r, d) <= d) {
        return false;
    }
    return DrawLocked(lpDest, lpSrc, [&](const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& src) {
        LensPixels(dest, cx, cy, r, d, src, scx, scy, DDDisplay().nWidth, DDDisplay().nHeight, rules.Transparent);
    });
}
