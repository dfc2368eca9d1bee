// The row-by-row pixel loops of the rotation, the lens, the mosaic and the
// scaled copy against the rules stated pixel by pixel, on random pictures,
// positions (clipped at every edge), sizes and keys, in each pixel size:
// every pixel of the result must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "SoftwareDisplay.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/BlitRules.h"
#include "game/engine/BlurMosaic.h"
#include "game/engine/RotateLens.h"

namespace {

// Runs each pixel loop and a slow restatement of its rule on two equal destinations, then compares
// the bytes. sPicture owns a buffer of random pixels with a view into it, the Plain functions
// state the rules, and ExpectSame pairs a loop with its rule, either on a separate source or in
// place. The random cases of a test come from one seeded generator, so adding, removing or
// reordering a draw changes the pictures and positions that follow. A copied sPicture needs its
// view pointed at its own bytes before anything is drawn into it.
struct sPicture {
    std::vector<uint8_t> Bytes;
    // Points into Bytes. Copying a picture copies this pointer unchanged, so the copy's view still
    // draws into the first picture until its pBits is reset.
    sPixelBuffer View;
    sPicture(int32_t w, int32_t h, int32_t bytes, std::mt19937& random, uint32_t transparent)
    {
        Bytes.assign(static_cast<size_t>(w) * h * bytes, 0);
        View = {Bytes.data(), w, w, h, bytes};
        // Keeps random values within the pixel size: one byte gives 0xFF, two give 0xFFFF. Four
        // bytes are a case apart because shifting a 32-bit 1 by 32 is undefined.
        const uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                // A fifth of the pixels transparent, so that keys matter.
                View.Set(x, y, random() % 5 == 0 ? transparent : random() & mask);
            }
        }
    }
};

// Both ends are included, and lo must not exceed hi. The standard leaves the distribution's
// algorithm to the library, so one seed can give other cases with another standard library.
int32_t Between(std::mt19937& random, int32_t lo, int32_t hi)
{
    return std::uniform_int_distribution<int32_t>(lo, hi)(random);
}

// The rules as stated pixel by pixel.

void PlainRotate(sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                 int32_t angle, const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed, uint32_t transparent)
{
    // The factors are in 1/1024 units, hence the shifts by 10. The forward rotation only finds the
    // area to scan; the inverse one finds the source of each destination pixel, so the turned
    // picture gets no holes.
    const sRotation f = RotationFactors(angle);
    const sRotation inverse = RotationFactors(-angle);
    // Starts inside out, so the first corner sets all four limits.
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    // The corners are measured from the pivot: with w = 10 and px = 4, u is -4 for the first
    // column and 5 for the last.
    for (int32_t u : {-px, w - px - 1}) {
        for (int32_t v : {-py, h - py - 1}) {
            left = std::min(left, px + ((f.C * u - f.S * v) >> 10));
            right = std::max(right, px + ((f.C * u - f.S * v) >> 10));
            top = std::min(top, py + ((f.S * u + f.C * v) >> 10));
            bottom = std::max(bottom, py + ((f.S * u + f.C * v) >> 10));
        }
    }
    // The two extra pixels on each side absorb the rounding of the corners. Pixels scanned
    // needlessly fall outside the cell and are dropped below. In place, pixels written earlier are
    // read again later, so the order, rows down and columns rightward, is part of the result.
    for (int32_t Y = top - 2; Y < bottom + 2; ++Y) {
        for (int32_t X = left - 2; X < right + 2; ++X) {
            const int32_t dx = X - px;
            const int32_t dy = Y - py;
            // The pivot lands on x, y itself: X = px gives dx = 0.
            if (!dest.Contains(x + dx, y + dy)) {
                continue;
            }
            // The shift rounds down where a division would round toward zero. With px = 0, a
            // product of -500 gives column -1, which is rejected; -500 / 1024 would give 0 and
            // draw an extra edge pixel.
            const int32_t col = px + ((inverse.C * dx - inverse.S * dy) >> 10);
            const int32_t row = py + ((inverse.S * dx + inverse.C * dy) >> 10);
            // Two limits apply: the w by h cell, and the source buffer, which the cell may
            // overhang on any side.
            if (col < 0 || row < 0 || col >= w || row >= h || !src.Contains(sx + col, sy + row)) {
                continue;
            }
            const uint32_t p = src.Get(sx + col, sy + row);
            if (!(bKeyed && p == transparent)) {
                dest.Set(x + dx, y + dy, p);
            }
        }
    }
}

