#pragma once
// Equality of two record lists: same length and each pair equal.

#include <cstddef>

// Pairs compared by the records' own operator!=.
template <class V>
bool RecordListsDiffer(const V& a, const V& b)
{
    if (a.size() != b.size()) {
        return true;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return true;
        }
    }
    return false;
}

// Pairs compared by their stored members only.
template <class V>
bool RecordFieldListsDiffer(const V& a, const V& b)
{
    if (a.size() != b.size()) {
        return true;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].IsEqual(b[i])) {
            return true;
        }
    }
    return false;
}
