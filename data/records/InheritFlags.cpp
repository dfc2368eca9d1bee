#include "data/records/InheritFlags.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/DataFile.h"

static_assert(cInheritFlags::kMaxCount <= 8 * 5);

namespace {

// For each byte of bits, its eight flags as a file stores them: a byte a
// flag, lowest bit first.
using tFlagBytes = std::array<std::array<uint8_t, 8>, 256>;

constexpr tFlagBytes MakeFlagBytes()
{
    tFlagBytes table{};
    for (size_t bits = 0; bits < table.size(); ++bits) {
        for (size_t i = 0; i < 8; ++i) {
            table[bits][i] = static_cast<uint8_t>(bits >> i & 1);
        }
    }
    return table;
}

constexpr tFlagBytes kFlagBytes = MakeFlagBytes();

// Eight flags given a byte each (any byte but 0 sets its flag) as a byte of
// bits, without a branch a flag: the top bit of each byte is made the "not
// 0" bit, and one multiplication gathers the eight top bits.
uint8_t GatherFlagByte(const uint8_t* pBytes)
{
    // (Written out, so that the compiler reads the eight bytes at once.)
    const auto byte = [pBytes](int i) { return static_cast<uint64_t>(pBytes[i]) << (8 * i); };
    const uint64_t x = byte(0) | byte(1) | byte(2) | byte(3) | byte(4) | byte(5) | byte(6) | byte(7);
    constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
    const uint64_t notZero = (x | ((x & kLow7) + kLow7)) & ~kLow7;
    return static_cast<uint8_t>((notZero >> 7) * 0x0102040810204080 >> 56);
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
    m_Count = static_cast<uint8_t>(std::min(count, kMaxCount));
    // Eight flags at a time, then the rest.
    const size_t flags = m_Count;
    uint64_t bits = 0;
    size_t i = 0;
    for (; i + 8 <= flags; i += 8) {
        bits |= static_cast<uint64_t>(GatherFlagByte(pBytes + i)) << i;
    }
    for (; i < flags; ++i) {
        bits |= static_cast<uint64_t>(pBytes[i] != 0) << i;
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
    // In the file's buffer where it holds them, else read aside.
    const uint8_t* pInPlace = file.ReadInPlace(count);
    uint8_t bytes[kMaxCount];
    if (!pInPlace && count > 0 && !file.Read(bytes, count)) {
        return false;
    }
    SetBytes(pInPlace ? pInPlace : bytes, count);
    return true;
}

void cInheritFlags::Write(cDataFile& file) const
{
    file.WriteU32(m_Count);
    // Into the file's buffer where it has room, else put together aside.
    uint8_t* const pInPlace = file.WriteInPlace(m_Count);
    uint8_t bytes[kMaxCount];
    uint8_t* const p = pInPlace ? pInPlace : bytes;
    // Eight flags at a time, then the rest.
    const size_t count = m_Count;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(p + i, kFlagBytes[m_Bits[i / 8]].data(), 8);
    }
    for (; i < count; ++i) {
        p[i] = kFlagBytes[m_Bits[i / 8]][i % 8];
    }
    if (!pInPlace) {
        file.Write(bytes, m_Count);
    }
}
