// Motion of characters: gravity, landing and ceilings, impacts and
// knock-back, the jump formulas, placing on cells and the zoom correction.

#include <cmath>

#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/actors/ShotActor.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

constexpr int32_t kMaxImpact = 20;
constexpr double kTinySpeed = 1e-8;

// Speeds within kTinySpeed of 0 have no direction, so rounding remains never count as opposed.
bool Opposite(double a, double b)
{
    return (a > kTinySpeed && b < -kTinySpeed) || (a < -kTinySpeed && b > kTinySpeed);
}

// The value stops at 0 instead of crossing it: 0.3 with a step of 0.5 becomes 0, not -0.2.
double DecayToward0(double k, double step)
{
    if (k > 0.0) {
        k -= step;
        return k < 0.0 ? 0.0 : k;
    }
    if (k < 0.0) {
        k += step;
        return k > 0.0 ? 0.0 : k;
    }
    return k;
}

}  // namespace

// Only the four edges are kept, in the order RestoreBox reads them; speeds and flags are not
// undone by a restore.
void cCharaBase::SaveBox()
{
    m_Saved[0] = m_X;
    m_Saved[1] = m_Y;
    m_Saved[2] = m_Right;
    m_Saved[3] = m_Bottom;
}

void cCharaBase::RestoreBox()
{
    m_X = m_Saved[0];
    m_Y = m_Saved[1];
    m_Right = m_Saved[2];
    m_Bottom = m_Saved[3];
}

void cCharaBase::ApplyGravity(cStageField& field)
{
    // An upward knock-back also suspends gravity, until its decay has brought it to 0.
    if (m_bNoGravity || m_bStanding || m_bGravityHeld || m_KnockY < 0.0) {
        return;
    }
    m_VY += field.m_Values.Gravity;
}

bool cCharaBase::IsStanding(cStageField& field) const
{
    if (m_bStanding) {
        return true;
    }
    // A negative foot cell means there is none, and it must be ruled out before the field is
    // asked.
    return m_FootCell >= 0 && field.HitKind(m_FootCell, m_Faction) != kHitNone;
}

void cCharaBase::ClearJumpState()
{
    m_JumpState = 0;
    m_bAirborne = 0;
    m_bJumping = 0;
    m_bRising = 0;
    m_bKnocked = 0;
    m_AirCount = 0;
    // The player keeps m_bAfterCeiling, which EndJump sets, beyond this reset.
    if (!IsPlayer()) {
        m_bAfterCeiling = 0;
    }
}

void cCharaBase::EndJump()
{
    m_bRising = 1;
    m_bJumping = 1;
    m_bAfterCeiling = 1;
}

void cCharaBase::LandOnBlock(const sStageViews& world)
{
    m_VY = 0.0;
    m_VY2 = 0.0;
    m_bContactD = 1;
    ClearJumpState();
    // The bottom edge is inclusive. At 70 it lies 6 dots into the cell that starts at 64, so the
    // box rises by 7 and ends at 63. The triggers below fire only after the box has been placed.
    m_Y -= static_cast<double>((TruncToInt(m_Bottom) & 31) + 1);
    ClampYStage(world.Field);
    FireTrigger(world, kTrigBlock);
    FireTrigger(world, kTrigBlockVertical);
    FireTrigger(world, kTrigBlockBottom);
}

void cCharaBase::HitCeiling(const sStageViews& world)
{
    EndJump();
    m_bContactU = 1;
    m_VY = 0.0;
    m_VY2 = 0.0;
    // The top moves to the next cell boundary: from 70 it goes down 26 to 96. A top exactly on 64
    // moves a full cell, also to 96.
    m_Y += static_cast<double>(32 - (TruncToInt(m_Y) & 31));
    ClampYStage(world.Field);
    FireTrigger(world, kTrigBlock);
    FireTrigger(world, kTrigBlockVertical);
    FireTrigger(world, kTrigBlockTop);
}

void cCharaBase::StopVertical(int32_t bBumped)
{
    m_bStanding = 0;
    // While a vertical knock-back is under way the speed contains its share, so it is kept.
    if (m_KnockY == 0.0) {
        m_VY = 0.0;
    }
    if (bBumped) {
        m_bBumped = 1;
    }
}

