#include <gtest/gtest.h>

#include <algorithm>

#include "support/BmpBuilder.h"
#include "framework/BitmapPixels.h"
#include "framework/BmpLoad.h"
#include "framework/GdiPalette.h"

namespace {

cPixelImage NumberedImage(int32_t width, int32_t height, int32_t bits)
{
    cPixelImage image;
    EXPECT_TRUE(image.Create(width, height, bits));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = image.View().At(x, y);
            for (int32_t i = 0; i < bits / 8; ++i) {
                p[i] = static_cast<uint8_t>(x + 10 * y + 100 * i);
            }
        }
    }
    return image;
}

// Where the pixel now at position p came from: its cell (from start, of the
// given step, cut by the picture's size) read backwards.
int32_t MirroredFrom(int32_t p, int32_t step, int32_t size)
{
    if (step <= 0) {
        return p;
    }
    int32_t start = p / step * step;
    int32_t length = std::min(step, size - start);
    return start + (length - 1 - (p - start));
}

TEST(BitmapPixelsTest, MirrorCellsWithinEachCell)
{
    struct sCase {
        int32_t Bits, CellWidth, CellHeight;
    };
    const sCase cases[] = {
        {8, 2, 0},   // column strips; the last one is a single column
        {8, 0, 3},   // row strips; the last one is cut to one row
        {8, 2, 3},   // cells turned end over end
        {8, 5, 4},   // one cell the size of the picture
        {8, 8, 0},   // a cell wider than the picture
        {8, 0, 0},   // nothing asked
        {24, 2, 0},  {24, 2, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bits << "-bit cells " << c.CellWidth << "x" << c.CellHeight);
        const cPixelImage original = NumberedImage(5, 4, c.Bits);
        cPixelImage image = original;
        MirrorCells(image.View(), c.CellWidth, c.CellHeight);
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t x = 0; x < 5; ++x) {
                ASSERT_EQ(original.Pixel(MirroredFrom(x, c.CellWidth, 5), MirroredFrom(y, c.CellHeight, 4)),
                          image.Pixel(x, y))
                    << "at " << x << "," << y;
            }
        }
    }
}

class LoadedPixelsTest : public testing::Test {
protected:
    void SetUp() override { m_Saved = GdiPalette(); }
    void TearDown() override { GdiPalette() = m_Saved; }

    sGdiPalette m_Saved;
};

TEST_F(LoadedPixelsTest, EightBitMaskFollowsTheMirroredPixels)
{
    GdiPalette().TransparentIndex = 3;
    cBmpBuilder bmp(5, 2, 8);  // 5 columns: rows padded in the file
    bmp.Fill(1).Pixel(0, 0, 3).Pixel(4, 1, 3).Pixel(2, 1, 0);

    cPixelImage image, mask;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bmp.Bytes(), 5, 0, true, image, mask));
    const uint32_t expectedImage[2][5] = {{1, 1, 1, 1, 3}, {3, 1, 0, 1, 1}};
    const uint32_t expectedMask[2][5] = {{0, 0, 0, 0, 255}, {255, 0, 0, 0, 0}};
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(expectedImage[y][x], image.Pixel(x, y)) << x << "," << y;
            EXPECT_EQ(expectedMask[y][x], mask.Pixel(x, y)) << x << "," << y;
        }
    }

    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bmp.Bytes(), 0, 0, false, image, mask));
    EXPECT_EQ(0, mask.Width());
    EXPECT_EQ(3u, image.Pixel(0, 0));
}

TEST_F(LoadedPixelsTest, TwentyFourBitTransparentColourTurnsBlackWithWhiteMask)
{
    const uint8_t bgr[3] = {0x00, 0xB1, 0x00};  // the green key
    SetTransparentRGB(bgr);
    cBmpBuilder bmp(3, 1, 24);
    bmp.Pixel(0, 0, 0x00B100).Pixel(1, 0, 0x123456).Pixel(2, 0, 0x00B101);

    cPixelImage image, mask;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bmp.Bytes(), 0, 0, true, image, mask));
    EXPECT_EQ(0x000000u, image.Pixel(0, 0));
    EXPECT_EQ(0x123456u, image.Pixel(1, 0));
    EXPECT_EQ(0x00B101u, image.Pixel(2, 0));
    EXPECT_EQ(0xFFFFFFu, mask.Pixel(0, 0));
    EXPECT_EQ(0x000000u, mask.Pixel(1, 0));
    EXPECT_EQ(0x000000u, mask.Pixel(2, 0));

    // blacked out with or without a mask
    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bmp.Bytes(), 0, 0, false, image, mask));
    EXPECT_EQ(0x000000u, image.Pixel(0, 0));
}

TEST(PixelImageTest, SizesThatCannotBeHeldAreRefused)
{
    cPixelImage image;
    EXPECT_FALSE(image.Create(0, 5, 8));
    EXPECT_FALSE(image.Create(5, -1, 8));
    EXPECT_FALSE(image.Create(0x7FFFFFFF, 0x7FFFFFFF, 24));
    EXPECT_TRUE(image.Create(5, 2, 24));
    EXPECT_EQ(16, image.RowBytes());
    EXPECT_EQ(32u, image.Bytes().size());
}

}  // namespace
