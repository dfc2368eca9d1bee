/*
 * Draws one 13 by 7 picture from the hex digits below and hands it out in many BMP forms. Digit
 * reads a cell, Index turns it into a colour number that fits the depth, and Picture puts the
 * table and the pixels into a new cBmpBuilder. BmpVariants then sets header, row order,
 * compression or masks on a separate builder per entry. VariantColour supplies both the colour
 * tables and the pixels of the deeper pictures, so one function tells which colours to expect.
 */
#include "support/BmpVariants.h"

#include <cstdint>

namespace {

constexpr int32_t kWidth = 13;  // odd: every depth's rows end part-way through a word
constexpr int32_t kHeight = 7;

// Hex digits, top row first. Zero runs in and at the end of rows, a zero
// run that reaches into the row above (a move up), zero rows at the top (an
// early end), runs and rows of unlike pixels: each RLE code comes up.
const char* const kArt[kHeight] = {
    "0000000000000",
    "1230000000000",
    "5555500077777",
    "0000abcdef000",
    "9876543210f0f",
    "000000dddd0d0",
    "cccccc0000000",
};

// x must be below kWidth and y below kHeight. The test relies on '0' to '9' lying below 'a' in
// ASCII, so the art must keep to lower-case digits: 'c' gives 99 - 97 + 10 = 12.
int32_t Digit(int32_t x, int32_t y)
{
    const char c = kArt[y][x];
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

// 8-bit files spread the digits over the table, short of 255 (white in
// the editor's 8-bit pictures whatever the table says).
int32_t Index(int32_t bits, int32_t digit)
{
    // One bit keeps only whether the digit is odd: 'a' (10) becomes 0, 'b' (11) becomes 1. At
    // eight bits digit 1 gives 24 and 15 gives 248, while 0 stays 0 so that the zero runs keep the
    // black entry.
    switch (bits) {
    case 1: return digit & 1;
    case 4: return digit;
    default: return digit == 0 ? 0 : digit * 16 + 8;
    }
}

cBmpBuilder Picture(int32_t bits)
{
    cBmpBuilder picture(kWidth, kHeight, bits);
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t c = VariantColour(i);
        picture.Color(i, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    }
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            // Above 8 bits the pixel holds the colour itself, looked up through the 8-bit index,
            // so those pictures start from the same colours as the 8-bit one.
            const int32_t index = Index(bits <= 8 ? bits : 8, Digit(x, y));
            picture.Pixel(x, y, bits <= 8 ? static_cast<uint32_t>(index) : VariantColour(index));
        }
    }
    return picture;
}

}  // namespace

uint32_t VariantColour(int32_t index)
{
    if (index == 0) {
        return 0x000000;
    }
    if (index == 255) {
        return 0xFFFFFF;
    }
    const uint32_t i = static_cast<uint32_t>(index);
    // The odd factors make each channel differ for any two indexes from 1 to 254. Index 1 gives
    // 0x308DCA; from index 5 on the blue subtraction wraps below zero, which unsigned arithmetic
    // allows, and the mask keeps its low byte (5 gives 246).
    return (((i * 37 + 11) & 0xFF) << 16) | (((i * 91 + 50) & 0xFF) << 8) | ((255 - i * 53) & 0xFF);
}

std::string sBmpVariant::FileName() const
{
    std::string name = Name;
    for (char& c : name) {
        c = c == ' ' ? '-' : c;
    }
    return name;
}

std::vector<sBmpVariant> BmpVariants()
{
    return {
        {"1-bit", Picture(1)},
        {"1-bit core header", Picture(1).HeaderSize(12)},
        {"1-bit top-down", Picture(1).TopDown()},
        {"1-bit one colour", Picture(1).ColorsUsed(1)},
        {"4-bit", Picture(4)},
        {"4-bit RLE4", Picture(4).Rle()},
        {"4-bit RLE4 V5", Picture(4).Rle().HeaderSize(124)},
        {"4-bit core header", Picture(4).HeaderSize(12)},
        {"4-bit V4 top-down", Picture(4).HeaderSize(108).TopDown()},
        {"4-bit 12 colours", Picture(4).ColorsUsed(12)},
        {"8-bit", Picture(8)},
        {"8-bit RLE8", Picture(8).Rle()},
        {"8-bit RLE8 V5 gap", Picture(8).Rle().HeaderSize(124).GapBeforePixels(6)},
        {"8-bit core header", Picture(8).HeaderSize(12)},
        {"8-bit core header 200 colours", Picture(8).HeaderSize(12).ColorsUsed(200)},
        {"8-bit V4", Picture(8).HeaderSize(108)},
        {"8-bit V5", Picture(8).HeaderSize(124)},
        {"8-bit 52-byte header", Picture(8).HeaderSize(52)},
        {"8-bit 56-byte header", Picture(8).HeaderSize(56)},
        {"8-bit top-down", Picture(8).TopDown()},
        {"8-bit V5 top-down", Picture(8).HeaderSize(124).TopDown()},
        {"8-bit 100 colours gap", Picture(8).ColorsUsed(100).GapBeforePixels(10)},
        {"16-bit 5-5-5", Picture(16)},
        {"16-bit 5-6-5 bit fields", Picture(16).BitFields(0xF800, 0x07E0, 0x001F)},
        {"16-bit 5-6-5 V4", Picture(16).HeaderSize(108).BitFields(0xF800, 0x07E0, 0x001F)},
        {"16-bit 4-4-4 top-down", Picture(16).BitFields(0x0F00, 0x00F0, 0x000F).TopDown()},
        {"16-bit 5-5-5 V5", Picture(16).HeaderSize(124)},
        {"24-bit", Picture(24)},
        {"24-bit top-down", Picture(24).TopDown()},
        {"24-bit core header", Picture(24).HeaderSize(12)},
        {"24-bit V5 gap", Picture(24).HeaderSize(124).GapBeforePixels(3)},
        {"32-bit", Picture(32)},
        {"32-bit bit fields V5", Picture(32).HeaderSize(124).BitFields(0xFF0000, 0x00FF00, 0x0000FF)},
        {"32-bit blue-green-red masks", Picture(32).BitFields(0x000000FF, 0x0000FF00, 0x00FF0000)},
        {"32-bit 10-10-10", Picture(32).BitFields(0x3FF00000, 0x000FFC00, 0x000003FF)},
        {"32-bit top-down", Picture(32).TopDown()},
    };
}
