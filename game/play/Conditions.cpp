// The one evaluator of condition lists: the appearance of blocks,
// characters and items, and the basic conditions of flows.

#include <utility>

#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "game/actors/CompareValues.h"
#include "game/actors/ValueSources.h"
#include "game/play/PlayContext.h"

namespace {

enum : uint8_t { kJoinAll = 0, kJoinAny = 1 };

// Owner-independent shape of the four checks: an empty list holds; a list
// checked once holds after it held once; otherwise the list decides and a
// hold is remembered.
template <class MetFlag>
bool CheckList(cPlayContext& play, cEdCondVector& conds, uint8_t join, uint8_t bOnce, MetFlag& met,
               cCharaBase* pSubject)
{
    // Returns before the flag is touched, so an empty list holds whatever the join is and is never
    // remembered as met.
    if (conds.empty()) {
        return true;
    }
    if (bOnce && met) {
        return true;
    }
    // A failure does not clear the flag, so an earlier hold stays remembered.
    if (!play.EvalConditionList(conds, join, pSubject)) {
        return false;
    }
    // Set even when the list is not checked once; the flag is only read together with bOnce.
    met = 1;
    return true;
}

}  // namespace

bool cPlayContext::EvalConditionList(cEdCondVector& conds, int32_t join, cCharaBase* pSubject)
{
    // Stops at the first condition that fails, so later ones are not evaluated. An empty list
    // would hold here but fail under kJoinAny; CheckList deals with empty lists beforehand.
    if (join == kJoinAll) {
        for (cEdCond& cond : conds) {
            if (!EvalCondition(cond, pSubject)) {
                return false;
            }
        }
        return true;
    }
    if (join == kJoinAny) {
        for (cEdCond& cond : conds) {
            if (EvalCondition(cond, pSubject)) {
                return true;
            }
        }
        return false;
    }
    // An unknown join makes the list fail.
    return false;
}

// Variables of the game and the stage need no subject; the other kinds fail when pSubject is null,
// and so do unknown kinds.
bool cPlayContext::EvalCondition(cEdCond& cond, cCharaBase* pSubject)
{
    switch (cond.m_Kind) {
    case kCondCommonVar:
        return CompareValues(CommonVar(cond.m_LeftVarNo), cond.m_Compare, cond.m_Value);
    case kCondStageVar:
        return CompareValues(StageVar(cond.m_LeftVarNo), cond.m_Compare, cond.m_Value);
    case kCondCharaVar:
        if (!pSubject || !pSubject->m_Vars.IsValidIndex(cond.m_LeftVarNo)) {
            return false;
        }
        return CompareValues(pSubject->m_Vars[cond.m_LeftVarNo], cond.m_Compare, cond.m_Value);
    case kCondStatus:
        return pSubject && CheckStatusCondition(*this, cond, *pSubject);
    case kCondState:
        return pSubject && pSubject->CheckStatusCond(m_Field, cond);
    case kCondState3:
        return pSubject && pSubject->CheckStateCond(m_Field, cond);
    case kCondDistance:
        return pSubject && pSubject->CheckDistanceCond(*this, cond);
    default:
        return false;
    }
}

bool cPlayContext::CheckBlockConditions(sBlockCell& cell)
{
    // Blocks are judged by the hero's state. Without a hero the subject is null, so conditions
    // about a character fail while variable conditions still work.
    cCharaBase* pHero = HasHero() ? &Hero() : nullptr;
    return CheckList(*this, cell.Block.m_CondList, cell.Block.m_CondJudge, cell.Block.m_CondLatch, cell.Latch, pHero);
}

bool cPlayContext::CheckCharaConditions(cCharaBase& chara)
{
    return CheckList(*this, chara.m_Chara.m_CondList, chara.m_Chara.m_CondJudge, chara.m_Chara.m_CondLatch,
                     chara.m_bCondMet, &chara);
}

bool cPlayContext::CheckItemConditions(cItemActor& item)
{
    cCharaBase* pHero = HasHero() ? &Hero() : nullptr;
    return CheckList(*this, item.m_Item.m_CondList, item.m_Item.m_CondJudge, item.m_Item.m_CondLatch, item.m_bCondMet,
                     pHero);
}

bool cPlayContext::CheckFlowConditions(cFlowRun& flow, cCharaBase& chara)
{
    // A flow without a definition never holds, unlike one whose list is empty.
    if (!flow.m_pDef) {
        return false;
    }
    cEdFlow& def = *flow.m_pDef;
    return CheckList(*this, def.m_CondList, def.m_CondJudge, def.m_CondLatch, flow.m_bCondMet, &chara);
}

int32_t cPlayContext::CheckedHitKind(int32_t cell, int32_t faction)
{
    if (!m_Blocks.IsIndex(cell)) {
        // Called only for its report; the result is dropped.
        std::as_const(m_Blocks).At(cell);  // reported as a bad index
        return kHitNone;
    }
    // A writable cell is needed because CheckList stores the remembered hold in its Latch.
    sBlockCell& block = m_Blocks.LatchCell(cell);
    if (!block.Block.m_CondList.empty() && !CheckBlockConditions(block)) {
        return kHitNone;
    }
    // Tested after the conditions, so even a faction that passes through the block can cause its
    // hold to be remembered.
    if (block.Block.m_NoHitFaction == faction) {
        return kHitNone;
    }
    return block.Block.m_HitType;
}
