#pragma once
// The drawing interface on Windows: opening the display in Direct3D 9 or
// DirectDraw 7 mode, and what only the Windows program and its tests reach
// below the portable DD functions of game/engine/Draw.h (device recovery,
// the transparent colour, DirectDraw locks and the device's own state).

#include <windows.h>

#include <d3d9.h>
#include <ddraw.h>

#include <cstdint>
#include <vector>

#include "game/engine/Draw.h"
#include "game/engine/GfxReport.h"
#include "game/engine/win32/SpriteBatch.h"

struct DDDEVICEDATA;

// Device (drawing device). Opens the display on the window and installs the
// Direct3D/DirectDraw backend on it; the display outlives its close.
// DDUnInit closes it (nothing for a display DDInit never opened).
bool DDInit(cDisplay& display, HWND hWnd, const sDisplayConfig& config);
void DDUnInit(cDisplay& display);
void DDCopyVirBackBuffer(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc);
void SetDefaultRenderStates(cDisplay& display);
bool DDCheckInitResult(int32_t code);
DDDEVICEDATA* DDDeviceData(cDisplay& display);
IDirectDraw7* DDDirectDraw(cDisplay& display);
IDirectDrawSurface7* DDPrimarySurface(cDisplay& display);
// DirectDraw: the surface the frame is shown from, with the back buffer's
// picture (composed in memory) copied onto it.
IDirectDrawSurface7* DDBackBufferSurface(cDisplay& display);
void DDSetTextureFailMessage(cDisplay& display, const char* text);
// Direct3D: the window's picture is held from before a box or dialog
// opens (DDSetDialogMode, the display's boxes) until the next frame is
// presented; WM_PAINT paints it. False when none is held.
void DDHoldFrame(cDisplay& display);
bool DDPaintHeldFrame(cDisplay& display, HDC hdc);

// Surfaces
void DDPrepareSurfaceData(cDisplay& display, DDSURFACEDATA* lpSD);
void DDRoundTextureSize(cDisplay& display, int32_t& width, int32_t& height);
bool DDCheckTextureSize(cDisplay& display, int32_t width, int32_t height);
void DDReleaseSurfaceData(cDisplay& display, DDSURFACEDATA* lpSD);
bool DDLock(cDisplay& display, DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, void*& lpBits, int32_t bitsPerPixel);
void DDSetTransmit(cDisplay& display, uint8_t red, uint8_t green, uint8_t blue);
bool DDSetTransmitFromFile(cDisplay& display, const char* file);
// The 16-bit colour bytes of the transparent colour (the start-up sets them
// when the project gives a colour), with the Direct3D values derived.
void DDSetTransmitColor16(cDisplay& display, uint8_t red, uint8_t green, uint8_t blue);
// Number of surfaces device recovery would re-create.
size_t DDTextureListSize(cDisplay& display);
bool DDIsInTextureList(cDisplay& display, const DDSURFACEDATA* lpSD);
int32_t DDRedrawNeeded(const DDSURFACEDATA* lpSD);
void DDClearRedrawNeeded(DDSURFACEDATA* lpSD);
bool DDHasTexture(const DDSURFACEDATA* lpSD);
bool DDIsSystemMemTexture(const DDSURFACEDATA* lpSD);
// DirectDraw: the surface's memory was lost (a mode change, another
// program's full screen); RestoreLostSurface of the backend gets it back.
bool DDSurfaceIsLost(const DDSURFACEDATA* lpSD);

// Scenes and render targets (Direct3D)
int DDBeginScene(cDisplay& display);
void DDEndScene(cDisplay& display);
int DDSetRenderTarget(cDisplay& display, DDSURFACEDATA* lpSD);

// Device loss and pixel formats
void DDGetPixelFormat(cDisplay& display, sPixelFormat& format);
const sPixelFormat& DDSurfaceFormat(cDisplay& display);
int DDRestoreSurface(cDisplay& display);
bool DDRestore(cDisplay& display);
// DirectDraw: sets the display's palette on the primary surface again (after
// another window changed the system palette).
void DDReattachPalette(cDisplay& display);
// The two halves of DDRestoreSurface around the device's readiness test:
// release what a reset loses, then reset and re-create. Exposed so that
// recovery can be exercised on a device that is not lost.
void DDReleaseVideoMemoryObjects(cDisplay& display);
int DDResetAndRecreate(cDisplay& display);
// Replaces D3DXCreateTexture (null restores it), so that running out of
// video memory can be reproduced.
using tCreateTextureFn = HRESULT(WINAPI*)(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                     IDirect3DTexture9**);
void DDSetCreateTextureHook(cDisplay& display, tCreateTextureFn fn);
// Direct3D draws up to this many sprite quads in one call (1: each alone),
// so that a frame drawn either way can be compared.
void DDSetSpriteBatchLimit(cDisplay& display, size_t quads);
// What Direct3D was asked to do for the sprites of the last presented frame
// (all zero on DirectDraw).
sSpriteDrawCounts DDLastFrameDrawCounts(cDisplay& display);

// Pictures from bitmap files
// DirectDraw: the file's pixels into the record's surface at the options'
// depth, with their mirrored cells and index map (the creation options are
// not looked at). Direct3D: nothing to do.
bool DDCopyBitmap(cDisplay& display, DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options);
bool DDMirrorCells(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int32_t mirrorWidth,
                   int32_t mirrorHeight);
bool DDRestoreBitmap(cDisplay& display, DDSURFACEDATA* lpSD, int32_t bitsPerPixel);
bool DDCheckBmpSize(cDisplay& display, int32_t& bTooLarge, const char* file, int32_t maxWidth, int32_t maxHeight);
const std::vector<uint8_t>* DDIndexMap(const DDSURFACEDATA* lpSD);
