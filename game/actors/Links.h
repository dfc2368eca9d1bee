#pragma once
// Lists of pointers to stage objects that link them (targeted by, aimed by,
// faction lists).

#include <algorithm>
#include <vector>

// Removes every occurrence of the object, keeping the order of the others;
// true when one was removed.
template <class T>
bool RemovePointer(std::vector<T*>& list, const T* p)
{
    const auto end = std::remove(list.begin(), list.end(), p);
    const bool bRemoved = end != list.end();
    list.erase(end, list.end());
    return bRemoved;
}

// Appends the object unless it is already listed.
template <class T>
void AddPointerOnce(std::vector<T*>& list, T* p)
{
    if (std::find(list.begin(), list.end(), p) == list.end()) {
        list.push_back(p);
    }
}
