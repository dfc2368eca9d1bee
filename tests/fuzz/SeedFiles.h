#pragma once
// The seed writers' one job: bytes written whole into a file of the seed
// folder.

#include <cstdio>
#include <string>

// False when the file could not be written whole.
inline bool WriteSeedFile(const std::string& path, const void* bytes, size_t size)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return false;
    }
    const bool bOk = std::fwrite(bytes, 1, size, fp) == size;
    return std::fclose(fp) == 0 && bOk;
}

inline bool WriteSeedFile(const std::string& path, const std::string& text)
{
    return WriteSeedFile(path, text.data(), text.size());
}
