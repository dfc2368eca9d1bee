#pragma once
// The drawing interface's process-wide state: display parameters, the
// Direct3D device record and the DirectDraw objects. Only the DD functions
// touch it; the game reaches it through them.

#include <windows.h>

#include <d3d9.h>
#include <ddraw.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"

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

struct DDRAWDATA {
    IDirectDrawSurface7* lpSurface = nullptr;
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
    int32_t bVirBackBuffer = 0;
    DDSURFACEDATA* lpCurrentTarget = nullptr;
    int32_t bCopyingVirBackBuffer = 0;
    uint8_t Transmit32[3] = {};  // blue, green, red
    uint8_t Transmit16[3] = {};
    uint32_t TexTransparent32 = 0;
    D3DCOLOR BackTransparent32 = 0;
    uint16_t TexTransparent16 = 0;
    uint16_t BackTransparent16 = 0;
    int32_t bInScene = 0;
    D3DCOLOR BltColor = 0xFFFFFFFF;
    D3DTEXTUREOP BltColorOp = D3DTOP_MODULATE;
    D3DTEXTUREOP BltAlphaOp = D3DTOP_MODULATE;
    int32_t nTextureCounter = 0;
    int32_t nFontCounter = 0;
    std::string TextureFailMessage;
    IDirect3D9* lpD3D = nullptr;
    IDirect3DDevice9* lpDevice = nullptr;
};

struct DDTRANSMITDATA {
    uint8_t Transmit32[3] = {};  // blue, green, red
    uint8_t Transmit16[3] = {};
    int32_t nFontCounter = 0;
};

struct sDisplayParams {
    int32_t bDirect3D = 0;
    HWND hWnd = nullptr;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nBitsPerPixel = 0;
    int32_t nBytesPerPixel = 0;
    int32_t nWindowMode = 0;
    int32_t nBackBufferChoice = 0;
    int32_t bVSync = 0;
    int32_t nRefreshRate = 0;
    int32_t bUseRefreshRate = 0;
    DDSURFACEDATA* lpSurfaces = nullptr;
    DDSURFACEDEF* lpDefs = nullptr;
    int32_t nSurfaceCount = 0;
    uint32_t TransparentPixel = 0;
};

struct sDirectDrawObjects {
    IDirectDraw7* lpDD = nullptr;
    IDirectDrawClipper* lpClipper = nullptr;
    IDirectDrawPalette* lpPalette = nullptr;
    RECT ClientRect = {};
    int32_t nDesktopBits = 0;
};

struct sQuadVertex {
    float x, y, z, rhw;
    D3DCOLOR Diffuse;
    float u, v;
};
const DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

extern sDisplayParams g_Display;
extern DDDEVICEDATA* g_lpDeviceData;
extern DDTRANSMITDATA* g_lpTransmit;
extern sDirectDrawObjects g_DirectDraw;
extern DDSURFACEDATA g_Primary;
extern DDSURFACEDATA g_ScreenCopy;
extern cTextureList g_TextureList;
// Surface format of every texture and DirectDraw surface; display format of
// the 16-bit Direct3D back buffer.
extern sPixelFormat g_SurfaceFormat;
extern sPixelFormat g_DisplayFormat;

inline IDirect3DDevice9* D3DDevice()
{
    return g_lpDeviceData ? g_lpDeviceData->lpDevice : nullptr;
}

template <class T>
void SafeRelease(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

eDisplayRegime CurrentRegime();
