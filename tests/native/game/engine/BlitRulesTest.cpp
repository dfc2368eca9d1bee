// Clipping and the software copy over plain memory.

#include <gtest/gtest.h>

#include <vector>

#include "game/engine/BlitRules.h"
#include "game/engine/DisplayRules.h"

namespace {

// Checks the clipping arithmetic and the software copy through expected rectangles and pixels,
// with no display opened. The clip tests pass position-and-size rectangles with the source and
// destination sizes, and compare the edges that come back. The copy tests number the pixels of a
// small surface, copy it into another and read single pixels to see which source pixel arrived.
// The surface helper's buffer points into its own vector, so a copy of the helper would still
// point at the first one's pixels. Pitch counts pixels, not bytes.
struct sBlitSurface {
    std::vector<uint8_t> Bytes;
    sPixelBuffer Buffer;
    sBlitSurface(int32_t w, int32_t h, int32_t bytesPerPixel, int32_t pitch = 0)
    {
        Buffer.Width = w;
        Buffer.Height = h;
        Buffer.Pitch = pitch ? pitch : w;
        Buffer.BytesPerPixel = bytesPerPixel;
        Bytes.assign(static_cast<size_t>(Buffer.Pitch) * h * bytesPerPixel, 0);
        Buffer.pBits = Bytes.data();
    }
    // Pixel value = 100 * y + x + 1, so every pixel is distinct and not 0.
    void Number()
    {
        for (int32_t y = 0; y < Buffer.Height; ++y) {
            for (int32_t x = 0; x < Buffer.Width; ++x) {
                Buffer.Set(x, y, static_cast<uint32_t>(100 * y + x + 1));
            }
        }
    }
};

TEST(TextureSizeTest, RoundsToPowersOfTwoThenSquare)
{
    struct sCase {
        int32_t W, H;
        bool bPow2, bSquare;
        int32_t ExpectW, ExpectH;
    };
    // 640 x 480 rounds up to 1024 x 512, and squaring then takes the larger side. A power of two
    // such as 256 stays, 0 stays 0, and squaring without rounding turns 300 x 20 into 300 x 300.
    const sCase cases[] = {
        {640, 480, true, false, 1024, 512}, {640, 480, true, true, 1024, 1024}, {5, 0, true, false, 8, 0},
        {256, 64, true, false, 256, 64},    {640, 480, false, false, 640, 480}, {300, 20, false, true, 300, 300},
    };
    for (const sCase& c : cases) {
        int32_t w = c.W;
        int32_t h = c.H;
        RoundTextureSize(w, h, c.bPow2, c.bSquare);
        EXPECT_EQ(c.ExpectW, w) << c.W << "x" << c.H;
        EXPECT_EQ(c.ExpectH, h) << c.W << "x" << c.H;
    }
}

TEST(BlitClipTest, PlainCopyIsCutToBothSurfaces)
{
    // dx = -10 with a picture wider than the destination: from column sx + 10
    // up to the destination's right edge.
    sBltFastClip c = ClipBltFast({{-10, 0, 700, 32}, {0, 0, 700, 32}}, {700, 32, 640, 480});
    // The 10 columns left of the destination come off the source: it starts at 0 + 10 and ends at
    // 10 + 640 = 650, short of the picture's 700.
    EXPECT_EQ(0, c.DestX);
    EXPECT_EQ(10, c.Source.Left);
    EXPECT_EQ(650, c.Source.Right);
    // A negative source position shortens the copy without moving it.
    c = ClipBltFast({{50, 60, 32, 32}, {-8, -4, 32, 32}}, {64, 64, 640, 480});
    // The source spans -8 to 24 and -4 to 28, so 24 x 28 pixels land at 50, 60, whereas
    // ClipQuadCopy moves the same copy to 58, 64.
    EXPECT_EQ(50, c.DestX);
    EXPECT_EQ(60, c.DestY);
    EXPECT_EQ(0, c.Source.Left);
    EXPECT_EQ(24, c.Source.Right);
    EXPECT_EQ(28, c.Source.Bottom);
    // Past the bottom right corner nothing is left.
    c = ClipBltFast({{640, 480, 32, 32}, {0, 0, 32, 32}}, {64, 64, 640, 480});
    EXPECT_TRUE(c.Source.IsEmpty());
}

TEST(BlitClipTest, ScaledCopyMovesTheSourceByTheRatio)
{
    sBltStretchClip c;
    // Source over destination is 32 / 64, so the 20 destination columns cut on the left take 20 *
    // 32 / 64 = 10 source columns with them.
    ASSERT_TRUE(ClipBltStretch({{-20, 0, 64, 64}, {0, 0, 32, 32}}, {32, 32, 640, 480}, c));
    EXPECT_EQ(0, c.Dest.Left);
    EXPECT_EQ(10, c.Source.Left);
    // The destination would end at 660 x 490. Half its width and half its height are left, so the
    // source keeps 10 of 20 columns and 5 of 10 rows.
    ASSERT_TRUE(ClipBltStretch({{620, 470, 40, 20}, {0, 0, 20, 10}}, {20, 10, 640, 480}, c));
    EXPECT_EQ(640, c.Dest.Right);
    EXPECT_EQ(10, c.Source.Right);
    EXPECT_EQ(480, c.Dest.Bottom);
    EXPECT_EQ(5, c.Source.Bottom);
    EXPECT_FALSE(ClipBltStretch({{0, 0, 0, 10}, {0, 0, 10, 10}}, {10, 10, 640, 480}, c));
    const sBltRect f = ClipFill({-5, 470, 20, 20}, 640, 480);
    EXPECT_EQ(0, f.Left);
    EXPECT_EQ(15, f.Right);
    EXPECT_EQ(480, f.Bottom);
}

// The Direct3D quad of a copy whose rectangles reach past its surfaces: the
// picture drawn once, at its place and scale.
TEST(QuadClipTest, TheQuadCoversOnlyThePictureWhereTheCopyPutsIt)
{
    struct sCase {
        const char* What;
        sBltRects Rects;
        sClipBounds Bounds;
        sBltRect Dest;
        // Left may be greater than Right: a mirrored copy runs from the higher source column down.
        float SrcLeft, SrcTop, SrcRight, SrcBottom;
    };
    // What is cut on one surface is cut on the other by the scale. In the doubled case the source
    // would end at 48 but the picture ends at 32, so 16 source columns remain and cover 32
    // destination columns. In the last case reading starts at 72, 8 columns past the edge at 64,
    // so the quad begins at destination column 8 and reads from 64 down to 40.
    const sCase cases[] = {
        {"inside both", {{10, 20, 32, 16}, {5, 6, 32, 16}}, {64, 64, 640, 480}, {10, 20, 42, 36}, 5, 6, 37, 22},
        {"a 400 x 300 title on the screen", {{0, 0, 640, 480}, {0, 0, 640, 480}}, {400, 300, 640, 480},
         {0, 0, 400, 300}, 0, 0, 400, 300},
        {"the world map's view past the picture's edges", {{0, 0, 640, 480}, {160, 64, 640, 480}},
         {640, 480, 640, 480}, {0, 0, 480, 416}, 160, 64, 640, 480},
        {"left of and above the destination", {{-10, -4, 32, 32}, {0, 0, 32, 32}}, {32, 32, 640, 480},
         {0, 0, 22, 28}, 10, 4, 32, 32},
        {"a source before the picture moves the rest along", {{50, 60, 32, 32}, {-8, -4, 32, 32}},
         {64, 64, 640, 480}, {58, 64, 82, 92}, 0, 0, 24, 28},
        {"twice the size, the picture's right half past its edge", {{0, 0, 64, 16}, {16, 0, 32, 8}},
         {32, 8, 640, 480}, {0, 0, 32, 16}, 16, 0, 32, 8},
        {"mirrored, read leftwards from the cell's right edge", {{0, 0, 32, 8}, {64, 0, -32, 8}},
         {64, 8, 640, 480}, {0, 0, 32, 8}, 64, 0, 32, 8},
        {"mirrored from past the picture's right edge", {{0, 0, 32, 8}, {72, 0, -32, 8}}, {64, 8, 640, 480},
         {8, 0, 32, 8}, 64, 0, 40, 8},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.What);
        sQuadClip q;
        ASSERT_TRUE(ClipQuadCopy(c.Rects, c.Bounds, q));
        EXPECT_EQ(c.Dest.Left, q.Dest.Left);
        EXPECT_EQ(c.Dest.Top, q.Dest.Top);
        EXPECT_EQ(c.Dest.Right, q.Dest.Right);
        EXPECT_EQ(c.Dest.Bottom, q.Dest.Bottom);
        EXPECT_FLOAT_EQ(c.SrcLeft, q.SrcLeft);
        EXPECT_FLOAT_EQ(c.SrcTop, q.SrcTop);
        EXPECT_FLOAT_EQ(c.SrcRight, q.SrcRight);
        EXPECT_FLOAT_EQ(c.SrcBottom, q.SrcBottom);
    }
    sQuadClip q;
    EXPECT_FALSE(ClipQuadCopy({{0, 0, 32, 32}, {64, 0, 32, 32}}, {64, 64, 640, 480}, q)) << "past the picture";
    EXPECT_FALSE(ClipQuadCopy({{640, 0, 32, 32}, {0, 0, 32, 32}}, {64, 64, 640, 480}, q)) << "past the screen";
    EXPECT_FALSE(ClipQuadCopy({{0, 0, 0, 32}, {0, 0, 32, 32}}, {64, 64, 640, 480}, q)) << "no width";
}