void cCharaBase::ApplyImpact(cStageField& field, int32_t strength, double dx, double dy)
{
    if (strength == 0) {
        return;
    }
    const int32_t r = m_Chara.m_ImpactResist;
    int32_t s = strength;
    if (s < 0) {
        // Resistance weakens the impact toward 0 without reversing it, and the limit comes after.
        // With a resistance of 3, -25 becomes -22 and then -20, while -2 ends at 0.
        s += r;
        s = s < -kMaxImpact ? -kMaxImpact : (s > 0 ? 0 : s);
    } else {
        s -= r;
        s = s < 0 ? 0 : (s > kMaxImpact ? kMaxImpact : s);
    }
    // m_KnockX and m_KnockY are filled in here, and the tests below compare the new values with
    // the existing speeds.
    LaunchVelocity(field, m_KnockX, m_KnockY, s, dx, dy);
    // Movement against the knock is cancelled so that it does not eat up the push; movement along
    // with it stays.
    if (m_VX2 != 0.0 && Opposite(m_VX2, m_KnockX)) {
        m_VX2 = 0.0;
    }
    if (m_VY2 != 0.0 && Opposite(m_VY2, m_KnockY)) {
        m_VY2 = 0.0;
    }
    if ((m_VY < 0.0 && m_KnockY > 0.0) || (m_VY > 0.0 && m_KnockY < 0.0)) {
        m_VY = 0.0;
    }
    m_bKnocked = 1;
}

void cCharaBase::ImpactFromChara(cStageField& field, const cCharaBase& attacker)
{
    const sPlayValues& v = field.m_Values;
    double dy = attacker.m_VY;
    // For a walking attacker a vertical speed below K1 times gravity counts as none, so the push
    // is then purely horizontal.
    if (attacker.m_Chara.m_Fly == 0 && attacker.m_VY < v.K1 * v.Gravity) {
        dy = 0.0;
    }
    ApplyImpact(field, attacker.m_Chara.m_BodyImpact, attacker.m_VX, dy);
}

void cCharaBase::ImpactFromShot(cStageField& field, const cShotActor& shot)
{
    if (shot.m_bSword) {
        // A sword pushes by facing alone, whatever its speed; other shots push along their flight.
        ApplyImpact(field, shot.m_Shot.m_Impact, shot.FacingSign(), 0.0);
    } else {
        ApplyImpact(field, shot.m_Shot.m_Impact, shot.m_VX, shot.m_VY);
    }
}

void cCharaBase::ApplyKnockbackY(cStageField& field)
{
    if (m_KnockY != 0.0) {
        if (m_bNoGravity) {
            m_VY += m_KnockY;
        } else if (m_KnockY > 0.0 && IsStanding(field)) {
            // A downward push has nowhere to go on the ground and is dropped.
            m_KnockY = 0.0;
        } else {
            // Last call's share is taken out before the new one goes in, so the knock does not
            // pile up. With a speed of -4 and a last share of -5, the character's own part is 1; a
            // new share of -4.5 gives -3.5.
            m_VY = m_KnockY + (m_VY - m_LastKnockY);
        }
    }
    // Stored even when 0, so the next knock-back does not subtract an old share.
    m_LastKnockY = m_KnockY;
}

void cCharaBase::DecayKnockbackX(cStageField& field)
{
    // Each call takes off 1/F, so with F at 2 a push of 3 is gone after six calls.
    m_KnockX = DecayToward0(m_KnockX, 1.0 / field.m_Values.F);
}

void cCharaBase::DecayKnockbackY(cStageField& field)
{
    m_KnockY = DecayToward0(m_KnockY, 1.0 / field.m_Values.F);
}

void cCharaBase::PlaceOnCell(const sStageViews& world, int32_t column, int32_t row)
{
    PlaceOnCellX(world.Field, column);
    PlaceOnCellY(world, row);
}

void cCharaBase::PlaceOnCellX(cStageField& field, int32_t column)
{
    // Column 3 with a margin of 2 starts at dot 160; the base offset and half a dot are added. The
    // box is placed as if at size 1, and the following shift corrects it for the real zoom.
    m_X = (column + field.m_ScrollX.m_Margin) * 32.0 + m_BaseDrawOffX + 0.5;
    ShiftForScale(field, m_Chara.m_Giant, 1);
    ClampXStage(field);
}

