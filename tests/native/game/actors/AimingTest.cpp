// The aim vector (plain, fleeing, the scroll corrections and the lead on a
// target drifting with the scroll), the one-axis approach vectors and steps,
// and the nearest and first character searches.

#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "native/game/actors/ShotFixture.h"

namespace {

// Fleeing moves each axis by the speed times this factor, so a speed of 2 is expected as 2 * K on
// both axes.
constexpr double K = kHalfDiagonal;

// Fills in the two points and the speed and leaves the other fields at the defaults of
// sAimRequest. Each test then sets just the flag or target it is about.
sAimRequest Request(double x0, double y0, double x1, double y1, double speed)
{
    sAimRequest r;
    r.X0 = x0;
    r.Y0 = y0;
    r.X1 = x1;
    r.Y1 = y1;
    r.Speed = speed;
    return r;
}

// A character for the searches, drawn 32 x 32 with its centre at (x, y).
struct sCandidate {
    sCandidate(double x, double y, int32_t id)
    {
        // The coordinates are cut to whole dots before half the size of 32 is taken off, so a
        // centre of 150 gives a left edge of 134.
        SetDrawn(Chara, static_cast<int32_t>(x) - 16, static_cast<int32_t>(y) - 16);
        Chara.m_Id = id;
        Chara.m_bActive = 1;
        Chara.m_bOnScreen = 1;
    }
    cChara Chara;
};

}  // namespace

TEST(AimVector, TowardThePointAtTheSpeed)
{
    sShotField field;
    sAimResult v;
    // The point is 50 away, so a speed of 5 splits into 5 * 30 / 50 = 3 and 5 * 40 / 50 = 4.
    EXPECT_EQ(AimVector(field.Scene.m_World, v, Request(0, 0, 30, 40, 5)), 0);
    EXPECT_DOUBLE_EQ(v.VX, 3.0);
    EXPECT_DOUBLE_EQ(v.VY, 4.0);
    EXPECT_EQ(v.Dir, kAimRight);
    // The result still holds 3 and 4 from the call above, so the zeros below also show that the
    // fields are written when there is no distance.
    AimVector(field.Scene.m_World, v, Request(7, 7, 7, 7, 5));
    EXPECT_EQ(v.VX, 0.0) << "no distance: no division by zero";
    EXPECT_EQ(v.VY, 0.0);
    EXPECT_EQ(v.Dir, kAimNone);
    // The straight distance to (4, -4) is about 5.66, more than the speed of 5, and still it
    // counts as arrival. That fits a check made on each axis by itself. Raising X to 5, equal to
    // the speed, is enough to lose it, so the comparison is strict.
    sAimRequest arrive = Request(0, 0, 4, -4, 5);
    arrive.bArrival = true;
    EXPECT_EQ(AimVector(field.Scene.m_World, v, arrive), 1);
    arrive.X1 = 5;
    EXPECT_EQ(AimVector(field.Scene.m_World, v, arrive), 0);
}

TEST(AimVector, FleesDiagonallyEvenWhenLevel)
{
    sShotField field;
    sAimResult v;
    // A negative speed asks for movement away from the point. The point is level and to the right,
    // yet Y moves as well, by the same amount as X.
    sAimRequest r = Request(0, 0, 100, 0, -2);
    r.bNoFlee = false;
    AimVector(field.Scene.m_World, v, r);
    EXPECT_DOUBLE_EQ(v.VX, -2 * K);
    EXPECT_DOUBLE_EQ(v.VY, 2 * K);
    EXPECT_EQ(v.Dir, kAimLeft);
    r.bNoFlee = true;
    AimVector(field.Scene.m_World, v, r);
    EXPECT_DOUBLE_EQ(v.VX, -2.0) << "a negative speed without fleeing backs straight off";
    EXPECT_EQ(v.VY, 0.0);
}

