// Text objects (messages with variables, rising icons) and picture objects:
// built, placed, drawn, timed and removed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/game/play/DrawFixture.h"

// A reference is # with C or S in either case and a number, then optionally _ with a width digit
// and the letters z for leading zeros and p for a plus sign. A dot closes it and is swallowed.
// Text that does not form a valid reference stays as it was written.
TEST(MessageVariables, ReferencesAreReplacedByTheirValues)
{
    cTestHost host;
    cPlayScene play(host);
    // Variables 1 and 255 are the ends of the accepted range: the cases below leave #C0. and
    // #C256. unreplaced.
    host.m_CommonVars[1] = 7;
    host.m_CommonVars[255] = 123456;
    play.m_Run.SetStageVar(2, 5);
    play.m_Run.SetStageVar(3, -5);
    struct sCase {
        const char* Text;
        const char* Result;
    };
    // The width counts digits and not the sign: 5 with _2zp gives +05, and -5 with _3z gives -005,
    // four characters long.
    const sCase cases[] = {
        {"#C1_3z.", "007"},
        {"#C1_3.", "  7"},
        {"#S2_2zp.", "+05"},
        {"#s3_3z.", "-005"},
        {"#c1_3z", "007"},            // the end of the text ends it
        {"[#C1]", "[7]"},             // another character ends it and stays
        {"#C255_3.", "123456"},       // more digits than the width
        {"#C1_35.", "    7"},         // one width digit: the last counts
        {"#C0.", "#C0."},
        {"#C256.", "#C256."},
        {"#C99999999999.", "#C99999999999."},
        {"#X1.", "#X1."},
        {"#1.", "#1."},
        {"#C.", "#C."},
        {"\x81\x94" "C1.", "\x81\x94" "C1."},  // a double-byte character is skipped whole
        {"\x83#C1.", "\x83" "7"},               // 0x83 0x23: no double-byte pair
        {"a#C1.b#S2.c", "a7b5c"},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(SubstituteVariables(play.m_Game, play.m_Run, c.Text), c.Result) << c.Text;
    }
}

namespace {

// Position keeps its default, which the first test below finds to be the centre of the screen.
// Tests that need another place, display mode or duration change the returned setup before
// building the text.
sTextObjSetup Message(const std::string& text)
{
    sTextObjSetup s;
    s.Kind = kTextMessage;
    s.Text = text;
    s.DisplayMode = kShowTimed;
    s.Frames = 10;
    return s;
}

}  // namespace

TEST(TextObject, AMessageIsMeasuredRenderedAndShownAtTheCentre)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, Message("ABCDE\nFGH"));
    const cTextObj& text = f.Scene.m_Overlays.m_Texts.back();
    // Two lines of 5 and 3 characters in cells of 8: 40 + 2 by 2 x 16 + 2.
    EXPECT_EQ(text.m_Width, 42);
    EXPECT_EQ(text.m_Height, 34);
    ASSERT_EQ(f.Texts.size(), 1u);
    // The text object points at its surface inside f.Texts, so the surface found there identifies
    // the text's own copies among the recorded draws.
    EXPECT_EQ(text.m_pSurface, &f.Texts.front());
    EXPECT_EQ(f.Texts.front().nWidth, 42);
    f.Record();
    f.Frame();
    const auto shown = f.CopiesFrom(&f.Texts.front());
    ASSERT_EQ(shown.size(), 1u);
    // The centre of the 640 x 480 screen less half the 42 x 34 surface, so the corner is at (299,
    // 223).
    EXPECT_EQ((std::vector<int32_t>{shown[0].X, shown[0].Y, shown[0].Flags}),
              (std::vector<int32_t>{320 - 21, 240 - 17, kBltAll}));
}

