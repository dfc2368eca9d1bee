/*
 * Decides whether lists of conditions hold for blocks, characters, items and flows. Each owner's
 * check hands its list, join, once setting and met flag to CheckList, which has EvalConditionList
 * join the answers EvalCondition gives for single conditions. The met flag lives in the owner, so
 * a remembered hold belongs to that one object. The hit kind of a grid cell builds on the block
 * check.
 */
#include "game/play/PlayConditions.h"

#include <utility>

#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "game/actors/CompareValues.h"
#include "game/actors/ItemActor.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/actors/ValueSources.h"

namespace {

enum : uint8_t { kJoinAll = 0, kJoinAny = 1 };

// Owner-independent shape of the four checks: an empty list holds; a list
// checked once holds after it held once; otherwise the list decides and a
// hold is remembered.
template <class MetFlag>
bool CheckList(cPlayConditions& conditions, cEdCondVector& conds, uint8_t join, uint8_t bOnce, MetFlag& met,
               cCharaBase* pSubject)
{
    // Must come before the evaluation: joined by "any", an empty list would otherwise fail.
    if (conds.empty()) {
        return true;
    }
    if (bOnce && met) {
        return true;
    }
    if (!conditions.EvalConditionList(conds, join, pSubject)) {
        return false;
    }
    // Set on every hold but read only with bOnce. A list that holds once and later fails still
    // answers true with bOnce, and false without.
    met = 1;
    return true;
}

}  // namespace

bool cPlayConditions::EvalConditionList(cEdCondVector& conds, int32_t join, cCharaBase* pSubject)
{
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
    // An unknown join fails, whatever the conditions say.
    return false;
}

bool cPlayConditions::EvalCondition(cEdCond& cond, cCharaBase* pSubject)
{
    switch (cond.m_Kind) {
    case kCondCommonVar:
        return CompareValues(m_World.Game.CommonVar(cond.m_LeftVarNo), cond.m_Compare, cond.m_Value);
    case kCondStageVar:
        return CompareValues(m_World.Run.StageVar(cond.m_LeftVarNo), cond.m_Compare, cond.m_Value);
    case kCondCharaVar:
        // A character variable needs both a subject and a number its list has; otherwise the
        // condition fails.
        if (!pSubject || !pSubject->m_Vars.IsValidIndex(cond.m_LeftVarNo)) {
            return false;
        }
        return CompareValues(pSubject->m_Vars[cond.m_LeftVarNo], cond.m_Compare, cond.m_Value);
    case kCondStatus:
        return pSubject && CheckStatusCondition(m_World, cond, *pSubject);
    case kCondState:
        return pSubject && pSubject->CheckStatusCond(m_World.Field, cond);
    case kCondState3:
        return pSubject && pSubject->CheckStateCond(m_World.Field, cond);
    case kCondDistance:
        return pSubject && pSubject->CheckDistanceCond(m_World, cond);
    default:
        return false;
    }
}

bool cPlayConditions::CheckBlockConditions(sBlockCell& cell)
{
    // A block has no character of its own, so the hero is the subject. Without a hero, conditions
    // about a character fail, while common and stage variables are still compared.
    cCharaBase* pHero = m_World.Cast.HasHero() ? &m_World.Cast.Hero() : nullptr;
    return CheckList(*this, cell.Block.m_CondList, cell.Block.m_CondJudge, cell.Block.m_CondLatch, cell.Latch, pHero);
}

bool cPlayConditions::CheckCharaConditions(cCharaBase& chara)
{
    return CheckList(*this, chara.m_Chara.m_CondList, chara.m_Chara.m_CondJudge, chara.m_Chara.m_CondLatch,
                     chara.m_bCondMet, &chara);
}

bool cPlayConditions::CheckItemConditions(cItemActor& item)
{
    cCharaBase* pHero = m_World.Cast.HasHero() ? &m_World.Cast.Hero() : nullptr;
    return CheckList(*this, item.m_Item.m_CondList, item.m_Item.m_CondJudge, item.m_Item.m_CondLatch, item.m_bCondMet,
                     pHero);
}

bool cPlayConditions::CheckFlowConditions(cFlowRun& flow, cCharaBase& chara)
{
    // A flow without a definition fails, unlike one whose condition list is empty, which holds.
    if (!flow.m_pDef) {
        return false;
    }
    cEdFlow& def = *flow.m_pDef;
    return CheckList(*this, def.m_CondList, def.m_CondJudge, def.m_CondLatch, flow.m_bCondMet, &chara);
}

int32_t cPlayConditions::CheckedHitKind(int32_t cell, int32_t faction)
{
    cBlockGrid& grid = m_World.Field.m_Blocks;
    if (!grid.IsIndex(cell)) {
        std::as_const(grid).At(cell);  // reported as a bad index
        return kHitNone;
    }
    // The cell is fetched in changeable form because the check may set its latch.
    sBlockCell& block = grid.LatchCell(cell);
    if (!block.Block.m_CondList.empty() && !CheckBlockConditions(block)) {
        return kHitNone;
    }
    // Comes after the conditions, so a query by the faction this block lets through can still set
    // the latch.
    if (block.Block.m_NoHitFaction == faction) {
        return kHitNone;
    }
    return block.Block.m_HitType;
}
