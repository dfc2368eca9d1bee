// Trajectories of shots by movement type, computed by hand from the rules:
// a record speed s is s x 0.1 / F dots per sub-step, a turn or homing
// distance d hbl starts after trunc(d x 16 / speed per step) sub-steps, an
// aim is the unit vector toward the target's drawn centre times the speed
// per step, a falling shot gains g / F^2 per sub-step. Then the wave's worked
// example, the lifetime, the range, acceleration and scroll drift.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/project/SystemData.h"
#include "native/game/actors/ShotFixture.h"

namespace {

// Every case fires from (1000, 800) to the right at 4 dots a frame (speed
// 40). At the turn (16 frames on) the shot's drawn centre is at screen
// (432, 488); the hero's is 100 dots below it, the faction-3 character's 100
// above, the user's target's 100 behind it.
void PlaceTargets(sShotField& field)
{
    SetDrawn(field.Hero(), 416, 572);
    SetDrawn(field.Chara(1), 416, 372);
    SetDrawn(field.Chara(2), 316, 472);
}

// A shot of the movement type with its parameters, fired to the right at 4
// dots a frame.
cShotActor& FireRight(sShotField& field, int32_t type, int16_t p1, int16_t p2, int16_t p3 = 0, double x = 1000)
{
    cEdShot record = ShotRecord(40, type);
    record.m_MoveParam[0] = p1;
    record.m_MoveParam[1] = p2;
    record.m_MoveParam[2] = p3;
    return field.Fire(record, x, 800, 4, 0);
}

struct sTrajectory {
    const char* szWhat;
    int32_t MoveType;
    int16_t Params[3];
    int32_t Level;   // 11: one sub-step a frame; 12: two
    int32_t Frames;
    double X, Y;
    double Tolerance;
};

const sTrajectory kTrajectories[] = {
    {"straight", kShotStraight, {0, 0, 0}, 11, 20, 1080, 800, 1e-9},
    {"straight, two sub-steps", kShotStraight, {0, 0, 0}, 12, 20, 1080, 800, 1e-9},
    {"aims at the hero after 4 hbl", kShotAimHero, {4, 0, 0}, 11, 20, 1064, 816, 1e-9},
    {"aims at the hero, two sub-steps", kShotAimHero, {4, 0, 0}, 12, 20, 1064, 816, 1e-9},
    {"aims at the nearest of faction 3", kShotAimNearest, {4, 3, 0}, 11, 20, 1064, 784, 1e-9},
    {"aims at the user's target", kShotAimTarget, {4, 0, 0}, 11, 20, 1048, 800, 1e-9},
    {"homes on the hero and stops on its centre", kShotHomeHero, {4, 999, 0}, 11, 50, 1064, 900, 1e-9},
    {"homes on the hero, two sub-steps", kShotHomeHero, {4, 999, 0}, 12, 50, 1064, 900, 1e-9},
    {"homes on the nearest of faction 3", kShotHomeNearest, {4, 999, 3}, 11, 50, 1064, 700, 1e-9},
    {"homes on the nearest (changing)", kShotHomeNearestAny, {4, 999, 3}, 11, 50, 1064, 700, 1e-9},
    {"homes on the user's target", kShotHomeTarget, {4, 999, 0}, 11, 50, 964, 800, 1e-9},
    {"homing that ends at 0 never homes", kShotHomeHero, {0, 0, 0}, 11, 20, 1080, 800, 1e-9},
    {"wave back on its line after a period", kShotWave, {4, 4, 0}, 11, 90, 1360, 800, 0.5},
    {"wave, two sub-steps", kShotWave, {4, 4, 0}, 12, 90, 1360, 800, 0.5},
    {"falls at once", kShotFall, {0, 0, 0}, 11, 10, 1040, 800 + 0.4 * 55, 1e-9},
    {"falls at once, two sub-steps", kShotFall, {0, 0, 0}, 12, 10, 1040, 800 + 0.1 * 210, 1e-9},
    {"falls after 2 hbl", kShotFall, {2, 0, 0}, 11, 10, 1040, 800 + 0.4 + 0.8, 1e-9},
};

}  // namespace