TEST(TextObject, ATimedMessageEndsAndTakesItsSurfaceAlong)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    sTextObjSetup s = Message("A");
    s.Frames = 3;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    s.bCountWhenFrozen = 1;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    for (int32_t frame = 0; frame < 4; ++frame) {
        f.Frame(1);  // frozen: only the second one counts
    }
    EXPECT_EQ(f.Scene.m_Overlays.m_Texts.size(), 1u);
    EXPECT_EQ(f.Texts.size(), 1u);
    // Four frames again, one more than the duration of 3, now not frozen: the first message starts
    // to count here, having kept its full time through the frozen frames.
    for (int32_t frame = 0; frame < 4; ++frame) {
        f.Frame();
    }
    EXPECT_TRUE(f.Scene.m_Overlays.m_Texts.empty());
    EXPECT_TRUE(f.Texts.empty());
}

TEST(TextObject, KeptOnScreenBelowTheStatusWindow)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    std::string wide(25, 'x');  // 200 + 2 dots wide
    sTextObjSetup s = Message(wide);
    s.Position = kTextAtScreen;
    s.OffsetX = 500;
    s.OffsetY = 5;
    s.bKeepOnScreen = 1;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    f.Record();
    f.Frame();
    const auto shown = f.CopiesFrom(&f.Texts.front());
    ASSERT_EQ(shown.size(), 1u);
    // At 500 the text would reach 702, so it is moved left until its right edge touches 640, at X
    // 438. Y 5 would lie under the status window and becomes 20.
    EXPECT_EQ((std::vector<int32_t>{shown[0].X, shown[0].Y}), (std::vector<int32_t>{640 - 202, 20}));
}

TEST(TextObject, AMessageThatWaitsOpensWithAGrowingBox)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    sTextObjSetup s = Message("ABCDEFGHIJ");
    s.DisplayMode = kShowUntilKey;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    std::vector<int32_t> widths;
    for (int32_t frame = 0; frame < 10; ++frame) {
        // Recording starts afresh in each pass, so box.front() is the copy made in this frame and
        // not the one from the first.
        f.Record();
        f.Frame(1);
        const auto box = f.CopiesFrom(f.Row(45));
        widths.push_back(box.empty() ? -1 : box.front().W);
    }
    // The text is 10 x 8 + 2 = 82 dots wide, and in frame k the box is 82 * k / 10 wide, rounded
    // down: 8 for k = 1, 41 for k = 5, 73 for k = 9. In the tenth frame the box is gone (-1) and
    // the text itself is drawn. The frames are frozen ones, so the opening does not depend on the
    // game running.
    EXPECT_EQ(widths, (std::vector<int32_t>{8, 16, 24, 32, 41, 49, 57, 65, 73, -1}));
    EXPECT_EQ(f.CopiesFrom(&f.Texts.front()).size(), 1u);
}

TEST(TextObject, TextsNextToACharacterEndWithIt)
{
    sDrawFixture f(std::vector<std::string>{"P.E"});
    cChara& enemy = f.Scene.m_Cast.m_Charas.front();
    sTextObjSetup s = Message("AB");
    s.Position = kTextAboveSelf;
    s.CharaId = enemy.m_Id;
    s.DisplayMode = kShowUntilEnd;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    f.Record();
    f.Frame();
    const auto shown = f.CopiesFrom(&f.Texts.front());
    ASSERT_EQ(shown.size(), 1u);
    enemy.UpdateDrawRect(f.Scene.m_Field);
    // One line of two characters gives an 18 x 18 surface. Half of it, 9, is taken from the middle
    // of the character, 16 dots in from its left edge, and the text's bottom edge rests on the
    // character's top.
    EXPECT_EQ(shown[0].X, enemy.m_DrawRect.Left + 16 - 9);
    EXPECT_EQ(shown[0].Y, enemy.m_DrawRect.Top - 18);
    // kShowUntilEnd sets no time limit, so it is the loss of the character named by CharaId that
    // ends the text in the next frame, and its surface must go with it.
    f.Scene.m_Cast.RemoveChara(f.Scene.m_Cast.m_Charas.begin());
    f.Frame();
    EXPECT_TRUE(f.Scene.m_Overlays.m_Texts.empty());
    EXPECT_TRUE(f.Texts.empty());
}

