// The play screen as drawn: what is drawn where and in what order, through
// the recording display.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/BlockDraw.h"
#include "native/game/play/DrawFixture.h"

namespace {

// A stage of the hero, an enemy and an item on a floor, one block in front.
std::vector<std::string> Room()
{
    // The text gives only the hero at (2, 2), the enemy at (4, 2) and the floor in row 3; tests
    // add items, shots and a front block themselves.
    return {
        "..........",
        "..........",
        "..P.E.....",
        "##########",
    };
}

// Labels of the table rows a frame drew from, in order, repeats folded.
std::vector<std::string> Sources(sDrawFixture& f)
{
    const std::vector<std::pair<int32_t, const char*>> names = {
        {2, "block"}, {4, "chara"}, {5, "chara"}, {20, "shot"}, {21, "shot"}, {40, "item"},
        {46, "status"}, {51, "word"}, {55, "back"}, {65, "sight"}};
    std::vector<std::string> out;
    for (const sDrawCall& c : f.Recorder->Calls()) {
        // Only a fill of the whole back buffer counts, so smaller fills do not enter the list.
        if (c.Op == eDrawOp::Fill && c.Dest == DDBackBuffer(f.Display) && c.W == 640 && c.H == 480) {
            out.push_back("fill");
            continue;
        }
        for (const auto& [row, name] : names) {
            // Only neighbouring repeats fold, so a name comes again when something else was drawn
            // between: the hero, an item and an enemy read "chara", "item", "chara". Sources
            // outside the table are passed over.
            if (c.Src == f.Row(row) && (out.empty() || out.back() != name)) {
                out.push_back(name);
            }
        }
    }
    return out;
}

void AddShot(sDrawFixture& f, double x, double y, int32_t z)
{
    cShotActor shot;
    shot.m_X = x;
    shot.m_Y = y;
    // The right and bottom edges are inclusive: a shot at 400 covers 400 to 415, its 16 dots.
    shot.m_Right = x + 15;
    shot.m_Bottom = y + 15;
    shot.m_DrawW = shot.m_DrawH = 16;
    shot.m_Shot.m_Z = static_cast<uint8_t>(z);
    f.Scene.m_Cast.AddShot(shot);
}

void AddItem(sDrawFixture& f, int32_t column, int32_t row, int32_t z)
{
    cEdItem record;
    record.m_GraphicNo = 3;
    record.m_Z = static_cast<uint8_t>(z);
    cItemActor item;
    item.Setup(f.Scene.m_World, record, 50, 0);
    item.PlaceOnCell(f.Scene.m_Field, column, row);
    item.m_bOnScreen = 1;
    f.Scene.m_Cast.m_Items.push_back(item);
}

}  // namespace

TEST(PlayDraw, WithoutZOrderTheHeroItemsCharactersAndShotsFollowTheBackAndBlocks)
{
    cStage stage = MakeTextStage(Room());
    stage.CellIndex(0, 0);
    stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(6, 2))].m_GraphicNo = 2;
    // This block is drawn after the characters and shots, which gives the second "block" in the
    // expected order; the first is the floor.
    stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(6, 2))].m_FrontOfChara = 1;
    stage.m_bUseZ = 0;
    stage.m_bStatusWindow = 1;
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 90;
    sDrawFixture f(stage);
    AddItem(f, 7, 2, 0);
    AddShot(f, 400, 400, 0);
    f.Scene.m_Cast.m_Charas.front().m_bOnScreen = 1;
    f.Record();
    f.Frame();
    // The first "chara" is the hero and the second the enemy, with the item between them; "word"
    // is the time limit's digits, drawn last.
    EXPECT_EQ(Sources(f), (std::vector<std::string>{"fill", "block", "chara", "item", "chara", "shot", "block",
                                                     "status", "word"}));
}

