#include "seeds/SeedFiles.h"

#include <algorithm>

#include "framework/DataVersion.h"
#include "support/TestFiles.h"

cSeedWriteVersion::cSeedWriteVersion(int32_t version) : m_Before(CurrentDataVersion)
{
    SetDataVersion(version, false);
}

cSeedWriteVersion::~cSeedWriteVersion()
{
    SetDataVersion(m_Before, false);
}

namespace {

std::vector<uint8_t> Written(cSeedSink& sink, const sSeedFileKind& kind)
{
    const std::string path = sink.ScratchFile(kind.Name);
    if (kind.Write(path) != 1) {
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
    if (kind.Pick < 0) {
        sink.Add(name, bytes);
    } else {
        sink.Add(name, static_cast<uint8_t>(kind.Pick), bytes);
    }
}

bool SameLayout(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    constexpr size_t kStamp = 4;
    return a.size() == b.size() && a.size() >= kStamp && std::equal(a.begin() + kStamp, a.end(), b.begin() + kStamp);
}

// One seed per layout from version 0 to the current one: a version is kept
// when its bytes past the stamp differ from the last one kept and the
// reader takes them; the current version is always kept. With bEveryLoads a version the reader refuses is a
// failure, else it is skipped (the writer's layout of an old version need
// not be one that version had).
std::vector<int32_t> AddLayouts(cSeedSink& sink, const sSeedFileKind& kind, bool bEveryLoads,
                                const std::function<std::vector<uint8_t>(int32_t version)>& bytesOf)
{
    std::vector<int32_t> kept;
    std::vector<uint8_t> last;
    for (int32_t version = 0; version <= kDataVersion; ++version) {
        std::vector<uint8_t> bytes = bytesOf(version);
        if (SameLayout(bytes, last)) {
            continue;
        }
        if (!Loads(sink, kind, bytes)) {
            if (bEveryLoads) {
                SeedFailure(sink.Target(), kind.Name + ": the reader refuses version " + std::to_string(version));
            }
            continue;
        }
        Add(sink, kind, kind.Name + "-" + std::to_string(version), bytes);
        kept.push_back(version);
        last = std::move(bytes);
    }
    // The current version converts nothing; older stamps on its layout do.
    if (!kept.empty() && kept.back() != kDataVersion && Loads(sink, kind, bytesOf(kDataVersion))) {
        Add(sink, kind, kind.Name + "-" + std::to_string(kDataVersion), bytesOf(kDataVersion));
        kept.push_back(kDataVersion);
    }
    return kept;
}

}  // namespace

void AddWrittenFile(cSeedSink& sink, const sSeedFileKind& kind)
{
    AddBuiltFile(sink, kind, kind.Name, Written(sink, kind));
}

std::vector<int32_t> AddEveryLayout(cSeedSink& sink, const sSeedFileKind& kind)
{
    std::vector<int32_t> kept = AddLayouts(sink, kind, false, [&](int32_t version) {
        cSeedWriteVersion as(version);
        return Written(sink, kind);
    });
    if (!Loads(sink, kind, Written(sink, kind))) {
        SeedFailure(sink.Target(), kind.Name + ": the reader refuses the current version's file");
    }
    return kept;
}

std::vector<int32_t> AddEveryBuiltLayout(cSeedSink& sink, const sSeedFileKind& kind,
                                         const std::function<std::vector<uint8_t>(int32_t version)>& build)
{
    return AddLayouts(sink, kind, true, build);
}

void AddBuiltFile(cSeedSink& sink, const sSeedFileKind& kind, const std::string& name,
                  const std::vector<uint8_t>& bytes)
{
    if (!Loads(sink, kind, bytes)) {
        SeedFailure(sink.Target(), name + ": the reader refuses it");
    }
    Add(sink, kind, name, bytes);
}
