/*
 * Turns a grid of palette indices or 0xRRGGBB values into the bytes of a BMP file, and works out
 * the colours a reader should show for it. The setters only record choices; Bytes encodes the
 * pixels first, because the headers hold their size, and then writes headers, masks, colour table,
 * gap and pixels in file order. ShownColor packs through the same masks as the row writer, so the
 * expected colour loses the same bits as the stored one. The free functions at the end write
 * special files without a grid.
 */
#include "BmpBuilder.h"

#include "ByteBuilder.h"

namespace {

struct sMaskBits {
    int32_t Shift = 0;
    int32_t Width = 0;
};

// Counts the zeros below the mask and then its unbroken ones: 0x03E0 gives Shift 5 and Width 5. A
// zero mask gives Width 0, which the callers take as a channel that is not stored.
sMaskBits BitsOf(uint32_t mask)
{
    sMaskBits b;
    while (mask != 0 && !(mask & 1u)) {
        mask >>= 1;
        ++b.Shift;
    }
    while (mask & 1u) {
        mask >>= 1;
        ++b.Width;
    }
    return b;
}

// width bits made of the channel's 8, repeated as often as needed.
uint32_t Widen(uint32_t c8, int32_t width)
{
    uint64_t v = 0;
    int32_t filled = 0;
    while (filled < width) {
        v = (v << 8) | c8;
        filled += 8;
    }
    // Drops the surplus low bits: 0xAB widened to 10 bits becomes 0xABAB after two rounds, and
    // shifting by 6 leaves 0x2AE. For 5 bits one round is enough and the shift is 3.
    return static_cast<uint32_t>(v >> (filled - width));
}

// Channel 0 is red, 1 green and 2 blue, the order of m_Masks.
uint32_t Channel(uint32_t rgb, int32_t i)
{
    return (rgb >> (16 - 8 * i)) & 0xFF;
}

}  // namespace

cBmpBuilder::cBmpBuilder(int32_t width, int32_t height, int32_t bits)
    : m_Width(width), m_Height(height), m_Bits(bits), m_Pixels(static_cast<size_t>(width * height), 0)
{
    // The default masks are the 5-5-5 layout of plain 16-bit pixels; plain 32-bit pixels hold 8
    // bits a channel.
    if (bits == 32) {
        m_Masks[0] = 0xFF0000;
        m_Masks[1] = 0x00FF00;
        m_Masks[2] = 0x0000FF;
    }
}

cBmpBuilder& cBmpBuilder::Pixel(int32_t x, int32_t y, uint32_t value)
{
    // Row 0 is the top of the picture however the file stores its rows; x and y must lie inside
    // the grid.
    m_Pixels[static_cast<size_t>(y * m_Width + x)] = value;
    return *this;
}

cBmpBuilder& cBmpBuilder::Fill(uint32_t value)
{
    m_Pixels.assign(m_Pixels.size(), value);
    return *this;
}

cBmpBuilder& cBmpBuilder::Color(int32_t index, uint8_t red, uint8_t green, uint8_t blue)
{
    m_Colors[static_cast<size_t>(index)] = (static_cast<uint32_t>(red) << 16) | (green << 8) | blue;
    return *this;
}

cBmpBuilder& cBmpBuilder::ColorsUsed(uint32_t count)
{
    m_ColorsUsed = count;
    return *this;
}

cBmpBuilder& cBmpBuilder::HeaderSize(uint32_t size)
{
    m_HeaderSize = size;
    return *this;
}

cBmpBuilder& cBmpBuilder::GapBeforePixels(uint32_t bytes)
{
    m_Gap = bytes;
    return *this;
}

cBmpBuilder& cBmpBuilder::TopDown()
{
    m_bTopDown = true;
    return *this;
}

cBmpBuilder& cBmpBuilder::Rle()
{
    m_bRle = true;
    // Compression 2 is RLE4 and 1 is RLE8. Rle, BitFields and Compression all set this field, so
    // the last call decides what the header says, while m_bRle alone decides how the pixels are
    // encoded.
    m_Compression = m_Bits == 4 ? 2 : 1;
    return *this;
}

cBmpBuilder& cBmpBuilder::BitFields(uint32_t red, uint32_t green, uint32_t blue)
{
    m_bBitFields = true;
    m_Masks[0] = red;
    m_Masks[1] = green;
    m_Masks[2] = blue;
    m_Compression = 3;
    return *this;
}

cBmpBuilder& cBmpBuilder::Compression(uint32_t compression)
{
    m_Compression = compression;
    return *this;
}

uint32_t cBmpBuilder::TableEntries() const
{
    if (m_Bits <= 8) {
        return m_ColorsUsed != 0 ? m_ColorsUsed : (1u << m_Bits);
    }
    return m_ColorsUsed;
}

