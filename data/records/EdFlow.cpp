/*
 * Loads, stores, validates and compares a flow with its conditions, key conditions and commands.
 * Read takes the fields and then the three lists, converts older data, and only then checks
 * numbers against the name lists. Validation and reference fixing are passed on to the commands,
 * which pass them to flows of their own. Write validates first and keeps the list order that Read
 * expects.
 */
#include "data/records/EdFlow.h"

#include <algorithm>

#include "data/records/ReadCheck.h"
#include "data/records/RecordListCompare.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/RecordVector.h"

namespace {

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

cEdFlow::cEdFlow() = default;

const cFieldTable& cEdFlow::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_Id),
        Num(m_Group),
        Num(m_TestOnly),
        Num(m_CondJudge),
        Num(m_CondLatch),
        Num(m_Trigger),
        Num(m_KeyEase),
        Num(m_KeyRepeat),
    });
    return s_Fields;
}

void cEdFlow::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // Cleared before the failure test, so a failed field read does not leave lists from an earlier
    // use of this object.
    m_CondList.clear();
    m_KeyCondList.clear();
    m_CmdList.clear();
    if (file.Failed() || !ReadFreshRecordVector(file, m_CondList) || !ReadFreshRecordVector(file, m_KeyCondList) ||
        !ReadFreshRecordVector(file, m_CmdList)) {
        return;
    }
    // Kept as int32_t until CheckedName has judged it, so a converted trigger is not narrowed to
    // eight bits before the range check.
    int32_t trigger = m_Trigger;
    if (file.Version() < kDataVersion) {
        trigger = ConvertOld(file.Version(), trigger);
    }
    m_Id = CheckedName(file, FlowIdNames, "flow ID", m_Id);
    m_Group = CheckedName(file, FlowGroupNames, "flow group", m_Group);
    m_Trigger = CheckedName(file, TriggerNames, "flow trigger", trigger);
    m_CondJudge = CheckedName(file, CondJudgeNames, "flow condition judge", m_CondJudge);
    Validate();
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
    // The recursion ends at commands whose flow list is empty.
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
    // Fields are compared first, so a difference there skips the walk through the lists and the
    // flows nested in their commands.
    return !a.IsEqual(b) || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_KeyCondList, b.m_KeyCondList) || RecordListsDiffer(a.m_CmdList, b.m_CmdList);
}

void EraseTestOnlyFlows(cEdFlowVector& flows)
{
    // Any nonzero m_TestOnly marks a flow for removal. remove_if moves the kept flows forward in
    // order and erase cuts off the tail, so references into the list do not survive the call.
    flows.erase(std::remove_if(flows.begin(), flows.end(), [](const cEdFlow& flow) { return flow.m_TestOnly != 0; }),
                flows.end());
}
