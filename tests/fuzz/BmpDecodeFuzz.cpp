// Arbitrary bytes as a BMP file for the reader of every form: a picture it
// takes must come back unchanged from the plain file the programs write.

#include <cstdint>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/BmpWrite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    sBmpPicture picture;
    if (DecodeBmp(pData, size, picture) != eBmpResult::Ok) {
        return 0;
    }
    const std::vector<uint8_t> plain = EncodeBmp(picture.Image.View(), picture.Colors);
    sBmpPicture again;
    if (DecodeBmp(plain, again) != eBmpResult::Ok || again.Image.Bytes() != picture.Image.Bytes()) {
        __builtin_trap();
    }
    return 0;
}
