// The hero: jumps of the three types against the jump formulas (heights,
// times and start speeds), the scroll following it, the boxes built from
// the stage's hit ranges, and the stage character's action range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "native/game/PlayFixture.h"

namespace {

const std::vector<std::string> kField = {
    "..........", "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..P.......", "##########",
};

// How high a jump launched at speed v0 (negative, dots per sub-step) rises
// when gravity g is added before every move: the sum of the speeds while
// they are still upward; moves counts them.
double RiseOf(double v0, double g, int32_t* pMoves = nullptr)
{
    double rise = 0.0;
    int32_t moves = 0;
    for (double v = v0 + g; v < 0.0; v += g) {
        rise -= v;
        ++moves;
    }
    if (pMoves) {
        *pMoves = moves;
    }
    return rise;
}

struct sJumpRun {
    double Rise = 0.0;
    int32_t SubStepsToTop = 0;
    double StartSpeed = 0.0;  // the formula's speed for the height the jump chose
};

// The hero with one always-running jump command of the given parameters
// whose flow waits for the Z key (JumpStage), the key held; the second velocity x is held at vx2. One sub-step a frame
// with a speed limit of 60 dots. Runs until the first landing after the
// launch.
cStage JumpStage(const std::vector<int32_t>& params)
{
    cStage stage = MakeTextStage(kField, 11, 0.4);
    cEdFlow flow = MakeFlow(kTrigAlways, {MakeCommand(kCmdJump, 30, 1, params)});
    cEdKeyCond z;
    z.m_Keys[11] = 1;
    z.m_PressEndless = 1;
    flow.m_KeyCondList.push_back(z);
    CharaAt(stage, 2, 8).m_FlowList.push_back(flow);
    return stage;
}

sJumpRun HeroJump(const std::vector<int32_t>& params, double vx2, int32_t expectHbl)
{
    sPlayFixture play(JumpStage(params));
    play.Frames(20);  // settle on the floor
    play.Host.Press(0, 1);
    cPlayer& hero = play.Hero();
    hero.m_Chara.m_Brake = 0;
    hero.m_Friction = 0.0;
    sJumpRun run;
    run.StartSpeed = JumpSpeed(play.Scene.m_Field, expectHbl * 16.0, 0);
    double ground = 0.0;
    double top = 0.0;
    int32_t launch = -1;
    for (int32_t step = 0; step < 300; ++step) {
        hero.m_VX2 = vx2;
        const double before = hero.m_Y;
        play.Frames(1);
        if (launch < 0 && hero.m_VY < 0.0 && hero.m_Y < before) {
            launch = step;
            ground = top = before;
        }
        if (launch >= 0 && hero.m_Y >= ground) {
            break;
        }
        if (launch >= 0 && hero.m_Y < top) {
            top = hero.m_Y;
            run.SubStepsToTop = step - launch + 1;
        }
    }
    run.Rise = ground - top;
    return run;
}

TEST(HeroJump, FixedHeightsRiseAsTheFormulaSays)
{
    for (int32_t hbl : {1, 2, 3, 5, 8}) {
        const sJumpRun run = HeroJump({0, 0, hbl, 0, 0}, 0.0, hbl);
        const double g = 0.4;
        // The hero's start speed is the computer's times 0.99 (K2 is 0).
        const double v0 = (-g - std::sqrt(g * (8.0 * hbl * 16 + g))) / 2.0 * 0.99;
        EXPECT_DOUBLE_EQ(run.StartSpeed, v0) << hbl;
        int32_t moves = 0;
        EXPECT_NEAR(run.Rise, RiseOf(v0, g, &moves), 1e-9) << hbl;
        EXPECT_EQ(run.SubStepsToTop, moves) << hbl;
    }
}

TEST(HeroJump, InertiaChoosesTheHeight)
{
    // Parameters: type 2, max speed 40 (4 dots a frame), max height 6, min
    // speed 10, min height 2; k = F x 10 = 10 at one sub-step a frame.
    const std::vector<int32_t> params = {2, 40, 6, 10, 2};
    struct Case {
        double Inertia;
        int32_t Hbl;
    };
    const Case kCases[] = {
        {4.0, 6},   // at the maximum speed: the maximum height
        {-5.0, 6},  // either direction
        {1.0, 2},   // at the minimum speed: the minimum height
        {0.0, 2},
        {2.0, 4},   // trunc((6 - 2) x 2 / 4 + 2)
        {3.5, 5},   // trunc(4 x 3.5 / 4 + 2) = trunc(5.5)
    };
    for (const Case& c : kCases) {
        const sJumpRun run = HeroJump(params, c.Inertia, c.Hbl);
        EXPECT_NEAR(run.Rise, RiseOf(run.StartSpeed, 0.4), 1e-9) << c.Inertia;
    }
}

struct sScrollCase {
    double Pos;
    double Expected;  // scroll position; NAN: the axis's own limit (see below)
};

TEST(HeroScroll, FollowsTheHeroWithinTheScrollRange)
{
    cStage stage = MakeTextStage({std::string(60, '.'), std::string(60, '.'), "..P" + std::string(57, '.'),
                                  std::string(60, '#')});
    stage.m_Height = 4;
    sPlayFixture play(stage);
    cPlayer& hero = play.Hero();
    cScrollAxis& axis = play.Scene.m_Field.m_ScrollX;
    const double half = 320 - (hero.m_Width >> 1);
    const double lowest = axis.m_Min;
    const double highest = axis.m_Max - kViewWidth;
    for (double x : {lowest + 10.0, lowest + half, lowest + half + 0.5, lowest + 900.0, highest + half - 1.0,
                     highest + half, highest + half + 200.0}) {
        hero.m_X = x;
        hero.ClampXFollow(play.Scene.m_Field);
        const double expected = std::clamp(x - half, lowest, highest);
        EXPECT_DOUBLE_EQ(axis.m_Position, expected) << x;
        EXPECT_DOUBLE_EQ(hero.m_Right, hero.m_X + hero.m_Width - 1);
    }
    // An auto-scrolling axis is left where it is.
    axis.m_bAuto = 1;
    axis.m_Position = lowest + 100.0;
    hero.m_X = lowest + 900.0;
    hero.ClampXFollow(play.Scene.m_Field);
    EXPECT_DOUBLE_EQ(axis.m_Position, lowest + 100.0);
}

TEST(HeroScroll, VerticalFollowingUsesHalfTheScreenHeight)
{
    std::vector<std::string> rows(40, std::string(10, '.'));
    rows[38][2] = 'P';
    rows[39] = std::string(10, '#');
    sPlayFixture play(rows);
    cPlayer& hero = play.Hero();
    cScrollAxis& axis = play.Scene.m_Field.m_ScrollY;
    const double half = 240 - (hero.m_Height >> 1);
    for (double y : {axis.m_Min + 5.0, axis.m_Min + 600.0, double(axis.m_Max)}) {
        hero.m_Y = y;
        hero.ClampYFollow(play.Scene.m_Field);
        EXPECT_DOUBLE_EQ(axis.m_Position, std::clamp(y - half, double(axis.m_Min), double(axis.m_Max - kViewHeight)))
            << y;
    }
}

TEST(HeroBoxes, FlyingChangesTheBoxAndStoppingFlyingStopsTheHero)
{
    cStage stage = MakeTextStage(kField);
    stage.m_PlayerBlockHit[kHitWalkW] = 20;
    stage.m_PlayerBlockHit[kHitWalkH] = 28;
    stage.m_PlayerBlockHitPos[0] = 1;
    stage.m_PlayerBlockHit[kHitFlyW] = 16;
    stage.m_PlayerBlockHit[kHitFlyH] = 16;
    stage.m_PlayerBlockHitPos[1] = 0;
    stage.m_PlayerItemHit[0] = 24;
    stage.m_PlayerItemHit[1] = 10;
    sPlayFixture play(stage);
    cPlayer& hero = play.Hero();
    EXPECT_EQ(hero.m_Width, 20);
    EXPECT_EQ(hero.m_Height, 28);
    EXPECT_EQ(hero.m_DrawOffX, 6);
    EXPECT_EQ(hero.m_DrawOffY, 4);   // bottom-aligned
    EXPECT_EQ(hero.m_ItemBoxBase[0], 16 - 12 - 6);
    EXPECT_EQ(hero.m_ItemBoxBase[1], 16 - 5 - 4);
    hero.SetFlying(play.Scene.m_Data, 1, false);
    EXPECT_EQ(hero.m_Width, 16);
    EXPECT_EQ(hero.m_DrawOffY, 8);   // centred
    hero.m_VX = hero.m_VY = hero.m_VX2 = hero.m_VY2 = 1.0;
    hero.SetFlying(play.Scene.m_Data, 0, false);
    EXPECT_EQ(hero.m_VX, 0.0);
    EXPECT_EQ(hero.m_VY, 0.0);
    EXPECT_EQ(hero.m_VX2, 0.0);
    EXPECT_EQ(hero.m_VY2, 0.0);
    // The hit-box display: four entries, largest area first, colours 208 + 4n.
    ASSERT_EQ(hero.m_HitDisplay.size(), 4u);
    for (size_t i = 1; i < hero.m_HitDisplay.size(); ++i) {
        const sHitDisplay& a = hero.m_HitDisplay[i - 1];
        const sHitDisplay& b = hero.m_HitDisplay[i];
        EXPECT_GE(a.W * a.H, b.W * b.H);
    }
    for (const sHitDisplay& d : hero.m_HitDisplay) {
        EXPECT_EQ((d.Colour - 208) % 4, 0);
    }
}

TEST(HeroMotion, SlowFloorBrakesTheInertiaWithoutChangingItsSign)
{
    sPlayFixture play(kField);
    cPlayer& hero = play.Hero();
    hero.m_FloorEffect = 3;
    hero.m_FloorCount = 5;
    hero.m_Friction = 0.0;
    const double p = hero.m_SlowBrake / play.Scene.m_Field.m_Values.F / 60.0;
    hero.m_FloorValue = 1.0;  // the block's value 100: no extra braking
    hero.m_VX2 = 0.5;
    hero.MoveStepX(play.Scene.m_Field);
    EXPECT_DOUBLE_EQ(hero.m_VX2, 0.5);
    hero.m_FloorValue = 0.0;
    hero.MoveStepX(play.Scene.m_Field);
    EXPECT_DOUBLE_EQ(hero.m_VX2, 0.5 - p);
    hero.m_VX2 = p / 2;
    hero.MoveStepX(play.Scene.m_Field);
    EXPECT_EQ(hero.m_VX2, 0.0);
    hero.m_VX2 = -p / 2;
    hero.MoveStepX(play.Scene.m_Field);
    EXPECT_EQ(hero.m_VX2, 0.0);
}

TEST(StageChara, ActionRangeEdgesAndJudgeTypes)
{
    sPlayFixture play(kField);
    cChara chara = cChara();
    cEdChara record;
    record.m_Control = 1;
    record.m_HeldItemOrdinal = -1;
    chara.Setup(play.Scene.m_World, record, {.Id = 1});
    std::vector<uint8_t> groups(kGroupCount, 0);
    cScrollAxis& sx = play.Scene.m_Field.m_ScrollX;
    sx.m_Position = 1000.0;
    play.Scene.m_Field.m_ScrollY.m_Position = 0.0;
    chara.m_Y = 10.0;
    chara.m_Bottom = 40.0;
    chara.m_X = 1640.0;  // on the screen's right edge: out
    chara.m_Right = 1670.0;
    EXPECT_EQ(chara.CheckActionRange(play.Scene.m_Field, groups), 0);
    chara.m_X = 970.0;
    chara.m_Right = 1000.0;  // right edge on the scroll position: in
    EXPECT_EQ(chara.CheckActionRange(play.Scene.m_Field, groups), 1);
    chara.m_X = 5000.0;
    chara.m_Right = 5030.0;
    chara.m_bFreeX = 1;  // "Y座標のみ画面内": only y is tested
    EXPECT_EQ(chara.CheckActionRange(play.Scene.m_Field, groups), 1);
    // Judge type 1: once acted, it acts anywhere for good.
    chara.m_bFreeX = 0;
    chara.m_Chara.m_ActJudge = 1;
    chara.CheckActionRange(play.Scene.m_Field, groups);
    EXPECT_EQ(chara.DecideActs(play.Scene.m_Field, groups), 0);
    chara.m_X = 1000.0;
    chara.m_Right = 1030.0;
    chara.CheckActionRange(play.Scene.m_Field, groups);
    EXPECT_EQ(chara.DecideActs(play.Scene.m_Field, groups), 1);
    chara.m_X = 9000.0;
    chara.m_Right = 9030.0;
    EXPECT_EQ(chara.CheckActionRange(play.Scene.m_Field, groups), 1);
    EXPECT_EQ(chara.DecideActs(play.Scene.m_Field, groups), 1);
}

TEST(StageChara, BlockCharactersAndZoom)
{
    sPlayFixture play(kField);
    cEdChara record;
    record.m_Control = 1;
    record.m_HeldItemOrdinal = -1;
    record.m_IsBlock = 1;
    record.m_Giant = 0;
    cChara chara;
    chara.Setup(play.Scene.m_World, record, {.Id = 1});
    EXPECT_EQ(record.m_Giant, 1);  // giant 0 reads as 1, in the record itself
    EXPECT_EQ(chara.m_Width, 32);
    EXPECT_EQ(chara.m_DrawOffX, 0);
    EXPECT_EQ(chara.m_BodyBox.W, 0);  // no body box
    EXPECT_EQ(chara.m_ShotBox.W, 32);
    // Zoomed, both scaled boxes cover the whole zoomed box.
    chara.SetScale(play.Scene.m_World, 2, 1);
    EXPECT_EQ(chara.m_ShotBox.W, 64);
    EXPECT_EQ(chara.m_BodyBox.H, 64);
}

}  // namespace

