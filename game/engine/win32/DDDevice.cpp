// Opening and closing the display, the virtual back buffer and presenting.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>

#include "framework/Log.h"
#include "framework/win32/MessageBoxes.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/GfxMessages.h"

// Opens a cDisplay through either Direct3D 9 or DirectDraw 7 and takes it down again. DDInit
// stores the settings and then follows one path: InitD3D, or InitDDFullscreen or InitDDWindow,
// whose numeric result DDCheckInitResult turns into a bool. The paths share the cDxDevice that Dx
// makes on first use; its device record or its DirectDraw pointer tells later calls which one is
// open. DxPresent shows a Direct3D frame, while a DirectDraw frame is fetched through
// DDBackBufferSurface. DDUnInit releases the surfaces before the interfaces that made them, so
// that a reference count left over can be reported.
cDxDevice::cDxDevice(cDisplay& display) : m_pBackend(MakeDirectXBackend(display)), m_Display(display) {}

// DDUnInit deletes both records and nulls the pointers, so after it these deletes do nothing. The
// Release calls on the DirectDraw and Direct3D interfaces stand there, not here.
cDxDevice::~cDxDevice()
{
    delete m_lpDeviceData;
    delete m_lpTransmit;
}

cDxDevice& Dx(cDisplay& display)
{
    if (!display.m_pDevice) {
        display.m_pDevice = std::make_unique<cDxDevice>(display);
    }
    return static_cast<cDxDevice&>(*display.m_pDevice);
}

namespace {

void HideCursor()
{
    // ShowCursor steps a counter and returns its new value; the cursor is hidden only below zero.
    // From 2 the calls return 1, 0 and -1, and the loop ends after the third.
    while (ShowCursor(FALSE) >= 0) {
    }
}

void ShowCursorAlways()
{
    // The reverse of HideCursor: from -2 the calls return -1 and 0, and at 0 the cursor is visible
    // again.
    while (ShowCursor(TRUE) < 0) {
    }
}

void AskDesktopFor60Hz()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    // Only the frequency is marked as set, so the desktop keeps its size and colour depth.
    mode.dmFields = DM_DISPLAYFREQUENCY;
    mode.dmDisplayFrequency = 60;
    // The mode is tried with CDS_TEST first, which changes nothing on the screen. A refusal here
    // is passed over silently and a failure of the real change is only logged, so opening goes on
    // at the old rate either way.
    if (ChangeDisplaySettingsA(&mode, CDS_TEST) == DISP_CHANGE_SUCCESSFUL) {
        const LONG result = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
        if (result != DISP_CHANGE_SUCCESSFUL) {
            LogBoth("ChangeDisplaySettings Err = %lx", static_cast<unsigned long>(result));
        }
    }
}

const char* FormatName(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_X8R8G8B8:
        return "X8R8G8B8";
    case D3DFMT_R5G6B5:
        return "R5G6B5";
    case D3DFMT_A1R5G5B5:
        return "A1R5G5B5";
    default:
        return "";
    }
}

bool CreateDevice(DDDEVICEDATA& dd, HWND hWnd)
{
    const DWORD behaviours[] = {D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DCREATE_SOFTWARE_VERTEXPROCESSING};
    const char* names[] = {"Device HAL-HARD", "Device HAL-SOFT"};
    // Hardware vertex processing is tried first, software second; the error is logged only when
    // both fail.
    for (int i = 0; i < 2; ++i) {
        // Direct3D writes into the parameters it is given, so each try works on a fresh copy. The
        // copy goes back into dd only on success, and InitD3D then reads the back buffer format
        // from it.
        D3DPRESENT_PARAMETERS pp = dd.PresentParams;
        if (SUCCEEDED(dd.lpD3D->CreateDevice(dd.nAdapter, dd.DeviceType, hWnd, behaviours[i],
                                             &pp, &dd.lpDevice))) {
            LogBoth("%s", names[i]);
            dd.PresentParams = pp;
            return true;
        }
    }
    ErrorLog("CreateDevice Err");
    return false;
}

