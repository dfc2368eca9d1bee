// Blur and mosaic on plain pixels in each regime.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SoftwareDisplay.h"
#include "game/engine/BlurMosaic.h"
#include "game/engine/ByteMean.h"

namespace {

// Runs the blur and the mosaic on small pixel arrays, mostly without a display, and compares the
// results with averages worked out by hand. The rules made for a display regime decide how
// channels are read and packed and whether a mosaic averages or samples. Each call takes
// destination, source, a rectangle of destination position, size and source position, and the key
// flag. A later test rebuilds the averaged mosaic pixel by pixel as a reference, and the last one
// checks the mean used for averaging. The buffer helper's view points into its own vector and has
// to stay with it.
struct sBuffer {
    std::vector<uint32_t> Pixels;
    sPixelBuffer View;
    sBuffer(int32_t w, int32_t h, int32_t bytes, uint32_t fill = 0)
    {
        // Four bytes are set aside per pixel whatever the format, so a 16-bit picture fills the
        // first half and the rest stays 0; whole vectors can then be compared.
        Pixels.assign(static_cast<size_t>(w) * h, 0);
        View = {reinterpret_cast<uint8_t*>(Pixels.data()), w, w, h, bytes};
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                View.Set(x, y, fill);
            }
        }
    }
};

uint32_t Grey32(uint32_t v)
{
    return (v << 16) | (v << 8) | v;
}

TEST(BlurTest, OneAndOneAveragesThePixelItsLeftUpperAndUpperLeftNeighbours)
{
    sBuffer src(3, 3, 4);
    const uint32_t values[3][3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            src.View.Set(x, y, Grey32(values[y][x]));
        }
    }
    sBuffer dest(3, 3, 4, 0xAB000000);
    // Reaching one pixel left and up, 1, 1 becomes (50 + 40 + 20 + 10) / 4 = 30. Neighbours
    // outside the picture drop out of the divisor too, so 1, 0 becomes (20 + 10) / 2 = 15.
    BlurPixels(TestRules(eDisplayRegime::DirectDraw32), {dest.View, src.View, {0, 0, 3, 3, 0, 0}, false}, 1, 1);
    EXPECT_EQ(0xAB000000 | Grey32((50 + 40 + 20 + 10) / 4), dest.View.Get(1, 1)) << "the fourth byte stays";
    EXPECT_EQ(0xAB000000 | Grey32(10), dest.View.Get(0, 0)) << "at the corner only the pixel itself counts";
    EXPECT_EQ(0xAB000000 | Grey32((20 + 10) / 2), dest.View.Get(1, 0));
}

TEST(BlurTest, KeyedTransparentPixelsStayAndAreNotMixedIn)
{
    const uint32_t key = 0xFF00FF;
    sBuffer src(2, 1, 4);
    src.View.Set(0, 0, key);
    src.View.Set(1, 0, Grey32(100));
    sBuffer dest(2, 1, 4, Grey32(7));
    // Pixel 1 has a transparent left neighbour. Mixing it in would give red (255 + 100) / 2 = 177;
    // left out, 100 remains.
    BlurPixels(TestRules(eDisplayRegime::DirectDraw32, key), {dest.View, src.View, {0, 0, 2, 1, 0, 0}, true}, 1, 1);
    EXPECT_EQ(Grey32(7), dest.View.Get(0, 0));
    EXPECT_EQ(Grey32(100), dest.View.Get(1, 0));
}

