// Frames, numbers, the strip effects and the palette operations as the
// copies and fills they make; the whole-screen fades step by step.

#include <gtest/gtest.h>

#include <cmath>

#include "SoftwareDisplay.h"
#include "game/engine/Primitives.h"
#include "game/engine/RecordingBackend.h"

namespace {

// Checks drawing operations by the calls they send to the display and, for backdrops and fades, by
// the resulting pixels or palette. A recording backend placed over a software display keeps the
// calls, and the Expect helpers compare them in order with hand-worked rectangles. Recorded calls
// pile up until Clear, so a test with several steps either clears between them or indexes into the
// whole list. Fades keep their progress in an sFadeAngles that must be the same object from call
// to call.
struct sRect {
    int32_t X, Y, W, H;
};
// One size serves source and destination, since these copies do not scale.
struct sCopy {
    int32_t X, Y, W, H, SrcX, SrcY;
};

// Each call at its destination rectangle, and for copies its source point.
void ExpectCalls(const std::vector<sDrawCall>& calls, const std::vector<sCopy>& expect, bool bSource)
{
    // Stops the helper before the loop, which would otherwise index past the end of the shorter
    // list.
    ASSERT_EQ(expect.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(expect[i].X, calls[i].X) << i;
        EXPECT_EQ(expect[i].Y, calls[i].Y) << i;
        EXPECT_EQ(expect[i].W, calls[i].W) << i;
        EXPECT_EQ(expect[i].H, calls[i].H) << i;
        if (bSource) {
            EXPECT_EQ(expect[i].SrcX, calls[i].SrcX) << i;
            EXPECT_EQ(expect[i].SrcY, calls[i].SrcY) << i;
        }
    }
}

void ExpectFills(const std::vector<sDrawCall>& calls, const std::vector<sRect>& expect)
{
    std::vector<sCopy> rects;
    for (const sRect& r : expect) {
        // The zero source point is a filler that the comparison skips.
        rects.push_back({r.X, r.Y, r.W, r.H, 0, 0});
    }
    ExpectCalls(calls, rects, false);
}

void ExpectCopies(const std::vector<sDrawCall>& calls, const std::vector<sCopy>& expect)
{
    ExpectCalls(calls, expect, true);
}

class cCompositionTest : public testing::Test {
protected:
    cCompositionTest() : m_Display(eDisplayRegime::DirectDraw32, 1, 200, 200)
    {
        m_pSrc = m_Display.Surface(64, 64);
        m_pRec = std::make_unique<cRecordingBackend>(m_Display, m_Display.Backend());
    }
    std::vector<sDrawCall> Copies() { return m_pRec->Calls(eDrawOp::Blt); }

