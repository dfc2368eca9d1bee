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

bool Opposite(double a, double b)
{
    return (a > kTinySpeed && b < -kTinySpeed) || (a < -kTinySpeed && b > kTinySpeed);
}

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

void cCharaBase::ApplyGravity(const sStageViews& world)
{
    if (m_bNoGravity || m_bStanding || m_bGravityHeld || m_KnockY < 0.0) {
        return;
    }
    m_VY += world.Field.m_Values.Gravity;
}

bool cCharaBase::IsStanding(const sStageViews& world) const
{
    if (m_bStanding) {
        return true;
    }
    return m_FootCell >= 0 && world.Field.HitKind(m_FootCell, m_Faction) != kHitNone;
}

void cCharaBase::ClearJumpState()
{
    m_JumpState = 0;
    m_bAirborne = 0;
    m_bJumping = 0;
    m_bRising = 0;
    m_bKnocked = 0;
    m_AirCount = 0;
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
    m_Y -= static_cast<double>((TruncToInt(m_Bottom) & 31) + 1);
    ClampYStage(world);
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
    m_Y += static_cast<double>(32 - (TruncToInt(m_Y) & 31));
    ClampYStage(world);
    FireTrigger(world, kTrigBlock);
    FireTrigger(world, kTrigBlockVertical);
    FireTrigger(world, kTrigBlockTop);
}

void cCharaBase::StopVertical(int32_t bBumped)
{
    m_bStanding = 0;
    if (m_KnockY == 0.0) {
        m_VY = 0.0;
    }
    if (bBumped) {
        m_bBumped = 1;
    }
}

void cCharaBase::ApplyImpact(const sStageViews& world, int32_t strength, double dx, double dy)
{
    if (strength == 0) {
        return;
    }
    const int32_t r = m_Chara.m_ImpactResist;
    int32_t s = strength;
    if (s < 0) {
        s += r;
        s = s < -kMaxImpact ? -kMaxImpact : (s > 0 ? 0 : s);
    } else {
        s -= r;
        s = s < 0 ? 0 : (s > kMaxImpact ? kMaxImpact : s);
    }
    LaunchVelocity(world, m_KnockX, m_KnockY, s, dx, dy);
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

void cCharaBase::ImpactFromChara(const sStageViews& world, const cCharaBase& attacker)
{
    const sPlayValues& v = world.Field.m_Values;
    double dy = attacker.m_VY;
    if (attacker.m_Chara.m_Fly == 0 && attacker.m_VY < v.K1 * v.Gravity) {
        dy = 0.0;
    }
    ApplyImpact(world, attacker.m_Chara.m_BodyImpact, attacker.m_VX, dy);
}

void cCharaBase::ImpactFromShot(const sStageViews& world, const cShotActor& shot)
{
    if (shot.m_bSword) {
        ApplyImpact(world, shot.m_Shot.m_Impact, shot.FacingSign(), 0.0);
    } else {
        ApplyImpact(world, shot.m_Shot.m_Impact, shot.m_VX, shot.m_VY);
    }
}

void cCharaBase::ApplyKnockbackY(const sStageViews& world)
{
    if (m_KnockY != 0.0) {
        if (m_bNoGravity) {
            m_VY += m_KnockY;
        } else if (m_KnockY > 0.0 && IsStanding(world)) {
            m_KnockY = 0.0;
        } else {
            m_VY = m_KnockY + (m_VY - m_LastKnockY);
        }
    }
    m_LastKnockY = m_KnockY;
}

void cCharaBase::DecayKnockbackX(const sStageViews& world)
{
    m_KnockX = DecayToward0(m_KnockX, 1.0 / world.Field.m_Values.F);
}

void cCharaBase::DecayKnockbackY(const sStageViews& world)
{
    m_KnockY = DecayToward0(m_KnockY, 1.0 / world.Field.m_Values.F);
}

void cCharaBase::PlaceOnCell(const sStageViews& world, int32_t column, int32_t row)
{
    PlaceOnCellX(world, column);
    PlaceOnCellY(world, row);
}

void cCharaBase::PlaceOnCellX(const sStageViews& world, int32_t column)
{
    m_X = (column + world.Field.m_ScrollX.m_Margin) * 32.0 + m_BaseDrawOffX + 0.5;
    ShiftForScale(world, m_Chara.m_Giant, 1);
    ClampXStage(world);
}

void cCharaBase::PlaceOnCellY(const sStageViews& world, int32_t row)
{
    m_Y = (row + world.Field.m_ScrollY.m_Margin) * 32.0 + m_BaseDrawOffY;
    OnScaleShiftY(world, m_Chara.m_Giant, 1);
    ClampYStage(world);
}

void cCharaBase::PlaceAtPoint(const sStageViews& world, double x, double y)
{
    const int32_t zoom = m_Chara.m_Giant;
    m_X = x + m_BaseDrawOffX;
    m_X -= static_cast<double>((zoom - 1) * (m_BaseW >> 1));
    ClampX(world, kClampNone);
    m_Y = y + m_BaseDrawOffY;
    ShiftYForScale(world, zoom, 1);
    ClampY(world, kClampNone);
}

void cCharaBase::OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    if (newZoom == oldZoom) {
        return;
    }
    ShiftYForScale(world, newZoom, oldZoom);
    ClampYStage(world);
}

void cCharaBase::ShiftYForScale(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    const int32_t d = newZoom - oldZoom;
    if (d == 0) {
        return;
    }
    if (world.Data.System().m_bCompatGiantFlyer) {
        m_Y -= static_cast<double>(d * m_BaseH);
    } else {
        m_Y = m_Y - static_cast<double>(d * m_BaseDrawH) + static_cast<double>(d * m_BaseDrawOffY);
    }
}

double JumpSpeed(const sStageViews& world, double heightDots, int32_t control)
{
    const sPlayValues& v = world.Field.m_Values;
    const double g = v.Gravity;
    // A negative height under the ground has no real root: taken as 0.
    const double radicand = g * (8.0 * heightDots + g);
    double speed = (-g - std::sqrt(radicand > 0.0 ? radicand : 0.0)) / 2.0;
    if (control == 0) {
        speed *= 0.99 - v.K2 * 0.025;
    }
    return speed;
}

double JumpSpeedHbl(const sStageViews& world, int32_t heightHbl, int32_t control)
{
    return JumpSpeed(world, static_cast<double>(static_cast<int8_t>(heightHbl) * 16), control);
}

int32_t JumpApexSteps(const sStageViews& world, double startSpeed)
{
    const sPlayValues& v = world.Field.m_Values;
    // A stage without gravity has no apex: the jump takes no time.
    if (v.Gravity == 0.0) {
        return 0;
    }
    return TruncToInt(v.F - startSpeed / v.Gravity);
}

int32_t JumpDuration(const sStageViews& world, int32_t heightHbl, int32_t control)
{
    const int32_t n = world.Field.m_Values.N > 0 ? world.Field.m_Values.N : 1;
    return JumpApexSteps(world, JumpSpeedHbl(world, heightHbl, control)) / n / 6 + 1;
}

double SpeedFromHundredths(const sStageViews& world, int32_t n)
{
    const double f2 = world.Field.m_Values.F2;
    return f2 > 0.0 ? n * 0.01 / f2 : 0.0;
}
