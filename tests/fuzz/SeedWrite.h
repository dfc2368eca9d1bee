#pragma once
// The seed programs' one way to write a seed file (a target's
// <name>Seeds.cpp writes its seeds at build time into the folder it is
// given).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline bool WriteSeedFile(const std::string& path, const void* data, size_t size)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return false;
    }
    const bool bOk = std::fwrite(data, 1, size, fp) == size;
    return std::fclose(fp) == 0 && bOk;
}

inline bool WriteSeedFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return WriteSeedFile(path, bytes.data(), bytes.size());
}

inline bool WriteSeedFile(const std::string& path, const std::string& text)
{
    return WriteSeedFile(path, text.data(), text.size());
}
