// The play scene's canvas draws through the game's drawing interface.

#include <gtest/gtest.h>

#include <vector>

#include "native/game/play/DrawFixture.h"

TEST(DDPlayCanvas, CopiesFromTheSurfaceTableOntoTheBackBuffer)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    cPlayCanvas& canvas = f.Host.Canvas();
    cRecordingBackend& recorder = f.Record();
    canvas.Blit(256, 224, {kSurfaceWord, 0, 32, 128, 32});
    canvas.Blit(0, 0, {69, 0, 0, 16, 16});  // outside the table: nothing
    canvas.FillRect(0, 0, 640, 480, 16);
    // The fill is recorded under its own kind, so the single copy here also shows that the surface
    // number outside the table drew nothing.
    const std::vector<sDrawCall> blits = recorder.Calls(eDrawOp::Blt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].Dest, DDBackBuffer(f.Display));
    EXPECT_EQ(blits[0].Src, f.Row(kSurfaceWord));
    EXPECT_EQ(blits[0].X, 256);
    EXPECT_EQ(blits[0].SrcY, 32);
    EXPECT_EQ(blits[0].Flags, kBltKeyed);
    EXPECT_EQ(recorder.Calls(eDrawOp::Fill).size(), 1u);
}

TEST(DDPlayCanvas, SplitsDigitsAndGraphics)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    cPlayCanvas& canvas = f.Host.Canvas();
    cRecordingBackend& recorder = f.Record();
    // The clear banner closing in: strips of 4 rows shifted by 96.
    canvas.BlitSplit(256, 192, {kSurfaceWord, 0, 64, 128, 32}, {4, 96, false});
    const auto strips = f.CopiesFrom(f.Row(kSurfaceWord));
    // 32 rows in strips of 4 make 8. The first one recorded is the picture's second strip, 4 rows
    // down and moved left by 96.
    ASSERT_EQ(strips.size(), 8u);
    EXPECT_EQ(strips[0].X, 256 - 96);
    EXPECT_EQ(strips[0].Y, 192 + 4);
    // Both calls use the same word sheet, so the strips must be cleared or they would be counted
    // as digits.
    recorder.Clear();
    canvas.DrawNumber(384, 224, {kSurfaceWord, 0, 128, 32, 32}, 1, 12);
    const auto digits = f.CopiesFrom(f.Row(kSurfaceWord));
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[1].X, 384 + 32);
    // A digit's value picks its cell along the row, so the 2 of 12 comes from 2 * 32, drawn one
    // cell width to the right of the 1.
    EXPECT_EQ(digits[1].SrcX, 2 * 32);
    recorder.Clear();
    canvas.DrawGraphic(10, 20, 1, 17, 3);  // Character2.bmp, row 2, frame 3
    canvas.DrawGraphicHalf(10, 20, 2, 16, 0);  // Item_Mini.bmp cell of item 16
    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Src, f.Row(6));
    // 17 = 15 + 2 is row 2 of the second sheet, and frame 3 is 3 * 32 = 96.
    EXPECT_EQ((std::vector<int32_t>{calls[0].SrcX, calls[0].SrcY}), (std::vector<int32_t>{96, 64}));
    EXPECT_EQ(calls[1].Src, f.Row(kSurfaceItemMini));
    // 16 = 15 + 1 is the second column of items, each two 16-dot frames wide, so X = 32 and row 1
    // is Y = 16.
    EXPECT_EQ((std::vector<int32_t>{calls[1].SrcX, calls[1].SrcY, calls[1].W}), (std::vector<int32_t>{32, 16, 16}));
}

TEST(DDPlayCanvas, SystemMessagesInABoxCentredByTheirWidestLine)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    // The list must reach past index 20 before the two terms are set.
    f.System.m_strlTerms.assign(30, "");
    f.System.m_strlTerms[19] = "\x82\xb5\x82\xe5\x82\xa4\x82\xea\x82\xa6\x82\xa4";  // しょうりょう: 6 characters
    f.System.m_strlTerms[20] = "\x82\xc2\x82\xc3\x82\xaf\x82\xe9";                  // つづける: 4
    cPlayCanvas& canvas = f.Host.Canvas();
    const int32_t x = canvas.CenterTextX(320, 19, 2, 1);
    // The longer term has 6 characters: 6 * 16 dots and 16 more make a box of 112, and 320 - 112 /
    // 2 = 264.
    EXPECT_EQ(x, 264);
    cRecordingBackend& recorder = f.Record();
    canvas.DrawSystemMessage(x, 272, 19, 2, 1);
    // The box picture framed at 112 x 32.
    const auto box = f.CopiesFrom(f.Row(45));
    // Stops the test here when nothing was copied, since box[0] is read next.
    ASSERT_FALSE(box.empty());
    EXPECT_EQ((std::vector<int32_t>{box[0].X, box[0].Y, box[0].W, box[0].H}),
              (std::vector<int32_t>{264, 272, 112, 32}));
    EXPECT_FALSE(recorder.Calls(eDrawOp::Text).empty());
}
