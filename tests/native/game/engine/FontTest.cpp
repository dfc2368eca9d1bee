// The font renderer's layout through the recording display: where each
// glyph, letter picture and box goes, what is measured, and what a bounded
// format buffer keeps.

#include <gtest/gtest.h>

#include <string>

#include "SoftwareDisplay.h"
#include "game/engine/Font.h"
#include "game/engine/RecordingBackend.h"

namespace {

// Checks text layout by the drawing calls the font issues, not by pixels. The fixture opens a
// software display of the regime a test asks for, puts a recording backend on it, creates a Font
// from a config and draws; the test then picks out the recorded text, copy and fill calls. Glyphs
// and ExpectGlyphs reduce the text calls to position and string and compare them in order. Open
// has to come before Font::Create, since the config points at surfaces made there. The tests at
// the end call the colour and line-length functions without a font.
struct sGlyph {
    int32_t X, Y;
    std::string Text;
};

std::vector<sGlyph> Glyphs(const cRecordingBackend& rec)
{
    std::vector<sGlyph> glyphs;
    // Fills and copies are dropped, and the remaining calls keep the order they were drawn in.
    for (const sDrawCall& c : rec.Calls(eDrawOp::Text)) {
        glyphs.push_back({c.X, c.Y, c.Text});
    }
    return glyphs;
}

void ExpectGlyphs(const std::vector<sGlyph>& glyphs, const std::vector<sGlyph>& expect)
{
    // A size mismatch returns from this helper, which keeps the loop from reading past the shorter
    // list; the calling test carries on.
    ASSERT_EQ(expect.size(), glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(expect[i].X, glyphs[i].X) << i;
        EXPECT_EQ(expect[i].Y, glyphs[i].Y) << i;
        EXPECT_EQ(expect[i].Text, glyphs[i].Text) << i;
    }
}

// A display of one regime with a recording backend on top; in Direct3D its
// surfaces count as video memory, so text goes straight to the destination.
class cFontTest : public testing::Test {
protected:
    void Open(eDisplayRegime regime)
    {
        // Called by the tests and not from SetUp, because each picks its own regime and one opens
        // two in turn.
        m_pDisplay = std::make_unique<cSoftwareDisplay>(regime, 1, 640, 480);
        m_pBox = m_pDisplay->Surface(640, 200);
        // Room for 26 letter cells, each 16 wide.
        m_pLetters = m_pDisplay->Surface(16 * 26, 20);
        m_pRec = std::make_unique<cRecordingBackend>(*m_pDisplay, m_pDisplay->Backend());
        m_pRec->SetDeviceSurfaces(IsDirect3D(regime));
    }
    void TearDown() override
    {
        // The font goes first, while its display still exists, then the recorder that refers to
        // the display, then the display. One test never calls Open, so Release also has to accept
        // a font that was not created.
        m_Font.Release();
        m_pRec.reset();
        m_pDisplay.reset();
    }
    sFontConfig Fixed() const
    {
        sFontConfig c;
        c.Face = "MS Gothic";
        c.CharWidth = 8;
        c.CharHeight = 12;
        // A cell width above zero gives fixed pitch; tests of proportional text set it to 0.
        c.CellWidth = 16;
        c.LineHeight = 20;
        c.Color = 5;
        c.BoxPicture = m_pBox;
        c.FrameThickness = 2;
        c.FrameColor = 3;
        return c;
    }

    std::unique_ptr<cSoftwareDisplay> m_pDisplay;
    std::unique_ptr<cRecordingBackend> m_pRec;
    DDSURFACEDATA* m_pBox = nullptr;
    DDSURFACEDATA* m_pLetters = nullptr;
    Font m_Font;
    cDisplay& Screen() { return *m_pDisplay; }
};

// Single-byte glyphs sit an eighth of a cell in and a sixteenth of a line
// less one down; double-byte glyphs at the cell's corner.
TEST_F(cFontTest, FixedPitchCellsForSingleAndDoubleByteCharacters)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // The two bytes 82 A0 are one Shift-JIS character and take one cell, so it lands at 116. The
    // line feed goes back to x = 100 and down by 20. For single bytes the offsets are 16 / 8 = 2
    // across and 20 / 16 - 1 = 0 down.
    m_Font.Draw(DDBackBuffer(Screen()), 100, 50, "a\x82\xA0\nb", 0);
    ExpectGlyphs(Glyphs(*m_pRec), {{100 + 2, 50 + 0, "a"}, {116, 50, "\x82\xA0"}, {100 + 2, 70 + 0, "b"}});
    EXPECT_EQ(DDBackBuffer(Screen()), m_pRec->Calls(eDrawOp::BeginText)[0].Dest) << "straight into the destination";
}

