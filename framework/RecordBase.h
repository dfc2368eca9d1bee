#pragma once
// Base of every stored record. A derived class lists its stored members once,
// as a static table with the data versions that store each (Fields, see
// framework/FieldTable.h); the base clears, copies, compares, reads and
// writes the record through that table. A read lays the record out for the
// version of the file being read; members the file's version lacks keep
// their values, and the class's Read override converts what needs more.

#include <cstdint>
#include <string>

#include "framework/DataFile.h"
#include "framework/FieldTable.h"

class cRecordBase {
public:
    cRecordBase() = default;
    cRecordBase(const cRecordBase&) = default;
    cRecordBase& operator=(const cRecordBase&) = default;
    virtual ~cRecordBase() = default;

    // The class's stored members; the base stores none.
    virtual const cFieldTable& Fields() const;
    // Reads the record as the file's data version lays it out. A damaged
    // file is marked failed on the file and reading stops.
    virtual void Read(cDataFile& file);
    // Writes the record as the file's data version lays it out.
    virtual void Write(cDataFile& file);

    // Zeroes the numbers and empties the strings the current version stores.
    void Clear();
    // Copies the stored members of a record of the same class.
    void CopyFrom(const cRecordBase& other);
    // Whether the stored members equal those of a record of the same class:
    // every array element, doubles as numbers (two not-a-numbers alike),
    // strings byte by byte.
    bool IsEqual(const cRecordBase& other) const;

    // Reads the file into the record. A damaged file stops the read part way,
    // and the record may then hold part of it.
    eLoadResult Load(const std::string& path, const sReadOptions& options = {});
    // Ok when the file was written whole, else why not. (It writes in place:
    // the data files go through SaveRecordFile, which keeps the old file
    // until the new one is complete.)
    sFileResult Save(const std::string& path);
    // Loads the newest version of a file (see FindLatestVersionFile); Missing
    // when there is none.
    eLoadResult LoadLatest(const std::string& path, const std::string& extension, const sReadOptions& options = {});

private:
    char* Base() { return reinterpret_cast<char*>(this); }
    const char* Base() const { return reinterpret_cast<const char*>(this); }
    void ReadNumbers(cDataFile& file, const std::vector<sField>& numbers);
    void ReadStrings(cDataFile& file, const std::vector<sField>& strings);
};
