// The bundled project's first stage played and drawn by the real display,
// in Direct3D and in DirectDraw: the status window, a message window, a
// hit spark, shots and a screen effect over the stage. With MQ_SCREEN_DIR
// set the window is captured into that folder (PlayScreen_Direct3D.bmp,
// PlayScreen_DirectDraw.bmp) to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayRig.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/UiHelpers.h"

namespace {

constexpr const char* kMessage =
    "\x82\xd9\x82\xb5\x82\xad\x82\xb8\x82\xcc\x90\x58\x82\xd6\x82\xe6\x82\xa4\x82\xb1\x82\xbb\x81\x49\n"
    "\x83\x58\x83\x65\x81\x5b\x83\x57\x95\xcf\x90\x94 #S1_3z.";  // ほしくずの森へようこそ！ / ステージ変数 #S1_3z.

// Three of the hero's star shots held in the air before it.
void AddStarShots(cPlayScene& scene, const cPlayer& hero)
{
    for (int32_t i = 0; i < 3; ++i) {
        cShotActor shot;
        shot.m_X = hero.m_X + 40 + 24 * i;
        shot.m_Y = hero.m_Y + 8;
        shot.m_Right = shot.m_X + 15;
        shot.m_Bottom = shot.m_Y + 15;
        shot.m_DrawW = shot.m_DrawH = 16;
        shot.m_Graphic = 1;
        shot.m_Shot.m_Faction = hero.m_Chara.m_Faction;
        shot.m_Shot.m_UseLife = 0;
        shot.m_Shot.m_UseRange = 0;
        shot.m_bNoGravity = 1;
        scene.m_Cast.AddShot(shot);
    }
}

// The distinct colours of every seventh pixel of every seventh row of a
// 640 x 480 capture (24 bits a pixel).
size_t SampledColours(const std::vector<uint8_t>& screen)
{
    auto pixel = [&screen](int32_t x, int32_t y) {
        const size_t at = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3;
        return static_cast<uint32_t>(screen[at] | (screen[at + 1] << 8) | (screen[at + 2] << 16));
    };
    std::vector<uint32_t> colours;
    for (int32_t y = 0; y < 480; y += 7) {
        for (int32_t x = 0; x < 640; x += 7) {
            colours.push_back(pixel(x, y));
        }
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours.size();
}

class cPlayScreen : public testing::TestWithParam<int32_t> {};

}  // namespace

TEST_P(cPlayScreen, TheFirstStageWithItsStatusAMessageASparkAndAScreenEffect)
{
    const bool bDirect3D = GetParam() != 0;
    // A wave over the whole screen, looping.
    cDbScrEffect wave;
    wave.m_nKind = kScrEffWaveH;
    const int32_t params[5] = {30, 6, 6, 2, 4};
    std::copy(params, params + 5, wave.m_nnParam);
    sPlayRig rig;
    OpenRig(rig, "", bDirect3D, &wave);
    if (HasFatalFailure()) {
        CloseRig(rig);
        return;
    }
    cGameSurfaces& surfaces = rig.Surfaces;
    HWND hWnd = rig.hWnd;

    cStage stage;
    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, LoadRigStage(rig, FirstStagePath(), stage));
    stage.m_bStatusWindow = 1;
    for (cSysStatusItem& item : SystemData.m_cgStatus) {
        item.m_bShow = 1;
    }
    loaded = stage;
    std::vector<uint8_t> screen;
    {
        cScreenHost host(rig.Display, surfaces, rig.Fonts);
        cPlayScene scene(host);
        EnterStage(scene, rig, stage, loaded);
        ASSERT_TRUE(scene.m_Cast.HasHero());
        scene.m_State = kPlayRunning;
        scene.m_Run.SetStageVar(1, 7);
        sTextObjSetup message;
        message.Text = kMessage;
        message.bSubstitute = 1;
        message.Position = kTextAtScreen;
        message.CellX = 5;
        message.CellY = 9;
        message.DisplayMode = kShowUntilEnd;
        scene.m_Overlays.m_Texts.emplace_back(scene.m_World, host, message);
        cPlayer& hero = scene.m_Cast.Hero();
        hero.ChangeHP(-1, true, true);
        AddStarShots(scene, hero);
        for (int32_t frame = 0; frame < 40; ++frame) {
            if (frame == 30) {
                scene.m_Overlays.AddHitEffect(1, hero.m_BodyBox, hero.m_BodyBox, 1);
                const int32_t last = static_cast<int32_t>(Database().m_cgScrEffect.size()) - 1;
                scene.m_Screen.m_ScreenEffect.StartScreen(scene.m_Data.EffectRuns(), last, kRunNormal, 1);
            }
            scene.m_State = kPlayRunning;
            scene.Frame();
            PresentFrame(rig.Display, hWnd);
            PumpFor(5);
        }
        EXPECT_FALSE(scene.m_Overlays.m_Effects.empty());
        EXPECT_EQ(scene.m_Cast.m_Shots.size(), 3u);
        EXPECT_EQ(surfaces.m_TextSurfaces.size(), 1u);
        PumpFor(100);
        screen = CaptureClient(hWnd, 640, 480).Pixels;
        scene.m_Overlays.ClearTextSurfaces();
        scene.m_Overlays.ClearPictures();
    }
    SaveScreen(bDirect3D ? "PlayScreen_Direct3D" : "PlayScreen_DirectDraw", screen);
    // The status window's strip at the top differs from the stage below it,
    // and the screen is not one colour.
    EXPECT_GT(SampledColours(screen), 8u);
    CloseRig(rig);
}

