#include "data/records/EdItem.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "data/records/PaletteElement.h"
#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kMarkModeCount = 3;
constexpr int32_t kTakeTypeCount = 3;

}  // namespace

cEdItem::cEdItem()
{
    Reset();
}

void cEdItem::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddByte(&m_InheritKind);
    AddShort(&m_InheritIndex);
    AddByte(&m_CondJudge);
    AddByte(&m_CondLatch);
    AddShort(&m_OffsetX);
    AddShort(&m_OffsetY);
    AddShort(&m_GraphicNo);
    AddByte(&m_GraphicKind);
    AddShort(&m_Frame);
    AddByte(&m_Z);
    AddByte(&m_Transparent);
    AddByte(&m_MarkMode);
    AddShort(&m_MarkNo);
    AddByte(&m_ShowOverHead);
    AddByte(&m_TakeType);
    AddByte(&m_Giant);
    AddShort(&m_SoundNo);
    AddString(&m_Name);
}

void cEdItem::Reset()
{
    Clear();
    m_bbInherit.assign(kItemInheritCount, 0);
    m_CondList.clear();
    m_CmdList.clear();
    m_GraphicKind = 2;
    m_GraphicNo = 0;
    m_ShowOverHead = 1;
    m_Giant = 1;
    m_Z = 6;
}

void cEdItem::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed() || !ReadParts(file)) {
        return;
    }
    if (ReadDataVersion < 219) {
        ShiftOldShotPicture(m_GraphicKind, m_GraphicNo);
    }
    CheckChoices(file);
    ApplyInheritance();
    Validate();
}

bool cEdItem::ReadParts(cDataFile& file)
{
    if (!file.Read(&m_CellX, 2) || !file.Read(&m_CellY, 2) || !ReadInheritFlags(file, m_bbInherit) ||
        !ReadCondList(file, m_CondList)) {
        return false;
    }
    m_CmdList.clear();
    return ReadRecordVector(file, m_CmdList);
}

void cEdItem::CheckChoices(const cDataFile& file)
{
    CheckInheritKind(file, m_InheritKind, m_InheritIndex);
    ::CheckChoices(file, {
                             {&m_CondJudge, CondJudgeNames.Count(), "item condition judge"},
                             {&m_GraphicKind, kGraphicKindCount, "item picture sheet"},
                             {&m_MarkMode, kMarkModeCount, "item mark mode"},
                             {&m_TakeType, kTakeTypeCount, "item take type"},
                         });
}

void cEdItem::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    file.Write(&m_CellX, 2);
    file.Write(&m_CellY, 2);
    WriteInheritFlags(file, m_bbInherit);
    WriteRecordVector(file, m_CondList);
    WriteRecordVector(file, m_CmdList);
}

void cEdItem::Validate(const cProjectContext& context)
{
    CheckParent(m_InheritKind, m_InheritIndex, ePaletteList::Item, context);
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    if (!context.IsRow(eDbTable::Sound, static_cast<uint32_t>(m_SoundNo))) {
        m_SoundNo = 0;
    }
    for (cEdCond& cond : m_CondList) {
        cond.Validate();
    }
    for (cEdCommand& command : m_CmdList) {
        command.Validate(context);
    }
}

void cEdItem::FixReferences(const cProjectContext& context)
{
    for (cEdCommand& command : m_CmdList) {
        command.FixReferences(context);
    }
}

bool operator!=(const cEdItem& a, const cEdItem& b)
{
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_CmdList, b.m_CmdList);
}

const cEdItem* GetItemData(int32_t paletteKind, int32_t index, const cProjectContext& context)
{
    if (paletteKind != kInheritCommon && paletteKind != kInheritStage) {
        return nullptr;
    }
    return context.LookupItem(paletteKind == kInheritCommon ? ePalette::Common : ePalette::Stage, index);
}
