#pragma once
// Shared harness of the record fuzz targets: fuzz bytes as an open data file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/CheckedVector.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

// The bytes as a data file positioned after its version stamp (which becomes
// the file's version); null when they are too short to hold one.
inline std::unique_ptr<cDataFile> OpenFuzzData(const uint8_t* data, size_t size)
{
    FILE* fp = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    if (!fp) {
        return nullptr;
    }
    auto file = std::make_unique<cDataFile>(fp, "fuzz", false);
    int32_t version = 0;
    if (!file->ReadI32(version)) {
        return nullptr;
    }
    file->SetVersion(version);
    return file;
}

// What a writer puts into a data file written in this version, as bytes
// (empty when no scratch file can be made).
template <class Fn>
std::vector<uint8_t> WrittenBytes(Fn write)
{
    std::vector<uint8_t> bytes;
    FILE* fp = std::tmpfile();
    if (!fp) {
        return bytes;
    }
    cDataFile file(fp, "written", true);
    write(file);
    file.FlushBuffer();
    std::fflush(fp);
    std::rewind(fp);
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

// Reads a vector of records and writes it back to a scratch file.
template <class R>
void ReadAndWriteRecords(cDataFile& file)
{
    cCheckedVector<R> records;
    ReadRecordVector(file, records);
    FILE* out = std::tmpfile();
    if (out) {
        cDataFile sink(out, "sink", true);
        WriteRecordVector(sink, records);
    }
}

template <class R>
bool ReadRecordFrom(const uint8_t* data, size_t size, R& record)
{
    std::unique_ptr<cDataFile> file = OpenFuzzData(data, size);
    if (!file) {
        return false;
    }
    record.Read(*file);
    return !file->Failed();
}

// The bytes a writer writes to a data file stamped with the current version.
template <class Write>
std::vector<uint8_t> WrittenBytes(size_t capacity, Write write)
{
    std::vector<uint8_t> saved(capacity);
    FILE* fp = fmemopen(saved.data(), saved.size(), "wb");
    if (!fp) {
        std::abort();
    }
    long length = 0;
    {
        cDataFile file(fp, "fuzz-out", true);
        file.WriteI32(kDataVersion);
        write(file);
        file.FlushBuffer();
        std::fflush(fp);
        length = std::ftell(fp);
    }
    saved.resize(static_cast<size_t>(length));
    return saved;
}

// A damaged file must leave the record as it was; a file that loads must
// save and load back to the same values.
template <class R>
int FuzzRecordRoundTrip(const uint8_t* data, size_t size)
{
    R record;
    if (!ReadRecordFrom(data, size, record)) {
        if (!record.IsEqual(R())) {
            std::abort();
        }
        return 0;
    }
    const std::vector<uint8_t> saved = WrittenBytes(size * 2 + 65536, [&](cDataFile& file) { record.Write(file); });
    R again;
    if (!ReadRecordFrom(saved.data(), saved.size(), again) || !again.IsEqual(record)) {
        std::abort();
    }
    return 0;
}

// A table file (row count, rows): a table that loads must save and load
// back to the same rows.
template <class V>
int FuzzTableRoundTrip(const uint8_t* data, size_t size)
{
    std::unique_ptr<cDataFile> file = OpenFuzzData(data, size);
    V table;
    if (!file || !ReadRecordVector(*file, table)) {
        return 0;
    }
    const std::vector<uint8_t> saved =
        WrittenBytes(size * 2 + 65536, [&](cDataFile& out) { WriteRecordVector(out, table); });
    std::unique_ptr<cDataFile> back = OpenFuzzData(saved.data(), saved.size());
    V again;
    if (!back || !ReadRecordVector(*back, again) || again.size() != table.size()) {
        std::abort();
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (!again[i].IsEqual(table[i])) {
            std::abort();
        }
    }
    return 0;
}