void PlainLens(sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src, int32_t scx,
               int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent)
{
    // Depends only on the radius and the depth, so one value serves the whole disc.
    const int64_t e = LensSphereRadius(r, d);
    for (int32_t i = -r; i <= r; ++i) {
        for (int32_t j = -r; j <= r; ++j) {
            // The rim belongs to the disc: with r = 5, the offset 3, 4 gives 25 and is kept, while
            // 4, 4 gives 32 and is skipped. A radius of 0 leaves the centre pixel alone. The
            // products are 64-bit so that large radii cannot overflow.
            if (static_cast<int64_t>(i) * i + static_cast<int64_t>(j) * j > static_cast<int64_t>(r) * r ||
                !dest.Contains(cx + j, cy + i)) {
                continue;
            }
            const sLensOffset o = LensSourceOffset(i, j, d, e);
            const int32_t col = scx + o.Column;
            const int32_t row = scy + o.Row;
            // The display size limits the source as well as the buffer does; the random test draws
            // the two independently, so either may be the smaller.
            if (col < 0 || row < 0 || col >= displayWidth || row >= displayHeight || !src.Contains(col, row)) {
                continue;
            }
            // The lens has no keyed switch: a transparent source pixel leaves the destination as
            // it was.
            if (src.Get(col, row) != transparent) {
                dest.Set(cx + j, cy + i, src.Get(col, row));
            }
        }
    }
}

// 32-bit (averaged bytes, the fourth byte kept) or sampled (8-bit, 16-bit
// Direct3D) mosaic.
void PlainMosaic(const sPixelRules& r, sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                 const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed)
{
    const bool b32 = r.Bits() == 32;
    for (int32_t br = 0; br < h; br += n) {
        for (int32_t bc = 0; bc < w; bc += n) {
            // Stays empty when the block has nothing to draw, and the block's destination is then
            // left alone.
            std::optional<uint32_t> colour;
            if (!b32) {
                // The top left pixel decides for the whole block: if it is transparent in a keyed
                // copy, or outside the source, nothing of the block is drawn, whatever its other
                // pixels hold.
                if (src.Contains(sx + bc, sy + br) && !(bKeyed && src.Get(sx + bc, sy + br) == r.Transparent)) {
                    colour = src.Get(sx + bc, sy + br);
                }
            } else {
                int64_t sum[3] = {0, 0, 0};
                int32_t count = 0;
                for (int32_t i = 0; i < n; ++i) {
                    for (int32_t j = 0; j < n; ++j) {
                        const int32_t c = bc + j, row = br + i;
                        // Only pixels within both the rectangle and the source enter the average.
                        // With w = 10 and n = 4 the third block has two columns, and count shrinks
                        // with it.
                        if (c >= w || row >= h || !src.Contains(sx + c, sy + row)) {
                            continue;
                        }
                        const uint32_t p = src.Get(sx + c, sy + row);
                        // The key test on a source pixel compares all 32 bits, while the test on
                        // the finished average compares the low 24 only.
                        if (bKeyed && p == r.Transparent) {
                            continue;
                        }
                        sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
                        ++count;
                    }
                }
                if (count) {
                    // Each channel is divided on its own and rounded down: 255 and 254 average to
                    // 254.
                    const uint32_t rgb = static_cast<uint32_t>((sum[0] / count) << 16 | (sum[1] / count) << 8 |
                                                               (sum[2] / count));
                    // An average that happens to equal the key colour is not drawn in a keyed
                    // copy.
                    if (!(bKeyed && rgb == (r.Transparent & 0xFFFFFFu))) {
                        colour = rgb;
                    }
                }
            }
            if (!colour) {
                continue;
            }
            // Writing starts once the block's colour is settled, so in place a block never reads
            // its own output, though a later block may read it.
            for (int32_t i = 0; i < n && br + i < h; ++i) {
                for (int32_t j = 0; j < n && bc + j < w; ++j) {
                    const int32_t dx = x + bc + j, dy = y + br + i;
                    if (dest.Contains(dx, dy)) {
                        dest.Set(dx, dy, b32 ? (dest.Get(dx, dy) & 0xFF000000u) | *colour : *colour);
                    }
                }
            }
        }
    }
}