    cSoftwareDisplay m_Display;
    DDSURFACEDATA* m_pSrc = nullptr;
    // Declared after the display it is built on, so it is destroyed first.
    std::unique_ptr<cRecordingBackend> m_pRec;
};

TEST_F(cCompositionTest, AFrameIsFourFillsInsideItsRectangle)
{
    DDDrawFrame(DDBackBuffer(m_Display), 10, 20, 30, 40, 2, 7);
    // The lower bar starts at 20 + 40 - 2 = 58 and the right one at 10 + 30 - 2 = 38. The side
    // bars run the full height, so the corners are filled twice.
    ExpectFills(m_pRec->Calls(eDrawOp::Fill), {{10, 20, 30, 2}, {10, 58, 30, 2}, {10, 20, 2, 40}, {38, 20, 2, 40}});
}

TEST_F(cCompositionTest, AFramedPictureHasItsFrameOutside)
{
    DDBltFrame(DDBackBuffer(m_Display), 10, 20, 30, 40, m_pSrc, 3, 7);
    ExpectCopies(Copies(), {{10, 20, 30, 40, 0, 0}});
    EXPECT_EQ(kBltAll, Copies()[0].Flags);
    // The thickness is added around the picture: the frame starts at 10 - 3 = 7 and 20 - 3 = 17
    // and is 30 + 6 by 40 + 6, with the far bars directly at the picture's edges, 40 and 60.
    ExpectFills(m_pRec->Calls(eDrawOp::Fill), {{7, 17, 36, 3}, {7, 60, 36, 3}, {7, 17, 3, 46}, {40, 17, 3, 46}});
}

TEST_F(cCompositionTest, NumbersAreDigitCellsFromTheStrip)
{
    const sDigitStrip strip = {m_pSrc, 2, 5, 6, 8};
    DrawNumber(DDBackBuffer(m_Display), 100, 50, strip, kBltKeyed, 407, 0, false);
    // Digit k lies at column 2 + 6k of the strip, so 4, 0 and 7 come from columns 26, 2 and 44.
    ExpectCopies(Copies(), {{100, 50, 6, 8, 2 + 6 * 4, 5}, {106, 50, 6, 8, 2, 5}, {112, 50, 6, 8, 2 + 6 * 7, 5}});
    m_pRec->Clear();
    DrawNumber(DDBackBuffer(m_Display), 100, 50, strip, kBltKeyed, 0, 0, false);
    // Zero still draws one digit.
    ExpectCopies(Copies(), {{100, 50, 6, 8, 2, 5}});
    m_pRec->Clear();
    // 7 with at least three digits: two empty widths, halved when centred.
    DrawNumber(DDBackBuffer(m_Display), 100, 50, strip, kBltKeyed, 7, 3, true);
    ExpectCopies(Copies(), {{106, 50, 6, 8, 2 + 6 * 7, 5}});
    m_pRec->Clear();
    DrawNumber(DDBackBuffer(m_Display), 100, 50, strip, kBltKeyed, 7, 3, false);
    // Without centring, both empty cells stay in front: 100 + 2 * 6 = 112.
    ExpectCopies(Copies(), {{112, 50, 6, 8, 2 + 6 * 7, 5}});
}

int32_t WaveShift(double amplitude, int32_t phase, double accumulator, int32_t cycles)
{
    // Angles are in degrees, and the cast cuts toward zero: 5 sin 288 = -4.76 becomes -4, where
    // rounding down would give -5.
    return static_cast<int32_t>(amplitude * std::sin((phase + accumulator) * cycles * 0.017453292519943295));
}

TEST_F(cCompositionTest, AWaveShiftsEachStripAlongASine)
{
    // Columns of 4, 4 and 2 over a width of 10; strip k uses (k + 1) * 4 * 360 / 10 degrees.
    DDBltWave(DDBackBuffer(m_Display), 20, 30, 10, 16, 1, 5.0, 0, 4, m_pSrc, 3, 4, kBltKeyed, true);
    // The shifts are 2, -4 and 4, so the strips start at rows 32, 26 and 34. The last strip takes
    // the two columns left over.
    ExpectCopies(Copies(), {{20, 30 + WaveShift(5.0, 0, 144.0, 1), 4, 16, 3, 4},
                            {24, 30 + WaveShift(5.0, 0, 288.0, 1), 4, 16, 7, 4},
                            {28, 30 + WaveShift(5.0, 0, 432.0, 1), 2, 16, 11, 4}});
    EXPECT_EQ(2, WaveShift(5.0, 0, 144.0, 1)) << "5 sin 144 = 2.94";
    m_pRec->Clear();
    // Rows: 16 high in strips of 8, two cycles, phase 30.
    DDBltWave(DDBackBuffer(m_Display), 20, 30, 10, 16, 2, 3.0, 30, 8, m_pSrc, 3, 4, kBltKeyed, false);
    // Both strips move right by 2: (30 + 180) * 2 = 420 and (30 + 360) * 2 = 780 degrees are both
    // 60 within a turn, and 3 sin 60 = 2.6.
    ExpectCopies(Copies(), {{20 + WaveShift(3.0, 30, 180.0, 2), 30, 10, 8, 3, 4},
                            {20 + WaveShift(3.0, 30, 360.0, 2), 38, 10, 8, 3, 12}});
    m_pRec->Clear();
    // A strip size of zero or less draws nothing, unlike the split, which then copies the picture
    // whole.
    DDBltWave(DDBackBuffer(m_Display), 20, 30, 10, 16, 1, 5.0, 0, 0, m_pSrc, 3, 4, kBltKeyed, true);
    DDBltWave(DDBackBuffer(m_Display), 20, 30, 10, 16, 1, 5.0, 0, -2, m_pSrc, 3, 4, kBltKeyed, true);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(cCompositionTest, ASplitMovesOddStripsOneWayThenEvenStripsTheOther)
{
    // Width 10 in strips of 3: strip 1 up, then 0 and 2 down; column 9 is left out.
    DDBltSplit(DDBackBuffer(m_Display), 20, 30, 10, 16, 3, 5, m_pSrc, 3, 4, kBltKeyed, true);
    // The copies are compared in order, so the odd strip must come first. Ten columns hold three
    // whole strips of 3.
    ExpectCopies(Copies(), {{23, 25, 3, 16, 6, 4}, {20, 35, 3, 16, 3, 4}, {26, 35, 3, 16, 9, 4}});
    m_pRec->Clear();
    DDBltSplit(DDBackBuffer(m_Display), 20, 30, 10, 16, 8, 2, m_pSrc, 3, 4, kBltKeyed, false);
    // Across rows, strip 1 goes left to 20 - 2 = 18 and then strip 0 goes right to 22.
    ExpectCopies(Copies(), {{18, 38, 10, 8, 3, 12}, {22, 30, 10, 8, 3, 4}});
    m_pRec->Clear();
    DDBltSplit(DDBackBuffer(m_Display), 20, 30, 10, 16, 0, 5, m_pSrc, 3, 4, kBltKeyed, true);
    ExpectCopies(Copies(), {{20, 30, 10, 16, 3, 4}});
}

TEST_F(cCompositionTest, ATurnInDepthNarrowsThenWidensWithThePictureBehind)
{
    DDSURFACEDATA* back = m_Display.Surface(16, 16);
    const sTurnPictures pictures = {m_pSrc, 1, 2, back, 3, 4, 10, 8};
    // w = 10: steps 0-4 front 0..4, 5-9 back 4..0, 10-14 back 0..4, 15-19 front 4..0.
    const int32_t insets[20] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
    for (int32_t step = 0; step < 20; ++step) {
        m_pRec->Clear();
        DDBltRotateDepth(DDBackBuffer(m_Display), 50, 60, 10, 8, pictures, kBltKeyed, step, 0);
        const std::vector<sDrawCall> calls = m_pRec->Calls(eDrawOp::BltStretch);
        ASSERT_EQ(1u, calls.size()) << step;
        // The back shows for the middle ten of the twenty steps. The switches fall at steps 5 and
        // 15, where the picture is at its narrowest.
        const bool bBack = step >= 5 && step < 15;
        EXPECT_EQ(50 + insets[step], calls[0].X) << step;
        // The inset comes off both sides: the largest, 4, leaves 10 - 8 = 2 columns, so the width
        // never reaches zero here.
        EXPECT_EQ(10 - 2 * insets[step], calls[0].W) << step;
        EXPECT_EQ(bBack ? back : m_pSrc, calls[0].Src) << step;
        EXPECT_EQ(bBack ? 3 : 1, calls[0].SrcX) << step;
        // The source keeps its full width at each step; the narrowing comes from the stretch
        // alone.
        EXPECT_EQ(10, calls[0].SrcW);
    }
    m_pRec->Clear();
    DDBltRotateDepth(DDBackBuffer(m_Display), 50, 60, 10, 8, pictures, kBltKeyed, 1, 1);
    const std::vector<sDrawCall> vertical = m_pRec->Calls(eDrawOp::BltStretch);
    ASSERT_EQ(1u, vertical.size());
    // Axis 1 squeezes the height: an inset of 1 gives row 61 and height 8 - 2 = 6.
    EXPECT_EQ(61, vertical[0].Y);
    EXPECT_EQ(6, vertical[0].H);
    m_pRec->Clear();
    DDBltRotateDepth(DDBackBuffer(m_Display), 50, 60, 10, 8, pictures, kBltKeyed, 1, 2);
    EXPECT_TRUE(m_pRec->Calls().empty()) << "axis 2 draws nothing";
}

TEST_F(cCompositionTest, ABurstMovesTheQuartersApart)
{
    DDBltBurst(DDBackBuffer(m_Display), 20, 30, 11, 9, m_pSrc, 1, 2, 3, kBltKeyed);
    // Halves are rounded down, 11 to 5 and 9 to 4, so the odd last column and row are not drawn.
    // The left quarters start at 20 - 3 = 17, the right ones at 20 + 5 + 3 = 28.
    ExpectCopies(Copies(), {{17, 27, 5, 4, 1, 2}, {28, 27, 5, 4, 6, 2}, {17, 37, 5, 4, 1, 6}, {28, 37, 5, 4, 6, 6}});
}

// A backdrop on every display: the picture where its corner puts it, drawn
// once and cut to the place, the rest of the place in the colour, and
// nothing outside the place touched.
TEST(BackdropTest, ThePictureShowsOnceAndTheRestOfThePlaceIsFilled)
{
    constexpr uint32_t kEarlier = 0x55;  // what an earlier frame left
    constexpr uint32_t kColour = 16;
    const sDrawRect place = {4, 2, 56, 40};
    struct sCase {
        const char* What;
        bool bPicture;
        int32_t X, Y;
    };
    // The picture is 24 by 16. At 30, 30 its rows 30 to 45 are cut at the place's end, row 42. At
    // -10, -6 the place starts with the picture's column 14 and row 8.
    const sCase cases[] = {
        {"at the place's corner", true, 4, 2},
        {"moved into the place, past its bottom", true, 30, 30},
        {"moved off the place's top left", true, -10, -6},
        {"wholly off the place", true, 70, 2},
        {"no picture", false, 0, 0},
    };
    for (eDisplayRegime regime : {eDisplayRegime::DirectDraw8, eDisplayRegime::DirectDraw16,
                                  eDisplayRegime::DirectDraw24, eDisplayRegime::DirectDraw32,
                                  eDisplayRegime::Direct3D16, eDisplayRegime::Direct3D32}) {
        cSoftwareDisplay display(regime);
        ASSERT_TRUE(display.IsOpen());
        // Values run from 100 to 199: they fit an 8-bit pixel and cannot equal the earlier frame's
        // 0x55.
        const auto pictureAt = [](int32_t x, int32_t y) { return static_cast<uint32_t>((y * 24 + x) % 100 + 100); };
        DDSURFACEDATA* picture = display.Surface(24, 16, pictureAt);
        DDSURFACEDATA* filled = display.Surface(1, 1);
        DDFillRect(filled, 0, 0, 1, 1, kColour);
        // The pixel for a colour number depends on the regime, so it is read back from a one-pixel
        // fill and not assumed.
        const uint32_t fill = cSoftwareDisplay::Pixel(filled, 0, 0);
        // If the two were equal, a fill spilling outside the place would go unnoticed.
        ASSERT_NE(kEarlier, fill);
        for (const sCase& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(regime) << " " << c.What);
            // A new screen for each case, so nothing drawn by the case before can pass for a right
            // result.
            DDSURFACEDATA* screen = display.Surface(64, 48, [](int32_t, int32_t) { return kEarlier; });
            DDBltBackdrop(screen, place, c.bPicture ? picture : nullptr, c.X, c.Y, kColour);
            int32_t wrong = 0;
            for (int32_t y = 0; y < 48; ++y) {
                for (int32_t x = 0; x < 64; ++x) {
                    const bool bInPlace =
                        x >= place.X && x < place.X + place.W && y >= place.Y && y < place.Y + place.H;
                    const bool bInPicture = c.bPicture && x >= c.X && x < c.X + 24 && y >= c.Y && y < c.Y + 16;
                    // The place is tested first: a picture pixel outside it must still show the
                    // earlier frame.
                    const uint32_t want = !bInPlace ? kEarlier : bInPicture ? pictureAt(x - c.X, y - c.Y) : fill;
                    // Every wrong pixel is counted, but only the first is reported by position.
                    if (cSoftwareDisplay::Pixel(screen, x, y) != want && wrong++ == 0) {
                        ADD_FAILURE() << "first at " << x << "," << y;
                    }
                }
            }
            EXPECT_EQ(0, wrong);
        }
    }
}

TEST(PaletteRangeTest, BlendMovesTheRangeTowardTheColour)
{
    sPalEntry in[256] = {};
    for (int32_t i = 0; i < 256; ++i) {
        in[i] = {static_cast<uint8_t>(i), 100, 200, 0};
    }
    sPalEntry out[256] = {};
    // Changes entries 10 to 12, both included. Level 64 keeps a quarter of the source, so green
    // becomes (6400 + 48960) >> 8 = 216 and red 704 >> 8 = 2.
    BlendPaletteRange(out, 10, 12, 64, 0, 255, 0, in);
    // (c * 64 + t * 192) >> 8
    EXPECT_EQ((11 * 64) >> 8, out[11].Red);
    EXPECT_EQ((100 * 64 + 255 * 192) >> 8, out[11].Green);
    EXPECT_EQ((200 * 64) >> 8, out[11].Blue);
    EXPECT_EQ(1, out[11].Flags);
    EXPECT_EQ(0, out[13].Green) << "outside the range";
    // Source and destination are the same palette here, so blending in place must work. The flag
    // is set even though the colours stay.
    BlendPaletteRange(in, 0, 255, 256, 0, 0, 0, in);
    EXPECT_EQ(77, in[77].Red) << "level 256 keeps the colours";
    EXPECT_EQ(1, in[77].Flags);
    // Level 0 replaces the colours outright with the target.
    BlendPaletteRange(in, -5, 300, 0, 9, 9, 9, in);
    EXPECT_EQ(9, in[255].Red) << "the range is cut to the palette";
}

TEST(PaletteRangeTest, RotationTurnsTheRangeOnEightAndSixteenBitDisplays)
{
    auto rotated = [](eDisplayRegime regime, int32_t count, int32_t direction) {
        cSoftwareDisplay display(regime);
        sPalEntry in[256] = {};
        for (int32_t i = 0; i < 256; ++i) {
            in[i].Red = static_cast<uint8_t>(i);
        }
        sPalEntry out[256] = {};
        RotatePaletteRange(display, out, 1, 4, count, static_cast<ePaletteTurn>(direction), in);
        // Entries 0 and 5 lie just outside the range 1 to 4; they show that the rest of the
        // palette is copied too.
        return std::vector<int32_t>{out[0].Red, out[1].Red, out[2].Red, out[3].Red, out[4].Red, out[5].Red};
    };
    // Direction 0 brings the last entry of the range to its front, and direction 1 sends the first
    // to its end.
    EXPECT_EQ((std::vector<int32_t>{0, 4, 1, 2, 3, 5}), rotated(eDisplayRegime::DirectDraw8, 1, 0));
    EXPECT_EQ((std::vector<int32_t>{0, 2, 3, 4, 1, 5}), rotated(eDisplayRegime::DirectDraw16, 1, 1));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4, 5}), rotated(eDisplayRegime::DirectDraw8, 1, 2)) << "copy only";
    // The output keeps the zeros it was given.
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, 0}), rotated(eDisplayRegime::DirectDraw32, 1, 0))
        << "32-bit: not even the copy";
    // A count larger than the range is cut to it: a whole turn.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4, 5}), rotated(eDisplayRegime::DirectDraw8, 1000, 0));
}

