// The status operation (flow kind 22, item kind 7): arithmetic on a status,
// a game value or a variable. Filled with the value sources.

#include "game/actors/CommandTable.h"
#include "game/actors/ValueSources.h"

int StatusOperation(cCharaBase&, const cEdCommand&)
{
    return 0;
}

bool CheckStatusCondition(cEdCond&, cCharaBase&)
{
    return false;
}
