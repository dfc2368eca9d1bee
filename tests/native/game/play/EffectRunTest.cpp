// Effect runs from their prepared runs: values, clocks, reversed and
// back-and-forth runs, loops; and effect objects with their hit sparks.

#include <gtest/gtest.h>

#include <vector>

#include "data/database/Database.h"
#include "game/play/PlayScene.h"
#include "native/game/play/DrawFixture.h"
#include "support/IndexErrorGuard.h"

namespace {

// A running stage with a database whose effect rows the test writes, and
// the prepared runs of them.
struct sEffectRoom {
    cDbCharaEffect& Chara(int32_t n)
    {
        Db.m_cgCharaEffect.resize(std::max<size_t>(Db.m_cgCharaEffect.size(), static_cast<size_t>(n) + 1));
        return Db.m_cgCharaEffect[static_cast<size_t>(n)];
    }
    cDbScrEffect& Screen(int32_t n)
    {
        Db.m_cgScrEffect.resize(std::max<size_t>(Db.m_cgScrEffect.size(), static_cast<size_t>(n) + 1));
        return Db.m_cgScrEffect[static_cast<size_t>(n)];
    }
    void Prepare()
    {
        Runs.Build(Db);
        Play.m_Data.m_Project.pDatabase = &Db;
        Play.m_Data.m_Project.pEffectRuns = &Runs;
    }
    // Frames until the run reports its end (at most limit).
    static int32_t FramesToEnd(cEffectRun& run, int32_t limit = 10000)
    {
        for (int32_t frame = 1; frame <= limit; ++frame) {
            if (run.Step()) {
                return frame;
            }
        }
        return -1;
    }

    // Row 1: a rotation from 0 to 1440 degrees over one second, started.
    cEffectRun StartRotation(int32_t runType, int32_t bLoop);

    cDatabase Db;
    cEffectRunTables Runs;
    cTestHost Host;
    cPlayScene Play{Host};
};

void SetRow(cDbKindEffect& row, int32_t kind, std::vector<int32_t> params)
{
    row.m_nKind = kind;
    for (size_t i = 0; i < params.size(); ++i) {
        row.m_nnParam[i] = params[i];
    }
}

cEffectRun sEffectRoom::StartRotation(int32_t runType, int32_t bLoop)
{
    SetRow(Chara(1), kCharaEffRotateA, {10, 0, 1440});
    Prepare();
    cEffectRun run;
    run.Start(Runs, 1, runType, bLoop);
    return run;
}

}  // namespace

TEST(EffectRun, ARotationOverOneSecondEndsOnTheFrameAfterPassingItsEnd)
{
    sEffectRoom room;
    cEffectRun run = room.StartRotation(kRunNormal, 0);
    EXPECT_DOUBLE_EQ(run.m_Step, 24.0);
    EXPECT_EQ(sEffectRoom::FramesToEnd(run), 61);
}

TEST(EffectRun, BackAndForthPlaysTheReverseRunThenEnds)
{
    sEffectRoom room;
    cEffectRun run = room.StartRotation(kRunBackAndForth, 0);
    EXPECT_EQ(sEffectRoom::FramesToEnd(run, 61), -1);
    EXPECT_EQ(run.m_bReversed, 1);
    EXPECT_DOUBLE_EQ(run.m_Current, 1440.0);
    EXPECT_EQ(run.m_Start, 1440);
    EXPECT_EQ(run.m_End, 0);
    EXPECT_EQ(sEffectRoom::FramesToEnd(run), 61);
    EXPECT_LT(run.m_Current, 0.0);
}

TEST(EffectRun, ALoopingReversedRunRepeatsItsReverseRun)
{
    sEffectRoom room;
    cEffectRun run = room.StartRotation(kRunReversed, 1);
    EXPECT_EQ(sEffectRoom::FramesToEnd(run, 500), -1);
    EXPECT_EQ(run.m_bReversed, 1);
    EXPECT_EQ(run.m_Start, 1440);
}