TEST(AimVector, ScrollCorrections)
{
    // Without a correction the aim is (3, 4), and X scrolls at 1.5. The expected values are
    // written as sums to show which correction applies. With a target that does not drift, 1.5 is
    // taken off; the compatibility switch adds it when there is no target. The last row is the
    // second one with the axis held, which removes the correction.
    const struct {
        const char* szWhat;
        bool bMoverSync, bTargetSync, bTarget, bCompat, bHeld;
        double VX;
    } cases[] = {
        {"both drift", true, true, true, false, false, 3.0},
        {"only the mover drifts", true, false, true, false, false, 3.0 - 1.5},
        {"neither drifts", false, false, true, false, false, 3.0 - 1.5},
        {"no object aimed at", false, false, false, false, false, 3.0},
        {"old auto-scroll behaviour", false, false, false, true, false, 3.0 + 1.5},
        {"the axis is held at a limit", true, false, true, false, true, 3.0},
    };
    for (const auto& t : cases) {
        sShotField field;
        field.System.m_bCompatAutoScroll = t.bCompat;
        field.Scene.m_Field.m_ScrollX.m_Velocity = 1.5;
        field.Scene.m_Field.m_ScrollX.m_bAtEdge = t.bHeld;
        field.Chara(1).m_KindValues[kKindScrollSync] = t.bTargetSync;
        sAimRequest r = Request(0, 0, 30, 40, 5);
        r.pTarget = t.bTarget ? &field.Chara(1) : nullptr;
        r.bMoverSync = t.bMoverSync;
        sAimResult v;
        AimVector(field.Scene.m_World, v, r);
        EXPECT_DOUBLE_EQ(v.VX, t.VX) << t.szWhat;
        // The vertical scroll is left alone in this test, so a Y other than 4 would mean that the
        // horizontal correction had leaked into the other axis.
        EXPECT_DOUBLE_EQ(v.VY, 4.0) << t.szWhat;
    }
}

// With the shot flying at v and the target drifting at S from the distance D, they meet when D + S
// * t = v * t, so t = D / (v - S) on each axis. For (100, 0) with a drift of (1, 0), v is 5 and t
// is 100 / (5 - 1) = 25. With a drift of (0, 1), VY must be 1, which leaves VX the square root of
// 24.
TEST(AimVector, LeadsATargetDriftingWithTheScroll)
{
    const struct {
        double DX, DY, SX, SY;
    } cases[] = {{100, 0, 1, 0}, {100, 0, 0, 1}, {100, 30, 1, -0.5}, {-80, 20, 0.5, 0.5},
                 {20, 90, 0.75, 0}, {-10, -120, 0.3, 1.2}};
    for (const auto& t : cases) {
        sShotField field;
        field.Scene.m_Field.m_ScrollX.m_Velocity = t.SX;
        field.Scene.m_Field.m_ScrollY.m_Velocity = t.SY;
        field.Chara(1).m_KindValues[kKindScrollSync] = 1;
        // The start is not the origin, so a lead worked out from absolute positions instead of
        // differences would fail.
        sAimRequest r = Request(10, 20, 10 + t.DX, 20 + t.DY, 5);
        r.pTarget = &field.Chara(1);
        sAimResult v;
        AimVector(field.Scene.m_World, v, r);
        SCOPED_TRACE(testing::Message() << t.DX << " " << t.DY << " " << t.SX << " " << t.SY);
        EXPECT_NEAR(std::hypot(v.VX, v.VY), 5.0, 1e-9) << "the shot's own speed";
        // Both meet at the same time on both axes.
        const double tx = t.DX / (v.VX - t.SX);
        const double ty = t.DY / (v.VY - t.SY);
        EXPECT_GT(tx, 0.0);
        // With no vertical distance the time on Y would be 0 / 0 once VY equals the drift. The
        // equality itself is checked instead: the shot has to keep level with its target. DX is
        // never 0 in the table, so the time on X needs no such case.
        if (t.DY != 0) {
            EXPECT_NEAR(tx, ty, 1e-9);
        } else {
            EXPECT_NEAR(v.VY, t.SY, 1e-12);
        }
    }
}

TEST(AimVector, AnUncatchableTargetKeepsThePlainAim)
{
    // The target drifts down at 10 a sub-step, the shot makes 1: no real
    // solution; the plain vector stays and nothing becomes NaN.
    sShotField field;
    field.Scene.m_Field.m_ScrollY.m_Velocity = 10;
    field.Chara(1).m_KindValues[kKindScrollSync] = 1;
    sAimRequest r = Request(0, 0, 100, 0, 1);
    r.pTarget = &field.Chara(1);
    sAimResult v;
    AimVector(field.Scene.m_World, v, r);
    // Compared exactly, because the plain aim at (100, 0) with speed 1 has to come through
    // untouched, not merely close to it.
    EXPECT_EQ(v.VX, 1.0);
    EXPECT_EQ(v.VY, 0.0);

    // The same through the shot's aim at its target.
    field.User().SetTarget(&field.Chara(1));
    SetDrawn(field.Chara(1), 500, 200);
    sSpawnContext c;
    c.Speed = 0.1;
    cEdShot record = ShotRecord(1);
    // The 216 is the target's drawn top of 200 plus half of 32, which makes the plain aim level
    // and the angle a whole number. The context's speed must also come back as it went in.
    const int32_t angle = TargetAngle(field.Scene.m_World, 640 + 300, 320 + 216, field.User(), record, c);
    EXPECT_EQ(angle, 180);
    EXPECT_DOUBLE_EQ(c.Speed, 0.1);
}

