#pragma once
// A table of records as a whole data file: the data version, a 32-bit row
// count, then the rows. Used for the database tables and other lists of
// records that live in a file of their own.

#include <string>
#include <utility>

#include "framework/RecordVector.h"

// Writing goes to a temporary file that replaces the table file only once it
// is complete, so a failed write leaves the old file as it was and removes
// the temporary. Null when the temporary can't be made, and then why says
// why; CloseTableWrite is Ok once the file is in place, else says why not.
DataFilePtr OpenTableWrite(const std::string& path, sFileResult& why);
sFileResult CloseTableWrite(DataFilePtr& file, const std::string& path);

// The temporary a save writes before it takes the place of path: in the same
// folder, "~" and the file name with its dots made underscores, ending in
// ".mqtmp" ("data\stg4\~World1-1_stg4_533.mqtmp"), so that no file
// chooser's pattern (*.stg4_*, *.plt4, *.rpl4_*, ...) lists it.
std::string TemporarySavePath(const std::string& path);
// Whether a file name (without its folder) is one TemporarySavePath makes,
// or the "<data file>.tmp" the programs wrote before (a stage, palette or
// .dat file's name and ".tmp").
bool IsTemporarySaveName(const std::string& name);
// Removes the temporaries of saves that did not finish (the program ended on
// the way) from a folder (no trailing separator), each noted in the report
// log. The number removed.
int RemoveStaleTemporaries(const std::string& folder);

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
