// Text on a real display: Japanese text in a framed box in each windowed
// mode (kept as a picture to look at), the same text drawn pixel for pixel
// alike by Direct3D and DirectDraw, and text that draws again after the
// Direct3D device has been lost and restored.

#include "DisplayFixture.h"

#include <algorithm>
#include <vector>

#include "game/engine/Font.h"
#include "game/engine/RecordingBackend.h"

namespace {

constexpr int32_t kTextColour = 100;
constexpr int32_t kBoxColour = 60;
constexpr int32_t kFrameColour = 200;
const char kJapanese[] = "日本語のテキスト、表示\nABC abc 123";

class cTextFixture : public cDisplayFixture {
protected:
    void MakeFont()
    {
        ASSERT_NO_FATAL_FAILURE(MakeFilledPicture(&m_Box, 400, 120, kBoxColour));
        sFontConfig c;
        c.Face = "ＭＳ ゴシック";
        c.CharWidth = 10;
        c.CharHeight = 20;
        c.CellWidth = 20;
        c.LineHeight = 24;
        c.Color = kTextColour;
        c.BoxPicture = &m_Box;
        c.FrameThickness = 2;
        c.FrameColor = kFrameColour;
        ASSERT_TRUE(m_Font.Create(m_Screen, c));
    }
    void TearDown() override
    {
        m_Font.Release();
        DDReleaseSurface(&m_Box);
        cDisplayFixture::TearDown();
    }
    // Pixels of the area that glyphs cover: not the background colour
    // (glyph edges may be smoothed, so the text colour itself is not asked).
    int32_t GlyphPixels(const sMode& mode, int32_t x, int32_t y, int32_t w, int32_t h, int32_t background)
    {
        cReadBack rb(mode, DDBackBuffer(m_Screen));
        EXPECT_TRUE(rb.IsLocked());
        int32_t count = 0;
        for (int32_t yy = y; yy < y + h; ++yy) {
            for (int32_t xx = x; xx < x + w; ++xx) {
                count += rb.Matches(xx, yy, background) ? 0 : 1;
            }
        }
        return count;
    }
    // The back buffer as a 24-bit picture beside the test program.
    void SavePicture(const sMode& mode, const std::string& name)
    {
        EXPECT_TRUE(SaveBackBufferPicture(m_Screen, mode, name));
    }

