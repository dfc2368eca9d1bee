/*
 * Carries a test from an empty folder to a drawn frame and back out again. MakeRigProject has to
 * run first, since it makes the generated project the working folder and the stage lookup uses a
 * path relative to it; the window, the display and the scene then build on what it read. The setup
 * steps report failure through fatal gtest assertions, which leave only the function they stand
 * in, so the rig records how far it got and CloseRig undoes just that much. The capture functions
 * share one layout, 640 x 480 pixels of three bytes, which CompareScreens relies on to turn an
 * offset into a position.
 */
#include "PlayRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/records/ProjectContext.h"
#include "framework/win32/WideText.h"
#include "game/data/GameDataLoad.h"
#include "support/BmpBuilder.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/UiHelpers.h"

namespace fs = std::filesystem;

namespace {

LRESULT CALLBACK PlayWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

// Frees the surfaces while the display is still open, so CloseRig calls it before DDUnInit. The
// lists are emptied along with their definitions, so neither keeps entries for released surfaces;
// m_Surfaces keeps its entries and only has each one released.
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
    // A directory iterator gives no set order, so the names are collected and sorted to make the
    // choice the same on each run. Files whose names begin with "Default" are passed over, and an
    // empty string comes back when nothing is left.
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

HWND CreateRigWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PlayWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PlayScreenTest";
    // Registering again in the same process fails because the class already exists; the result is
    // ignored, as the window can still be created from the first registration.
    RegisterClassW(&wc);
    // The display draws 640 x 480 pixels of client area, so the rectangle is grown by the frame
    // and title bar. Its left and top turn negative, hence the differences taken for width and
    // height.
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

void MakeRigProject(const cTempDir& dir, wchar_t (&previous)[MAX_PATH], const std::string& sampleOptions,
                    cGameProject& project)
{
    // The options are joined straight to the quoted folder, so a non-empty sampleOptions must end
    // in a space, as "--heavy " does.
    ASSERT_EQ(0u, RunAndWait(std::string("\"") + MQ_MAKE_SAMPLE_EXE + "\" " + sampleOptions + "\"" + dir.Path() +
                             "\""));
    // Kept only once the generator has succeeded; until then previous stays as the caller set it,
    // and an empty one tells CloseRig there is no folder to return to.
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(Cp932ToWide(dir.Path()).c_str()));
    sGameLoadConfig load;
    ASSERT_TRUE(LoadGameDatabase(project, load));
    ASSERT_TRUE(LoadGameSystemData(project, load));
    ASSERT_TRUE(LoadGameCommonPalette(project, load));
}

void OpenRigDisplay(cDisplay& display, HWND hWnd, bool bDirect3D, cGameSurfaces& surfaces, sGameFonts& fonts)
{
    sDisplayConfig config;
    config.bDirect3D = bDirect3D ? 1 : 0;
    config.nBitsPerPixel = 32;
    config.nWindowMode = 1;
    config.lpSurfaces = surfaces.m_Surfaces;
    config.lpDefs = surfaces.m_SurfaceDefs;
    config.nSurfaceCount = kSurfaceCount;
    ASSERT_TRUE(DDInit(display, hWnd, config));
    if (bDirect3D) {
        LinkSurfaceCopies(surfaces.m_Surfaces);
    }
    ASSERT_TRUE(DDLoadPaletteFromFile(display, DDSrcPalette(display), surfaces.m_SurfaceDefs[0].szFileName));
    std::copy(DDSrcPalette(display), DDSrcPalette(display) + 256, DDWorkPalette(display));
    ASSERT_TRUE(DDSetTransmitFromFile(display, surfaces.m_SurfaceDefs[0].szFileName));
    ASSERT_TRUE(CreateGameFonts(display, fonts, SystemData));
}

