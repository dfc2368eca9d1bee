// The circle copy's bands and blits, and the 8-bit blend table.

#include <gtest/gtest.h>

#include <cstdio>

#include "SoftwareDisplay.h"
#include "game/engine/BlendBlit.h"
#include "game/engine/BlendTable.h"
#include "game/engine/CircleBlit.h"
#include "game/engine/RecordingBackend.h"
#include "support/TestFiles.h"

namespace {

struct sBandExpect {
    int32_t Row;
    int32_t Height;
    int32_t Start;
    int32_t Width;
};

void ExpectBands(const std::vector<sCircleBand>& bands, const std::vector<sBandExpect>& expect)
{
    ASSERT_EQ(expect.size(), bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(expect[i].Row, bands[i].Row) << i;
        EXPECT_EQ(expect[i].Height, bands[i].Height) << i;
        EXPECT_EQ(expect[i].Start, bands[i].Start) << i;
        EXPECT_EQ(expect[i].Width, bands[i].Width) << i;
    }
}

TEST(CircleBandsTest, LineByLineTheWidestLineStaysInsideTheRadius)
{
    // r = 3: half widths trunc(sqrt(9 - t * t)) = 2, 2, 3 -> 2, 2, 2, 0.
    ExpectBands(CircleBands(100, 100, 3, 1, 50, 200), {{2, 1, 48, 4},
                                                       {1, 1, 48, 4},
                                                       {0, 1, 48, 4},
                                                       {-1, 1, 48, 4},
                                                       {-2, 1, 48, 4},
                                                       {-3, 1, 50, 0}});
}

TEST(CircleBandsTest, TheHalfHeightLimitsTheLines)
{
    ExpectBands(CircleBands(100, 1, 3, 1, 50, 200), {{0, 1, 48, 4}, {-1, 1, 48, 4}});
}

TEST(CircleBandsTest, BandsTakeTheirWidthAtTheirMiddle)
{
    // r = 10, step 4: bands at 6, 2, -2, -6, -10, widths at 8, 4, 0, -4, -8:
    // trunc(sqrt(100 - 64)) = 6, sqrt(84) = 9, 10 -> 9, 9, 6.
    ExpectBands(CircleBands(100, 10, 10, 4, 50, 200), {{6, 4, 44, 12},
                                                        {2, 4, 41, 18},
                                                        {-2, 4, 41, 18},
                                                        {-6, 4, 41, 18},
                                                        {-10, 4, 44, 12}});
}

TEST(CircleBandsTest, BandsReachingPastTheHalfHeightAreMovedInside)
{
    // halfH 5, step 4, r 10: t = 6 skipped, 2 moved to 1 (1 + 4 = 5), then
    // -3, and -7 moved to -5; the next band (-9 + 4 <= -5) ends it.
    const std::vector<sCircleBand> bands = CircleBands(100, 5, 10, 4, 50, 200);
    ASSERT_EQ(3u, bands.size());
    EXPECT_EQ(1, bands[0].Row);
    EXPECT_EQ(-3, bands[1].Row);
    EXPECT_EQ(-5, bands[2].Row);
}

TEST(CircleBandsTest, SourceColumnsAreLimitedToTheHalfWidthAndTheSource)
{
    // Columns 1 - 2 .. 1 + 2 start at the left limit 0.
    const sCircleBand left = CircleBands(100, 100, 3, 1, 1, 200)[0];
    EXPECT_EQ(0, left.Start);
    EXPECT_EQ(3, left.Width);
    // Columns 4 - 2 .. 4 + 2 end at the source's width 5.
    const sCircleBand right = CircleBands(100, 100, 3, 1, 4, 5)[0];
    EXPECT_EQ(2, right.Start);
    EXPECT_EQ(3, right.Width);
    // Half width 1 around column 10 limits columns to 9 .. 10.
    const sCircleBand narrow = CircleBands(1, 100, 3, 1, 10, 200)[0];
    EXPECT_EQ(9, narrow.Start);
    EXPECT_EQ(2, narrow.Width);
    EXPECT_TRUE(CircleBands(100, 100, 0, 1, 50, 200).empty());
    EXPECT_TRUE(CircleBands(100, 100, 3, 0, 50, 200).empty());
}

// Each band is one copy from the source row at the source centre to the
// same offsets around the destination point: DirectDraw a plain copy,
// Direct3D an equal-size stretch.
TEST(CircleBlitTest, EachBandIsOneCopyAroundBothCentres)
{
    for (eDisplayRegime regime : {eDisplayRegime::DirectDraw32, eDisplayRegime::Direct3D32}) {
        cSoftwareDisplay display(regime);
        ASSERT_TRUE(display.IsOpen());
        DDSURFACEDATA* src = display.Surface(40, 40);
        cRecordingBackend rec(display, display.Backend());
        DDBltCircle(DDBackBuffer(display), 30, 20, 100, 100, 3, 1, src, 10, 12, kBltKeyed);
        const eDrawOp op = IsDirect3D(regime) ? eDrawOp::BltStretch : eDrawOp::Blt;
        const std::vector<sDrawCall> calls = rec.Calls(op);
        ASSERT_EQ(6u, calls.size());
        EXPECT_EQ(src, calls[0].Src);
        EXPECT_EQ(8, calls[0].SrcX);
        EXPECT_EQ(12 + 2, calls[0].SrcY);
        EXPECT_EQ(28, calls[0].X);
        EXPECT_EQ(20 + 2, calls[0].Y);
        EXPECT_EQ(4, calls[0].W);
        EXPECT_EQ(1, calls[0].H);
        EXPECT_EQ(calls[0].W, calls[0].SrcW);
        EXPECT_EQ(kBltKeyed, calls[0].Flags);
        EXPECT_EQ(20 - 3, calls[5].Y);
        EXPECT_EQ(0, calls[5].W);
    }
}

TEST(BlendTableTest, ReadsOneBlockAndLeavesTheRestOfAShortFile)
{
    cDisplay display;  // not open: no Direct3D
    cTempDir dir;
    const std::string path = dir.File("hbt0.dat");
    ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(300, 7)));
    std::vector<uint8_t> table(kBlendTableSize, 1);
    ASSERT_TRUE(ReadBlendTable(display, table.data(), path.c_str()));
    EXPECT_EQ(7, table[299]);
    EXPECT_EQ(1, table[300]);
    EXPECT_FALSE(ReadBlendTable(display, table.data(), dir.File("none.dat").c_str()));
}

