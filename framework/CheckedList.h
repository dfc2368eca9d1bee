/*
 * Adds to std::list an access by position that reports a bad index and still returns an element.
 */
#pragma once
// std::list with a checked positional access (see cCheckedVector).

#include <cstdint>
#include <iterator>
#include <list>

#include "framework/IndexError.h"

template <class T>
class cCheckedList : public std::list<T> {
public:
    using std::list<T>::list;

    T& At(int32_t index)
    {
        if (index >= 0 && static_cast<size_t>(index) < this->size()) {
            // Walks node by node from the front, so the cost grows with the index.
            return *std::next(this->begin(), index);
        }
        ReportIndexError('L', index, this->size(), sizeof(T), eIndexClose::DestroyNow);
        static T s_Default{};
        return s_Default;
    }
};
