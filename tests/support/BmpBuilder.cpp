#include "BmpBuilder.h"

#include "ByteBuilder.h"

cBmpBuilder::cBmpBuilder(int32_t width, int32_t height, int32_t bits)
    : m_Width(width), m_Height(height), m_Bits(bits), m_Pixels(static_cast<size_t>(width * height), 0)
{
}

cBmpBuilder& cBmpBuilder::Pixel(int32_t x, int32_t y, uint32_t value)
{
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

void cBmpBuilder::AppendRow(std::vector<uint8_t>& out, int32_t y) const
{
    std::vector<uint8_t> row;
    uint32_t bitBuffer = 0;
    int bitCount = 0;
    for (int32_t x = 0; x < m_Width; ++x) {
        uint32_t v = PixelAt(x, y);
        uint8_t r = static_cast<uint8_t>(v >> 16), g = static_cast<uint8_t>(v >> 8), b = static_cast<uint8_t>(v);
        switch (m_Bits) {
        case 1:
        case 4:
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
        case 16: {
            uint16_t w = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
            row.push_back(static_cast<uint8_t>(w));
            row.push_back(static_cast<uint8_t>(w >> 8));
            break;
        }
        default:
            row.push_back(b);
            row.push_back(g);
            row.push_back(r);
            if (m_Bits == 32) {
                row.push_back(0);
            }
            break;
        }
    }
    if (bitCount > 0) {
        row.push_back(static_cast<uint8_t>(bitBuffer << (8 - bitCount)));
    }
    while (row.size() % 4 != 0) {
        row.push_back(0);
    }
    out.insert(out.end(), row.begin(), row.end());
}

std::vector<uint8_t> cBmpBuilder::Bytes() const
{
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < m_Height; ++i) {
        AppendRow(pixels, m_bTopDown ? i : m_Height - 1 - i);
    }
    const uint32_t entries = TableEntries();
    const uint32_t offBits = 14 + m_HeaderSize + entries * 4 + m_Gap;

    cByteBuilder b;
    b.U8('B').U8('M').U32(offBits + static_cast<uint32_t>(pixels.size())).U32(0).U32(offBits);
    b.U32(m_HeaderSize).I32(m_Width).I32(m_bTopDown ? -m_Height : m_Height);
    b.I16(1).I16(static_cast<int16_t>(m_Bits)).U32(m_Compression).U32(static_cast<uint32_t>(pixels.size()));
    b.I32(2835).I32(2835).U32(m_ColorsUsed).U32(0);
    b.Zeros(m_HeaderSize > 40 ? m_HeaderSize - 40 : 0);
    for (uint32_t i = 0; i < entries; ++i) {
        uint32_t c = i < m_Colors.size() ? m_Colors[i] : 0;
        b.U8(static_cast<uint8_t>(c)).U8(static_cast<uint8_t>(c >> 8)).U8(static_cast<uint8_t>(c >> 16)).U8(0);
    }
    b.Zeros(m_Gap);
    b.Raw(pixels);
    return b.Bytes();
}