sPalEntry Grey(uint8_t v)
{
    return {v, v, v, 0};
}

TEST(FadeTest, ADirect3DFadeOutLaysBlackOverInStepsAndStartsAgain)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    cRecordingBackend rec(display, display.Backend());
    sPalEntry work[256] = {};
    const sPalEntry source[256] = {};
    // Carries the angle from one call to the next; a new one for each call would repeat the first
    // step for ever.
    sFadeAngles fades;
    std::vector<bool> results;
    for (int32_t call = 0; call < 5; ++call) {
        results.push_back(DDFadeOut(display, fades, work, 0, 255, 0, 0, 0, 30.0, source, false));
    }
    // The angle falls from 90 by 30 a call. The fourth call draws angle 0 and returns true, and
    // the fifth starts a new fade.
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false}), results);
    const std::vector<sDrawCall> quads = rec.Calls(eDrawOp::Quad);
    ASSERT_EQ(5u, quads.size());
    // Alpha 255 - trunc(255 sin A) at A = 90, 60, 30, 0 and 90 again.
    const double degree = 0.017453292519943295;
    // The alphas work out as 0, 35, 128 and 255, since 255 sin 60 is cut to 220 and 255 sin 30 to
    // 127.
    const uint32_t alphas[5] = {0, 255 - static_cast<uint32_t>(255 * std::sin(60 * degree)),
                                255 - static_cast<uint32_t>(255 * std::sin(30 * degree)), 255, 0};
    for (int32_t i = 0; i < 5; ++i) {
        // The low three bytes stay zero, so the quad is black and only its alpha changes.
        EXPECT_EQ(alphas[i] << 24, quads[i].Quad.Diffuse) << i;
        EXPECT_EQ(eTextureOp::SelectArg2, quads[i].Quad.ColorOp);
    }
    EXPECT_EQ(DDBackBuffer(display), quads[0].Dest);
}