TEST_F(cFontTest, CentredGlyphsAreMeasuredOneByOne)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // Set after Create, so the flag has to be read when drawing.
    m_Font.m_bCenterInCell = 1;
    m_Font.Draw(DDBackBuffer(Screen()), 100, 50, "a\x82\xA0", 0);
    // The software display measures 8 pixels a byte and 12 high.
    ExpectGlyphs(Glyphs(*m_pRec), {{100 + 8 - 4, 50 + 10 - 6, "a"}, {116 + 8 - 8, 50 + 10 - 6, "\x82\xA0"}});
}

TEST_F(cFontTest, TheFullWidthSpaceTakesACellButIsNotDrawnInDirect3D)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // letter a would become part of \x40.
    m_Font.Draw(DDBackBuffer(Screen()), 0, 0,
                "\x81\x40"
                "a",
                0);
    ExpectGlyphs(Glyphs(*m_pRec), {{16 + 2, -1 + 1, "a"}});
}

TEST_F(cFontTest, LettersArePicturesFromTheStrip)
{
    Open(eDisplayRegime::Direct3D32);
    sFontConfig c = Fixed();
    c.LetterPictures = m_pLetters;
    ASSERT_TRUE(m_Font.Create(Screen(), c));
    // The strip holds one cell per letter starting at a. For c, the third, the source is x = 32
    // and the destination 10 + 32 = 42, without the small inset that drawn glyphs get.
    m_Font.Draw(DDBackBuffer(Screen()), 10, 20, "abc", 0);
    EXPECT_TRUE(Glyphs(*m_pRec).empty());
    const std::vector<sDrawCall> pictures = m_pRec->Calls(eDrawOp::Blt);
    ASSERT_EQ(3u, pictures.size());
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_pLetters, pictures[i].Src);
        EXPECT_EQ(10 + 16 * i, pictures[i].X);
        EXPECT_EQ(16 * i, pictures[i].SrcX);
        EXPECT_EQ(16, pictures[i].W);
        EXPECT_EQ(20, pictures[i].H);
        EXPECT_EQ(kBltKeyed, pictures[i].Flags);
    }
    // A plain text draws the letters as letters; the picture pass runs too.
    m_pRec->Clear();
    m_Font.Draw(DDBackBuffer(Screen()), 10, 20, "ab", 1);
    EXPECT_EQ(2u, Glyphs(*m_pRec).size());
    EXPECT_EQ(2u, m_pRec->Calls(eDrawOp::Blt).size());
}

// Two lines (three double-byte characters, then two letters) in cells of
// 16 and lines of 20: 48 by 40, plus the margin.
TEST_F(cFontTest, ABoxAroundAMeasuredText)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // Width and height of 0 ask for the measured size. The margin of 6 is added once to the width,
    // 54 in all, and not to the height.
    m_Font.DrawTextInBox(DDBackBuffer(Screen()), 30, 40, 0, 0, "\x82\xA0\x82\xA2\x82\xA4\nab", 6);
    const std::vector<sDrawCall> boxes = m_pRec->Calls(eDrawOp::Blt);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(m_pBox, boxes[0].Src);
    EXPECT_EQ(30, boxes[0].X);
    EXPECT_EQ(6 + 48, boxes[0].W);
    EXPECT_EQ(40, boxes[0].H);
    EXPECT_EQ(4u, m_pRec->Calls(eDrawOp::Fill).size()) << "the frame";
    // The first glyph is double-byte, so no inset is added to 36.
    EXPECT_EQ(30 + 6, Glyphs(*m_pRec)[0].X) << "the text starts after the margin";
}

TEST_F(cFontTest, ABoxCentredOnItsPicture)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // The centre is that of the 640 x 200 box picture, not of the 640 x 480 screen: x = 320 - 100
    // = 220 and y = 100 - 50 = 50.
    m_Font.DrawBox(DDBackBuffer(Screen()), kCentreBox, kCentreBox, 200, 100);
    const std::vector<sDrawCall> boxes = m_pRec->Calls(eDrawOp::Blt);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(640 / 2 - 200 / 2, boxes[0].X);
    EXPECT_EQ(200 / 2 - 100 / 2, boxes[0].Y);
}