void PlainStretch(sPixelBuffer& dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const sPixelBuffer& src,
                  int32_t sx, int32_t sy, int32_t sw, int32_t sh, const sSoftBltOptions& o)
{
    // Single precision is part of the rule. The products are truncated, so a more exact ratio
    // could fall on the other side of a whole number and pick a neighbouring pixel.
    const float rx = static_cast<float>(sw) / static_cast<float>(dw);
    const float ry = static_cast<float>(sh) / static_cast<float>(dh);
    for (int32_t i = 0; i < dh; ++i) {
        const int32_t srcY = sy + static_cast<int32_t>(static_cast<float>(i) * ry);
        for (int32_t j = 0; j < dw; ++j) {
            const int32_t t = static_cast<int32_t>(static_cast<float>(j) * rx);
            // A negative width mirrors the copy. With sw = -3 and dw = 3, t runs 0, -1, -2 and c
            // runs -1, -2, -3, reading leftward from the column before sx. A width of 0 passes no
            // pixel.
            const bool bInside = sw >= 0 ? (t >= 0 && t < sw) : (sw < t && t <= 0);
            const int32_t c = sw >= 0 ? t : t - 1;
            if (!bInside || !dest.Contains(dx + j, dy + i) || !src.Contains(sx + c, srcY)) {
                continue;
            }
            uint32_t p = src.Get(sx + c, srcY);
            // The key is compared before any conversion, so KeyValue is in the source's format.
            if (o.bKey && p == o.KeyValue) {
                continue;
            }
            if (o.pDisplay && o.pSurface) {
                p = SurfaceToDisplay16(p, *o.pSurface, *o.pDisplay);
            }
            dest.Set(dx + j, dy + i, p);
        }
    }
}

// Fits in one byte, so the same key is a possible pixel in all three sizes.
constexpr uint32_t kKey = 0x5A;
constexpr int32_t kRuns = 120;

// Pixel sizes the rules run in, with a mosaic regime of each.
struct sDepth {
    int32_t Bytes;
    eDisplayRegime Regime;
};
constexpr sDepth kDepths[] = {
    {1, eDisplayRegime::DirectDraw8},
    {2, eDisplayRegime::Direct3D16},
    {4, eDisplayRegime::DirectDraw32},
};

// Runs the loop and the plain rule on copies of one destination and
// compares them; the source is another buffer, or the destination itself.
template <class Loop, class Plain>
void ExpectSame(std::mt19937& random, int32_t bytes, bool bInPlace, Loop loop, Plain plain, const char* what, int run)
{
    // Built even when the run is in place and ignores it, so both kinds of run draw their pictures
    // from the generator in the same way.
    sPicture src(Between(random, 1, 70), Between(random, 1, 50), bytes, random, kKey);
    sPicture a(Between(random, 1, 70), Between(random, 1, 50), bytes, random, kKey);
    sPicture b = a;
    b.View.pBits = b.Bytes.data();
    loop(a.View, bInPlace ? a.View : src.View);
    plain(b.View, bInPlace ? b.View : src.View);
    // Comparing the whole buffers also catches a pixel written outside the expected area. A
    // failure leaves only this helper; the calling test goes on to its next comparison.
    ASSERT_EQ(a.Bytes, b.Bytes) << what << " run " << run << " bytes " << bytes;
}

