/*
 * Appends values to a byte vector in little-endian order and gives tests two helpers for such
 * bytes, a noise source and a comparison text. Every append goes at the end and returns the
 * builder, so a layout is written as one chain in file order, with no padding added.
 */
#include "ByteBuilder.h"

#include <cstdio>
#include <cstring>
#include <random>

cByteBuilder& cByteBuilder::U8(uint8_t v)
{
    m_Bytes.push_back(v);
    return *this;
}

cByteBuilder& cByteBuilder::I16(int16_t v)
{
    auto u = static_cast<uint16_t>(v);
    m_Bytes.push_back(static_cast<uint8_t>(u));
    m_Bytes.push_back(static_cast<uint8_t>(u >> 8));
    return *this;
}

cByteBuilder& cByteBuilder::I32(int32_t v)
{
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        m_Bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return *this;
}

cByteBuilder& cByteBuilder::F64(double v)
{
    uint64_t u;
    // Copying the bits is the defined way to see a double as an integer; 1.0 ends up as 00 00 00
    // 00 00 00 F0 3F.
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) {
        m_Bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return *this;
}

cByteBuilder& cByteBuilder::Str(const std::string& text)
{
    // The count includes the NUL: "ab" gives 03 00 00 00 61 62 00.
    U32(static_cast<uint32_t>(text.size() + 1));
    if (!text.empty()) {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        m_Bytes.push_back(0);
    }
    return *this;
}

cByteBuilder& cByteBuilder::Raw(const std::vector<uint8_t>& bytes)
{
    // The argument must not be this builder's own Bytes(): a vector can't insert a range of
    // itself.
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

cByteBuilder& cByteBuilder::Zeros(size_t n)
{
    m_Bytes.insert(m_Bytes.end(), n, 0);
    return *this;
}

std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes) {
        // The standard fixes the generator's output, so a seed gives the same bytes with every
        // library; a distribution would not promise that.
        byte = static_cast<uint8_t>(random() >> 24);
    }
    return bytes;
}

std::string DescribeDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual)
{
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) {
        ++i;
    }
    if (i == expected.size() && i == actual.size()) {
        return "identical";
    }
    char line[128];
    std::snprintf(line, sizeof line, "sizes %zu (expected) / %zu (actual), first difference at %zu:",
                  expected.size(), actual.size(), i);
    std::string text = line;
    auto dump = [&](const char* label, const std::vector<uint8_t>& bytes) {
        text += "\n  ";
        text += label;
        size_t from = i >= 8 ? i - 8 : 0;
        // Shows up to 8 bytes before the difference and 16 from it on. When one side is a prefix
        // of the other, the shorter dump ends before i and has no bracketed byte.
        for (size_t k = from; k < bytes.size() && k < i + 16; ++k) {
            std::snprintf(line, sizeof line, k == i ? " [%02X]" : " %02X", bytes[k]);
            text += line;
        }
    };
    dump("expected:", expected);
    dump("actual:  ", actual);
    return text;
}