// With the 5-5-5 masks 0xFF8000 packs to 0x7E00: red 31 << 10, green 16 << 5, blue 0.
uint32_t cBmpBuilder::PackedPixel(uint32_t rgb) const
{
    uint32_t packed = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const sMaskBits b = BitsOf(m_Masks[i]);
        if (b.Width > 0) {
            packed |= Widen(Channel(rgb, i), b.Width) << b.Shift;
        }
    }
    return packed;
}

uint32_t cBmpBuilder::ShownColor(int32_t x, int32_t y) const
{
    const uint32_t v = PixelAt(x, y);
    if (m_Bits <= 8) {
        // Entries past a short table are black.
        return v < TableEntries() ? ColorAt(static_cast<int32_t>(v)) : 0;
    }
    if (m_Bits == 24) {
        return v;
    }
    // The colour goes through the packed form and back, so bits the masks cannot hold are lost
    // here as in the file.
    const uint32_t packed = PackedPixel(v);
    uint32_t rgb = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const sMaskBits b = BitsOf(m_Masks[i]);
        const uint32_t stored = b.Width > 0 ? (packed >> b.Shift) & ((1u << b.Width) - 1) : 0;
        uint32_t c8 = 0;
        if (b.Width >= 8) {
            c8 = stored >> (b.Width - 8);
        } else if (b.Width > 0) {
            for (int32_t filled = 0; filled < 8; filled += b.Width) {
                c8 = (c8 << b.Width) | stored;
            }
            // The loop may have built more than 8 bits. A 5-bit 16 repeated twice is 528 in 10
            // bits, and dropping 2 gives 132, so a channel of 0x80 shows as 0x84.
            c8 >>= ((8 + b.Width - 1) / b.Width) * b.Width - 8;
        }
        rgb |= (c8 & 0xFF) << (16 - 8 * i);
    }
    return rgb;
}

void cBmpBuilder::AppendRow(std::vector<uint8_t>& out, int32_t y) const
{
    std::vector<uint8_t> row;
    uint32_t bitBuffer = 0;
    int bitCount = 0;
    for (int32_t x = 0; x < m_Width; ++x) {
        uint32_t v = PixelAt(x, y);
        switch (m_Bits) {
        case 1:
        case 4:
            // The leftmost pixel ends up in the highest bits. Masking keeps a too large index from
            // spilling into its neighbours.
            bitBuffer = (bitBuffer << m_Bits) | (v & ((1u << m_Bits) - 1));
            bitCount += m_Bits;
            if (bitCount == 8) {
                row.push_back(static_cast<uint8_t>(bitBuffer));
                bitBuffer = 0;
                bitCount = 0;
            }
            break;
        case 8:
            row.push_back(static_cast<uint8_t>(v));
            break;
        case 24:
            // Low byte first stores 0xRRGGBB as blue, green, red.
            row.push_back(static_cast<uint8_t>(v));
            row.push_back(static_cast<uint8_t>(v >> 8));
            row.push_back(static_cast<uint8_t>(v >> 16));
            break;
        default:
            for (int32_t i = 0; i < m_Bits / 8; ++i) {
                row.push_back(static_cast<uint8_t>(PackedPixel(v) >> (8 * i)));
            }
            break;
        }
    }
    if (bitCount > 0) {
        // A part-filled byte is moved up to the high bits: three 1-bit pixels 1, 0, 1 become 0xA0.
        row.push_back(static_cast<uint8_t>(bitBuffer << (8 - bitCount)));
    }
    // Rows end on a 4-byte boundary: 3 pixels of 24 bits take 9 bytes and are padded to 12.
    while (row.size() % 4 != 0) {
        row.push_back(0);
    }
    out.insert(out.end(), row.begin(), row.end());
}

std::vector<uint8_t> cBmpBuilder::EncodeRows() const
{
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < m_Height; ++i) {
        AppendRow(pixels, m_bTopDown ? i : m_Height - 1 - i);
    }
    return pixels;
}

