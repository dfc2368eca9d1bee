// How a shot steers by its movement type: one turn toward the hero, the
// nearest character or the user's target; homing on one of them between two
// distances; a sine swing across the flight; a fall under gravity. The turn
// and end distances become sub-steps at the speed the shot was fired with.

#include <cmath>

#include "game/actors/Aiming.h"
#include "game/actors/CharaBase.h"
#include "game/actors/ShotActor.h"
#include "game/engine/WrapInt.h"
#include "game/actors/Player.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/field/StageField.h"

namespace {

// The record's speed of this copy, per sub-step.
double SpeedPerStep(cStageField& field, const cShotActor& shot)
{
    const cEdShot& s = shot.m_Shot;
    return (s.m_Speed + static_cast<double>(shot.m_CopyIndex) * s.m_SpeedPerClone) * 0.1 / field.m_Values.F;
}

// Sub-steps to fly a distance in hbl at the speed per step; 0 when the
// speed is 0.
int32_t StepsFor(int32_t hbl, double speedPerStep)
{
    return speedPerStep != 0.0 ? TruncToInt(hbl * 16 / speedPerStep) : 0;
}

cCharaBase* HeroOf(cStageCast& cast)
{
    return cast.HasHero() ? &cast.Hero() : nullptr;
}

cCharaBase* NearestOfFaction(const sStageViews& world, cShotActor& shot, int32_t faction)
{
    return NearestCharaToActor(world, shot, world.Cast.FactionCharas(faction));
}

cCharaBase* LiveTarget(const cShotActor& shot)
{
    return (shot.m_pTarget && !shot.m_pTarget->m_bDead) ? shot.m_pTarget : nullptr;
}

// The velocity from the shot's drawn centre to the target's at the speed
// per step.
sAimResult AimAt(const sStageViews& world, const cShotActor& shot, const cCharaBase& target)
{
    sAimRequest r;
    r.pTarget = &target;
    r.X0 = shot.m_DrawRect.Left + (shot.m_DrawW >> 1);
    r.Y0 = shot.m_DrawRect.Top + (shot.m_DrawH >> 1);
    r.X1 = target.m_DrawRect.Left + (target.m_DrawW >> 1);
    r.Y1 = target.m_DrawRect.Top + (target.m_DrawH >> 1);
    r.Speed = shot.m_SpeedPerStep;
    r.bMoverSync = shot.m_KindValues[kKindScrollSync] != 0;
    sAimResult v;
    AimVector(world, v, r);
    return v;
}

// One turn toward the target that find gives at the turn step.
template <class Find>
void AimOnce(const sStageViews& world, cShotActor& shot, Find find)
{
    if (shot.m_bSteerDone) {
        return;
    }
    if (shot.m_StepCount == 0) {
        shot.m_SpeedPerStep = SpeedPerStep(world.Field, shot);
        if (shot.m_Shot.m_MoveParam[0] != 0) {
            shot.m_TurnStep = StepsFor(shot.m_Shot.m_MoveParam[0], shot.m_SpeedPerStep);
        }
    }
    if (shot.m_StepCount == shot.m_TurnStep) {
        shot.UpdateDrawRect(world.Field);
        if (cCharaBase* pTarget = find()) {
            const sAimResult v = AimAt(world, shot, *pTarget);
            shot.m_OwnVX = v.VX;
            shot.m_OwnVY = v.VY;
            if (shot.m_bAccel) {
                shot.AccelComponents(world.Field, shot.m_VX2, shot.m_VY2, v.VX, v.VY);
            }
        }
        shot.m_bSteerDone = 1;
    }
    ++shot.m_StepCount;
}

// Homing on the target that find gives, from the turn step to the end step.
template <class Find>
void Home(const sStageViews& world, cShotActor& shot, Find find)
{
    if (shot.m_bSteerDone) {
        return;
    }
    if (shot.m_StepCount == 0) {
        shot.m_SpeedPerStep = SpeedPerStep(world.Field, shot);
        if (shot.m_Shot.m_MoveParam[0] != 0) {
            shot.m_TurnStep = StepsFor(shot.m_Shot.m_MoveParam[0], shot.m_SpeedPerStep);
        }
        if (shot.m_Shot.m_MoveParam[1] != 0) {
            shot.m_EndStep = StepsFor(shot.m_Shot.m_MoveParam[1], shot.m_SpeedPerStep);
        }
    }
    if (shot.m_StepCount >= shot.m_EndStep) {
        shot.m_bSteerDone = 1;
        ++shot.m_StepCount;
        return;
    }
    if (shot.m_StepCount >= shot.m_TurnStep) {
        shot.UpdateDrawRect(world.Field);
        if (cCharaBase* pTarget = find()) {
            HomeStep(world, shot, *pTarget);
        }
    }
    ++shot.m_StepCount;
}

}  // namespace

