// The actor base: clamps, moves, scaling, screen and vanish tests, launch and
// sine velocities; the wrapping integer helpers, the random generator and
// the build-independent sine and cosine.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "game/actors/DetMath.h"
#include "game/actors/LcgRandom.h"
#include "native/game/PlayFixture.h"

namespace {

// A 20 x 15 stage: the field is 1280 x 1120 dots, the stage's own range
// 320..960 across and 320..800 down.
struct sActorStage : sPlayFixture {
    // The field is the stage plus a margin of 320 dots on each side: 20 x 32 + 640 = 1280 across
    // and 15 x 32 + 640 = 1120 down.
    sActorStage() : sPlayFixture(std::vector<std::string>(15, std::string(20, '.')))
    {
        // The base size is set along with the current one because SetScale works from the base
        // size.
        actor.m_Width = actor.m_BaseW = 16;
        actor.m_Height = actor.m_BaseH = 24;
    }
    cActor actor;
};

// One row for ClampX or ClampY: the start position, where the clamp must leave the actor, and the
// code it must return.
struct sClampCase {
    const char* szWhat;
    int32_t Mode;
    double Position;
    double Expected;
    int32_t Code;
};

}  // namespace

TEST(Actor, ClampXCodes)
{
    // The upper limits are the range's end less the width of 16: 1280 - 16 = 1264 for the field
    // and 960 - 16 = 944 for the stage. In area mode a position in the margin is reported but not
    // moved; in stage mode it is moved and then counts as inside.
    const sClampCase cases[] = {
        {"left of the field", kClampArea, -0.5, 0.0, kEdgeArea},
        {"right of the field", kClampArea, 1270.0, 1264.0, kEdgeArea},
        {"in the left margin", kClampArea, 100.0, 100.0, kEdgeMargin},
        {"at the stage minimum", kClampArea, 320.0, 320.0, kEdgeInside},
        {"left of the stage, stage mode", kClampStage, 100.0, 320.0, kEdgeInside},
        {"past the stage end, stage mode", kClampStage, 950.0, 944.0, kEdgeInside},
        {"left of the scroll range", kClampScroll, 10.0, 320.0, kEdgeInside},
    };
    for (const sClampCase& c : cases) {
        sActorStage s;
        s.actor.m_X = c.Position;
        EXPECT_EQ(s.actor.ClampX(s.Scene.m_Field, c.Mode), c.Code) << c.szWhat;
        EXPECT_EQ(s.actor.m_X, c.Expected) << c.szWhat;
        // The clamp also refreshes the values derived from the position. m_Right is the last dot
        // covered, hence 15 and not 16, and the cell is the position divided by 32: 944 gives 29.
        EXPECT_EQ(s.actor.m_Right, c.Expected + 15.0) << c.szWhat;
        EXPECT_EQ(s.actor.m_CellL, TruncToInt(c.Expected) >> 5) << c.szWhat;
    }
}

TEST(Actor, ClampYTellsTheSidesApart)
{
    // ClampX returns kEdgeArea at both ends of the field, while ClampY has a code of its own for
    // the bottom. The lower limit is 1120 - 24 = 1096, and 800, the stage's end, already counts as
    // below the stage.
    const sClampCase cases[] = {
        {"above the field", kClampArea, -3.0, 0.0, kEdgeArea},
        {"below the field", kClampArea, 1110.0, 1096.0, kEdgeAreaBottom},
        {"in the top margin", kClampArea, 100.0, 100.0, kEdgeMargin},
        {"in the bottom margin", kClampArea, 800.0, 800.0, kEdgeBelowStage},
        {"inside", kClampArea, 500.0, 500.0, kEdgeInside},
    };
    for (const sClampCase& c : cases) {
        sActorStage s;
        s.actor.m_Y = c.Position;
        EXPECT_EQ(s.actor.ClampY(s.Scene.m_Field, c.Mode), c.Code) << c.szWhat;
        EXPECT_EQ(s.actor.m_Y, c.Expected) << c.szWhat;
        EXPECT_EQ(s.actor.m_Bottom, c.Expected + 23.0) << c.szWhat;
    }
}

