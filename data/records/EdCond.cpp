#include "data/records/EdCond.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/records/ReadCheck.h"
#include "framework/DataVersion.h"

cEdCond::cEdCond()
{
    Clear();
}

void cEdCond::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddByte(&m_Kind);
    AddInt(&m_Value);
    if (version >= 110) {
        AddInt(&m_RandMin);
        AddInt(&m_RandMax);
        AddByte(&m_LeftTarget);
        AddByte(&m_LeftStatus);
    } else {
        AddShort(&m_OldValues[0]);
        AddShort(&m_OldValues[1]);
    }
    if (version >= 110) {
        AddByte(&m_LeftKind);
        AddByte(&m_LeftScope);
        AddShort(&m_LeftVarNo);
        AddByte(&m_RightKind);
        AddByte(&m_RightTarget);
        AddByte(&m_RightStatus);
        AddByte(&m_RightScope);
        AddShort(&m_RightVarNo);
    }
    AddByte(&m_Compare);
    if (version >= 43) {
        AddByte(&m_Percent);
    }
    AddByte(&m_Shape);
}

void cEdCond::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    int32_t kind = m_Kind;
    if (ReadDataVersion < 160 && kind >= 5) {
        // Kinds 5 and 6 were inserted before the distance condition.
        kind += 2;
    }
    if (!CondKindNames.IsValid(kind)) {
        ReportReplacedValue(file, "condition kind", kind, kCondNone);
        kind = kCondNone;
    }
    m_Kind = static_cast<uint8_t>(kind);
    if (ReadDataVersion < kDataVersion) {
        ConvertOld(ReadDataVersion);
    }
    Validate();
}

void cEdCond::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
}

void cEdCond::ConvertOld(int32_t version)
{
    if (version <= 160 && m_Kind == kCondState3 && m_LeftStatus == 2) {
        m_Compare = m_Compare == 0 ? 1 : 0;
    }
    if (version < 168 && m_Kind == kCondStatus) {
        ShiftStatus(10);
    }
    if (version < 203 && m_Kind == kCondStatus) {
        ShiftStatus(5);
    }
    if (version < 210 && m_Kind == kCondState && m_LeftTarget != 2 && m_LeftStatus >= 6) {
        ++m_LeftStatus;
    }
}

// A status was inserted at the threshold: character statuses from there on
// moved one place up. System values (target 2) kept their numbers.
void cEdCond::ShiftStatus(uint8_t threshold)
{
    if (m_LeftKind == 0 && m_LeftTarget != 2 && m_LeftStatus >= threshold) {
        ++m_LeftStatus;
    }
    if (m_RightKind == 2 && m_RightTarget != 2 && m_RightStatus >= threshold) {
        ++m_RightStatus;
    }
}