TEST(ShotTrajectory, PositionsAfterFrames)
{
    for (const sTrajectory& t : kTrajectories) {
        sShotField field(t.Level);
        PlaceTargets(field);
        cShotActor& shot = FireRight(field, t.MoveType, t.Params[0], t.Params[1], t.Params[2]);
        ASSERT_TRUE(field.RunFrames(shot, t.Frames)) << t.szWhat;
        EXPECT_NEAR(shot.m_X, t.X, t.Tolerance) << t.szWhat;
        EXPECT_NEAR(shot.m_Y, t.Y, t.Tolerance) << t.szWhat;
    }
}

TEST(ShotTrajectory, AimingTurnsOnceAndHomingFollows)
{
    for (const int32_t type : {kShotAimHero, kShotHomeHero}) {
        sShotField field;
        PlaceTargets(field);
        cShotActor& shot = FireRight(field, type, 0, 999, 0, 1064);
        ASSERT_TRUE(field.RunFrames(shot, 1));
        EXPECT_EQ(shot.m_OwnVX, 0.0);
        EXPECT_EQ(shot.m_OwnVY, 4.0) << "turned toward the hero at once";
        SetDrawn(field.Hero(), 516, 472);  // now straight ahead of the shot
        ASSERT_TRUE(field.RunFrames(shot, 1));
        if (type == kShotAimHero) {
            EXPECT_EQ(shot.m_OwnVX, 0.0) << "an aimed shot turned only once";
        } else {
            EXPECT_GT(shot.m_OwnVX, 3.9) << "a homing shot follows";
        }
    }
}

TEST(ShotTrajectory, HomingOnTheNearestMovesOnWhenItDies)
{
    for (const int32_t type : {kShotHomeNearest, kShotHomeNearestAny}) {
        sShotField field;
        PlaceTargets(field);
        field.MoveToFaction(field.Chara(2), 3);
        SetDrawn(field.Chara(2), 516, 472);  // ahead, further than the one above
        cShotActor& shot = FireRight(field, type, 0, 999, 3);
        SetDrawn(field.Chara(1), 352, 372);
        ASSERT_TRUE(field.RunFrames(shot, 1));
        EXPECT_LT(shot.m_OwnVY, 0.0) << "the nearer one above";
        field.Chara(1).m_bDead = 1;
        ASSERT_TRUE(field.RunFrames(shot, 1));
        EXPECT_GT(shot.m_OwnVX, 0.0) << "then the one ahead";
        EXPECT_GT(shot.m_OwnVY, 0.0);
    }
}

TEST(ShotTrajectory, ATargetThatLeavesBeforeTheTurnIsNotAimedAt)
{
    for (const int32_t type : {kShotAimTarget, kShotHomeTarget}) {
        sShotField field;
        PlaceTargets(field);
        cShotActor& shot = FireRight(field, type, 4, 999);
        ASSERT_EQ(shot.m_pTarget, &field.Chara(2));
        ASSERT_TRUE(field.RunFrames(shot, 5));
        field.Scene.m_Cast.RemoveChara(std::next(field.Scene.m_Cast.m_Charas.begin(), 2));
        EXPECT_EQ(shot.m_pTarget, nullptr);
        ASSERT_TRUE(field.RunFrames(shot, 15));
        EXPECT_EQ(shot.m_X, 1080.0);
        EXPECT_EQ(shot.m_Y, 800.0);
    }
}

TEST(ShotTrajectory, OnlyTargetTypesStayLinkedToTheTarget)
{
    sShotField field;
    cEdShot straight = ShotRecord(40, kShotStraight);
    cEdShot homing = ShotRecord(40, kShotHomeTarget);
    cShotActor& a = field.Fire(straight, 1000, 800, 4, 0);
    cShotActor& b = field.Fire(homing, 1000, 800, 4, 0);
    EXPECT_EQ(a.m_pTarget, nullptr);
    EXPECT_EQ(b.m_pTarget, &field.Chara(2));
    EXPECT_EQ(field.Chara(2).m_AimedBy, std::vector<cShotActor*>{&b});
}