void cCharaBase::PlaceOnCellY(const sStageViews& world, int32_t row)
{
    m_Y = (row + world.Field.m_ScrollY.m_Margin) * 32.0 + m_BaseDrawOffY;
    OnScaleShiftY(world, m_Chara.m_Giant, 1);
    ClampYStage(world.Field);
}

void cCharaBase::PlaceAtPoint(const sStageViews& world, double x, double y)
{
    const int32_t zoom = m_Chara.m_Giant;
    m_X = x + m_BaseDrawOffX;
    // The box widens to the right, so it is moved left to stay centred: at zoom 2 a base width of
    // 32 shifts it by 16.
    m_X -= static_cast<double>((zoom - 1) * (m_BaseW >> 1));
    ClampX(world.Field, kClampNone);
    m_Y = y + m_BaseDrawOffY;
    ShiftYForScale(world.Data, zoom, 1);
    ClampY(world.Field, kClampNone);
}

void cCharaBase::OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    if (newZoom == oldZoom) {
        return;
    }
    ShiftYForScale(world.Data, newZoom, oldZoom);
    ClampYStage(world.Field);
}

// The whole growth is taken upward. From zoom 1 to 2, a draw height of 32 with an offset of 4
// lifts the box by 28; the compatible form uses the hit box height alone. Shrinking gives a
// negative d and lowers it again.
void cCharaBase::ShiftYForScale(const cStageData& data, int32_t newZoom, int32_t oldZoom)
{
    const int32_t d = newZoom - oldZoom;
    if (d == 0) {
        return;
    }
    if (data.System().m_bCompatGiantFlyer) {
        m_Y -= static_cast<double>(d * m_BaseH);
    } else {
        m_Y = m_Y - static_cast<double>(d * m_BaseDrawH) + static_cast<double>(d * m_BaseDrawOffY);
    }
}

double JumpSpeed(cStageField& field, double heightDots, int32_t control)
{
    const sPlayValues& v = field.m_Values;
    const double g = v.Gravity;
    // A negative height under the ground has no real root: taken as 0.
    const double radicand = g * (8.0 * heightDots + g);
    // The start speed is negative, meaning upward, and comes from the root of the height equation
    // for stepwise gravity. With gravity 1 and 3 dots the radicand is 25 and the speed -3; after
    // gravity the steps are -2, -1 and 0, which add up to 3 dots.
    double speed = (-g - std::sqrt(radicand > 0.0 ? radicand : 0.0)) / 2.0;
    if (control == 0) {
        speed *= 0.99 - v.K2 * 0.025;
    }
    return speed;
}

double JumpSpeedHbl(cStageField& field, int32_t heightHbl, int32_t control)
{
    // The height counts in units of 16 dots and is read as a signed byte, so 255 means -1, or -16
    // dots.
    return JumpSpeed(field, static_cast<double>(static_cast<int8_t>(heightHbl) * 16), control);
}

int32_t JumpApexSteps(cStageField& field, double startSpeed)
{
    const sPlayValues& v = field.m_Values;
    // A stage without gravity has no apex: the jump takes no time.
    if (v.Gravity == 0.0) {
        return 0;
    }
    // The start speed is negative, so the subtraction adds: F at 2, a speed of -3 and gravity 1
    // give 5 steps.
    return TruncToInt(v.F - startSpeed / v.Gravity);
}

int32_t JumpDuration(cStageField& field, int32_t heightHbl, int32_t control)
{
    // N is a divisor below, so 0 or less is taken as 1.
    const int32_t n = field.m_Values.N > 0 ? field.m_Values.N : 1;
    // Both divisions drop the remainder: 50 steps with N at 2 give 4, and the added 1 makes 5. A
    // jump of no steps thus still lasts 1.
    return JumpApexSteps(field, JumpSpeedHbl(field, heightHbl, control)) / n / 6 + 1;
}

double SpeedFromHundredths(cStageField& field, int32_t n)
{
    const double f2 = field.m_Values.F2;
    // An F2 of 0 or less gives no speed instead of a division by zero; 250 with F2 at 2 gives
    // 1.25.
    return f2 > 0.0 ? n * 0.01 / f2 : 0.0;
}