TEST(Actor, ClampToANarrowedRangeReportsTheSide)
{
    sActorStage s;
    s.Scene.m_Field.m_ScrollY.SetRange(2, 5, 1, 1);  // rows 2 to 5: 384..576
    s.actor.m_Y = 340.0;
    // 340 is within the stage, which starts at 320, but above the narrowed range, which starts at
    // 384.
    EXPECT_EQ(s.actor.ClampY(s.Scene.m_Field, kClampStage), kEdgeOutsideRange);
    // The bottom side counts with the actor's height: 560 + 24 = 584 lies past the end of the
    // range.
    s.actor.m_Y = 560.0;
    EXPECT_EQ(s.actor.ClampY(s.Scene.m_Field, kClampStage), kEdgeBelowRange);
    s.actor.m_Y = 400.0;
    EXPECT_EQ(s.actor.ClampY(s.Scene.m_Field, kClampStage), kEdgeInside);
}

TEST(Actor, ScrollClampOfAnActorWiderThanTheRange)
{
    sActorStage s;
    s.Scene.m_Field.m_ScrollX.SetRange(4, 4, 1, 1);  // one cell: 448..480
    // 64 dots cannot fit into a range of 32, so no position satisfies both sides and the order of
    // the tests decides the result.
    s.actor.m_Width = 64;
    s.actor.m_X = 400.0;
    s.actor.ClampX(s.Scene.m_Field, kClampScroll);
    EXPECT_EQ(s.actor.m_X, 448.0);  // the minimum; the right edge is not tested
    s.actor.m_X = 470.0;
    s.actor.ClampX(s.Scene.m_Field, kClampScroll);
    EXPECT_EQ(s.actor.m_X, 480.0 - 64.0);  // end - width, below the minimum
}

TEST(Actor, MoveCapsTheSpeed)
{
    sActorStage s;
    const double cap = s.Scene.m_Field.m_Values.SpeedCap;
    s.actor.m_X = 500.0;
    // A speed of exactly the cap is still allowed and passes unchanged.
    s.actor.m_VX = cap;
    s.actor.MoveX(s.Scene.m_Field, kClampArea);
    EXPECT_EQ(s.actor.m_VX, cap);
    EXPECT_EQ(s.actor.m_X, 500.0 + cap);
    // The cap holds for the size of the speed in either direction. The capped value is written
    // back to m_VY and is also the one used for this move.
    s.actor.m_VY = -(cap + 3.0);
    s.actor.m_Y = 500.0;
    s.actor.MoveY(s.Scene.m_Field, kClampArea);
    EXPECT_EQ(s.actor.m_VY, -cap);
    EXPECT_EQ(s.actor.m_Y, 500.0 - cap);
}

TEST(Actor, FrictionNeverChangesTheSign)
{
    cActor actor;
    actor.m_Friction = 0.5;
    // Friction of 0.5 takes 2.0 to 1.5, but would take 0.3 to -0.2 and so start a move the other
    // way; such speeds stop at 0 instead.
    double up = 0.3, down = -0.3, zero = 0.0, big = 2.0;
    actor.ApplyFriction(up, 1);
    actor.ApplyFriction(down, 1);
    actor.ApplyFriction(zero, 1);
    actor.ApplyFriction(big, 1);
    EXPECT_EQ(up, 0.0);
    EXPECT_EQ(down, 0.0);
    EXPECT_EQ(zero, 0.0);
    EXPECT_EQ(big, 1.5);
    double off = 2.0;
    // With 0 as the second argument the friction is not applied.
    actor.ApplyFriction(off, 0);
    EXPECT_EQ(off, 2.0);
}

TEST(Actor, ScaleGrowsTheBoxAndKeepsTheCentre)
{
    sActorStage s;
    s.actor.m_X = 500.0;
    s.actor.m_BaseDrawW = 32;
    s.actor.SetScale(s.Scene.m_World, 1, 1);
    EXPECT_EQ(s.actor.m_Width, 16);
    // The two numbers form one ratio, 2 to 1, for both axes: width and height double alike. The
    // centre stays at 500 + 8 = 508, so the left edge moves to 508 - 16 = 492.
    s.actor.SetScale(s.Scene.m_World, 2, 1);
    EXPECT_EQ(s.actor.m_Width, 32);
    EXPECT_EQ(s.actor.m_Height, 48);
    EXPECT_EQ(s.actor.m_DrawW, 64);
    EXPECT_EQ(s.actor.m_X, 492.0);
}

