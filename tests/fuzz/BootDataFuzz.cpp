// Arbitrary bytes as user_data\Boot.dat, the remembered start-up choice, read
// as the game reads it: a damaged file leaves the choice as it was; a file
// that loads saves and loads back to the same values.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/shell/BootData.h"
#include "FuzzData.h"

namespace {

bool WriteScratch(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return false;
    }
    const bool bWritten = std::fwrite(data, 1, size, fp) == size;
    return std::fclose(fp) == 0 && bWritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string s_Path = "/tmp/mq-fuzz-boot-" + std::to_string(getpid()) + ".dat";
    if (!WriteScratch(s_Path, data, size)) {
        std::abort();
    }
    cBootData boot;
    boot.m_bUseDirect3D = 7;
    boot.m_bSkipDialog = 9;
    const cBootData before(boot);
    const bool bLoaded = boot.LoadFrom(s_Path);
    std::remove(s_Path.c_str());
    if (!bLoaded) {
        if (!boot.IsEqual(before)) {
            std::abort();
        }
        return 0;
    }
    const std::vector<uint8_t> saved = WrittenBytes(size * 2 + 65536, [&](cDataFile& file) { boot.Write(file); });
    cBootData again;
    if (!ReadRecordFrom(saved.data(), saved.size(), again) || !again.IsEqual(boot)) {
        std::abort();
    }
    return 0;
}
