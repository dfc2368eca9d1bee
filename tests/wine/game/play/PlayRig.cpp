#include "PlayRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/records/ProjectContext.h"
#include "framework/win32/WideText.h"
#include "game/data/GameDataLoad.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/UiHelpers.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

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

eLoadResult LoadRigStage(sPlayRig& rig, const std::string& path, cStage& stage)
{
    cProjectContextScope scope(rig.Project.m_Context);
    return stage.Load(path, rig.Project.m_ReadOptions);
}

void EnterStage(cPlayScene& scene, sPlayRig& rig, cStage& stage, cStage& loaded)
{
    scene.m_Data.UseStage(&stage);
    scene.SetStageAsRead(&loaded);
    scene.m_Data.m_Project.pDatabase = &Database();
    scene.m_Data.m_Project.pSystem = &SystemData;
    scene.m_Data.m_Project.pCommonPalette = &rig.Project.m_CommonPalette;
    scene.m_Data.m_Project.pEffectRuns = &rig.Runs;
    scene.m_Data.m_Project.pEffectAnimes = &rig.Project.m_EffectAnimeTable;
    scene.Frame();
}

void SaveScreen(const std::string& name, const std::vector<uint8_t>& screen)
{
    KeepScreenShot({640, 480, screen}, name + ".bmp");
}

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

