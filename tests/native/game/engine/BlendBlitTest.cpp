// Colour blend and half-transparent copies: the pixel rules of each regime
// (values worked out from the rules by hand), the locked path end to end,
// and the Direct3D quads.

#include <gtest/gtest.h>

#include "SoftwareDisplay.h"
#include "game/engine/BlendBlit.h"
#include "game/engine/RecordingBackend.h"

namespace {

// The channels are already in five-bit units and are not masked, so a value above 31 would spill
// into the next channel.
uint32_t Rgb16(uint32_t r, uint32_t g, uint32_t b)
{
    return (r << 10) | (g << 5) | b;  // A1R5G5B5 without the alpha bit
}

uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b)
{
    // Green has six bits here and may reach 63, while red and blue stop at 31.
    return (r << 11) | (g << 5) | b;
}

// table[a * 256 + b] = (a + b) / 2: each lookup halves the way to b.
struct sHalfTable {
    uint8_t Bytes[65536];
    sHalfTable()
    {
        for (int32_t a = 0; a < 256; ++a) {
            for (int32_t b = 0; b < 256; ++b) {
                // The sum is computed as int, up to 510, so halving it always fits a byte.
                // Repeated lookups converge with truncation: from 10 toward 3 the steps are 6, 4,
                // 3, which is why the 8-bit case at level 3 expects exactly 3.
                Bytes[a * 256 + b] = static_cast<uint8_t>((a + b) / 2);
            }
        }
    }
};
const sHalfTable g_Half;

// One call of AlphaPixel and its result. The 8-bit cases pick the colour by ColourIndex, while the
// others take it from Colour and leave the index at 0. Dest matters in the DirectDraw 32-bit case,
// whose fourth byte is kept.
struct sAlphaCase {
    const char* Name;
    sPixelRules Rules;
    uint32_t Source;
    uint32_t Dest;
    sPalEntry Colour;
    int32_t ColourIndex;
    int32_t Level;
    uint32_t Expect;
};

