// The drawing interface on a real display: each mode opens, loads bitmaps,
// blits, fills and presents, and the read-back back buffer matches the
// colours the palette rules give.

#include <windows.h>

#include <d3dx9.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Log.h"
#include "game/engine/BlitRules.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/GfxMessages.h"
#include "support/EngineBitmaps.h"
#include "support/TestFiles.h"

namespace {

std::vector<std::string> g_Boxes;

int RecordBox(const char* text, const char*, UINT)
{
    g_Boxes.push_back(text);
    return IDOK;
}

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE) {
        return 0;  // the fatal paths post it; the test closes the window itself
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

HWND CreateTestWindow()
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"EngineDisplayTest";
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        RegisterClassW(&wc);
        s_bRegistered = true;
    }
    RECT rc = {0, 0, 640, 480};
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hWnd = CreateWindowW(L"EngineDisplayTest", L"engine", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left,
                              rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    return hWnd;
}

sBmpColour PaletteColour(int32_t i)
{
    if (i == 0) {
        return {255, 0, 255};  // the transparent colour
    }
    return {static_cast<uint8_t>(i), static_cast<uint8_t>((i * 3) & 0xFF), static_cast<uint8_t>(255 - i)};
}

std::vector<sBmpColour> TestPalette()
{
    std::vector<sBmpColour> pal;
    for (int32_t i = 0; i < 256; ++i) {
        pal.push_back(PaletteColour(i));
    }
    return pal;
}

// Cell 0: transparent with a 16 x 16 square of colour 20 at (8, 8) whose
// columns 8-11 are colour 30; cell 1: colour 50.
uint8_t SpritePixel(int32_t x, int32_t y)
{
    if (x >= 32) {
        return 50;
    }
    if (x >= 8 && x < 24 && y >= 8 && y < 24) {
        return x < 12 ? 30 : 20;
    }
    return 0;
}

// The scene of DrawsTheKnownScene drawn by the portable software rules, as
// palette numbers.
std::vector<uint8_t> SoftwareScene(bool bDirect3D)
{
    std::vector<uint8_t> screen(640 * 480);
    std::vector<uint8_t> sprite(64 * 32);
    std::vector<uint8_t> mirrored(64 * 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            sprite[y * 64 + x] = SpritePixel(x, y);
            mirrored[y * 64 + MirrorPosition(x, 32)] = SpritePixel(x, y);
        }
    }
    sPixelBuffer s{screen.data(), 640, 640, 480, 1};
    const sPixelBuffer spr{sprite.data(), 64, 64, 32, 1};
    const sPixelBuffer mir{mirrored.data(), 64, 64, 32, 1};
    sSoftBltOptions key;
    key.bKey = true;
    const sSoftBltOptions all;
    SoftwareFill(s, 0, 0, 640, 480, 40);
    SoftwareStretch(s, 100, 100, 32, 32, spr, 0, 0, 32, 32, key);
    SoftwareStretch(s, 200, 100, 32, 32, spr, 0, 0, 32, 32, all);
    SoftwareFill(s, 400, 100, 20, 20, 60);
    SoftwareStretch(s, 500, 100, 32, 32, mir, 0, 0, 32, 32, key);
    SoftwareStretch(s, 630, 300, 64, 32, spr, 0, 0, 64, 32, all);
    if (bDirect3D) {
        SoftwareStretch(s, 300, 100, 32, 32, spr, 32, 0, -32, 32, key);
        SoftwareStretch(s, 0, 200, 64, 64, spr, 0, 0, 32, 32, key);
    }
    return screen;
}

struct sMode {
    const char* Name;
    int32_t bDirect3D;
    int32_t Bits;  // 0: the desktop's
    int32_t WindowMode;
};

std::string ModeName(const testing::TestParamInfo<sMode>& info)
{
    return info.param.Name;
}

class cDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_Boxes.clear();
        SetGfxBoxHandler(RecordBox);
        OpenReportLog(m_Dir.File("Report_Game.txt"));
        SetErrorLog(true, m_Dir.File("EC_Game.txt"));
        m_Palette = m_Dir.File("Palette.bmp");
        m_Sprite = m_Dir.File("Sprite.bmp");
        m_Rgb = m_Dir.File("Rgb.bmp");
        m_Small = m_Dir.File("Small.bmp");
        const std::vector<sBmpColour> pal = TestPalette();
        ASSERT_TRUE(WriteFileBytes(m_Palette, MakeBitmap8(16, 24, pal, [](int32_t x, int32_t y) {
                                       return static_cast<uint8_t>(y < 8 ? 0 : (y - 8) * 16 + x);
                                   })));
        ASSERT_TRUE(WriteFileBytes(m_Sprite, MakeBitmap8(64, 32, pal, SpritePixel)));
        ASSERT_TRUE(WriteFileBytes(m_Rgb, MakeBitmap24(8, 8, [](int32_t, int32_t) { return sBmpColour{1, 2, 3}; })));
        ASSERT_TRUE(WriteFileBytes(m_Small, MakeBitmap8(8, 8, pal, [](int32_t, int32_t) { return uint8_t(5); })));
        m_hWnd = CreateTestWindow();
        for (int i = 0; i < 3; ++i) {
            m_Defs[i] = DDSURFACEDEF();
        }
        SetSurfaceText(m_Defs[0].szFileName, m_Palette.c_str());
        m_Defs[0].bDDSystemMemory = 1;
        SetSurfaceText(m_Defs[1].szFileName, m_Sprite.c_str());
        m_Defs[1].bColorKey = 1;
        m_Defs[1].bIndexMap = 1;
        SetSurfaceText(m_Defs[2].szFileName, m_Sprite.c_str());
        m_Defs[2].bColorKey = 1;
        m_Defs[2].nMirrorCellWidth = 32;
    }

    void TearDown() override
    {
        DDSetCreateTextureHook(nullptr);
        DDUnInit();
        DestroyWindow(m_hWnd);
        SetGfxBoxHandler(nullptr);
        SetErrorLog(false, "");
    }

    bool Open(const sMode& mode)
    {
        int32_t bits = mode.Bits;
        if (bits == 0) {
            HDC dc = GetDC(nullptr);
            bits = GetDeviceCaps(dc, BITSPIXEL);
            ReleaseDC(nullptr, dc);
        }
        if (!DDInit(mode.bDirect3D, m_hWnd, 640, 480, bits, 0, mode.WindowMode, 1, 60, 0, m_Surfaces, m_Defs, 3)) {
            DDUnInit();
            return false;
        }
        return true;
    }

    // Palette, transparent colour and the surface set, as the start-up does.
    void LoadPictures()
    {
        ASSERT_TRUE(DDLoadPaletteFromFile(SrcPalette, m_Palette.c_str()));
        std::copy(SrcPalette, SrcPalette + 256, WorkPalette);
        ASSERT_TRUE(DDSetTransmitFromFile(m_Palette.c_str()));
        const int32_t set[] = {0, 1, 2};
        ASSERT_TRUE(DDLoadSurfaceSet(m_Surfaces, set, 3));
    }

    cTempDir m_Dir;
    std::string m_Palette, m_Sprite, m_Rgb, m_Small;
    HWND m_hWnd = nullptr;
    DDSURFACEDATA m_Surfaces[3];
    DDSURFACEDEF m_Defs[3];
};

// The back buffer's pixel at (x, y) as 8-bit red, green, blue (or the
// palette index on an 8-bit display).
class cReadBack {
public:
    explicit cReadBack(const sMode& mode) : m_bIndexed(!mode.bDirect3D && DDBitsPerPixel() == 8)
    {
        DDEndScene();
        if (mode.bDirect3D) {
            m_Format = DDBitsPerPixel() == 16 ? Direct3DDisplayFormat16(mode.WindowMode != 0)
                                              : Direct3DSurfaceFormat(32);
        } else {
            m_Format = DDSurfaceFormat();
        }
        m_bLocked = m_Lock.Lock(&BackBuffer, DDBitsPerPixel());
    }
    bool IsLocked() const { return m_bLocked; }
    uint32_t Raw(int32_t x, int32_t y) const { return m_Lock.Buffer().Get(x, y); }
    bool Matches(int32_t x, int32_t y, int32_t colourNumber) const
    {
        const uint32_t p = Raw(x, y);
        if (m_bIndexed) {
            return p == static_cast<uint32_t>(colourNumber);
        }
        const sBmpColour want = PaletteColour(colourNumber);
        auto channel = [&](int32_t shift, int32_t max) { return static_cast<int>(((p >> shift) & max) * 255 / max); };
        return std::abs(channel(m_Format.RedShift, m_Format.RedMax) - want.Red) <= 9 &&
               std::abs(channel(m_Format.GreenShift, m_Format.GreenMax) - want.Green) <= 9 &&
               std::abs(channel(m_Format.BlueShift, m_Format.BlueMax) - want.Blue) <= 9;
    }

private:
    bool m_bIndexed;
    sPixelFormat m_Format;
    DDSurfaceLock m_Lock;
    bool m_bLocked = false;
};