// The quad keeps exactly the destination pixels whose centre samples the
// picture: at every scale, mirrored or not, no pixel reads past the
// picture's edge and none that reads inside it is lost.
TEST(QuadClipTest, EveryKeptPixelSamplesThePictureAndNoOtherDoes)
{
    const int32_t pictureWidth = 37;
    for (int32_t sw : {-48, -37, -20, 13, 37, 48}) {
        for (int32_t dw : {9, 37, 50, 111}) {
            for (int32_t sx : {-15, 0, 11, 37, 60}) {
                for (int32_t dx : {-30, 0, 7}) {
                    SCOPED_TRACE(testing::Message() << "sx " << sx << " sw " << sw << " dx " << dx << " dw " << dw);
                    sQuadClip q;
                    const bool bAny = ClipQuadCopy({{dx, 0, dw, 1}, {sx, 0, sw, 1}}, {pictureWidth, 1, 100, 1}, q);
                    for (int32_t j = 0; j < dw; ++j) {
                        // The centre's place in the picture, in halves of a pixel.
                        const int64_t twice = 2 * int64_t{sx} * dw + (2 * j + 1) * int64_t{sw};
                        // A centre exactly on the picture's edge counts as outside. With sx 11, sw
                        // -20 and dw 50, pixel 27 gives 1100 - 55 * 20 = 0, so the quad has to end
                        // after pixel 26.
                        const bool bInside = twice > 0 && twice < 2 * int64_t{pictureWidth} * dw &&
                                             dx + j >= 0 && dx + j < 100;
                        // Once the clip has returned false, q is not read and each pixel has to be
                        // outside.
                        const bool bKept = bAny && dx + j >= q.Dest.Left && dx + j < q.Dest.Right;
                        EXPECT_EQ(bInside, bKept) << "pixel " << j;
                    }
                    if (bAny) {
                        // The kept pixels sample where the whole copy would.
                        EXPECT_NEAR(sx + double(q.Dest.Left - dx) * sw / dw, q.SrcLeft, 1e-3);
                        EXPECT_NEAR(sx + double(q.Dest.Right - dx) * sw / dw, q.SrcRight, 1e-3);
                    }
                }
            }
        }
    }
}