TEST(AlphaPixelTest, EachRegimeMovesThePictureTowardTheColour)
{
    const sPalEntry black = {0, 0, 0, 0};
    const sPalEntry mix = {100, 150, 255, 0};
    const sPalEntry orange = {255, 128, 0, 0};  // 5-bit: 31, 128 * 31 / 255 = 15, 0
    // These units are widened before blending and narrowed after it. For blue, source 255 and
    // colour 131 average to 193, and 193 * 31 / 255 gives 23. A second lookup gives (193 + 131) /
    // 2 = 162, which narrows to 19.
    const sPalEntry units16 = {31, 0, 16, 0};   // R5G6B5 channel units: 255, 0, 16 * 255 / 31 = 131
    const sAlphaCase cases[] = {
        // Direct3D 32-bit: level 1 halves, levels 2-4 weigh 64, 32, 16 out of 255, 5 and more give the colour.
        {"D3D32 white to black", TestRules(eDisplayRegime::Direct3D32), 0xFFFFFFFF, 0, black, 0, 1, 0xFF7F7F7F},
        {"D3D32 level 1", TestRules(eDisplayRegime::Direct3D32), 0x00C83200, 0, mix, 0, 1,
         0xFF000000 | (150u << 16) | (100u << 8) | 127u},
        // 100 + 200 * f - 100 * f with f = 64/255, 32/255, 16/255, 0: 125.09, 112.54, 106.27, 100.
        {"D3D32 level 2", TestRules(eDisplayRegime::Direct3D32), 0x00C8C8C8, 0, {100, 100, 100, 0}, 0, 2, 0xFF7D7D7D},
        {"D3D32 level 3", TestRules(eDisplayRegime::Direct3D32), 0x00C8C8C8, 0, {100, 100, 100, 0}, 0, 3, 0xFF707070},
        {"D3D32 level 4", TestRules(eDisplayRegime::Direct3D32), 0x00C8C8C8, 0, {100, 100, 100, 0}, 0, 4, 0xFF6A6A6A},
        {"D3D32 level 5", TestRules(eDisplayRegime::Direct3D32), 0x00C8C8C8, 0, {100, 100, 100, 0}, 0, 5, 0xFF646464},
        // Direct3D 16-bit: the colour scaled to five bits, the alpha bit set.
        {"D3D16 level 1", TestRules(eDisplayRegime::Direct3D16), Rgb16(10, 20, 30), 0, orange, 0, 1,
         0x8000 | Rgb16((10 + 31) >> 1, (20 + 15) >> 1, (30 + 0) >> 1)},
        // 10 f + 31 (1 - f) = 25.73, 20 f + 15 (1 - f) = 16.25, 30 f = 7.53 with f = 64/255.
        {"D3D16 level 2", TestRules(eDisplayRegime::Direct3D16), Rgb16(10, 20, 30), 0, orange, 0, 2,
         0x8000 | Rgb16(25, 16, 7)},
        // Onto the full-screen back buffer: R5G6B5, a five-bit sum is six-bit green.
        {"D3D16 full screen level 1", TestRules(eDisplayRegime::Direct3D16, 0, true), Rgb16(10, 20, 30), 0, orange, 0, 1,
         Rgb565(20, 20 + 15, 15)},
        {"D3D16 full screen level 2", TestRules(eDisplayRegime::Direct3D16, 0, true), Rgb16(10, 20, 30), 0, orange, 0, 2,
         Rgb565(25, 16 * 2, 7)},
        {"D3D16 full screen greens", TestRules(eDisplayRegime::Direct3D16, 0, true), Rgb16(0, 31, 0), 0, {0, 255, 0, 0}, 0,
         1, Rgb565(0, 62, 0)},
        // DirectDraw 8-bit: level lookups of (pixel, colour).
        {"DD8 level 1", TestRules(eDisplayRegime::DirectDraw8), 10, 0, black, 3, 1, (10 + 3) / 2},
        {"DD8 level 3", TestRules(eDisplayRegime::DirectDraw8), 10, 0, black, 3, 3, 3},
        // DirectDraw 16-bit: both widened to 0-255, halved level times, narrowed again.
        // Source (0, 63, 31) = (0, 255, 255); level 1: (127, 127, 193) -> (15, 31, 23).
        {"DD16 level 1", TestRules(eDisplayRegime::DirectDraw16), Rgb565(0, 63, 31), 0, units16, 0, 1,
         Rgb565(15, 31, 23)},
        // Level 2: (191, 63, 162) -> (23, 15, 19).
        {"DD16 level 2", TestRules(eDisplayRegime::DirectDraw16), Rgb565(0, 63, 31), 0, units16, 0, 2,
         Rgb565(23, 15, 19)},
        {"DD16 negative level", TestRules(eDisplayRegime::DirectDraw16), Rgb565(16, 0, 0), 0, units16, 0, 0,
         Rgb565(16 * 255 / 31 * 31 / 255, 0, 0)},
        // DirectDraw 32-bit: 0 toward 255 three times: 127, 191, 223; the fourth byte stays the destination's.
        {"DD32 level 3", TestRules(eDisplayRegime::DirectDraw32), 0x00000000, 0xAB000000, {255, 255, 255, 0}, 0, 3,
         0xABDFDFDF},
    };
    for (const sAlphaCase& c : cases) {
        // Each case goes through the same halving table, so the expected values of the DirectDraw
        // regimes depend on g_Half, and changing its rounding changes them too.
        const sAlphaBlend blend = {nullptr, g_Half.Bytes, c.ColourIndex, c.Level};
        EXPECT_EQ(c.Expect, AlphaPixel(c.Rules, c.Source, c.Dest, c.Colour, blend))
            << c.Name;
    }
}

// One call of TranslucentPixel. An empty Expect means that the destination pixel is to be left as
// it is, which differs from writing a pixel of value 0.
struct sTranslucentCase {
    const char* Name;
    sPixelRules Rules;
    uint32_t Source;
    uint32_t Dest;
    bool bKeyed;
    std::optional<uint32_t> Expect;
};

