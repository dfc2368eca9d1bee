#pragma once
// Builds expected file bytes by hand from a layout, so tests compare our
// writer against the layout rather than against itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cByteBuilder {
public:
    cByteBuilder& U8(uint8_t v);
    cByteBuilder& I16(int16_t v);
    cByteBuilder& I32(int32_t v);
    cByteBuilder& U32(uint32_t v) { return I32(static_cast<int32_t>(v)); }
    cByteBuilder& F64(double v);
    // A stored string: length + 1, then the text and its NUL (nothing for "").
    cByteBuilder& Str(const std::string& text);
    cByteBuilder& Raw(const std::vector<uint8_t>& bytes);
    cByteBuilder& Zeros(size_t n);

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    size_t Size() const { return m_Bytes.size(); }

private:
    std::vector<uint8_t> m_Bytes;
};

// Bytes of a fixed pseudo-random run (std::mt19937 from the seed), as a
// damaged file holds them.
std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed);

// Readable hex dump with the first differing offset marked, for assertions.
std::string DescribeDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual);
