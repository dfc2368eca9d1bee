/*
 * Tests loading a palette from BMP files, choosing the transparent colour and building a surface
 * colour table. GdiPalette() hands out one shared palette that the loading and colour functions
 * change, so the fixture saves it, starts each test from a default one and puts the saved one
 * back.
 */
#include <gtest/gtest.h>

#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "framework/GdiPalette.h"

namespace {

class GdiPaletteTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Saved = GdiPalette();
        GdiPalette() = sGdiPalette();
    }
    void TearDown() override { GdiPalette() = m_Saved; }

    // Entry i is red i, green 255 - i, blue 7, except for four overrides. Entries 0 and 40 are the
    // same green, and 15 and 41 the same black, so a colour lookup meets duplicates.
    std::string WritePaletteBmp(const std::string& name)
    {
        cBmpBuilder bmp(16, 16, 8);
        for (int i = 0; i < 256; ++i) {
            bmp.Color(i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7);
        }
        bmp.Color(0, 0, 177, 0).Color(15, 0, 0, 0).Color(40, 0, 177, 0).Color(41, 0, 0, 0);
        const std::string path = m_Dir.File(name);
        // ASSERT_TRUE needs a function returning void, so a failed write is only noted here and
        // the test goes on.
        EXPECT_TRUE(WriteFileBytes(path, bmp.Bytes()));
        return path;
    }

    cTempDir m_Dir;
    sGdiPalette m_Saved;
};

TEST_F(GdiPaletteTest, ProjectLoadingSequence)
{
    ASSERT_EQ(1, LoadPalette(WritePaletteBmp("Palette.bmp")));
    const sGdiPalette& palette = GdiPalette();
    EXPECT_EQ(177, palette.Entries[0].Green);
    EXPECT_EQ(200, palette.Entries[200].Red);
    EXPECT_EQ(55, palette.Entries[200].Green);
    EXPECT_EQ(7, palette.Entries[200].Blue);

    SetTransparentColor(ColorRefOf(palette.Entries[0]));
    EXPECT_EQ(0x00B100u, palette.TransparentColor);
    // Entry 40 has this colour as well; the first match wins.
    EXPECT_EQ(0, palette.TransparentIndex);

    const uint8_t bgr[3] = {1, 2, 3};
    SetTransparentRGB(bgr);
    // The bytes are kept in the order given; swapping them would put 1 here.
    EXPECT_EQ(3, palette.TransparentRGB[2]);
}

TEST_F(GdiPaletteTest, ColoursMissingFromThePaletteKeepTheIndexes)
{
    ASSERT_EQ(1, LoadPalette(WritePaletteBmp("Palette.bmp")));
    // No entry is (1, 2, 3), since blue is 7 or 0 throughout. The 12 shows that the old index
    // stays and is not reset.
    GdiPalette().TransparentIndex = 12;
    SetTransparentColor(ColorRefOf(1, 2, 3));
    EXPECT_EQ(ColorRefOf(1, 2, 3), GdiPalette().TransparentColor);
    EXPECT_EQ(12, GdiPalette().TransparentIndex);
}

TEST_F(GdiPaletteTest, UnreadablePaletteFilesLeaveThePaletteAlone)
{
    sPaletteEntry out[256] = {};
    out[5].Red = 99;
    EXPECT_EQ(0, ReadBmpPalette(out, m_Dir.File("missing.bmp")));

    const std::string trueColour = m_Dir.File("true.bmp");
    ASSERT_TRUE(WriteFileBytes(trueColour, cBmpBuilder(2, 2, 24).Bytes()));
    EXPECT_EQ(0, ReadBmpPalette(out, trueColour));

    std::vector<uint8_t> cut = cBmpBuilder(2, 2, 8).Bytes();
    // The headers take 14 + 40 bytes, and 512 bytes hold just 128 of the 256 four-byte colours.
    // Entry 5 is among them, so the 99 surviving below shows that a failed read copies nothing,
    // not even the part it could read.
    cut.resize(14 + 40 + 512);
    const std::string shortFile = m_Dir.File("short.bmp");
    ASSERT_TRUE(WriteFileBytes(shortFile, cut));
    EXPECT_EQ(0, ReadBmpPalette(out, shortFile));
    EXPECT_EQ(99, out[5].Red);
}

TEST_F(GdiPaletteTest, SurfaceColourTableHasBlackAndWhiteEnds)
{
    sPaletteEntry palette[256];
    for (int i = 0; i < 256; ++i) {
        palette[i] = sPaletteEntry{7, 8, 9, 0};
    }
    sPaletteEntry table[256];
    BuildSurfaceColorTable(palette, table);
    EXPECT_EQ(0, table[0].Red + table[0].Green + table[0].Blue);
    EXPECT_EQ(255 * 3, table[255].Red + table[255].Green + table[255].Blue);
    // The first value given, 7, comes back as Blue and the third, 9, as Red. Entries 1 and 254 are
    // the outermost ones still taken from the palette.
    EXPECT_EQ(9, table[1].Red);
    EXPECT_EQ(7, table[254].Blue);
}

}  // namespace