TEST(PlayDraw, ZOrderDrawsLayerByLayer)
{
    cStage stage = MakeTextStage(Room());
    stage.m_bUseZ = 1;
    stage.m_bStatusWindow = 0;
    // The Z values are shot 1, hero 2, enemy 3 and item 4. The shot comes first and the item last,
    // unlike the order without Z, so the list shows which rule was used.
    CharaAt(stage, 2, 2).m_Z = 2;
    CharaAt(stage, 4, 2).m_Z = 3;
    sDrawFixture f(stage);
    AddItem(f, 7, 2, 4);
    AddShot(f, 400, 400, 1);
    f.Scene.m_Cast.m_Charas.front().m_bOnScreen = 1;
    f.Record();
    f.Frame();
    EXPECT_EQ(Sources(f), (std::vector<std::string>{"fill", "block", "shot", "chara", "item"}));
    // The hero (Z 2) and the enemy (Z 3) follow each other: which is which
    // shows in the rectangles.
    const auto pictures = f.CopiesFrom(f.Row(4));
    ASSERT_EQ(pictures.size(), 2u);
    // The hero stands in column 2 and the enemy in column 4, so the smaller X drawn first means
    // the lower Z was drawn first.
    EXPECT_LT(pictures[0].X, pictures[1].X);
}

TEST(PlayDraw, APauseThatHidesObjectsDrawsOnlyTheBackgrounds)
{
    sDrawFixture f(Room());
    f.System.m_bPauseHidesObjects = 1;
    f.Scene.m_State = kPlayPause;
    f.Record();
    f.Scene.DrawPlay(kStillFrame);
    // The blocks are hidden along with the objects, so not even the floor follows the fill.
    EXPECT_EQ(Sources(f), (std::vector<std::string>{"fill"}));
}

TEST(PlayDraw, BackgroundLayers)
{
    cStage stage = MakeTextStage(Room());
    cStageBack picture;
    picture.m_bUseColor = 0;
    picture.m_SpeedX = 0.5;
    picture.m_SpeedY = 1.0;
    stage.m_BackList.assign({picture, picture});
    // With automatic scrolling the speed is in dots a frame; without it, as in layer 0, it is a
    // factor on the view's position.
    stage.m_BackList[1].m_bAutoScrollX = 1;
    stage.m_BackList[1].m_SpeedX = 2.0;
    sDrawFixture f(stage);
    sSurfaceOptions keyed;
    keyed.bColorKey = 1;
    // The surfaces are made straight in the table rows, so no picture file is needed. One is
    // smaller than the screen, to be repeated, and one larger. Both are keyed, so the opaque copy
    // of layer 0 comes from its being the lowest layer and not from its surface.
    ASSERT_TRUE(DDCreateSurface(f.Display, f.Row(55), 200, 300, keyed));
    ASSERT_TRUE(DDCreateSurface(f.Display, f.Row(56), 700, 500, keyed));
    f.Scene.m_Field.m_ScrollX.m_Position = f.Scene.m_Field.m_ScrollX.StageMin() + 100.0;
    f.Scene.m_Field.m_ScrollY.m_Position = f.Scene.m_Field.m_ScrollY.StageMin();
    f.Record();
    f.Frame();
    // Layer 0 at half the view's 100 dots: 50 into the bitmap, repeated
    // over the screen, opaque.
    const auto first = f.CopiesFrom(f.Row(55));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].SrcX, 50);
    // The 200 dots of the bitmap less the 50 skipped leave 150, so the next copy starts at X 150
    // with the full width.
    EXPECT_EQ(first[0].W, 150);
    EXPECT_EQ(first[0].Flags, kBltAll);
    EXPECT_EQ(first[1].X, 150);
    EXPECT_EQ(first[1].W, 200);
    EXPECT_EQ(first.size(), 4u * 2u);  // columns at 0, 150, 350, 550; rows 0 and 300
    // Layer 1 scrolls by itself 2 dots a drawn frame (frozen ones too),
    // keyed: its offset has wrapped to 698 plus the view's 100.
    const auto second = f.CopiesFrom(f.Row(56));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0].SrcX, (698 + 100) % 700);
    EXPECT_EQ(second[0].Flags, kBltKeyed);
    f.Frame(1);
    // The second drawn frame takes 2 more from the offset, 698 to 696.
    EXPECT_DOUBLE_EQ(f.Stage.m_BackList[1].m_Extra[0], 696.0);
}