TEST(EffectRun, BlinkAndTranslucentRunAClockOfTheirTime)
{
    sEffectRoom room;
    SetRow(room.Chara(1), kCharaEffBlink, {10, 7, 0});
    SetRow(room.Chara(2), kCharaEffTranslucent, {10, 7, 0});
    room.Prepare();
    for (int32_t n : {1, 2}) {
        cEffectRun run;
        run.Start(room.Runs, n, kRunReversed, 0);  // a clock has no reverse values
        EXPECT_EQ(run.m_Start, 0);
        EXPECT_EQ(run.m_End, 10);
        EXPECT_DOUBLE_EQ(run.m_Step, 1.0 / 6.0);
        EXPECT_EQ(sEffectRoom::FramesToEnd(run), 61);
    }
}

TEST(EffectRun, ATimeOfZeroEndsWithoutDividingByZero)
{
    sEffectRoom room;
    SetRow(room.Chara(1), kCharaEffZoom, {0, 32, 64});
    SetRow(room.Screen(1), kScrEffRotate, {0, 0, 360});
    SetRow(room.Screen(2), kScrEffMove, {0, 0, 0, 640, 0});
    room.Prepare();
    cEffectRun run;
    run.Start(room.Runs, 1, kRunNormal, 0);
    EXPECT_DOUBLE_EQ(run.m_Step, 32.0);
    EXPECT_EQ(sEffectRoom::FramesToEnd(run), 2);
    cEffectRun screen;
    screen.StartScreen(room.Runs, 1, kRunNormal, 0);
    EXPECT_DOUBLE_EQ(screen.m_Step, 360.0);
}

TEST(EffectRun, ScreenRunsCompareTheirValueTruncated)
{
    sEffectRoom room;
    SetRow(room.Screen(1), kScrEffShakeH, {1, 4, 4});
    room.Prepare();
    cEffectRun run;
    run.StartScreen(room.Runs, 1, kRunNormal, 0);
    int32_t frames = 1;
    while (!run.StepScreen(0, 1)) {
        ++frames;
    }
    // The clock passes 1.0 on frame 6 but reads 1 until it reaches 2.
    EXPECT_EQ(frames, 12);
}

TEST(EffectRun, TheReverseMoveTravelsFromTheEndPoint)
{
    sEffectRoom room;
    SetRow(room.Screen(1), kScrEffMove, {10, 0, 0, 640, 20});
    room.Prepare();
    cEffectRun run;
    run.StartScreen(room.Runs, 1, kRunReversed, 0);
    EXPECT_EQ(run.m_Counter, 640);
    EXPECT_EQ(run.m_Phase, 20);
    EXPECT_EQ(run.Param(4), 0);
    EXPECT_EQ(run.Param(5), 0);
}

TEST(EffectRun, ABadEffectNumberUsesRowZero)
{
    const cExpectedIndexErrors expected;
    sEffectRoom room;
    room.Prepare();
    cEffectRun run;
    run.Start(room.Runs, 99, kRunNormal, 0);
    EXPECT_EQ(run.m_EffectNo, 99);
    EXPECT_EQ(run.Type(), 0);
}

namespace {

sHitBox Box(double l, double t, double r, double b)
{
    sHitBox box;
    box.Left = l;
    box.Top = t;
    box.Right = r;
    box.Bottom = b;
    return box;
}

cDbEffect EffectRow(int32_t w, int32_t h, int32_t bEnlarge, std::vector<std::pair<int32_t, int32_t>> frames)
{
    cDbEffect row;
    row.m_nWidth = w;
    row.m_nHeight = h;
    row.m_bEnlarge = bEnlarge;
    for (const auto& [cell, time] : frames) {
        cDbEffectFrame frame;
        frame.m_nCell = cell;
        frame.m_nTime = time;
        row.m_cgFrame.push_back(frame);
    }
    return row;
}

}  // namespace