bool SetUpBackBufferRecord(cDisplay& display, DDDEVICEDATA& dd)
{
    // Prepared first, because lpDT is dereferenced on the next line.
    DDPrepareSurfaceData(display, DDBackBuffer(display));
    DDTEXTUREDATA* dt = DDBackBuffer(display)->lpDT;
    dt->nId = 0;
    dt->bRenderTarget = 1;
    // Room for the four corners of one quad. The managed pool lets Direct3D restore the buffer by
    // itself after a device reset.
    const HRESULT hr = dd.lpDevice->CreateVertexBuffer(4 * sizeof(sQuadVertex), D3DUSAGE_WRITEONLY, kQuadFvf,
                                                       D3DPOOL_MANAGED, &dt->lpVertexBuffer, nullptr);
    if (FAILED(hr)) {
        LogBoth("Back CreateVertexBuffer Err %lx", static_cast<unsigned long>(hr));
        return false;
    }
    // GetBackBuffer adds a reference to the surface, which has to be released before the device
    // for ReleaseDevice to see a count of zero.
    dd.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &dt->lpSurface);
    if (dt->lpSurface) {
        dt->lpSurface->GetDesc(&dt->Desc);
    }
    // Counting starts at 1 because the back buffer's record has taken id 0 above.
    dd.nTextureCounter = 1;
    Disp(display).nFontCounter = 0;
    DDBackBuffer(display)->nWidth = DDBackBuffer(display)->nTexWidth = Disp(display).nWidth;
    DDBackBuffer(display)->nHeight = DDBackBuffer(display)->nTexHeight = Disp(display).nHeight;
    SetSurfaceText(DDBackBuffer(display)->szSurfaceType, "BackBuffer");
    return true;
}

// Whether the display driver supports DirectX 9 (told when it does not),
// by the diagnostic survey, which may still be running.
bool DriverSupportsDirectX9(cDisplay& display)
{
    const int ddi = GetDdiVersion(display);
    if (ddi < 9) {
        LogBoth("ビデオカードのドライバがDirectX9をサポートしていません！ %d", ddi);
        return false;
    }
    return true;
}

// Direct3D 9 with D3DX present; null (told) when either is missing.
IDirect3D9* OpenDirect3D()
{
    // Checked before the Direct3D object is made, so there is nothing to release when D3DX is
    // missing.
    if (!D3dx()) {
        LogBoth("%s", kNoD3dxMessage);
        return nullptr;
    }
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d) {
        LogBoth("ビデオカードがDirectX9をサポートしていません！");
    }
    return d3d;
}

// The presentation parameters and formats for the window mode, the
// device's capabilities and the colour depth; false for a depth other than
// 16 or 32 bits.
bool ChoosePresentation(cDisplay& display, DDDEVICEDATA& dd, int32_t width, int32_t height, int32_t bitsPerPixel)
{
    D3DPRESENT_PARAMETERS& pp = dd.PresentParams;
    const bool bWindowed = Disp(display).nWindowMode != 0;
    if (bWindowed) {
        pp.Windowed = TRUE;
        // A window shares the desktop's refresh rate and can't choose its own, so the desktop is
        // asked for 60 Hz. Full screen asks for it in its own parameters below.
        if (Dx(display).m_Params.bVSync) {
            AskDesktopFor60Hz();
        }
    } else {
        pp.Windowed = FALSE;
        pp.BackBufferWidth = width;
        pp.BackBufferHeight = height;
        pp.FullScreen_RefreshRateInHz = 60;
    }
    // The default interval makes Present wait for the vertical retrace; the immediate one shows
    // the frame at once.
    pp.PresentationInterval = Dx(display).m_Params.bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;
    if (FAILED(dd.lpD3D->GetDeviceCaps(dd.nAdapter, dd.DeviceType, &dd.Caps))) {
        ErrorLog("GetDeviceCaps Err");
    }
    // Discard lets the driver drop the back buffer's contents after Present, while copy keeps
    // them.
    pp.SwapEffect = (dd.Caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) ? D3DSWAPEFFECT_DISCARD
                                                                                : D3DSWAPEFFECT_COPY;
    dd.bPow2 = (dd.Caps.TextureCaps & D3DPTEXTURECAPS_POW2) ? 1 : 0;
    dd.bSquareOnly = (dd.Caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) ? 1 : 0;
    // At 16 bits the back buffer is A1R5G5B5 in a window and R5G6B5 in full screen, but textures
    // are A1R5G5B5 in both, as they need the alpha bit. DisplayFormat is set only at this depth;
    // at 32 bits it stays as DDInit reset it.
    if (bitsPerPixel == 16) {
        dd.BackBufferFormat = bWindowed ? D3DFMT_A1R5G5B5 : D3DFMT_R5G6B5;
        dd.TextureFormat = D3DFMT_A1R5G5B5;
        Disp(display).DisplayFormat = Direct3DDisplayFormat16(bWindowed);
    } else if (bitsPerPixel == 32) {
        dd.BackBufferFormat = D3DFMT_X8R8G8B8;
        dd.TextureFormat = D3DFMT_A8R8G8B8;
    } else {
        // A depth such as 24 ends here, before the back buffer fields are filled, and InitD3D then
        // fails without trying to make a device.
        return false;
    }
    Disp(display).SurfaceFormat = Direct3DSurfaceFormat(bitsPerPixel);
    pp.BackBufferFormat = dd.BackBufferFormat;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    // With no device window named, Direct3D presents to the focus window, the hWnd passed to
    // CreateDevice.
    pp.hDeviceWindow = nullptr;
    pp.EnableAutoDepthStencil = FALSE;
    // Direct3D ignores this field while EnableAutoDepthStencil is FALSE, so a colour format does
    // no harm here.
    pp.AutoDepthStencilFormat = dd.BackBufferFormat;
    // Without this flag Direct3D refuses to lock the back buffer for direct access to its pixels.
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    return true;
}