TEST(TranslucentPixelTest, EachRegimeAveragesSourceAndDestination)
{
    // Passed both as the transparent pixel of the 16-bit rules and as pixel data. As the source it
    // suppresses the write, and as the destination it makes the source go in unblended, since
    // there is no picture beneath to mix with.
    const uint32_t magenta565 = Rgb565(31, 0, 31);
    const sTranslucentCase cases[] = {
        {"D3D32", TestRules(eDisplayRegime::Direct3D32), 0x00C86400, 0x006432FF, true,
         0xFF000000 | (150u << 16) | (75u << 8) | 127u},
        {"D3D16", TestRules(eDisplayRegime::Direct3D16), Rgb16(10, 20, 30), Rgb16(20, 21, 0), true,
         0x8000 | Rgb16(15, 20, 15)},
        // Source five-bit, destination six-bit green: (2 * 20 + 40) >> 1.
        {"D3D16 full screen", TestRules(eDisplayRegime::Direct3D16, 0, true), Rgb16(10, 20, 30), Rgb565(20, 40, 0), true,
         Rgb565(15, 40, 15)},
        {"DD8 transparent source", TestRules(eDisplayRegime::DirectDraw8), 0, 10, true, std::nullopt},
        {"DD8 onto index 0", TestRules(eDisplayRegime::DirectDraw8), 7, 0, true, 7u},
        {"DD8 blended", TestRules(eDisplayRegime::DirectDraw8), 4, 10, true, (10u + 4) / 2},
        {"DD8 source 0 unkeyed", TestRules(eDisplayRegime::DirectDraw8), 0, 10, false, 5u},
        {"DD16 transparent source", TestRules(eDisplayRegime::DirectDraw16, magenta565), magenta565, 0, true,
         std::nullopt},
        {"DD16 onto transparent", TestRules(eDisplayRegime::DirectDraw16, magenta565), Rgb565(1, 2, 3),
         magenta565, true, Rgb565(1, 2, 3)},
        // (255, 0, 0) and (0, 255, 0) average to (127, 127, 0): (15, 31, 0).
        {"DD16 blended", TestRules(eDisplayRegime::DirectDraw16, magenta565), Rgb565(31, 0, 0), Rgb565(0, 63, 0),
         true, Rgb565(15, 31, 0)},
        {"DD32 blended", TestRules(eDisplayRegime::DirectDraw32, 0xFF00FF), 0x00C86400, 0x5A6432FF, true,
         0x5A000000 | (150u << 16) | (75u << 8) | 127u},
        {"DD32 transparent source", TestRules(eDisplayRegime::DirectDraw32, 0xFF00FF), 0xFF00FF, 0x123456, true,
         std::nullopt},
    };
    for (const sTranslucentCase& c : cases) {
        // Without keying, index 0 is an ordinary source pixel: it is looked up against 10 and
        // gives (0 + 10) / 2 = 5, where the keyed case gives no pixel at all.
        EXPECT_EQ(c.Expect, TranslucentPixel(c.Rules, c.Source, c.Dest, g_Half.Bytes, c.bKeyed)) << c.Name;
    }
}

// A picture hanging over the destination's edge, drawn keyed: clipped pixel
// by pixel, transparent pixels left, level 0 nothing.
TEST(BlendBlitTest, TheLockedPathClipsAndLeavesTransparentPixels)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw32);
    ASSERT_TRUE(display.IsOpen());
    // Keyed copies compare source pixels with this value, so it has to be set before the first
    // draw.
    DDDisplayInfo(display).TransparentPixel = 0xFF00FF;
    sPalEntry palette[256] = {};
    palette[9] = {255, 255, 255, 0};
    // The first column is transparent and the rest black, so one copy shows both a skipped and a
    // blended pixel in the two columns that remain after clipping.
    DDSURFACEDATA* src = display.Surface(4, 4, [](int32_t x, int32_t) { return x == 0 ? 0xFF00FFu : 0x000000u; });
    DDSURFACEDATA* dest = display.Surface(8, 8, [](int32_t, int32_t) { return 0x404040u; });
    // Placed at (6, -1), the 4 x 4 picture covers columns 6-9 and rows -1 to 2, of which only
    // columns 6-7 and rows 0-2 are on the destination. Palette entry 9 is white, so level 1 turns
    // black into (0 + 255) / 2 = 127, or 0x7F.
    ASSERT_TRUE(DDBltAlpha(dest, 6, -1, 4, 4, src, 0, 0, kBltKeyed, palette, g_Half.Bytes, 9, 1));
    EXPECT_EQ(0x404040u, cSoftwareDisplay::Pixel(dest, 6, 0)) << "transparent source column";
    EXPECT_EQ(0x7F7F7Fu, cSoftwareDisplay::Pixel(dest, 7, 0));
    EXPECT_EQ(0x7F7F7Fu, cSoftwareDisplay::Pixel(dest, 7, 2));
    EXPECT_EQ(0x404040u, cSoftwareDisplay::Pixel(dest, 7, 3)) << "past the picture's last row";
    // Drawing nothing still counts as success. The copy is unkeyed and covers (1, 1), so an
    // unchanged pixel there can only come from the level, and in the next call from the colour
    // number.
    EXPECT_TRUE(DDBltAlpha(dest, 0, 0, 4, 4, src, 0, 0, kBltAll, palette, g_Half.Bytes, 9, 0));
    EXPECT_EQ(0x404040u, cSoftwareDisplay::Pixel(dest, 1, 1)) << "level 0 draws nothing";
    EXPECT_TRUE(DDBltAlpha(dest, 0, 0, 4, 4, src, 0, 0, kBltAll, palette, g_Half.Bytes, 256, 1));
    EXPECT_EQ(0x404040u, cSoftwareDisplay::Pixel(dest, 1, 1)) << "a colour number past the palette draws nothing";
    // The source is black and the destination 0x40 in each channel, so the average is 0x20. Column
    // 0 is transparent and keeps the old colour.
    ASSERT_TRUE(DDBltTranslucent(dest, 0, 0, 4, 4, src, 0, 0, kBltKeyed, g_Half.Bytes));
    EXPECT_EQ(0x404040u, cSoftwareDisplay::Pixel(dest, 0, 0));
    EXPECT_EQ(0x202020u, cSoftwareDisplay::Pixel(dest, 1, 0));
}