TEST(BlurTest, SixteenBitChannelsArePackedByTheDestination)
{
    // Two A1R5G5B5 pixels (red 10, green 20) and (red 20, green 4): their
    // average is red 15, green 12.
    sBuffer src(2, 1, 2);
    src.View.Set(0, 0, (10u << 10) | (20u << 5));
    src.View.Set(1, 0, (20u << 10) | (4u << 5));
    sBuffer dd(2, 1, 2);
    sBuffer d3d(2, 1, 2);
    BlurPixels(TestRules(eDisplayRegime::Direct3D16), {d3d.View, src.View, {0, 0, 2, 1, 0, 0}, false}, 1, 1);
    EXPECT_EQ(0x8000u | (15u << 10) | (12u << 5), d3d.View.Get(1, 0)) << "Direct3D adds the alpha bit";
    sBuffer full(2, 1, 2);
    BlurPixels(TestRules(eDisplayRegime::Direct3D16, 0, true), {full.View, src.View, {0, 0, 2, 1, 0, 0}, false}, 1, 1);
    EXPECT_EQ((15u << 11) | (24u << 5), full.View.Get(1, 0)) << "the full-screen back buffer doubles green";
    sBuffer r565(2, 1, 2);
    // DirectDraw reads its source as R5G6B5, so these pixels hold the same channel values at other
    // bit places.
    r565.View.Set(0, 0, (10u << 11) | (20u << 5));
    r565.View.Set(1, 0, (20u << 11) | (4u << 5));
    BlurPixels(TestRules(eDisplayRegime::DirectDraw16), {dd.View, r565.View, {0, 0, 2, 1, 0, 0}, false}, 1, 1);
    EXPECT_EQ((15u << 11) | (12u << 5), dd.View.Get(1, 0)) << "DirectDraw has no alpha bit";
}

TEST(BlurTest, ZeroSizesAndEightBitDisplaysDrawNothing)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw8);
    DDSURFACEDATA* src = display.Surface(4, 4, [](int32_t, int32_t) { return 9u; });
    DDSURFACEDATA* dest = display.Surface(4, 4);
    // The source is 9 throughout and the destination starts at 0, so drawing would show. The 8-bit
    // display skips the blur even with sizes of 1, yet the call reports success.
    EXPECT_TRUE(DDBlur(dest, 0, 0, 4, 4, 1, 1, src, 0, 0, kBltAll));
    EXPECT_EQ(0u, cSoftwareDisplay::Pixel(dest, 2, 2));
    EXPECT_TRUE(DDBlur(dest, 0, 0, 4, 4, 0, 1, src, 0, 0, kBltAll));
    // The mosaic does draw in 8 bits, see SamplingRegimesRepeatTheTopLeftPixel, so here the block
    // size 0 is what stops it.
    EXPECT_TRUE(DDMosaic(dest, 0, 0, 4, 4, 0, src, 0, 0, kBltAll));
    EXPECT_EQ(0u, cSoftwareDisplay::Pixel(dest, 2, 2));
}

TEST(MosaicTest, BlocksCoverThePictureWithTheLastOnesCut)
{
    // Width 10 in blocks of 4: 4, 4 and 2 columns; 32-bit averages each block.
    sBuffer src(10, 1, 4);
    for (int32_t x = 0; x < 10; ++x) {
        src.View.Set(x, 0, Grey32(static_cast<uint32_t>(10 * x)));
    }
    sBuffer dest(10, 1, 4);
    MosaicPixels(TestRules(eDisplayRegime::Direct3D32), {dest.View, src.View, {0, 0, 10, 1, 0, 0}, false}, 4);
    EXPECT_EQ(Grey32((0 + 10 + 20 + 30) / 4), dest.View.Get(3, 0));
    EXPECT_EQ(Grey32((40 + 50 + 60 + 70) / 4), dest.View.Get(4, 0));
    EXPECT_EQ(Grey32((80 + 90) / 2), dest.View.Get(9, 0));
}

TEST(MosaicTest, SamplingRegimesRepeatTheTopLeftPixel)
{
    sBuffer src(4, 2, 1);
    for (int32_t x = 0; x < 4; ++x) {
        src.View.Set(x, 0, static_cast<uint32_t>(x + 1));
        // A lower row of 9 shows up if more than the top left pixel counts: averaging the first
        // block would give (1 + 2 + 9 + 9) / 4 = 5.
        src.View.Set(x, 1, 9);
    }
    sBuffer dest(4, 2, 1);
    MosaicPixels(TestRules(eDisplayRegime::DirectDraw8), {dest.View, src.View, {0, 0, 4, 2, 0, 0}, false}, 2);
    EXPECT_EQ(1u, dest.View.Get(1, 1));
    EXPECT_EQ(3u, dest.View.Get(3, 1));
    // Direct3D 16-bit samples too, converting for the full-screen back buffer.
    sBuffer src16(2, 2, 2, (7u << 10) | (9u << 5) | 3u);
    sBuffer full(2, 2, 2);
    MosaicPixels(TestRules(eDisplayRegime::Direct3D16, 0, true), {full.View, src16.View, {0, 0, 2, 2, 0, 0}, false}, 2);
    EXPECT_EQ((7u << 11) | (18u << 5) | 3u, full.View.Get(1, 1));
}