TEST(PlayDraw, NoShownLayerFillsTheScreenDark)
{
    cStage stage = MakeTextStage(Room());
    stage.m_BackList[0].m_bShowAtStart = 0;
    sDrawFixture f(stage);
    f.Record();
    f.Frame();
    const auto fills = f.Recorder->Calls(eDrawOp::Fill);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].W, 640);
    EXPECT_EQ(fills[0].Colour, PalNumToRGB(f.Display, 16));
}

// A first layer whose picture could not be loaded has no surface: the
// screen is cleared under the layers, or the last frame shows through.
TEST(PlayDraw, AFirstLayerWithoutItsPictureLeavesTheScreenDark)
{
    cStage stage = MakeTextStage(Room());
    cStageBack picture;
    picture.m_bUseColor = 0;
    picture.m_Picture = "bmp\\back\\huge.bmp";
    stage.m_BackList.assign({picture});
    sDrawFixture f(stage);
    // Makes sure that the layer really has no surface; with a loaded picture the test would not
    // reach the case it is for.
    ASSERT_EQ(0, f.Row(kSurfaceBack)->nWidth);
    f.Record();
    f.Frame();
    const auto fills = f.Recorder->Calls(eDrawOp::Fill);
    ASSERT_FALSE(fills.empty());
    // It must be the first fill, since a later one would cover what the layers drew.
    EXPECT_EQ(fills[0].Dest, DDBackBuffer(f.Display));
    EXPECT_EQ(fills[0].W, 640);
    EXPECT_EQ(fills[0].H, 480);
    EXPECT_EQ(fills[0].Colour, PalNumToRGB(f.Display, 16));
}

TEST(PlayDraw, BlocksUnderTheViewAtTheirSubCellOffset)
{
    cStage stage = MakeTextStage(Room());
    sDrawFixture f(stage);
    // The fraction is dropped: a scroll of 5.7 shifts the blocks by 5 dots, and the first one
    // starts at X -5.
    f.Scene.m_Field.m_ScrollX.m_Position = f.Scene.m_Field.m_ScrollX.StageMin() + 5.7;
    f.Scene.m_Field.m_ScrollY.m_Position = f.Scene.m_Field.m_ScrollY.StageMin() + 40.0;
    // The field has a margin around the stage, so stage cell (3, 3) is reached by adding the
    // margin to both indices.
    f.Scene.m_Field.m_Blocks.At(f.Scene.m_Field.m_Blocks.Index(kFieldMarginCells + 3, kFieldMarginCells + 3)).Block.m_Transparent = 1;
    f.Record();
    f.Frame();
    const auto blocks = f.CopiesFrom(f.Row(kSurfaceBlock));
    // Row 3 of the stage, columns 0 to 9 but the transparent one.
    ASSERT_EQ(blocks.size(), 9u);
    EXPECT_EQ(blocks[0].X, -5);
    EXPECT_EQ(blocks[0].Y, 3 * 32 - 40);
    // The transparent column 3 is left out, so the fourth copy is column 4, at 128 - 5 = 123.
    EXPECT_EQ(blocks[3].X, 4 * 32 - 5);
    EXPECT_EQ(blocks[0].SrcX, 0);
    EXPECT_EQ(blocks[0].SrcY, 32);  // block picture 1
}

