// The status operation (flow kind 22, item kind 7): one operator applied to
// a status, a game value or a variable with a value source, clamped to the
// target's range, with its side effects (gauges, deaths of other
// characters, scroll speeds, sight, friction).

#include "data/records/EdCommand.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/actors/StatusValues.h"
#include "game/actors/ValueSources.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageRun.h"

namespace {

// Positions of the command's parameters.
enum : int32_t {
    kParamClass = 0,
    kParamVarKind = 1,
    // Serves two targets: the number of the variable when the class is variable, and the number of
    // the character variable when the class is status.
    kParamVarIndex = 2,
    kParamOwner = 3,
    // Holds a status number when the target is a character, but an index of game values when the
    // owner is the system.
    kParamStatus = 4,
    kParamOperator = 5,
    kParamSource = 6,
    kParamConstant = 7,
    kParamRandA = 8,
    kParamRandB = 9,
    kParamSourceVarKind = 10,
    kParamSourceVarIndex = 11,
    kParamSourceOwner = 12,
    kParamSourceStatus = 13,
    kParamPercent = 14,
    kParamHpMode = 15,
    kParamGauge = 16,
    kParamSkipInvincible = 17,
};
enum : int32_t { kClassStatus = 0, kClassVariable = 1 };
enum : int32_t { kHpNormal = 0, kHpOfMaximum = 1, kHpOfCurrent = 2 };

// The resolved operand, shared by the targets. Value stays as read from the source; bPercent tells
// the target to turn it into a percentage of its own present value first. HP and SP ignore
// bPercent and go by kParamHpMode.
struct sOperation {
    int32_t Op = 0;
    int32_t Value = 0;
    bool bPercent = false;
};

void OperateVariable(const sStageViews& world, const cEdCommand& cmd, const sOperation& o)
{
    const int32_t kind = CommandParam(cmd, kParamVarKind);
    const int32_t number = CommandParam(cmd, kParamVarIndex);
    int32_t x = ReadVariable(world, kind, number);
    // The percentage is taken of the variable itself: with x = 250 and Value = 10, v becomes 25,
    // so an addition gives 275.
    const int32_t v = o.bPercent ? PercentOf(x, o.Value) : o.Value;
    ApplyStatusOp(x, v, o.Op, -kStatusLimit, kStatusLimit);
    WriteVariable(world, kind, number, x);
}

void OperateGameValue(const sStageViews& world, int32_t index, const sOperation& o)
{
    // An unknown index must stop here, since GameValueRange would answer it with the widest range
    // instead of refusing it.
    if (index < 0 || index >= kGameValueCount) {
        return;
    }
    int32_t x = ReadGameValue(world, index);
    // Unlimited lives is a marker, not a count. Running the operator would clamp it into the range
    // of lives and end the unlimited state.
    if (index == kGameLives && x == kUnlimitedLives) {
        return;
    }
    int32_t low = 0;
    int32_t high = 0;
    GameValueRange(index, low, high);
    ApplyStatusOp(x, o.bPercent ? PercentOf(x, o.Value) : o.Value, o.Op, low, high);
    WriteGameValue(world, index, x);
}

// HP or SP: the new value through the operator, then the change applied
// as a change of HP (forced) or SP.
void OperateHpSp(cCharaBase& chara, int32_t status, const cEdCommand& cmd, const sOperation& o)
{
    // The record m_Chara holds the maximum, the character itself the current value.
    const bool bHp = status == kStatusHp;
    const int32_t current = bHp ? chara.m_HP : chara.m_SP;
    const int32_t maximum = bHp ? chara.m_Chara.m_HP : chara.m_Chara.m_SP;
    int32_t x = current;
    // An unknown mode leaves x at the current value, so the change passed on below is 0.
    switch (CommandParam(cmd, kParamHpMode)) {
    case kHpNormal: ApplyStatusOp(x, o.Value, o.Op, 0, kStatusLimit); break;
    // With a maximum of 200 and Value = 25 the operand is 50, whatever HP is left. The upper bound
    // is kStatusLimit, so x may lie above the character's maximum here.
    case kHpOfMaximum: ApplyStatusOp(x, PercentOf(maximum, o.Value), o.Op, 0, kStatusLimit); break;
    case kHpOfCurrent: ApplyStatusOp(x, PercentOf(current, o.Value), o.Op, 0, kStatusLimit); break;
    default: break;
    }
    const bool bGauge = CommandParam(cmd, kParamGauge) != 0;
    if (bHp) {
        // ChangeHP takes a difference, not the new value. The clamp at 0 also limits the loss: HP
        // 20 minus 30 gives x = 0 and a change of -20.
        chara.ChangeHP(WrapSub(x, current), true, bGauge);
    } else {
        chara.ChangeSP(WrapSub(x, current), bGauge);
    }
}

// Works through references, so the operator writes the maximum straight into the character's
// record.
void OperateMaximum(cCharaBase& chara, int32_t status, const sOperation& o)
{
    const bool bHp = status == kStatusMaxHp;
    int32_t& maximum = bHp ? chara.m_Chara.m_HP : chara.m_Chara.m_SP;
    int32_t& current = bHp ? chara.m_HP : chara.m_SP;
    ApplyStatusOp(maximum, o.bPercent ? PercentOf(maximum, o.Value) : o.Value, o.Op, 0, kStatusLimit);
    // A lowered maximum pulls the current value down with it, but a raised one does not refill it.
    // Maximum 100 and current 90, set to 60, leaves 60 of 60.
    if (current > maximum) {
        current = maximum;
    }
}

// The 8- and 16-bit statuses: operand and percentage in the field's width.
void OperateNarrow(cCharaBase& chara, int32_t status, const sStatusInfo& info, const sOperation& o)
{
    const int32_t current = ReadCharaStatus(chara, status, 0);
    if (info.Bits == 8) {
        int8_t x = static_cast<int8_t>(current);
        // The percentage is itself cut to a signed byte before use, so 200 counts as -56 percent.
        // A plain operand is narrowed later, inside ApplyStatusOpByte.
        const int32_t v = o.bPercent ? PercentOfByte(x, static_cast<int8_t>(o.Value)) : o.Value;
        ApplyStatusOpByte(x, v, o.Op, info.OpMin, info.OpMax);
        WriteCharaStatus(chara, status, 0, x);
    } else {
        int16_t x = static_cast<int16_t>(current);
        const int32_t v = o.bPercent ? PercentOfShort(x, static_cast<int16_t>(o.Value)) : o.Value;
        ApplyStatusOpShort(x, v, o.Op, info.OpMin, info.OpMax);
        WriteCharaStatus(chara, status, 0, x);
    }
}

// Picks the arithmetic by status and width, then brings what depends on the new value up to date.
// HP and SP go through the character's change methods, the others are written directly.
void OperateChara(const sStageViews& world, cCharaBase& acting, cCharaBase& chara, const cEdCommand& cmd, const sOperation& o)
{
    const int32_t status = CommandParam(cmd, kParamStatus);
    const sStatusInfo* pInfo = StatusInfo(status);
    // Sight is refused for characters other than the hero, because changing it makes the screen's
    // sight pictures again.
    if (!pInfo || (status == kStatusSight && !chara.IsPlayer())) {
        return;
    }
    switch (status) {
    case kStatusHp:
    case kStatusSp: OperateHpSp(chara, status, cmd, o); break;
    case kStatusMaxHp:
    case kStatusMaxSp: OperateMaximum(chara, status, o); break;
    default:
        if (pInfo->Bits == 32) {
            // The variable number matters just for the character variable; the other statuses
            // ignore it when read and written.
            const int32_t var = CommandParam(cmd, kParamVarIndex);
            int32_t x = ReadCharaStatus(chara, status, var);
            ApplyStatusOp(x, o.bPercent ? PercentOf(x, o.Value) : o.Value, o.Op, pInfo->OpMin, pInfo->OpMax);
            WriteCharaStatus(chara, status, var, x);
        } else {
            OperateNarrow(chara, status, *pInfo, o);
        }
        break;
    }
    // The sight radius and the friction are derived from the record. Without these calls they
    // would keep their old values after the write.
    if (status == kStatusSight) {
        ApplySight(world.Screen, chara);
    } else if (status == kStatusBrake) {
        RefreshFriction(world.Field, chara);
    }
    // Maximum HP counts too, since lowering it to 0 takes the current HP along. The death is not
    // handled here: the flag leaves it to the frame step. The acting character raises no request.
    if ((status == kStatusHp || status == kStatusMaxHp) && &chara != &acting && chara.m_HP <= 0) {
        world.Run.m_Requests.bZeroHpCheck = 1;
    }
}

}  // namespace