TEST(MosaicTest, SixteenBitDirectDrawAveragesWidenedChannels)
{
    // Red 31 and red 0 widen to 255 and 0: average 127, narrowed to 15.
    sBuffer src(2, 1, 2);
    src.View.Set(0, 0, 31u << 11);
    src.View.Set(1, 0, 0);
    sBuffer dest(2, 1, 2);
    MosaicPixels(TestRules(eDisplayRegime::DirectDraw16), {dest.View, src.View, {0, 0, 2, 1, 0, 0}, false}, 2);
    EXPECT_EQ(15u << 11, dest.View.Get(1, 0));
}

TEST(MosaicTest, KeyedBlocksSkipTransparentPixelsAndTransparentAverages)
{
    const uint32_t key = 0xFF00FF;
    sBuffer src(4, 1, 4);
    src.View.Set(0, 0, key);
    src.View.Set(1, 0, Grey32(100));
    src.View.Set(2, 0, key);
    src.View.Set(3, 0, key);
    sBuffer dest(4, 1, 4, Grey32(7));
    // The first block counts its second pixel alone, and the 100 is drawn even where the source is
    // transparent. The second block counts nothing and leaves the 7.
    MosaicPixels(TestRules(eDisplayRegime::DirectDraw32, key), {dest.View, src.View, {0, 0, 4, 1, 0, 0}, true}, 2);
    EXPECT_EQ(Grey32(100), dest.View.Get(0, 0)) << "the transparent pixel is left out of the average";
    EXPECT_EQ(Grey32(7), dest.View.Get(2, 0)) << "a block without counted pixels is skipped";
}

TEST(MosaicTest, BlocksOfOneCopyThePicture)
{
    sBuffer src(3, 1, 4);
    for (int32_t x = 0; x < 3; ++x) {
        src.View.Set(x, 0, Grey32(static_cast<uint32_t>(x * 40)));
    }
    for (eDisplayRegime regime : {eDisplayRegime::DirectDraw32, eDisplayRegime::Direct3D32}) {
        sBuffer dest(3, 1, 4);
        MosaicPixels(TestRules(regime), {dest.View, src.View, {0, 0, 3, 1, 0, 0}, false}, 1);
        EXPECT_EQ(Grey32(80), dest.View.Get(2, 0));
    }
}

// Averaged mosaics against a plain per-pixel reading of the rule, block
// after block: blocks cut by the picture's and both buffers' edges, keyed
// sources, 16 and 32 bits, the fourth byte of a 32-bit destination kept,
// sums of bright pictures as large as blocks make them, and pictures drawn
// onto themselves.
struct sMosaicCase {
    const char* Name;
    eDisplayRegime Regime;
    bool bKeyed;
    // X, Y place the picture in the destination and Sx, Sy in the source; they may be negative. N
    // is the edge of a block.
    int32_t X, Y, W, H, N, Sx, Sy;
    // The source: SrcW x SrcH pixels with the bits of Bright set in all but
    // transparent ones, or with bInPlace the destination itself.
    int32_t SrcW = 13, SrcH = 11;
    uint32_t Bright = 0;
    bool bInPlace = false;
};