TEST(SoftwareStretchTest, SameSizeCopyLeavesTransparentPixelsOutWithTheKey)
{
    for (int32_t bytes : {2, 4}) {
        SCOPED_TRACE(bytes);
        sBlitSurface src(4, 4, bytes);
        src.Number();
        src.Buffer.Set(1, 1, 0);  // transparent texel
        sBlitSurface dest(8, 8, bytes);
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                dest.Buffer.Set(x, y, 0x77);
            }
        }
        sSoftBltOptions keyed;
        keyed.bKey = true;
        // From 6, 6 on only 2 x 2 of the 4 x 4 pixels fit, so this copy is cut as well; source
        // pixel 1, 1 lands on 7, 7.
        SoftwareStretch(dest.Buffer, src.Buffer, {{6, 6, 4, 4}, {0, 0, 4, 4}}, keyed);
        EXPECT_EQ(1u, dest.Buffer.Get(6, 6));
        EXPECT_EQ(0x77u, dest.Buffer.Get(7, 7));  // the key left it alone
        EXPECT_EQ(2u, dest.Buffer.Get(7, 6));
        SoftwareStretch(dest.Buffer, src.Buffer, {{6, 6, 4, 4}, {0, 0, 4, 4}}, sSoftBltOptions());
        EXPECT_EQ(0u, dest.Buffer.Get(7, 7));
    }
}

TEST(SoftwareStretchTest, NegativeSourceWidthMirrorsTheCell)
{
    sBlitSurface src(64, 2, 4);
    src.Number();
    sBlitSurface dest(32, 2, 4);
    // Cell 1 (columns 32-63) read from its right edge leftwards.
    SoftwareStretch(dest.Buffer, src.Buffer, {{0, 0, 32, 2}, {64, 0, -32, 2}}, sSoftBltOptions());
    for (int32_t x = 0; x < 32; ++x) {
        // 64 is an edge, one past the first column read, so x = 0 gets column 63 and x = 31 gets
        // column 32.
        EXPECT_EQ(src.Buffer.Get(63 - x, 1), dest.Buffer.Get(x, 1)) << x;
    }
}