// The worked example: 波の最大 4 and 波の速度 4 swing 64 dots to each side of
// the flight line with a period of 90 frames, starting upward (start angle
// 0) whichever way the shot flies.
TEST(ShotTrajectory, WaveSwingsSixtyFourDotsWithAPeriodOfNinetyFrames)
{
    for (const int32_t level : {11, 12, 18}) {
        for (const double vx : {4.0, -4.0}) {
            sShotField field(level);
            cEdShot record = ShotRecord(40, kShotWave);
            record.m_MoveParam[0] = 4;
            record.m_MoveParam[1] = 4;
            cShotActor& shot = field.Fire(record, 1000, 800, vx, 0);
            double up = 0.0, down = 0.0;
            int32_t upFrame = 0, downFrame = 0;
            for (int32_t frame = 1; frame <= 180; ++frame) {
                ASSERT_TRUE(field.RunFrames(shot, 1));
                const double offset = 800.0 - shot.m_Y;
                if (offset > up) {
                    up = offset;
                    upFrame = frame;
                }
                if (-offset > down) {
                    down = -offset;
                    downFrame = frame;
                }
                if (frame % 45 == 0) {
                    EXPECT_NEAR(offset, 0.0, 0.6) << "crosses the line every 45 frames, frame " << frame;
                }
                ASSERT_NEAR(shot.m_X, 1000 + vx * frame, 1e-9);
            }
            SCOPED_TRACE(testing::Message() << "level " << level << " vx " << vx);
            EXPECT_NEAR(up, 64.0, 0.5);
            EXPECT_NEAR(down, 64.0, 0.5);
            EXPECT_NEAR(upFrame % 90, 22.5, 1.5);
            EXPECT_NEAR(downFrame % 90, 67.5, 1.5);
        }
    }
}

TEST(ShotTrajectory, WaveSpeedZeroFliesStraight)
{
    for (const int16_t amplitude : {0, 4}) {
        sShotField field;
        cEdShot record = ShotRecord(40, kShotWave);
        record.m_MoveParam[0] = amplitude;
        record.m_MoveParam[1] = 0;
        cShotActor& shot = field.Fire(record, 1000, 800, 4, 0);
        ASSERT_TRUE(field.RunFrames(shot, 30));
        EXPECT_EQ(shot.m_X, 1120.0);
        EXPECT_EQ(shot.m_Y, 800.0);
    }
}

TEST(ShotTrajectory, LifetimeEndsBeforeTheNextMove)
{
    for (const int32_t level : {11, 13}) {
        sShotField field(level);
        cEdShot record = ShotRecord(40);
        record.m_UseLife = 1;
        record.m_Life = 2;  // 12 frames
        cShotActor& shot = field.Fire(record, 1000, 800, 4, 0);
        EXPECT_TRUE(field.RunFrames(shot, 12));
        EXPECT_NEAR(shot.m_X, 1048.0, 1e-9);
        EXPECT_EQ(shot.Step(field.Scene.m_World), 1);
    }
}

struct sRangeCase {
    const char* szWhat;
    int32_t Level;
    int16_t Speed;
    int16_t Range;       // hbl
    int32_t Moves;       // sub-steps before the shot ends
    double Travel;       // dots flown in them
};

TEST(ShotTrajectory, FlightRange)
{
    const sRangeCase cases[] = {
        // trunc((4 x 16 - 16) / 4) = 12 sub-steps.
        {"at 4 dots a sub-step", 11, 40, 4, 12, 48},
        // 2 dots a sub-step: trunc(48 / 2) = 24.
        {"at 2 dots a sub-step", 12, 40, 4, 24, 48},
        // 10 dots a sub-step over 16 dots: less than a frame, so two
        // sub-steps at 16 / 2.
        {"shorter than a frame", 12, 200, 2, 2, 16},
        // Not longer than the box: two sub-steps without moving.
        {"not longer than the box", 12, 200, 1, 2, 0},
    };
    for (const sRangeCase& r : cases) {
        sShotField field(r.Level);
        cEdShot record = ShotRecord(r.Speed);
        record.m_UseRange = 1;
        record.m_Range = r.Range;
        cShotActor& shot = field.Fire(record, 1000, 800, r.Speed * 0.1, 0);
        EXPECT_TRUE(field.Run(shot, r.Moves)) << r.szWhat;
        EXPECT_NEAR(shot.m_X, 1000 + r.Travel, 1e-9) << r.szWhat;
        EXPECT_EQ(shot.Step(field.Scene.m_World), 1) << r.szWhat;
    }
}