bool InitD3D(cDisplay& display, HWND hWnd, int32_t width, int32_t height, int32_t bitsPerPixel,
             int32_t /*backBufferChoice*/)
{
    IDirect3D9* d3d = OpenDirect3D();
    if (!d3d) {
        return false;
    }
    // From here on a false return releases nothing itself. What has been made stays reachable
    // through this record, and DDUnInit takes it down.
    Dx(display).m_lpDeviceData = new DDDEVICEDATA;
    Disp(display).bDirect3D = 1;
    DDDEVICEDATA& dd = *Dx(display).m_lpDeviceData;
    dd.lpD3D = d3d;
    // The device is made while the driver survey runs; a driver without
    // DirectX 9 lets it go again, and the display falls back as when the
    // device can't be made.
    StartDxDiagSurvey(display);
    // The order matters: ChoosePresentation fills the parameters that CreateDevice passes on, and
    // the driver is asked about last so that the survey gets the time the device takes to be made.
    if (!ChoosePresentation(display, dd, width, height, bitsPerPixel) || !CreateDevice(dd, hWnd) ||
        !DriverSupportsDirectX9(display)) {
        return false;
    }
    LogBoth("%s", FormatName(dd.BackBufferFormat));
    dd.CurrentBackBufferFormat = dd.PresentParams.BackBufferFormat;
    SetDefaultRenderStates(display);
    DDResetBltColor(display);
    DDResetBltColorOp(display);
    DDResetBltAlphaOp(display);
    if (!SetUpBackBufferRecord(display, dd)) {
        return false;
    }
    // Makes the real back buffer the current render target. This comes before the virtual one is
    // created, so nothing is copied from it.
    DxUseVirBackBuffer(display, 0);
    dd.bCopyingVirBackBuffer = 0;
    DDCreateSurface(display, DDVirBackBuffer(display), width, height);
    SetSurfaceText(DDVirBackBuffer(display)->szSurfaceType, "VirBackBuffer");
    DDCreateSurface(display, DDWorkSurface(display), width, height);
    SetSurfaceText(DDWorkSurface(display)->szSurfaceType, "WorkSD");
    if (Disp(display).nWindowMode == 0) {
        HideCursor();
    }
    return true;
}

sSurfaceOptions SystemMemory()
{
    sSurfaceOptions o;
    o.bDDSystemMemory = 1;
    return o;
}

void SetSizeRecord(DDSURFACEDATA& sd, int32_t width, int32_t height, int32_t bSystemMemory)
{
    // The size and the texture size are set alike, so these records carry no padding. Nothing is
    // created here; the surfaces follow later.
    sd.nWidth = sd.nTexWidth = width;
    sd.nHeight = sd.nTexHeight = height;
    sd.bSystemMemory = bSystemMemory;
}

// Makes only the IDirectDraw7 object. The callers set the cooperative level themselves, since full
// screen needs it exclusive and a window needs it normal.
bool CreateDirectDraw(cDisplay& display, HWND hWnd, DWORD level)
{
    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&Dx(display).m_DirectDraw.lpDD), IID_IDirectDraw7,
                                  nullptr))) {
        LogBoth("DirectDrawCreateEx Err");
        return false;
    }
    (void)hWnd;
    (void)level;
    return true;
}

