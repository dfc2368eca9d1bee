#pragma once
// Builds the bytes of a BMP file from a grid of pixels, laid out by hand
// from the file format (file header, information header, colour table,
// bottom-up rows padded to 4 bytes), with knobs for the header variants
// and faults a reader has to cope with.

#include <cstddef>
#include <cstdint>
#include <vector>

class cBmpBuilder {
public:
    // bits: 1, 4, 8, 16, 24 or 32.
    cBmpBuilder(int32_t width, int32_t height, int32_t bits = 8);

    // A palette index (up to 8 bits) or 0xRRGGBB (16 bits and more).
    cBmpBuilder& Pixel(int32_t x, int32_t y, uint32_t value);
    cBmpBuilder& Fill(uint32_t value);
    cBmpBuilder& Color(int32_t index, uint8_t red, uint8_t green, uint8_t blue);
    // biClrUsed; the colour table then holds that many entries (0: the full
    // table of the depth, none above 8 bits).
    cBmpBuilder& ColorsUsed(uint32_t count);
    // Size of the information header (40; 108 and 124 for the later versions).
    cBmpBuilder& HeaderSize(uint32_t size);
    // Unused bytes between the colour table and the pixels (bfOffBits says so).
    cBmpBuilder& GapBeforePixels(uint32_t bytes);
    // Rows stored top row first, with a negative height.
    cBmpBuilder& TopDown();
    cBmpBuilder& Compression(uint32_t compression);

    std::vector<uint8_t> Bytes() const;

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    uint32_t PixelAt(int32_t x, int32_t y) const { return m_Pixels[static_cast<size_t>(y * m_Width + x)]; }
    // Colour-table entry index as 0xRRGGBB.
    uint32_t ColorAt(int32_t index) const { return m_Colors[static_cast<size_t>(index)]; }

private:
    uint32_t TableEntries() const;
    void AppendRow(std::vector<uint8_t>& out, int32_t y) const;

    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Bits;
    std::vector<uint32_t> m_Pixels;
    std::vector<uint32_t> m_Colors = std::vector<uint32_t>(256, 0);
    uint32_t m_ColorsUsed = 0;
    uint32_t m_HeaderSize = 40;
    uint32_t m_Gap = 0;
    bool m_bTopDown = false;
    uint32_t m_Compression = 0;
};
