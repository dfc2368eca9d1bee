// Arbitrary bytes as a program file whose string table the editor's game
// search reads: every string found lies within the bytes it came from.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/stage/ProgramStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* fp = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    if (!fp) {
        return 0;
    }
    for (uint32_t id : {0u, 1u, 17u}) {
        std::u16string text;
        if (ReadProgramString(fp, id, text) && (text.empty() || text.size() * 2 > size)) {
            std::abort();
        }
    }
    std::fclose(fp);
    return 0;
}
