#pragma once
// The sample project's 256-colour palette (bmp\plt\Palette.bmp) and the
// 8-bit blend tables made from it (bmp\hbt\hbt00.dat to hbt23.dat).
//
// Layout, as the programs use it:
//   0          transparent (black; no other entry is pure black)
//   1-9        the Windows static colours, as 8-bit displays keep them
//   10-15      fixed line colours: red, green, blue, yellow, black, white
//   16-207     twelve ramps of sixteen shades, darkest first; the colour
//              variants of the options rotate these ramps
//   208-239    eight groups of four colours that the game cycles
//   240-245    menu frame and window colours
//   246-255    the Windows static colours

#include <array>
#include <cstdint>
#include <vector>

struct sRgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};

using cColorTable = std::array<sRgb, 256>;

// The twelve ramps, in palette order.
enum eHue : int32_t {
    kGrey, kRed, kOrange, kYellow, kGreen, kTeal, kSky, kBlue, kPurple, kPink, kBrown, kSkin, kHueCount,
};

constexpr int32_t kShadeCount = 16;
constexpr uint8_t kTransparent = 0;
constexpr uint8_t kLineBlack = 14;
constexpr uint8_t kLineWhite = 15;
constexpr uint8_t kMenuFrame = 240;
constexpr int32_t kColorVariantCount = 24;

// Palette index of a shade (0 darkest, 15 lightest) of a ramp.
constexpr uint8_t Shade(eHue hue, int32_t shade)
{
    return static_cast<uint8_t>(16 + kShadeCount * hue + shade);
}

const cColorTable& SampleColors();

// The palette as the game shows colour variant n (the options' colour
// choice): 0-11 rotate the ramps by n places, 12-23 repeat ramp n - 11.
cColorTable ColorVariant(int32_t n);

// 65536 bytes: entry a * 256 + b is the palette index nearest to the
// half-and-half mixture of colours a and b.
std::vector<uint8_t> BlendTable(const cColorTable& colors);
