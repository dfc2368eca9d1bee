// The animated colours: values bouncing between 0 and 255, the blend pairs
// built from them with the four-colour cycle, the 8-bit palette cycling
// every sixth frame, and the 8-bit palette variants of the options.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/engine/BlendTable.h"
#include "game/engine/Draw.h"
#include "game/shell/ColourAnimation.h"
#include "native/game/engine/SoftwareDisplay.h"
#include "support/EngineBitmaps.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

TEST(ColourAnimationTest, ValuesBounceAndReportEachCycle)
{
    int32_t value = 0;
    int32_t falling = 0;
    std::vector<int32_t> seen;
    int32_t cycles = 0;
    for (int i = 0; i < 12; ++i) {
        cycles += BounceValue(value, falling, 100) ? 1 : 0;
        seen.push_back(value);
    }
    // 255 or more and 0 or less are undone: the value turns at 200 and 100.
    EXPECT_EQ((std::vector<int32_t>{100, 200, 200, 100, 100, 200, 200, 100, 100, 200, 200, 100}), seen);
    EXPECT_EQ(2, cycles);
}

TEST(ColourAnimationTest, PairsAreBuiltFromTheValuesBeforeTheStep)
{
    cColourAnimation colours;
    colours.StepValues(64);
    EXPECT_EQ(0xFF000000u, colours.Pair(1).Color);  // built from 0
    colours.StepValues(64);
    EXPECT_EQ(0xFF404040u, colours.Pair(1).Color);
    EXPECT_EQ(eTextureOp::Add, colours.Pair(1).ColorOp);
    EXPECT_EQ(0xFF404040u, colours.Pair(2).Color);
    EXPECT_EQ(eTextureOp::Subtract, colours.Pair(2).ColorOp);
    EXPECT_EQ(0xFF400000u, colours.Pair(3).Color);
    EXPECT_EQ(0xFF004000u, colours.Pair(4).Color);
    EXPECT_EQ(0xFF000040u, colours.Pair(5).Color);
    EXPECT_EQ(0xFF404000u, colours.Pair(6).Color);
    EXPECT_EQ(0xFF400010u, colours.Pair(7).Color);
    EXPECT_EQ(0xFF100040u, colours.Pair(8).Color);
    EXPECT_EQ(0xFF400000u, colours.Pair(9).Color);
    EXPECT_EQ(colours.Pair(0).Color, colours.Pair(10).Color);
}

TEST(ColourAnimationTest, TheFourColourEntryMovesOnEachCycle)
{
    cColourAnimation colours;
    // 64 a step: up 64, 128, 192, turning at 256, down 128, 64, and 0 is
    // undone: the first cycle ends with the seventh step, the next ones
    // every six.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(0, colours.Phase());
        colours.StepValues(64);
    }
    EXPECT_EQ(1, colours.Phase());
    colours.StepValues(64);
    EXPECT_EQ(0xFF004000u, colours.Pair(9).Color);  // green, from 64
    for (int i = 0; i < 17; ++i) {
        colours.StepValues(64);
    }
    EXPECT_EQ(0, colours.Phase());  // after yellow, red again
}

// An 8-bit DirectDraw display with the project's palette (entry i is
// (i, 255 - i, 0)) and its blend tables in a project folder.
class StagePaletteTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
        std::filesystem::create_directories("bmp/plt");
        std::filesystem::create_directories("bmp/hbt");
        std::vector<sBmpColour> palette(256);
        for (int i = 0; i < 256; ++i) {
            palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 0};
        }
        ASSERT_TRUE(WriteFileBytes("bmp/plt/Palette.bmp", MakeBitmap8(16, 16, palette, [](int32_t, int32_t) {
                                       return uint8_t{0};
                                   })));
        ASSERT_TRUE(WriteFileBytes("bmp/hbt/hbt05.dat", std::vector<uint8_t>(kBlendTableSize, 5)));
        ASSERT_TRUE(WriteFileBytes("bmp/hbt/hbt12.dat", std::vector<uint8_t>(kBlendTableSize, 12)));
        ASSERT_TRUE(WriteFileBytes("bmp/hbt/hbt00.dat", std::vector<uint8_t>(kBlendTableSize, 0)));
    }
    void TearDown() override { std::filesystem::current_path(m_OldFolder); }

    cTempDir m_Dir;
    std::filesystem::path m_OldFolder;
    cFakePlatform m_Platform;
    cSoftwareDisplay m_Display{eDisplayRegime::DirectDraw8};
    std::vector<uint8_t> m_BlendTable = std::vector<uint8_t>(kBlendTableSize);
};