TEST(Actor, VanishRangeAlwaysEndsAtTheFieldBorder)
{
    sActorStage s;
    cAutoVanish none;
    // With no side switched on, the border of the field is what still puts the actor out of range.
    none.SetAll(0, 0);
    s.actor.m_X = 0.0;
    s.actor.m_Y = 500.0;
    // The clamps move nothing here; they are called to bring the right and bottom edges in line
    // with positions set by hand.
    s.actor.ClampX(s.Scene.m_Field, kClampArea);
    s.actor.ClampY(s.Scene.m_Field, kClampArea);
    EXPECT_TRUE(s.actor.IsOutOfVanishRange(s.Scene.m_Field, none));
    // An actor marked as on screen does not vanish, even at the field border.
    s.actor.m_bOnScreen = 1;
    EXPECT_FALSE(s.actor.IsOutOfVanishRange(s.Scene.m_Field, none));
}

TEST(Actor, VanishRangeSides)
{
    sActorStage s;
    s.Scene.m_Field.m_ScrollX.m_Position = 320.0;
    s.Scene.m_Field.m_ScrollY.m_Position = 320.0;
    cAutoVanish right;
    right.SetAll(0, 0);
    // Just the right side is switched on, and Y stays well inside the field, so X alone decides.
    // The limit itself is already out: 1023 stays and 1024 goes.
    right.m_bRight = 1;
    right.m_Right = 2;  // out from 320 + 64 + 640 = 1024 on
    s.actor.m_Y = 500.0;
    s.actor.ClampY(s.Scene.m_Field, kClampArea);
    s.actor.m_X = 1023.0;
    s.actor.ClampX(s.Scene.m_Field, kClampArea);
    EXPECT_FALSE(s.actor.IsOutOfVanishRange(s.Scene.m_Field, right));
    s.actor.m_X = 1024.0;
    s.actor.ClampX(s.Scene.m_Field, kClampArea);
    EXPECT_TRUE(s.actor.IsOutOfVanishRange(s.Scene.m_Field, right));
}

TEST(Actor, DrawRectTruncatesTowardZero)
{
    sActorStage s;
    s.Scene.m_Field.m_ScrollX.m_Position = 320.7;
    s.Scene.m_Field.m_ScrollY.m_Position = 320.0;
    s.actor.m_X = 330.9;
    s.actor.m_Y = 319.5;
    s.actor.m_DrawOffX = 8;
    s.actor.m_DrawOffY = 8;
    s.actor.m_DrawW = s.actor.m_DrawH = 32;
    // The scroll position is cut to a whole dot before it is subtracted, and the difference is cut
    // again. Rounding down instead would give -9 for the top edge.
    s.actor.UpdateDrawRect(s.Scene.m_Field);
    EXPECT_EQ(s.actor.m_DrawRect.Left, 2);   // trunc(322.9 - 320)
    EXPECT_EQ(s.actor.m_DrawRect.Top, -8);   // trunc(311.5 - 320) = trunc(-8.5)
    // The right edge is the last dot drawn: 2 + 32 - 1 = 33.
    EXPECT_EQ(s.actor.m_DrawRect.Right, 33);
}

TEST(Actor, OnScreenEdges)
{
    sActorStage s;
    s.Scene.m_Field.m_ScrollX.m_Position = 320.0;
    s.Scene.m_Field.m_ScrollY.m_Position = 320.0;
    s.actor.m_Y = 400.0;
    s.actor.ClampY(s.Scene.m_Field, kClampArea);
    s.actor.m_X = 960.0;  // the view's right edge is 959
    s.actor.ClampX(s.Scene.m_Field, kClampArea);
    EXPECT_FALSE(s.actor.IsOnScreen(s.Scene.m_Field));
    // With these flags the X axis is left out of the test, and Y 400 is within the view.
    EXPECT_TRUE(s.actor.IsOnScreenAxes(s.Scene.m_Field, true, false));
    // 305 + 15 = 320, so a single column of dots inside the view is enough to be on screen.
    s.actor.m_X = 320.0 - 15.0;  // right edge on the scroll position
    s.actor.ClampX(s.Scene.m_Field, kClampArea);
    EXPECT_TRUE(s.actor.IsOnScreen(s.Scene.m_Field));
}

