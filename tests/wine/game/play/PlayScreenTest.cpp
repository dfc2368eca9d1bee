// The bundled project's first stage played and drawn by the real display,
// in Direct3D and in DirectDraw: the status window, a message window, a
// hit spark, shots and a screen effect over the stage. With MQ_SCREEN_DIR
// set the window is captured into that folder (PlayScreen_Direct3D.bmp,
// PlayScreen_DirectDraw.bmp) to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files/ProjectPaths.h"
#include "data/records/ProjectContext.h"
#include "framework/win32/WideText.h"
#include "game/data/GameDataLoad.h"
#include "data/stage/Stage.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameSurfaces.h"
#include "game/data/GameProject.h"
#include "game/engine/win32/DDInterface.h"
#include "game/play/DDPlayCanvas.h"
#include "game/play/GameSurfaceLinks.h"
#include "game/play/PlayScene.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameFonts.h"
#include "native/game/PlayFixture.h"
#include "support/TestFiles.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMessage =
    "\x82\xd9\x82\xb5\x82\xad\x82\xb8\x82\xcc\x90\x58\x82\xd6\x82\xe6\x82\xa4\x82\xb1\x82\xbb\x81\x49\n"
    "\x83\x58\x83\x65\x81\x5b\x83\x57\x95\xcf\x90\x94 #S1_3z.";  // ほしくずの森へようこそ！ / ステージ変数 #S1_3z.

LRESULT CALLBACK PlayWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

HWND CreatePlayWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PlayWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PlayScreenTest";
    RegisterClassW(&wc);
    RECT rc = {0, 0, 640, 480};
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hWnd = CreateWindowW(L"PlayScreenTest", L"play", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left,
                              rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // In front of every other window: the test reads the screen.
    ShowWindow(hWnd, SW_SHOW);
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hWnd);
    UpdateWindow(hWnd);
    return hWnd;
}

// The frame shown in the window: Direct3D presents; DirectDraw copies its
// back buffer onto the window's part of the primary surface, as the game's
// frame device does.
void PresentFrame(cDisplay& display, HWND hWnd)
{
    if (DDIsDirect3D(display)) {
        DDPresent(display);
        return;
    }
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    IDirectDrawSurface7* back = DDBackBufferSurface(display);
    if (!primary || !back) {
        return;
    }
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    RECT dest = {origin.x, origin.y, origin.x + 640, origin.y + 480};
    primary->Blt(&dest, back, nullptr, DDBLT_WAIT, nullptr);
}

