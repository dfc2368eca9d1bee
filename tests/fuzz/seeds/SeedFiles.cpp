/*
 * Turns a file kind into seeds by way of the scratch folder: the writer's output is read back as
 * bytes, the reader is tried on those bytes, and then they go to the sink. Failures end the
 * program through SeedFailure, so no function here reports an error to its caller. A kind's
 * scratch paths are the same for every version, so each file's bytes are taken before the next one
 * is written.
 */
#include "seeds/SeedFiles.h"

#include <algorithm>

#include "framework/DataVersion.h"
#include "support/TestFiles.h"

namespace {

std::vector<uint8_t> Written(cSeedSink& sink, const sSeedFileKind& kind, int32_t version)
{
    const std::string path = sink.ScratchFile(kind.Name);
    DataFilePtr file = OpenDataWrite(path, version);
    if (!file) {
        SeedFailure(sink.Target(), kind.Name + ": cannot write " + path);
    }
    kind.Write(*file);
    // Write returns nothing, so a failed write can only show here. Closing also has to come before
    // the bytes are read back.
    if (!CloseFile(file)) {
        SeedFailure(sink.Target(), kind.Name + ": the writer failed");
    }
    return ReadFileBytes(path);
}

bool Loads(cSeedSink& sink, const sSeedFileKind& kind, const std::vector<uint8_t>& bytes)
{
    const std::string path = sink.ScratchFile(kind.Name + ".read");
    if (!WriteFileBytes(path, bytes)) {
        SeedFailure(sink.Target(), kind.Name + ": cannot write " + path);
    }
    return kind.Load(path);
}

void Add(cSeedSink& sink, const sSeedFileKind& kind, const std::string& name, const std::vector<uint8_t>& bytes)
{
    // The pick byte is added after the reader check, because the project's reader expects the file
    // without it.
    if (kind.Pick < 0) {
        sink.Add(name, bytes);
    } else {
        sink.Add(name, static_cast<uint8_t>(kind.Pick), bytes);
    }
}

bool SameLayout(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    constexpr size_t kStamp = 4;
    // Equal sizes of at least 4 keep all three iterators in range. An empty list matches nothing,
    // so version 0 is always tried.
    return a.size() == b.size() && a.size() >= kStamp && std::equal(a.begin() + kStamp, a.end(), b.begin() + kStamp);
}

// One seed per layout from version 0 to the current one: a version is kept
// when its bytes past the stamp differ from the last one kept and the
// reader takes them; the current version is always kept. With bEveryLoads a
// version the reader refuses is a failure, else it is skipped.
std::vector<int32_t> AddLayouts(cSeedSink& sink, const sSeedFileKind& kind, bool bEveryLoads,
                                const std::function<std::vector<uint8_t>(int32_t version)>& bytesOf)
{
    std::vector<int32_t> kept;
    std::vector<uint8_t> last;
    for (int32_t version = 0; version <= kDataVersion; ++version) {
        std::vector<uint8_t> bytes = bytesOf(version);
        const bool bLast = version == kDataVersion;
        // If versions 0 to 2 share one layout and 3 up to the current one another, this keeps 0, 3
        // and the current one.
        if (SameLayout(bytes, last) && !bLast) {
            continue;
        }
        if (!Loads(sink, kind, bytes)) {
            if (bEveryLoads || bLast) {
                SeedFailure(sink.Target(), kind.Name + ": the reader refuses version " + std::to_string(version));
            }
            // last stays as it was, so a later version with the refused layout is tried again.
            continue;
        }
        Add(sink, kind, kind.Name + "-" + std::to_string(version), bytes);
        kept.push_back(version);
        last = std::move(bytes);
    }
    return kept;
}

}  // namespace

void AddWrittenFile(cSeedSink& sink, const sSeedFileKind& kind)
{
    const std::vector<uint8_t> bytes = Written(sink, kind, kDataVersion);
    if (!Loads(sink, kind, bytes)) {
        SeedFailure(sink.Target(), kind.Name + ": the reader refuses it");
    }
    Add(sink, kind, kind.Name, bytes);
}

void AddRefusedFile(cSeedSink& sink, const sSeedFileKind& kind)
{
    const std::vector<uint8_t> bytes = Written(sink, kind, kDataVersion);
    // The check is the reverse of AddWrittenFile's: loading is the failure, and a refused file
    // becomes the seed.
    if (Loads(sink, kind, bytes)) {
        SeedFailure(sink.Target(), kind.Name + ": the reader takes it");
    }
    Add(sink, kind, kind.Name, bytes);
}

std::vector<int32_t> AddEveryLayout(cSeedSink& sink, const sSeedFileKind& kind)
{
    return AddLayouts(sink, kind, false, [&](int32_t version) { return Written(sink, kind, version); });
}

std::vector<int32_t> AddEveryBuiltLayout(cSeedSink& sink, const sSeedFileKind& kind,
                                         const std::function<std::vector<uint8_t>(int32_t version)>& build)
{
    return AddLayouts(sink, kind, true, build);
}