TEST(TextObject, AnItemIconRisesOverTheHero)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    sTextObjSetup s;
    s.Kind = kTextIcon;
    s.IconKind = 2;
    s.IconNo = 1;
    s.Position = kTextAboveHero;
    s.DisplayMode = kShowTimed;
    s.Frames = kTextIconFrames;
    s.CharaId = f.Scene.m_Cast.Hero().m_Id;
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, s);
    f.Record();
    // One frame more than the icon's duration, so that its removal is seen too. Recording began
    // once before the loop, so the copies of all the frames add up.
    for (int32_t frame = 0; frame <= kTextIconFrames; ++frame) {
        f.Frame();
    }
    const auto icons = f.CopiesFrom(f.Row(kSurfaceItemMini));
    ASSERT_EQ(icons.size(), 30u);
    // Y grows downwards: the last copy is 7 dots higher on the screen than the first.
    EXPECT_EQ(icons.front().Y - icons.back().Y, 7);
    EXPECT_TRUE(f.Scene.m_Overlays.m_Texts.empty());
}

TEST(PictureObject, ATimedPictureIsDrawnItsFramesAndLeavesWithItsSurface)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    sPictureSetup s;
    s.PictureNo = 1;
    // The position is in field dots. Taking off the scroll leaves 10.7, which is drawn at 10: the
    // fraction is cut, not rounded.
    s.X = f.Scene.m_Field.m_ScrollX.m_Position + 10.7;
    s.Y = f.Scene.m_Field.m_ScrollY.m_Position + 20.0;
    s.Width = 80;
    s.Height = 60;
    s.Percent = 200;
    s.DisplayMode = kShowTimed;
    s.Frames = 60;
    s.bFront = 1;
    f.Scene.m_Overlays.m_Pictures.emplace_back(s);
    // The picture object, its surface and its definition sit in three lists that must stay in
    // step. One entry is added to each here, and all three lists must be empty once the picture
    // has ended.
    f.Pictures.emplace_back();
    f.PictureDefs.emplace_back();
    ASSERT_TRUE(DDCreateSurface(f.Display, &f.Pictures.back(), 40, 30));
    f.Record();
    int32_t frames = 0;
    // The limit of 100 ends the loop even if the picture should stay for good.
    while (!f.Scene.m_Overlays.m_Pictures.empty() && frames < 100) {
        f.Frame();
        if (frames == 10) {
            f.Frame(1);  // a frozen frame does not count
        }
        ++frames;
    }
    EXPECT_TRUE(f.Pictures.empty());
    EXPECT_TRUE(f.PictureDefs.empty());
    size_t drawn = 0;
    for (const sDrawCall& c : f.Recorder->Calls(eDrawOp::BltStretch)) {
        // The width of 80 picks this picture out from other stretched copies; its source is the
        // whole 40 x 30 surface.
        if (c.W == 80) {
            ++drawn;
            EXPECT_EQ((std::vector<int32_t>{c.X, c.Y, c.SrcW, c.SrcH}), (std::vector<int32_t>{10, 20, 40, 30}));
        }
    }
    // 60 counted frames and the frozen one, in which the picture is still drawn although its time
    // stands still.
    EXPECT_EQ(drawn, 61u);
}

TEST(PictureObject, ClearingThePicturesAndTexts)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    f.Scene.m_Overlays.m_Pictures.emplace_back(sPictureSetup());
    f.Pictures.emplace_back();
    f.PictureDefs.emplace_back();
    f.Scene.m_Overlays.m_Texts.emplace_back(f.Scene.m_World, f.Host, Message("A"));
    f.Scene.m_Overlays.ClearPictures();
    f.Scene.m_Overlays.ClearTextSurfaces();
    EXPECT_TRUE(f.Scene.m_Overlays.m_Pictures.empty());
    EXPECT_TRUE(f.Pictures.empty() && f.PictureDefs.empty());
    EXPECT_TRUE(f.Texts.empty() && f.TextDefs.empty());
    // ClearTextSurfaces leaves the text objects in their list, so their pointers must be reset, or
    // the next frame would draw from a surface that no longer exists.
    EXPECT_EQ(f.Scene.m_Overlays.m_Texts.front().m_pSurface, nullptr);
    f.Frame();  // a text whose surface went draws nothing and ends on time
}