TEST(Actor, LaunchVelocity)
{
    sActorStage s;
    double vx = 7.0, vy = 7.0;
    // With 0 as the fourth argument the velocities are left untouched; the 7.0 shows that nothing
    // was written.
    LaunchVelocity(s.Scene.m_Field, vx, vy, 0, 1.0, 0.0);
    EXPECT_EQ(vx, 7.0);
    EXPECT_EQ(vy, 7.0);
    // A distance of 0 does write: both velocities become 0, not the old 7.0.
    LaunchVelocity(s.Scene.m_Field, vx, vy, 4, 0.0, 0.0);
    EXPECT_EQ(vx, 0.0);
    EXPECT_EQ(vy, 0.0);
    const double f = s.Scene.m_Field.m_Values.F;
    LaunchVelocity(s.Scene.m_Field, vx, vy, 4, -2.0, 2.0);  // d = -2 across, +2 down
    // Two cells are 64 dots, and the speed v is the positive root of f * v * v + v = 64. With f =
    // 10 that is about 2.48. The sign of the distance is put on afterwards.
    EXPECT_DOUBLE_EQ(vx, -(std::sqrt(1.0 + 256.0 * f) - 1.0) / (2.0 * f));
    EXPECT_DOUBLE_EQ(vy, (std::sqrt(1.0 + 256.0 * f) - 1.0) / (2.0 * f));
}

TEST(Actor, SineVelocityWrapsItsPhaseAtAFullTurn)
{
    sActorStage s;  // F = 10
    double phase = 3599.0;
    // The phase counts tenths of a degree, so 3599 is 359.9 degrees. The speed is taken from the
    // phase as passed in; after that the phase moves on by 1 and 3600 becomes 0.
    const double speed = SineVelocity(s.Scene.m_Field, 2.0, 1.0, phase, 1.0, 0.0);
    const double k = kPi / 180.0;
    EXPECT_NEAR(speed, k * std::cos(k * 359.9) * 2.0 / 10.0, 1e-15);
    EXPECT_EQ(phase, 0.0);
    phase = 3598.0;
    SineVelocity(s.Scene.m_Field, 2.0, 1.0, phase, 1.0, 0.0);
    EXPECT_EQ(phase, 3599.0);
}

TEST(Actor, RangeReaches)
{
    // Own box 100..131; the other's range 140..150.
    const sAxisReach whole{.Start = 100, .Size = 32, .OtherStart = 140, .OtherEnd = 150, .bWhole = true};
    // Without any extension 100 + 32 = 132 falls short of 140.
    EXPECT_FALSE(cActor::RangeReaches(whole));
    sAxisReach reach = whole;
    // 100 + 32 + 8 = 140 equals the other's start, and touching counts as reaching.
    reach.After = 8;
    EXPECT_TRUE(cActor::RangeReaches(reach));  // reaches 140
    reach.Shrink = 2;
    EXPECT_FALSE(cActor::RangeReaches(reach));  // shrunk by 2
    // 10 before reaches 90.
    EXPECT_TRUE(cActor::RangeReaches({.Start = 100, .Size = 32, .OtherStart = 60, .OtherEnd = 90, .Before = 10}));
}

TEST(WrapInt, WrapsLikeTheMachine)
{
    EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(WrapSub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(INT32_MAX, 2), -2);
    // INT32_MIN has no positive counterpart, so its negation wraps back to itself.
    EXPECT_EQ(WrapNeg(INT32_MIN), INT32_MIN);
    // The true quotient 2147483648 does not fit, and the built-in division would be undefined and
    // can trap, so the helper has to handle -1 itself.
    EXPECT_EQ(WrapDiv(INT32_MIN, -1), INT32_MIN);
    // Division cuts toward zero, and the remainder takes the sign of the dividend: -3 x 2 - 1 =
    // -7.
    EXPECT_EQ(WrapDiv(-7, 2), -3);
    EXPECT_EQ(WrapMod(INT32_MIN, -1), 0);
    EXPECT_EQ(WrapMod(-7, 2), -1);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // Still in range, since the fraction is cut off first. From 2147483648.0 on, and for NaN, a
    // plain cast would be undefined; the helper gives INT32_MIN.
    EXPECT_EQ(TruncToInt(2147483647.9), INT32_MAX);
    EXPECT_EQ(TruncToInt(2147483648.0), INT32_MIN);
    EXPECT_EQ(TruncToInt(std::nan("")), INT32_MIN);
}