    DDSURFACEDATA m_Box;
    Font m_Font;
};

class cTextInBoxTest : public cTextFixture, public testing::WithParamInterface<sMode> {};

TEST_P(cTextInBoxTest, JapaneseTextIsDrawnInItsFramedBox)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    ASSERT_NO_FATAL_FAILURE(MakeFont());
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    m_Font.DrawTextInBox(DDBackBuffer(m_Screen), 100, 100, 0, 0, kJapanese, 8);
    // Eleven cells of 20 on the longest line, two lines of 24.
    const int32_t w = 8 + 11 * 20;
    const int32_t h = 2 * 24;
    {
        cReadBack rb(mode, DDBackBuffer(m_Screen));
        EXPECT_TRUE(rb.Matches(100 + w - 1, 100 + h - 1, kBoxColour)) << "the box's last pixel";
        EXPECT_TRUE(rb.Matches(100 + w, 100 + h, kFrameColour)) << "the frame outside it";
        EXPECT_TRUE(rb.Matches(100 + w + 2, 100 + h + 2, 40)) << "nothing past the frame";
    }
    EXPECT_GT(GlyphPixels(mode, 100, 100, w, h, kBoxColour), 300) << "the glyphs show";
    SavePicture(mode, std::string("TextInBox-") + mode.Name + ".bmp");
    // Shown in the window as the game loop presents it.
    ASSERT_EQ(1, DDPresent(m_Screen));
    if (!mode.bDirect3D) {
        POINT origin = {0, 0};
        ClientToScreen(m_hWnd, &origin);
        RECT client = {origin.x, origin.y, origin.x + 640, origin.y + 480};
        ASSERT_TRUE(SUCCEEDED(
            DDPrimarySurface(m_Screen)->Blt(&client, DDBackBufferSurface(m_Screen), nullptr, DDBLT_WAIT, nullptr)));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, cTextInBoxTest, testing::ValuesIn(kWindowModes), ModeName);

// What a pixel of a text's box shows.
enum class eTextPixel : uint8_t { Box, Text, Other };

class cTextMatchTest : public cTextFixture {
protected:
    // The text of a menu drawn in its box on the display in the mode with the
    // font of the game's menus, left aligned and centred in its cells: what
    // each pixel of the boxes shows. Closes the display again.
    std::vector<eTextPixel> TextPixels(const sMode& mode)
    {
        std::vector<eTextPixel> pixels;
        if (Open(mode) != eOpen::Opened) {
            ADD_FAILURE() << mode.Name << " did not open";
            return pixels;
        }
        LoadPictures();
        MakeFont();
        DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
        m_Font.m_bCenterInCell = 0;
        m_Font.DrawTextInBox(DDBackBuffer(m_Screen), 100, 100, 0, 0, kJapanese, 8);
        m_Font.m_bCenterInCell = 1;
        m_Font.DrawTextInBox(DDBackBuffer(m_Screen), 100, 200, 0, 0, kJapanese, 8);
        {
            cReadBack rb(mode, DDBackBuffer(m_Screen));
            for (int32_t top : {100, 200}) {
                for (int32_t y = top; y < top + 2 * 24; ++y) {
                    for (int32_t x = 100; x < 100 + 8 + 11 * 20; ++x) {
                        pixels.push_back(rb.Matches(x, y, kBoxColour)    ? eTextPixel::Box
                                         : rb.Matches(x, y, kTextColour) ? eTextPixel::Text
                                                                         : eTextPixel::Other);
                    }
                }
            }
        }
        SavePicture(mode, std::string("TextMatch-") + mode.Name + ".bmp");
        m_Font.Release();
        DDReleaseSurface(&m_Box);
        DDUnInit(m_Screen);
        return pixels;
    }
};

// Direct3D draws the pixels DirectDraw's glyphs draw, each texel on one
// pixel and in the text colour itself: a glyph blurred by filtering or
// shifted by half a pixel covers others, and one drawn see-through shows
// other colours.
TEST_F(cTextMatchTest, Direct3DTextCoversWhatDirectDrawsDoesInTheTextColour)
{
    const std::vector<eTextPixel> direct3D = TextPixels({"Direct3D32Window", 1, 32, 1});
    const std::vector<eTextPixel> directDraw = TextPixels({"DirectDrawWindow", 0, 0, 1});
    ASSERT_EQ(direct3D.size(), directDraw.size());
    size_t covered = 0;
    size_t differ = 0;
    size_t otherColours = 0;
    for (size_t i = 0; i < direct3D.size(); ++i) {
        covered += directDraw[i] == eTextPixel::Text ? 1 : 0;
        differ += direct3D[i] != directDraw[i] ? 1 : 0;
        otherColours += direct3D[i] == eTextPixel::Other ? 1 : 0;
    }
    EXPECT_GT(covered, 600u) << "DirectDraw's glyphs show";
    EXPECT_LE(differ * 100, covered) << differ << " of " << covered << " glyph pixels differ";
    EXPECT_EQ(0u, otherColours) << "Direct3D glyph pixels not in the text colour";
}

class cTextRecoveryTest : public cTextFixture {};

// The font's device objects are told of the lost device before the reset
// and of the reset afterwards: the reset succeeds and the text draws again.
TEST_F(cTextRecoveryTest, TextDrawsAgainAfterALostDevice)
{
    const sMode mode = {"Direct3D32Window", 1, 32, 1};
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    ASSERT_NO_FATAL_FAILURE(MakeFont());
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    m_Font.Draw(DDBackBuffer(m_Screen), 50, 50, kJapanese, 0);
    const int32_t before = GlyphPixels(mode, 50, 50, 260, 48, 40);
    ASSERT_GT(before, 300);
    DDPresent(m_Screen);
    {
        cRecordingBackend rec(m_Screen, *DDBackend(m_Screen));
        DDReleaseVideoMemoryObjects(m_Screen);
        ASSERT_EQ(1, DDResetAndRecreate(m_Screen)) << LogText();
        std::vector<eDrawOp> fontSteps;
        for (const sDrawCall& c : rec.Calls()) {
            if (c.Op == eDrawOp::FontLost || c.Op == eDrawOp::FontReset) {
                fontSteps.push_back(c.Op);
            }
        }
        EXPECT_EQ((std::vector<eDrawOp>{eDrawOp::FontLost, eDrawOp::FontReset}), fontSteps)
            << "told of the loss before the reset and of the reset after it";
    }
    EXPECT_TRUE(DDRedrawNeeded(&m_Font.m_Work)) << "the work surface came back empty";
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    m_Font.Draw(DDBackBuffer(m_Screen), 50, 50, kJapanese, 0);
    EXPECT_EQ(before, GlyphPixels(mode, 50, 50, 260, 48, 40));
    EXPECT_EQ(1, DDPresent(m_Screen));
}

}  // namespace