// Fills a ramp in which red and green follow the index and blue is 0, so entry 100 is (100, 100,
// 0). In full screen entry 0 is pure blue instead. Returns 0, or 6 when the palette can't be made.
int32_t CreatePaletteObject(cDisplay& display, bool bWindowed)
{
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i) {
        entries[i].peRed = static_cast<BYTE>(i);
        // In a window the first and last ten entries, 0 to 9 and 246 to 255, are left to the
        // system colours. PC_EXPLICIT makes the entry's low word an index into the hardware
        // palette, so peRed 250 with peGreen 0 means hardware entry 250.
        if (bWindowed && (i < 10 || i > 245)) {
            entries[i].peGreen = 0;
            entries[i].peBlue = 0;
            entries[i].peFlags = PC_EXPLICIT;
        } else {
            entries[i].peGreen = static_cast<BYTE>(i);
            entries[i].peBlue = (!bWindowed && i == 0) ? 255 : 0;
            entries[i].peFlags = PC_RESERVED;
        }
    }
    if (FAILED(Dx(display).m_DirectDraw.lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries,
                                                            &Dx(display).m_DirectDraw.lpPalette, nullptr))) {
        LogBoth("CreatePalette Err");
        return 6;
    }
    return 0;
}

IDirectDrawSurface7* SurfaceOf(DDSURFACEDATA& sd)
{
    return sd.lpDD ? sd.lpDD->lpSurface : nullptr;
}

// A paletted display gets the palette on its primary surface, so both the primary and the palette
// must exist by now. A deeper one has its pixel format read into SurfaceFormat instead, and the
// palette stays unattached. Returns 0 or 7.
int32_t AttachPaletteOrReadFormat(cDisplay& display, bool bPaletted)
{
    if (!bPaletted) {
        DDGetPixelFormat(display, Disp(display).SurfaceFormat);
        return 0;
    }
    if (FAILED(SurfaceOf(Dx(display).m_Primary)->SetPalette(Dx(display).m_DirectDraw.lpPalette))) {
        LogBoth("SetPalette Err");
        return 7;
    }
    return 0;
}

// The system-memory surface a window's frame is shown from: the picture
// composed in memory is copied onto it, it onto the primary.
bool CreatePresentSurface(cDisplay& display, DDSURFACEDATA& back, int32_t width, int32_t height)
{
    // back.lpDD must already be there, which is why InitDDWindow calls this after DDCreateSurface
    // on the same record. No pixel format is asked for, so DirectDraw gives the surface the
    // display's own.
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.dwWidth = width;
    desc.dwHeight = height;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    return SUCCEEDED(Dx(display).m_DirectDraw.lpDD->CreateSurface(&desc, &back.lpDD->lpSurface, nullptr));
}

// The picture's rows onto the surface, in one lock.
void CopyToSurface(const sPixelBuffer& picture, IDirectDrawSurface7* surface)
{
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    // When the lock fails, as it does on a lost surface, the surface keeps its old contents and
    // the caller isn't told.
    if (FAILED(surface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr))) {
        return;
    }
    const int32_t bytes = picture.BytesPerPixel;
    const int32_t width = std::min(picture.Width, static_cast<int32_t>(desc.dwWidth));
    const int32_t height = std::min(picture.Height, static_cast<int32_t>(desc.dwHeight));
    // Rows are copied without conversion, so the depths must agree: 4 bytes per pixel match only a
    // 32-bit surface. Otherwise nothing is copied, but the surface is still unlocked.
    if (static_cast<int32_t>(desc.ddpfPixelFormat.dwRGBBitCount) == bytes * 8) {
        auto* to = static_cast<uint8_t*>(desc.lpSurface);
        for (int32_t y = 0; y < height; ++y) {
            // The two pitches use different units: lPitch is in bytes, the picture's Pitch in
            // pixels. With a Pitch of 640 at 2 bytes per pixel, row 2 starts at byte 2 * 640 * 2 =
            // 2560 of the picture, but at 2 * lPitch on the surface.
            std::memcpy(to + static_cast<int64_t>(y) * desc.lPitch,
                        picture.pBits + static_cast<int64_t>(y) * picture.Pitch * bytes,
                        static_cast<size_t>(width) * bytes);
        }
    }
    surface->Unlock(nullptr);
}

