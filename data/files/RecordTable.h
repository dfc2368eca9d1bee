#pragma once
// A table of records as a whole data file: the data version, a 32-bit row
// count, then the rows. Used for the database tables and other lists of
// records that live in a file of their own.

#include <string>
#include <utility>

#include "framework/RecordVector.h"
#include "framework/TemporaryFile.h"

// Writing goes to a temporary file (framework/TemporaryFile.h) that
// replaces the table file only once it is complete, so a failed write
// leaves the old file as it was and removes the temporary; a read-only
// file is refused before anything is written. Null when the file is
// refused or the temporary can't be made, and then why says why;
// CloseTableWrite is Ok once the file is in place, else says why not.
DataFilePtr OpenTableWrite(const std::string& path, sFileResult& why);
sFileResult CloseTableWrite(DataFilePtr& file, const std::string& path);

// Reads the table file at path: the table takes the stored row count (new
// rows default constructed, the rows that stay keep the values of fields an
// older file lacks) and every row is read. Missing and Damaged leave the
// table as it was.
template <class V>
eLoadResult LoadRecordTable(V& table, const std::string& path, const sReadOptions& options = {})
{
    DataFilePtr file = OpenDataRead(path, options);
    if (!file) {
        return UnopenedFileResult(path);
    }
    V rows = table;
    const bool bOk = ReadRecordVector(*file, rows);
    CloseFile(file);
    if (!bOk) {
        return eLoadResult::Damaged;
    }
    table = std::move(rows);
    return eLoadResult::Loaded;
}

// Writes the row count and every row. Ok when the whole file was written.
template <class V>
sFileResult SaveRecordTable(V& table, const std::string& path)
{
    sFileResult why;
    DataFilePtr file = OpenTableWrite(path, why);
    if (!file) {
        return why;
    }
    WriteRecordVector(*file, table);
    return CloseTableWrite(file, path);
}
