// The screen effects over the composed play screen, the screen colour
// change and the hero's sight surfaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "native/game/play/DrawFixture.h"

namespace {

// A play scene whose screen effect 1 is of a kind with its parameters.
struct sScreenRoom {
    explicit sScreenRoom(int32_t kind, std::vector<int32_t> params, int32_t runType = kRunNormal,
                         eDisplayRegime regime = eDisplayRegime::DirectDraw32)
        : f(std::vector<std::string>{"P"}, regime)
    {
        f.Stage.m_bStatusWindow = 0;
        f.Db.m_cgScrEffect.resize(2);
        f.Db.m_cgScrEffect[1].m_nKind = kind;
        for (size_t i = 0; i < params.size(); ++i) {
            f.Db.m_cgScrEffect[1].m_nnParam[i] = params[i];
        }
        runs.Build(f.Db);
        f.Scene.m_Data.m_Project.pEffectRuns = &runs;
        f.Scene.m_Screen.m_ScreenEffect.StartScreen(f.Scene.m_Data.EffectRuns(), 1, runType, 0);
    }
    cEffectRun& Run() { return f.Scene.m_Screen.m_ScreenEffect; }
    // The copies of one frame from a work surface back onto the screen.
    std::vector<sDrawCall> Frame(int32_t row, int32_t bFrozen = 0)
    {
        f.Record();
        f.Frame(bFrozen);
        return f.CopiesFrom(f.Row(row));
    }

    sDrawFixture f;
    cEffectRunTables runs;
};

}  // namespace

TEST(ScreenEffect, MoveSlidesTheScreenToItsEndPoint)
{
    sScreenRoom room(kScrEffMove, {10, 0, 0, 640, 0});
    std::vector<int32_t> xs;
    while (room.Run().IsRunning() && xs.size() < 100) {
        const auto copies = room.Frame(kSurfaceWorkA);
        ASSERT_EQ(copies.size(), 1u);  // the screen put back moved
        xs.push_back(copies[0].X);
    }
    // Each frame's offset comes from the clock of the frame before; the
    // clock is compared truncated, so it runs on until it reads 11.
    ASSERT_EQ(xs.size(), 67u);
    EXPECT_EQ(xs[0], 0);
    double t = 0.0;
    for (size_t k = 1; k < xs.size(); ++k) {
        EXPECT_EQ(xs[k], static_cast<int32_t>(640.0 / 10 * t)) << k;
        t += 1.0 / 6.0;
    }
    // Sixty steps of 1/6 fall just short of 10: the screen stands a dot
    // short of its end, and passes it on the next frame.
    EXPECT_EQ(xs[61], 639);
    EXPECT_GE(xs[62], 640);
    // Past its end the screen is drawn as it is again.
    EXPECT_TRUE(room.Frame(kSurfaceWorkA).empty());
}

TEST(ScreenEffect, TheReverseMoveStartsAtTheEndPoint)
{
    sScreenRoom room(kScrEffMove, {10, 0, 0, 640, 0}, kRunReversed);
    EXPECT_EQ(room.Frame(kSurfaceWorkA)[0].X, 640);
    room.Frame(kSurfaceWorkA);
    EXPECT_EQ(room.Frame(kSurfaceWorkA)[0].X, 640 - 11);
}

TEST(ScreenEffect, ShakeSwingsToEachSideTheGivenNumberOfTimes)
{
    sScreenRoom room(kScrEffShakeH, {10, 4, 4});
    int32_t turns = 0;
    int32_t lastDirection = 0;
    while (room.Run().IsRunning()) {
        const auto copies = room.Frame(kSurfaceWorkA);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_LE(std::abs(copies[0].X), 4);
        if (room.Run().m_Counter != lastDirection) {
            ++turns;
            lastDirection = room.Run().m_Counter;
        }
    }
    EXPECT_EQ(turns, 8);  // out to +4 and back to -4, four times
}

TEST(ScreenEffect, SplitStripsAreTheScreenDividedRoundedUp)
{
    sScreenRoom room(kScrEffSplitH, {10, 3, 30, 7});
    const auto copies = room.Frame(kSurfaceWorkA);
    ASSERT_EQ(copies.size(), 480u / 69);
    EXPECT_EQ(copies[0].H, 69);
    EXPECT_EQ(std::abs(copies[0].X), 3);
}

TEST(ScreenEffect, TheWavePhaseComesRoundAfter360Frames)
{
    sScreenRoom room(kScrEffWaveV, {10000, 10, 10, 2, 0});
    for (int32_t frame = 0; frame < 360; ++frame) {
        room.Frame(kSurfaceWorkA);
    }
    EXPECT_EQ(room.Run().m_Counter, 0);
}

