// The movement commands: the velocity each adds to the character's
// sub-step, its facing, and when it does nothing.

#include <gtest/gtest.h>

#include "game/actors/DetMath.h"
#include "native/game/PlayFixture.h"

namespace {

// A movement of the kind run on the room's character: prepared as a flow
// installs it, entered as a flow enters it.
struct sMove {
    sMove(sPlayFixture& play, int32_t kind, bool bFly = false, int16_t speed = 20)
        : World(play.Scene.m_World), Chara(play.FirstChara())
    {
        Record = MakeCommand(kind, 10);
        Record.CreateMove();
        Move().m_Speed = speed;
        Chara.m_bNoGravity = bFly ? 1 : 0;
        Chara.m_Chara.m_FixDir = 0;  // turns with its movement
    }
    cEdMove& Move() { return *Record.GetMove(); }
    // Prepares the runtime command (after the test set the parameters).
    cCmdRun& Run(int32_t bFacing = 0)
    {
        Cmd = cCmdRun();
        Cmd.m_pCommand = &Record;
        PrepareCommand(World, Cmd, Chara, bFacing);
        Cmd.Reset();
        return Cmd;
    }
    // One step from standing still.
    void Step()
    {
        Chara.m_VX = Chara.m_VY = 0.0;
        DispatchCommand(World, Chara, Cmd);
    }
    const sStageViews& World;
    cChara& Chara;
    cEdCommand Record;
    cCmdRun Cmd;
};

}  // namespace

TEST(MoveLine, DirectionsGiveTheirVelocityAndFacing)
{
    const double s = 2.0;  // speed 20 at N = 1
    const double d = s * kHalfDiagonal;
    struct sCase {
        uint8_t Dir;
        bool bFly;
        int32_t bFacing;
        double VX, VY;
        int32_t FacingAfter;
    };
    const sCase cases[] = {
        {3, false, 0, s, 0.0, 1},    // 右
        {2, true, 1, -s, 0.0, 0},    // 左
        {0, false, 1, s, 0.0, 1},    // 前 facing right
        {1, false, 1, -s, 0.0, 0},   // 後 facing right
        {10, false, 0, d, 0.0, 1},   // 右上 with gravity: only to the right
        {10, true, 0, d, -d, 1},     // 右上 flying
        {9, true, 1, -d, d, 0},      // 左下
        {6, false, 1, 0.0, 0.0, 1},  // 上 with gravity: nothing
        {6, true, 1, 0.0, -s, 1},    // 上 keeps the facing
        {4, true, 1, 0.0, s, 1},     // 前Y facing right: down
    };
    for (const sCase& c : cases) {
        sPlayFixture play(kCommandRoom, 1);
        sMove line(play, kCmdMoveLine, c.bFly);
        line.Move().m_Dir = c.Dir;
        line.Run();
        line.Chara.m_bFacing = c.bFacing;
        line.Step();
        EXPECT_NEAR(line.Chara.m_VX, c.VX, 1e-12) << int(c.Dir);
        EXPECT_NEAR(line.Chara.m_VY, c.VY, 1e-12) << int(c.Dir);
        EXPECT_EQ(line.Chara.m_bFacing, c.FacingAfter) << int(c.Dir);
        EXPECT_EQ(line.Chara.m_bCmdMoved, 1);
    }
}

TEST(MoveLine, AnAngleTurnsTheDirectionsBase)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove line(play, kCmdMoveLine, true);
    line.Move().m_Dir = 10;  // 右上: base 135 degrees
    line.Move().m_Angle = 10;
    line.Move().m_MirrorTurn = 0;
    line.Run();
    line.Step();
    EXPECT_NEAR(line.Chara.m_VX, -2.0 * DetCosDeg(145.0), 1e-12);
    EXPECT_NEAR(line.Chara.m_VY, -2.0 * DetSinDeg(145.0), 1e-12);
    EXPECT_GT(line.Chara.m_VX, 0.0);
    EXPECT_LT(line.Chara.m_VY, 0.0);
    EXPECT_EQ(line.Chara.m_bFacing, 1);
}

TEST(MoveLine, TowardATargetItStopsOnArrival)
{
    for (const auto& c : {std::pair<int16_t, int32_t>{20, 50}, {30, 33}}) {
        sPlayFixture play(kCommandRoom, 1);
        sMove line(play, kCmdMoveLine, true, c.first);
        line.Move().m_DirMode = 1;
        line.Move().m_TargetType = 1;  // relative
        line.Move().m_TargetXDot = 100;
        line.Move().m_UseTargetY = 0;
        line.Move().m_StopAtTarget = 1;
        line.Run();
        line.Step();
        EXPECT_EQ(line.Cmd.m_Remaining, c.second);
        EXPECT_DOUBLE_EQ(line.Chara.m_VX, c.first / 10.0);
    }
}

