// The turned picture and the lens pixel for pixel: every case's output is
// hashed and compared with the value the rules gave when they were settled,
// the same in the 64-bit and the 32-bit (SSE2) builds. A change of any one
// pixel in any case changes its hash.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/RotateLens.h"

namespace {

struct sHashBuffer {
    std::vector<uint8_t> Bytes;
    sPixelBuffer View;
    // Pseudo-random pixels from the seed; every seventh byte 0 makes
    // transparent pixels in every pixel size.
    sHashBuffer(int32_t w, int32_t h, int32_t bytesPerPixel, uint32_t seed)
    {
        Bytes.resize(static_cast<size_t>(w) * h * bytesPerPixel);
        for (uint8_t& b : Bytes) {
            seed = seed * 1664525u + 1013904223u;
            b = (seed >> 24) % 7 == 0 ? 0 : static_cast<uint8_t>(seed >> 16);
        }
        View = {Bytes.data(), w, w, h, bytesPerPixel};
    }
    uint64_t Hash() const
    {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : Bytes) {
            h = (h ^ b) * 1099511628211ull;
        }
        return h;
    }
};

// Transparent pixel: zero in every size.
constexpr uint32_t kHashKey = 0;

// The source and the destination of a case: a 640 x 480 screen each, or a
// small 83 x 59 source and 97 x 71 destination.
struct sHashPair {
    sHashPair(bool bScreen, int32_t bytesPerPixel)
        : Src(bScreen ? 640 : 83, bScreen ? 480 : 59, bytesPerPixel, 7),
          Dest(bScreen ? 640 : 97, bScreen ? 480 : 71, bytesPerPixel, 11)
    {
    }
    sHashBuffer Src;
    sHashBuffer Dest;
};

struct sRotateCase {
    const char* Name;
    bool bScreen;
    int32_t Bytes;
    int32_t X, Y, W, H, Px, Py, Angle, Sx, Sy;
    bool bKeyed;
    uint64_t Hash;
};

class RotateHash : public ::testing::TestWithParam<sRotateCase> {};

TEST_P(RotateHash, EveryPixelAsSettled)
{
    const sRotateCase& c = GetParam();
    sHashPair pair(c.bScreen, c.Bytes);
    RotatePixels({pair.Dest.View, pair.Src.View, {c.X, c.Y, c.W, c.H, c.Sx, c.Sy}, c.bKeyed}, {c.Px, c.Py, c.Angle},
                 kHashKey);
    EXPECT_EQ(c.Hash, pair.Dest.Hash()) << std::hex << pair.Dest.Hash();
}

// The screens are turned about their centre, as the screen effect turns them.
const sRotateCase kRotateCases[] = {
    {"screen30", true, 4, 320, 240, 640, 480, 320, 240, 30, 0, 0, false, 0x6063a5b4ee4999c9ull},
    {"screen137", true, 4, 320, 240, 640, 480, 320, 240, 137, 0, 0, false, 0x673e18fd26ffe932ull},
    {"screenMinus200", true, 4, 320, 240, 640, 480, 320, 240, -200, 0, 0, false, 0x384521282f2a6b8cull},
    {"screen359", true, 4, 320, 240, 640, 480, 320, 240, 359, 0, 0, false, 0xb55ea2c3336873bcull},
    {"screenSixteenBits", true, 2, 320, 240, 640, 480, 320, 240, 45, 0, 0, false, 0xc38ce53424a2c66aull},
    {"centre45", false, 1, 48, 35, 83, 59, 41, 29, 45, 0, 0, false, 0x64d457b0184992d2ull},
    {"quarter", false, 2, 48, 35, 83, 59, 41, 29, 90, 0, 0, true, 0xf83ac2413d48296dull},
    {"offPivot", false, 3, 10, 60, 50, 40, 5, 35, 211, 12, 9, true, 0xaa42f89f2ed3aa16ull},
    {"pastTheSource", false, 4, 90, 5, 70, 50, 60, 10, -73, 40, 30, false, 0x1144dc66c4e4fffbull},
    {"negativeSource", false, 4, 30, 30, 60, 60, 30, 30, 17, -20, -10, true, 0x2335067c717c8e18ull},
    {"offTheDest", false, 1, -30, 80, 83, 59, 41, 29, 300, 0, 0, true, 0x99aff4578c19d934ull},
};

INSTANTIATE_TEST_SUITE_P(Cases, RotateHash, ::testing::ValuesIn(kRotateCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct sLensCase {
    const char* Name;
    bool bScreen;
    int32_t Bytes;
    int32_t Cx, Cy, R, D, Scx, Scy, DisplayW, DisplayH;
    bool bInPlace;
    uint64_t Hash;
};

class LensHash : public ::testing::TestWithParam<sLensCase> {};

TEST_P(LensHash, EveryPixelAsSettled)
{
    const sLensCase& c = GetParam();
    sHashPair pair(c.bScreen, c.Bytes);
    const sPixelBuffer& from = c.bInPlace ? pair.Dest.View : pair.Src.View;
    LensPixels(pair.Dest.View, from, {c.Cx, c.Cy, c.R, c.D, c.Scx, c.Scy}, c.DisplayW, c.DisplayH, kHashKey);
    EXPECT_EQ(c.Hash, pair.Dest.Hash()) << std::hex << pair.Dest.Hash();
}

// The screens' lenses reach their far corner from the centre, as the screen
// effect draws them.
const sLensCase kLensCases[] = {
    {"screenShallow", true, 4, 320, 240, 565, 40, 320, 240, 640, 480, false, 0x233b543a120ecb2dull},
    {"screenDeep", true, 4, 320, 240, 565, 900, 320, 240, 640, 480, false, 0xd2bed14ebc854282ull},
    {"screenOffCentre", true, 4, 100, 400, 752, 300, 100, 400, 640, 480, false, 0xa4236ec761fe3cf1ull},
    {"screenNoDepth", true, 4, 320, 240, 565, 0, 320, 240, 640, 480, false, 0xf812829686826383ull},
    {"screenSixteenBits", true, 2, 500, 100, 678, 170, 500, 100, 640, 480, false, 0x9907e2ab24d68cf7ull},
    {"small1", false, 1, 48, 35, 30, 20, 41, 29, 83, 59, false, 0x04e7b27f8684cf45ull},
    {"small2", false, 2, 10, 60, 45, 60, 30, 20, 83, 59, false, 0x328d2582765f9a03ull},
    {"small3", false, 3, 90, 5, 25, 7, 70, 50, 83, 59, false, 0x74ad4f0ab356546aull},
    {"rimOnly", false, 4, 48, 35, 20, 0, 41, 29, 83, 59, false, 0x1aab9fcaa59abfefull},
    {"smallDisplay", false, 4, 48, 35, 40, 25, 41, 29, 50, 30, false, 0x725fcd9e2f66c2a4ull},
    {"outsideTheDest", false, 2, -20, 80, 60, 30, 41, 29, 83, 59, false, 0x3fbb9120e0888abbull},
    {"inPlace", false, 4, 48, 35, 30, 20, 48, 35, 97, 71, true, 0x03a932e385448435ull},
};

INSTANTIATE_TEST_SUITE_P(Cases, LensHash, ::testing::ValuesIn(kLensCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