class cDisplayModeTest : public cDisplayTest, public testing::WithParamInterface<sMode> {};

// Full-screen modes change the display mode, which an X server without
// mode switching refuses. Such a test runs again in a child process on a
// desktop of its own, which Wine makes a virtual desktop of the size set in
// its registry, where mode changes are emulated.
const wchar_t kChildVariable[] = L"MQ_ENGINE_DESKTOP_CHILD";

void SetRegistryText(const std::wstring& key, const wchar_t* name, const wchar_t* value)
{
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) ==
        ERROR_SUCCESS) {
        RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
        RegCloseKey(h);
    }
}

DWORD RunOnVirtualDesktop(const std::string& testName)
{
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    SetRegistryText(L"Software\\Wine\\Explorer\\Desktops", L"MQEngine", L"1024x768");
    std::wstring commandLine = std::wstring(L"\"") + exe + L"\" --gtest_filter=" +
                               std::wstring(testName.begin(), testName.end());
    SetEnvironmentVariableW(kChildVariable, L"1");
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    wchar_t desktop[] = L"MQEngine";
    si.lpDesktop = desktop;
    PROCESS_INFORMATION pi = {};
    DWORD exitCode = 0xFFFFFFFF;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        if (WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0) {
            GetExitCodeProcess(pi.hProcess, &exitCode);
        } else {
            TerminateProcess(pi.hProcess, 1);
        }
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    SetEnvironmentVariableW(kChildVariable, nullptr);
    return exitCode;
}

bool IsDesktopChild()
{
    return GetEnvironmentVariableW(kChildVariable, nullptr, 0) > 0;
}

