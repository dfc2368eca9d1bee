#pragma once
// A locked surface as plain memory: the rows of a picture with their pitch.
// Every per-pixel rule of the drawing interface works on these, whatever the
// device below.

#include <cstdint>
#include <cstring>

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

inline uint32_t sPixelBuffer::Get(int32_t x, int32_t y) const
{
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

inline void sPixelBuffer::Set(int32_t x, int32_t y, uint32_t pixel)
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

// Where an effect draws a picture: the W x H picture at (SrcX, SrcY) of the
// source lands at (X, Y) of the destination.
struct sPicturePlace {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t SrcX = 0;
    int32_t SrcY = 0;
};

// A picture drawn from one buffer into another; with bKeyed, source pixels
// of the transparent value are left out.
struct sPixelPicture {
    sPixelBuffer& Dest;
    const sPixelBuffer& Src;
    sPicturePlace Place;
    bool bKeyed = false;
};

// Pixels of a fixed size for loops that run over many of them: the same
// values as sPixelBuffer's Get and Set without their per-pixel choice of
// size. Bytes is 1, 2, 3 or 4.
template <int32_t Bytes>
struct tPixelBytes {
    static constexpr int32_t Size = Bytes;
    static uint32_t Get(const uint8_t* p)
    {
        if constexpr (Bytes == 1) {
            return *p;
        } else if constexpr (Bytes == 2) {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return v;
        } else if constexpr (Bytes == 3) {
            return p[0] | (p[1] << 8) | (p[2] << 16);
        } else {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
    static void Set(uint8_t* p, uint32_t pixel)
    {
        if constexpr (Bytes == 1) {
            *p = static_cast<uint8_t>(pixel);
        } else if constexpr (Bytes == 2) {
            const uint16_t v = static_cast<uint16_t>(pixel);
            std::memcpy(p, &v, 2);
        } else if constexpr (Bytes == 3) {
            p[0] = static_cast<uint8_t>(pixel);
            p[1] = static_cast<uint8_t>(pixel >> 8);
            p[2] = static_cast<uint8_t>(pixel >> 16);
        } else {
            std::memcpy(p, &pixel, 4);
        }
    }
};

// The address of pixel (x, y) of a buffer.
inline uint8_t* PixelAt(const sPixelBuffer& b, int32_t x, int32_t y)
{
    return b.pBits + (static_cast<int64_t>(y) * b.Pitch + x) * b.BytesPerPixel;
}

// Runs fn(tPixelBytes<n>()) for the buffer's pixel size n; false (nothing
// run) for any other size.
template <class F>
bool WithPixelBytes(int32_t bytesPerPixel, F&& fn)
{
    switch (bytesPerPixel) {
    case 1:
        fn(tPixelBytes<1>());
        return true;
    case 2:
        fn(tPixelBytes<2>());
        return true;
    case 3:
        fn(tPixelBytes<3>());
        return true;
    case 4:
        fn(tPixelBytes<4>());
        return true;
    default:
        return false;
    }
}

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
