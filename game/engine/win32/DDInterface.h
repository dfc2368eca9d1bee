#pragma once
// The game's drawing interface: free functions over one display opened by
// DDInit in Direct3D 9 or DirectDraw 7 mode. Whether the Direct3D device
// record exists decides the path of every function.

#include <windows.h>

#include <d3d9.h>
#include <ddraw.h>

#include <cstdint>
#include <vector>

#include "game/engine/PixelBuffer.h"
#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"

struct DDDEVICEDATA;

extern DDSURFACEDATA BackBuffer;
extern DDSURFACEDATA VirBackBuffer;
extern DDSURFACEDATA WorkSD;
// The project palette as loaded, and the palette currently shown.
extern sPalEntry SrcPalette[256];
extern sPalEntry WorkPalette[256];

// Device (drawing device)
bool DDInit(int32_t bDirect3D, HWND hWnd, int32_t width, int32_t height, int32_t bitsPerPixel, int32_t bVSync,
            int32_t windowMode, int32_t backBufferChoice, int32_t refreshRate, int32_t bUseRefreshRate,
            DDSURFACEDATA* lpSurfaces, DDSURFACEDEF* lpDefs, int32_t surfaceCount);
void DDUnInit();
int DDPresent();
void DDUseVirBackBuffer(int32_t bUse);
int DDRedirectToVirBackBuffer(DDSURFACEDATA*& lpSD);
void DDCopyVirBackBuffer(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc);
void SetDefaultRenderStates();
bool DDCheckInitResult(int32_t code);
DDDEVICEDATA* DDDeviceData();
bool DDIsOpen();
int32_t DDBitsPerPixel();
bool DDIsWindowed();
IDirect3DDevice9* DDDevice();
IDirectDraw7* DDDirectDraw();
IDirectDrawSurface7* DDPrimarySurface();
IDirectDrawSurface7* DDBackBufferSurface();
// The display-sized system-memory copy used by the DirectDraw fades.
DDSURFACEDATA* DDScreenCopy();
void DDSetTextureFailMessage(const char* text);

// Surfaces
bool DDCreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height, int32_t bColorKey, int32_t bDDSystemMemory,
                     int32_t bD3DSystemMemory = 0, int32_t bRecordOnly = 0, int32_t bRestore = 0);
void DDPrepareSurfaceData(DDSURFACEDATA* lpSD);
void DDRoundTextureSize(int32_t& width, int32_t& height);
bool DDCheckTextureSize(int32_t width, int32_t height);
bool DDLoadSurfaceSet(DDSURFACEDATA* lpSurfaces, const int32_t* indices, int32_t count);
bool DDAddSurface(DDSurfaceVector& surfaces, DDSurfaceDefVector& defs, int32_t width, int32_t height,
                  int32_t bColorKey, int32_t bDDSystemMemory, int32_t bD3DSystemMemory, int32_t bRecordOnly);
bool DDAddSurfaceToList(DDSurfaceList& surfaces, DDSurfaceDefList& defs, int32_t width, int32_t height,
                        int32_t bColorKey, int32_t bDDSystemMemory, int32_t bD3DSystemMemory, int32_t bRecordOnly);
int DDRemoveSurface(DDSurfaceList& surfaces, DDSurfaceDefList& defs, DDSURFACEDATA* lpSD);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceData(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceVector(DDSurfaceVector& surfaces);
void DDReleaseSurfaceList(DDSurfaceList& surfaces);
void DDResolveAlias(DDSURFACEDATA*& lpSD);
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, void*& lpBits, int32_t bitsPerPixel);
void DDSetTransmit(uint8_t red, uint8_t green, uint8_t blue);
bool DDSetTransmitFromFile(const char* file);
// The 16-bit colour bytes of the transparent colour (the start-up sets them
// when the project gives a colour), with the Direct3D values derived.
void DDSetTransmitColor16(uint8_t red, uint8_t green, uint8_t blue);
uint32_t DDTransparentPixel();
// Number of surfaces device recovery would re-create.
size_t DDTextureListSize();
bool DDIsInTextureList(const DDSURFACEDATA* lpSD);
int32_t DDRedrawNeeded(const DDSURFACEDATA* lpSD);
void DDClearRedrawNeeded(DDSURFACEDATA* lpSD);
bool DDHasTexture(const DDSURFACEDATA* lpSD);
bool DDIsSystemMemTexture(const DDSURFACEDATA* lpSD);

