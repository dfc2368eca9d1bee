// The bundled project's first stage with a background of the maker's own
// that has black areas (black is the project's transparent colour), in each
// form of picture, played on the real displays while the hero walks over
// them. The first background layer is drawn opaque: its black pixels show
// black, so every frame writes the whole screen and nothing of an earlier
// frame is left behind, and the Direct3D frame is DirectDraw's. With
// MQ_SCREEN_DIR set the frames are captured (DarkBackground_*.bmp).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayRig.h"
#include "support/BmpBuilder.h"

namespace {

constexpr int32_t kBackWidth = 640;
constexpr int32_t kBackHeight = 480;

// The cells in a picture of indexes: black at blackIndex, the colours at
// the first eight other indexes from firstColour on; index 0, when it is
// none of them, holds unused.
std::vector<uint8_t> IndexedCells(int32_t bits, int32_t blackIndex, int32_t firstColour, uint32_t unused)
{
    cBmpBuilder picture(kBackWidth, kBackHeight, bits);
    auto colour = [&picture](int32_t index, uint32_t c) {
        picture.Color(index, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    };
    colour(0, unused);
    int32_t indexes[8];
    for (int32_t i = 0, index = firstColour; i < 8; ++i, ++index) {
        index += index == blackIndex ? 1 : 0;
        indexes[i] = index;
        colour(index, kCellColours[i]);
    }
    colour(blackIndex, 0);
    for (int32_t y = 0; y < kBackHeight; ++y) {
        for (int32_t x = 0; x < kBackWidth; ++x) {
            picture.Pixel(x, y, static_cast<uint32_t>(IsBlackCell(x, y) ? blackIndex : indexes[(x / kCellWidth) % 8]));
        }
    }
    return picture.Bytes();
}

struct sDarkBackground {
    const char* Name;
    std::vector<uint8_t> (*Bytes)();
};

const sDarkBackground kBackgrounds[] = {
    {"Colour0", [] { return IndexedCells(8, 0, 1, 0); }},
    {"Black100", [] { return IndexedCells(8, 100, 1, 0xC80000); }},  // index 0 (red) unused
    {"Rgb24", [] { return CellPicture(kBackWidth, kBackHeight, 24); }},
    {"Rgb555", [] { return CellPicture(kBackWidth, kBackHeight, 16); }},
    {"FourBitBlack0", [] { return IndexedCells(4, 0, 1, 0); }},
    {"FourBitBlack1", [] { return IndexedCells(4, 1, 0, 0); }},  // index 0 one of the colours
    {"AllColour0", [] { return Rle8OfRowEnds(kBackWidth, kBackHeight); }},
};

std::string BackgroundName(const testing::TestParamInfo<sDarkBackground>& info)
{
    return info.param.Name;
}

// The frames of one play of the stage on one display: the last one as the
// play drew it over the frames before, and drawn again over a screen of a
// colour the stage never shows.
struct sDarkPlay {
    std::vector<uint8_t> OverTheFrameBefore;
    std::vector<uint8_t> OverAForeignColour;
};

// Plays the first stage with the background in place of its own, the hero
// walking right across the cells, and draws its last frame again.
void PlayOverDarkBackground(const sDarkBackground& background, bool bDirect3D, sDarkPlay& play)
{
    sPlayRig rig;
    OpenRig(rig, "", bDirect3D, nullptr);
    if (testing::Test::HasFatalFailure()) {
        CloseRig(rig);
        return;
    }
    ASSERT_TRUE(WriteFileBytes("bmp\\back\\Forest.bmp", background.Bytes()));
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, LoadRigStage(rig, FirstStagePath(), stage));
    stage.m_bStatusWindow = 1;
    cStage loaded = stage;
    {
        cScreenHost host(rig.Display, rig.Surfaces, rig.Fonts);
        cPlayScene scene(host);
        EnterStage(scene, rig, stage, loaded);
        ASSERT_TRUE(scene.m_Cast.HasHero());
        for (int32_t frame = 0; frame < 90; ++frame) {
            host.Press(kDirRight, 0);
            scene.m_State = kPlayRunning;
            scene.Frame();
            PresentFrame(rig.Display, rig.hWnd);
        }
        const sPlayFrame again = {.bLive = true, .bFrozen = true, .bWarning = false, .bCaption = false};
        scene.DrawPlay(again);
        play.OverTheFrameBefore = ReadBackBuffer(rig.Display, scene);
        DDFillRectColor(DDBackBuffer(rig.Display), 0, 0, 640, 480, kForeignColour);
        scene.DrawPlay(again);
        play.OverAForeignColour = ReadBackBuffer(rig.Display, scene);
    }
    const std::string name = std::string("DarkBackground_") + background.Name + "_" + DisplayName(bDirect3D);
    SaveScreen(name, play.OverTheFrameBefore);
    SaveScreen(name + "_OverAForeignColour", play.OverAForeignColour);
    CloseRig(rig);
}

class cDarkBackgroundFrame : public testing::TestWithParam<std::tuple<sDarkBackground, bool>> {};

// A frame drawn over the frame before and the same frame drawn over a
// screen of another colour are the same picture: the frame writes every
// pixel, the black areas included.
TEST_P(cDarkBackgroundFrame, HoldsOnlyWhatTheFrameDraws)
{
    const auto& [background, bDirect3D] = GetParam();
    sDarkPlay play;
    PlayOverDarkBackground(background, bDirect3D, play);
    if (HasFatalFailure()) {
        return;
    }
    const sScreenDifference d = CompareScreens(play.OverTheFrameBefore, play.OverAForeignColour);
    EXPECT_EQ(0u, d.Pixels) << "first at " << d.First;
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, cDarkBackgroundFrame,
                         testing::Combine(testing::ValuesIn(kBackgrounds), testing::Values(true, false)),
                         [](const testing::TestParamInfo<std::tuple<sDarkBackground, bool>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    DisplayName(std::get<1>(info.param));
                         });

class cDarkBackgroundDisplays : public testing::TestWithParam<sDarkBackground> {};

// The same play gives the same last frame in both displays.
TEST_P(cDarkBackgroundDisplays, Direct3DShowsWhatDirectDrawShows)
{
    sDarkPlay plays[2];
    for (bool bDirect3D : {true, false}) {
        PlayOverDarkBackground(GetParam(), bDirect3D, plays[bDirect3D ? 0 : 1]);
        if (HasFatalFailure()) {
            return;
        }
    }
    const sScreenDifference d = CompareScreens(plays[0].OverTheFrameBefore, plays[1].OverTheFrameBefore);
    EXPECT_EQ(0u, d.Pixels) << "first at " << d.First;
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, cDarkBackgroundDisplays, testing::ValuesIn(kBackgrounds), BackgroundName);

}  // namespace
