#pragma once
// The inheritance flags of a palette entry or a placed cell: for each
// property group, whether the entry takes it from its parent. Kept inside the
// record, one bit a group, so a stage's cells need no heap block for them.
// A file stores them as a 32-bit count and a byte a flag.

#include <cstddef>
#include <cstdint>
#include <vector>

class cDataFile;

class cInheritFlags {
public:
    // Flags beyond this many make a file damaged.
    static constexpr size_t kMaxCount = 40;

    class reference {
    public:
        reference(cInheritFlags& flags, size_t i) : m_Flags(flags), m_Index(i) {}
        operator uint8_t() const { return static_cast<const cInheritFlags&>(m_Flags)[m_Index]; }
        reference& operator=(uint8_t value)
        {
            m_Flags.Set(m_Index, value != 0);
            return *this;
        }

    private:
        cInheritFlags& m_Flags;
        size_t m_Index;
    };

    cInheritFlags() = default;
    cInheritFlags(size_t count, uint8_t value) { assign(count, value); }
    // A byte a flag (at most kMaxCount are taken).
    cInheritFlags(const std::vector<uint8_t>& bytes) { *this = bytes; }

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    // 1 when group i is taken from the parent; 0 for a group past the count.
    uint8_t operator[](size_t i) const { return i < m_Count && (Bits() >> i & 1) != 0 ? 1 : 0; }
    reference operator[](size_t i) { return reference(*this, i); }
    void Set(size_t i, bool bOn);

    // count flags, every one value (counts beyond kMaxCount are cut).
    void assign(size_t count, uint8_t value);
    // Flags past the old count take value.
    void resize(size_t count, uint8_t value = 0);
    // Moves the flags from i one place up, dropping the last, and sets flag i.
    void InsertShifting(size_t i, uint8_t value);

    // From a byte a flag (at most kMaxCount are taken).
    cInheritFlags& operator=(const std::vector<uint8_t>& bytes);

    bool operator==(const cInheritFlags& other) const { return m_Count == other.m_Count && Bits() == other.Bits(); }
    bool operator!=(const cInheritFlags& other) const { return !(*this == other); }

    // A 32-bit count, then a byte a flag. A count beyond kMaxCount fails the
    // file.
    bool Read(cDataFile& file);
    void Write(cDataFile& file) const;

private:
    uint64_t Bits() const;
    void SetBits(uint64_t bits);
    void SetBytes(const uint8_t* pBytes, size_t count);

    // The bits of the flags, lowest first, kept byte-aligned so that the
    // record packs tight.
    uint8_t m_Bits[5] = {};
    uint8_t m_Count = 0;
};
static_assert(sizeof(cInheritFlags) == 6);