TEST(ApproachVector, OneAxis)
{
    sShotField field;
    sAimResult v;
    // The point is 99 away on Y, but the X version ignores that axis and gives X the full speed,
    // without splitting it as AimVector does.
    sAimRequest r = Request(50, 0, 20, 99, 3);
    EXPECT_EQ(ApproachXVector(field.Scene.m_World, v, r), 0);
    EXPECT_EQ(v.VX, -3.0);
    EXPECT_EQ(v.VY, 0.0);
    EXPECT_EQ(v.Dir, kAimLeft);
    // With no distance left on X the speed is not set to 0 as in AimVector; one side has to be
    // chosen.
    r.X1 = 50;
    ApproachXVector(field.Scene.m_World, v, r);
    EXPECT_EQ(v.VX, -3.0) << "level counts as behind";
    // 2 dots remain on X, under the speed of 3, so X has arrived. Y still has 99 to go and has
    // not. The Y version also clears VX and gives no direction, as a vertical step says nothing
    // about facing.
    r.X1 = 52;
    r.bArrival = true;
    EXPECT_EQ(ApproachXVector(field.Scene.m_World, v, r), 1);
    EXPECT_EQ(v.Dir, kAimRight);
    EXPECT_EQ(ApproachYVector(field.Scene.m_World, v, r), 0);
    EXPECT_EQ(v.VY, 3.0);
    EXPECT_EQ(v.VX, 0.0);
    EXPECT_EQ(v.Dir, kAimNone);

    field.System.m_bCompatAutoScroll = 1;
    field.Scene.m_Field.m_ScrollX.m_Velocity = 1.5;
    field.Chara(1).m_KindValues[kKindScrollSync] = 1;
    r.pTarget = &field.Chara(1);
    ApproachXVector(field.Scene.m_World, v, r);
    EXPECT_EQ(v.VX, 4.5) << "old behaviour: the drift of a synchronised target is added";
}

TEST(ApproachStep, TargetPointAndPlacingOnArrival)
{
    sShotField field;
    cChara& actor = field.User();
    // The target point is measured from the drawn rectangle, so this must run before cx and cy are
    // read from it.
    actor.UpdateDrawRect(field.Scene.m_Field);
    cEdCommand command = MakeCommand(2);
    // The movement belongs to the command, which cmd points to. Changes made through pMove are
    // therefore seen by the later calls without preparing cmd again.
    cEdMove* pMove = command.CreateMove();
    cCmdRun cmd;
    cmd.m_pCommand = &command;
    cmd.m_OffsetX = 5;
    cmd.m_OffsetY = -7;
    cmd.m_Speed = 4;
    const double cx = actor.m_DrawRect.Left + (actor.m_DrawW >> 1);
    const double cy = actor.m_DrawRect.Top + (actor.m_DrawH >> 1);

    // The value -1 marks a coordinate that the call did not write; it is put back before each
    // call.
    double x = -1, y = -1;
    MoveTargetPoint(actor, x, y, cmd);
    EXPECT_EQ(x, cx + 5);
    EXPECT_EQ(y, cy - 7);
    pMove->m_NoMoveX = 1;
    x = y = -1;
    MoveTargetPoint(actor, x, y, cmd);
    EXPECT_EQ(x, -1) << "no horizontal movement: only y";
    EXPECT_EQ(y, cy - 7);
    // m_NoMoveX is still set here, so both flags are on. X is written and Y is not, which shows
    // that m_NoMoveY wins over m_NoMoveX.
    pMove->m_NoMoveY = 1;
    x = y = -1;
    MoveTargetPoint(actor, x, y, cmd);
    EXPECT_EQ(x, cx + 5) << "no vertical movement: only x";
    EXPECT_EQ(y, -1);

    pMove->m_AntiJitter = 1;
    const double x0 = actor.m_X;
    // 30 dots are more than one step of 4, so only the speed and the facing are stored; the
    // position stays until the motion itself is applied.
    EXPECT_EQ(ApproachPoint(field.Scene.m_World, actor, cmd, {nullptr, cx + 30, cy, false, true}), 0);
    EXPECT_EQ(cmd.m_Work.VX, 4.0);
    EXPECT_EQ(cmd.m_Work.FacingResult, kAimRight);
    EXPECT_EQ(actor.m_X, x0);
    // The remaining 3 and 2 dots are both under the speed of 4. The actor is moved there at once
    // and its speed cleared, since a further step of 4 would carry it past the point.
    EXPECT_EQ(ApproachPoint(field.Scene.m_World, actor, cmd, {nullptr, cx + 3, cy + 2, false, true}), 1);
    EXPECT_EQ(actor.m_X, x0 + 3) << "put on the point";
    EXPECT_EQ(cmd.m_Work.VX, 0.0);
    EXPECT_EQ(cmd.m_Work.VY, 0.0);
}

