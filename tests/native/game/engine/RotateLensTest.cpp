// The rotation's fixed-point pixel path and quad, and the lens.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "SoftwareDisplay.h"
#include "game/engine/RecordingBackend.h"
#include "game/engine/RotateLens.h"

namespace {

struct sLensBuffer {
    std::vector<uint8_t> Bytes;
    sPixelBuffer View;
    sLensBuffer(int32_t w, int32_t h, uint8_t fill = 0)
    {
        Bytes.assign(static_cast<size_t>(w) * h, fill);
        View = {Bytes.data(), w, w, h, 1};
    }
};

TEST(RotationTest, FixedPointFactorsTruncateTowardZero)
{
    // The degree factor lies slightly below pi / 180: sin 30 * 1024 = 511.99...
    EXPECT_EQ(511, RotationFactors(30).S);
    EXPECT_EQ(886, RotationFactors(30).C);
    EXPECT_EQ(1024, RotationFactors(90).S);
    EXPECT_EQ(0, RotationFactors(90).C);
    EXPECT_EQ(-511, RotationFactors(-30).S);
}

// Angle 0 about the centre puts the picture at (x - w/2, y - h/2).
TEST(RotationTest, AngleZeroReproducesThePicture)
{
    sLensBuffer src(6, 4);
    for (int32_t i = 0; i < 24; ++i) {
        src.Bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    }
    sLensBuffer dest(20, 20);
    RotatePixels({dest.View, src.View, {10, 10, 6, 4, 0, 0}, false}, {3, 2, 0}, 0);
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            const bool bInside = x >= 7 && x < 13 && y >= 8 && y < 12;
            const uint32_t expect = bInside ? src.View.Get(x - 7, y - 8) : 0u;
            EXPECT_EQ(expect, dest.View.Get(x, y)) << x << "," << y;
        }
    }
}

TEST(RotationTest, AQuarterTurnSwapsWidthAndHeight)
{
    // A 40 x 20 picture of 1s turned by 90 degrees covers 20 x 40.
    sLensBuffer src(40, 20, 1);
    sLensBuffer dest(100, 100);
    RotatePixels({dest.View, src.View, {50, 50, 40, 20, 0, 0}, false}, {20, 10, 90}, 0);
    int32_t left = 100, right = -1, top = 100, bottom = -1;
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            if (dest.View.Get(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(20, right - left + 1);
    EXPECT_EQ(40, bottom - top + 1);
}

TEST(RotationTest, KeyedCopiesLeaveTransparentPixelsAndClipAtTheEdge)
{
    sLensBuffer src(4, 4, 5);
    src.View.Set(0, 0, 7);
    sLensBuffer dest(4, 4, 9);
    // Centre at the destination's corner: only the picture's lower right quarter lands.
    RotatePixels({dest.View, src.View, {0, 0, 4, 4, 0, 0}, true}, {2, 2, 0}, 7);
    EXPECT_EQ(5u, dest.View.Get(0, 0));
    EXPECT_EQ(5u, dest.View.Get(1, 1));
    EXPECT_EQ(9u, dest.View.Get(2, 2));
    sLensBuffer whole(4, 4, 9);
    RotatePixels({whole.View, src.View, {2, 2, 4, 4, 0, 0}, true}, {2, 2, 0}, 7);
    EXPECT_EQ(9u, whole.View.Get(0, 0)) << "the transparent pixel is left out";
    RotatePixels({whole.View, src.View, {2, 2, 4, 4, 0, 0}, false}, {2, 2, 0}, 7);
    EXPECT_EQ(7u, whole.View.Get(0, 0)) << "unkeyed it is copied";
}

TEST(RotationTest, TheDirect3DQuadTurnsItsCornersAboutThePivot)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32);
    DDSURFACEDATA* src = display.Surface(40, 20);
    cRecordingBackend rec(display, display.Backend());
    rec.SetDeviceSurfaces(true);
    EXPECT_TRUE(DDBltRotate(DDBackBuffer(display), 30, 25, 40, 20, 20, 10, 90, src, 0, 0, kBltKeyed));
    const std::vector<sDrawCall> quads = rec.Calls(eDrawOp::Quad);
    ASSERT_EQ(1u, quads.size());
    const double theta = 90 * (3.14159265358979 / 180.0);
    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));
    // Top-left corner (u, v) = (-20, -10).
    EXPECT_FLOAT_EQ(30 - 0.5f + c * -20 - s * -10, quads[0].Quad.Corner[0].X);
    EXPECT_FLOAT_EQ(25 - 0.5f + s * -20 + c * -10, quads[0].Quad.Corner[0].Y);
    // Bottom-right corner (20, 10).
    EXPECT_FLOAT_EQ(30 - 0.5f + c * 20 - s * 10, quads[0].Quad.Corner[3].X);
    EXPECT_EQ(DDDisplay(display).BltColor, quads[0].Quad.Diffuse);
}

