#pragma once
// Builds the bytes of a BMP file from a grid of pixels, laid out by hand
// from the file format (file header, information header, colour table,
// rows padded to 4 bytes), in every form Windows reads and with knobs for
// the faults a reader has to cope with.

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
    // Size of the information header: 40, 52, 56, 108 or 124; 12 writes the
    // OS/2 core header (16-bit sizes, 3-byte colour entries).
    cBmpBuilder& HeaderSize(uint32_t size);
    // Unused bytes between the colour table and the pixels (bfOffBits says so).
    cBmpBuilder& GapBeforePixels(uint32_t bytes);
    // Rows stored top row first, with a negative height.
    cBmpBuilder& TopDown();
    // RLE8 (8 bits) or RLE4 (4 bits): runs of equal pixels, pixels stored as
    // they are, and pixels of index 0 left out by moves, row ends and an
    // early end of the picture (where a reader shows index 0).
    cBmpBuilder& Rle();
    // 16 or 32 bits laid out by these masks, with the bit-fields compression
    // (inside the header from 52 bytes on, else after it).
    cBmpBuilder& BitFields(uint32_t red, uint32_t green, uint32_t blue);
    // The compression field alone; the pixels stay uncompressed.
    cBmpBuilder& Compression(uint32_t compression);

    std::vector<uint8_t> Bytes() const;

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    int32_t Bits() const { return m_Bits; }
    uint32_t PixelAt(int32_t x, int32_t y) const { return m_Pixels[static_cast<size_t>(y * m_Width + x)]; }
    // Colour-table entry index as 0xRRGGBB.
    uint32_t ColorAt(int32_t index) const { return m_Colors[static_cast<size_t>(index)]; }
    // The colour pixel (x, y) shows: its table entry (black past a short
    // table), or its own colour as far as the masks hold it (their bits
    // repeated down to 8).
    uint32_t ShownColor(int32_t x, int32_t y) const;

private:
    uint32_t TableEntries() const;
    uint32_t PackedPixel(uint32_t rgb) const;
    void AppendRow(std::vector<uint8_t>& out, int32_t y) const;
    std::vector<uint8_t> EncodeRows() const;
    std::vector<uint8_t> EncodeRle() const;
    bool IsCore() const { return m_HeaderSize == 12; }

    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Bits;
    std::vector<uint32_t> m_Pixels;
    std::vector<uint32_t> m_Colors = std::vector<uint32_t>(256, 0);
    uint32_t m_ColorsUsed = 0;
    uint32_t m_HeaderSize = 40;
    uint32_t m_Gap = 0;
    bool m_bTopDown = false;
    bool m_bRle = false;
    bool m_bBitFields = false;
    uint32_t m_Masks[3] = {0x7C00, 0x03E0, 0x001F};
    uint32_t m_Compression = 0;
};

// An RLE8 picture of one colour (index 1 of a table that starts black,
// colour) of any size in few bytes (2 per 255 pixels): a picture far too
// large for the programs' memory that the reader still takes.
std::vector<uint8_t> LargeRle8Bytes(int32_t width, int32_t height, uint32_t colour);
// An RLE8 picture wholly of index 0 (black): nothing but row ends, 2 bytes
// a row.
std::vector<uint8_t> Rle8OfRowEnds(int32_t width, int32_t height);
// The headers (54 bytes) of an uncompressed 24-bit BMP of that size, and
// the size of its whole file; with WriteHollowFile, a file of a picture
// too large to read (16000 x 16000 dots: 768 MB) that takes no room.
std::vector<uint8_t> Bmp24Headers(int32_t width, int32_t height);
uint64_t Bmp24FileBytes(int32_t width, int32_t height);
