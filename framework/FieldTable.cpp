/*
 * Turns a class's list of members into offsets that serve every record of the class. The
 * constructor first sorts the entries into numbers and strings, then picks those of the current
 * version, and last spreads its numbers into single byte offsets; each step needs the one before
 * it.
 */
#include "framework/FieldTable.h"

#include "framework/DataVersion.h"
#include "framework/RecordBase.h"

cFieldTable::cFieldTable(const cRecordBase& record, std::initializer_list<sFieldSpec> fields)
{
    const char* pBase = reinterpret_cast<const char*>(&record);
    for (const sFieldSpec& spec : fields) {
        Add(pBase, spec);
    }
    Layout(kDataVersion, m_CurrentNumbers, m_CurrentStrings);
    for (const sField& field : m_CurrentNumbers) {
        // A 4-byte number at offset 8 adds 8, 9, 10 and 11.
        for (size_t b = 0; b < field.Bytes(); ++b) {
            m_CurrentByteOffsets.push_back(field.Offset + static_cast<uint32_t>(b));
        }
    }
}

void cFieldTable::Add(const char* pBase, const sFieldSpec& spec)
{
    const auto offset = static_cast<uint32_t>(static_cast<const char*>(spec.pMember) - pBase);
    if (spec.Size == 0) {
        m_Strings.push_back({offset, 0, spec.bCompact, 1, spec.First, spec.Last});
    } else if (spec.bEach) {
        // Three 2-byte elements at offset 8 become fields at 8, 10 and 12, each with a count of 1.
        for (int32_t i = 0; i < spec.Count; ++i) {
            m_Numbers.push_back(
                {offset + static_cast<uint32_t>(i) * spec.Size, spec.Size, false, 1, spec.First, spec.Last});
        }
    } else {
        m_Numbers.push_back({offset, spec.Size, false, spec.Count, spec.First, spec.Last});
    }
}

void cFieldTable::Layout(int32_t version, std::vector<sField>& numbers, std::vector<sField>& strings) const
{
    numbers.clear();
    strings.clear();
    for (const sField& field : m_Numbers) {
        if (field.IsStoredIn(version)) {
            numbers.push_back(field);
        }
    }
    for (const sField& field : m_Strings) {
        if (field.IsStoredIn(version)) {
            strings.push_back(field);
        }
    }
}
