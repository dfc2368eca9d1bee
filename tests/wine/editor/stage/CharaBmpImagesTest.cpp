// The character-specific bitmaps load twice, the second copy with every
// character cell (32 dots, or the giant size in cells) facing the other way.

#include <windows.h>

#include <gtest/gtest.h>

#include "editor/stage/win32/CharaBmpImages.h"
#include "framework/GdiPalette.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/AddressSpace.h"

namespace {

cBmpBuilder Picture(int32_t width)
{
    cBmpBuilder bmp(width, 32);
    for (int32_t i = 0; i < 256; ++i) {
        bmp.Color(i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2));
    }
    return bmp;
}

cDbBmpCharaExc Row(const std::string& path, int32_t giantSize)
{
    cDbBmpCharaExc row;
    row.m_strPath = path;
    row.m_bGiant = giantSize > 0;
    row.m_nGiantSize = giantSize;
    return row;
}

TEST(CharaBmpImagesTest, EachRowLoadsAsDrawnAndTurned)
{
    cTempDir dir;
    const std::string normal = dir.File("normal.bmp");
    const std::string giant = dir.File("giant.bmp");
    ASSERT_TRUE(WriteFileBytes(normal, Picture(64).Fill(3).Pixel(0, 4, 7).Pixel(32, 4, 9).Bytes()));
    ASSERT_TRUE(WriteFileBytes(giant, Picture(64).Fill(3).Pixel(0, 4, 7).Bytes()));
    ASSERT_TRUE(LoadPalette(normal));

    cCheckedVector<cDbBmpCharaExc> rows;
    rows.push_back(Row(normal, 0));  // row 0 is never loaded
    rows.push_back(Row(normal, 0));
    rows.push_back(Row(giant, 2));
    rows.push_back(Row("", 0));
    std::vector<cGdiSurface> images(3);
    EXPECT_TRUE(LoadCharaBmpImages(images, rows).empty());
    ASSERT_EQ(8u, images.size());
    EXPECT_EQ(0, images[0].Width());
    EXPECT_EQ(0, images[6].Width());
    GdiFlush();

    HDC drawn = images[2].Dc();
    HDC turned = images[3].Dc();
    EXPECT_EQ(GetPixel(drawn, 0, 4), GetPixel(turned, 31, 4));   // 32-dot cells
    EXPECT_EQ(GetPixel(drawn, 32, 4), GetPixel(turned, 63, 4));
    EXPECT_NE(GetPixel(drawn, 0, 4), GetPixel(drawn, 31, 4));
    EXPECT_EQ(GetPixel(images[4].Dc(), 0, 4), GetPixel(images[5].Dc(), 63, 4));  // a 2-cell giant
}

TEST(CharaBmpImagesTest, AMissingPictureIsNamedWithItsRowAndTheOthersLoad)
{
    cTempDir dir;
    const std::string normal = dir.File("normal.bmp");
    ASSERT_TRUE(WriteFileBytes(normal, Picture(64).Fill(3).Bytes()));
    cCheckedVector<cDbBmpCharaExc> rows(3);
    rows[1] = Row("missing.bmp", 0);
    rows[2] = Row(normal, 0);
    std::vector<cGdiSurface> images;
    const std::vector<sCharaBitmapFailure> failures = LoadCharaBmpImages(images, rows);
    ASSERT_EQ(1u, failures.size());
    EXPECT_EQ(1u, failures[0].Row);
    EXPECT_EQ("missing.bmp が読み込めません！", failures[0].Text);
    EXPECT_EQ(0, images[2].Width());
    EXPECT_EQ(64, images[4].Width());
}

// Pictures the reader takes whose images together find no room in the
// editor's memory: each row that could not be loaded is named with its
// file and why, and keeps no image (the memory goes back).
TEST(CharaBmpImagesTest, PicturesMemoryHasNoRoomForAreNamedWithTheirSize)
{
    MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
    cTempDir dir;
    const std::string huge = dir.File("huge.bmp");
    ASSERT_TRUE(WriteFileBytes(huge, LargeRle8Bytes(12000, 12000, 0x336699)));
    cCheckedVector<cDbBmpCharaExc> rows(5);
    for (size_t r = 1; r < rows.size(); ++r) {
        rows[r] = Row(huge, 0);
    }
    std::vector<cGdiSurface> images;
    const std::vector<sCharaBitmapFailure> failures = LoadCharaBmpImages(images, rows);
    ASSERT_FALSE(failures.empty());
    for (const sCharaBitmapFailure& failure : failures) {
        EXPECT_EQ(huge + " の読み込みに失敗しました！\nメモリが不足しています（画像の大きさ：幅 12000、高さ 12000）。",
                  failure.Text);
        EXPECT_EQ(0, images[2 * failure.Row].Width());
        EXPECT_EQ(0, images[2 * failure.Row + 1].Width());
    }
    for (cGdiSurface& image : images) {
        image.Release();
    }
}

}  // namespace
