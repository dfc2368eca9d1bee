#pragma once
// Names of the numbers stored in conditions (cEdCond) and key conditions
// (cEdKeyCond).

#include <cstdint>

#include "data/vocabulary/NameList.h"

// Condition kinds; kind 0 (empty name) is an unset condition.
extern const cNameList CondKindNames;
enum eCondKind : uint8_t {
    kCondNone = 0,
    kCondCommonVar = 1,
    kCondStageVar = 2,
    kCondCharaVar = 3,
    kCondStatus = 4,
    kCondState = 5,
    kCondState3 = 6,
    kCondDistance = 7,
};

extern const cNameList CompareNames;        // kinds 1 to 5
extern const cNameList StateJudgeNames;     // kind 6
extern const cNameList DistanceJudgeNames;  // kind 7
extern const cNameList DistanceDirNames;    // m_Shape of kind 7
extern const cNameList State3Names;         // m_LeftStatus of kind 6
extern const cNameList CharaVarNames;       // character variables 0 to 7

// Key conditions.
constexpr int32_t kKeySlotCount = 19;
extern const cNameList KeySlotNames;
extern const cNameList KeyStateNames;
extern const cNameList KeyJudgeNames;