TEST(SoftwareStretchTest, ScalingPicksSourcePixelsByTheRatio)
{
    sBlitSurface src(4, 4, 2);
    src.Number();
    sBlitSurface dest(8, 8, 2);
    SoftwareStretch(dest.Buffer, src.Buffer, {{0, 0, 8, 8}, {0, 0, 4, 4}}, sSoftBltOptions());
    // Column 3 reads 3 * 4 / 8 = 1 and row 5 reads 5 * 4 / 8 = 2, both rounded down.
    EXPECT_EQ(src.Buffer.Get(1, 2), dest.Buffer.Get(3, 5));
    EXPECT_EQ(src.Buffer.Get(3, 3), dest.Buffer.Get(7, 7));
    // Shrinking, partly outside both surfaces: only valid positions written.
    sBlitSurface small(2, 2, 2);
    // Pixel 0 lies 1 into a copy that starts at -1 and reads column 1 * 6 / 3 = 2, the start of
    // its source span and not the middle at 3. Pixel 1 would read 2 * 6 / 3 = 4.
    SoftwareStretch(small.Buffer, src.Buffer, {{-1, -1, 3, 3}, {0, 0, 6, 6}}, sSoftBltOptions());
    EXPECT_EQ(src.Buffer.Get(2, 2), small.Buffer.Get(0, 0));
    EXPECT_EQ(0u, small.Buffer.Get(1, 1));  // would read column 4 of a 4-wide source
}

TEST(SoftwareStretchTest, FullScreenSixteenBitBackBufferGetsTheDisplayFormat)
{
    const sPixelFormat surface = A1R5G5B5Format();
    const sPixelFormat display = R5G6B5Format();
    sBlitSurface src(1, 1, 2);
    src.Buffer.Set(0, 0, (1u << 15) | (31u << 10) | (31u << 5) | 31u);
    sBlitSurface dest(1, 1, 2);
    sSoftBltOptions o;
    o.pSurface = &surface;
    o.pDisplay = &display;
    SoftwareStretch(dest.Buffer, src.Buffer, {{0, 0, 1, 1}, {0, 0, 1, 1}}, o);
    // Green goes from five bits to six by doubling, so full green 31 becomes 62 and not 63; the
    // source's top bit is dropped.
    EXPECT_EQ((31u << 11) | (62u << 5) | 31u, dest.Buffer.Get(0, 0));
}

TEST(SoftwareStretchTest, FillWritesOnlyInsideTheSurface)
{
    sBlitSurface s(4, 3, 4, 8);
    // Ten by ten from 2, 1 is cut to columns 2-3 and rows 1-2.
    SoftwareFill(s.Buffer, {2, 1, 10, 10}, 0xAABBCCDD);
    EXPECT_EQ(0u, s.Buffer.Get(1, 1));
    EXPECT_EQ(0xAABBCCDDu, s.Buffer.Get(3, 2));
    // Nothing in the pitch padding beyond the width.
    EXPECT_EQ(0u, s.Buffer.Get(4, 2));
}

TEST(ResultCodeTest, NamesAndDriverVersions)
{
    EXPECT_STREQ("CREATEEX_ERR", InitResultName(1));
    EXPECT_STREQ("SETCLIPPER_ERR", InitResultName(12));
    EXPECT_EQ(nullptr, InitResultName(0));
    // Init and load results are numbered separately: 8 has no name here but has one as a load
    // result, and for 1 it is the other way round.
    EXPECT_EQ(nullptr, InitResultName(8));
    EXPECT_STREQ("LOADIMAGE_ERR", LoadResultName(8));
    EXPECT_STREQ("SETCOLORKEY_ERR", LoadResultName(9));
    EXPECT_EQ(nullptr, LoadResultName(1));
    EXPECT_STREQ("DEVICE_ERR", LoadResultName(-2005530516));
    EXPECT_EQ(9, ParseDdiVersion("9"));
    EXPECT_EQ(10, ParseDdiVersion("10"));
    EXPECT_EQ(8, ParseDdiVersion("8"));
    EXPECT_EQ(11, ParseDdiVersion("11.1"));
    // Text that gives no version above 0 becomes 99999, which compares as newer than the versions
    // parsed above.
    EXPECT_EQ(99999, ParseDdiVersion(""));
    EXPECT_EQ(99999, ParseDdiVersion("Unknown"));
    EXPECT_EQ(99999, ParseDdiVersion("0"));
}

}  // namespace