// Returns 0 on success, otherwise a number for the step that failed, which DDCheckInitResult looks
// up. What was made before the failure is left for DDUnInit.
int32_t InitDDFullscreen(cDisplay& display, HWND hWnd, int32_t width, int32_t height, int32_t bitsPerPixel,
                         int32_t backBufferChoice)
{
    SetSizeRecord(Dx(display).m_Primary, width, height, 0);
    SetSizeRecord(*DDBackBuffer(display), width, height, 0);
    SetSizeRecord(*DDScreenCopy(display), width, height, 1);
    if (!CreateDirectDraw(display, hWnd, 0)) {
        return 1;
    }
    IDirectDraw7* dd = Dx(display).m_DirectDraw.lpDD;
    // Exclusive mode has to come first: DirectDraw grants a flipping primary surface only to a
    // window that holds it.
    if (FAILED(dd->SetCooperativeLevel(hWnd, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE))) {
        LogBoth("SetCooperativeLevel Err");
        return 2;
    }
    // Starting as a failure sends the code to the second SetDisplayMode both when no rate was
    // asked for and when the asked one was refused. A refused 75 Hz is thus retried with 0, which
    // leaves the rate to the driver.
    HRESULT hr = E_FAIL;
    if (Dx(display).m_Params.bUseRefreshRate) {
        hr = dd->SetDisplayMode(width, height, bitsPerPixel, Dx(display).m_Params.nRefreshRate, 0);
    }
    if (FAILED(hr)) {
        hr = dd->SetDisplayMode(width, height, bitsPerPixel, 0, 0);
    }
    if (FAILED(hr)) {
        LogBoth("SetDisplayMode Err");
        return 3;
    }
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    // Choice 1 gives one back buffer, a chain of two surfaces with the primary; any other value
    // gives two, a chain of three.
    desc.dwBackBufferCount = backBufferChoice == 1 ? 1 : 2;
    DDPrepareSurfaceData(display, &Dx(display).m_Primary);
    if (FAILED(dd->CreateSurface(&desc, &Dx(display).m_Primary.lpDD->lpSurface, nullptr))) {
        LogBoth("Primary CreateSurface Err");
        return 4;
    }
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    DDPrepareSurfaceData(display, DDBackBuffer(display));
    // The back buffer was created along with the primary as part of the flip chain, so it is
    // fetched here rather than made.
    if (FAILED(Dx(display).m_Primary.lpDD->lpSurface->GetAttachedSurface(&caps,
                                                                         &DDBackBuffer(display)->lpDD->lpSurface))) {
        LogBoth("GetAttachedSurface Err");
        return 5;
    }
    if (!DDCreateSurface(display, DDScreenCopy(display), width, height, SystemMemory())) {
        return 4;
    }
    const int32_t code = CreatePaletteObject(display, false);
    if (code) {
        return code;
    }
    const int32_t attach = AttachPaletteOrReadFormat(display, bitsPerPixel <= 8);
    if (attach) {
        return attach;
    }
    // Gives the back buffer's record a picture in memory besides its flip surface.
    // DDBackBufferSurface copies the one onto the other when the surface is asked for.
    if (!DDCreateMemorySurface(display, DDBackBuffer(display), width, height)) {
        LogBoth("Back CreateSurface Err");
        return 4;
    }
    HideCursor();
    return 0;
}

int32_t InitDDWindow(cDisplay& display, HWND hWnd)
{
    // The client area is kept in screen coordinates, because the primary surface covers the whole
    // desktop. A 640 by 480 client area whose corner lies at (100, 50) becomes (100, 50, 740,
    // 530), and the width is again 740 - 100 = 640. The surfaces take this size, not the one in
    // the configuration.
    RECT& rc = Dx(display).m_DirectDraw.ClientRect;
    GetClientRect(hWnd, &rc);
    POINT tl = {rc.left, rc.top};
    POINT br = {rc.right, rc.bottom};
    ClientToScreen(hWnd, &tl);
    ClientToScreen(hWnd, &br);
    rc = {tl.x, tl.y, br.x, br.y};
    const int32_t width = rc.right - rc.left;
    const int32_t height = rc.bottom - rc.top;
    SetSizeRecord(Dx(display).m_Primary, width, height, 0);
    SetSizeRecord(*DDBackBuffer(display), width, height, 0);
    SetSizeRecord(*DDScreenCopy(display), width, height, 1);
    HDC hdc = GetDC(hWnd);
    // A window can't change the colour depth, so the desktop's own depth decides below between the
    // palette and the pixel format.
    Dx(display).m_DirectDraw.nDesktopBits = GetDeviceCaps(hdc, BITSPIXEL);
    ReleaseDC(hWnd, hdc);
    if (!CreateDirectDraw(display, hWnd, 0)) {
        return 1;
    }
    IDirectDraw7* dd = Dx(display).m_DirectDraw.lpDD;
    if (FAILED(dd->SetCooperativeLevel(hWnd, DDSCL_NORMAL))) {
        LogBoth("SetCooperativeLevel Err");
        return 2;
    }
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    DDPrepareSurfaceData(display, &Dx(display).m_Primary);
    if (FAILED(dd->CreateSurface(&desc, &Dx(display).m_Primary.lpDD->lpSurface, nullptr))) {
        LogBoth("Primary CreateSurface Err");
        return 4;
    }
    // The surface format is needed before the first surface is filled.
    if (Dx(display).m_DirectDraw.nDesktopBits > 8) {
        DDGetPixelFormat(display, Disp(display).SurfaceFormat);
    }
    if (!DDCreateSurface(display, DDBackBuffer(display), width, height) ||
        !CreatePresentSurface(display, *DDBackBuffer(display), width, height) ||
        !DDCreateSurface(display, DDScreenCopy(display), width, height, SystemMemory())) {
        return 4;
    }
    const int32_t code = CreatePaletteObject(display, true);
    if (code) {
        return code;
    }
    const int32_t attach = AttachPaletteOrReadFormat(display, Dx(display).m_DirectDraw.nDesktopBits <= 8);
    if (attach) {
        return attach;
    }
    // The clipper follows the window's visible region, so blits to the primary don't paint over
    // other windows lying on top of it.
    if (FAILED(dd->CreateClipper(0, &Dx(display).m_DirectDraw.lpClipper, nullptr))) {
        LogBoth("CreateClipper Err");
        return 10;
    }
    if (FAILED(Dx(display).m_DirectDraw.lpClipper->SetHWnd(0, hWnd))) {
        LogBoth("SetHWnd Err");
        return 11;
    }
    if (FAILED(Dx(display).m_Primary.lpDD->lpSurface->SetClipper(Dx(display).m_DirectDraw.lpClipper))) {
        LogBoth("SetClipper Err");
        return 12;
    }
    ShowCursorAlways();
    return 0;
}

