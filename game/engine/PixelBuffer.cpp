/*
 * Reads and writes single pixels of 1 to 4 bytes. Coordinates are not checked, so callers keep
 * them inside the buffer; other pixel sizes read as 0 and write nothing.
 */
#include "game/engine/PixelBuffer.h"

#include <cstring>

uint32_t sPixelBuffer::Get(int32_t x, int32_t y) const
{
    // Pitch counts pixels, not bytes: with Pitch 640 and 4 bytes a pixel, (3, 2) lies at (1280 +
    // 3) * 4 = 5132.
    const uint8_t* p = pBits + (static_cast<int64_t>(y) * Pitch + x) * BytesPerPixel;
    switch (BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 3:
        return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default:
        return 0;
    }
}

void sPixelBuffer::Set(int32_t x, int32_t y, uint32_t pixel)
{
    uint8_t* p = pBits + (static_cast<int64_t>(y) * Pitch + x) * BytesPerPixel;
    switch (BytesPerPixel) {
    case 1:
        *p = static_cast<uint8_t>(pixel);
        break;
    case 2: {
        const uint16_t v = static_cast<uint16_t>(pixel);
        std::memcpy(p, &v, 2);
        break;
    }
    case 3:
        // Lowest byte first, the order in which Get puts them together.
        p[0] = static_cast<uint8_t>(pixel);
        p[1] = static_cast<uint8_t>(pixel >> 8);
        p[2] = static_cast<uint8_t>(pixel >> 16);
        break;
    case 4:
        std::memcpy(p, &pixel, 4);
        break;
    default:
        break;
    }
}
