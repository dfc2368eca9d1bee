/*
 * Passes each rule question straight to the part that answers it and returns that part's answer
 * unchanged, with no check or state added here.
 */
#include "game/play/PlayRules.h"

#include "game/play/Interactions.h"
#include "game/play/PlayBlocks.h"
#include "game/play/PlayConditions.h"

bool cPlayRules::CheckFlowConditions(cFlowRun& flow, cCharaBase& chara)
{
    return m_Conditions.CheckFlowConditions(flow, chara);
}

bool cPlayRules::TestBlockOverlap(const cCharaBase& obj)
{
    return m_Blocks.TestBlockOverlap(obj);
}

int cPlayRules::TakeItem(cItemActor& item, cPlayer& hero)
{
    return m_Interactions.TakeItem(item, hero);
}
