#pragma once
// The run of a stage as flows and commands see it, besides its objects and
// its field: the flow context (the character, runtime flow and runtime
// command while flows are fired and stepped), the requests commands and
// deaths leave for the frame step, the sub-step of the frame, the time
// limit, the stage variables and the random numbers. Stage play owns one
// and sets it up with the stage; tests build their own.

#include <cstdint>

#include "framework/CheckedVector.h"
#include "game/actors/LcgRandom.h"

class cCharaBase;
class cCmdRun;
class cFlowRun;

constexpr int32_t kStageVarCount = 255;

// The flow context: set while flows are fired and stepped.
struct sFlowContext {
    cCharaBase* pChara = nullptr;
    cFlowRun* pFlow = nullptr;
    cCmdRun* pCmd = nullptr;
};

// What commands and deaths leave for the frame step of stage play.
struct sStageRequests {
    bool bZeroHpCheck = false;   // a command brought some HP to 0
    bool bRemoveRequest = false; // a command made another character vanish
    bool bFirstMessage = false;  // of item command lists
    int32_t EndRequest = 0;      // 1 stage cleared, 2 the hero dies
    int32_t NextArea = 0;        // 0 none
};

class cStageRun {
public:
    cStageRun() : m_StageVars(kStageVarCount, 0) {}

    // Stage variable 1 to 255; other numbers read 0 and are not written.
    int32_t StageVar(int32_t number) const
    {
        return (number >= 1 && number <= kStageVarCount) ? m_StageVars[number - 1] : 0;
    }
    void SetStageVar(int32_t number, int32_t value)
    {
        if (number >= 1 && number <= kStageVarCount) {
            m_StageVars[number - 1] = value;
        }
    }
    // The stage's random numbers (0 to 32767).
    int32_t Random() { return m_Random.Next(); }
    // The time limit in seconds (0 to 999), none for a stage without one.
    bool HasTimeLimit() const { return !m_bNoTimeLimit; }

    sFlowContext m_Current;
    sStageRequests m_Requests;
    int32_t m_SubStep = 0;           // 1 to N within the frame
    int32_t m_bClosing = 0;          // the scene closes: commands show nothing
    int32_t m_TimeLimit = 0;         // seconds, 0 to 999
    int32_t m_bNoTimeLimit = 0;
    cCheckedVector<int32_t> m_StageVars;   // 255
    cLcgRandom m_Random;
};
