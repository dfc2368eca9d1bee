/*
 * Gives the display tests a real 640 x 480 window, generated bitmaps whose pixels can be computed,
 * and a way to open a display mode and read it back. SetUp writes the pictures and fills the
 * surface definitions, Open hands them to DDInit, LoadPictures loads them, and cReadBack compares
 * the back buffer with palette numbers. When a mode does not open, Direct3D or DirectDraw is asked
 * directly, which tells a machine without the mode from a failure. Full-screen tests run again in
 * a child process on a virtual desktop. Message boxes end up in g_Boxes, which SetUp empties.
 */
#include "DisplayFixture.h"

#include <d3d9.h>
#include <ddraw.h>

#include <algorithm>
#include <cstdlib>

#include "framework/Log.h"
#include "framework/win32/MessageBoxes.h"

// The two lists below are filtered from this one during static initialisation, so it has to stay
// above them in this file.
const std::vector<sMode> kAllModes = {
    {"Direct3D32Window", 1, 32, 1},      {"Direct3D16Window", 1, 16, 1},      {"DirectDrawWindow", 0, 0, 1},
    {"DirectDraw8Fullscreen", 0, 8, 0},  {"DirectDraw16Fullscreen", 0, 16, 0}, {"Direct3D16Fullscreen", 1, 16, 0},
    {"Direct3D32Fullscreen", 1, 32, 0},
};

std::vector<sMode> ModesWhere(bool (*keep)(const sMode&))
{
    std::vector<sMode> modes;
    std::copy_if(kAllModes.begin(), kAllModes.end(), std::back_inserter(modes), keep);
    return modes;
}

const std::vector<sMode> kWindowModes = ModesWhere([](const sMode& m) { return m.WindowMode != 0; });
const std::vector<sMode> kFullscreenModes = ModesWhere([](const sMode& m) { return m.WindowMode == 0; });

// GoogleTest appends this to the test's name, so each name must be unique and hold only letters,
// digits and underscores. RunInChildProcess also relies on it to select exactly one mode.
std::string ModeName(const testing::TestParamInfo<sMode>& info)
{
    return info.param.Name;
}

int32_t ModeBits(const sMode& mode)
{
    if (mode.Bits) {
        return mode.Bits;
    }
    // A null window gives the device context of the whole screen, whose depth is the desktop's.
    HDC dc = GetDC(nullptr);
    const int32_t bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(nullptr, dc);
    return bits;
}

