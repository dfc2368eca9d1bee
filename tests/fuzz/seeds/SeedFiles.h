#pragma once
// Seeds that are project files, written by the project's own writers: as the
// current data version, as every older layout the writer still produces, or
// built by hand for layouts it no longer writes. Each seed is first loaded
// back by the reader, so a seed that a format change made unreadable stops
// the build instead of quietly seeding nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "seeds/SeedSink.h"

// One kind of file of a target: how to write it to a path and how the
// project reads it back (both 1/true when done). Pick is the first byte of
// the seed for targets that read several kinds, or -1.
struct sSeedFileKind {
    std::string Name;
    int Pick = -1;
    std::function<int(const std::string& path)> Write;
    std::function<bool(const std::string& path)> Load;
};

// While it lives, files are written as an older data version: its stamp and
// the layout the record tables give for it.
class cSeedWriteVersion {
public:
    explicit cSeedWriteVersion(int32_t version);
    ~cSeedWriteVersion();
    cSeedWriteVersion(const cSeedWriteVersion&) = delete;
    cSeedWriteVersion& operator=(const cSeedWriteVersion&) = delete;

private:
    int32_t m_Before;
};

// The file as the current version writes it.
void AddWrittenFile(cSeedSink& sink, const sSeedFileKind& kind);
// The file once for each layout the writer has had: written as every data
// version from 0 to the current one, a version is kept when its bytes past
// the version stamp differ from the last one kept and the reader takes it
// (the writer's layout of an old version need not be the one that version
// had), and the current version is kept too. Seeds are named
// <kind>-<version>. Returns the versions kept.
std::vector<int32_t> AddEveryLayout(cSeedSink& sink, const sSeedFileKind& kind);
// The same for layouts built by hand (build gives a version's bytes); the
// reader must take every one.
std::vector<int32_t> AddEveryBuiltLayout(cSeedSink& sink, const sSeedFileKind& kind,
                                         const std::function<std::vector<uint8_t>(int32_t version)>& build);
// Bytes built by hand for a layout the writer no longer produces.
void AddBuiltFile(cSeedSink& sink, const sSeedFileKind& kind, const std::string& name,
                  const std::vector<uint8_t>& bytes);

// A record written with its own Save and read back with Load.
template <class R>
sSeedFileKind RecordFileKind(const std::string& name, const R& record, int pick = -1)
{
    return {name, pick, [record](const std::string& path) { return R(record).Save(path); },
            [](const std::string& path) { return R().Load(path) == 1; }};
}

// A table file (version, row count, rows) written and read as the project
// does.
template <class V>
sSeedFileKind TableFileKind(const std::string& name, const V& table, int pick = -1)
{
    return {name, pick,
            [table](const std::string& path) {
                V copy(table);
                return SaveRecordTable(copy, path);
            },
            [](const std::string& path) {
                V read;
                return LoadRecordTable(read, path) == 1;
            }};
}