TEST(FadeTest, FinishDrawsTheEndStateAtOnce)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    cRecordingBackend rec(display, display.Backend());
    sPalEntry work[256] = {};
    const sPalEntry source[256] = {};
    sFadeAngles fades;
    // The last argument jumps to the end: a single call draws the final state and returns true.
    EXPECT_TRUE(DDFadeIn(display, fades, work, 0, 255, 0, 0, 0, 10.0, source, true));
    ASSERT_EQ(1u, rec.Calls(eDrawOp::Quad).size());
    EXPECT_EQ(0u, rec.Calls(eDrawOp::Quad)[0].Quad.Diffuse) << "the untouched picture";
    // Completed, the next fade-in starts from black.
    EXPECT_FALSE(DDFadeIn(display, fades, work, 0, 255, 0, 0, 0, 10.0, source, false));
    // Index 1, because the recorder still holds the quad of the finishing call.
    EXPECT_EQ(0xFF000000u, rec.Calls(eDrawOp::Quad)[1].Quad.Diffuse);
}

TEST(FadeTest, AnEightBitFadeBlendsTheDisplayPalette)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw8);
    sPalEntry source[256];
    for (sPalEntry& e : source) {
        e = Grey(200);
    }
    sPalEntry work[256] = {};
    cRecordingBackend rec(display, display.Backend());
    sFadeAngles fades;
    EXPECT_FALSE(DDFadeOut(display, fades, work, 16, 31, 0, 0, 0, 45.0, source, false));  // A = 90: untouched
    EXPECT_EQ(200, work[20].Red);
    EXPECT_FALSE(DDFadeOut(display, fades, work, 16, 31, 0, 0, 0, 45.0, source, false));  // A = 45
    // 256 sin 45 is cut to 181, so grey 200 becomes 36200 >> 8 = 141.
    const int32_t level = static_cast<int32_t>(256 * std::sin(45 * 0.017453292519943295));
    EXPECT_EQ((200 * level) >> 8, work[20].Red);
    EXPECT_EQ(0, work[15].Red) << "outside the range";
    const std::vector<sDrawCall> palettes = rec.Calls(eDrawOp::Palette);
    ASSERT_EQ(2u, palettes.size());
    // A palette call holds its first entry in X and the number of entries in W; 16 to 31 makes 16.
    EXPECT_EQ(16, palettes[1].X);
    EXPECT_EQ(16, palettes[1].W);
    // The blend must reach the palette on display, not the work array alone.
    EXPECT_EQ((200 * level) >> 8, display.Backend().DisplayPalette()[20].Red);
    EXPECT_TRUE(DDFadeOut(display, fades, work, 16, 31, 0, 0, 0, 45.0, source, false));
    EXPECT_EQ(0, work[20].Red);
}

