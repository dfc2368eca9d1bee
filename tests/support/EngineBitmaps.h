#pragma once
// Bitmap files for the drawing interface's tests: 8-bit pictures with a
// palette and 24-bit pictures, written as Windows BMP (bottom-up rows).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sBmpColour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};

// 256 colours; pixel (x, y) is the palette index given by the function.
std::vector<uint8_t> MakeBitmap8(int32_t width, int32_t height, const std::vector<sBmpColour>& palette,
                                 const std::function<uint8_t(int32_t, int32_t)>& pixel);
std::vector<uint8_t> MakeBitmap24(int32_t width, int32_t height,
                                  const std::function<sBmpColour(int32_t, int32_t)>& pixel);