// DirectDraw draws into the work surface (cleared to colour 0 over the
// measured size) and copies it keyed.
TEST_F(cFontTest, DirectDrawGoesThroughTheWorkSurface)
{
    Open(eDisplayRegime::DirectDraw32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // The longest line has three characters and there are two lines, so the work area is 48 by 40.
    m_Font.Draw(DDBackBuffer(Screen()), 100, 50, "ab\ncde", 0);
    const std::vector<sDrawCall> fills = m_pRec->Calls(eDrawOp::Fill);
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(&m_Font.m_Work, fills[0].Dest);
    EXPECT_EQ(3 * 16, fills[0].W);
    EXPECT_EQ(2 * 20, fills[0].H);
    EXPECT_EQ(&m_Font.m_Work, m_pRec->Calls(eDrawOp::BeginText)[0].Dest);
    // Only the inset of 2 is left here; the 100 of the destination comes in with the copy.
    EXPECT_EQ(2, Glyphs(*m_pRec)[0].X) << "drawn at the work surface's corner";
    const std::vector<sDrawCall> copies = m_pRec->Calls(eDrawOp::Blt);
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ(&m_Font.m_Work, copies[0].Src);
    EXPECT_EQ(100, copies[0].X);
    EXPECT_EQ(48, copies[0].W);
    EXPECT_EQ(kBltKeyed, copies[0].Flags);
}

TEST_F(cFontTest, ProportionalTextIsMeasuredInDirectDrawOnly)
{
    Open(eDisplayRegime::DirectDraw32);
    sFontConfig c = Fixed();
    c.CellWidth = 0;
    c.LineHeight = 30;
    ASSERT_TRUE(m_Font.Create(Screen(), c));
    // An empty line adds 20 whatever the line height.
    const sTextSize size = m_Font.Measure("ab\n\ncde");
    // The widest line counts: cde, at 8 pixels a byte, gives 24.
    EXPECT_EQ(3 * 8, size.Width);
    EXPECT_EQ(30 + 20 + 30, size.Height);
    // Drawing moves down the full 30 for the empty line too, although measuring counted 20 for it.
    // Each line is a single text call, the empty one included.
    m_Font.Draw(DDBackBuffer(Screen()), 0, 0, "ab\n\ncde", 0);
    ExpectGlyphs(Glyphs(*m_pRec), {{0, 0, "ab"}, {0, 30, ""}, {0, 60, "cde"}});
    // The same order as TearDown. Open assigns the new display first, which would destroy the old
    // one while the font and recorder still refer to it.
    m_Font.Release();
    m_pRec.reset();
    m_pDisplay.reset();
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), c));
    // Proportional text has no measured width in Direct3D, so the box below is still copied, but 0
    // wide.
    EXPECT_EQ(0, m_Font.Measure("ab").Width);
    m_Font.DrawTextInBox(DDBackBuffer(Screen()), 10, 10, 0, 0, "ab", 0);
    EXPECT_EQ(0, m_pRec->Calls(eDrawOp::Blt)[0].W) << "an empty box";
}

TEST_F(cFontTest, FormattedTextIsCutToItsBufferAtACharacterBoundary)
{
    Open(eDisplayRegime::Direct3D32);
    sFontConfig c = Fixed();
    // Proportional pitch draws a line in one call, which lets the test compare the whole kept
    // string.
    c.CellWidth = 0;
    ASSERT_TRUE(m_Font.Create(Screen(), c));
    // Printf keeps at most 255 bytes. After 254 single bytes only the first half of the next
    // character would fit, so the text ends at 254.
    const std::string filler(254, 'x');
    m_Font.Printf(DDBackBuffer(Screen()), 0, 0, "%s%s", filler.c_str(),
                  "\x82\xA0"
                  "tail");
    ASSERT_EQ(1u, Glyphs(*m_pRec).size());
    EXPECT_EQ(filler, Glyphs(*m_pRec)[0].Text) << "255 bytes would split the double-byte character";
    m_pRec->Clear();
    const std::string longer(600, 'y');
    // The boxed form has a larger limit: 511 of the 600 bytes are kept.
    m_Font.PrintfInBox(DDBackBuffer(Screen()), 0, 0, 10, 10, "%s", longer.c_str());
    ASSERT_EQ(1u, Glyphs(*m_pRec).size());
    EXPECT_EQ(511u, Glyphs(*m_pRec)[0].Text.size());
}

TEST_F(cFontTest, MeasuringALineLooksAtItsFirst511Bytes)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // Although the line has 700 characters, the width is 511 * 16 = 8176.
    EXPECT_EQ(511 * 16, m_Font.MeasureFixed(std::string(700, 'z').c_str()).Width);
}