// Resolves the operand first and then the target, so the source is read even when the target turns
// out to be absent or skipped. Each way out returns 0.
int StatusOperation(const sStageViews& world, cCharaBase& acting, const cEdCommand& cmd)
{
    sValueSource source;
    source.Kind = CommandParam(cmd, kParamSource);
    source.Constant = CommandParam(cmd, kParamConstant);
    source.RandA = CommandParam(cmd, kParamRandA);
    source.RandB = CommandParam(cmd, kParamRandB);
    source.bEitherOrder = true;
    source.VarKind = CommandParam(cmd, kParamSourceVarKind);
    source.VarIndex = CommandParam(cmd, kParamSourceVarIndex);
    source.Owner = CommandParam(cmd, kParamSourceOwner);
    source.Status = CommandParam(cmd, kParamSourceStatus);
    sOperation o;
    // Without a readable source nothing is written.
    if (!ReadValueSource(world, source, acting, o.Value)) {
        return 0;
    }
    o.Op = CommandParam(cmd, kParamOperator);
    o.bPercent = CommandParam(cmd, kParamPercent) != 0;
    if (CommandParam(cmd, kParamClass) == kClassVariable) {
        OperateVariable(world, cmd, o);
        return 0;
    }
    if (CommandParam(cmd, kParamClass) != kClassStatus) {
        return 0;
    }
    const int32_t owner = CommandParam(cmd, kParamOwner);
    // The system has no character, so this case must come before the owner lookup.
    if (owner == kOwnerSystem) {
        OperateGameValue(world, CommandParam(cmd, kParamStatus), o);
        return 0;
    }
    cCharaBase* pChara = OwnerChara(acting, owner);
    // The invincibility test covers every status of the character, not just HP. Variables and game
    // values have returned before it.
    if (!pChara || (CommandParam(cmd, kParamSkipInvincible) && pChara->m_Chara.m_Invincible)) {
        return 0;
    }
    OperateChara(world, acting, *pChara, cmd, o);
    return 0;
}
