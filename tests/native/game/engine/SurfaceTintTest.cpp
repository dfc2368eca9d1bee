// The direct-colour fade step and the Direct3D tint.

#include <gtest/gtest.h>

#include "SoftwareDisplay.h"
#include "game/engine/RecordingBackend.h"
#include "game/engine/SurfaceTint.h"

namespace {

// Checks the blending of a colour into a surface, first on single packed pixels and then on whole
// surfaces. Level and alpha weigh the picture out of 256 and the colour gets the rest, so 0 yields
// the pure colour. The fade reads its picture from a second surface, while the tint blends over
// what the destination holds. The surface tests build a display for one regime, create surfaces
// from it, make the call and read pixels back; the last one inspects a recorded draw call instead.
TEST(FadePixelTest, ComposesTheSourceWithTheColourByLevel)
{
    const sPalEntry black = {0, 0, 0, 0};
    const sPalEntry white = {255, 255, 255, 0};
    struct sCase {
        const char* Name;
        sPixelRules Rules;
        uint32_t Source;
        uint32_t Keep;
        int32_t Level;
        sPalEntry Colour;
        uint32_t Expect;
    };
    // At level 256 the blend itself changes nothing, as (256 * 123) >> 8 is 123; the loss from 15
    // to 14 comes from widening to eight bits and narrowing again.
    const sCase cases[] = {
        // (128 * 255) >> 8 = 127; the fourth byte is the destination's.
        {"32-bit white toward black", TestRules(eDisplayRegime::DirectDraw32), 0x00FFFFFF, 0x5A000000, 128, black,
         0x5A7F7F7F},
        {"32-bit level 0 is the colour", TestRules(eDisplayRegime::DirectDraw32), 0x00123456, 0, 0, white, 0x00FFFFFF},
        // Five-bit 15 widens to 123 and comes back as 14; 31 stays 31.
        {"16-bit level 256 is lossy", TestRules(eDisplayRegime::DirectDraw16), (15u << 11) | (63u << 5) | 31u, 0, 256, black,
         (14u << 11) | (63u << 5) | 31u},
        // Level 0: the colour scaled to the channel (255 -> max).
        {"16-bit level 0", TestRules(eDisplayRegime::DirectDraw16), 0, 0, 0, white, 0xFFFF},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.Expect, FadePixel(c.Rules, c.Source, c.Keep, c.Level, c.Colour)) << c.Name;
    }
}

TEST(TintPixelTest, MovesThePixelTowardTheColour)
{
    const sPalEntry red = {255, 0, 0, 0};
    struct sCase {
        const char* Name;
        sPixelRules Rules;
        uint32_t Pixel;
        int32_t Alpha;
        uint32_t Expect;
    };
    // With alpha 255 the colour still weighs 1, which holds red at 0x40, while green and blue
    // round down to 0x5F and 0x7F. The 16-bit case blends in five bits without widening.
    const sCase cases[] = {
        // (255 * ch + 1 * colour) >> 8: almost nothing changes.
        {"32-bit alpha 255", TestRules(eDisplayRegime::Direct3D32), 0x00406080, 255,
         0xFF000000u | (((255u * 0x40 + 255) >> 8) << 16) | (((255u * 0x60) >> 8) << 8) | ((255u * 0x80) >> 8)},
        {"32-bit alpha 0", TestRules(eDisplayRegime::Direct3D32), 0x00406080, 0, 0xFF000000u | (255u << 16)},
        // Five-bit channels: (128 * 10 + 128 * 31) >> 8 = 20, (128 * 20) >> 8 = 10; alpha bit set.
        {"16-bit half", TestRules(eDisplayRegime::Direct3D16), (10u << 10) | (20u << 5) | 6u, 128,
         0x8000u | (20u << 10) | (10u << 5) | 3u},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.Expect, TintPixel(c.Rules, c.Pixel, c.Alpha, red)) << c.Name;
    }
}