// Colour 100 is {100, 44, 155}: green is 300 & 0xFF. Neighbouring numbers differ by only 1 in red
// and blue and by 3 in green, so the tests draw with numbers at least ten apart.
sBmpColour PaletteColour(int32_t i)
{
    if (i == 0) {
        return {255, 0, 255};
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

uint8_t SpritePixel(int32_t x, int32_t y)
{
    if (x >= 32) {
        return 50;
    }
    // The stripe of colour 30 is on the left only, so a mirrored cell differs from a plain one:
    // columns 8-11 become 20-23.
    if (x >= 8 && x < 24 && y >= 8 && y < 24) {
        return x < 12 ? 30 : 20;
    }
    return 0;
}

std::vector<std::string> g_Boxes;

// Answers IDOK at once, as if the player had pressed the button. Only the text is kept; it must
// not be null, since a std::string is made from it.
int RecordBox(const char* text, const char*, uint32_t)
{
    g_Boxes.push_back(text);
    return IDOK;
}

namespace {

// The framework's boxes while no display is open.
struct sRecordFrameworkBox final : cDisplayMessageBox {
    int Show(HWND, const std::string& text, const std::string& caption, UINT style) override
    {
        return RecordBox(text.c_str(), caption.c_str(), style);
    }
};
// SetUp registers this object's address with the framework, so it has to outlive every fixture.
sRecordFrameworkBox g_RecordFrameworkBox;

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // DefWindowProcW would destroy the window here and leave m_hWnd stale for DDUnInit and
    // TearDown.
    if (msg == WM_CLOSE) {
        return 0;  // the fatal paths post it; the test closes the window itself
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

HWND CreateTestWindow()
{
    // The class stays registered for the whole process; a second registration under the same name
    // would fail.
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
    // Grows the client rectangle to the outer size. Left and top become negative, so the width is
    // right minus left: with 4-pixel side borders, 644 - (-4) = 648.
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hWnd = CreateWindowW(L"EngineDisplayTest", L"engine", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left,
                              rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    return hWnd;
}

struct sModeSearch {
    DWORD Bits;
    bool bFound;
};

// Called by EnumDisplayModes for each mode; context is the caller's sModeSearch. The first match
// cancels the enumeration.
HRESULT WINAPI FindMode(LPDDSURFACEDESC2 desc, LPVOID context)
{
    sModeSearch* search = static_cast<sModeSearch*>(context);
    if (desc->dwWidth == 640 && desc->dwHeight == 480 && desc->ddpfPixelFormat.dwRGBBitCount == search->Bits) {
        search->bFound = true;
        return DDENUMRET_CANCEL;
    }
    return DDENUMRET_OK;
}

bool Direct3DOffers(const sMode& mode, std::string& why)
{
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d) {
        why = "no Direct3D 9";
        return false;
    }
    D3DDISPLAYMODE desktop = {};
    d3d->GetAdapterDisplayMode(0, &desktop);
    const bool bWindowed = mode.WindowMode != 0;
    // A 16-bit mode is checked with a different format in a window than in full screen. In a
    // window the back buffer may differ from the desktop's format; in full screen one format
    // serves as both.
    const D3DFORMAT back = mode.Bits == 16 ? (bWindowed ? D3DFMT_A1R5G5B5 : D3DFMT_R5G6B5) : D3DFMT_X8R8G8B8;
    const D3DFORMAT adapter = bWindowed ? desktop.Format : back;
    bool bOffered = SUCCEEDED(d3d->CheckDeviceType(0, D3DDEVTYPE_HAL, adapter, back, bWindowed ? TRUE : FALSE));
    if (!bOffered) {
        why = "the device type check refuses back buffer format " + std::to_string(back) + " on adapter format " +
              std::to_string(adapter);
    } else if (!bWindowed) {
        // An accepted format is not enough in full screen: the adapter must also list 640 x 480 in
        // it, so the answer starts again at false.
        bOffered = false;
        for (UINT i = 0; i < d3d->GetAdapterModeCount(0, adapter); ++i) {
            D3DDISPLAYMODE m = {};
            if (SUCCEEDED(d3d->EnumAdapterModes(0, adapter, i, &m)) && m.Width == 640 && m.Height == 480) {
                bOffered = true;
            }
        }
        if (!bOffered) {
            why = "no 640 x 480 adapter mode";
        }
    }
    d3d->Release();
    return bOffered;
}

bool DirectDrawOffers(const sMode& mode, std::string& why)
{
    IDirectDraw7* dd = nullptr;
    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr))) {
        why = "no DirectDraw 7";
        return false;
    }
    bool bOffered = true;
    // A window takes the desktop's mode as it is, so having DirectDraw 7 is enough. Only full
    // screen needs the mode search.
    if (mode.WindowMode == 0) {
        sModeSearch search = {static_cast<DWORD>(mode.Bits), false};
        dd->EnumDisplayModes(0, nullptr, &search, FindMode);
        bOffered = search.bFound;
        if (!bOffered) {
            why = "no 640 x 480 display mode of " + std::to_string(mode.Bits) + " bits";
        }
    }
    dd->Release();
    return bOffered;
}

}  // namespace

// The depth must already be resolved, as Open does with ModeBits. The reason is written only when
// the answer is false.
bool MachineOffersMode(const sMode& mode, std::string& why)
{
    return mode.bDirect3D ? Direct3DOffers(mode, why) : DirectDrawOffers(mode, why);
}

void cDisplayFixture::SetUp()
{
    g_Boxes.clear();
    // Both box handlers are replaced before anything can report an error, since a modal box would
    // stop an unattended run.
    m_Screen.m_BoxHandler = RecordBox;
    SetDisplayMessageBox(&g_RecordFrameworkBox);
    OpenReportLog(m_Dir.File("Report_Game.txt"));
    SetErrorLog(true, m_Dir.File("EC_Game.txt"));
    m_Palette = m_Dir.File("Palette.bmp");
    m_Sprite = m_Dir.File("Sprite.bmp");
    m_Rgb = m_Dir.File("Rgb.bmp");
    m_Small = m_Dir.File("Small.bmp");
    const std::vector<sBmpColour> pal = TestPalette();
    // Eight rows of colour 0 come first, then a 16 x 16 grid of all 256 numbers: pixel (3, 10)
    // holds 2 * 16 + 3 = 35.
    ASSERT_TRUE(WriteFileBytes(m_Palette, MakeBitmap8(16, 24, pal, [](int32_t x, int32_t y) {
                                   return static_cast<uint8_t>(y < 8 ? 0 : (y - 8) * 16 + x);
                               })));
    ASSERT_TRUE(WriteFileBytes(m_Sprite, MakeBitmap8(64, 32, pal, SpritePixel)));
    ASSERT_TRUE(WriteFileBytes(m_Rgb, MakeBitmap24(8, 8, [](int32_t, int32_t) { return sBmpColour{1, 2, 3}; })));
    ASSERT_TRUE(WriteFileBytes(m_Small, MakeBitmap8(8, 8, pal, [](int32_t, int32_t) { return uint8_t(5); })));
    m_hWnd = CreateTestWindow();
    // The window mode's buffers take the client area's size; a screen
    // smaller than the window shrinks it.
    RECT client;
    GetClientRect(m_hWnd, &client);
    ASSERT_EQ(640, client.right) << "the test window's client area is " << client.right << "x" << client.bottom;
    ASSERT_EQ(480, client.bottom) << "the test window's client area is " << client.right << "x" << client.bottom;
    for (DDSURFACEDEF& def : m_Defs) {
        def = DDSURFACEDEF();
    }
    SetSurfaceText(m_Defs[0].szFileName, m_Palette.c_str());
    m_Defs[0].bDDSystemMemory = 1;
    // The sprite is loaded twice: as it is with an index map, and mirrored in cells of 32 pixels.
    // SoftwareScene builds the same two pictures.
    SetSurfaceText(m_Defs[1].szFileName, m_Sprite.c_str());
    m_Defs[1].bColorKey = 1;
    m_Defs[1].bIndexMap = 1;
    SetSurfaceText(m_Defs[2].szFileName, m_Sprite.c_str());
    m_Defs[2].bColorKey = 1;
    m_Defs[2].nMirrorCellWidth = 32;
}

