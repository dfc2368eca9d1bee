#pragma once
// A vector of records in a data file: a 32-bit count, then each record.

#include <cstdint>

#include "framework/DataFile.h"

// Smallest record: its two 32-bit field counts.
constexpr uint32_t kMinRecordBytes = 8;

// Sets the vector's length to the stored count (new elements default
// constructed, so they keep the defaults of members the file lacks) and reads
// every element. False, with the file marked failed, on damaged data or a
// count above maxCount.
template <class V>
bool ReadRecordVector(cDataFile& file, V& records, uint32_t maxCount = UINT32_MAX)
{
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, kMinRecordBytes, "record count")) {
        return false;
    }
    if (count > maxCount) {
        file.Fail("record count %u above the limit of %u", count, maxCount);
        return false;
    }
    records.resize(count);
    for (auto& record : records) {
        record.Read(file);
        if (file.Failed()) {
            return false;
        }
    }
    return true;
}

// Replaces the vector by the stored records, every one read into a default
// constructed element (members the file lacks take the class defaults).
// False, with the file marked failed, on damaged data.
template <class V>
bool ReadFreshRecordVector(cDataFile& file, V& records, uint32_t maxCount = UINT32_MAX)
{
    records.clear();
    return ReadRecordVector(file, records, maxCount);
}

template <class V>
void WriteRecordVector(cDataFile& file, V& records)
{
    file.WriteU32(static_cast<uint32_t>(records.size()));
    for (auto& record : records) {
        record.Write(file);
    }
}
