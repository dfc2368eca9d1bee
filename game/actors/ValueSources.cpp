/*
 * Evaluates the status condition and supplies the values it compares. CheckStatusCondition copies
 * the right-hand fields of the record into an sValueSource, lets ReadValueSource turn that into
 * one number, then compares it with a variable, a game value or a character status. Owners are
 * resolved from the acting character through OwnerChara, so a missing target ends in false on
 * either side. Reading is not free of effects: a random source draws from the run, a brake status
 * refreshes friction, and the condition record receives the value read.
 */
#include "game/actors/ValueSources.h"

#include "data/expression/ExprParser.h"
#include "data/records/EdCond.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CompareValues.h"
#include "game/actors/StatusValues.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/field/PlayValues.h"
#include "game/actors/StageRun.h"

namespace {

enum : int32_t { kLeftStatus = 0, kLeftVariable = 1 };

// The compared value of a condition on a game value.
bool CompareGameValue(const sStageViews& world, const cEdCond& cond, int32_t value)
{
    const int32_t index = cond.m_LeftStatus;
    if (index < 0 || index >= kGameValueCount) {
        return false;
    }
    const int32_t current = ReadGameValue(world, index);
    // Unlimited lives are stored as a marker number, so comparing them would treat the marker as a
    // real count; the condition fails instead, whatever the operator.
    if (index == kGameLives && current == kUnlimitedLives) {
        return false;
    }
    // A game value has no base to take a percentage of, so the base is 0 and every percentage
    // gives 0, moved into the value's range if that excludes 0.
    if (cond.m_Percent) {
        int32_t low = 0;
        int32_t high = 0;
        GameValueRange(index, low, high);
        value = ClampInt(PercentOf(0, value), low, high);
    }
    return CompareValues(current, cond.m_Compare, value);
}

bool CompareCharaStatus(const cCharaBase& chara, const cEdCond& cond, int32_t value)
{
    const sStatusInfo* pInfo = StatusInfo(cond.m_LeftStatus);
    // An unknown status index lets the condition hold, whereas an unknown game value index fails
    // it.
    if (!pInfo) {
        return true;
    }
    const int32_t status = cond.m_LeftStatus;
    const int32_t current = ReadCharaStatus(chara, status, cond.m_LeftVarNo);
    // Only HP and SP have a base, taken from m_Chara; other statuses use 0. With a base of 50 and
    // a value of 30 the comparison is against 15, then clamped to the condition's range.
    if (cond.m_Percent) {
        const int32_t base = status == kStatusHp ? chara.m_Chara.m_HP : (status == kStatusSp ? chara.m_Chara.m_SP : 0);
        value = ClampInt(PercentOf(base, value), pInfo->CondMin, pInfo->CondMax);
        return CompareValues(current, cond.m_Compare, value);
    }
    // Without a percentage the value is not clamped but cut to the field's width: against an 8-bit
    // status, 300 compares as 44.
    switch (pInfo->Bits) {
    case 8: return CompareBytes(current, value, cond.m_Compare);
    case 16: return CompareShorts(current, value, cond.m_Compare);
    default: return CompareValues(current, cond.m_Compare, value);
    }
}

}  // namespace

cCharaBase* OwnerChara(cCharaBase& acting, int32_t owner)
{
    switch (owner) {
    case kOwnerSelf: return &acting;
    case kOwnerTarget: return acting.m_pTarget;
    default: return nullptr;
    }
}

int32_t ReadVariable(const sStageViews& world, int32_t kind, int32_t number)
{
    switch (kind) {
    case kVarCommon: return world.Game.CommonVar(number);
    case kVarStage: return world.Run.StageVar(number);
    default: return 0;
    }
}

void WriteVariable(const sStageViews& world, int32_t kind, int32_t number, int32_t value)
{
    if (kind == kVarCommon) {
        world.Game.SetCommonVar(number, value);
    } else if (kind == kVarStage) {
        world.Run.SetStageVar(number, value);
    }
}

bool ReadValueSource(const sStageViews& world, const sValueSource& source, cCharaBase& acting, int32_t& value)
{
    value = 0;
    switch (source.Kind) {
    case kSourceConstant:
        value = source.Constant;
        return true;
    case kSourceRandom: {
        const int32_t r = world.Run.Random();
        // Bounds 3 and 7 with r = 12 give 3 + 12 mod 5 = 5 when the minimum must come first.
        value = source.bEitherOrder ? ExprRandomBetween(source.RandA, source.RandB, r)
                                    : RandomFromMinimum(source.RandA, source.RandB, r);
        return true;
    }
    case kSourceStatus: {
        if (source.Owner == kOwnerSystem) {
            value = ReadGameValue(world, source.Status);
            // Unlimited lives and the time of a stage without a limit read as 0, so the marker
            // never enters a calculation.
            if ((source.Status == kGameLives && value == kUnlimitedLives) ||
                (source.Status == kGameTime && !world.Run.HasTimeLimit())) {
                value = 0;
            }
            return true;
        }
        cCharaBase* pChara = OwnerChara(acting, source.Owner);
        if (!pChara) {
            return false;
        }
        if (source.Status == kStatusSight && !pChara->IsPlayer()) {
            return false;
        }
        value = ReadCharaStatus(*pChara, source.Status, source.VarIndex);
        // Reading this status also brings the character's friction up to date with it.
        if (source.Status == kStatusBrake) {
            RefreshFriction(world.Field, *pChara);
        }
        return true;
    }
    case kSourceVariable:
        value = ReadVariable(world, source.VarKind, source.VarIndex);
        return true;
    default:
        return true;
    }
}

bool CheckStatusCondition(const sStageViews& world, cEdCond& cond, cCharaBase& subject)
{
    // bEitherOrder stays false, so a condition's random bounds are taken as minimum and maximum.
    sValueSource source;
    source.Kind = cond.m_RightKind;
    source.Constant = cond.m_Value;
    source.RandA = cond.m_RandMin;
    source.RandB = cond.m_RandMax;
    source.Owner = cond.m_RightTarget;
    source.Status = cond.m_RightStatus;
    source.VarKind = cond.m_RightScope;
    source.VarIndex = cond.m_RightVarNo;
    int32_t value = 0;
    if (!ReadValueSource(world, source, subject, value)) {
        return false;
    }
    // The source kind is left alone, so a random or status source is read afresh at the next check
    // and overwrites this. A failed read returns earlier and keeps the old number.
    cond.m_Value = value;
    if (cond.m_LeftKind == kLeftVariable) {
        if (cond.m_LeftScope != kVarCommon && cond.m_LeftScope != kVarStage) {
            return false;
        }
        // Variables have no percentage base either, so a percentage compares with 0.
        return CompareValues(ReadVariable(world, cond.m_LeftScope, cond.m_LeftVarNo), cond.m_Compare,
                             cond.m_Percent ? 0 : value);
    }
    if (cond.m_LeftKind != kLeftStatus) {
        return false;
    }
    if (cond.m_LeftTarget == kOwnerSystem) {
        return CompareGameValue(world, cond, value);
    }
    const cCharaBase* pChara = OwnerChara(subject, cond.m_LeftTarget);
    return pChara && CompareCharaStatus(*pChara, cond, value);
}