TEST(PlayDraw, StatusWindowGapsAndGauges)
{
    cStage stage = MakeTextStage(Room());
    stage.m_bStatusWindow = 1;
    sDrawFixture f(stage);
    for (int32_t j = 0; j < 5; ++j) {
        cSysStatusItem& item = f.System.m_cgStatus[static_cast<size_t>(j)];
        item.m_bShow = 1;
        item.m_bSymbol = 0;
        item.m_strText = "AB";
        item.m_nDigits = 4;
    }
    f.Scene.m_Cast.Hero().m_Chara.m_HP = 40;
    f.Scene.m_Cast.Hero().m_HP = 10;
    f.Host.m_Lives = kUnlimitedLives;
    f.Record();
    f.Frame();
    // Widths 32 + 64, 32 + 64, 32 + 50, 32 + 50, 32 + 64 = 452: gap 31.
    const auto window = f.CopiesFrom(f.Row(kSurfaceStatusWindow));
    ASSERT_EQ(window.size(), 1u);
    const auto gauges = f.CopiesFrom(f.Row(kSurfaceAccessory));
    ASSERT_EQ(gauges.size(), 4u);
    // Two items of 96 with their gaps, a third gap and the 32 dots of the text come before the HP
    // gauge, which puts it at 317.
    const int32_t hpX = 31 + 96 + 31 + 96 + 31 + 32;
    EXPECT_EQ(gauges[0].X, hpX);
    EXPECT_EQ(gauges[0].SrcY, 128);
    // The gauge is 50 dots wide, and 50 * 10 / 40 = 12.5 is cut to 12.
    EXPECT_EQ(gauges[1].W, 12);  // 10 of 40: 12 dots from the low row
    EXPECT_EQ(gauges[1].SrcY, 160);
    // The copies go in pairs, frame then fill, so the third is the frame of the second gauge.
    EXPECT_EQ(gauges[2].SrcX, 64);
    // Lives without end read "∞" after the text.
    std::string lives;
    // The texts are joined first, since a label and its value may be drawn in several calls.
    for (const sDrawCall& c : f.Recorder->Calls(eDrawOp::Text)) {
        lives += c.Text;
    }
    EXPECT_NE(lives.find("AB\x81\x87"), std::string::npos);
}

TEST(PlayDraw, HpGaugeRows)
{
    cStage stage = MakeTextStage(Room());
    stage.m_bStatusWindow = 1;
    sDrawFixture f(stage);
    for (cSysStatusItem& item : f.System.m_cgStatus) {
        item.m_bShow = 0;
    }
    f.System.m_cgStatus[2].m_bShow = 1;
    // The symbol comes from the same sheet as the gauge, which makes three copies instead of two.
    f.System.m_cgStatus[2].m_bSymbol = 1;
    f.Scene.m_Cast.Hero().m_Chara.m_HP = 40;
    f.Scene.m_Cast.Hero().m_HP = 20;
    f.Record();
    f.Frame();
    const auto accessory = f.CopiesFrom(f.Row(kSurfaceAccessory));
    ASSERT_EQ(accessory.size(), 3u);  // symbol, frame, fill
    // Half of the HP fills half of the 50 dots, from another row of the sheet than the quarter in
    // the test before.
    EXPECT_EQ(accessory[2].W, 25);
    EXPECT_EQ(accessory[2].SrcY, 144);
}

TEST(PlayDraw, AStatusWindowSwitchedOffDrawsNothing)
{
    cStage stage = MakeTextStage(Room());
    stage.m_bStatusWindow = 0;
    sDrawFixture f(stage);
    f.System.m_cgStatus[0].m_bShow = 1;
    f.Record();
    f.Frame();
    EXPECT_TRUE(f.CopiesFrom(f.Row(kSurfaceStatusWindow)).empty());
}