uint32_t ReferenceBlock(const sPixelRules& r, const sPixelBuffer& src, const sMosaicCase& k, int32_t bc, int32_t br,
                        bool& bSkip)
{
    const bool b16 = src.BytesPerPixel == 2;
    const sPixelFormat& f = r.Surface;
    int64_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    for (int32_t row = br; row < std::min(br + k.N, k.H); ++row) {
        for (int32_t c = bc; c < std::min(bc + k.N, k.W); ++c) {
            if (!src.Contains(k.Sx + c, k.Sy + row)) {
                continue;
            }
            const uint32_t p = src.Get(k.Sx + c, k.Sy + row);
            // The key is compared with the whole pixel, the fourth byte included: 0x12FF00FF is an
            // ordinary pixel for the key 0xFF00FF.
            if (k.bKeyed && p == r.Transparent) {
                continue;
            }
            // 16-bit channels are widened to 0-255 before they are summed and narrowed again after
            // the division; 32-bit channels are bytes already.
            const sRgb ch = b16 ? sRgb{Expand(Channels(p, f).R, f.RedMax), Expand(Channels(p, f).G, f.GreenMax),
                                       Expand(Channels(p, f).B, f.BlueMax)}
                                : Bytes(p);
            sum[0] += ch.R, sum[1] += ch.G, sum[2] += ch.B, ++count;
        }
    }
    // A block that lies off the source or is all transparent counts nothing, and has to leave
    // before the division by count.
    bSkip = count == 0;
    if (bSkip) {
        return 0;
    }
    const sRgb avg{static_cast<int32_t>(sum[0] / count), static_cast<int32_t>(sum[1] / count),
                   static_cast<int32_t>(sum[2] / count)};
    const uint32_t colour = b16 ? Pack({Shrink(avg.R, f.RedMax), Shrink(avg.G, f.GreenMax), Shrink(avg.B, f.BlueMax)}, f)
                                : PackBytes(avg, 0);
    // A keyed average that equals the key is not drawn. PackBytes got 0 for the fourth byte, so
    // the key's is masked off: a block of 0x12FF00FF pixels is counted, yet averages to 0xFF00FF
    // and is skipped.
    bSkip = k.bKeyed && colour == (b16 ? r.Transparent : (r.Transparent & 0xFFFFFFu));
    return colour;
}

TEST(MosaicTest, AveragedBlocksMatchThePlainRule)
{
    // In the case with rows apart, Y 5, Sy -5 and N 8 make the first block read its rows 5-7, as
    // the others lie above the source, but draw its rows 0-4, as the destination ends at 10. A
    // block of 20 x 20 bright pixels brings the red sum to at least 400 * 224 = 89600, more than
    // 16 bits hold.
    const sMosaicCase cases[] = {
        {"32-bit, blocks cut by the picture", eDisplayRegime::DirectDraw32, false, 0, 0, 11, 9, 4, 0, 0},
        {"32-bit keyed, offsets", eDisplayRegime::Direct3D32, true, 2, 1, 9, 7, 3, 1, 2},
        {"32-bit, past the destination's edges", eDisplayRegime::DirectDraw32, false, -3, 5, 16, 12, 5, 0, 0},
        {"32-bit keyed, past the source's edges", eDisplayRegime::DirectDraw32, true, 0, 0, 12, 9, 4, -2, 6},
        {"32-bit keyed blocks of one, cut on all sides", eDisplayRegime::DirectDraw32, true, -2, 1, 14, 12, 1, 1, -1},
        {"16-bit", eDisplayRegime::DirectDraw16, false, 1, 0, 10, 9, 3, 2, 1},
        {"16-bit keyed, cut on all sides", eDisplayRegime::DirectDraw16, true, -1, -2, 14, 13, 4, 3, -1},
        {"32-bit, a block read and drawn on rows apart", eDisplayRegime::DirectDraw32, false, 0, 5, 12, 16, 8, 0, -5},
        {"32-bit bright, blocks of 400 pixels", eDisplayRegime::DirectDraw32, false, -4, -3, 40, 30, 20, 0, 0, 40, 30,
         0xE0E0E0},
        {"32-bit bright, a block of 300 rows", eDisplayRegime::DirectDraw32, false, 0, 0, 8, 300, 300, 0, 0, 8,
         300, 0xE0E0E0},
        {"32-bit keyed in place", eDisplayRegime::Direct3D32, true, 1, 2, 10, 7, 3, 1, 2, 0, 0, 0, true},
        {"32-bit in place, drawn a pixel right of its reading", eDisplayRegime::DirectDraw32, false, 2, 1, 9, 8, 3, 1, 1,
         0, 0, 0, true},
    };
    for (const sMosaicCase& k : cases) {
        SCOPED_TRACE(k.Name);
        const bool b16 = k.Regime == eDisplayRegime::DirectDraw16;
        const int32_t bytes = b16 ? 2 : 4;
        const uint32_t key = b16 ? 0xF81Fu : 0xFF00FFu;
        const sPixelRules rules = TestRules(k.Regime, key);
        // The fixed seed gives each case the same pixels on each run. One generator fills the
        // source first and then the destination, so reordering the loops changes the pictures.
        uint32_t seed = 12345;
        auto next = [&] {
            seed = seed * 1103515245u + 12345u;
            const uint32_t v = seed >> 4;
            // About one pixel in five is the key, in unkeyed cases too, where it is averaged like
            // the rest. Bright is not added to it, or it would no longer match.
            return (v % 5 == 0) ? key : ((b16 ? v & 0xFFFFu : v) | k.Bright);
        };
        sBuffer src(k.SrcW, k.SrcH, bytes), dest(12, 10, bytes), expected(12, 10, bytes);
        // For the in-place cases the source is 0 x 0, so this loop does not run and the division
        // by SrcW is not reached.
        for (int32_t i = 0; i < k.SrcW * k.SrcH; ++i) {
            src.View.Set(i % k.SrcW, i / k.SrcW, next());
        }
        for (int32_t i = 0; i < 12 * 10; ++i) {
            const uint32_t p = next();
            // The marker bits show whether a 32-bit draw keeps the fourth byte. The key stays
            // exact, as in place the destination is also the source and its transparent pixels
            // have to be recognised.
            const uint32_t v = p == key || b16 ? p : p | 0x5A000000u;
            dest.View.Set(i % 12, i / 12, v);
            expected.View.Set(i % 12, i / 12, v);
        }
        // In place the reference reads the buffer it draws on, so a later block averages what
        // earlier ones left. MosaicPixels has to give the result of this same order, rows of
        // blocks from the top and each row from the left.
        const sPixelBuffer& from = k.bInPlace ? expected.View : src.View;
        for (int32_t br = 0; br < k.H; br += k.N) {
            for (int32_t bc = 0; bc < k.W; bc += k.N) {
                bool bSkip = false;
                // The whole block is summed before its first pixel is written, so in place a block
                // does not read its own output.
                const uint32_t colour = ReferenceBlock(rules, from, k, bc, br, bSkip);
                for (int32_t row = br; !bSkip && row < std::min(br + k.N, k.H); ++row) {
                    for (int32_t c = bc; c < std::min(bc + k.N, k.W); ++c) {
                        if (expected.View.Contains(k.X + c, k.Y + row)) {
                            const uint32_t old = expected.View.Get(k.X + c, k.Y + row);
                            expected.View.Set(k.X + c, k.Y + row, b16 ? colour : (old & 0xFF000000u) | colour);
                        }
                    }
                }
            }
        }
        const sPixelBuffer& drawnFrom = k.bInPlace ? dest.View : src.View;
        MosaicPixels(rules, {dest.View, drawnFrom, {k.X, k.Y, k.W, k.H, k.Sx, k.Sy}, k.bKeyed}, k.N);
        EXPECT_EQ(expected.Pixels, dest.Pixels);
    }
}

