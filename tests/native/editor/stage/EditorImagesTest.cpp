/*
 * Checks the table of images the editor loads, the names and load requests derived from it, and
 * the list of copies that fills the previews. A name comes from the table unless the image is a
 * background, whose name is taken from the stage or the world map; name and table entry then make
 * up the load request. The tests only compare these values, so no picture file is needed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"
#include "editor/stage/EditorImages.h"

namespace {

TEST(EditorImagesTest, TableEntries)
{
    struct sCase {
        int32_t Index;
        const char* Name;
        int32_t Mask;
        int32_t CellWidth;
    };
    // The character pictures stand in pairs, the same file once without and once with a cell width
    // of 32. Character n is at 2n and 2n + 1, so Character8 is at 16 and 17.
    const sCase cases[] = {
        {0, "bmp\\Back.bmp", 0, 0},         {1, "bmp\\Block.bmp", 0, 0},
        {2, "bmp\\Character1.bmp", 1, 0},   {3, "bmp\\Character1.bmp", 1, 32},
        {16, "bmp\\Character8.bmp", 1, 0},  {17, "bmp\\Character8.bmp", 1, 32},
        {18, "bmp\\Item.bmp", 1, 0},        {19, "bmp\\Item_Mini.bmp", 1, 0},
        {20, "bmp\\Shot.bmp", 1, 0},        {21, "bmp\\Mark.bmp", 1, 0},
        {22, "bmp\\WorldBack.bmp", 0, 0},   {23, "bmp\\WorldMapChip.bmp", 1, 0},
        {24, "bmp\\WorldEvent.bmp", 1, 0},  {25, "bmp\\Symbol.bmp", 1, 0},
        {26, "bmp\\Accessory.bmp", 1, 0},
    };
    for (const sCase& c : cases) {
        const sGdiLoadRequest& r = EditorImageTable[c.Index];
        EXPECT_STREQ(c.Name, r.szPath) << c.Index;
        EXPECT_EQ(c.Mask, r.bMask) << c.Index;
        EXPECT_EQ(c.CellWidth, r.CellWidth) << c.Index;
        // One sum stands for four checks: with sizes that are not negative it is 0 only if each of
        // them is 0.
        EXPECT_EQ(0, r.Bits + r.CellHeight + r.EmptyWidth + r.EmptyHeight) << c.Index;
    }
    // The previews run from kImageBlockPreview to the end of the table, so an image added after
    // them would have to meet these values too. 256 x 480 gives 8 columns and 15 rows of 32-dot
    // cells.
    for (int32_t i = kImageBlockPreview; i < kEditorImageCount; ++i) {
        const sGdiLoadRequest& r = EditorImageTable[i];
        EXPECT_STREQ("E", r.szPath);
        EXPECT_EQ(8, r.Bits);
        EXPECT_EQ(1, r.bMask);
        EXPECT_EQ(256, r.EmptyWidth);
        EXPECT_EQ(480, r.EmptyHeight);
    }
}

// The stage and world-map backgrounds come from the documents; an empty
// picture leaves the image unloaded.
TEST(EditorImagesTest, BackgroundNamesComeFromTheDocuments)
{
    cStage stage;
    cWorldMap map;
    map.m_strBackPicture = "bmp\\World2.bmp";
    // The name is returned even though the use flag is off; the flag plays no part in choosing it.
    map.m_bUseBackPicture = 0;
    EXPECT_EQ("bmp\\World2.bmp", EditorImageName(kImageWorldBack, stage, map));
    EXPECT_EQ("bmp\\Shot.bmp", EditorImageName(kImageShot, stage, map));

    stage.m_BackList.clear();
    EXPECT_EQ("", EditorImageName(kImageBack, stage, map));
    stage.m_BackList.resize(2);
    // Only the first background counts: with its picture empty the name stays empty, although the
    // second one has a picture.
    stage.m_BackList[0].m_Picture = "";
    stage.m_BackList[1].m_Picture = "bmp\\Other.bmp";
    EXPECT_EQ("", EditorImageName(kImageBack, stage, map));
    stage.m_BackList[0].m_Picture = "bmp\\Sky.bmp";
    EXPECT_EQ("bmp\\Sky.bmp", EditorImageName(kImageBack, stage, map));

    // A path that is too long is cut to 259 characters, and the string is still terminated. The
    // other fields come from the table entry, here the one with the cell width of 32.
    const std::string longName(300, 'a');
    const sGdiLoadRequest r = EditorImageRequest(kImageCharaFirst + 1, longName);
    EXPECT_EQ(259u, std::string(r.szPath).size());
    EXPECT_EQ(32, r.CellWidth);
}

// Previews: the shot cells land in two columns of 15 per shot column, each in
// the middle of a 32-dot cell, and no copy overlaps another or leaves the
// 256 x 480 preview.
TEST(EditorImagesTest, PreviewCopies)
{
    const auto& copies = PreviewCopies();
    ASSERT_EQ(1u + 8u + 8u + 120u + 1u, copies.size());
    std::set<std::pair<int32_t, int32_t>> shotCells;
    for (const sImageCopy& c : copies) {
        if (c.Target != kImageShotPreview) continue;
        EXPECT_EQ(kImageShot, c.Source);
        EXPECT_LE(c.X + c.Width, 256);
        EXPECT_LE(c.Y + c.Height, 480);
        // A 16-dot cell in the middle of a 32-dot one leaves a margin of (32 - 16) / 2 = 8.
        EXPECT_EQ(8, c.X % 32);
        EXPECT_EQ(8, c.Y % 32);
        EXPECT_TRUE(shotCells.insert({c.X, c.Y}).second);
    }
    // 8 columns times 15 rows are 120 places, so 120 different positions fill the preview
    // completely.
    EXPECT_EQ(120u, shotCells.size());
    // Cell 15 is the first one that no longer fits into the first column of 15; it moves to the
    // top of the next, at x = 32 + 8 = 40 and y = 8.
    const sImageCopy& k15 = copies[1 + 8 + 8 + 15];  // shot column 0, cell 15
    EXPECT_EQ(16 * 15, k15.SourceY);
    EXPECT_EQ(40, k15.X);
    EXPECT_EQ(8, k15.Y);
    const sImageCopy& item3 = copies[1 + 8 + 3];
    EXPECT_EQ(kImageItemPreview, item3.Target);
    EXPECT_EQ(192, item3.SourceX);
    EXPECT_EQ(96, item3.X);
    EXPECT_EQ(kImageCharaFirst + 6, copies[1 + 3].Source);
    EXPECT_FALSE(IsClearedPreview(kImageBlockPreview));
    EXPECT_TRUE(IsClearedPreview(kImageMarkPreview));
}

}  // namespace