TEST(BlendBlitTest, Direct3DSurfacesInVideoMemoryDrawQuads)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    ASSERT_TRUE(display.IsOpen());
    DDSURFACEDATA* src = display.Surface(32, 16);
    // The texture is wider than the picture, so texture coordinates must be divided by this width
    // and not by the surface's own 32 columns.
    src->nTexWidth = 64;  // as a power-of-two texture
    sPalEntry palette[256] = {};
    palette[5] = {0x11, 0x22, 0x33, 0};
    cRecordingBackend rec(display, display.Backend());
    rec.SetDeviceSurfaces(true);
    // The order of these two calls matters below, where quads[0] is taken as the colour blend and
    // quads[1] as the half-transparent copy.
    DDBltAlpha(DDBackBuffer(display), 10, 20, 32, 16, src, 0, 0, kBltKeyed, palette, g_Half.Bytes, 5, 2);
    DDBltTranslucent(DDBackBuffer(display), 10, 20, 32, 16, src, 0, 0, kBltKeyed, g_Half.Bytes);
    const std::vector<sDrawCall> quads = rec.Calls(eDrawOp::Quad);
    ASSERT_EQ(2u, quads.size());
    const sQuad& alpha = quads[0].Quad;
    EXPECT_EQ(src, quads[0].Src);
    // This operation mixes its two arguments by the alpha of the texture factor: the first gets
    // alpha / 255 and the second the remainder. One constant thus carries both the weight, in its
    // top byte, and the palette colour.
    EXPECT_EQ(eTextureOp::BlendFactorAlpha, alpha.ColorOp);
    EXPECT_EQ(eTextureArg::TFactor, alpha.ColorArg2);
    EXPECT_EQ(eTextureOp::SelectArg1, alpha.AlphaOp);
    // The quad's weight is separate from the pixel rules, where level 2 weighs the picture 64 out
    // of 255. A change to one path does not carry over to the other.
    EXPECT_EQ((80u << 24) | 0x112233u, alpha.TextureFactor) << "level 2 weighs the picture 80";
    // Corners are shifted by half a pixel so that texel centres meet pixel centres: left is 10 -
    // 0.5, bottom is 20 + 16 - 0.5 and right is 10 + 32 - 0.5. Corner 1 is at the bottom and
    // corner 3 on the right.
    EXPECT_FLOAT_EQ(9.5f, alpha.Corner[0].X);
    EXPECT_FLOAT_EQ(35.5f, alpha.Corner[1].Y);
    EXPECT_FLOAT_EQ(41.5f, alpha.Corner[3].X);
    EXPECT_FLOAT_EQ(0.5f, alpha.Corner[3].U) << "32 of the texture's 64 columns";
    const sQuad& half = quads[1].Quad;
    // White leaves the texture's colours unchanged when multiplied, and an alpha of 0x80 scales
    // its opacity to about half.
    EXPECT_EQ(0x80FFFFFFu, half.Diffuse);
    EXPECT_EQ(eTextureOp::Modulate, half.ColorOp);
    EXPECT_EQ(eTextureOp::Modulate, half.AlphaOp);
    // With the virtual back buffer in use the half-transparent copy works on
    // pixels.
    rec.Clear();
    // The recorder was emptied first, so the check below sees only what this one copy issues and
    // not the two earlier quads.
    DDUseVirBackBuffer(display, 1);
    DDBltTranslucent(DDBackBuffer(display), 10, 20, 32, 16, src, 0, 0, kBltKeyed, g_Half.Bytes);
    EXPECT_TRUE(rec.Calls(eDrawOp::Quad).empty());
    // Switches the display back to its real back buffer before the recorder and display go out of
    // scope.
    DDUseVirBackBuffer(display, 0);
}

}  // namespace