TEST_P(cDisplayModeTest, DrawsTheKnownScene)
{
    const sMode mode = GetParam();
    if (mode.WindowMode == 0 && !IsDesktopChild()) {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        EXPECT_EQ(0u, RunOnVirtualDesktop(std::string(info->test_suite_name()) + "." + info->name()));
        return;
    }
    if (!Open(mode)) {
        std::string why;
        for (const char* log : {"Report_Game.txt", "EC_Game.txt"}) {
            for (const std::string& line : ReadLines(m_Dir.File(log))) {
                why += " / " + line;
            }
        }
        GTEST_SKIP() << "display mode " << mode.Name << " could not be opened here" << why;
    }
    LoadPictures();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(1, WriteDisplayReport());
    DDSURFACEDATA* sprite = &m_Surfaces[1];
    DDSURFACEDATA* mirrored = &m_Surfaces[2];
    EXPECT_EQ(64, sprite->nWidth);
    EXPECT_EQ(32, sprite->nHeight);
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 40);
    DDBlt(&BackBuffer, 100, 100, 32, 32, sprite, 0, 0, 1);
    DDBlt(&BackBuffer, 200, 100, 32, 32, sprite, 0, 0, 0);
    DDFillRect(&BackBuffer, 400, 100, 20, 20, 60);
    DDBlt(&BackBuffer, 500, 100, 32, 32, mirrored, 0, 0, 1);
    DDBlt(&BackBuffer, 630, 300, 64, 32, sprite, 0, 0, 0);  // clipped at the right edge
    if (mode.bDirect3D) {
        DDBltStretch(&BackBuffer, 300, 100, 32, 32, sprite, 32, 0, -32, 32, 1);
        DDBltStretch(&BackBuffer, 0, 200, 64, 64, sprite, 0, 0, 32, 32, 1);
    }
    {
        cReadBack rb(mode);
        ASSERT_TRUE(rb.IsLocked());
        // Every pixel of the frame as the software rules draw it.
        const std::vector<uint8_t> expected = SoftwareScene(mode.bDirect3D != 0);
        int32_t mismatches = 0;
        std::string first;
        for (int32_t y = 0; y < 480; ++y) {
            for (int32_t x = 0; x < 640; ++x) {
                if (!rb.Matches(x, y, expected[y * 640 + x]) && mismatches++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        EXPECT_EQ(0, mismatches) << "first at " << first;
        EXPECT_TRUE(rb.Matches(50, 50, 40)) << std::hex << rb.Raw(50, 50);
        EXPECT_TRUE(rb.Matches(102, 102, 40)) << "keyed blit shows the background";
        EXPECT_TRUE(rb.Matches(116, 116, 20)) << std::hex << rb.Raw(116, 116);
        EXPECT_TRUE(rb.Matches(109, 116, 30));
        EXPECT_TRUE(rb.Matches(202, 102, 0)) << "unkeyed blit copies the transparent colour";
        EXPECT_TRUE(rb.Matches(216, 116, 20));
        EXPECT_TRUE(rb.Matches(405, 105, 60));
        EXPECT_TRUE(rb.Matches(419, 119, 60));
        EXPECT_TRUE(rb.Matches(420, 120, 40));
        // Mirrored at load time: colour 30 moves to columns 20-23.
        EXPECT_TRUE(rb.Matches(521, 116, 30)) << std::hex << rb.Raw(521, 116);
        EXPECT_TRUE(rb.Matches(509, 116, 20));
        EXPECT_TRUE(rb.Matches(635, 316, 0));
        if (mode.bDirect3D) {
            EXPECT_TRUE(rb.Matches(321, 116, 30)) << "negative width draws the cell mirrored";
            EXPECT_TRUE(rb.Matches(309, 116, 20));
            EXPECT_TRUE(rb.Matches(4, 204, 40));
            EXPECT_TRUE(rb.Matches(33, 233, 20)) << "stretched twice";
            EXPECT_TRUE(rb.Matches(17, 233, 30));
        }
    }
    EXPECT_EQ(1, DDPresent());
    if (!mode.bDirect3D) {
        IDirectDrawSurface7* primary = DDPrimarySurface();
        ASSERT_NE(nullptr, primary);
        HRESULT hr;
        if (mode.WindowMode) {
            POINT origin = {0, 0};
            ClientToScreen(m_hWnd, &origin);
            RECT client = {origin.x, origin.y, origin.x + BackBuffer.nWidth, origin.y + BackBuffer.nHeight};
            hr = primary->Blt(&client, BackBuffer.lpDD ? DDBackBufferSurface() : nullptr, nullptr, DDBLT_WAIT, nullptr);
        } else {
            hr = primary->Flip(nullptr, DDFLIP_WAIT);
        }
        EXPECT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
    }
    if (!mode.bDirect3D && DDBitsPerPixel() > 8) {
        // Each pixel of a direct-colour surface knows its palette number.
        const std::vector<uint8_t>* map = DDIndexMap(sprite);
        ASSERT_NE(nullptr, map);
        ASSERT_FALSE(map->empty());
        const size_t pitch = map->size() / 32;
        EXPECT_EQ(20, (*map)[16 * pitch + 16]);
        EXPECT_EQ(30, (*map)[16 * pitch + 9]);
        EXPECT_EQ(50, (*map)[5 * pitch + 40]);
        int32_t bTooLarge = -1;
        EXPECT_TRUE(DDCheckBmpSize(bTooLarge, m_Sprite.c_str(), 63, 32));
        EXPECT_EQ(1, bTooLarge);
        EXPECT_TRUE(DDCheckBmpSize(bTooLarge, m_Sprite.c_str(), 64, 32));
        EXPECT_EQ(0, bTooLarge);
    }
    if (!mode.bDirect3D && DDBitsPerPixel() == 16) {
        // A 24-bit picture is converted pixel by pixel.
        DDSURFACEDATA rgb;
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&rgb, m_Rgb.c_str(), 0, 16, 1, 0, 0, 0, 0, 0, 0));
        {
            DDSurfaceLock lock;
            ASSERT_TRUE(lock.Lock(&rgb, 16));
            EXPECT_EQ(ScaleRgbToPixel(DDSurfaceFormat(), 1, 2, 3), lock.Buffer().Get(7, 7));
        }
        DDReleaseSurface(&rgb);
    }
    if (mode.WindowMode == 0) {
        // A box over the full-screen display goes through the dialog mode.
        g_Boxes.clear();
        EXPECT_EQ(IDOK, GfxErrorBoxF("over %s", "fullscreen"));
        ASSERT_EQ(1u, g_Boxes.size());
        EXPECT_EQ("over fullscreen", g_Boxes[0]);
    }
    if (!mode.bDirect3D && DDBitsPerPixel() == 8) {
        DDSURFACEDATA rgb;
        EXPECT_EQ(8, DDCreateSurfaceFromFile(&rgb, m_Rgb.c_str(), 0, 8, 1, 0, 0, 0, 0, 0, 0))
            << "a 24-bit bitmap is refused on an 8-bit display";
        DDReleaseSurface(&rgb);
    }
    DDSURFACEDATA small;
    EXPECT_NE(0, DDCreateSurfaceFromFile(&small, "missing.bmp", 0, DDBitsPerPixel(), 1, 0, 0, 0, 0, 0, 0));
    DDReleaseSurface(&small);
    const std::vector<std::string> report = ReadLines(m_Dir.File("Report_Game.txt"));
    ASSERT_FALSE(report.empty());
    bool bModeLine = false;
    bool bBppLine = false;
    bool bTextureMemLine = false;
    for (const std::string& line : report) {
        bModeLine = bModeLine || line == (mode.WindowMode ? "Mode : Window" : "Mode : Fullscreen");
        bBppLine = bBppLine || line == "Bpp : " + std::to_string(DDBitsPerPixel());
        bTextureMemLine = bTextureMemLine || line.rfind("TextureMem : ", 0) == 0;
    }
    EXPECT_TRUE(bModeLine);
    EXPECT_TRUE(bBppLine);
    EXPECT_EQ(mode.bDirect3D != 0, bTextureMemLine) << "the diagnostic lines belong to Direct3D";
}

