#pragma once
// Palette lists: entry 0 of a list is the empty entry, entry 1 the
// project's default. A file stores a list as a record vector
// (framework/RecordVector.h), read with ReadFreshRecordVector.

#include <cstdint>

#include "framework/RecordVector.h"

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