// Walks a cursor (x, row) over the stored rows, and each turn writes a code that advances it: a
// row end, a move over index 0, a run, or pixels stored as they are. The order of the tests
// matters, since each later one relies on the earlier ones not having applied.
std::vector<uint8_t> cBmpBuilder::EncodeRle() const
{
    const bool bFour = m_Bits == 4;
    // Stored rows: 0 is the bottom one.
    auto at = [&](int32_t x, int32_t row) { return PixelAt(x, m_Height - 1 - row) & (bFour ? 0x0F : 0xFF); };
    auto zeros = [&](int32_t x, int32_t row, int32_t end) {
        for (; x < end; ++x) {
            if (at(x, row) != 0) {
                return false;
            }
        }
        return true;
    };
    auto restZero = [&](int32_t x, int32_t row) {
        // Only the first row is checked from x on; the rows after it are checked whole.
        for (int32_t r = row; r < m_Height; ++r, x = 0) {
            if (!zeros(x, r, m_Width)) {
                return false;
            }
        }
        return true;
    };
    // An RLE4 run alternates between the two halves of its byte, so one colour needs the index in
    // both.
    auto runByte = [&](uint32_t v) { return static_cast<uint8_t>(bFour ? (v << 4) | v : v); };
    std::vector<uint8_t> s;
    int32_t row = 0;
    int32_t x = 0;
    while (row < m_Height) {
        if (x >= m_Width) {
            s.insert(s.end(), {0, 0});
            ++row;
            x = 0;
            continue;
        }
        // Nothing but index 0 is left, so the end code after the loop can close the picture early.
        if (restZero(x, row)) {
            break;
        }
        const uint32_t v = at(x, row);
        if (v == 0) {
            int32_t z = 0;
            // A move holds its distance in one byte; a longer stretch takes several turns.
            while (x + z < m_Width && z < 255 && at(x + z, row) == 0) {
                ++z;
            }
            if (x + z == m_Width) {
                // Going straight up skips the rest of this row and the first x pixels of the next,
                // so those must be 0 too. Otherwise x is set to the width and the next turn writes
                // a row end.
                if (x > 0 && row + 1 < m_Height && zeros(0, row + 1, x)) {
                    s.insert(s.end(), {0, 2, 0, 1});  // on at the same x one row up
                    ++row;
                } else {
                    x = m_Width;
                }
                continue;
            }
            // A single 0 is not worth a 4-byte move and falls through to be stored as a pixel.
            if (z >= 2) {
                s.insert(s.end(), {0, 2, static_cast<uint8_t>(z), 0});
                x += z;
                continue;
            }
        }
        int32_t n = 1;
        while (x + n < m_Width && n < 255 && at(x + n, row) == v) {
            ++n;
        }
        if (n >= 2) {
            // Three pixels of index 5 become 3, 5 in RLE8 and 3, 0x55 in RLE4.
            s.insert(s.end(), {static_cast<uint8_t>(n), runByte(v)});
            x += n;
            continue;
        }
        int32_t end = x;
        // Stops before a pixel that equals its right neighbour, where a run begins. The pixel at x
        // itself starts no run, so at least one is taken and the cursor moves on.
        while (end < m_Width && end - x < 255 && !(end + 1 < m_Width && at(end + 1, row) == at(end, row))) {
            ++end;
        }
        const int32_t count = end - x;
        // After a 0 byte the values 0, 1 and 2 mean row end, picture end and move, so one or two
        // pixels have to be written as runs of length 1.
        if (count < 3) {
            for (int32_t i = 0; i < count; ++i) {
                s.insert(s.end(), {1, runByte(at(x + i, row))});
            }
        } else {
            s.insert(s.end(), {0, static_cast<uint8_t>(count)});
            std::vector<uint8_t> literal;
            for (int32_t i = 0; i < count; ++i) {
                if (!bFour) {
                    literal.push_back(static_cast<uint8_t>(at(x + i, row)));
                } else if (i % 2 == 0) {
                    literal.push_back(static_cast<uint8_t>(at(x + i, row) << 4));
                } else {
                    literal.back() |= static_cast<uint8_t>(at(x + i, row));
                }
            }
            // Stored pixels fill whole 16-bit words: five RLE4 pixels take 3 bytes and one of
            // padding. The count before them leaves the padding out.
            if (literal.size() % 2 != 0) {
                literal.push_back(0);
            }
            s.insert(s.end(), literal.begin(), literal.end());
        }
        x += count;
    }
    s.insert(s.end(), {0, 1});
    return s;
}