// GoogleTest runs this even after a fatal failure in SetUp, and after an Open that has already
// closed the display.
void cDisplayFixture::TearDown()
{
    DDSetCreateTextureHook(m_Screen, nullptr);
    // The display is closed while its window still exists.
    DDUnInit(m_Screen);
    DestroyWindow(m_hWnd);
    SetDisplayMessageBox(nullptr);
    SetErrorLog(false, "");
}

cDisplayFixture::eOpen cDisplayFixture::Open(const sMode& mode)
{
    sDisplayConfig config;
    config.bDirect3D = mode.bDirect3D;
    config.nBitsPerPixel = ModeBits(mode);
    config.nWindowMode = mode.WindowMode;
    config.lpSurfaces = m_Surfaces;
    config.lpDefs = m_Defs;
    config.nSurfaceCount = 3;
    if (DDInit(m_Screen, m_hWnd, config)) {
        return eOpen::Opened;
    }
    // Clears what the failed start left behind before the platform is asked about the mode.
    DDUnInit(m_Screen);
    sMode asked = mode;
    asked.Bits = config.nBitsPerPixel;
    return MachineOffersMode(asked, m_NotOffered) ? eOpen::Failed : eOpen::NotOffered;
}

// A failing ASSERT leaves only this function, so a test that must stop with it wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void cDisplayFixture::LoadPictures()
{
    ASSERT_TRUE(DDLoadPaletteFromFile(m_Screen, DDSrcPalette(m_Screen), m_Palette.c_str()));
    std::copy(DDSrcPalette(m_Screen), DDSrcPalette(m_Screen) + 256, DDWorkPalette(m_Screen));
    ASSERT_TRUE(DDSetTransmitFromFile(m_Screen, m_Palette.c_str()));
    const int32_t set[] = {0, 1, 2};
    ASSERT_TRUE(DDLoadSurfaceSet(m_Screen, m_Surfaces, set, 3));
}

std::string cDisplayFixture::LogText() const
{
    std::string text;
    for (const char* log : {"Report_Game.txt", "EC_Game.txt"}) {
        for (const std::string& line : ReadLines(m_Dir.File(log))) {
            text += " / " + line;
        }
    }
    return text;
}

namespace {

const wchar_t kChildVariable[] = L"MQ_ENGINE_DESKTOP_CHILD";

void SetRegistryText(const std::wstring& key, const wchar_t* name, const wchar_t* value)
{
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) ==
        ERROR_SUCCESS) {
        // REG_SZ data is counted in bytes with its terminator: "1024x768" is (8 + 1) * 2 = 18.
        RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
        RegCloseKey(h);
    }
}

// Runs the one named test in a second copy of this executable and returns its exit code. If the
// child does not start or runs longer than two minutes, the result stays 0xFFFFFFFF, which is
// neither success nor kModeNotOffered, so the parent's test fails.
DWORD RunOnVirtualDesktop(const std::string& testName)
{
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // A desktop of this process's own: tests run side by side, and two
    // processes changing the mode of one desktop refuse each other.
    const std::wstring name = L"MQEngine" + std::to_wstring(GetCurrentProcessId());
    SetRegistryText(L"Software\\Wine\\Explorer\\Desktops", name.c_str(), L"1024x768");
    std::wstring commandLine =
        std::wstring(L"\"") + exe + L"\" --gtest_filter=" + std::wstring(testName.begin(), testName.end());
    // The child inherits the environment, so the variable is set before CreateProcessW and removed
    // afterwards; left in place, it would make this process take itself for the child.
    SetEnvironmentVariableW(kChildVariable, L"1");
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    std::wstring desktop = name;
    // CreateProcessW may write to its command line, and lpDesktop is not const, so both point into
    // modifiable strings.
    si.lpDesktop = desktop.data();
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

}  // namespace

