#pragma once
// Pixels laid out as a device-independent bitmap keeps them: rows top-down,
// each row padded to a multiple of 4 bytes; 8-bit pixels are palette
// indexes, 24-bit pixels are blue, green, red.

#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes per row of a bitmap of that width and depth (0 for a bad size).
int32_t DibRowBytes(int32_t width, int32_t bits);

// Whether a picture of that size and depth is within what the programs
// hold (256 MB of pixels).
bool IsHoldableImage(int32_t width, int32_t height, int32_t bits);

// A view of pixels owned elsewhere (a DIB section or a cPixelImage).
struct sPixelView {
    uint8_t* pBits = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Bits = 0;
    int32_t RowBytes = 0;

    bool IsEmpty() const { return pBits == nullptr || Width <= 0 || Height <= 0; }
    int32_t PixelBytes() const { return Bits / 8; }
    uint8_t* Row(int32_t y) const { return pBits + static_cast<ptrdiff_t>(y) * RowBytes; }
    uint8_t* At(int32_t x, int32_t y) const { return Row(y) + static_cast<ptrdiff_t>(x) * PixelBytes(); }
};

// Pixels held in memory, in the same layout as a DIB section.
class cPixelImage {
public:
    // False (and an empty image) for a size that can't be held or when
    // memory runs out for it.
    bool Create(int32_t width, int32_t height, int32_t bits);
    void Clear();

    sPixelView View();
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    int32_t Bits() const { return m_Bits; }
    int32_t RowBytes() const { return m_RowBytes; }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

    // The pixel at (x, y): the index of an 8-bit image, 0xRRGGBB of a 24-bit one.
    uint32_t Pixel(int32_t x, int32_t y) const;

private:
    std::vector<uint8_t> m_Bytes;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Bits = 0;
    int32_t m_RowBytes = 0;
};

// The pixel value of a view as cPixelImage::Pixel gives it.
uint32_t ReadPixel(const sPixelView& view, int32_t x, int32_t y);
