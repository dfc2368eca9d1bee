// Arbitrary bytes as WorldMap.dat: a damaged file leaves the map as it was;
// a file that loads saves and loads back to the same values.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/WorldMap.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"

namespace {

bool ReadFrom(uint8_t* data, size_t size, cWorldMap& record)
{
    FILE* fp = fmemopen(data, size, "rb");
    if (!fp) {
        return false;
    }
    cDataFile file(fp, "fuzz", false);
    int32_t version = 0;
    if (!file.ReadI32(version)) {
        return false;
    }
    ReadDataVersion = version;
    record.Read(file);
    return !file.Failed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> input(data, data + size);
    cWorldMap record;
    if (!ReadFrom(input.data(), input.size(), record)) {
        if (!record.IsEqual(cWorldMap())) {
            std::abort();
        }
        return 0;
    }

    std::vector<uint8_t> saved(size * 2 + 65536);
    FILE* fp = fmemopen(saved.data(), saved.size(), "wb");
    if (!fp) {
        return 0;
    }
    long length = 0;
    {
        cDataFile file(fp, "fuzz-out", true);
        file.WriteI32(CurrentDataVersion);
        record.Write(file);
        std::fflush(fp);
        length = std::ftell(fp);
    }
    cWorldMap again;
    if (!ReadFrom(saved.data(), static_cast<size_t>(length), again) || !again.IsEqual(record)) {
        std::abort();
    }
    return 0;
}