TEST(EffectObject, AHitSparkSitsOnTheOverlapWithAJitter)
{
    sEffectRoom room;
    room.Db.m_cgEffect.resize(3);
    room.Db.m_cgEffect[1] = EffectRow(32, 32, 0, {{0, 1}});
    room.Db.m_cgEffect[2] = EffectRow(32, 32, 1, {{0, 1}});
    room.Prepare();
    const sHitBox a = Box(0, 0, 31, 31);
    const sHitBox b = Box(16, 16, 47, 47);
    for (int32_t k = 0; k < 50; ++k) {
        const cEffectObj spark = cEffectObj::CreateAtHit(room.Play.m_World, 1, a, b, 1);
        EXPECT_EQ(spark.m_bScaled, 0);
        EXPECT_GE(spark.m_X, 8 - 4);
        EXPECT_LE(spark.m_X, 8 + 4);
        EXPECT_GE(spark.m_Y, 8 - 4);
        EXPECT_LE(spark.m_Y, 8 + 4);
        // A giant attacker: the row that does not allow enlargement stays
        // small with the small jitter; the other grows three times.
        const cEffectObj small = cEffectObj::CreateAtHit(room.Play.m_World, 1, a, b, 3);
        EXPECT_EQ(small.m_Width, 32);
        EXPECT_LE(small.m_X, 12);
        const cEffectObj big = cEffectObj::CreateAtHit(room.Play.m_World, 2, a, b, 3);
        EXPECT_EQ(big.m_bScaled, 1);
        EXPECT_EQ(big.m_Width, 96);
        EXPECT_GE(big.m_X, 24 - 48 - 12);
        EXPECT_LE(big.m_X, 24 - 48 + 12);
    }
    // Boxes that do not meet: the spark is centred on (0, 0).
    const cEffectObj apart = cEffectObj::CreateAtHit(room.Play.m_World, 1, a, Box(100, 100, 120, 120), 1);
    EXPECT_LE(apart.m_X, -16 + 4);
}

TEST(EffectObject, DrawsItsFramesUntilItsAnimationEnds)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    f.Db.m_cgEffect.resize(2);
    f.Db.m_cgEffect[1] = EffectRow(24, 16, 0, {{0, 1}, {2, 1}});
    sSurfaceOptions keyed;
    keyed.bColorKey = 1;
    f.Effect.resize(2);
    ASSERT_TRUE(DDCreateSurface(f.Display, &f.Effect[0], 96, 16, keyed));
    f.Scene.m_Overlays.ShowEffect({1, f.Scene.m_Field.m_ScrollX.m_Position + 100, f.Scene.m_Field.m_ScrollY.m_Position + 50, 24, 16, 0});
    f.Scene.m_Overlays.ShowEffect({1, f.Scene.m_Field.m_ScrollX.m_Position, f.Scene.m_Field.m_ScrollY.m_Position, 48, 32, 0});
    f.Record();
    std::vector<int32_t> cells;
    for (int32_t frame = 0; frame < 20 && !f.Scene.m_Overlays.m_Effects.empty(); ++frame) {
        f.Frame();
        if (frame == 3) {
            f.Frame(1);  // a frozen frame keeps the animation of a spark
        }
    }
    EXPECT_TRUE(f.Scene.m_Overlays.m_Effects.empty());
    const auto copies = f.CopiesFrom(&f.Effect[0]);
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies[0].X, 100);
    EXPECT_EQ(copies[0].Y, 50);
    EXPECT_EQ(copies[0].Op, eDrawOp::Blt);
    EXPECT_EQ(copies[1].Op, eDrawOp::BltStretch);  // drawn at twice the row's size
    EXPECT_EQ(copies[1].SrcW, 24);
    std::vector<int32_t> shown;
    for (size_t i = 0; i < copies.size(); i += 2) {
        shown.push_back(copies[i].SrcX);
    }
    // Each cell shows for 0.1 s (six steps; the step comes before the
    // drawing, so the first cell's first step already counts), and the
    // frozen frame shows the cell once more without a step.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 48, 48, 48, 48, 48, 48}));
}