TEST(ScreenEffect, TheCircleReachesTheFarEdgesFromTheHero)
{
    sScreenRoom room(kScrEffCircle, {10, 1000, 1000, 4});
    cPlayer& hero = room.f.Scene.m_Cast.Hero();
    hero.m_X = room.f.Scene.m_Field.m_ScrollX.m_Position + 100 - 16 + hero.m_DrawOffX;
    hero.m_Y = room.f.Scene.m_Field.m_ScrollY.m_Position + 100 - 16 + hero.m_DrawOffY;
    const auto copies = room.Frame(kSurfaceWorkA);
    int32_t left = 640, right = 0, top = 480;
    for (size_t i = 0; i < copies.size(); ++i) {
        left = std::min(left, copies[i].X);
        right = std::max(right, copies[i].X + copies[i].W);
        top = std::min(top, copies[i].Y);
    }
    // Half-extents 540 and 380 around (100, 100).
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 640);
    EXPECT_EQ(top, 100 - 380);
}

TEST(ScreenEffect, ZoomInAndOut)
{
    sScreenRoom room(kScrEffZoom, {10000, 1280, 1280});
    cPlayer& hero = room.f.Scene.m_Cast.Hero();
    hero.m_X = room.f.Scene.m_Field.m_ScrollX.m_Position + 600 + hero.m_DrawOffX;
    hero.m_Y = room.f.Scene.m_Field.m_ScrollY.m_Position + 100 + hero.m_DrawOffY;
    auto stretch = [&room]() {
        for (const sDrawCall& c : room.f.CopiesFrom(room.f.Row(kSurfaceWorkB))) {
            if (c.Op == eDrawOp::BltStretch) {
                return std::vector<int32_t>{c.X, c.Y, c.W, c.H, c.SrcX, c.SrcY, c.SrcW, c.SrcH};
            }
        }
        return std::vector<int32_t>();
    };
    room.Frame(kSurfaceWorkB);
    // A quarter of the screen around the hero (616, 116), kept inside it.
    EXPECT_EQ(stretch(), (std::vector<int32_t>{0, 0, 640, 480, 320, 0, 320, 240}));
    room.Run().m_Current = 320;
    room.Frame(kSurfaceWorkB);
    EXPECT_EQ(stretch(), (std::vector<int32_t>{160, 120, 320, 240, 0, 0, 640, 480}));
}

TEST(ScreenEffect, AFrozenFrameDrawsTheEffectWithoutAdvancingIt)
{
    sScreenRoom room(kScrEffRotate, {10, 0, 360});
    // The screen taken into the work surface shows the effect was drawn.
    auto taken = [&room](int32_t bFrozen) {
        room.f.Record();
        room.f.Frame(bFrozen);
        return std::count_if(room.f.Recorder->Calls().begin(), room.f.Recorder->Calls().end(),
                             [&room](const sDrawCall& c) { return c.Dest == room.f.Row(kSurfaceWorkB); });
    };
    EXPECT_EQ(taken(0), 1);
    const double value = room.Run().m_Current;
    EXPECT_EQ(taken(1), 1);
    EXPECT_EQ(room.Run().m_Current, value);
    // A pause that hides the objects neither draws nor advances it.
    room.f.System.m_bPauseHidesObjects = 1;
    room.f.Scene.m_State = kPlayPause;
    EXPECT_EQ(taken(1), 0);
}

TEST(ScreenEffect, BlinkHidesTheStageBehindTheBackgroundsFirst)
{
    sScreenRoom room(kScrEffBlink, {10, 3});
    std::vector<int32_t> hidden;
    for (int32_t frame = 0; frame < 8; ++frame) {
        room.f.Record();
        room.f.Frame();
        // The backgrounds (one dark fill here) drawn again over the frame.
        const auto fills = room.f.Recorder->Calls(eDrawOp::Fill);
        hidden.push_back(fills.size() > 1 ? 1 : 0);
    }
    EXPECT_EQ(hidden, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 1, 1}));
}

namespace {

std::vector<int32_t> TintLevels(sDrawFixture& f, int32_t frames)
{
    std::vector<int32_t> levels;
    for (int32_t k = 0; k < frames; ++k) {
        f.Scene.m_Screen.StepScreenTint(0);
        levels.push_back(f.Scene.m_Screen.m_Tint.bActive ? f.Scene.m_Screen.m_Tint.Level : -1);
    }
    return levels;
}

}  // namespace