TEST(NearestChara, DistanceFiltersAndModes)
{
    sShotField field;
    // Seen from (100, 100) the distances are 300, 10, 50 and 50. The tie between the last two is
    // deliberate: their order in the list decides it.
    sCandidate far(400, 100, 1), nearOff(110, 100, 2), nearA(150, 100, 3), nearB(50, 100, 4);
    nearOff.Chara.m_bOnScreen = 0;
    const cCharaPtrList list = {&far.Chara, &nearOff.Chara, &nearA.Chara, &nearB.Chara};
    const sCharaFilter none;
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestAll, none), &nearOff.Chara);
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestOnScreen, none), &nearA.Chara)
        << "equal distances: the earlier one";
    // The character off the screen is only 10 away, but one on the screen at 50 is preferred in
    // this mode.
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestOnScreenFirst, none), &nearA.Chara);
    for (cChara* p : {&far.Chara, &nearA.Chara, &nearB.Chara}) {
        p->m_bOnScreen = 0;
    }
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestOnScreenFirst, none), &nearOff.Chara)
        << "none on the screen: the nearest off it";
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestOnScreen, none), nullptr);

    // Three candidates drop out for different reasons: death and inactivity count without a filter
    // flag, while invincibility 2 counts only when the filter asks for it. Just the farthest one
    // is left.
    nearOff.Chara.m_bDead = 1;
    nearA.Chara.m_Chara.m_Invincible = 2;
    nearB.Chara.m_bActive = 0;
    sCharaFilter filter;
    filter.bNoInvincible2 = true;
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestAll, filter), &far.Chara);
    // Back to the defaults, so invincibility 2 no longer matters and the character with id 3 would
    // win at 50. Excluding its id leaves the far one again.
    filter = sCharaFilter();
    filter.bExcludeId = true;
    filter.ExcludedId = 3;
    EXPECT_EQ(FindNearestChara(100, 100, list, kNearestAll, filter), &far.Chara);
}

TEST(NearestChara, ShotSearchFollowsTheOffScreenSetting)
{
    for (const int32_t bNoDamageOffScreen : {1, 0}) {
        sShotField field;
        field.Stage.m_bNoDamageOffScreen = bNoDamageOffScreen;
        // The second character stands exactly on the point, yet invincibility 2 keeps it out under
        // both settings. The result therefore depends only on whether the one off the screen may
        // be taken.
        sCandidate off(110, 100, 1), passing(100, 100, 2);
        off.Chara.m_bOnScreen = 0;
        passing.Chara.m_Chara.m_Invincible = 2;
        const cCharaPtrList list = {&off.Chara, &passing.Chara};
        EXPECT_EQ(NearestCharaToPoint(field.Scene.m_Data, 100, 100, list), bNoDamageOffScreen ? nullptr : &off.Chara);
    }
}

TEST(FirstChara, FirstThatPasses)
{
    sShotField field;
    // All three share one place, since distance plays no part here and the order of the list alone
    // decides.
    sCandidate a(0, 0, 1), b(0, 0, 2), c(0, 0, 3);
    a.Chara.m_bDead = 1;
    b.Chara.m_Chara.m_IsBlock = 1;
    c.Chara.m_Chara.m_CharaId = 42;
    const cCharaPtrList list = {&a.Chara, &b.Chara, &c.Chara};
    EXPECT_EQ(FindFirstChara(list, sCharaFilter()), &b.Chara);
    sCharaFilter filter;
    filter.bNoBlock = true;
    EXPECT_EQ(FindFirstChara(list, filter), &c.Chara);
    // The block filter is still on. It refuses the second character, the first is dead, and the
    // third has the id 42 instead of 41, so the search ends with null.
    filter.bById = true;
    filter.CharaId = 41;
    EXPECT_EQ(FindFirstChara(list, filter), nullptr);
}