TEST_F(StagePaletteTest, VariantsBelow12RotateTheMiddleEntries)
{
    ASSERT_TRUE(LoadStagePalette(m_Display, 5, "bmp\\plt\\Palette.bmp", m_BlendTable.data()));
    EXPECT_EQ(5, m_BlendTable[0]);
    // Entries 16-207 move 80 places down, wrapping within the range: variant
    // n begins with the range's block n, as variant 12 + n is block n alone.
    EXPECT_EQ(96, DDWorkPalette(m_Display)[16].Red);
    EXPECT_EQ(207, DDWorkPalette(m_Display)[127].Red);
    EXPECT_EQ(16, DDWorkPalette(m_Display)[128].Red);
    for (int i : {0, 15, 208, 255}) {
        EXPECT_EQ(i, DDWorkPalette(m_Display)[i].Red) << i;
    }
    EXPECT_EQ(96, m_Display.Backend().DisplayPalette()[16].Red);
}

TEST_F(StagePaletteTest, VariantsFrom12FillEveryBlockWithOne)
{
    ASSERT_TRUE(LoadStagePalette(m_Display, 12, "bmp\\plt\\Palette.bmp", m_BlendTable.data()));
    EXPECT_EQ(12, m_BlendTable[0]);
    for (int block = 16; block <= 192; block += 16) {
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(16 + k, DDWorkPalette(m_Display)[block + k].Red) << block + k;
        }
    }
    EXPECT_EQ(208, DDWorkPalette(m_Display)[208].Red);
}

TEST_F(StagePaletteTest, AnOptionOutsideTheTableIsTakenAs0)
{
    ASSERT_TRUE(LoadStagePalette(m_Display, 40, "bmp\\plt\\Palette.bmp", m_BlendTable.data()));
    EXPECT_EQ(0, m_BlendTable[0]);
    EXPECT_EQ(100, DDWorkPalette(m_Display)[100].Red);
}

TEST_F(StagePaletteTest, AMissingBlendTableIsReported)
{
    EXPECT_FALSE(LoadStagePalette(m_Display, 7, "bmp\\plt\\Palette.bmp", m_BlendTable.data()));
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("bmp\\hbt\\hbt07.dat の読み込みに失敗！", m_Platform.m_Boxes[0].Text);
}

TEST_F(StagePaletteTest, PaletteEntriesCycleEverySixthFrame)
{
    ASSERT_TRUE(LoadStagePalette(m_Display, 0, "bmp\\plt\\Palette.bmp", m_BlendTable.data()));
    cColourAnimation colours;
    for (int i = 0; i < 5; ++i) {
        colours.Step(m_Display, 1, true);
    }
    EXPECT_EQ(208, DDWorkPalette(m_Display)[208].Red);
    colours.Step(m_Display, 1, true);
    // Each group of four turns one place down.
    EXPECT_EQ(209, DDWorkPalette(m_Display)[208].Red);
    EXPECT_EQ(208, DDWorkPalette(m_Display)[211].Red);
    EXPECT_EQ(237, DDWorkPalette(m_Display)[236].Red);
    EXPECT_EQ(207, DDWorkPalette(m_Display)[207].Red);
    EXPECT_EQ(209, m_Display.Backend().DisplayPalette()[208].Red);
    for (int i = 0; i < 6; ++i) {
        colours.Step(m_Display, 1, false);
    }
    EXPECT_EQ(209, DDWorkPalette(m_Display)[208].Red);
}

}  // namespace