// The window's client area as the screen shows it, 24 bits a pixel,
// top-down rows of 640 x 3 bytes.
std::vector<uint8_t> CaptureClient(HWND hWnd)
{
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 640;
    bi.bmiHeader.biHeight = -480;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, 640, 480, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    std::vector<uint8_t> pixels(static_cast<const uint8_t*>(bits), static_cast<const uint8_t*>(bits) + 640 * 480 * 3);
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void WriteBmp24(const std::string& path, const std::vector<uint8_t>& topDown)
{
    std::vector<uint8_t> file(54, 0);
    auto put32 = [&file](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            file[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + topDown.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 640);
    put32(22, 480);
    file[26] = 1;
    file[28] = 24;
    put32(34, static_cast<uint32_t>(topDown.size()));
    for (int32_t y = 479; y >= 0; --y) {
        const auto row = topDown.begin() + y * 640 * 3;
        file.insert(file.end(), row, row + 640 * 3);
    }
    WriteFileBytes(path, file);
}

class cScreenHost : public cTestHost {
public:
    cScreenHost(cDisplay& display, cGameSurfaces& surfaces, sGameFonts& fonts)
        : m_DDCanvas(m_Surfaces, Database(), SystemData, 0.1)
    {
        m_Flags.TestPlay = 1;
        m_Flags.StageTestPlay = 1;
        sPlaySurfaces& s = m_Surfaces;
        LinkGameSurfaces(s, surfaces);
        s.pDisplay = &display;
        for (int32_t i = 0; i < kFontSlots; ++i) {
            s.pFonts[i] = &fonts.Slots[i];
        }
    }
    cPlayCanvas& Canvas() override { return m_DDCanvas; }
    sBltColorPair ColourPair(int32_t colour) override { return m_Colours.Pair(colour); }
    void AnimateColours() override
    {
        m_Colours.Step(*m_Surfaces.pDisplay, SystemData.m_nInvincibleSpeed, SystemData.m_bColourAnimation != 0);
    }
    int32_t Lives() override { return 3; }

private:
    cDDPlayCanvas m_DDCanvas;
    cColourAnimation m_Colours;
};

std::string FirstStagePath()
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(fs::path("data") / "stg4")) {
        const std::string name = entry.path().filename().string();
        if (name.find(".stg4_533") != std::string::npos && name.rfind("Default", 0) != 0) {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths.empty() ? std::string() : paths.front();
}

void ReleasePlaySurfaces(cGameSurfaces& s)
{
    for (DDSurfaceVector* v : {&s.m_CharaBmpSurfaces, &s.m_SwordSurfaces, &s.m_EffectSurfaces}) {
        DDReleaseSurfaceVector(*v);
        v->clear();
    }
    for (DDSurfaceList* l : {&s.m_PlaySurfaces, &s.m_TextSurfaces}) {
        DDReleaseSurfaceList(*l);
        l->clear();
    }
    s.m_PlaySurfaceDefs.clear();
    s.m_TextSurfaceDefs.clear();
    for (DDSURFACEDATA& sd : s.m_Surfaces) {
        DDReleaseSurface(&sd);
    }
}

// A project made by the sample generator, read as the game reads it, and
// the display open on a window of its own in that project's folder.
struct sPlayRig {
    cTempDir Dir;
    wchar_t Previous[MAX_PATH] = {};
    cGameProject Project;
    cEffectRunTables Runs;
    cDisplay Display;
    HWND hWnd = nullptr;
    cGameSurfaces Surfaces;
    sGameFonts Fonts;
    bool bOpen = false;
};

// sampleOptions: the generator's options before the folder; extra: a screen
// effect row added to the database (null: none).
void OpenRig(sPlayRig& rig, const std::string& sampleOptions, bool bDirect3D, const cDbScrEffect* extra)
{
    ASSERT_EQ(0u, RunAndWait(std::string("\"") + MQ_MAKE_SAMPLE_EXE + "\" " + sampleOptions + "\"" +
                             rig.Dir.Path() + "\""));
    GetCurrentDirectoryW(MAX_PATH, rig.Previous);
    ASSERT_TRUE(SetCurrentDirectoryW(Cp932ToWide(rig.Dir.Path()).c_str()));
    sGameLoadConfig load;
    ASSERT_TRUE(LoadGameDatabase(rig.Project, load));
    ASSERT_TRUE(LoadGameSystemData(rig.Project, load));
    ASSERT_TRUE(LoadGameCommonPalette(rig.Project, load));
    if (extra) {
        Database().m_cgScrEffect.push_back(*extra);
    }
    rig.Runs.Build(Database());

    rig.hWnd = CreatePlayWindow();
    sDisplayConfig config;
    config.bDirect3D = bDirect3D ? 1 : 0;
    config.nBitsPerPixel = 32;
    config.nWindowMode = 1;
    config.lpSurfaces = rig.Surfaces.m_Surfaces;
    config.lpDefs = rig.Surfaces.m_SurfaceDefs;
    config.nSurfaceCount = kSurfaceCount;
    ASSERT_TRUE(DDInit(rig.Display, rig.hWnd, config));
    rig.bOpen = true;
    if (bDirect3D) {
        LinkSurfaceCopies(rig.Surfaces.m_Surfaces);
    }
    ASSERT_TRUE(
        DDLoadPaletteFromFile(rig.Display, DDSrcPalette(rig.Display), rig.Surfaces.m_SurfaceDefs[0].szFileName));
    std::copy(DDSrcPalette(rig.Display), DDSrcPalette(rig.Display) + 256, DDWorkPalette(rig.Display));
    ASSERT_TRUE(DDSetTransmitFromFile(rig.Display, rig.Surfaces.m_SurfaceDefs[0].szFileName));
    ASSERT_TRUE(CreateGameFonts(rig.Display, rig.Fonts, SystemData));
}

void CloseRig(sPlayRig& rig)
{
    if (rig.bOpen) {
        ReleasePlaySurfaces(rig.Surfaces);
        ReleaseGameFonts(rig.Fonts);
        DDUnInit(rig.Display);
    }
    if (rig.hWnd) {
        DestroyWindow(rig.hWnd);
    }
    if (rig.Previous[0]) {
        SetCurrentDirectoryW(rig.Previous);
    }
}

// The scene's links to what the rig read.
void LinkScene(cPlayScene& scene, sPlayRig& rig)
{
    scene.m_Data.m_Project.pDatabase = &Database();
    scene.m_Data.m_Project.pSystem = &SystemData;
    scene.m_Data.m_Project.pCommonPalette = &rig.Project.m_CommonPalette;
    scene.m_Data.m_Project.pEffectRuns = &rig.Runs;
    scene.m_Data.m_Project.pEffectAnimes = &rig.Project.m_EffectAnimeTable;
}

void SaveScreen(const std::string& name, const std::vector<uint8_t>& screen)
{
    if (const char* folder = std::getenv("MQ_SCREEN_DIR")) {
        WriteBmp24(std::string(folder) + "\\" + name + ".bmp", screen);
    }
}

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
    cGameProject& project = rig.Project;
    cGameSurfaces& surfaces = rig.Surfaces;
    HWND hWnd = rig.hWnd;

    cStage stage;
    cStage loaded;
    {
        cProjectContextScope scope(project.m_Context);
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(FirstStagePath(), project.m_ReadOptions));
    }
    stage.m_bStatusWindow = 1;
    for (cSysStatusItem& item : SystemData.m_cgStatus) {
        item.m_bShow = 1;
    }
    loaded = stage;
    std::vector<uint8_t> screen;
    {
        cScreenHost host(rig.Display, surfaces, rig.Fonts);
        cPlayScene scene(host);
        scene.m_Data.UseStage(&stage);
        scene.SetStageAsRead(&loaded);
        LinkScene(scene, rig);
        scene.Frame();  // enters: the play surfaces, the per-stage bitmaps, the stage set up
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
        screen = CaptureClient(hWnd);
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

// The back buffer's pixels, 24 bits a pixel, top-down rows of 640 x 3
// bytes; the virtual back buffer copied onto it first while a screen effect
// draws there.
std::vector<uint8_t> ReadBackBuffer(cDisplay& display, const cPlayScene& scene)
{
    if (scene.m_Screen.m_ScreenEffect.m_EffectNo != 0) {
        DDCopyVirBackBuffer(display, DDBackBuffer(display), DDVirBackBuffer(display));
    }
    std::vector<uint8_t> pixels(640 * 480 * 3, 0);
    DDSurfaceLock lock;
    if (!lock.Lock(DDBackBuffer(display), 32)) {
        ADD_FAILURE() << "no lock on the back buffer";
        return pixels;
    }
    const sPixelBuffer b = lock.Buffer();
    for (int32_t y = 0; y < 480 && y < b.Height; ++y) {
        for (int32_t x = 0; x < 640 && x < b.Width; ++x) {
            const uint32_t p = b.Get(x, y);
            uint8_t* out = &pixels[(static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3];
            out[0] = static_cast<uint8_t>(p);
            out[1] = static_cast<uint8_t>(p >> 8);
            out[2] = static_cast<uint8_t>(p >> 16);
        }
    }
    return pixels;
}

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
    {
        cProjectContextScope scope(rig.Project.m_Context);
        ASSERT_EQ(eLoadResult::Loaded, stage.Load("data\\stg4\\Heavy.stg4_533", rig.Project.m_ReadOptions));
    }
    cStage loaded = stage;
    {
        cScreenHost host(rig.Display, rig.Surfaces, rig.Fonts);
        cPlayScene scene(host);
        scene.m_Data.UseStage(&stage);
        scene.SetStageAsRead(&loaded);
        LinkScene(scene, rig);
        scene.Frame();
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
