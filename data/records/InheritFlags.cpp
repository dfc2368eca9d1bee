#include "data/records/InheritFlags.h"

#include <algorithm>

#include "framework/DataFile.h"

static_assert(cInheritFlags::kMaxCount <= 8 * 5);

uint64_t cInheritFlags::Bits() const
{
    uint64_t bits = 0;
    for (size_t b = 0; b < sizeof m_Bits; ++b) {
        bits |= static_cast<uint64_t>(m_Bits[b]) << (8 * b);
    }
    return bits;
}

void cInheritFlags::SetBits(uint64_t bits)
{
    if (m_Count < kMaxCount) {
        bits &= (uint64_t{1} << m_Count) - 1;
    }
    for (size_t b = 0; b < sizeof m_Bits; ++b) {
        m_Bits[b] = static_cast<uint8_t>(bits >> (8 * b));
    }
}

void cInheritFlags::Set(size_t i, bool bOn)
{
    if (i >= m_Count) {
        return;
    }
    const uint64_t bit = uint64_t{1} << i;
    SetBits(bOn ? Bits() | bit : Bits() & ~bit);
}

void cInheritFlags::assign(size_t count, uint8_t value)
{
    m_Count = static_cast<uint8_t>(std::min(count, kMaxCount));
    SetBits(value != 0 ? ~uint64_t{0} : 0);
}

void cInheritFlags::resize(size_t count, uint8_t value)
{
    const size_t old = m_Count;
    const uint64_t bits = Bits();
    m_Count = static_cast<uint8_t>(std::min(count, kMaxCount));
    uint64_t added = 0;
    if (value != 0 && m_Count > old) {
        added = ((uint64_t{1} << (m_Count - old)) - 1) << old;
    }
    SetBits(bits | added);
}

void cInheritFlags::InsertShifting(size_t i, uint8_t value)
{
    if (i >= m_Count) {
        return;
    }
    const uint64_t bits = Bits();
    const uint64_t low = bits & ((uint64_t{1} << i) - 1);
    const uint64_t high = (bits >> i) << (i + 1);
    SetBits(low | high | (value != 0 ? uint64_t{1} << i : 0));
}

cInheritFlags& cInheritFlags::operator=(const std::vector<uint8_t>& bytes)
{
    SetBytes(bytes.data(), bytes.size());
    return *this;
}

void cInheritFlags::SetBytes(const uint8_t* pBytes, size_t count)
{
    m_Count = static_cast<uint8_t>(std::min(count, kMaxCount));
    uint64_t bits = 0;
    for (size_t i = 0; i < m_Count; ++i) {
        if (pBytes[i] != 0) {
            bits |= uint64_t{1} << i;
        }
    }
    SetBits(bits);
}

bool cInheritFlags::Read(cDataFile& file)
{
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, 1, "inheritance flag count")) {
        return false;
    }
    if (count > kMaxCount) {
        file.Fail("%u inheritance flags, more than %zu", count, kMaxCount);
        return false;
    }
    uint8_t bytes[kMaxCount];
    if (count > 0 && !file.Read(bytes, count)) {
        return false;
    }
    SetBytes(bytes, count);
    return true;
}

void cInheritFlags::Write(cDataFile& file) const
{
    file.WriteU32(m_Count);
    const uint64_t bits = Bits();
    uint8_t bytes[kMaxCount];
    for (size_t i = 0; i < m_Count; ++i) {
        bytes[i] = static_cast<uint8_t>(bits >> i & 1);
    }
    file.Write(bytes, m_Count);
}
