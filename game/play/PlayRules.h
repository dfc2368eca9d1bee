#pragma once
// The rules of stage play the characters and commands ask, each answered by
// the part that keeps it: the conditions of flows, the blocks and block
// characters that stop an object, and the items the hero takes.

#include "game/actors/StageRules.h"

class cInteractions;
class cPlayBlocks;
class cPlayConditions;

class cPlayRules : public iStageRules {
public:
    cPlayRules(cPlayConditions& conditions, cPlayBlocks& blocks, cInteractions& interactions)
        : m_Conditions(conditions), m_Blocks(blocks), m_Interactions(interactions)
    {
    }

    bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara) override;
    bool TestBlockOverlap(const cCharaBase& obj) override;
    int TakeItem(cItemActor& item, cPlayer& hero) override;

private:
    cPlayConditions& m_Conditions;
    cPlayBlocks& m_Blocks;
    cInteractions& m_Interactions;
};
