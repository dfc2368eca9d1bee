#pragma once
// The drawing interface's process-wide state: display parameters, the
// Direct3D device record and the DirectDraw objects. Only the DD functions
// touch it; the game reaches it through them.

#include <windows.h>

#include <d3d9.h>
#include <ddraw.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/win32/MessageBoxes.h"
#include "game/engine/DrawBackend.h"
#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DxDiagSurvey.h"
#include "game/engine/win32/HeldFrame.h"
#include "game/engine/win32/MemorySurface.h"
#include "game/engine/win32/SpriteBatch.h"

struct DDTEXTUREDATA {
    int32_t nId = 0;
    IDirect3DSurface9* lpSurface = nullptr;
    IDirect3DSurface9* lpSystemSurface = nullptr;
    IDirect3DVertexBuffer9* lpVertexBuffer = nullptr;
    IUnknown* lpSpare = nullptr;
    IDirect3DTexture9* lpTexture = nullptr;
    D3DSURFACE_DESC Desc = {};
    int32_t bSystemMemTexture = 0;
    int32_t bColorKey = 0;
    int32_t bRedrawNeeded = 0;
    int32_t bRenderTarget = 0;
};

// An offscreen surface is a picture in memory only; the back buffer is one
// too, shown through its DirectDraw surface (the flip chain's back buffer,
// or in a window a system-memory surface copied onto the primary).
struct DDRAWDATA {
    IDirectDrawSurface7* lpSurface = nullptr;
    std::unique_ptr<cMemorySurface> pMemory;
    std::vector<uint8_t> IndexMap;  // empty: no map
};

struct DDDEVICEDATA {
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    D3DFORMAT TextureFormat = D3DFMT_UNKNOWN;
    D3DPRESENT_PARAMETERS PresentParams = {};
    UINT nAdapter = 0;
    D3DDEVTYPE DeviceType = D3DDEVTYPE_HAL;
    D3DFORMAT CurrentBackBufferFormat = D3DFMT_UNKNOWN;
    D3DCAPS9 Caps = {};
    int32_t bPow2 = 0;
    int32_t bSquareOnly = 0;
    DDSURFACEDATA* lpCurrentTarget = nullptr;
    int32_t bCopyingVirBackBuffer = 0;
    uint8_t Transmit32[3] = {};  // blue, green, red
    uint8_t Transmit16[3] = {};
    int32_t bInScene = 0;
    int32_t nTextureCounter = 0;
    std::string TextureFailMessage;
    IDirect3D9* lpD3D = nullptr;
    IDirect3DDevice9* lpDevice = nullptr;
    cSpriteBatch SpriteBatch;  // sprite quads not yet drawn
    // The transparent values, the blit state, the virtual back buffer flag
    // and the font counter live in the display facts (sDisplayInfo).
};

struct DDTRANSMITDATA {
    uint8_t Transmit32[3] = {};  // blue, green, red
    uint8_t Transmit16[3] = {};
    // The font counter lives in the display facts (sDisplayInfo).
};

// What DDInit keeps of its arguments beyond the display facts of
// sDisplayInfo.
struct sDisplayParams {
    int32_t bDirect3D = 0;  // the mode asked for (the mode test is the device record)
    HWND hWnd = nullptr;
    int32_t nBackBufferChoice = 0;
    int32_t bVSync = 0;
    int32_t nRefreshRate = 0;
    int32_t bUseRefreshRate = 0;
};

struct sDirectDrawObjects {
    IDirectDraw7* lpDD = nullptr;
    IDirectDrawClipper* lpClipper = nullptr;
    IDirectDrawPalette* lpPalette = nullptr;
    RECT ClientRect = {};
    int32_t nDesktopBits = 0;
};

// The Windows part of the display (cDisplay::m_pDevice): what DDInit keeps
// of its arguments, the Direct3D device record or the DirectDraw objects,
// the primary surface, the surfaces device recovery walks, the backend and
// the hooks of the tests and the program's boxes.
class cDxDevice final : public cDisplayDevice, public cDisplayMessageBox {
public:
    explicit cDxDevice(cDisplay& display);
    // The program's boxes shown over the display (DxShowMessageBox).
    int Show(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    ~cDxDevice() override;
    cDxDevice(const cDxDevice&) = delete;
    cDxDevice& operator=(const cDxDevice&) = delete;

    sDisplayParams m_Params;
    DDDEVICEDATA* m_lpDeviceData = nullptr;  // Direct3D
    DDTRANSMITDATA* m_lpTransmit = nullptr;  // DirectDraw
    sDirectDrawObjects m_DirectDraw;
    DDSURFACEDATA m_Primary;
    cTextureList m_TextureList;
    // Every surface record made on the display and not yet released, by its
    // device part (which lives until the release), with what it was made
    // as: the end-of-run check names what was left.
    std::map<const void*, std::string> m_LiveSurfaces;
    // Replaces D3DXCreateTexture while set (DDSetCreateTextureHook).
    tCreateTextureFn m_CreateTextureHook = nullptr;
    // The program's box before the display's took its place.
    cDisplayMessageBox* m_PreviousMessageBox = nullptr;
    std::unique_ptr<cDrawBackend> m_pBackend;
    // The machine's survey: the driver check and the display report.
    cDxDiagSurvey m_Survey;
    // Direct3D: the window's picture while a box or dialog stands over it.
    cHeldFrame m_HeldFrame;

private:
    cDisplay& m_Display;
};

// The Windows part of the display, made when first asked for.
cDxDevice& Dx(cDisplay& display);

// The display facts every DD function shares.
inline sDisplayInfo& Disp(cDisplay& display)
{
    return display.m_Info;
}

// Draws the sprite quads collected so far and sets the current target
// again; every other use of the device comes after it.
void DDFlushSprites(cDisplay& display);

// The device for a use of its own: the sprites collected so far are drawn
// first.
inline IDirect3DDevice9* D3DDevice(cDisplay& display)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd) {
        return nullptr;
    }
    DDFlushSprites(display);
    return dd->lpDevice;
}