const sMode kModes[] = {
    {"Direct3D32Window", 1, 32, 1},  {"Direct3D16Window", 1, 16, 1},     {"DirectDrawWindow", 0, 0, 1},
    {"DirectDraw8Fullscreen", 0, 8, 0}, {"DirectDraw16Fullscreen", 0, 16, 0}, {"Direct3D16Fullscreen", 1, 16, 0},
    {"Direct3D32Fullscreen", 1, 32, 0},
};
INSTANTIATE_TEST_SUITE_P(Modes, cDisplayModeTest, testing::ValuesIn(kModes), ModeName);

const sMode kDirect3D = {"Direct3D32Window", 1, 32, 1};

TEST_F(cDisplayTest, ManySurfacesSurviveReleaseAndDeviceRecovery)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    LoadPictures();
    const size_t baseline = DDTextureListSize();
    DDSurfaceVector surfaces;
    DDSurfaceDefVector defs;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(DDAddSurface(surfaces, defs, 32, 32, 1, 0, 0, 0)) << i;
    }
    ASSERT_EQ(baseline + 300, DDTextureListSize());
    for (DDSURFACEDATA& sd : surfaces) {
        ASSERT_TRUE(DDIsInTextureList(&sd));
    }
    DDReleaseVideoMemoryObjects();
    ASSERT_EQ(1, DDResetAndRecreate());
    for (DDSURFACEDATA& sd : surfaces) {
        EXPECT_TRUE(DDHasTexture(&sd));
        EXPECT_EQ(1, DDRedrawNeeded(&sd));
    }
    // Pictures come back from their files, drawable as before.
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 40);
    DDFillRect(&surfaces[299], 0, 0, 32, 32, 70);
    DDBlt(&BackBuffer, 100, 100, 32, 32, &m_Surfaces[1], 0, 0, 1);
    DDBlt(&BackBuffer, 300, 100, 32, 32, &surfaces[299], 0, 0, 1);
    {
        cReadBack rb(kDirect3D);
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(116, 116, 20));
        EXPECT_TRUE(rb.Matches(102, 102, 40));
        EXPECT_TRUE(rb.Matches(310, 110, 70));
    }
    DDReleaseSurfaceVector(surfaces);
    DDReleaseSurfaceVector(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize());
    // Records can be created again after release, and creating a live
    // record again leaves it listed once.
    EXPECT_TRUE(DDCreateSurface(&surfaces[0], 16, 16, 0, 0));
    EXPECT_TRUE(DDCreateSurface(&surfaces[0], 16, 16, 0, 0));
    EXPECT_EQ(baseline + 1, DDTextureListSize());
    DDReleaseSurfaceVector(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize());
}