TEST_F(cFontTest, TheDigitStripIsTenCellsOnAClearedSurface)
{
    Open(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    // Ten cells of 16 by one line of 20.
    DDSURFACEDATA* strip = m_pDisplay->Surface(160, 20);
    m_pRec->Clear();
    DrawDigitStrip(strip, m_Font);
    const std::vector<sDrawCall> fills = m_pRec->Calls(eDrawOp::Fill);
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(160, fills[0].W);
    EXPECT_EQ(PalNumToRGB(Screen(), 0), fills[0].Colour) << "colour 0: transparent";
    const std::vector<sGlyph> glyphs = Glyphs(*m_pRec);
    ASSERT_EQ(10u, glyphs.size());
    // The digit 9 sits in the tenth cell: 144 plus the inset of 2.
    EXPECT_EQ(9 * 16 + 2, glyphs[9].X);
    EXPECT_EQ("9", glyphs[9].Text);
}

TEST_F(cFontTest, FontsTakeIdsAndJoinTheListThatRecoveryWalks)
{
    Open(eDisplayRegime::Direct3D32);
    Font second;
    ASSERT_TRUE(m_Font.Create(Screen(), Fixed()));
    ASSERT_TRUE(second.Create(Screen(), Fixed()));
    EXPECT_EQ(m_Font.m_nId + 1, second.m_nId);
    ASSERT_EQ(2u, FontList(Screen()).size());
    FontsDeviceLost(Screen());
    RestoreFonts(Screen());
    // Each of the two fonts on the list is reported lost once and reset once.
    EXPECT_EQ(2u, m_pRec->Calls(eDrawOp::FontLost).size());
    EXPECT_EQ(2u, m_pRec->Calls(eDrawOp::FontReset).size());
    // Release also takes the font off the display's list, so it has to come before the local font
    // goes away.
    second.Release();
    EXPECT_EQ(1u, FontList(Screen()).size());
}

TEST_F(cFontTest, ThePicturesOfADefinitionComeFromTheDisplaysSurfaces)
{
    // This test opens its own display on a table of two surfaces and leaves the fixture's
    // unopened.
    DDSURFACEDATA surfaces[2];
    cDisplay screen;
    cSoftwareBackend backend;
    sDisplayConfig config;
    config.lpSurfaces = surfaces;
    config.nSurfaceCount = 2;
    ASSERT_TRUE(backend.Open(screen, config));
    FONTDEF defs[2];
    defs[0].nBoxPicture = 1;
    defs[0].nLetterPictures = 7;  // names no surface
    defs[1].nBoxPicture = -1;
    Font fonts[2];
    // Picture numbers outside the table, 7 and -1, don't fail the creation; they leave a null
    // picture, and for letters a cleared flag as well.
    EXPECT_EQ(1, CreateFonts(screen, fonts, defs, 2));
    EXPECT_EQ(&surfaces[1], fonts[0].m_lpBoxPicture);
    EXPECT_EQ(nullptr, fonts[0].m_lpLetterPictures);
    EXPECT_EQ(0, fonts[0].m_bHasLetterPictures);
    EXPECT_EQ(nullptr, fonts[1].m_lpBoxPicture);
    // Both fonts are released while their display is still open.
    fonts[0].Release();
    fonts[1].Release();
    backend.Close();
}

TEST(FontColourTest, EachModeHasItsOwnForm)
{
    {
        cSoftwareDisplay display(eDisplayRegime::Direct3D16);
        DDSrcPalette(display)[5] = {10, 20, 30, 0};
        // Even on a 16-bit display Direct3D text takes a full 32-bit ARGB colour: 10, 20, 30 are
        // 0A, 14, 1E under an opaque alpha.
        EXPECT_EQ(0xFF0A141Eu, FontColourValue(display, 5));
    }
    {
        cSoftwareDisplay display(eDisplayRegime::DirectDraw32);
        DDSrcPalette(display)[5] = {10, 20, 30, 0};
        // Red is in the lowest byte here, the reverse of the ARGB form.
        EXPECT_EQ(10u | (20u << 8) | (30u << 16), FontColourValue(display, 5)) << "a GDI colour";
    }
    cSoftwareDisplay display(eDisplayRegime::DirectDraw16);
    DDSrcPalette(display)[5] = {31, 63, 15, 0};  // channel units of R5G6B5
    // The channel units are widened to eight bits: 31 and 63 become 255, and 15 * 255 / 31 is 123.
    EXPECT_EQ(255u | (255u << 8) | ((15u * 255 / 31) << 16), FontColourValue(display, 5));
}

TEST(LineLengthTest, CountsToTheFirstLineFeed)
{
    // The line feed isn't counted, and without one the end of the string ends the line.
    EXPECT_EQ(3, LineLength("abc\ndef"));
    EXPECT_EQ(2, LineLength("ab"));
    EXPECT_EQ(0, LineLength("\n"));
}

}  // namespace