bool IsDesktopChild()
{
    // With no buffer the call returns the size needed, 2 for "1", and 0 when the variable is not
    // set.
    return GetEnvironmentVariableW(kChildVariable, nullptr, 0) > 0;
}

std::optional<DWORD> RunInChildProcess(const sMode& mode)
{
    // The child runs the same test and comes through here again; the second condition keeps it
    // from starting a child of its own.
    if (mode.WindowMode != 0 || IsDesktopChild()) {
        return std::nullopt;
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return RunOnVirtualDesktop(std::string(info->test_suite_name()) + "." + info->name());
}

// The surface must belong to a display, which is dereferenced at once. The lock lives in m_Lock as
// long as this object, so tests give it a block of its own before they draw, blit or flip again.
cReadBack::cReadBack(const sMode& mode, DDSURFACEDATA* lpSD)
    : m_bIndexed(!mode.bDirect3D && DDBitsPerPixel(DDDisplayOf(lpSD)) == 8)
{
    cDisplay& display = *DDDisplayOf(lpSD);
    DDEndScene(display);
    // A full-screen back buffer has the display's pixel layout, which can differ from that of the
    // other surfaces; the wrong one would mix up the channels.
    if (lpSD == DDBackBuffer(display) && DDIsFullscreenBackBuffer(lpSD)) {
        m_Format = DDDisplay(display).DisplayFormat;
    } else {
        m_Format = DDDisplay(display).SurfaceFormat;
    }
    m_bLocked = m_Lock.Lock(lpSD, DDBitsPerPixel(display));
}

bool cReadBack::Matches(int32_t x, int32_t y, int32_t colourNumber) const
{
    const uint32_t p = Raw(x, y);
    if (m_bIndexed) {
        return p == static_cast<uint32_t>(colourNumber);
    }
    const sBmpColour want = PaletteColour(colourNumber);
    // Scales a channel to 0-255. In five bits a step is about 8, so the tolerance of 9 allows for
    // one: red 40 stored as 4 comes back as 4 * 255 / 31 = 32.
    auto channel = [&](int32_t shift, int32_t max) { return static_cast<int>(((p >> shift) & max) * 255 / max); };
    return std::abs(channel(m_Format.RedShift, m_Format.RedMax) - want.Red) <= 9 &&
           std::abs(channel(m_Format.GreenShift, m_Format.GreenMax) - want.Green) <= 9 &&
           std::abs(channel(m_Format.BlueShift, m_Format.BlueMax) - want.Blue) <= 9;
}

void cDisplayFixture::MakeFilledPicture(DDSURFACEDATA* pSurface, int32_t width, int32_t height, uint8_t colour)
{
    const std::string path = m_Dir.File("Filled.bmp");
    // Each call overwrites the same file. DDCreateSurfaceFromFile returns 0 for success, unlike
    // DDInit, and the caller has to release the surface.
    ASSERT_TRUE(WriteFileBytes(path, MakeBitmap8(width, height, TestPalette(), [colour](int32_t, int32_t) {
                                   return colour;
                               })));
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(m_Screen);
    ASSERT_EQ(0, DDCreateSurfaceFromFile(m_Screen, pSurface, path.c_str(), o));
}

bool SaveBackBufferPicture(cDisplay& display, const sMode& mode, const std::string& path)
{
    cReadBack rb(mode, DDBackBuffer(display));
    if (!rb.IsLocked()) {
        return false;
    }
    const sPixelFormat f = DDIsFullscreenBackBuffer(DDBackBuffer(display)) ? DDDisplay(display).DisplayFormat
                                                                           : DDDisplay(display).SurfaceFormat;
    auto channel = [](uint32_t p, int32_t shift, int32_t max) {
        return static_cast<uint8_t>(((p >> shift) & max) * 255 / max);
    };
    const std::vector<uint8_t> bytes = MakeBitmap24(640, 480, [&](int32_t x, int32_t y) {
        const uint32_t p = rb.Raw(x, y);
        // An 8-bit pixel is only an index, so its colour is taken from the test palette, not from
        // the palette the display has set.
        if (DDBitsPerPixel(display) == 8) {
            return PaletteColour(static_cast<int32_t>(p));
        }
        return sBmpColour{channel(p, f.RedShift, f.RedMax), channel(p, f.GreenShift, f.GreenMax),
                          channel(p, f.BlueShift, f.BlueMax)};
    });
    return WriteFileBytes(path, bytes);
}