std::vector<uint8_t> cBmpBuilder::Bytes() const
{
    const std::vector<uint8_t> pixels = m_bRle ? EncodeRle() : EncodeRows();
    const uint32_t entries = TableEntries();
    const uint32_t entrySize = IsCore() ? 3 : 4;
    // Only a 40-byte header has the masks behind it; from 52 bytes on they are part of
    // m_HeaderSize.
    const uint32_t maskBytes = m_bBitFields && m_HeaderSize == 40 ? 12 : 0;
    // For a plain 8-bit picture this is 14 + 40 + 256 * 4 = 1078. It has to match what is written
    // below, or readers look for the pixels in the wrong place.
    const uint32_t offBits = 14 + m_HeaderSize + maskBytes + entries * entrySize + m_Gap;

    cByteBuilder b;
    b.U8('B').U8('M').U32(offBits + static_cast<uint32_t>(pixels.size())).U32(0).U32(offBits);
    if (IsCore()) {
        b.U32(12).I16(static_cast<int16_t>(m_Width)).I16(static_cast<int16_t>(m_Height));
        b.I16(1).I16(static_cast<int16_t>(m_Bits));
    } else {
        b.U32(m_HeaderSize).I32(m_Width).I32(m_bTopDown ? -m_Height : m_Height);
        b.I16(1).I16(static_cast<int16_t>(m_Bits)).U32(m_Compression).U32(static_cast<uint32_t>(pixels.size()));
        b.I32(2835).I32(2835).U32(m_ColorsUsed).U32(0);
        if (m_bBitFields || m_HeaderSize >= 52) {
            // The masks: inside the later headers, else after the header.
            b.U32(m_Masks[0]).U32(m_Masks[1]).U32(m_Masks[2]);
        }
        if (m_HeaderSize > 52) {
            // Fills the header up to its declared size: 124 bytes need 72 zeros after the masks.
            b.Zeros(m_HeaderSize - 52);
        }
    }
    for (uint32_t i = 0; i < entries; ++i) {
        // The table may be declared longer than the 256 colours kept; the extra entries are black.
        uint32_t c = i < m_Colors.size() ? m_Colors[i] : 0;
        b.U8(static_cast<uint8_t>(c)).U8(static_cast<uint8_t>(c >> 8)).U8(static_cast<uint8_t>(c >> 16));
        if (!IsCore()) {
            b.U8(0);
        }
    }
    b.Zeros(m_Gap);
    b.Raw(pixels);
    return b.Bytes();
}

namespace {

// An RLE8 file of the stored pixels whose table holds black and colour.
std::vector<uint8_t> Rle8Bytes(int32_t width, int32_t height, uint32_t colour, std::vector<uint8_t>& pixels)
{
    // The caller's last pair must be a row end 0, 0, so the height has to be at least 1; the pair
    // becomes 0, 1.
    pixels.back() = 1;  // the last row's end ends the picture
    const uint32_t offBits = 14 + 40 + 2 * 4;
    cByteBuilder b;
    b.U8('B').U8('M').U32(offBits + static_cast<uint32_t>(pixels.size())).U32(0).U32(offBits);
    b.U32(40).I32(width).I32(height).I16(1).I16(8).U32(1).U32(static_cast<uint32_t>(pixels.size()));
    b.I32(2835).I32(2835).U32(2).U32(0);
    b.U32(0).U8(static_cast<uint8_t>(colour)).U8(static_cast<uint8_t>(colour >> 8));
    b.U8(static_cast<uint8_t>(colour >> 16)).U8(0);
    b.Raw(pixels);
    return b.Bytes();
}

}  // namespace

std::vector<uint8_t> LargeRle8Bytes(int32_t width, int32_t height, uint32_t colour)
{
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < height; ++y) {
        // A run covers at most 255 pixels: a width of 600 gives runs of 255, 255 and 90, which is
        // 8 bytes a row with the row end.
        for (int32_t left = width; left > 0; left -= 255) {
            pixels.insert(pixels.end(), {static_cast<uint8_t>(left < 255 ? left : 255), 1});
        }
        pixels.insert(pixels.end(), {0, 0});
    }
    return Rle8Bytes(width, height, colour, pixels);
}

std::vector<uint8_t> Rle8OfRowEnds(int32_t width, int32_t height)
{
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < height; ++y) {
        pixels.insert(pixels.end(), {0, 0});
    }
    return Rle8Bytes(width, height, 0xFFFFFF, pixels);
}

uint64_t Bmp24FileBytes(int32_t width, int32_t height)
{
    // Widened before multiplying, so large sizes do not overflow 32 bits. A width of 3 gives (9 +
    // 3) / 4 * 4 = 12 bytes a row.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4;
    return 14 + 40 + rowBytes * static_cast<uint64_t>(height);
}

std::vector<uint8_t> Bmp24Headers(int32_t width, int32_t height)
{
    // The header fields keep only 32 bits of the size, so the whole file has to stay below 4 GiB.
    const uint64_t fileBytes = Bmp24FileBytes(width, height);
    cByteBuilder b;
    b.U8('B').U8('M').U32(static_cast<uint32_t>(fileBytes)).U32(0).U32(14 + 40);
    b.U32(40).I32(width).I32(height).I16(1).I16(24).U32(0).U32(static_cast<uint32_t>(fileBytes - 14 - 40));
    b.I32(2835).I32(2835).U32(0).U32(0);
    return b.Bytes();
}
