#pragma once
// What the seed writers of the fuzz targets share: one seed file written
// whole.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline bool WriteSeedFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return false;
    }
    const bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return std::fclose(fp) == 0 && bOk;
}
