// The screen effect 回転 held at 30 degrees over the bundled project's
// first stage, whose background of the maker's own is half black (the
// project's transparent colour), on the real displays. The turned screen
// keeps its black: Direct3D turns it as one quad and DirectDraw pixel by
// pixel, so the two may take a neighbouring pixel of the screen here and
// there, but the colours they show are the same, and the screen around the
// turned picture shows the effect's dark colour on both. With MQ_SCREEN_DIR
// set the frames are captured (RotationEffect_*.bmp).

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "PlayRig.h"

namespace {

constexpr int32_t kTurnDegrees = 30;

// The frames of one play on one display: the last one as the play drew it
// over the frames before, and drawn again over a screen of a colour the
// stage never shows.
struct sTurnedPlay {
    std::vector<uint8_t> OverTheFrameBefore;
    std::vector<uint8_t> OverAForeignColour;
};

// Plays the first stage with the half-black background while the hero
// walks right, the screen turned by the effect held at 30 degrees, and
// draws its last frame again.
void PlayTurned(bool bDirect3D, sTurnedPlay& play)
{
    cDbScrEffect turn;
    turn.m_nKind = kScrEffRotate;
    const int32_t params[5] = {60, kTurnDegrees, kTurnDegrees, kTurnDegrees, kTurnDegrees};
    std::copy(params, params + 5, turn.m_nnParam);
    sPlayRig rig;
    OpenRig(rig, "", bDirect3D, &turn);
    if (testing::Test::HasFatalFailure()) {
        CloseRig(rig);
        return;
    }
    ASSERT_TRUE(WriteFileBytes("bmp\\back\\Forest.bmp", CellPicture(640, 480, 24)));
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, LoadRigStage(rig, FirstStagePath(), stage));
    cStage loaded = stage;
    {
        cScreenHost host(rig.Display, rig.Surfaces, rig.Fonts);
        cPlayScene scene(host);
        EnterStage(scene, rig, stage, loaded);
        ASSERT_TRUE(scene.m_Cast.HasHero());
        const int32_t last = static_cast<int32_t>(Database().m_cgScrEffect.size()) - 1;
        scene.m_Screen.m_ScreenEffect.StartScreen(scene.m_Data.EffectRuns(), last, kRunNormal, 1);
        for (int32_t frame = 0; frame < 30; ++frame) {
            host.Press(kDirRight, 0);
            scene.m_State = kPlayRunning;
            scene.Frame();
            PresentFrame(rig.Display, rig.hWnd);
        }
        ASSERT_EQ(kScrEffRotate, scene.m_Screen.m_ScreenEffect.Type());
        ASSERT_EQ(kTurnDegrees, static_cast<int32_t>(scene.m_Screen.m_ScreenEffect.m_Current));
        const sPlayFrame again = {.bLive = true, .bFrozen = true, .bWarning = false, .bCaption = false};
        scene.DrawPlay(again);
        play.OverTheFrameBefore = ReadBackBuffer(rig.Display, scene);
        DDFillRectColor(DDBackBuffer(rig.Display), 0, 0, 640, 480, kForeignColour);
        scene.DrawPlay(again);
        play.OverAForeignColour = ReadBackBuffer(rig.Display, scene);
    }
    const std::string name = std::string("RotationEffect_") + DisplayName(bDirect3D);
    SaveScreen(name, play.OverTheFrameBefore);
    SaveScreen(name + "_OverAForeignColour", play.OverAForeignColour);
    CloseRig(rig);
}

// How many pixels of a 640 x 480 capture show each colour.
std::map<uint32_t, size_t> ColourCounts(const std::vector<uint8_t>& screen)
{
    std::map<uint32_t, size_t> counts;
    for (size_t i = 0; i + 2 < screen.size(); i += 3) {
        ++counts[screen[i] | (screen[i + 1] << 8) | (screen[i + 2] << 16)];
    }
    return counts;
}

class cRotationEffectFrame : public testing::TestWithParam<bool> {};

// A frame drawn over the frame before and the same frame drawn over a
// screen of another colour are the same picture.
TEST_P(cRotationEffectFrame, HoldsOnlyWhatTheFrameDraws)
{
    sTurnedPlay play;
    PlayTurned(GetParam(), play);
    if (HasFatalFailure()) {
        return;
    }
    const sScreenDifference d = CompareScreens(play.OverTheFrameBefore, play.OverAForeignColour);
    EXPECT_EQ(0u, d.Pixels) << "first at " << d.First;
}

INSTANTIATE_TEST_SUITE_P(Displays, cRotationEffectFrame, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(DisplayName(info.param)); });

// The turned screens of both displays show each colour on as many pixels,
// but for the few where a neighbour stands in (under a hundredth of the
// screen): black keeps its pixels, and the dark colour shows only around
// the turned picture.
TEST(cRotationEffectDisplays, Direct3DShowsWhatDirectDrawShows)
{
    sTurnedPlay plays[2];
    for (bool bDirect3D : {true, false}) {
        PlayTurned(bDirect3D, plays[bDirect3D ? 0 : 1]);
        if (HasFatalFailure()) {
            return;
        }
    }
    const std::map<uint32_t, size_t> direct3D = ColourCounts(plays[0].OverTheFrameBefore);
    const std::map<uint32_t, size_t> directDraw = ColourCounts(plays[1].OverTheFrameBefore);
    std::map<uint32_t, size_t> colours = direct3D;
    colours.insert(directDraw.begin(), directDraw.end());
    size_t changed = 0;
    std::string largest;
    size_t largestChange = 0;
    for (const auto& entry : colours) {
        const uint32_t colour = entry.first;
        const size_t a = direct3D.count(colour) ? direct3D.at(colour) : 0;
        const size_t b = directDraw.count(colour) ? directDraw.at(colour) : 0;
        const size_t change = a > b ? a - b : b - a;
        changed += change;
        if (change > largestChange) {
            largestChange = change;
            char rgb[16];
            std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(colour));
            largest = std::string(rgb) + " on " + std::to_string(a) + " pixels against " + std::to_string(b);
        }
    }
    // Each pixel that shows another colour counts twice, once for each.
    EXPECT_LT(changed / 2, 640u * 480u / 100u) << "the colour most apart: " << largest;
}

}  // namespace
