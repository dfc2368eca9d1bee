#pragma once
// Fixed vocabulary tables: a list of names whose position is the number a
// record stores, and a table of entries indexed the same way. Both are views
// over constant arrays, so they are ready before any other static object
// runs. Lookups check the number: a stored value read from a file is never
// used to index an array directly.

#include <cstddef>
#include <cstdint>

class cNameList {
public:
    // names ends with an empty string that is not a value (how the editor's
    // choosers count their items).
    template <size_t N>
    constexpr cNameList(const char* const (&names)[N]) : m_pNames(names), m_Count(static_cast<int32_t>(N) - 1)
    {
        static_assert(N >= 1, "a name list holds at least its empty end");
    }

    constexpr int32_t Count() const { return m_Count; }
    constexpr bool IsValid(int32_t value) const { return value >= 0 && value < m_Count; }
    // The name of a value; "" for a value outside the list.
    constexpr const char* Name(int32_t value) const { return IsValid(value) ? m_pNames[value] : ""; }
    // The names followed by the empty end.
    constexpr const char* const* Names() const { return m_pNames; }

private:
    const char* const* m_pNames;
    int32_t m_Count;
};

template <class T>
class cEntryTable {
public:
    template <size_t N>
    constexpr cEntryTable(const T (&entries)[N]) : m_pEntries(entries), m_Count(static_cast<int32_t>(N))
    {
    }

    constexpr int32_t Count() const { return m_Count; }
    constexpr bool IsValid(int32_t index) const { return index >= 0 && index < m_Count; }
    // The entry at an index, or null outside the table.
    constexpr const T* Find(int32_t index) const { return IsValid(index) ? &m_pEntries[index] : nullptr; }
    constexpr const T* begin() const { return m_pEntries; }
    constexpr const T* end() const { return m_pEntries + m_Count; }

private:
    const T* m_pEntries;
    int32_t m_Count;
};
