#pragma once
// One small picture in every form Windows reads: each header (OS/2 core,
// 40 bytes, its 52- and 56-byte extensions, versions 4 and 5), each depth
// (1, 4, 8, 16, 24, 32 bits), bit fields, RLE8 and RLE4 with moves and
// early ends, rows either way up, short colour tables and gaps before the
// pixels. Made by the tests' own BMP builder.

#include <string>
#include <vector>

#include "support/BmpBuilder.h"

struct sBmpVariant {
    std::string Name;
    cBmpBuilder Picture;

    // The name with '-' for spaces, for a file of the variant.
    std::string FileName() const;
};

std::vector<sBmpVariant> BmpVariants();

// The picture's 256 colours: entry 0 black, 255 white, the others apart.
uint32_t VariantColour(int32_t index);