TEST(ShotTrajectory, StayingAtTheEndOfTheRangeDriftsWithTheScroll)
{
    sShotField field;
    field.Scene.m_Field.m_ScrollX.m_Velocity = 1.5;
    cEdShot record = ShotRecord(40);
    record.m_UseRange = 1;
    record.m_Range = 4;
    record.m_NoVanishAtEnd = 1;
    record.m_ScrollSync = 1;
    cShotActor& shot = field.Fire(record, 1000, 800, 4, 0);
    ASSERT_TRUE(field.Run(shot, 12));
    EXPECT_NEAR(shot.m_X, 1000 + 12 * 5.5, 1e-9);
    ASSERT_TRUE(field.Run(shot, 10));
    EXPECT_NEAR(shot.m_X, 1000 + 12 * 5.5 + 10 * 1.5, 1e-9);
    field.Scene.m_Field.m_ScrollX.m_bAtEdge = 1;
    ASSERT_TRUE(field.Run(shot, 1));
    EXPECT_NEAR(shot.m_X, 1000 + 12 * 5.5 + 10 * 1.5, 1e-9) << "no drift while the axis is held";
}

TEST(ShotTrajectory, ScrollDrift)
{
    for (const int32_t bCompat : {0, 1}) {
        sShotField field;
        field.System.m_bCompatAutoScroll = bCompat;
        field.Scene.m_Field.m_ScrollX.m_Velocity = 1.5;
        cEdShot record = ShotRecord(40);
        record.m_ScrollSync = 1;
        cShotActor& shot = field.Fire(record, 1000, 800, 4, 0);
        ASSERT_TRUE(field.RunFrames(shot, 10));
        EXPECT_NEAR(shot.m_X, bCompat ? 1040 : 1055, 1e-9);
    }
}

TEST(ShotTrajectory, Acceleration)
{
    // Rate 60: 6 per sub-step before the per-second scaling, 0.1 a
    // sub-step; it enters the own velocity in the step and the move again.
    sShotField field;
    cEdShot record = ShotRecord(40);
    record.m_UseAccel = 1;
    record.m_Accel = 60;
    cShotActor& shot = field.Fire(record, 1000, 800, 4, 0);
    EXPECT_NEAR(shot.m_VX2, 0.1, 1e-12);
    EXPECT_EQ(shot.m_VY2, 0.0);
    ASSERT_TRUE(field.RunFrames(shot, 10));
    EXPECT_NEAR(shot.m_X, 1000 + 40 + 0.1 * 65, 1e-9);
}

TEST(ShotTrajectory, AccelerationSplitsAlongADiagonal)
{
    sShotField field;
    cEdShot record = ShotRecord(40);
    record.m_UseAccel = 1;
    record.m_Accel = 60;
    cShotActor& shot = field.Fire(record, 1000, 800, 3, -4);
    EXPECT_NEAR(shot.m_VX2, 0.1 * 0.6, 1e-12);
    EXPECT_NEAR(shot.m_VY2, -0.1 * 0.8, 1e-12);
}

TEST(ShotTrajectory, FastShotsAreCappedAndHeldAtTheFieldEdge)
{
    sShotField field(10);  // ten sub-steps, a cap of 6 dots per sub-step
    cEdShot record = ShotRecord(200);
    cShotActor& shot = field.Fire(record, 1000, 800, 200, 0);  // 20 per sub-step asked
    ASSERT_TRUE(field.Run(shot, 1));
    EXPECT_EQ(shot.m_X, 1006.0);
    ASSERT_TRUE(field.RunFrames(shot, 20));
    EXPECT_EQ(shot.m_X, 1920.0 - 16) << "held at the field's right edge";
    shot.m_X = -3;
    EXPECT_EQ(shot.SetX(field.Scene.m_Field), kEdgeArea);
    EXPECT_EQ(shot.m_X, 0.0);
    EXPECT_EQ(shot.m_HitLeft, 0.0);
}
