// Colour rules of the five display regimes.

#include <gtest/gtest.h>

#include "game/engine/PixelFormat.h"

namespace {

// Checks how colours become pixel values: channel masks into shifts and maxima, palette numbers
// into pixels for each regime, 24-bit colours into 16-bit ones around a transparent key, and
// surface pixels into the display's format. The tests are independent of one another. The palette
// fixture gives its entries unlike channels, so that swapped channels show up in the packed
// result.
struct sPaletteFixture {
    sPalEntry Entries[256];
    sPaletteFixture()
    {
        for (int i = 0; i < 256; ++i) {
            // Entry 200 is red 200, green 55, blue 100; entry 0 is pure green.
            Entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
        }
    }
};

TEST(PixelFormatTest, MasksGiveShiftsAndMaxima)
{
    // The shift is the position of the mask's lowest set bit, and the maximum is the mask moved
    // down by it: 0xF800 >> 11 = 31.
    const sPixelFormat r565 = PixelFormatFromMasks(0xF800, 0x07E0, 0x001F, 16);
    EXPECT_EQ(11, r565.RedShift);
    EXPECT_EQ(5, r565.GreenShift);
    EXPECT_EQ(0, r565.BlueShift);
    EXPECT_EQ(31, r565.RedMax);
    EXPECT_EQ(63, r565.GreenMax);
    EXPECT_EQ(31, r565.BlueMax);
    const sPixelFormat x555 = PixelFormatFromMasks(0x7C00, 0x03E0, 0x001F, 16);
    EXPECT_EQ(10, x555.RedShift);
    EXPECT_EQ(31, x555.GreenMax);
    const sPixelFormat x888 = PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32);
    EXPECT_EQ(16, x888.RedShift);
    EXPECT_EQ(8, x888.GreenShift);
    EXPECT_EQ(255, x888.BlueMax);
}

TEST(PixelFormatTest, PaletteNumbersBecomePixelsInEveryRegime)
{
    sPaletteFixture pal;
    // Full channels in 5-6-5 units: 31 << 11 | 63 << 5 | 31 = 0xFFFF.
    pal.Entries[5] = {31, 63, 31, 0};
    struct sCase {
        eDisplayRegime Regime;
        sPixelFormat Format;
        uint32_t Number;
        bool bValid;
        uint32_t Pixel;
    };
    const sPixelFormat r565 = R5G6B5Format();
    const sPixelFormat x888 = PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32);
    const sCase cases[] = {
        {eDisplayRegime::DirectDraw8, {}, 7, true, 7},
        {eDisplayRegime::DirectDraw8, {}, 0, true, 0},
        // 16-bit DirectDraw entries are already in channel units.
        {eDisplayRegime::DirectDraw16, r565, 5, true, 0xFFFF},
        {eDisplayRegime::DirectDraw16, r565, 0, true, 63u << 5},  // green 255 masked to 63
        {eDisplayRegime::DirectDraw32, x888, 200, true, (200u << 16) | (55u << 8) | 100u},
        {eDisplayRegime::DirectDraw24, x888, 200, true, (200u << 16) | (55u << 8) | 100u},
        // Direct3D: colour 0 is the transparent texel, others are opaque ARGB.
        {eDisplayRegime::Direct3D16, A1R5G5B5Format(), 0, true, 0x1234},
        {eDisplayRegime::Direct3D32, Direct3DSurfaceFormat(32), 0, true, 0x1234},
        {eDisplayRegime::Direct3D32, Direct3DSurfaceFormat(32), 200, true, 0xFF000000u | (200u << 16) | (55u << 8) | 100u},
        {eDisplayRegime::Direct3D16, A1R5G5B5Format(), 256, false, 0},
        {eDisplayRegime::Direct3D32, Direct3DSurfaceFormat(32), 256, false, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Regime));
        SCOPED_TRACE(c.Number);
        // Starts at a value no case expects, so the rows with number 256 also prove that a refused
        // number sets the pixel to 0.
        uint32_t pixel = 0xDEAD;
        EXPECT_EQ(c.bValid, PalNumToPixel(c.Regime, c.Format, pal.Entries, c.Number, 0x1234, pixel));
        EXPECT_EQ(c.Pixel, pixel);
    }
}

TEST(PixelFormatTest, TwentyFourBitColoursNeverTurnTransparentBySurprise)
{
    const sPixelFormat f = R5G6B5Format();
    const uint8_t key[3] = {0, 0, 255};  // blue, green, red: pure red
    // The scaling takes red, green, blue, while the conversion below takes blue, green, red. Blue
    // 3 and green 2 are too small for one 16-bit step, so with full red they land on 0xF800 as
    // well and must move to 0xF801.
    const uint32_t transparent = ScaleRgbToPixel(f, 255, 0, 0);
    EXPECT_EQ(0xF800u, transparent);
    // The key colour itself becomes the transparent pixel.
    EXPECT_EQ(transparent, Convert24To16(f, 0, 0, 255, key, transparent));
    // Another colour landing on it moves one step: up when blue is not full.
    EXPECT_EQ(transparent + 1, Convert24To16(f, 3, 2, 255, key, transparent));
    // Blue at its maximum steps down instead.
    const uint8_t blueKey[3] = {255, 0, 0};
    // Full blue is 0x001F. A step up would carry into green as 0x0020, so the neighbouring colour
    // goes down to 0x001E.
    const uint32_t blueTransparent = ScaleRgbToPixel(f, 0, 0, 255);
    EXPECT_EQ(blueTransparent - 1, Convert24To16(f, 254, 0, 0, blueKey, blueTransparent));
    // A colour that lands elsewhere is only scaled.
    EXPECT_EQ(ScaleRgbToPixel(f, 10, 20, 30), Convert24To16(f, 30, 20, 10, key, transparent));
}

TEST(PixelFormatTest, SurfacePixelsMoveToTheFullScreenBackBufferFormat)
{
    const sPixelFormat surface = A1R5G5B5Format();
    const sPixelFormat display = R5G6B5Format();
    // Red and blue keep their five bits. Green widens to six by doubling, 13 to 26, and the top
    // bit is dropped.
    const uint32_t p = (1u << 15) | (21u << 10) | (13u << 5) | 7u;
    EXPECT_EQ((21u << 11) | (26u << 5) | 7u, SurfaceToDisplay16(p, surface, display));
}

TEST(PixelFormatTest, BitmapPaletteFlagsKeepTheSystemColours)
{
    // The first ten and the last ten entries get flag 2, those between get 1; both borders are
    // tested from each side.
    EXPECT_EQ(2, PaletteEntryFlags(0));
    EXPECT_EQ(2, PaletteEntryFlags(9));
    EXPECT_EQ(1, PaletteEntryFlags(10));
    EXPECT_EQ(1, PaletteEntryFlags(245));
    EXPECT_EQ(2, PaletteEntryFlags(246));
    EXPECT_EQ(2, PaletteEntryFlags(255));
}

}  // namespace
