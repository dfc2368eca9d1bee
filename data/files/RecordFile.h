#pragma once
// One record as a whole data file (the world map, the system settings, the
// editor configuration): loading that takes the file only when it was read
// whole, and saving that replaces the file only once the new one is
// complete.

#include <string>
#include <utility>

#include "framework/RecordBase.h"

// Reads the file into a copy of the record and takes the copy only when the
// whole file was read: Missing and Damaged leave the record as it was.
template <class T>
eLoadResult LoadRecordFile(T& record, const std::string& path, const sReadOptions& options = {})
{
    T loaded(record);
    const eLoadResult result = loaded.cRecordBase::Load(path, options);
    if (result == eLoadResult::Loaded) {
        record = std::move(loaded);
    }
    return result;
}

// Writes the record to a temporary of its own (CreateSaveTemporary) and
// moves it over path once complete; a failed write leaves the old file as
// it was. Ok when written, else why not.
sFileResult SaveRecordFile(cRecordBase& record, const std::string& path);
