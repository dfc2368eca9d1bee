/*
 * Runs the common load and save sequence of palette entries, which the kinds extend through
 * ReadParts, WriteParts and CheckKindChoices. The stored order is table fields, cell position,
 * inheritance flags, conditions, then whatever a kind adds. The read and write halves must keep
 * the same order, or every later value is read from the wrong place.
 */
#include "data/records/PaletteEntry.h"

#include <algorithm>

#include "data/FormatVersions.h"
#include "data/records/ReadCheck.h"
#include "data/records/RecordListCompare.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/FormatString.h"
#include "framework/RecordVector.h"

void cPaletteEntry::ResetEntry(size_t inheritFlags)
{
    Clear();
    // One flag a property group, all 0, so a reset entry takes nothing from a parent.
    m_bbInherit.assign(inheritFlags, 0);
    m_CondList.clear();
}

void cPaletteEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // After a failure the entry stays as far as it was read, with no conversion, inheritance or
    // validation.
    if (file.Failed() || !ReadParts(file)) {
        return;
    }
    if (file.Version() < kDataVersion) {
        ConvertOld(file.Version());
    }
    CheckSharedChoices(file);
    CheckKindChoices(file);
    // Comes after the choice checks, so the parent source is a known one, and before Validate, so
    // that values changed by inheritance are checked too.
    ApplyInheritance();
    Validate();
}

void cPaletteEntry::Write(cDataFile& file)
{
    // May change the entry in memory, for example drop a parent that is no longer in its list.
    Validate();
    cRecordBase::Write(file);
    WriteParts(file);
}

bool cPaletteEntry::ReadParts(cDataFile& file)
{
    return ReadCell(file) && ReadInheritAndConds(file);
}

void cPaletteEntry::WriteParts(cDataFile& file)
{
    WriteCell(file);
    WriteInheritAndConds(file);
}

bool cPaletteEntry::ReadCell(cDataFile& file)
{
    // The position is read here rather than through the field table, so comparing fields does not
    // see where an entry is placed.
    return file.Read(&m_CellX, 2) && file.Read(&m_CellY, 2);
}

bool cPaletteEntry::ReadInheritAndConds(cDataFile& file)
{
    if (!m_bbInherit.Read(file)) {
        return false;
    }
    return ReadFreshRecordVector(file, m_CondList);
}

void cPaletteEntry::WriteCell(cDataFile& file) const
{
    file.Write(&m_CellX, 2);
    file.Write(&m_CellY, 2);
}

void cPaletteEntry::WriteInheritAndConds(cDataFile& file)
{
    m_bbInherit.Write(file);
    WriteRecordVector(file, m_CondList);
}

void cPaletteEntry::ConvertOld(int32_t version)
{
    // Only the shot sheet moved: picture 7 there becomes 8, while 7 on another sheet stays. The
    // last number, kMaxGraphicNo, does not grow.
    if (version < kVersionShotSheetShift && m_GraphicKind == kGraphicKindShot) {
        m_GraphicNo = static_cast<int16_t>(std::min<int32_t>(m_GraphicNo + 1, kMaxGraphicNo));
    }
}

void cPaletteEntry::CheckSharedChoices(const cDataFile& file)
{
    // Handled apart from the choices below because the index must be cleared along with the
    // source.
    if (m_InheritKind >= kInheritKindCount) {
        ReportReplacedValue(file, "inheritance source", m_InheritKind, kInheritNone);
        m_InheritKind = kInheritNone;
        m_InheritIndex = 0;
    }
    CheckChoices(file, {
                           {&m_CondJudge, CondJudgeNames.Count(), "condition judge"},
                           {&m_GraphicKind, kGraphicKindCount, "picture sheet"},
                           {&m_MarkMode, kMarkModeCount, "mark mode"},
                       });
}

void cPaletteEntry::CheckChoices(const cDataFile& file, std::initializer_list<ChoiceField> fields) const
{
    for (const ChoiceField& field : fields) {
        if (*field.pValue >= field.Count) {
            std::string what;
            // Names the kind as well, since the same check serves all of them.
            FormatString(what, "%s %s", KindName(), field.szWhat);
            ReportReplacedValue(file, what.c_str(), *field.pValue, 0);
            *field.pValue = 0;
        }
    }
}

bool cPaletteEntry::EntryDiffers(const cPaletteEntry& other) const
{
    // Flags and conditions are compared separately because IsEqual covers only the record's
    // fields.
    return !IsEqual(other) || m_bbInherit != other.m_bbInherit || RecordFieldListsDiffer(m_CondList, other.m_CondList);
}

void cPaletteEntry::ValidateEntry(ePaletteList list, const cProjectContext& context)
{
    CheckParent(m_InheritKind, m_InheritIndex, list, context);
}

void CheckParent(uint8_t& kind, int16_t& index, ePaletteList list, const cProjectContext& context)
{
    if (kind != kInheritCommon && kind != kInheritStage) {
        return;
    }
    ePalette palette = kind == kInheritCommon ? ePalette::Common : ePalette::Stage;
    // Taken unsigned, a negative index becomes huge: -1 is looked up as 4294967295.
    if (!context.IsPaletteEntry(palette, list, static_cast<uint32_t>(index))) {
        kind = kInheritNone;
        index = 0;
    }
}
