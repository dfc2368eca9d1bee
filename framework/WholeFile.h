#pragma once
// A whole file read into memory, up to a size the reader sets: files that
// come from other players are never taken whatever their size.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

enum class eWholeFile {
    Read,
    TooLarge,    // more than the reader takes: nothing kept
    Unreadable,  // no file, or a read error: nothing kept
};

// Reads an open file from where it stands to its end (the caller closes
// it); a null file is Unreadable. A file that is TooLarge by the size the
// system tells is not read at all, and pFileSize (when given) receives
// that size (0 when the system does not tell it).
eWholeFile ReadWholeFile(FILE* fp, size_t maxBytes, std::vector<uint8_t>& bytes, uint64_t* pFileSize = nullptr);
