/*
 * Stores a key pattern as table fields followed by a 32-bit count and one byte a key slot. A new
 * record starts with kKeySlotCount slots, and Read fills shorter lists up to that length.
 */
#include "data/records/EdKeyCond.h"

cEdKeyCond::cEdKeyCond()
{
    Reset();
}

const cFieldTable& cEdKeyCond::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_FrontBack),
        Num(m_PressMin),
        Num(m_PressMax),
        Num(m_PressEndless),
        Num(m_KeyJudge),
    });
    return s_Fields;
}

void cEdKeyCond::Reset()
{
    Clear();
    m_Keys.resize(kKeySlotCount);
}

void cEdKeyCond::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    uint32_t count = 0;
    // The count is checked before it sizes the list.
    if (!file.ReadU32(count) || !file.CheckCount(count, 1, "key count")) {
        return;
    }
    m_Keys.resize(count);
    if (!file.Read(m_Keys.data(), count)) {
        return;
    }
    // Every reader walks all key slots; a shorter pattern leaves the
    // missing keys ignored ("--").
    if (m_Keys.size() < static_cast<size_t>(kKeySlotCount)) {
        m_Keys.resize(kKeySlotCount);
    }
}

void cEdKeyCond::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    // The real length is stored, so a list longer than kKeySlotCount is written back whole.
    file.WriteU32(static_cast<uint32_t>(m_Keys.size()));
    file.Write(m_Keys.data(), m_Keys.size());
}

bool operator!=(const cEdKeyCond& a, const cEdKeyCond& b)
{
    return !a.IsEqual(b) || a.m_Keys != b.m_Keys;
}