TEST(MoveLine, ADirectionFixedCharacterTurnedReversesTheVelocity)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove line(play, kCmdMoveLine);
    line.Chara.m_Chara.m_FixDir = 1;
    line.Move().m_Dir = 3;
    line.Run();
    line.Step();
    EXPECT_DOUBLE_EQ(line.Chara.m_VX, 2.0);
    line.Chara.m_bFacing = 1 - line.Chara.m_bFacing;  // a parallel flow turned it
    line.Step();
    EXPECT_DOUBLE_EQ(line.Chara.m_VX, -2.0);
    line.Move().m_ReverseOnTurn = 0;
    line.Chara.m_bFacing = 1 - line.Chara.m_bFacing;
    line.Step();
    EXPECT_DOUBLE_EQ(line.Chara.m_VX, -2.0);
}

TEST(MoveLine, InertiaAcceleratesTheSecondVelocityUpToTheMaximum)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove line(play, kCmdMoveLine, false, 60);  // 6 dots per sub-step
    line.Move().m_Dir = 3;
    line.Move().m_Inertia = 1;
    line.Move().m_MaxSpeed = 20;  // 2 dots per sub-step
    line.Move().m_TurnFactor = 2.0;
    line.Run();
    line.Chara.m_VX2 = -1.0;
    line.Step();
    EXPECT_DOUBLE_EQ(line.Chara.m_VX, 0.0);  // no direct velocity
    EXPECT_DOUBLE_EQ(line.Chara.m_VX2, -1.0 + 6.0 / 60.0 * 2.0);  // turning: twice as fast
    line.Chara.m_VX2 = 1.95;
    line.Chara.m_KindValues[kKindFrictionX] = 1;
    line.Step();
    EXPECT_DOUBLE_EQ(line.Chara.m_VX2, 2.0);  // held at the maximum
    EXPECT_EQ(line.Chara.m_KindValues[kKindFrictionX], 0);
}

TEST(MoveGroundTurn, TurnsAtALedgeEvenWhenDirectionFixed)
{
    sPlayFixture play({
        "......",
        "...E..",
        "####..",
        "######",
    }, 1);
    sMove walk(play, kCmdMoveGroundTurn);
    walk.Chara.m_Chara.m_FixDir = 1;
    walk.Run();
    walk.Chara.m_bFacing = 1;
    walk.Chara.m_Bottom = (1 + kFieldMarginCells) * 32 + 31;
    walk.Chara.m_CellL = kFieldMarginCells + 3;  // over the last block
    walk.Chara.m_CellR = kFieldMarginCells + 4;  // over the gap
    walk.Step();
    EXPECT_DOUBLE_EQ(walk.Chara.m_VX, 2.0);  // this step still on its way
    EXPECT_EQ(walk.Chara.m_bFacing, 0);      // turned for the next
    walk.Step();
    EXPECT_DOUBLE_EQ(walk.Chara.m_VX, -2.0);
}

TEST(MoveGroundTurn, AFlyingCharacterIsLeftAlone)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove walk(play, kCmdMoveGroundTurn, true);
    walk.Run();
    walk.Step();
    EXPECT_EQ(walk.Chara.m_VX, 0.0);
    EXPECT_EQ(walk.Chara.m_bCmdMoved, 0);
}

TEST(MoveCircle, RadiusGravityAndTurningSense)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove circle(play, kCmdMoveCircle, true);
    circle.Move().m_Radius = 0;
    circle.Run();
    circle.Step();
    EXPECT_EQ(circle.Chara.m_VX, 0.0);
    EXPECT_EQ(circle.Chara.m_bCmdMoved, 0);  // nothing at all

    circle.Move().m_Radius = 4;
    circle.Move().m_Dir = 2;  // clockwise when facing left
    circle.Move().m_Angle = 90;
    circle.Move().m_FlipX = circle.Move().m_FlipY = 0;
    circle.Run();
    circle.Chara.m_bFacing = 0;
    circle.Step();
    const double vyLeft = circle.Chara.m_VY;
    circle.Run();
    circle.Chara.m_bFacing = 1;
    circle.Step();
    EXPECT_NE(vyLeft, 0.0);
    EXPECT_DOUBLE_EQ(circle.Chara.m_VY, -vyLeft);

    circle.Chara.m_bNoGravity = 0;
    circle.Move().m_Angle = 0;
    circle.Move().m_Distance = 180;
    circle.Run();
    circle.Step();
    EXPECT_NE(circle.Chara.m_VX, 0.0);
    EXPECT_EQ(circle.Chara.m_VY, 0.0);  // a walker circles only sideways
}

