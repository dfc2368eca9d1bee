#pragma once
// A locked surface as plain memory: the rows of a picture with their pitch.
// Every per-pixel rule of the drawing interface works on these, whatever the
// device below.

#include <cstdint>

struct sPixelBuffer {
    uint8_t* pBits = nullptr;
    int32_t Pitch = 0;  // row pitch in pixels
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BytesPerPixel = 0;

    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    uint32_t Get(int32_t x, int32_t y) const;
    void Set(int32_t x, int32_t y, uint32_t pixel);
};

// A bitmap file's pixels: rows of Stride bytes, stored bottom-up unless
// bTopDown.
struct sBitmapView {
    const uint8_t* pBits = nullptr;
    int32_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitCount = 0;
    bool bTopDown = false;

    const uint8_t* Row(int32_t r) const { return pBits + static_cast<int64_t>(bTopDown ? r : Height - 1 - r) * Stride; }
};