TEST(SurfaceTintTest, EachIsRefusedByTheOtherBackEnd)
{
    {
        cSoftwareDisplay display(eDisplayRegime::Direct3D32);
        DDSURFACEDATA* dest = display.Surface(2, 2, [](int32_t, int32_t) { return 0xFF112233u; });
        DDSURFACEDATA* src = display.Surface(2, 2);
        // Level 0 would turn the surface white, so the unchanged pixel proves the refusal; the
        // return value is true all the same.
        EXPECT_TRUE(DDFade_UnPal(dest, 0, 255, 255, 255, src));
        EXPECT_EQ(0xFF112233u, cSoftwareDisplay::Pixel(dest, 1, 1));
    }
    cSoftwareDisplay display(eDisplayRegime::DirectDraw32);
    DDSURFACEDATA* dest = display.Surface(2, 2, [](int32_t, int32_t) { return 0x112233u; });
    // Alpha 0 over the full 2 x 2 area would likewise leave white if the tint ran.
    EXPECT_TRUE(DDChangeColor(dest, 0, 0, 2, 2, 0, 255, 255, 255));
    EXPECT_EQ(0x112233u, cSoftwareDisplay::Pixel(dest, 1, 1));
}

TEST(SurfaceTintTest, TheFadeComposesEveryPixelFromTheSavedCopy)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw32);
    DDSURFACEDATA* dest = display.Surface(3, 2, [](int32_t, int32_t) { return 0x00FFFFFFu; });
    DDSURFACEDATA* saved = display.Surface(3, 2, [](int32_t x, int32_t) { return x == 2 ? 0x00C8C8C8u : 0x0u; });
    // Level 256 takes the saved copy alone: the white destination must become 0 in column 0, and
    // 200 comes through exactly in column 2.
    EXPECT_TRUE(DDFade_UnPal(dest, 256, 0, 0, 0, saved));
    EXPECT_EQ(0u, cSoftwareDisplay::Pixel(dest, 0, 1));
    EXPECT_EQ(0x00C8C8C8u, cSoftwareDisplay::Pixel(dest, 2, 1));
}

TEST(SurfaceTintTest, TheTintWorksOnPixelsInsideTheSurfaceOnly)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    DDSURFACEDATA* dest = display.Surface(4, 4, [](int32_t, int32_t) { return 0xFF000000u; });
    // The last two numbers of the rectangle are width and height: rows -1 and 0 are asked for, so
    // row 1 stays black, and columns 4 to 6 are cut off at the edge.
    EXPECT_TRUE(DDChangeColor(dest, 2, -1, 5, 2, 0, 0, 0, 255));
    EXPECT_EQ(0xFF0000FFu, cSoftwareDisplay::Pixel(dest, 3, 0));
    EXPECT_EQ(0xFF000000u, cSoftwareDisplay::Pixel(dest, 1, 0));
    EXPECT_EQ(0xFF000000u, cSoftwareDisplay::Pixel(dest, 3, 1));
}

// In video memory the tint is one quad over the whole surface whose diffuse
// alpha is the colour's weight.
TEST(SurfaceTintTest, TheDirect3DTintIsAQuadOverTheWholeSurface)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    cRecordingBackend rec(display, display.Backend());
    // Makes the tint take the quad path rather than write pixels as in the test above.
    rec.SetDeviceSurfaces(true);
    EXPECT_TRUE(DDChangeColor(DDBackBuffer(display), 0, 0, 10, 10, 200, 0x11, 0x22, 0x33));
    const std::vector<sDrawCall> quads = rec.Calls(eDrawOp::Quad);
    ASSERT_EQ(1u, quads.size());
    EXPECT_EQ(DDBackBuffer(display), quads[0].Dest);
    // The weight here is counted from 255: alpha 200 gives 55, or 0x37, in the top byte.
    EXPECT_EQ(((255u - 200) << 24) | 0x112233u, quads[0].Quad.Diffuse);
    // Shifted by half a pixel, the quad spans -0.5 to 63.5 and so encloses the whole coordinates 0
    // to 63.
    EXPECT_FLOAT_EQ(-0.5f, quads[0].Quad.Corner[0].X);
    EXPECT_FLOAT_EQ(64 - 0.5f, quads[0].Quad.Corner[3].X) << "the whole surface, not the rectangle";
    EXPECT_FLOAT_EQ(48 - 0.5f, quads[0].Quad.Corner[3].Y);
    EXPECT_EQ(eTextureOp::Modulate, quads[0].Quad.ColorOp);
}

}  // namespace
