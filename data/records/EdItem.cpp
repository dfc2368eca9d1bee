/*
 * Gives an item its field table, defaults, checks, comparison and lookup. On reading,
 * cPaletteEntry::Read calls ReadParts, CheckKindChoices, ApplyInheritance and Validate in that
 * order, so the checks here see an item whose commands are already loaded. The command list lies
 * outside the field table, so reading, writing and comparing each handle it separately.
 */
#include "data/records/EdItem.h"

#include "data/records/RecordListCompare.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kTakeTypeCount = 3;

}  // namespace

cEdItem::cEdItem()
{
    Reset();
}

const cFieldTable& cEdItem::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_InheritKind),
        Num(m_InheritIndex),
        Num(m_CondJudge),
        Num(m_CondLatch),
        Num(m_OffsetX),
        Num(m_OffsetY),
        Num(m_GraphicNo),
        Num(m_GraphicKind),
        Num(m_Frame),
        Num(m_Z),
        Num(m_Transparent),
        Num(m_MarkMode),
        Num(m_MarkNo),
        Num(m_ShowOverHead),
        Num(m_TakeType),
        Num(m_Giant),
        Num(m_SoundNo),
        Str(m_Name),
    });
    return s_Fields;
}

void cEdItem::Reset()
{
    // Must come first, since it clears the record and would wipe the defaults set below.
    ResetEntry(kItemInheritCount);
    m_CmdList.clear();
    m_GraphicKind = 2;
    m_GraphicNo = 0;
    m_ShowOverHead = 1;
    m_Giant = 1;
    m_Z = 6;
}

bool cEdItem::ReadParts(cDataFile& file)
{
    if (!cPaletteEntry::ReadParts(file)) {
        return false;
    }
    return ReadFreshRecordVector(file, m_CmdList);
}

void cEdItem::WriteParts(cDataFile& file)
{
    cPaletteEntry::WriteParts(file);
    WriteRecordVector(file, m_CmdList);
}

void cEdItem::CheckKindChoices(const cDataFile& file)
{
    // This is the base class's CheckChoices, which puts the kind name in the report: a stored 3 is
    // reported as "item take type" and becomes 0.
    CheckChoices(file, {{&m_TakeType, kTakeTypeCount, "take type"}});
}

void cEdItem::Validate(const cProjectContext& context)
{
    ValidateEntry(ePaletteList::Item, context);
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    // The cast makes a negative number huge, so -1 is looked up as row 4294967295.
    if (!context.IsRow(eDbTable::Sound, static_cast<uint32_t>(m_SoundNo))) {
        m_SoundNo = 0;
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

bool cEdItem::Differs(const cEdItem& other) const
{
    return EntryDiffers(other) || RecordListsDiffer(m_CmdList, other.m_CmdList);
}

bool operator!=(const cEdItem& a, const cEdItem& b)
{
    // Without a picture number on either side, commands and flags are not compared; 0 against 5
    // goes on to Differs.
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return a.Differs(b);
}

const cEdItem* GetItemData(int32_t paletteKind, int32_t index, const cProjectContext& context)
{
    if (paletteKind != kInheritCommon && paletteKind != kInheritStage) {
        return nullptr;
    }
    return context.LookupItem(paletteKind == kInheritCommon ? ePalette::Common : ePalette::Stage, index);
}
