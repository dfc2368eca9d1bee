/*
 * Builds the 256-colour table in memory and derives the colour variants and the blend table from
 * it. BuildColors fills the table from the constant lists and computed ramps, and SampleColors
 * keeps the one shared result. ColorVariant copies that result and rearranges just the ramps,
 * while BlendTable works on whichever table it is given, so a variant can have its own blends. The
 * index ranges written here have to agree with Shade() and the layout in the header.
 */
#include "sample/SampleColors.h"

#include <cstddef>

namespace {

// The middle shade (9) of each ramp.
constexpr sRgb kHueBase[kHueCount] = {
    {120, 120, 132}, {208, 44, 44},   {236, 124, 32}, {240, 204, 48}, {64, 168, 56},  {36, 156, 148},
    {96, 176, 236},  {52, 84, 204},   {132, 68, 188}, {236, 108, 172}, {144, 92, 52}, {236, 180, 136},
};
constexpr int32_t kBaseShade = 9;

constexpr sRgb kWindowsLow[10] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
};
constexpr sRgb kWindowsHigh[10] = {
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
};
// Black is {8, 8, 8} here, which keeps it distinct from the pure black of the transparent entry 0.
constexpr sRgb kLineColors[6] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {8, 8, 8}, {255, 255, 255},
};
// The eight cycled groups: red, green, blue, yellow, red-purple, blue-purple,
// black and the four-colour group, brightest first.
constexpr sRgb kCycled[32] = {
    {255, 96, 96},   {232, 40, 40},   {176, 16, 16},  {232, 40, 40},
    {112, 255, 112}, {40, 216, 40},   {16, 144, 16},  {40, 216, 40},
    {112, 144, 255}, {48, 80, 240},   {24, 32, 160},  {48, 80, 240},
    {255, 255, 128}, {240, 224, 32},  {176, 160, 16}, {240, 224, 32},
    {255, 112, 208}, {224, 40, 160},  {152, 16, 104}, {224, 40, 160},
    {176, 128, 255}, {128, 64, 232},  {80, 24, 160},  {128, 64, 232},
    {88, 88, 88},    {48, 48, 48},    {16, 16, 16},   {48, 48, 48},
    {232, 40, 40},   {40, 216, 40},   {48, 80, 240},  {240, 224, 32},
};
constexpr sRgb kWindowColors[6] = {
    {232, 232, 248}, {192, 192, 216}, {128, 128, 168}, {64, 64, 104}, {255, 216, 0}, {36, 36, 68},
};

// Clamps before narrowing, as a plain cast would wrap a value such as 256 round to 0.
uint8_t Channel(int32_t value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Dark shades scale the base colour down; light ones move it towards white.
sRgb RampShade(const sRgb& base, int32_t shade)
{
    auto one = [shade](int32_t c) {
        if (shade <= kBaseShade) {
            // The + 2 keeps shade 0 above black: a base of 208 gives 208 * 2 / 11 = 37. Shade 9
            // gives the base value itself.
            return Channel(c * (shade + 2) / (kBaseShade + 2));
        }
        // Dividing by 8 while the step reaches at most 6 keeps shade 15 short of white: 208
        // becomes 208 + 47 * 6 / 8 = 243.
        return Channel(c + (255 - c) * (shade - kBaseShade) / 8);
    };
    return {one(base.Red), one(base.Green), one(base.Blue)};
}

// The loops fill separate ranges that together cover all 256 entries: 10 + 10 + 6 + 6 + 192 + 32.
// Their order therefore does not matter, but moving one range means moving its neighbours.
cColorTable BuildColors()
{
    cColorTable colors{};
    for (int32_t i = 0; i < 10; ++i) {
        colors[i] = kWindowsLow[i];
        colors[246 + i] = kWindowsHigh[i];
    }
    for (int32_t i = 0; i < 6; ++i) {
        colors[10 + i] = kLineColors[i];
        colors[240 + i] = kWindowColors[i];
    }
    for (int32_t hue = 0; hue < kHueCount; ++hue) {
        for (int32_t shade = 0; shade < kShadeCount; ++shade) {
            colors[Shade(static_cast<eHue>(hue), shade)] = RampShade(kHueBase[hue], shade);
        }
    }
    for (int32_t i = 0; i < 32; ++i) {
        colors[208 + i] = kCycled[i];
    }
    return colors;
}

// Has to equal the 16 that Shade() adds, since ColorVariant finds the ramps through this constant.
constexpr int32_t kRampFirst = 16;
constexpr int32_t kRampEntries = kHueCount * kShadeCount;

// Candidates of a blend: the line colours and the ramps, which look the same
// in every display mode and never stand for the transparent colour.
constexpr int32_t kBlendFirst = 10;
constexpr int32_t kBlendLast = kRampFirst + kRampEntries - 1;

// Weighted squared distance, with green counting most. No root is taken because the results are
// only compared, and the largest, 255 * 255 * 9, fits easily in 32 bits.
int32_t Distance(const sRgb& a, int32_t red, int32_t green, int32_t blue)
{
    const int32_t dr = a.Red - red;
    const int32_t dg = a.Green - green;
    const int32_t db = a.Blue - blue;
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

uint8_t Nearest(const cColorTable& colors, int32_t red, int32_t green, int32_t blue)
{
    int32_t best = kBlendFirst;
    int32_t bestDistance = Distance(colors[best], red, green, blue);
    // An exact match ends the search early. On a tie the strict comparison below keeps the lower
    // index.
    for (int32_t i = kBlendFirst + 1; i <= kBlendLast && bestDistance > 0; ++i) {
        const int32_t d = Distance(colors[i], red, green, blue);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

const cColorTable& SampleColors()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const cColorTable colors = BuildColors();
    return colors;
}

cColorTable ColorVariant(int32_t n)
{
    const cColorTable& base = SampleColors();
    cColorTable colors = base;
    for (int32_t i = 0; i < kRampEntries; ++i) {
        // n has to be 0 to 23. For n = 1, ramp entry 0 takes entry 16, so grey shows red; for n =
        // 13, every ramp takes entries 16 to 31, the red ramp.
        const int32_t from = n < kHueCount ? (i + kShadeCount * n) % kRampEntries
                                           : kShadeCount * (n - kHueCount) + i % kShadeCount;
        // Reads from base, not from colors, whose earlier ramps have already been overwritten by
        // this loop.
        colors[kRampFirst + i] = base[kRampFirst + from];
    }
    return colors;
}

std::vector<uint8_t> BlendTable(const cColorTable& colors)
{
    std::vector<uint8_t> table(256 * 256);
    for (int32_t a = 0; a < 256; ++a) {
        // Mixing is symmetric, so b starts at a and each result is stored at both positions, which
        // saves nearly half of the searches.
        for (int32_t b = a; b < 256; ++b) {
            const uint8_t mix = Nearest(colors, (colors[a].Red + colors[b].Red) / 2,
                                        (colors[a].Green + colors[b].Green) / 2, (colors[a].Blue + colors[b].Blue) / 2);
            // The result is an index from 10 to 207 even when a equals b: in the sample palette,
            // colour 0 mixed with itself gives 14, the line black.
            table[static_cast<size_t>(a * 256 + b)] = mix;
            table[static_cast<size_t>(b * 256 + a)] = mix;
        }
    }
    return table;
}