// The Direct3D device and object, the device's count checked as
// DirectDraw's is: a count left means something made on it was not
// released (logged).
void ReleaseDevice(DDDEVICEDATA& dd)
{
    if (dd.lpDevice) {
        const ULONG left = dd.lpDevice->Release();
        dd.lpDevice = nullptr;
        if (left != 0) {
            LogBoth("解放漏れがあります (Direct3D) : 参照 %lu", static_cast<unsigned long>(left));
        }
    }
    // Released after the device, which was created from it.
    SafeRelease(dd.lpD3D);
}

void ReleaseArraySurfaces(cDisplay& display)
{
    // Releases what each surface holds, but not the array, which came in through DDInit's
    // configuration. A null array ends the loop at once.
    for (int32_t i = 0; Disp(display).lpSurfaces && i < Disp(display).nSurfaceCount; ++i) {
        DDReleaseSurface(&Disp(display).lpSurfaces[i]);
    }
}

}  // namespace

bool DDInit(cDisplay& display, HWND hWnd, const sDisplayConfig& config)
{
    // Stored before anything is opened: ChoosePresentation and InitDDFullscreen read these while
    // opening, and DxPresent and DDHoldFrame use hWnd later.
    Dx(display).m_Params.bDirect3D = config.bDirect3D;
    Dx(display).m_Params.hWnd = hWnd;
    Dx(display).m_Params.bVSync = config.bVSync;
    Dx(display).m_Params.nBackBufferChoice = config.nBackBufferChoice;
    Dx(display).m_Params.nRefreshRate = config.nRefreshRate;
    Dx(display).m_Params.bUseRefreshRate = config.bUseRefreshRate;
    sDisplayInfo& d = Disp(display);
    // Clears what an earlier opening left, so fields not set below start from their defaults.
    // bOpen is set before the outcome is known and stays set after a failure until DDUnInit resets
    // the record.
    d = sDisplayInfo();
    d.bOpen = 1;
    d.nWidth = config.nWidth;
    d.nHeight = config.nHeight;
    d.nBitsPerPixel = config.nBitsPerPixel;
    d.nBytesPerPixel = config.nBitsPerPixel / 8;
    d.nWindowMode = config.nWindowMode;
    d.lpSurfaces = config.lpSurfaces;
    d.lpDefs = config.lpDefs;
    d.nSurfaceCount = config.nSurfaceCount;
    DDSetBackend(display, &DirectXBackend(display));
    // The program's boxes are shown over the display while it is open.
    cDisplayMessageBox* previous = SetDisplayMessageBox(&Dx(display));
    // On a second DDInit without a DDUnInit between, the box replaced is this device itself.
    // Saving it would lose the real earlier box, and DDUnInit would put the device back instead.
    if (previous != &Dx(display)) {
        Dx(display).m_PreviousMessageBox = previous;
    }
    if (config.bDirect3D) {
        return InitD3D(display, hWnd, config.nWidth, config.nHeight, config.nBitsPerPixel, config.nBackBufferChoice);
    }
    Dx(display).m_lpTransmit = new DDTRANSMITDATA;
    if (config.nWindowMode == 0) {
        // The window becomes a borderless topmost popup before it takes the screen in exclusive
        // mode.
        SetWindowLongPtrW(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
        SetWindowLongPtrW(hWnd, GWL_STYLE, WS_POPUP);
        return DDCheckInitResult(InitDDFullscreen(display, hWnd, config.nWidth, config.nHeight, config.nBitsPerPixel,
                                                  config.nBackBufferChoice));
    }
    if (config.nWindowMode == 1) {
        return DDCheckInitResult(InitDDWindow(display, hWnd));
    }
    return true;
}

// A code for which InitResultName has no name counts as success; a named one is logged as an
// error.
bool DDCheckInitResult(int32_t code)
{
    const char* name = InitResultName(code);
    if (name) {
        ErrorLog(name);
        return false;
    }
    return true;
}

void DDUnInit(cDisplay& display)
{
    // Tested on the pointer itself, since Dx would create a device just to close it.
    if (!display.m_pDevice) {
        return;
    }
    SetDisplayMessageBox(Dx(display).m_PreviousMessageBox);
    Dx(display).m_PreviousMessageBox = nullptr;
    // A DirectDraw object means that path was opened. Its surfaces, clipper and palette go first,
    // because they hold references that would otherwise show in the count below.
    if (Dx(display).m_DirectDraw.lpDD) {
        ReleaseArraySurfaces(display);
        SafeRelease(Dx(display).m_DirectDraw.lpClipper);
        SafeRelease(Dx(display).m_DirectDraw.lpPalette);
        // The back buffer of a flip chain belongs to the primary.
        DDReleaseSurfaceData(display, DDBackBuffer(display));
        DDReleaseSurfaceData(display, &Dx(display).m_Primary);
        DDReleaseSurfaceData(display, DDScreenCopy(display));
        ReportLeftSurfaces(display, "DirectDraw");
        const ULONG left = Dx(display).m_DirectDraw.lpDD->Release();
        Dx(display).m_DirectDraw.lpDD = nullptr;
        if (left != 0) {
            LogBoth("解放漏れがあります (DirectDraw) : 参照 %lu", static_cast<unsigned long>(left));
            MessageBoxSafe(nullptr, "解放漏れがあります", "DirectDraw", MB_ICONERROR);
        }
    }
    delete Dx(display).m_lpTransmit;
    Dx(display).m_lpTransmit = nullptr;
    if (Dx(display).m_lpDeviceData) {
        // The batch is dropped before the surfaces and the device are released, so it holds
        // nothing of theirs while their counts are checked.
        Dx(display).m_lpDeviceData->SpriteBatch.Drop();
        ReleaseArraySurfaces(display);
        DDReleaseSurfaceData(display, DDWorkSurface(display));
        DDReleaseSurfaceData(display, DDVirBackBuffer(display));
        DDReleaseSurfaceData(display, DDBackBuffer(display));
        ReportLeftSurfaces(display, "Direct3D");
        ReleaseDevice(*Dx(display).m_lpDeviceData);
        delete Dx(display).m_lpDeviceData;
        Dx(display).m_lpDeviceData = nullptr;
    }
    Dx(display).m_TextureList.Clear();
    Dx(display).m_LiveSurfaces.clear();
    Dx(display).m_HeldFrame.Drop();
    // Reset only now, because ReleaseArraySurfaces above still needed lpSurfaces and
    // nSurfaceCount.
    Disp(display) = sDisplayInfo();
    // The backend is cleared only if it is still this one; one set by other code since then stays.
    if (DDBackend(display) == &DirectXBackend(display)) {
        DDSetBackend(display, nullptr);
    }
}

void SetDefaultRenderStates(cDisplay& display)
{
    IDirect3DDevice9* dev = D3DDevice(display);
    if (!dev) {
        return;
    }
    // Quads are drawn whichever way their corners wind, so mirrored ones don't vanish, and with no
    // depth test the later one covers the earlier.
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, FALSE);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    // Ordinary alpha blending: source times alpha plus destination times one minus alpha. A source
    // of 200 at alpha 0.25 over 100 gives 50 + 75 = 125.
    dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    dev->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    dev->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    for (DWORD s = 0; s < 2; ++s) {
        dev->SetSamplerState(s, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        dev->SetSamplerState(s, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        // Point sampling takes the nearest texel without mixing neighbours, so pictures drawn at
        // their own size stay sharp.
        dev->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

void DxUseVirBackBuffer(cDisplay& display, int32_t bUse)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd) {
        return;
    }
    // On leaving the virtual back buffer, what was drawn there is carried over to the real one, or
    // it would be missing from the frame.
    if (Disp(display).bVirBackBuffer && !bUse && DDVirBackBuffer(display)->lpDT &&
        DDVirBackBuffer(display)->lpDT->lpSurface) {
        DDCopyVirBackBuffer(display, DDBackBuffer(display), DDVirBackBuffer(display));
    }
    // Sprites still queued belong to the old target, so they are flushed before the target
    // changes.
    DDFlushSprites(display);
    Disp(display).bVirBackBuffer = bUse;
    DDSURFACEDATA* target = bUse ? DDVirBackBuffer(display) : DDBackBuffer(display);
    dd->lpCurrentTarget = target;
    // A target without a surface is only recorded; the device keeps the render target it had.
    if (target->lpDT && target->lpDT->lpSurface) {
        dd->lpDevice->SetRenderTarget(0, target->lpDT->lpSurface);
    }
}

void DDCopyVirBackBuffer(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc)
{
    if (!Dx(display).m_lpDeviceData) {
        return;
    }
    // The flag is up only during this one DDBlt, which marks the copy as different from an
    // ordinary blit.
    Dx(display).m_lpDeviceData->bCopyingVirBackBuffer = 1;
    DDBlt(lpDest, 0, 0, lpSrc->nWidth, lpSrc->nHeight, lpSrc, 0, 0, 0);
    Dx(display).m_lpDeviceData->bCopyingVirBackBuffer = 0;
}

// Returns 0 only when the device is lost; any other failure of Present, and a display without
// Direct3D, gives 1.
int DxPresent(cDisplay& display)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd) {
        return 1;
    }
    // Copied before DDEndScene, since Direct3D draws only inside an open scene.
    if (Disp(display).bVirBackBuffer) {
        DDCopyVirBackBuffer(display, DDBackBuffer(display), DDVirBackBuffer(display));
    }
    DDEndScene(display);
    dd->SpriteBatch.EndFrame();
    const HRESULT presented = dd->lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
    Dx(display).m_HeldFrame.Drop();
    if (presented == D3DERR_DEVICELOST) {
        // A lost full-screen window is minimised without being activated, so it doesn't take the
        // focus back.
        if (Disp(display).nWindowMode == 0) {
            ShowWindow(Dx(display).m_Params.hWnd, SW_SHOWMINNOACTIVE);
        }
        return 0;
    }
    return 1;
}

