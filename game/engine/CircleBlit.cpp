/*
 * Cuts a disc into horizontal bands and copies each with the ordinary copy calls. CircleBands
 * walks the row offsets from the largest down, HalfWidth gives a band's reach and Band clips its
 * columns, then DDBltCircle places the bands around both centres.
 */
#include "game/engine/CircleBlit.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the width of the band whose reference row offset is m: the widest
// line stays one pixel inside the radius on each side.
int32_t HalfWidth(int32_t r, int32_t m)
{
    // Squared in 64 bits, since r * r leaves the 32-bit range from r = 46341.
    const int64_t square = static_cast<int64_t>(r) * r - static_cast<int64_t>(m) * m;
    if (square <= 0) {
        return 0;
    }
    const int32_t half = static_cast<int32_t>(std::sqrt(static_cast<double>(square)));
    // With r = 5, m = 3 gives 4, while m = 0 would give 5 and is cut to 4.
    return half == r ? r - 1 : half;
}

sCircleBand Band(int32_t row, int32_t height, int32_t half, int32_t cx, int32_t left, int32_t right)
{
    sCircleBand b;
    b.Row = row;
    b.Height = height;
    b.Start = cx - half;
    b.Width = 2 * half;
    if (b.Start < left) {
        b.Width -= left - b.Start;
        b.Start = left;
    }
    if (b.Start + b.Width >= right) {
        b.Width = right - b.Start;
    }
    return b;
}

}  // namespace

std::vector<sCircleBand> CircleBands(int32_t halfW, int32_t halfH, int32_t r, int32_t step, int32_t cx,
                                     int32_t srcWidth)
{
    std::vector<sCircleBand> bands;
    if (r <= 0 || step <= 0) {
        return bands;
    }
    const int32_t left = std::max(0, cx - halfW);
    const int32_t right = std::min(cx + halfW, srcWidth);
    if (step == 1) {
        for (int32_t t = r - 1; t >= -r; --t) {
            if (t >= halfH) {
                continue;
            }
            if (t < -halfH) {
                break;
            }
            bands.push_back(Band(t, 1, HalfWidth(r, t), cx, left, right));
        }
        return bands;
    }
    for (int32_t t = r - step; t >= -r; t -= step) {
        if (t >= halfH) {
            continue;
        }
        if (t + step <= -halfH) {
            break;
        }
        // The band moves inside the limit at full height and later bands step on from the new t: r
        // = 10, step = 4, halfH = 7 turns 6 into 3, then gives -1 and -5.
        if (t + step > halfH) {
            t = halfH - step;
        }
        // In that example -9 becomes -7, so the last band overlaps the one before by two rows.
        if (t < -halfH) {
            t = -halfH;
        }
        // The band's middle row sets the width for all its lines.
        bands.push_back(Band(t, step, HalfWidth(r, t + step / 2), cx, left, right));
    }
    return bands;
}

int DDBltCircle(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t halfW, int32_t halfH, int32_t r, int32_t step,
                DDSURFACEDATA* lpSrc, int32_t cx, int32_t cy, int32_t flags)
{
    const cDisplay* display = DDDisplayOf(lpDest, lpSrc);
    if (r <= 0 || step <= 0 || !lpDest || !lpSrc) {
        return 0;
    }
    DDResolveAlias(lpDest);
    DDResolveAlias(lpSrc);
    for (const sCircleBand& b : CircleBands(halfW, halfH, r, step, cx, lpSrc->nWidth)) {
        // b.Start already holds the left cut, so the destination shifts equally and the columns
        // stay aligned.
        const int32_t dx = x + b.Start - cx;
        const int32_t dy = y + b.Row;
        if (DDIsDirect3D(display)) {
            DDBltStretch(lpDest, dx, dy, b.Width, b.Height, lpSrc, b.Start, cy + b.Row, b.Width, b.Height, flags);
        } else {
            DDBlt(lpDest, dx, dy, b.Width, b.Height, lpSrc, b.Start, cy + b.Row, flags);
        }
    }
    return 1;
}