TEST(PixelLoopsTest, RotationLensMosaicAndScaledCopyDrawWhatTheirRulesSay)
{
    std::mt19937 random(20240613);
    for (const sDepth& depth : kDepths) {
        const sPixelRules rules = TestRules(depth.Regime, kKey);
        for (int run = 0; run < kRuns; ++run) {
            const int32_t x = Between(random, -30, 60), y = Between(random, -30, 50);
            const int32_t w = Between(random, 1, 60), h = Between(random, 1, 50);
            const int32_t sx = Between(random, -10, 40), sy = Between(random, -10, 30);
            const bool bKeyed = random() % 2 == 0;
            // Runs 0, 7, 14 and so on to 119 use one buffer as source and destination, where the
            // order of reads and writes shows in the result.
            const bool bInPlace = run % 7 == 0;
            // The pivot may lie up to five pixels outside the cell.
            const int32_t px = Between(random, -5, w + 5), py = Between(random, -5, h + 5);
            const int32_t angle = Between(random, -720, 720);
            ExpectSame(random, depth.Bytes, bInPlace,
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           RotatePixels({d, s, {x, y, w, h, sx, sy}, bKeyed}, {px, py, angle}, kKey);
                       },
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           PlainRotate(d, x, y, w, h, px, py, angle, s, sx, sy, bKeyed, kKey);
                       },
                       "rotation", run);
            const int32_t r = Between(random, 0, 45), lensDepth = Between(random, 0, 60);
            const int32_t displayWidth = Between(random, 1, 80), displayHeight = Between(random, 1, 60);
            ExpectSame(random, depth.Bytes, bInPlace,
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           LensPixels(d, s, {x, y, r, lensDepth, sx, sy}, displayWidth, displayHeight, kKey);
                       },
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           PlainLens(d, x, y, r, lensDepth, s, sx, sy, displayWidth, displayHeight, kKey);
                       },
                       "lens", run);
            const int32_t n = Between(random, 1, 12);
            ExpectSame(random, depth.Bytes, bInPlace,
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           MosaicPixels(rules, {d, s, {x, y, w, h, sx, sy}, bKeyed}, n);
                       },
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           PlainMosaic(rules, d, x, y, w, h, n, s, sx, sy, bKeyed);
                       },
                       "mosaic", run);
            sSoftBltOptions o;
            o.bKey = bKeyed;
            o.KeyValue = kKey;
            // Every fifth run copies without scaling. The others may draw a negative width, which
            // mirrors, or zero, which draws nothing.
            const int32_t sw = run % 5 == 0 ? w : Between(random, -60, 60);
            const int32_t sh = run % 5 == 0 ? h : Between(random, 1, 50);
            ExpectSame(random, depth.Bytes, bInPlace,
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           // The copy reads a snapshot where the backends give it one.
                           SoftwareStretch(d, s, {{x, y, w, h}, {sx + 30, sy, sw, sh}}, o);
                       },
                       [&](sPixelBuffer& d, const sPixelBuffer& s) {
                           // The added 30 keeps the start column at 20 or more, leaving columns to
                           // its left for mirrored copies to read.
                           PlainStretch(d, x, y, w, h, s, sx + 30, sy, sw, sh, o);
                       },
                       "scaled copy", run);
        }
    }
}