TEST(PlayDraw, TimeLimitDigitsAndWarning)
{
    cStage stage = MakeTextStage(Room());
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 5;
    stage.m_WarnTime = 10;
    sDrawFixture f(stage);
    f.Record();
    f.Scene.DrawPlay(kPlayingFrame);
    const auto digits = f.CopiesFrom(f.Row(kSurfaceWord));
    ASSERT_EQ(digits.size(), 1u);
    // Three places of 32 dots are centred at (640 - 96) / 2 = 272, and a single digit takes the
    // middle one, at 304.
    EXPECT_EQ(digits[0].X, 272 + 32);  // one digit of three places, centred
    EXPECT_EQ(digits[0].SrcX, 5 * 32);
    EXPECT_EQ(digits[0].SrcY, 160);
    EXPECT_EQ(f.Host.m_Sounds, std::vector<int32_t>{kSeWarning});
    // Each of the next three frames lacks one condition of the warning: the start of a second, a
    // frame of play, and time left. The count of sounds must stay at 1.
    f.Scene.m_SecondCounter = 1;
    f.Scene.DrawPlay(kPlayingFrame);
    f.Scene.m_SecondCounter = 0;
    f.Scene.DrawPlay(kStillFrame);  // only the frame of play warns
    f.Scene.m_Run.m_TimeLimit = 0;
    f.Scene.DrawPlay(kPlayingFrame);
    EXPECT_EQ(f.Host.m_Sounds.size(), 1u);
}

TEST(PlayDraw, TheCaptionNamesHowTheGameWasStarted)
{
    sDrawFixture f(Room());
    f.System.m_strlTerms.assign(27, "");
    f.System.m_strlTerms[25] = "TITLE";
    f.System.m_strlTerms[26] = "\x83\x58\x83\x79" "END";  // two double-byte characters and three letters
    // Gives the X of the caption, known by its line at Y 456, or -1 when none was drawn.
    auto captionX = [&f]() {
        f.Record();
        f.Scene.DrawPlay(kStillFrame);
        // DirectDraw draws text in the font's work surface, then copies it.
        for (const sDrawCall& c : f.CopiesFrom(&f.Fonts[kFontMedium].m_Work)) {
            if (c.Y == 456) {
                return c.X;
            }
        }
        return -1;
    };
    EXPECT_EQ(captionX(), -1);
    f.Host.Flags().TestPlay = 1;
    EXPECT_EQ(captionX(), 320 - 8 * 5);
    f.Host.Flags().StageTestPlay = 1;
    // The width counts characters, not bytes: 2 double-byte characters and 3 letters make 5, where
    // the 7 bytes would give 320 - 56.
    EXPECT_EQ(captionX(), 320 - 8 * 5);
    // Both captions start at the same X, so only the last letter shows that the stage test's
    // caption wins while both flags are set.
    EXPECT_EQ(f.Recorder->Calls(eDrawOp::Text).back().Text, "D");
}

TEST(PlayDraw, PlayDbSe)
{
    sDrawFixture f(Room());
    f.Scene.m_Game.PlayDbSe(0);
    f.Scene.m_Game.PlayDbSe(5);
    // Number 0 plays nothing, and 5 is played as 16 + 5 = 21.
    EXPECT_EQ(f.Host.m_Sounds, std::vector<int32_t>{21});
}

TEST(PlayDraw, ABlockCellDrawsItsPictureThenItsMark)
{
    sDrawFixture f(Room());
    cEdBlock block;
    block.m_GraphicKind = 0;
    block.m_GraphicNo = 17;
    block.m_MarkMode = 1;
    block.m_MarkNo = 16;
    f.Record();
    DrawBlockCell(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), DDBackBuffer(f.Display), block, 64, 96);
    const auto& calls = f.Recorder->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Src, f.Row(kSurfaceBlock));
    // The expected cells fit numbers running down columns of 15: picture 17 is column 1, row 2,
    // and mark 16 is column 1, row 1.
    EXPECT_EQ((std::vector<int32_t>{calls[0].X, calls[0].Y, calls[0].SrcX, calls[0].SrcY}),
              (std::vector<int32_t>{64, 96, 32, 64}));
    EXPECT_EQ(calls[1].Src, f.Row(kSurfaceMark));
    EXPECT_EQ((std::vector<int32_t>{calls[1].SrcX, calls[1].SrcY}), (std::vector<int32_t>{32, 32}));
    block.m_MarkMode = 2;  // shown in the editor only
    // The variable calls refers to the recorder's own list, so its checks must come before this.
    f.Recorder->Clear();
    DrawBlockCell(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), DDBackBuffer(f.Display), block, 0, 0);
    EXPECT_EQ(f.Recorder->Calls().size(), 1u);
}
