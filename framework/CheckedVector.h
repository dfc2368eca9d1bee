#pragma once
// std::vector whose At turns a bad index into a report and an orderly
// shutdown instead of a wild access; the access still yields an element so
// the caller can finish its step.

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/IndexError.h"

// What a checked access to an empty container yields: a default element of
// the caller's thread instead, fresh at every bad access, so it can finish
// its step while the main window closes. Nothing is thrown: a game thread
// catches nothing but its own messages. The element is reached through a
// plain pointer and never freed (a thread-local object with a destructor
// can keep a MinGW process from exiting); the program is closing anyway.
template <class T>
T& CheckedFallback()
{
    static_assert(std::is_default_constructible_v<T>, "a checked container needs a default element");
    thread_local T* t_pFallback = nullptr;
    if (!t_pFallback) {
        t_pFallback = new T();
    } else {
        *t_pFallback = T();
    }
    return *t_pFallback;
}

template <class T, eIndexClose Close = eIndexClose::DestroyNow>
class cCheckedVector : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T& At(int32_t index) { return const_cast<T&>(std::as_const(*this).At(index)); }

    const T& At(int32_t index) const
    {
        if (index >= 0 && static_cast<size_t>(index) < this->size()) {
            return (*this)[static_cast<size_t>(index)];
        }
        ReportIndexError('V', index, this->size(), sizeof(T), Close);
        if (!this->empty()) {
            return this->front();
        }
        return CheckedFallback<T>();
    }

    bool IsValidIndex(int32_t index) const
    {
        return index >= 0 && static_cast<size_t>(index) < this->size();
    }
};