template <class T>
void SafeRelease(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

inline D3DTEXTUREOP D3DOp(eTextureOp op)
{
    return static_cast<D3DTEXTUREOP>(op);
}
inline DWORD D3DArg(eTextureArg arg)
{
    return static_cast<DWORD>(arg);
}

// Where a texture is made: a render target in video memory, or a texture
// in system memory that the processor edits in place.
struct sTextureMemory {
    DWORD Usage;
    D3DPOOL Pool;
};
constexpr sTextureMemory kVideoTexture = {D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT};
constexpr sTextureMemory kSystemTexture = {D3DUSAGE_DYNAMIC, D3DPOOL_SYSTEMMEM};

// The operations below the DD functions, one per call of cDrawBackend; the
// backend object of DDInit passes each call on.
bool DxCreateSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                     const sSurfaceOptions& options);
int32_t DxCreateSurfaceFromFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file,
                                const sPictureOptions& options, sSurfaceFailure& why);
bool DxLockPixels(cDisplay& display, DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels);
// DirectDraw: the surface's picture in memory, or null when it has none.
cMemorySurface* DDMemoryOf(const DDSURFACEDATA* lpSD);
// DirectDraw: gives the record a picture in memory of the display's format.
bool DDCreateMemorySurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height);
void DxUnlockPixels(cDisplay& display, DDSURFACEDATA* lpSD);
bool DxBlt(cDisplay& display, const sBltCopy& copy);
bool DxBltStretch(cDisplay& display, const sBltCopy& copy);
bool DxFillRectColor(cDisplay& display, DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour);
eQuadResult DxDrawQuad(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad);
void DxUseVirBackBuffer(cDisplay& display, int32_t bUse);
int DxPresent(cDisplay& display);
void DxSetDisplayPalette(cDisplay& display, int32_t first, int32_t count, const sPalEntry* entries);
bool DxLoadPaletteFromFile(cDisplay& display, sPalEntry* palette, const char* file);
int DxShowMessageBox(cDisplay& display, const char* text, const char* caption, uint32_t style);
void DxPostClose(cDisplay& display);
// Fonts: a D3DX font and sprite, or a GDI font drawn on a surface's DC.
DDFONTDATA* DxCreateFont(cDisplay& display, const char* face, int32_t charWidth, int32_t charHeight);
void DxReleaseFont(DDFONTDATA* font);
bool DxBeginText(cDisplay& display, DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour);
void DxDrawText(cDisplay& display, DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour);
void DxEndText(cDisplay& display, DDFONTDATA* font);
sTextSize DxMeasureText(cDisplay& display, DDFONTDATA* font, std::string_view text);
void DxFontDeviceLost(DDFONTDATA* font);
void DxFontDeviceReset(DDFONTDATA* font);
void DxRestoreLostSurface(DDSURFACEDATA* lpSD);

// What a texture record is made anew as: its kind and file for the
// display report, and the options it is made with.
struct sTextureRecordReset {
    const char* Type = "";
    const char* File = "";
    int32_t bColorKey = 0;
    int32_t bD3DSystemMemory = 0;
    int32_t bRecordOnly = 0;  // the record alone: no id, no vertex buffer
};
// A surface's texture record made anew: its textures released, its old id
// taken off the texture list (a record created again without a release must
// not stay listed under it), then a new id and the quad's vertex buffer.
// False when the vertex buffer could not be made (logged).
bool ResetTextureRecord(cDisplay& display, DDSURFACEDATA* lpSD, const sTextureRecordReset& reset);

// Notes what a surface record was made as, for the end-of-run check.
void NoteLiveSurface(cDisplay& display, const DDSURFACEDATA* lpSD);
// The end-of-run check: every surface record still made on the display is
// logged as left unreleased (mode names the display), and forgotten.
// False when there was one.
bool ReportLeftSurfaces(cDisplay& display, const char* mode);

// The backend object that DDInit installs (one per display device).
std::unique_ptr<cDrawBackend> MakeDirectXBackend(cDisplay& display);
cDrawBackend& DirectXBackend(cDisplay& display);