DDDEVICEDATA* DDDeviceData(cDisplay& display)
{
    return Dx(display).m_lpDeviceData;
}

IDirectDraw7* DDDirectDraw(cDisplay& display)
{
    return Dx(display).m_DirectDraw.lpDD;
}

IDirectDrawSurface7* DDPrimarySurface(cDisplay& display)
{
    return Dx(display).m_Primary.lpDD ? Dx(display).m_Primary.lpDD->lpSurface : nullptr;
}

// Not a plain getter: each call copies the whole memory picture, if the record has one, onto the
// surface before returning it. Call it when the frame is complete. Null when there is no surface.
IDirectDrawSurface7* DDBackBufferSurface(cDisplay& display)
{
    DDSURFACEDATA* back = DDBackBuffer(display);
    IDirectDrawSurface7* surface = back->lpDD ? back->lpDD->lpSurface : nullptr;
    if (cMemorySurface* memory = DDMemoryOf(back); memory && surface) {
        CopyToSurface(memory->Pixels(), surface);
    }
    return surface;
}

void DDHoldFrame(cDisplay& display)
{
    // Works only while the Direct3D path is open; under DirectDraw nothing is held.
    if (display.m_pDevice && Dx(display).m_lpDeviceData) {
        Dx(display).m_HeldFrame.Hold(Dx(display).m_Params.hWnd);
    }
}

bool DDPaintHeldFrame(cDisplay& display, HDC hdc)
{
    // False without a device, and then none is created just to paint.
    return display.m_pDevice && Dx(display).m_HeldFrame.Paint(hdc);
}

void DDSetTextureFailMessage(cDisplay& display, const char* text)
{
    // The text lives in the Direct3D record, so it is ignored before InitD3D has made one and is
    // gone after DDUnInit. Null is stored as an empty text.
    if (Dx(display).m_lpDeviceData) {
        Dx(display).m_lpDeviceData->TextureFailMessage = text ? text : "";
    }
}