namespace {

// Records what the hero and characters draw.
class cRecordingCanvas : public cPlayCanvas {
public:
    struct sCall {
        char Kind;  // 'F' fill, 'R' frame, 'B' blit, 'H' half graphic
        int32_t X, Y, W, H, Value;
    };
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) override
    {
        m_Calls.push_back({'F', x, y, w, h, colour});
    }
    void DrawFrame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) override
    {
        m_Calls.push_back({'R', x, y, w, h, colour});
    }
    void Blit(int32_t, int32_t, const sSurfaceCell& c) override
    {
        m_Calls.push_back({'B', c.X, c.Y, c.W, c.H, c.Surface});
    }
    void DrawGraphicHalf(int32_t x, int32_t y, int32_t, int32_t number, int32_t) override
    {
        m_Calls.push_back({'H', x, y, 16, 16, number});
    }
    std::vector<sCall> m_Calls;
};

TEST(HeroDraw, HitBoxesBlinkThroughFourColoursUnlessThePaletteCycles)
{
    sPlayFixture play(kField);
    cPlayer& hero = play.Hero();
    for (sHitDisplay& d : hero.m_HitDisplay) {
        d.Mode = d.Kind == 0 ? 2 : 0;
    }
    cRecordingCanvas canvas;
    std::vector<int32_t> colours;
    for (int32_t frame = 0; frame < 40; ++frame) {
        hero.DrawHitBoxes(canvas, false);
    }
    hero.DrawHitBoxes(canvas, true);
    ASSERT_EQ(canvas.m_Calls.size(), 41u);
    const int32_t base = canvas.m_Calls.back().Value;
    for (int32_t frame = 0; frame < 40; ++frame) {
        EXPECT_EQ(canvas.m_Calls[static_cast<size_t>(frame)].Kind, 'R');
        EXPECT_EQ(canvas.m_Calls[static_cast<size_t>(frame)].Value, base + (frame % 32) / 8) << frame;
    }
    EXPECT_EQ(canvas.m_Calls[0].X, hero.m_DrawRect.Left + hero.m_DrawOffX);
    EXPECT_EQ(canvas.m_Calls[0].W, hero.m_Width);
}