// The mean by multiplication against the quotient, for every count it
// multiplies: the product grows with the sum, so a quotient q is exact
// for all sums of count bytes that give it when it is exact for the least
// (q * count) and the greatest (q * count + count - 1, or 255 * count).
TEST(ByteMeanTest, EveryMeanOfEveryCountIsTheQuotient)
{
    uint32_t badCount = 0;
    uint64_t badSum = 0;
    cByteMean mean;
    // Stops at the first count that fails and reports it once after the loop; badCount 0 means
    // none did, as counts start at 1.
    for (uint32_t count = 1; count <= cByteMean::kMaxReciprocalCount && badCount == 0; ++count) {
        mean.SetCount(count);
        for (uint64_t q = 0; q <= 255; ++q) {
            // For count 3 and q 2 the sums are 6 to 8. For 255 there is one sum, as bytes cannot
            // add up to more than 255 * count.
            const uint64_t least = q * count, greatest = q == 255 ? least : least + count - 1;
            if (mean.Of(least) != q || mean.Of(greatest) != q) {
                badCount = count, badSum = mean.Of(least) != q ? least : greatest;
                break;
            }
        }
    }
    EXPECT_EQ(0u, badCount) << "sum " << badSum;
    // Larger counts divide.
    for (uint32_t count : {cByteMean::kMaxReciprocalCount + 1, 1u << 24}) {
        mean.SetCount(count);
        // One below the greatest sum must already fall to 254; a mean that rounded up would show
        // here.
        EXPECT_EQ(254u, mean.Of(255ull * count - 1));
        EXPECT_EQ(255u, mean.Of(255ull * count));
    }
}

}  // namespace
