#include "framework/WholeFile.h"

eWholeFile ReadWholeFile(FILE* fp, size_t maxBytes, std::vector<uint8_t>& bytes, uint64_t* pFileSize)
{
    bytes.clear();
    if (pFileSize) {
        *pFileSize = 0;
    }
    if (!fp) {
        return eWholeFile::Unreadable;
    }
    // A file whose size shows it too large is not read at all; one that
    // fits gets its room at once.
    const long start = std::ftell(fp);
    if (start >= 0 && std::fseek(fp, 0, SEEK_END) == 0) {
        const long end = std::ftell(fp);
        const bool bBack = std::fseek(fp, start, SEEK_SET) == 0;
        if (!bBack) {
            return eWholeFile::Unreadable;
        }
        if (end >= start && static_cast<unsigned long>(end - start) > maxBytes) {
            if (pFileSize) {
                *pFileSize = static_cast<uint64_t>(end - start);
            }
            return eWholeFile::TooLarge;
        }
        if (end >= start) {
            bytes.reserve(static_cast<size_t>(end - start));
        }
    }
    // In steps, so that a file growing meanwhile or a size the system
    // misreports can't make it read past the limit.
    uint8_t buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) {
        if (n > maxBytes - bytes.size()) {
            bytes.clear();
            bytes.shrink_to_fit();
            return eWholeFile::TooLarge;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    if (std::ferror(fp)) {
        bytes.clear();
        return eWholeFile::Unreadable;
    }
    return eWholeFile::Read;
}
