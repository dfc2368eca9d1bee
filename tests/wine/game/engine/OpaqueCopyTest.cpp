// A copy with flags 0 writes its whole rectangle on a real display: where
// the picture has the transparent colour the rectangle shows that colour,
// not what was under it, also for a picture loaded without the colour key
// (as the first background layer and the status window are) and while
// drawing goes to Direct3D's virtual back buffer. A rectangle larger than
// the picture (a maker's status window or title smaller than its place)
// shows the picture once and leaves the rest as it was. (A keyed picture
// on the back buffer is the display tests' scene.)

#include "DisplayFixture.h"

namespace {

constexpr int32_t kUnder = 40;   // the screen before the copy
constexpr int32_t kShown = 70;   // the picture's other colour
constexpr int32_t kLeft = 100;
constexpr int32_t kTop = 100;
constexpr int32_t kSize = 64;

struct sOpaqueCopy {
    const char* Name;
    int32_t bColorKey;       // the picture is loaded with the colour key
    bool bVirtual;           // drawn on the virtual back buffer, then shown
    bool bWhollyTransparent; // every pixel the transparent colour
    int32_t Place = kSize;   // the copy's width and height: a larger one reaches past the picture
};

const sOpaqueCopy kCopies[] = {
    {"Unkeyed", 0, false, false},
    {"UnkeyedVirtual", 0, true, false},
    {"KeyedVirtual", 1, true, false},
    {"WhollyTransparent", 0, false, true},
    {"SmallerThanItsPlace", 0, false, false, 3 * kSize},
    {"SmallerThanItsPlaceVirtual", 0, true, false, 3 * kSize},
};

// The picture's colour at (x, y): the left half transparent (colour 0).
int32_t PictureColour(const sOpaqueCopy& copy, int32_t x)
{
    return copy.bWhollyTransparent || x < kSize / 2 ? 0 : kShown;
}

class cOpaqueCopyTest : public cDisplayFixture,
                        public testing::WithParamInterface<std::tuple<sMode, sOpaqueCopy>> {};

TEST_P(cOpaqueCopyTest, ShowsTheTransparentColourNotWhatWasUnder)
{
    const auto& [mode, copy] = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    const std::string path = m_Dir.File("Opaque.bmp");
    ASSERT_TRUE(WriteFileBytes(path, MakeBitmap8(kSize, kSize, TestPalette(), [&](int32_t x, int32_t) {
                                   return static_cast<uint8_t>(PictureColour(copy, x));
                               })));
    DDSURFACEDATA picture;
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(m_Screen);
    o.bColorKey = copy.bColorKey;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(m_Screen, &picture, path.c_str(), o)) << LogText();
    DDSURFACEDATA* screen = DDBackBuffer(m_Screen);
    DDFillRect(screen, 0, 0, 640, 480, kUnder);
    if (copy.bVirtual) {
        DDUseVirBackBuffer(m_Screen, 1);
        DDFillRect(screen, 0, 0, 640, 480, kUnder);
    }
    DDBlt(screen, kLeft, kTop, copy.Place, copy.Place, &picture, 0, 0, kBltAll);
    if (copy.bVirtual) {
        DDUseVirBackBuffer(m_Screen, 0);
    }
    {
        cReadBack rb(mode, screen);
        ASSERT_TRUE(rb.IsLocked());
        int32_t mismatches = 0;
        std::string first;
        for (int32_t y = kTop - 2; y < kTop + copy.Place + 2; ++y) {
            for (int32_t x = kLeft - 2; x < kLeft + copy.Place + 2; ++x) {
                const bool bInside = x >= kLeft && x < kLeft + kSize && y >= kTop && y < kTop + kSize;
                const int32_t want = bInside ? PictureColour(copy, x - kLeft) : kUnder;
                if (!rb.Matches(x, y, want) && mismatches++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y) + " holds " + std::to_string(rb.Raw(x, y)) +
                            " for colour " + std::to_string(want);
                }
            }
        }
        EXPECT_EQ(0, mismatches) << "first at " << first;
    }
    DDReleaseSurface(&picture);
}

// Every Direct3D mode, and DirectDraw, whose copies are the rule's own.
const std::vector<sMode> kOpaqueCopyModes =
    ModesWhere([](const sMode& m) { return m.bDirect3D != 0 || m.WindowMode != 0; });

INSTANTIATE_TEST_SUITE_P(Copies, cOpaqueCopyTest,
                         testing::Combine(testing::ValuesIn(kOpaqueCopyModes), testing::ValuesIn(kCopies)),
                         [](const testing::TestParamInfo<std::tuple<sMode, sOpaqueCopy>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace
