#pragma once
// Lists of plain values stored after a record: a 32-bit count, then the
// elements (bytes, 32-bit integers, or strings stored as a record stores
// them). A reader resizes the list to the stored count; a damaged list fails
// the file and leaves the list as it was.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/DataFile.h"

bool ReadByteList(cDataFile& file, cCheckedVector<uint8_t>& list);
bool ReadIntList(cDataFile& file, cCheckedVector<int32_t>& list);
// Strings lose their carriage returns while StripCR is set.
bool ReadStringList(cDataFile& file, cCheckedVector<std::string>& list);

void WriteByteList(cDataFile& file, const cCheckedVector<uint8_t>& list);
void WriteIntList(cDataFile& file, const cCheckedVector<int32_t>& list);
// Each string is cut at its first NUL, in the list too.
void WriteStringList(cDataFile& file, cCheckedVector<std::string>& list);

// Keeps the length: entries from index on move one place up, the last one is
// lost, and the entry at index takes the value. Nothing happens when index
// lies outside the list.
template <class T, eIndexClose C>
void InsertKeepingLength(cCheckedVector<T, C>& list, int32_t index, const T& value)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    for (size_t i = list.size() - 1; i > static_cast<size_t>(index); --i) {
        list[i] = list[i - 1];
    }
    list[static_cast<size_t>(index)] = value;
}