class DDSurfaceLock {
public:
    DDSurfaceLock() = default;
    ~DDSurfaceLock() { Unlock(); }
    DDSurfaceLock(const DDSurfaceLock&) = delete;
    DDSurfaceLock& operator=(const DDSurfaceLock&) = delete;

    // The locked pixels, or false with nothing held.
    bool Lock(DDSURFACEDATA* lpSD, int32_t bitsPerPixel);
    void Unlock();
    // The whole surface as plain memory (valid while locked).
    sPixelBuffer Buffer() const;

    DDSURFACEDATA* m_lpSD = nullptr;
    uint8_t* m_lpBits = nullptr;
    int32_t m_nPitch = 0;  // in pixels

private:
    int32_t m_nBytesPerPixel = 0;
    int32_t m_bDirectDraw = 0;
};

// Scenes, blits and fills
int DDBeginScene();
void DDEndScene();
int DDSetRenderTarget(DDSURFACEDATA* lpSD);
HRESULT DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
              int32_t sy, int32_t flags);
HRESULT DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                     int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags);
struct sBltColorPair {
    D3DCOLOR Color;
    D3DTEXTUREOP ColorOp;
};
HRESULT DDBltEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                int32_t sx, int32_t sy, int32_t flags, sBltColorPair pair);
HRESULT DDBltStretchEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                       int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags, sBltColorPair pair);
HRESULT DDFillRect(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t palNum);
HRESULT DDFillSurface(DDSURFACEDATA* lpSD, uint32_t palNum);
HRESULT DDFillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void DDSetBltColor(D3DCOLOR colour);
void DDResetBltColor();
void DDSetBltColorOp(D3DTEXTUREOP op);
void DDResetBltColorOp();
void DDResetBltAlphaOp();

// Device loss, pixel formats and the palette
void DDGetPixelFormat(sPixelFormat& format);
const sPixelFormat& DDSurfaceFormat();
uint32_t PalNumToRGB(uint32_t palNum);
uint32_t PalEntryToPixel(const sPalEntry& entry);
bool DDLoadPaletteFromFile(sPalEntry* palette, const char* file);
bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD);
int DDRestoreSurface();
bool DDRestore();
// The two halves of DDRestoreSurface around the device's readiness test:
// release what a reset loses, then reset and re-create. Exposed so that
// recovery can be exercised on a device that is not lost.
void DDReleaseVideoMemoryObjects();
int DDResetAndRecreate();
// Replaces D3DXCreateTexture (null restores it), so that running out of
// video memory can be reproduced.
using tCreateTextureFn = HRESULT(WINAPI*)(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                     IDirect3DTexture9**);
void DDSetCreateTextureHook(tCreateTextureFn fn);

// Pictures from bitmap files
int32_t DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, int32_t bColorKey, int32_t bitsPerPixel,
                                int32_t bDDSystemMemory, int32_t bD3DSystemMemory, int32_t bRecordOnly,
                                int32_t bIndexMap, int32_t mirrorWidth, int32_t mirrorHeight, int32_t bRestore);
bool DDCopyBitmap(DDSURFACEDATA* lpSD, const char* file, int32_t bitsPerPixel, int32_t bIndexMap,
                  int32_t mirrorWidth, int32_t mirrorHeight);
bool DDMirrorCells(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int32_t mirrorWidth, int32_t mirrorHeight);
bool DDRestoreBitmap(DDSURFACEDATA* lpSD, int32_t bitsPerPixel);
bool DDCheckLoadResult(int32_t code);
bool DDCheckBmpSize(int32_t& bTooLarge, const char* file, int32_t maxWidth, int32_t maxHeight);
const std::vector<uint8_t>* DDIndexMap(const DDSURFACEDATA* lpSD);
