/*
 * Finds the list position of a stored value and defines the wording tables the dialogs share.
 */
#include "data/vocabulary/CondWording.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"

int32_t cWordingTable::Position(int32_t stored) const
{
    // Subtracted in 64 bits, since the lowest int32_t less 1 would overflow. With base 1, 8 gives
    // position 7.
    const int64_t position = static_cast<int64_t>(stored) - m_Base;
    return position >= 0 && position < Count() ? static_cast<int32_t>(position) : -1;
}

constinit const cWordingTable CharaVarWording{CharaVarNames, 1};
constinit const cWordingTable OperationWording{StatusOperatorNames, 0};
constinit const cWordingTable CompareWording{CompareNames, 0};
constinit const cWordingTable SenseWording{StateJudgeNames, 0};
