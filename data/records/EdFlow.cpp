#include "data/records/EdFlow.h"

#include <algorithm>

#include "data/vocabulary/FlowVocabulary.h"
#include "data/records/ReadCheck.h"
#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

constexpr uint8_t kDefaultKeyEase = 3;

// A stored number outside its name list reads as the list's first entry.
uint8_t CheckedName(const cDataFile& file, const cNameList& names, const char* what, int32_t value)
{
    if (!names.IsValid(value)) {
        ReportReplacedValue(file, what, value, 0);
        return 0;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

cEdFlow::cEdFlow()
{
    Clear();
    m_KeyEase = kDefaultKeyEase;
}

void cEdFlow::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddByte(&m_Id);
    AddByte(&m_Group);
    AddByte(&m_TestOnly);
    AddByte(&m_CondJudge);
    AddByte(&m_CondLatch);
    AddByte(&m_Trigger);
    AddByte(&m_KeyEase);
    AddByte(&m_KeyRepeat);
}

void cEdFlow::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    m_CondList.clear();
    m_KeyCondList.clear();
    m_CmdList.clear();
    if (file.Failed() || !ReadRecordVector(file, m_CondList) || !ReadRecordVector(file, m_KeyCondList) ||
        !ReadRecordVector(file, m_CmdList)) {
        return;
    }
    int32_t trigger = m_Trigger;
    if (ReadDataVersion < kDataVersion) {
        trigger = ConvertOld(ReadDataVersion, trigger);
    }
    m_Id = CheckedName(file, FlowIdNames, "flow ID", m_Id);
    m_Group = CheckedName(file, FlowGroupNames, "flow group", m_Group);
    m_Trigger = CheckedName(file, TriggerNames, "flow trigger", trigger);
    m_CondJudge = CheckedName(file, CondJudgeNames, "flow condition judge", m_CondJudge);
    Validate();
}

// Triggers inserted at 11 (version 132) and at 5 (two, version 164); flows
// with a trigger lost their group in version 163.
int32_t cEdFlow::ConvertOld(int32_t version, int32_t trigger)
{
    if (version <= 131 && trigger >= 11) {
        ++trigger;
    }
    if (version < 163 && trigger != 0) {
        m_Group = 0;
    }
    if (version < 164 && trigger >= 5) {
        trigger += 2;
    }
    return trigger;
}

void cEdFlow::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    WriteRecordVector(file, m_CondList);
    WriteRecordVector(file, m_KeyCondList);
    WriteRecordVector(file, m_CmdList);
}

void cEdFlow::Validate(const cProjectContext& context)
{
    for (cEdCond& cond : m_CondList) {
        cond.Validate();
    }
    for (cEdKeyCond& keyCond : m_KeyCondList) {
        keyCond.Validate();
    }
    for (cEdCommand& command : m_CmdList) {
        command.Validate(context);
    }
}

void cEdFlow::FixReferences(const cProjectContext& context)
{
    for (cEdCommand& command : m_CmdList) {
        command.FixReferences(context);
    }
}

bool operator!=(const cEdFlow& a, const cEdFlow& b)
{
    return !a.IsEqual(b) || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_KeyCondList, b.m_KeyCondList) || RecordListsDiffer(a.m_CmdList, b.m_CmdList);
}

void EraseTestOnlyFlows(cEdFlowVector& flows)
{
    flows.erase(std::remove_if(flows.begin(), flows.end(), [](const cEdFlow& flow) { return flow.m_TestOnly != 0; }),
                flows.end());
}