INSTANTIATE_TEST_SUITE_P(Modes, cPlayScreen, testing::Values(1, 0), [](const testing::TestParamInfo<int32_t>& info) {
    return std::string(info.param ? "Direct3D" : "DirectDraw");
});

namespace {

// The frame as it stands drawn again with the clock held, once with every
// Direct3D quad drawn alone in turn, once in runs: the back buffer must
// come out the same.
void DrawBothWays(cDisplay& display, cPlayScene& scene, const std::string& name)
{
    std::vector<uint8_t> screens[2];
    const size_t limits[2] = {1, 4096};
    for (int way = 0; way < 2; ++way) {
        DDSetSpriteBatchLimit(display, limits[way]);
        scene.DrawPlay({.bLive = true, .bFrozen = true, .bWarning = false, .bCaption = false});
        screens[way] = ReadBackBuffer(display, scene);
    }
    DDSetSpriteBatchLimit(display, 2048);
    SaveScreen(name + "_QuadByQuad", screens[0]);
    SaveScreen(name + "_InRuns", screens[1]);
    size_t differing = 0;
    for (size_t i = 0; i < screens[0].size(); ++i) {
        differing += screens[0][i] != screens[1][i];
    }
    EXPECT_EQ(0u, differing) << name;
}

}  // namespace

// The heavy stage (MakeSample --heavy) on Direct3D, once its enemies' shots
// fly and again under the wave: the frame drawn in runs of sprites shows
// what the frame drawn quad by quad shows. With MQ_SCREEN_DIR set both are
// captured (HeavyStage_*.bmp) to be looked at.
TEST(cHeavyPlayScreen, TheFrameDrawnInRunsShowsWhatItShowsDrawnQuadByQuad)
{
    sPlayRig rig;
    OpenRig(rig, "--heavy ", true, nullptr);
    if (HasFatalFailure()) {
        CloseRig(rig);
        return;
    }
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, LoadRigStage(rig, "data\\stg4\\Heavy.stg4_533", stage));
    cStage loaded = stage;
    {
        cScreenHost host(rig.Display, rig.Surfaces, rig.Fonts);
        cPlayScene scene(host);
        EnterStage(scene, rig, stage, loaded);
        ASSERT_TRUE(scene.m_Cast.HasHero());
        bool bShotsSeen = false;
        bool bWaveSeen = false;
        for (int32_t frame = 0; frame < 900 && !bWaveSeen; ++frame) {
            scene.m_State = kPlayRunning;
            scene.Frame();
            PresentFrame(rig.Display, rig.hWnd);
            if (!bShotsSeen && scene.m_Cast.m_Shots.size() >= 100) {
                bShotsSeen = true;
                DrawBothWays(rig.Display, scene, "HeavyStage_Shots");
            } else if (bShotsSeen && scene.m_Screen.m_ScreenEffect.Type() == kScrEffWaveH) {
                bWaveSeen = true;
                DrawBothWays(rig.Display, scene, "HeavyStage_Wave");
            }
        }
        EXPECT_TRUE(bShotsSeen);
        EXPECT_TRUE(bWaveSeen);
    }
    CloseRig(rig);
}
