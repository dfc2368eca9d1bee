#pragma once
// A palette list in a file: a 32-bit count, then each entry. Entry 0 of a
// list is the empty entry, entry 1 the project's default.

#include <cstdint>

#include "framework/RecordVector.h"

template <class V>
void ClearRecordVector(V& list)
{
    list.clear();
}

// Replaces the list by the stored entries (each default constructed, then
// read). A count the rest of the file cannot hold fails the file; false,
// with the list emptied, on damaged data.
template <class V>
bool ReadRecordList(cDataFile& file, V& list)
{
    uint32_t count = 0;
    ClearRecordVector(list);
    if (!file.ReadU32(count) || !file.CheckCount(count, kMinRecordBytes, "palette entry count")) {
        return false;
    }
    list.resize(count);
    for (auto& entry : list) {
        entry.Read(file);
        if (file.Failed()) {
            return false;
        }
    }
    return true;
}

template <class V>
void WriteRecordList(cDataFile& file, V& list)
{
    WriteRecordVector(file, list);
}

// A list shorter than two entries grows to two, entry 1 a copy of the
// project's default. True when it grew.
template <class V, class T>
bool EnsureDefaultEntry(V& list, const T& defaultEntry)
{
    if (list.size() >= 2) {
        return false;
    }
    list.resize(2);
    list[1] = defaultEntry;
    return true;
}

// Validates every entry, then drops references that name nothing.
template <class V, class C>
void ValidateEntries(V& list, const C& context, bool bFixReferences)
{
    for (auto& entry : list) {
        entry.Validate(context);
        if (bFixReferences) {
            entry.FixReferences(context);
        }
    }
}