// A direct-colour fade saves the back buffer once, at its start, and
// composes every later step from that copy.
TEST(FadeTest, ADirectColourFadeInComposesFromTheScreenSavedAtItsStart)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw32, 1, 4, 4);
    const sPalEntry palette[256] = {};
    sPalEntry work[256] = {};
    sFadeAngles fades;
    cSoftwareDisplay::Fill(DDBackBuffer(display), [](int32_t, int32_t) { return 0x00C8C8C8u; });
    EXPECT_FALSE(DDFadeIn(display, fades, work, 0, 255, 0, 0, 0, 30.0, palette, false));  // A = 0: black
    EXPECT_EQ(0u, cSoftwareDisplay::Pixel(DDBackBuffer(display), 1, 1));
    // The copy must be taken before the first step blackens the back buffer.
    EXPECT_EQ(0x00C8C8C8u, cSoftwareDisplay::Pixel(DDScreenCopy(display), 1, 1));
    EXPECT_FALSE(
        DDFadeIn(display, fades, work, 0, 255, 0, 0, 0, 30.0, palette, false));  // A = 30: level 128 of the copy
    // Worked out with the formula because the cast is sensitive here: the sine of 30 degrees can
    // come out just under a half in double precision, giving 127 and a grey of 99, where 128 would
    // give 100.
    const int32_t level = static_cast<int32_t>(256 * std::sin(30 * 0.017453292519943295));
    const uint32_t c = static_cast<uint32_t>((200 * level) >> 8);
    EXPECT_EQ((c << 16) | (c << 8) | c, cSoftwareDisplay::Pixel(DDBackBuffer(display), 1, 1));
    // Runs the remaining steps until the fade reports its end.
    while (!DDFadeIn(display, fades, work, 0, 255, 0, 0, 0, 30.0, palette, false)) {
    }
    // The full grey can only return from the saved copy, since the first step left the back buffer
    // black.
    EXPECT_EQ(0x00C8C8C8u, cSoftwareDisplay::Pixel(DDBackBuffer(display), 1, 1));
}

}  // namespace