TEST(MoveCharge, AimsOnceAtTheTargetAndTurnsByTheAngle)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove charge(play, kCmdMoveCharge, true);
    charge.Chara.SetTarget(nullptr);
    charge.Run();
    charge.Step();
    EXPECT_EQ(charge.Chara.m_VX, 0.0);  // no target: stands still

    charge.Chara.SetTarget(&play.Hero());  // to the left, level
    charge.Run();
    charge.Step();
    EXPECT_NEAR(charge.Chara.m_VX, -2.0, 1e-9);
    EXPECT_NEAR(charge.Chara.m_VY, 0.0, 1e-9);
    play.Hero().m_DrawRect.Top -= 200;  // the charge is not aimed again
    charge.Step();
    EXPECT_NEAR(charge.Chara.m_VY, 0.0, 1e-9);

    charge.Move().m_Angle = 90;
    charge.Move().m_MirrorTurn = 0;
    play.Hero().m_DrawRect.Top += 200;
    charge.Run();
    charge.Step();
    EXPECT_NEAR(charge.Chara.m_VX, 0.0, 1e-9);  // turned upwards
    EXPECT_NEAR(charge.Chara.m_VY, -2.0, 1e-9);

    play.Hero().m_bDead = 1;
    charge.Run();
    charge.Step();
    EXPECT_EQ(charge.Chara.m_VX, 0.0);
    EXPECT_EQ(charge.Chara.m_VY, 0.0);
}

TEST(MoveHoming, ALagReaimsAtThePointRecordedAtThePreviousReaim)
{
    sPlayFixture play(kCommandRoom, 2);  // N = 2
    sMove homing(play, kCmdMoveHoming, true);
    homing.Move().m_Radius = 2;  // lag 2 frames: 4 sub-steps
    homing.Chara.SetTarget(&play.Hero());
    homing.Run();
    EXPECT_EQ(homing.Cmd.m_Radius, 4);
    homing.Step();
    const double vx0 = homing.Chara.m_VX;
    EXPECT_LT(vx0, 0.0);
    EXPECT_NEAR(homing.Chara.m_VY, 0.0, 1e-9);
    play.Hero().m_DrawRect.Top += 300;  // the target goes far down
    for (int32_t step = 1; step <= 4; ++step) {
        homing.Step();
        EXPECT_NEAR(homing.Chara.m_VY, 0.0, 1e-9) << step;  // steps 1-3 keep, 4 aims at the old point
    }
    for (int32_t step = 5; step <= 8; ++step) {
        homing.Step();
    }
    EXPECT_GT(homing.Chara.m_VY, 0.0);  // step 8 aims at the point seen at step 4
}

TEST(MoveHoming, NothingWithoutALivingTarget)
{
    sPlayFixture play(kCommandRoom, 1);
    sMove homing(play, kCmdMoveHoming, true);
    homing.Chara.SetTarget(nullptr);
    homing.Run();
    homing.Step();
    EXPECT_EQ(homing.Cmd.m_Work.StepCount, 0);
    homing.Chara.SetTarget(&play.Hero());
    play.Hero().m_bDead = 1;
    homing.Step();
    EXPECT_EQ(homing.Chara.m_VX, 0.0);
    EXPECT_EQ(homing.Cmd.m_Work.StepCount, 0);
}

TEST(MoveAvoidOffscreen, OnAStillScreenOnlyPastTheEdge)
{
    sPlayFixture play(kCommandRoom, 1);
    play.Scene.m_Field.m_ScrollX.m_Velocity = 0.0;
    for (const auto& c : {std::pair<int32_t, double>{620, -2.0}, {600, 0.0}}) {
        sMove avoid(play, kCmdMoveAvoid, true);
        avoid.Move().m_Dir = 2;  // 左
        avoid.Run();
        avoid.Chara.m_DrawRect.Left = c.first;
        avoid.Step();
        EXPECT_EQ(avoid.Chara.m_VX, c.second) << c.first;
    }
}

TEST(DisableMove, StopsKnockBackAndGravity)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.m_KnockX = 3.0;
    chara.m_KnockY = -2.0;
    chara.m_VX2 = 1.0;
    chara.m_VY = 4.0;
    cEdCommand record = MakeCommand(kCmdMoveDisable, 1);
    cCmdRun run;
    run.m_pCommand = &record;
    DispatchCommand(play.Scene.m_World, chara, run);
    EXPECT_EQ(chara.m_KnockX, 0.0);
    EXPECT_EQ(chara.m_KnockY, 0.0);
    EXPECT_EQ(chara.m_VX2, 0.0);
    EXPECT_EQ(chara.m_VY, 0.0);
    EXPECT_EQ(chara.m_bGravityHeld, 1);
}