TEST(ScreenTint, ARampAndItsRestoreInDirect3D)
{
    sDrawFixture f(std::vector<std::string>{"P"}, eDisplayRegime::Direct3D32);
    const int32_t restoreFirst[8] = {0, 0, 0, 0, 1, 10, 0, 0};
    f.Scene.m_Screen.SetScreenTint(restoreFirst);
    EXPECT_EQ(f.Scene.m_Screen.m_Tint.bActive, 0);
    const int32_t change[8] = {255, 0, 0, 100, 0, 10, 0, 0};
    f.Scene.m_Screen.SetScreenTint(change);
    const auto down = TintLevels(f, 70);
    EXPECT_EQ(down[0], 255);
    EXPECT_EQ(down[30], 127);
    EXPECT_EQ(down[60], 0);
    EXPECT_EQ(down[69], 0);  // a change stays on the screen
    const int32_t restore[8] = {0, 0, 0, 0, 1, 10, 0, 0};
    f.Scene.m_Screen.SetScreenTint(restore);
    const auto up = TintLevels(f, 62);
    EXPECT_EQ(up[0], 0);
    EXPECT_EQ(up[30], 127);
    EXPECT_EQ(up[60], -1);  // idle once the restore has run
    EXPECT_EQ(f.Scene.m_Screen.m_Tint.Level, 255);
}

TEST(ScreenTint, FlashesInDirect3D)
{
    sDrawFixture f(std::vector<std::string>{"P"}, eDisplayRegime::Direct3D32);
    // 0.1 s: a ramp over 6 frames from 255, then a frame at 255; twice.
    const int32_t flash[8] = {255, 255, 255, 100, 0, 1, 1, 2};
    f.Scene.m_Screen.SetScreenTint(flash);
    EXPECT_EQ(TintLevels(f, 15),
              (std::vector<int32_t>{255, 212, 170, 127, 85, 42, 255, 255, 212, 170, 127, 85, 42, -1, -1}));
    const int32_t instant[8] = {255, 255, 255, 100, 0, 0, 1, 3};
    f.Scene.m_Screen.SetScreenTint(instant);
    EXPECT_EQ(TintLevels(f, 4), (std::vector<int32_t>{255, 255, -1, -1}));
}

TEST(ScreenTint, AnEightBitScreenBlendsItsPalette)
{
    sDrawFixture f(std::vector<std::string>{"P"}, eDisplayRegime::DirectDraw8);
    const int32_t restore[8] = {0, 0, 0, 0, 1, 10, 0, 0};
    f.Scene.m_Screen.SetScreenTint(restore);
    EXPECT_EQ(f.Scene.m_Screen.m_Tint.bActive, 0);  // no change was set yet
    const int32_t change[8] = {0, 0, 255, 50, 0, 1, 0, 0};
    f.Scene.m_Screen.SetScreenTint(change);
    cRecordingBackend& recorder = f.Record();
    f.Scene.m_Screen.StepScreenTint(1);  // frozen: the palette stays
    EXPECT_TRUE(recorder.Calls(eDrawOp::Palette).empty());
    const auto levels = TintLevels(f, 8);
    EXPECT_EQ(levels[0], 255);
    EXPECT_EQ(levels[5], 148);
    EXPECT_EQ(levels[6], -1);  // the palette keeps the last blend
    EXPECT_EQ(f.Scene.m_Screen.m_Tint.Level, 127);
    EXPECT_EQ(recorder.Calls(eDrawOp::Palette).size(), 7u);
    EXPECT_EQ(recorder.Calls(eDrawOp::Palette).back().W, 256);
}

TEST(SightSurface, TheMaskOfEachSightKind)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    cPlayer& hero = f.Scene.m_Cast.Hero();
    hero.m_Chara.m_ViewMode = 1;
    hero.m_SightRadius = 0;
    f.Scene.m_Screen.MakeSightSurface();
    DDSURFACEDATA* mask = f.Row(kSurfaceSightMask);
    EXPECT_EQ(mask->nWidth, 1280);
    EXPECT_EQ(mask->nHeight, 960);
    const uint32_t dark = PalNumToRGB(f.Display, 16);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 640, 480), dark);
    hero.m_Chara.m_ViewMode = 3;
    hero.m_SightRadius = 64;
    f.Scene.m_Screen.MakeSightSurface();
    EXPECT_EQ(mask->nWidth, 1280 + 128);
    const uint32_t clear = PalNumToRGB(f.Display, 0);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704 - 64, 544 - 64), clear);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704 + 63, 544 + 63), clear);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704 + 64, 544), dark);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704 - 65, 544), dark);
    hero.m_Chara.m_ViewMode = 1;
    f.Scene.m_Screen.MakeSightSurface();
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704, 544), clear);
    EXPECT_EQ(cSoftwareDisplay::Pixel(mask, 704 - 60, 544 - 60), dark);  // outside the disc
    // Drawn over the view around the hero.
    f.Record();
    f.Frame();
    EXPECT_EQ(f.CopiesFrom(mask).size(), 1u);
}