TEST(BlendTableTest, Direct3DNeedsNoTable)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    std::vector<uint8_t> table(kBlendTableSize, 1);
    EXPECT_TRUE(ReadBlendTable(display, table.data(), "missing\\hbt.dat"));
    EXPECT_EQ(1, table[0]);
}

TEST(BlendTableTest, ANameFromDataStaysInTheBlendTableFolder)
{
    std::string path;
    ASSERT_TRUE(BlendTablePath("3", path));
    EXPECT_EQ("bmp\\hbt\\hbt3.dat", path);
    // 表 ends in the byte 0x5C, which is not a separator inside the character.
    ASSERT_TRUE(BlendTablePath("表", path));
    EXPECT_EQ("bmp\\hbt\\hbt表.dat", path);
    for (const char* name : {"..\\..\\x", "a/b", "C:x", "\\x", ""}) {
        EXPECT_FALSE(BlendTablePath(name, path)) << name;
        EXPECT_TRUE(path.empty());
    }
}

// A table whose entry (a, b) is b makes the 8-bit half-transparent copy a
// plain copy.
TEST(BlendTableTest, AnIdentityTableMakesTheHalfTransparentCopyPlain)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw8);
    std::vector<uint8_t> table(kBlendTableSize);
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<uint8_t>(i & 0xFF);
    }
    DDSURFACEDATA* src = display.Surface(4, 1, [](int32_t x, int32_t) { return static_cast<uint32_t>(x + 1); });
    DDSURFACEDATA* dest = display.Surface(4, 1, [](int32_t, int32_t) { return 9u; });
    DDBltTranslucent(dest, 0, 0, 4, 1, src, 0, 0, kBltKeyed, table.data());
    for (int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(static_cast<uint32_t>(x + 1), cSoftwareDisplay::Pixel(dest, x, 0));
    }
}

}  // namespace