TEST(LcgRandom, FollowsTheGeneratorRule)
{
    cLcgRandom random;
    random.Seed(1);
    // state = state x 214013 + 2531011; value = (state >> 16) & 0x7FFF.
    uint32_t state = 1;
    for (int i = 0; i < 1000; ++i) {
        // Unsigned arithmetic wraps modulo 2 to the 32nd, which the generator rule relies on;
        // signed overflow would be undefined.
        state = state * 214013u + 2531011u;
        ASSERT_EQ(random.Next(), static_cast<int32_t>((state >> 16) & 0x7FFF)) << i;
    }
    // Seeding again restarts the sequence. The fixed 41 comes from 2745024 / 65536 = 41.88 and
    // does not depend on the loop's own formula.
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);  // (214013 + 2531011) >> 16
}

TEST(DetMath, SineAndCosineMatchTheLibrary)
{
    // The tolerance is looser on this wide range, because taking many whole turns off a large
    // angle costs digits. Near zero the second loop asks for almost full double precision.
    for (double x = -20000.0; x <= 20000.0; x += 7.31) {
        ASSERT_NEAR(DetSin(x), std::sin(x), 2e-12) << x;
        ASSERT_NEAR(DetCos(x), std::cos(x), 2e-12) << x;
    }
    for (double x = -7.0; x <= 7.0; x += 0.001) {
        ASSERT_NEAR(DetSin(x), std::sin(x), 3e-16) << x;
        ASSERT_NEAR(DetCos(x), std::cos(x), 3e-16) << x;
    }
    EXPECT_EQ(DetSin(0.0), 0.0);
    EXPECT_EQ(DetCos(0.0), 1.0);
}

TEST(DetMath, ArcTangentMatchesTheLibrary)
{
    // These steps never land exactly on 0, so the axes, where the quadrant is chosen, are checked
    // separately below with exact values.
    for (double y = -3.0; y <= 3.0; y += 0.0173) {
        for (double x = -3.0; x <= 3.0; x += 0.0191) {
            ASSERT_NEAR(DetAtan2(y, x), std::atan2(y, x), 5e-16) << y << " " << x;
        }
    }
    EXPECT_EQ(DetAtan2(0.0, 5.0), 0.0);
    // On the negative X axis the result is +kPi, not -kPi, and the origin gives 0.
    EXPECT_EQ(DetAtan2(0.0, -5.0), kPi);
    EXPECT_EQ(DetAtan2(5.0, 0.0), kPi / 2);
    EXPECT_EQ(DetAtan2(-5.0, 0.0), -kPi / 2);
    EXPECT_EQ(DetAtan2(0.0, 0.0), 0.0);
}

TEST(DetMath, DegreesGiveExactQuarterTurns)
{
    const struct {
        // Going through radians would miss these values, since the sine of the double nearest to
        // pi is not 0. The angles beyond one turn test the reduction: -630 + 720 = 90, and 7200 is
        // twenty full turns.
        double Degrees, Sin, Cos;
    } quarters[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}, {-90, -1, 0}, {7200, 0, 1},
                    {-630, 1, 0}};
    for (const auto& q : quarters) {
        EXPECT_EQ(DetSinDeg(q.Degrees), q.Sin) << q.Degrees;
        EXPECT_EQ(DetCosDeg(q.Degrees), q.Cos) << q.Degrees;
    }
    for (double d = -400.0; d <= 400.0; d += 0.7) {
        // The reference value carries a rounding error of its own from converting d to radians, so
        // the match is close and not exact.
        ASSERT_NEAR(DetSinDeg(d), std::sin(d * kPi / 180.0), 1e-14) << d;
        ASSERT_NEAR(DetCosDeg(d), std::cos(d * kPi / 180.0), 1e-14) << d;
    }
}