TEST_F(cDisplayTest, SurfaceListsAndAliases)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    LoadPictures();
    const size_t baseline = DDTextureListSize();
    DDSurfaceList surfaces;
    DDSurfaceDefList defs;
    for (int32_t w : {8, 16, 24}) {
        ASSERT_TRUE(DDAddSurfaceToList(surfaces, defs, w, 8, 1, 0, 0, 0));
    }
    DDSURFACEDATA* middle = &*std::next(surfaces.begin());
    EXPECT_EQ(1, DDRemoveSurface(surfaces, defs, middle));
    ASSERT_EQ(2u, surfaces.size());
    ASSERT_EQ(2u, defs.size());
    EXPECT_EQ(24, defs.back().nWidth);
    DDSURFACEDATA stranger;
    EXPECT_EQ(0, DDRemoveSurface(surfaces, defs, &stranger));
    EXPECT_EQ(2u, surfaces.size());
    EXPECT_EQ(baseline + 2, DDTextureListSize());

    // An aliasing record draws through its alias; releasing it leaves the
    // alias's texture alone.
    DDSURFACEDATA alias;
    ASSERT_TRUE(DDCreateSurface(&alias, 8, 8, 1, 0));
    alias.lpAlias = &surfaces.front();
    DDFillRect(&alias, 0, 0, 8, 8, 70);
    DDReleaseSurface(&alias);
    DDReleaseSurface(&alias);
    EXPECT_FALSE(DDIsInTextureList(&alias));
    EXPECT_TRUE(DDHasTexture(&surfaces.front()));
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 40);
    DDBlt(&BackBuffer, 10, 10, 8, 8, &surfaces.front(), 0, 0, 1);
    {
        cReadBack rb(kDirect3D);
        EXPECT_TRUE(rb.Matches(12, 12, 70));
    }
    DDReleaseSurfaceList(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize());
}

TEST_F(cDisplayTest, TheVirtualBackBufferIsCopiedOnceWhenSwitchedOff)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    LoadPictures();
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 40);
    DDUseVirBackBuffer(1);
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 60);  // lands in the virtual back buffer
    {
        cReadBack rb(kDirect3D);
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(10, 10, 40));
    }
    DDUseVirBackBuffer(0);
    {
        cReadBack rb(kDirect3D);
        EXPECT_TRUE(rb.Matches(10, 10, 60));
    }
    DDFillRect(&VirBackBuffer, 0, 0, 640, 480, 70);
    DDUseVirBackBuffer(0);  // inactive: nothing copied
    cReadBack rb(kDirect3D);
    EXPECT_TRUE(rb.Matches(10, 10, 60));
}

HRESULT WINAPI NoVideoMemory(IDirect3DDevice9* dev, UINT w, UINT h, UINT levels, DWORD usage, D3DFORMAT format,
                             D3DPOOL pool, IDirect3DTexture9** texture)
{
    if (pool == D3DPOOL_DEFAULT) {
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    return D3DXCreateTexture(dev, w, h, levels, usage, format, pool, texture);
}

HRESULT WINAPI NoMemoryAtAll(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT pool_format, D3DPOOL pool,
                             IDirect3DTexture9**)
{
    (void)pool_format;
    return pool == D3DPOOL_DEFAULT ? D3DERR_OUTOFVIDEOMEMORY : E_OUTOFMEMORY;
}

TEST_F(cDisplayTest, RecoveryWithoutVideoMemoryMovesTexturesOrFailsCleanly)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    LoadPictures();
    DDSetTextureFailMessage("texture failure");
    DDSurfaceVector surfaces;
    DDSurfaceDefVector defs;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(DDAddSurface(surfaces, defs, 32, 32, 1, 0, 0, 0));
    }
    DDSetCreateTextureHook(NoVideoMemory);
    DDReleaseVideoMemoryObjects();
    EXPECT_EQ(1, DDResetAndRecreate());
    for (DDSURFACEDATA& sd : surfaces) {
        EXPECT_TRUE(DDHasTexture(&sd));
        EXPECT_TRUE(DDIsSystemMemTexture(&sd));
    }
    // The system-memory texture is drawn by the software path.
    DDFillRect(&BackBuffer, 0, 0, 640, 480, 40);
    DDFillRect(&surfaces[0], 0, 0, 32, 32, 70);
    DDBlt(&BackBuffer, 10, 10, 32, 32, &surfaces[0], 0, 0, 1);
    {
        cReadBack rb(kDirect3D);
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(20, 20, 70)) << std::hex << rb.Raw(20, 20);
    }
    DDSURFACEDATA later;
    ASSERT_TRUE(DDCreateSurface(&later, 32, 32, 1, 0));
    EXPECT_TRUE(DDIsSystemMemTexture(&later));
    DDReleaseSurface(&later);

    // A video-memory surface whose re-creation finds no memory anywhere.
    DDSetCreateTextureHook(nullptr);
    DDSURFACEDATA video;
    ASSERT_TRUE(DDCreateSurface(&video, 32, 32, 1, 0));
    ASSERT_FALSE(DDIsSystemMemTexture(&video));
    DDSetCreateTextureHook(NoMemoryAtAll);
    g_Boxes.clear();
    DDReleaseVideoMemoryObjects();
    EXPECT_EQ(0, DDResetAndRecreate());
    EXPECT_FALSE(DDHasTexture(&video));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("texture failure", g_Boxes[0]);
    // Drawing from or into it is refused, not a crash.
    EXPECT_TRUE(FAILED(DDBlt(&BackBuffer, 0, 0, 32, 32, &video, 0, 0, 1)));
    DDFillRect(&video, 0, 0, 32, 32, 5);
    DDSetCreateTextureHook(nullptr);
    DDReleaseSurface(&video);
    DDReleaseSurfaceVector(surfaces);
}

