#pragma once
// One flow: an event script of a character, run when its trigger, basic
// conditions and key conditions hold.

#include <cstdint>

#include "data/records/EdCommand.h"
#include "data/records/EdCond.h"
#include "data/records/EdKeyCond.h"
#include "data/project/ProjectContext.h"
#include "framework/RecordBase.h"

class cEdFlow : public cRecordBase {
public:
    cEdFlow();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Validate(const cProjectContext& context = CurrentProjectContext());
    void FixReferences(const cProjectContext& context = CurrentProjectContext());
    // A flow without conditions, key conditions and commands does nothing.
    bool IsEmpty() const { return m_CondList.empty() && m_KeyCondList.empty() && m_CmdList.empty(); }

    uint8_t m_Id;          // FlowIdNames
    uint8_t m_Group;       // FlowGroupNames
    uint8_t m_TestOnly;
    cEdCondVector m_CondList;
    uint8_t m_CondJudge;   // CondJudgeNames
    uint8_t m_CondLatch;
    uint8_t m_Trigger;     // TriggerNames
    uint8_t m_KeyEase;     // 0 to 10
    uint8_t m_KeyRepeat;
    cEdKeyCondVector m_KeyCondList;
    cEdCommandVector m_CmdList;

private:
    int32_t ConvertOld(int32_t version, int32_t trigger);
};

bool operator!=(const cEdFlow& a, const cEdFlow& b);
inline bool operator==(const cEdFlow& a, const cEdFlow& b) { return !(a != b); }

// Drops the flows kept for test play only, keeping the order of the rest.
void EraseTestOnlyFlows(cEdFlowVector& flows);
