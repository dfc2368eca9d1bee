// A ranking table on the real display, in each windowed mode: names entered
// in CP932 (ピップ, and 表示 whose first character ends in the byte of a
// backslash) drawn as Japanese glyphs beside their places and values, kept
// as a picture to look at (RankingTable-<mode>.bmp beside the test).

#include "wine/game/engine/DisplayFixture.h"

#include "data/project/SystemData.h"
#include "game/engine/Font.h"
#include "game/shell/RankingDraw.h"

namespace {

constexpr int32_t kBackground = 40;
constexpr int32_t kBoxColour = 60;
constexpr int32_t kTableX = 184;
constexpr int32_t kTableY = 64;

class cRankingShowTest : public cDisplayFixture, public testing::WithParamInterface<sMode> {
protected:
    void MakeFont()
    {
        ASSERT_NO_FATAL_FAILURE(MakeFilledPicture(&m_Box, 320, 400, kBoxColour));
        sFontConfig c;
        c.Face = "ＭＳ ゴシック";
        c.CharWidth = 8;
        c.CharHeight = 16;
        c.CellWidth = 16;
        c.LineHeight = 16;
        c.Color = 100;
        c.BoxPicture = &m_Box;
        ASSERT_TRUE(m_Font.Create(m_Screen, c));
    }
    void TearDown() override
    {
        m_Font.Release();
        DDReleaseSurface(&m_Box);
        cDisplayFixture::TearDown();
    }
    // Pixels in a rectangle that are not the box's colour.
    int32_t InkIn(const sMode& mode, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        cReadBack rb(mode, DDBackBuffer(m_Screen));
        EXPECT_TRUE(rb.IsLocked());
        int32_t count = 0;
        for (int32_t yy = y; yy < y + h; ++yy) {
            for (int32_t xx = x; xx < x + w; ++xx) {
                count += rb.Matches(xx, yy, kBoxColour) ? 0 : 1;
            }
        }
        return count;
    }

    DDSURFACEDATA m_Box;
    Font m_Font;
    cSystemData m_System;
};

TEST_P(cRankingShowTest, JapaneseNamesShowBesideTheirPlaces)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    ASSERT_NO_FATAL_FAILURE(MakeFont());
    cRankingTable table;
    table.m_bHigherFirst = 1;
    table.Insert("\x83\x73\x83\x62\x83\x76", 12345);  // ピップ
    table.Insert("\x95\x5c\x8e\xa6", 999);            // 表示
    table.Insert("abc", 50);
    sRankingCanvas canvas;
    canvas.pDest = DDBackBuffer(m_Screen);
    canvas.pFont = &m_Font;
    canvas.pSystem = &m_System;
    canvas.pAccessory = &m_Surfaces[1];
    canvas.GameMode = 2;
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, kBackground);
    DrawRankingTable(canvas, table, kTableX, kTableY, kGenreScore, 1);
    // Each name's cells (three, two and three characters of 16 dots) hold
    // glyphs; the cell after 表示 stays empty (its trail byte is no name of
    // its own).
    EXPECT_GT(InkIn(mode, kTableX + 64, kTableY + 16, 48, 16), 40) << "ピップ";
    EXPECT_GT(InkIn(mode, kTableX + 64, kTableY + 32, 32, 16), 40) << "表示";
    EXPECT_EQ(InkIn(mode, kTableX + 96, kTableY + 32, 32, 16), 0) << "after 表示";
    EXPECT_GT(InkIn(mode, kTableX + 64, kTableY + 48, 48, 16), 20) << "abc";
    EXPECT_EQ(InkIn(mode, kTableX + 16, kTableY + 64, 200, 16), 0) << "the empty fourth place";
    EXPECT_TRUE(SaveBackBufferPicture(m_Screen, mode, std::string("RankingTable-") + mode.Name + ".bmp"));
}

INSTANTIATE_TEST_SUITE_P(Modes, cRankingShowTest, testing::ValuesIn(kWindowModes), ModeName);

}  // namespace
