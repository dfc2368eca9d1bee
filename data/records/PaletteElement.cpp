/*
 * Helpers for palette entries that work on single members and lists passed by reference, not on a
 * whole entry. The readers return false when the file fails, while the checks repair a value in
 * place and return nothing.
 */
#include "data/records/PaletteElement.h"

#include <algorithm>

#include "data/records/ReadCheck.h"
#include "framework/RecordVector.h"

bool ReadInheritFlags(cDataFile& file, std::vector<uint8_t>& flags)
{
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, 1, "inheritance flag count")) {
        return false;
    }
    flags.assign(count, 0);
    // An empty list succeeds without touching the file again.
    return count == 0 || file.Read(flags.data(), count);
}

void WriteInheritFlags(cDataFile& file, const std::vector<uint8_t>& flags)
{
    file.WriteU32(static_cast<uint32_t>(flags.size()));
    if (!flags.empty()) {
        file.Write(flags.data(), flags.size());
    }
}

bool ReadCondList(cDataFile& file, cEdCondVector& conds)
{
    conds.clear();
    return ReadRecordVector(file, conds);
}

void CheckParent(uint8_t& kind, int16_t& index, ePaletteList list, const cProjectContext& context)
{
    // Without a parent source the index has no meaning and is left as it is.
    if (kind != kInheritCommon && kind != kInheritStage) {
        return;
    }
    ePalette palette = kind == kInheritCommon ? ePalette::Common : ePalette::Stage;
    if (!context.IsPaletteEntry(palette, list, static_cast<uint32_t>(index))) {
        kind = kInheritNone;
        index = 0;
    }
}

void CheckInheritKind(const cDataFile& file, uint8_t& kind, int16_t& index)
{
    if (kind >= kInheritKindCount) {
        ReportReplacedValue(file, "inheritance source", kind, kInheritNone);
        kind = kInheritNone;
        index = 0;
    }
}

void ShiftOldShotPicture(uint8_t graphicKind, int16_t& graphicNo)
{
    if (graphicKind == kGraphicKindShot) {
        // The sum is made in 32 bits and cut before narrowing: 118 becomes 119, 119 stays, and
        // 32767 cannot overflow.
        graphicNo = static_cast<int16_t>(std::min<int32_t>(graphicNo + 1, kMaxGraphicNo));
    }
}

void CheckChoices(const cDataFile& file, std::initializer_list<ChoiceField> fields)
{
    for (const ChoiceField& field : fields) {
        // Count is the first value not allowed: with 5 choices, 4 is kept and 5 becomes 0.
        if (*field.pValue >= field.Count) {
            ReportReplacedValue(file, field.szWhat, *field.pValue, 0);
            *field.pValue = 0;
        }
    }
}
