#include "data/records/InheritFlags.h"

#include <algorithm>

#include "framework/DataFile.h"

static_assert(cInheritFlags::kMaxCount == 8 * 5);

namespace {

// The eight flags of a byte of bits, a byte a flag.
struct sSpreadTable {
    uint8_t Bytes[256][8];
};

constexpr sSpreadTable MakeSpreadTable()
{
    sSpreadTable table{};
    for (size_t bits = 0; bits < 256; ++bits) {
        for (size_t i = 0; i < 8; ++i) {
            table.Bytes[bits][i] = static_cast<uint8_t>(bits >> i & 1);
        }
    }
    return table;
}

constexpr sSpreadTable kSpread = MakeSpreadTable();

// Eight flags given a byte each, as a byte of bits.
uint8_t GatherBits(const uint8_t* pBytes)
{
    uint8_t bits = 0;
    for (size_t i = 0; i < 8; ++i) {
        bits |= static_cast<uint8_t>((pBytes[i] != 0 ? 1u : 0u) << i);
    }
    return bits;
}

}  // namespace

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
    uint8_t bytes[kMaxCount] = {};
    std::copy(pBytes, pBytes + std::min(count, kMaxCount), bytes);
    SetPadded(bytes, count);
}

void cInheritFlags::SetPadded(const uint8_t (&bytes)[kMaxCount], size_t count)
{
    m_Count = static_cast<uint8_t>(std::min(count, kMaxCount));
    for (size_t b = 0; b < sizeof m_Bits; ++b) {
        m_Bits[b] = GatherBits(bytes + 8 * b);
    }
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
    uint8_t bytes[kMaxCount] = {};
    if (count > 0 && !file.Read(bytes, count)) {
        return false;
    }
    SetPadded(bytes, count);
    return true;
}

void cInheritFlags::Write(cDataFile& file) const
{
    file.WriteU32(m_Count);
    uint8_t bytes[kMaxCount];
    for (size_t b = 0; b < sizeof m_Bits; ++b) {
        std::copy(kSpread.Bytes[m_Bits[b]], kSpread.Bytes[m_Bits[b]] + 8, bytes + 8 * b);
    }
    file.Write(bytes, m_Count);
}
