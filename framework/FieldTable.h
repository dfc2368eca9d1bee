#pragma once
// The stored members of a record class as one static table, built once per
// class: every member any data version stores, in file order, each with the
// first and last version that store it. A record is stored as its numbers
// (each an element size and a count) and then its strings, so the table
// keeps the two apart; the layout of one version is the table's entries
// whose range holds that version.
//
// A class lists its members inside its Fields() override:
//
//     static const cFieldTable s_Fields(*this, {
//         Num(m_Kind),
//         Num(m_Params),                   // an array: one field of 3 elements
//         Num(m_Extra).From(kVersionX),    // stored from version X on
//         Num(m_Old).Until(kVersionY - 1), // stored up to the version before Y
//         Str(m_Name),
//     });
//
// The first record the table is built from gives the members' offsets, which
// are the same for every record of the class.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/CompactString.h"

class cRecordBase;

constexpr int32_t kNoLastVersion = std::numeric_limits<int32_t>::max();

// One entry as a class writes it: the member of the record the table is
// built from.
struct sFieldSpec {
    const void* pMember = nullptr;
    uint8_t Size = 0;    // bytes per element: 1, 2, 4 or 8; 0 for a string
    int32_t Count = 1;   // elements stored together
    bool bEach = false;  // each element of an array is a field of its own
    bool bCompact = false;  // a string kept as a cCompactString
    int32_t First = 0;
    int32_t Last = kNoLastVersion;

    constexpr sFieldSpec From(int32_t version) const
    {
        sFieldSpec s = *this;
        s.First = version;
        return s;
    }
    constexpr sFieldSpec Until(int32_t version) const
    {
        sFieldSpec s = *this;
        s.Last = version;
        return s;
    }
    constexpr sFieldSpec Only(int32_t version) const { return From(version).Until(version); }
};

template <class T>
constexpr uint8_t StoredElementSize()
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "stored members are fixed-width numbers");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
    return static_cast<uint8_t>(sizeof(T));
}

// A number, or an array of numbers stored as one field.
template <class T>
sFieldSpec Num(const T& member)
{
    if constexpr (std::is_array_v<T>) {
        static_assert(std::rank_v<T> == 1);
        return {&member, StoredElementSize<std::remove_extent_t<T>>(), static_cast<int32_t>(std::extent_v<T>)};
    } else {
        return {&member, StoredElementSize<T>(), 1};
    }
}

// An array whose elements are stored as fields of their own.
template <class T, size_t N>
sFieldSpec NumEach(const T (&member)[N])
{
    sFieldSpec s{&member, StoredElementSize<T>(), static_cast<int32_t>(N)};
    s.bEach = true;
    return s;
}

inline sFieldSpec Str(const std::string& member)
{
    return {&member, 0, 1};
}

inline sFieldSpec Str(const cCompactString& member)
{
    sFieldSpec s{&member, 0, 1};
    s.bCompact = true;
    return s;
}

// One entry of a built table.
struct sField {
    uint32_t Offset;  // from the start of the record (its cRecordBase part)
    uint8_t Size;     // 0 for a string
    bool bCompact;    // a string kept as a cCompactString
    int32_t Count;
    int32_t First;
    int32_t Last;

    bool IsStoredIn(int32_t version) const { return version >= First && version <= Last; }
    size_t Bytes() const { return static_cast<size_t>(Count) * Size; }
};

class cFieldTable {
public:
    // A record that stores no members of its own.
    cFieldTable() = default;
    cFieldTable(const cRecordBase& record, std::initializer_list<sFieldSpec> fields);

    // Every field of any version, in file order.
    const std::vector<sField>& Numbers() const { return m_Numbers; }
    const std::vector<sField>& Strings() const { return m_Strings; }
    // The fields the current data version stores.
    const std::vector<sField>& CurrentNumbers() const { return m_CurrentNumbers; }
    const std::vector<sField>& CurrentStrings() const { return m_CurrentStrings; }
    // Bytes of the current version's numbers, and for each of those bytes in
    // file order its offset in the record: a whole record's numbers move
    // byte by byte without a look at the fields.
    size_t CurrentNumberBytes() const { return m_CurrentByteOffsets.size(); }
    const std::vector<uint32_t>& CurrentByteOffsets() const { return m_CurrentByteOffsets; }

    // The numbers and the strings a version stores, in file order.
    void Layout(int32_t version, std::vector<sField>& numbers, std::vector<sField>& strings) const;

private:
    void Add(const char* pBase, const sFieldSpec& spec);

    std::vector<sField> m_Numbers;
    std::vector<sField> m_Strings;
    std::vector<sField> m_CurrentNumbers;
    std::vector<sField> m_CurrentStrings;
    std::vector<uint32_t> m_CurrentByteOffsets;
};