TEST(HeroDraw, SightWindowFollowsTheHeroAndStaysOnTheMask)
{
    sPlayFixture play(kField);
    cPlayer& hero = play.Hero();
    play.Scene.m_Screen.m_SightW = 1280;
    play.Scene.m_Screen.m_SightH = 960;
    hero.m_Chara.m_ViewMode = 1;
    hero.m_DrawRect.Left = 300;
    hero.m_DrawRect.Top = 200;
    cRecordingCanvas canvas;
    hero.DrawSight(play.Scene.m_Screen, canvas);
    hero.m_Chara.m_ViewMode = 2;  // the hole ahead of the hero
    hero.m_SightRadius = 64;
    hero.m_bFacing = 1;
    hero.DrawSight(play.Scene.m_Screen, canvas);
    hero.m_DrawRect.Left = -2000;
    hero.DrawSight(play.Scene.m_Screen, canvas);
    hero.m_Chara.m_ViewMode = 0;
    hero.DrawSight(play.Scene.m_Screen, canvas);
    ASSERT_EQ(canvas.m_Calls.size(), 3u);
    EXPECT_EQ(canvas.m_Calls[0].X, 640 - 16 - 300);
    EXPECT_EQ(canvas.m_Calls[0].Y, 480 - 16 - 200);
    EXPECT_EQ(canvas.m_Calls[1].X, 640 - 16 - 300 + 16 - 64);
    EXPECT_EQ(canvas.m_Calls[2].X, 640);  // clamped to the mask's width less the screen
    EXPECT_EQ(canvas.m_Calls[0].Value, kSurfaceSightMask);
}

