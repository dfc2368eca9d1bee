#pragma once
// Seeds that are project files, written by the project's own writers: as the
// current data version, as every older layout the writers still produce,
// or built by hand for layouts they no longer write. Each seed is first read
// back by the project's reader, so a seed that a format change made
// unreadable stops the build instead of quietly seeding nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "framework/DataFile.h"
#include "seeds/SeedSink.h"

// One kind of file of a target: what follows the version stamp, written as
// the file's data version lays it out, and whether the project's reader
// takes a file at a path. Pick is the first byte of the seed for targets
// that read several kinds, or -1.
struct sSeedFileKind {
    std::string Name;
    int Pick = -1;
    std::function<void(cDataFile& file)> Write;
    std::function<bool(const std::string& path)> Load;
};

// The file as the current version writes it.
void AddWrittenFile(cSeedSink& sink, const sSeedFileKind& kind);
// A file the reader must refuse, as the current version writes it: a seed
// at the edge of what the reader takes.
void AddRefusedFile(cSeedSink& sink, const sSeedFileKind& kind);
// The file once for each layout the writer has had: written as every data
// version from 0 to the current one, a version is kept when its bytes past
// the version stamp differ from the last one kept and the reader takes it
// (the writer's layout of an old version need not be the one that version
// had), and the current version is kept too. Seeds are named
// <kind>-<version>. Returns the versions kept.
std::vector<int32_t> AddEveryLayout(cSeedSink& sink, const sSeedFileKind& kind);
// The same for whole files built by hand (build gives a version's bytes,
// stamp included); the reader must take every one.
std::vector<int32_t> AddEveryBuiltLayout(cSeedSink& sink, const sSeedFileKind& kind,
                                         const std::function<std::vector<uint8_t>(int32_t version)>& build);

// A record of a file of its own, read back with its Load.
template <class R>
sSeedFileKind RecordFileKind(const std::string& name, const R& record, int pick = -1)
{
    return {name, pick,
            [record](cDataFile& file) {
                R copy(record);
                copy.Write(file);
            },
            [](const std::string& path) { return R().Load(path) == eLoadResult::Loaded; }};
}

// A table file (row count, rows), read back as the project reads tables.
template <class V>
sSeedFileKind TableFileKind(const std::string& name, const V& table, int pick = -1)
{
    return {name, pick,
            [table](cDataFile& file) {
                V copy(table);
                WriteRecordVector(file, copy);
            },
            [](const std::string& path) {
                V read;
                return LoadRecordTable(read, path) == eLoadResult::Loaded;
            }};
}

// The option byte of the targets that read a stage as the game does (bit 0
// carriage returns stripped, bit 1 flows for test play only left out), and
// the read options it stands for.
enum : int { kSeedStripCR = 1, kSeedStripTestFlows = 2 };
inline sReadOptions SeedReadOptions(int options)
{
    sReadOptions read;
    read.bStripCR = (options & kSeedStripCR) != 0;
    read.bStripTestOnlyFlows = (options & kSeedStripTestFlows) != 0;
    return read;
}
