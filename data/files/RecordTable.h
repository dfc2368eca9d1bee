#pragma once
// A table of records as a whole data file: the data version, a 32-bit row
// count, then the rows. Used for the database tables and other lists of
// records that live in a file of their own.

#include <string>

#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

// For a table file that was not read: whether something is there that must
// not be replaced (a damaged file, or one that could not be opened).
bool TableFileIsThere(const std::string& path);

// Writing goes to a temporary file that replaces the table file only once it
// is complete, so a failed write leaves the old file as it was.
DataFilePtr OpenTableWrite(const std::string& path);
int CloseTableWrite(DataFilePtr& file, const std::string& path);

// Reads the table file at path: the table takes the stored row count (new
// rows default constructed, the rows that stay keep the values of fields an
// older file lacks) and every row is read; while StripCR is set every row
// loses its carriage returns. 1 when read; 0 when the file is missing or
// damaged, and then the table is unchanged and *pbDamaged tells whether a
// file was there that could not be read whole.
template <class V>
int LoadRecordTable(V& table, const std::string& path, bool* pbDamaged = nullptr)
{
    if (pbDamaged) {
        *pbDamaged = false;
    }
    DataFilePtr file = OpenDataRead(path);
    if (!file) {
        if (pbDamaged) {
            *pbDamaged = TableFileIsThere(path);
        }
        return 0;
    }
    V rows = table;
    bool bOk = ReadRecordVector(*file, rows);
    CloseFile(file);
    if (!bOk) {
        if (pbDamaged) {
            *pbDamaged = true;
        }
        return 0;
    }
    if (StripCR) {
        for (auto& row : rows) {
            row.RemoveCR();
        }
    }
    table = std::move(rows);
    return 1;
}

// Writes the row count and every row. 1 when the whole file was written.
template <class V>
int SaveRecordTable(V& table, const std::string& path)
{
    DataFilePtr file = OpenTableWrite(path);
    if (!file) {
        return 0;
    }
    WriteRecordVector(*file, table);
    return CloseTableWrite(file, path);
}