TEST(StageChara, CarriedItemIconShowsFrom64To95OfEvery96)
{
    sPlayFixture play(kField);
    cEdChara record;
    record.m_Control = 1;
    record.m_HeldItemOrdinal = -1;
    cItemActor item;
    item.m_bCarried = 1;
    item.m_Item.m_GraphicNo = 7;
    cChara chara;
    chara.Setup(play.Scene.m_World, record, {.Id = 1, .pCarried = &item});
    chara.m_bOnScreen = 1;
    cRecordingCanvas canvas;
    std::vector<int32_t> shown;
    for (int32_t call = 1; call <= 200; ++call) {
        const size_t before = canvas.m_Calls.size();
        chara.DrawCarriedItemIcon(canvas);
        if (canvas.m_Calls.size() != before) {
            shown.push_back(call);
        }
    }
    ASSERT_EQ(shown.size(), 32u + 32u);
    EXPECT_EQ(shown.front(), 64);
    EXPECT_EQ(shown[31], 95);
    EXPECT_EQ(shown[32], 96 + 64);
    EXPECT_EQ(canvas.m_Calls[0].Value, 7);
}

TEST(HeroDraw, ItemIconRisesOverTheHero)
{
    sPlayFixture play(kField);
    const size_t before = play.Scene.m_Overlays.m_Texts.size();
    play.Hero().ShowItemIcon(play.Scene.m_Overlays, 2, 5, 1);
    ASSERT_EQ(play.Scene.m_Overlays.m_Texts.size(), before + 1);
    const cTextObj& icon = play.Scene.m_Overlays.m_Texts.back();
    EXPECT_EQ(icon.m_Kind, 2);
    EXPECT_EQ(icon.m_IconNo, 5);
    EXPECT_EQ(icon.m_FramesLeft, 30);
    EXPECT_EQ(icon.m_CharaId, play.Hero().m_Id);
}

}  // namespace

namespace {

TEST(HeroJump, ReleasingTheKeyEarlyCutsTheRiseOnce)
{
    sPlayFixture play(JumpStage({1, 0, 5, 0, 0}));
    play.Frames(20);
    cPlayer& hero = play.Hero();
    const double g = play.Scene.m_Field.m_Values.Gravity;
    std::vector<double> speeds;
    for (int32_t frame = 0; frame < 6; ++frame) {
        play.Host.Press(0, frame < 3 ? 1 : 0);
        play.Frames(1);
        speeds.push_back(hero.m_VY);
    }
    ASSERT_LT(speeds[0], 0.0);
    EXPECT_DOUBLE_EQ(speeds[1], speeds[0] + g);
    EXPECT_DOUBLE_EQ(speeds[3], speeds[2] * 0.3 + g);  // released: cut once
    EXPECT_DOUBLE_EQ(speeds[4], speeds[3] + g);
    EXPECT_DOUBLE_EQ(speeds[5], speeds[4] + g);
}

}  // namespace
