#include "data/records/EdBlock.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "data/records/PaletteElement.h"
#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kMarkModeCount = 3;
constexpr int32_t kHitTypeCount = 3;
constexpr int32_t kActionCount = 6;
constexpr int32_t kItemPaletteCount = 3;

}  // namespace

cEdBlock::cEdBlock()
{
    Reset();
}

void cEdBlock::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddByte(&m_InheritKind);
    AddShort(&m_InheritIndex);
    AddByte(&m_CondJudge);
    AddByte(&m_CondLatch);
    AddShort(&m_GraphicNo);
    AddByte(&m_GraphicKind);
    AddShort(&m_Frame);
    AddByte(&m_FrontOfChara);
    AddByte(&m_Transparent);
    AddByte(&m_MarkMode);
    AddShort(&m_MarkNo);
    AddByte(&m_HitType);
    AddByte(&m_NoHitFaction);
    AddByte(&m_Action);
    AddInt(&m_ActionX);
    AddByte(&m_ItemPalette);
    AddShort(&m_ItemNo);
    AddByte(&m_NoSummon);
    AddString(&m_Name);
}

void cEdBlock::Reset()
{
    Clear();
    m_bbInherit.assign(kBlockInheritCount, 0);
    m_CondList.clear();
    m_HitType = 1;
    m_NoHitFaction = -1;
    m_GraphicNo = 0;
}

void cEdBlock::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed() || !file.Read(&m_CellX, 2) || !file.Read(&m_CellY, 2) ||
        !ReadInheritFlags(file, m_bbInherit) || !ReadCondList(file, m_CondList)) {
        return;
    }
    if (ReadDataVersion < 219) {
        ShiftOldShotPicture(m_GraphicKind, m_GraphicNo);
    }
    CheckChoices(file);
    ApplyInheritance();
    Validate();
}

void cEdBlock::CheckChoices(const cDataFile& file)
{
    CheckInheritKind(file, m_InheritKind, m_InheritIndex);
    ::CheckChoices(file, {
                             {&m_CondJudge, CondJudgeNames.Count(), "block condition judge"},
                             {&m_GraphicKind, kGraphicKindCount, "block picture sheet"},
                             {&m_MarkMode, kMarkModeCount, "block mark mode"},
                             {&m_HitType, kHitTypeCount, "block type"},
                             {&m_Action, kActionCount, "block action"},
                             {&m_ItemPalette, kItemPaletteCount, "block item palette"},
                         });
}

void cEdBlock::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    file.Write(&m_CellX, 2);
    file.Write(&m_CellY, 2);
    WriteInheritFlags(file, m_bbInherit);
    WriteRecordVector(file, m_CondList);
}

void cEdBlock::Validate(const cProjectContext& context)
{
    CheckParent(m_InheritKind, m_InheritIndex, ePaletteList::Block, context);
    for (cEdCond& cond : m_CondList) {
        cond.Validate();
    }
    if (m_GraphicNo == 0) {
        m_HitType = 0;
        m_NoSummon = 0;
    }
}

void cEdBlock::FixReferences(const cProjectContext& context)
{
    if (m_ItemPalette != 1 && m_ItemPalette != 2) {
        return;
    }
    ePalette palette = m_ItemPalette == 1 ? ePalette::Common : ePalette::Stage;
    if (!context.IsPaletteEntry(palette, ePaletteList::Item, static_cast<uint32_t>(m_ItemNo))) {
        m_ItemPalette = 0;
        m_ItemNo = 0;
    }
}

bool operator!=(const cEdBlock& a, const cEdBlock& b)
{
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList);
}