void SteerShot(const sStageViews& world, cShotActor& shot)
{
    switch (shot.m_Shot.m_MoveType) {
    case kShotAimHero:
        AimAtHero(world, shot);
        break;
    case kShotAimNearest:
        AimAtNearest(world, shot);
        break;
    case kShotAimTarget:
        AimAtTarget(world, shot);
        break;
    case kShotHomeHero:
        HomeToHero(world, shot);
        break;
    case kShotHomeNearest:
    case kShotHomeNearestAny:
        HomeToNearest(world, shot);
        break;
    case kShotHomeTarget:
        HomeToTarget(world, shot);
        break;
    case kShotWave:
        WaveStep(world.Field, shot);
        break;
    case kShotFall:
        FallStep(world.Field, shot);
        break;
    default:
        break;
    }
}

void AimAtHero(const sStageViews& world, cShotActor& shot)
{
    AimOnce(world, shot, [&world] { return HeroOf(world.Cast); });
}

void AimAtNearest(const sStageViews& world, cShotActor& shot)
{
    AimOnce(world, shot, [&world, &shot] { return NearestOfFaction(world, shot, shot.m_Shot.m_MoveParam[1]); });
}

void AimAtTarget(const sStageViews& world, cShotActor& shot)
{
    AimOnce(world, shot, [&shot] { return LiveTarget(shot); });
}

void HomeToHero(const sStageViews& world, cShotActor& shot)
{
    Home(world, shot, [&world] { return HeroOf(world.Cast); });
}

void HomeToNearest(const sStageViews& world, cShotActor& shot)
{
    Home(world, shot, [&world, &shot] { return NearestOfFaction(world, shot, shot.m_Shot.m_MoveParam[2]); });
}

void HomeToTarget(const sStageViews& world, cShotActor& shot)
{
    Home(world, shot, [&shot] { return LiveTarget(shot); });
}

void HomeStep(const sStageViews& world, cShotActor& shot, cCharaBase& target)
{
    const sAimResult v = AimAt(world, shot, target);
    if (!shot.m_bAccel || shot.m_StepCount == shot.m_TurnStep) {
        shot.m_OwnVX = v.VX;
        shot.m_OwnVY = v.VY;
    }
    if (shot.m_bAccel) {
        shot.AccelComponents(world.Field, shot.m_VX2, shot.m_VY2, v.VX, v.VY);
    }
}

void WaveStep(cStageField& field, cShotActor& shot)
{
    const double amplitude = shot.m_Shot.m_MoveParam[0] * 16.0;
    const double rate = shot.m_Shot.m_MoveParam[1];
    if (shot.m_StepCount == 0) {
        shot.m_StepCount = 1;
        const double start = shot.m_Shot.m_MoveParam[2] + (shot.m_bFacing ? 0.0 : 180.0);
        // A wave speed of 0 has no start phase: the shot swings not at all.
        shot.m_WavePhase = rate != 0.0 ? field.m_Values.F * start / rate : 0.0;
        const double s0 = SineVelocity(field, amplitude, rate, shot.m_WavePhase, 1.0, 0.0);
        // Across the flight: the flight's direction turned by -90 degrees.
        const double length = std::sqrt(shot.m_OwnVX * shot.m_OwnVX + shot.m_OwnVY * shot.m_OwnVY);
        shot.m_WaveCos = length > 0.0 ? shot.m_OwnVY / length : 0.0;
        shot.m_WaveSin = length > 0.0 ? -shot.m_OwnVX / length : -1.0;
        shot.m_OwnVX += s0 * shot.m_WaveCos;
        shot.m_OwnVY += s0 * shot.m_WaveSin;
    } else {
        // The swing changes sign twice a period and is never cut there.
        const double g = WaveDelta(field, amplitude, rate, shot.m_WavePhase, 1.0, 0.0);
        shot.m_OwnVX += g * shot.m_WaveCos;
        shot.m_OwnVY += g * shot.m_WaveSin;
    }
    if (shot.m_bAccel) {
        shot.AccelComponents(field, shot.m_VX2, shot.m_VY2, shot.m_OwnVX, shot.m_OwnVY);
    }
}

void FallStep(cStageField& field, cShotActor& shot)
{
    if (shot.m_bSteerDone) {
        return;
    }
    if (shot.m_StepCount == 0) {
        shot.m_SpeedPerStep = SpeedPerStep(field, shot);
        if (shot.m_Shot.m_MoveParam[0] != 0) {
            shot.m_TurnStep = StepsFor(shot.m_Shot.m_MoveParam[0], shot.m_SpeedPerStep);
        }
    }
    if (shot.m_StepCount >= shot.m_TurnStep) {
        shot.m_VY = shot.m_OwnVY;
        shot.m_bNoGravity = 0;
        shot.m_bSteerDone = 1;
    }
    ++shot.m_StepCount;
}