TEST_F(cDisplayTest, AFailedDirect3DStartFallsBackToDirectDraw)
{
    const size_t reportLines = ReadLines(m_Dir.File("Report_Game.txt")).size();
    EXPECT_FALSE(DDInit(1, m_hWnd, 640, 480, 24, 0, 1, 1, 60, 0, m_Surfaces, m_Defs, 3));
    EXPECT_EQ(reportLines, ReadLines(m_Dir.File("Report_Game.txt")).size()) << "24 bits fail without a message";
    DDUnInit();
    EXPECT_EQ(nullptr, DDDeviceData());
    EXPECT_FALSE(DDIsOpen());
    if (!DDInit(0, m_hWnd, 640, 480, 32, 0, 1, 1, 60, 0, m_Surfaces, m_Defs, 3)) {
        GTEST_SKIP() << "DirectDraw could not be opened here";
    }
    EXPECT_EQ(nullptr, DDDeviceData());
    EXPECT_NE(nullptr, DDDirectDraw());
    EXPECT_EQ(1, DDPresent());
    EXPECT_EQ(1, DDRestoreSurface()) << "recovery of the device is Direct3D's";
    EXPECT_TRUE(DDRestore());
}

TEST_F(cDisplayTest, MissingPicturesOfASet)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    LoadPictures();
    const std::string missing = m_Dir.File("missing.bmp");
    SetSurfaceText(m_Defs[1].szFileName, missing.c_str());
    m_Defs[1].bOptional = 1;
    const int32_t set[] = {1, 2};
    g_Boxes.clear();
    EXPECT_TRUE(DDLoadSurfaceSet(m_Surfaces, set, 2));
    EXPECT_TRUE(DDHasTexture(&m_Surfaces[2]));
    EXPECT_TRUE(g_Boxes.empty());
    m_Defs[1].bOptional = 0;
    EXPECT_FALSE(DDLoadSurfaceSet(m_Surfaces, set, 2));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ(missing + " の読み込みに失敗！", g_Boxes[0]);
}

TEST_F(cDisplayTest, APalettePictureSmallerThanTheGridIsRefused)
{
    if (!Open(kDirect3D)) {
        GTEST_SKIP() << "Direct3D could not be opened here";
    }
    sPalEntry pal[256] = {};
    EXPECT_FALSE(DDLoadPaletteFromFile(pal, m_Small.c_str()));
    EXPECT_FALSE(DDLoadPaletteFromFile(pal, m_Dir.File("none.bmp").c_str()));
}

TEST_F(cDisplayTest, ErrorExitClosesTheWindowWithTheErrorLogOff)
{
    SetErrorLog(false, "");
    MSG msg;
    while (PeekMessageW(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
    ErrorExit(m_hWnd, "frame %d", 3);
    EXPECT_TRUE(PeekMessageW(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(cDisplayTest, AFatalStartErrorReachesThePlayerWithoutAReportLog)
{
    const std::string report = m_Dir.File("Report_Game.txt");
    ASSERT_TRUE(DeleteFileA(report.c_str()));
    ASSERT_TRUE(CreateDirectoryA(report.c_str(), nullptr));
    EXPECT_EQ(0, LogAndBox("DDInit %s", "failed"));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("DDInit failed", g_Boxes[0]);
    RemoveDirectoryA(report.c_str());
}

}  // namespace
