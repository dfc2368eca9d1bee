#pragma once
// Writing a picture as the plainest BMP every reader takes: the 40-byte
// information header, no compression, rows bottom-up and padded to 4 bytes;
// an 8-bit picture with a full 256-entry colour table.

#include <cstdint>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/PixelImage.h"

// An 8-bit (colors: 256 entries) or 24-bit image; empty for other depths.
std::vector<uint8_t> EncodeBmp(const sPixelView& image, const sPaletteEntry* colors);