void OpenRig(sPlayRig& rig, const std::string& sampleOptions, bool bDirect3D, const cDbScrEffect* extra)
{
    // On failure this returns with no window and bOpen still false, so CloseRig has at most the
    // working folder to restore.
    ASSERT_NO_FATAL_FAILURE(MakeRigProject(rig.Dir, rig.Previous, sampleOptions, rig.Project));
    if (extra) {
        // Must come after the database is read and before the run tables are built from it, so
        // that they cover the row. Being appended, it is the last row, which is how tests find its
        // number.
        Database().m_cgScrEffect.push_back(*extra);
    }
    rig.Runs.Build(Database());
    rig.hWnd = CreateRigWindow();
    OpenRigDisplay(rig.Display, rig.hWnd, bDirect3D, rig.Surfaces, rig.Fonts);
    // Open once DDInit took it, whatever failed after: CloseRig lets go of
    // what was made.
    rig.bOpen = DDIsOpen(rig.Display);
}

void CloseRig(sPlayRig& rig)
{
    // Undone in reverse: what was made on the display goes before the display, and the display
    // before its window.
    if (rig.bOpen) {
        ReleasePlaySurfaces(rig.Surfaces);
        ReleaseGameFonts(rig.Fonts);
        DDUnInit(rig.Display);
    }
    if (rig.hWnd) {
        DestroyWindow(rig.hWnd);
    }
    if (rig.Previous[0]) {
        // Windows does not remove a folder that is a process's working folder, so the rig's folder
        // has to be left before it can be deleted.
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
    // The scene is handed pointers to the stages and into the rig, so all of them must outlive it.
    // They are set before Frame, which is the scene's first and does the entering.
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
    // The primary surface is addressed in screen coordinates: a client area starting at 300,200 is
    // drawn to 300,200 - 940,680.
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
    return ReadBackBuffer(display);
}

std::vector<uint8_t> ReadBackBuffer(cDisplay& display)
{
    std::vector<uint8_t> pixels(640 * 480 * 3, 0);
    DDSurfaceLock lock;
    // A failed lock marks the test as failed but does not stop it; the caller gets an all-black
    // capture of full size.
    if (!lock.Lock(DDBackBuffer(display), 32)) {
        ADD_FAILURE() << "no lock on the back buffer";
        return pixels;
    }
    const sPixelBuffer b = lock.Buffer();
    for (int32_t y = 0; y < 480 && y < b.Height; ++y) {
        for (int32_t x = 0; x < 640 && x < b.Width; ++x) {
            const uint32_t p = b.Get(x, y);
            uint8_t* out = &pixels[(static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3];
            // Lowest byte first, so a pixel 0xC83020 is stored as 20, 30, C8.
            out[0] = static_cast<uint8_t>(p);
            out[1] = static_cast<uint8_t>(p >> 8);
            out[2] = static_cast<uint8_t>(p >> 16);
        }
    }
    return pixels;
}

sScreenDifference CompareScreens(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    sScreenDifference d;
    // Only the length both captures share is compared; a difference in size is not itself counted.
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
            if (d.Pixels++ == 0) {
                const size_t p = i / 3;
                // Offset 1926 is pixel 642, reported as "2,1": column 2 of row 1.
                d.First = std::to_string(p % 640) + "," + std::to_string(p / 640);
            }
        }
    }
    return d;
}

const char* DisplayName(bool bDirect3D)
{
    return bDirect3D ? "Direct3D" : "DirectDraw";
}

bool IsBlackCell(int32_t x, int32_t y)
{
    // The point 100,70 lies in column 1, row 1, sum 2, so it is black; 100,10 lies in column 1,
    // row 0, so it is coloured.
    return (x / kCellWidth + y / kCellHeight) % 2 == 0;
}

uint32_t CellColour(int32_t x)
{
    // Repeats after eight columns: x = 640 has the colour of x = 0. A negative x can index before
    // the table.
    return kCellColours[(x / kCellWidth) % 8];
}

std::vector<uint8_t> CellPicture(int32_t width, int32_t height, int32_t bits)
{
    cBmpBuilder picture(width, height, bits);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.Pixel(x, y, IsBlackCell(x, y) ? 0 : CellColour(x));
        }
    }
    return picture.Bytes();
}
