// The character-specific bitmaps load twice, the second copy with every
// character cell (32 dots, or the giant size in cells) facing the other way.

#include <windows.h>

#include <gtest/gtest.h>

#include "editor/stage/win32/CharaBmpImages.h"
#include "framework/GdiPalette.h"
#include "support/BmpBuilder.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"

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
    cFakePrompt prompt;
    ASSERT_TRUE(LoadCharaBmpImages(images, rows, prompt));
    EXPECT_TRUE(prompt.m_Errors.empty());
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

TEST(CharaBmpImagesTest, AMissingPictureStopsWithItsMessage)
{
    cCheckedVector<cDbBmpCharaExc> rows(2);
    rows[1] = Row("missing.bmp", 0);
    std::vector<cGdiSurface> images;
    cFakePrompt prompt;
    EXPECT_FALSE(LoadCharaBmpImages(images, rows, prompt));
    ASSERT_FALSE(prompt.m_Errors.empty());
    EXPECT_EQ("missing.bmp の読み込みに失敗！", prompt.m_Errors.back());
}

}  // namespace
