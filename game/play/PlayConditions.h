#pragma once
// The one evaluator of condition lists of stage play: the appearance of
// blocks, characters and items, the basic conditions of flows, and the hit
// kind of a grid cell with appearance conditions (its latch kept).

#include <cstdint>

#include "data/records/EdCond.h"
#include "game/field/StageField.h"

class cCharaBase;
class cFlowRun;
class cItemActor;
struct sBlockCell;
struct sStageViews;

class cPlayConditions : public iCellConditions {
public:
    explicit cPlayConditions(const sStageViews& world) : m_World(world) {}

    bool CheckBlockConditions(sBlockCell& cell);
    bool CheckCharaConditions(cCharaBase& chara);
    bool CheckItemConditions(cItemActor& item);
    bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara);
    // The list joined by its join (0: all hold, 1: one holds) for the
    // subject (the character a condition of a character kind asks about).
    bool EvalConditionList(cEdCondVector& conds, int32_t join, cCharaBase* pSubject);
    bool EvalCondition(cEdCond& cond, cCharaBase* pSubject);
    int32_t CheckedHitKind(int32_t cell, int32_t faction) override;

private:
    const sStageViews& m_World;
};
