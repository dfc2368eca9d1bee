#pragma once
// The vector of child records stored after a database row.

#include "framework/RecordVector.h"

// Empties the vector before reading it, so every child read starts from its
// class defaults. False, with the file marked failed, on damaged data.
template <class V>
bool ReadChildVector(cDataFile& file, V& children)
{
    children.clear();
    return ReadRecordVector(file, children);
}
