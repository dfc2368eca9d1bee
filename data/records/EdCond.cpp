/*
 * Describes the stored fields of a condition by file version and reads one. The field table
 * selects the old or new operand layout; Read then brings the kind to current numbering, checks it
 * and converts the remaining fields, which depend on that kind.
 */
#include "data/records/EdCond.h"

#include "data/FormatVersions.h"
#include "data/records/ReadCheck.h"
#include "data/vocabulary/CondVocabulary.h"

cEdCond::cEdCond() = default;

const cFieldTable& cEdCond::Fields() const
{
    // The old value pair ends one version before the operand fields begin, so no version reads
    // both.
    static const cFieldTable s_Fields(*this, {
        Num(m_Kind),
        Num(m_Value),
        Num(m_RandMin).From(kVersionCondOperands),
        Num(m_RandMax).From(kVersionCondOperands),
        Num(m_LeftTarget).From(kVersionCondOperands),
        Num(m_LeftStatus).From(kVersionCondOperands),
        NumEach(m_OldValues).Until(kVersionCondOperands - 1),
        Num(m_LeftKind).From(kVersionCondOperands),
        Num(m_LeftScope).From(kVersionCondOperands),
        Num(m_LeftVarNo).From(kVersionCondOperands),
        Num(m_RightKind).From(kVersionCondOperands),
        Num(m_RightTarget).From(kVersionCondOperands),
        Num(m_RightStatus).From(kVersionCondOperands),
        Num(m_RightScope).From(kVersionCondOperands),
        Num(m_RightVarNo).From(kVersionCondOperands),
        Num(m_Compare),
        Num(m_Percent).From(kVersionCondPercent),
        Num(m_Shape),
    });
    return s_Fields;
}

void cEdCond::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    // Held as int32_t so that the shift cannot wrap: an old 255 becomes 257 and is rejected, where
    // uint8_t would give 1. Conversion precedes the check because the name list uses current
    // numbers.
    int32_t kind = file.Version() < kDataVersion ? ConvertOldKind(file.Version(), m_Kind) : m_Kind;
    if (!CondKindNames.IsValid(kind)) {
        ReportReplacedValue(file, "condition kind", kind, kCondNone);
        kind = kCondNone;
    }
    m_Kind = static_cast<uint8_t>(kind);
    if (file.Version() < kDataVersion) {
        ConvertOld(file.Version());
    }
}