TEST(LensTest, TheSphereAndItsOffsets)
{
    EXPECT_EQ(5, LensSphereRadius(3, 4));
    // r = 3, d = 4: row offset 3 has s = 4 and maps to itself; row 1 to
    // trunc(4 / sqrt(24) + 0.5) = 1; the centre to itself.
    EXPECT_EQ(3, LensSourceOffset(3, 0, 4, 5).Row);
    EXPECT_EQ(1, LensSourceOffset(1, 0, 4, 5).Row);
    EXPECT_EQ(0, LensSourceOffset(0, 0, 4, 5).Row);
    // Negative offsets are truncated toward zero after adding one half:
    // -2 * 4 / sqrt(25 - 4 - 9) = -2.31 -> -1.
    EXPECT_EQ(-1, LensSourceOffset(-2, -3, 4, 5).Row);
    // d = 0: inside the rim every offset is 0, the rim keeps its own.
    EXPECT_EQ(0, LensSourceOffset(6, 0, 0, 10).Row);
    EXPECT_EQ(6, LensSourceOffset(6, 8, 0, 10).Row);
    EXPECT_EQ(8, LensSourceOffset(6, 8, 0, 10).Column);
}

TEST(LensTest, WithoutDepthTheDiscTakesTheCentrePixel)
{
    sLensBuffer src(40, 40);
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
            src.View.Set(x, y, static_cast<uint32_t>(1 + (x + y) % 200));
        }
    }
    sLensBuffer dest(40, 40);
    LensPixels(dest.View, src.View, {20, 20, 10, 0, 20, 20}, 40, 40, 255);
    EXPECT_EQ(src.View.Get(20, 20), dest.View.Get(23, 24));
    EXPECT_EQ(src.View.Get(26, 28), dest.View.Get(26, 28)) << "on the rim (6, 8)";
    EXPECT_EQ(0u, dest.View.Get(29, 29)) << "outside the disc";
}

TEST(LensTest, TransparentSourcePixelsAndPositionsOutsideTheDisplayAreSkipped)
{
    sLensBuffer src(10, 10, 3);
    src.View.Set(5, 5, 7);
    sLensBuffer dest(10, 10, 9);
    // A lens at the corner: rows and columns outside the destination are skipped.
    LensPixels(dest.View, src.View, {0, 0, 3, 4, 0, 0}, 10, 10, 7);
    EXPECT_EQ(3u, dest.View.Get(0, 0));
    LensPixels(dest.View, src.View, {5, 5, 3, 4, 5, 5}, 10, 10, 7);
    EXPECT_EQ(9u, dest.View.Get(5, 5)) << "the transparent colour is always left out";
    // The source is limited to the display size, here 6 x 6.
    sLensBuffer clipped(10, 10, 9);
    LensPixels(clipped.View, src.View, {5, 5, 3, 4, 5, 5}, 6, 6, 7);
    EXPECT_EQ(9u, clipped.View.Get(7, 7));
    // A display of no size (or less) has no pixel to read.
    for (const auto& [w, h] : {std::pair(-4, 10), std::pair(10, -4), std::pair(0, 10)}) {
        sLensBuffer none(10, 10, 9);
        LensPixels(none.View, src.View, {5, 5, 3, 4, 5, 5}, w, h, 7);
        EXPECT_EQ(sLensBuffer(10, 10, 9).Bytes, none.Bytes) << w << " x " << h;
    }
}

TEST(LensTest, ParametersThatDescribeNoLensAreRefused)
{
    cSoftwareDisplay display(eDisplayRegime::DirectDraw8);
    DDSURFACEDATA* src = display.Surface(8, 8);
    EXPECT_FALSE(DDBltLens(DDBackBuffer(display), 4, 4, -1, 4, src, 4, 4, 0));
    EXPECT_FALSE(DDBltLens(DDBackBuffer(display), 4, 4, 3, -1, src, 4, 4, 0));
    EXPECT_FALSE(DDBltLens(DDBackBuffer(display), 4, 4, 0, 4, src, 4, 4, 0)) << "r = 0: e = d";
    EXPECT_TRUE(DDBltLens(DDBackBuffer(display), 4, 4, 3, 4, src, 4, 4, 0));
}

}  // namespace
