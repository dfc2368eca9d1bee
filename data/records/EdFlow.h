#pragma once
// One flow: an event script of a character, run when its trigger, basic
// conditions and key conditions hold.

#include <cstdint>

#include "data/records/ProjectContext.h"
#include "data/records/EdCommand.h"
#include "data/records/EdCond.h"
#include "data/records/EdKeyCond.h"
#include "framework/RecordBase.h"

class cEdFlow : public cRecordBase {
public:
    cEdFlow();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Validate(const cProjectContext& context = CurrentProjectContext());
    void FixReferences(const cProjectContext& context = CurrentProjectContext());
    // A flow without conditions, key conditions and commands does nothing.
    bool IsEmpty() const { return m_CondList.empty() && m_KeyCondList.empty() && m_CmdList.empty(); }

    uint8_t m_Id = 0;          // FlowIdNames
    uint8_t m_Group = 0;       // FlowGroupNames
    uint8_t m_TestOnly = 0;
    cEdCondVector m_CondList;
    uint8_t m_CondJudge = 0;   // CondJudgeNames
    uint8_t m_CondLatch = 0;
    uint8_t m_Trigger = 0;     // TriggerNames
    uint8_t m_KeyEase = 3;     // 0 to 10
    uint8_t m_KeyRepeat = 0;
    cEdKeyCondVector m_KeyCondList;
    cEdCommandVector m_CmdList;

private:
    int32_t ConvertOld(int32_t version, int32_t trigger);
};

bool operator!=(const cEdFlow& a, const cEdFlow& b);
inline bool operator==(const cEdFlow& a, const cEdFlow& b) { return !(a != b); }

// Drops the flows kept for test play only, keeping the order of the rest.
void EraseTestOnlyFlows(cEdFlowVector& flows);