// The screen lens as play runs it: the whole 640 x 480 screen under a disc
// reaching past its corners, at depths from the start of the effect to its
// end.
TEST(PixelLoopsTest, TheScreenLensDrawsWhatItsRuleSaysAtEveryDepth)
{
    std::mt19937 random(7);
    const sPicture src(640, 480, 4, random, kKey);
    // The radius of 565 covers the whole screen at each depth: the farthest corner, 0, 479, is
    // about 413 from the centre.
    for (int32_t d : {1500, 999, 640, 333, 100, 37, 5, 1, 0}) {
        sPicture a(640, 480, 4, random, kKey);
        sPicture b = a;
        b.View.pBits = b.Bytes.data();
        LensPixels(a.View, src.View, {330, 230, 565, d, 330, 230}, 640, 480, kKey);
        PlainLens(b.View, 330, 230, 565, d, src.View, 330, 230, 640, 480, kKey);
        ASSERT_EQ(a.Bytes, b.Bytes) << "depth " << d;
    }
}

}  // namespace

// Every source offset of the screen lens is the rule's own, also where a
// quotient lies close to a half: the source names each pixel by its place,
// so a destination pixel taken one place off differs. Depths step as the
// effect's default run steps them, for discs from half the screen to past
// its far corner, and one sphere too wide for the single-precision pass.
TEST(PixelLoopsTest, TheLensTakesEachPixelFromTheRulesPlace)
{
    std::mt19937 random(11);
    sPicture src(640, 480, 4, random, kKey);
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            // The top bit keeps the place values clear of the key; without it, column 90 of row 0
            // would be 0x5A and count as transparent. Rows stay below 480 and never reach that
            // bit.
            src.View.Set(x, y, 0x80000000u | static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
        }
    }
    struct sCase {
        int32_t Cx, Cy, R;
    };
    // The farthest corners are about 400, 671 and 799 from these centres, so each disc covers the
    // whole screen. The last centre lies one column right of it.
    const sCase cases[] = {{320, 240, 452}, {100, 400, 905}, {640, 0, 1357}};
    for (const sCase& c : cases) {
        // Steps of about 87.94 give 18 depths, from 1500, 1412 and 1324 down to 5, each truncated
        // to a whole number.
        for (double depth = 1500; depth >= 0; depth -= 1495.0 / 17) {
            const int32_t d = static_cast<int32_t>(depth);
            sPicture a(640, 480, 4, random, kKey);
            sPicture b = a;
            b.View.pBits = b.Bytes.data();
            LensPixels(a.View, src.View, {c.Cx, c.Cy, c.R, d, c.Cx, c.Cy}, 640, 480, kKey);
            PlainLens(b.View, c.Cx, c.Cy, c.R, d, src.View, c.Cx, c.Cy, 640, 480, kKey);
            ASSERT_EQ(a.Bytes, b.Bytes) << "radius " << c.R << " depth " << d;
        }
    }
    sPicture a(640, 480, 4, random, kKey);
    sPicture b = a;
    b.View.pBits = b.Bytes.data();
    LensPixels(a.View, src.View, {320, 240, 4000, 3000, 320, 240}, 640, 480, kKey);
    PlainLens(b.View, 320, 240, 4000, 3000, src.View, 320, 240, 640, 480, kKey);
    ASSERT_EQ(a.Bytes, b.Bytes) << "wide sphere";
}

// A source wider than a 16-bit column, as the lens reads it in every pixel
// size: the disc's columns on both sides of column 32767, and its rows past
// the source's edge.
TEST(PixelLoopsTest, TheLensReadsASourceWiderThanSixteenBitColumns)
{
    std::mt19937 random(5);
    for (const sDepth& depth : kDepths) {
        const sPicture src(33000, 4, depth.Bytes, random, kKey);
        sPicture a(70, 50, depth.Bytes, random, kKey);
        sPicture b = a;
        b.View.pBits = b.Bytes.data();
        // The source centre is column 32760, seven short of 32767, in row 2 of only 4.
        LensPixels(a.View, src.View, {35, 25, 30, 20, 32760, 2}, 33000, 4, kKey);
        PlainLens(b.View, 35, 25, 30, 20, src.View, 32760, 2, 33000, 4, kKey);
        ASSERT_EQ(a.Bytes, b.Bytes) << "bytes " << depth.Bytes;
    }
}
