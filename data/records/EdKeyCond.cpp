#include "data/records/EdKeyCond.h"

cEdKeyCond::cEdKeyCond()
{
    Reset();
}

void cEdKeyCond::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddByte(&m_FrontBack);
    AddShort(&m_PressMin);
    AddShort(&m_PressMax);
    AddByte(&m_PressEndless);
    AddByte(&m_KeyJudge);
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
    Validate();
}

void cEdKeyCond::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    file.WriteU32(static_cast<uint32_t>(m_Keys.size()));
    file.Write(m_Keys.data(), m_Keys.size());
}

bool operator!=(const cEdKeyCond& a, const cEdKeyCond& b)
{
    return !a.IsEqual(b) || a.m_Keys != b.m_Keys;
}
