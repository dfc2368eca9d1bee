// Pixel formats, the palette and device recovery.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>

#include "framework/Log.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/DibFile.h"
#include "game/engine/win32/GfxMessages.h"

static_assert(sizeof(sPalEntry) == sizeof(PALETTEENTRY), "palette entries are PALETTEENTRY");

sPalEntry SrcPalette[256];
sPalEntry WorkPalette[256];

namespace {

bool IsVideoMemoryTexture(const DDTEXTUREDATA* dt)
{
    return dt && !dt->bSystemMemTexture;
}

// A surface whose re-creation failed is left without texture objects, so
// that drawing skips it instead of using objects that don't exist.
void DropTextureObjects(DDSURFACEDATA* lpSD)
{
    if (DDTEXTUREDATA* dt = lpSD->lpDT) {
        SafeRelease(dt->lpTexture);
        SafeRelease(dt->lpSurface);
    }
}

bool RecreateSurface(int32_t i, DDSURFACEDATA* lpSD)
{
    DDTEXTUREDATA* dt = lpSD->lpDT;
    ErrorLogF("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", static_cast<int>(i),
              lpSD->szSurfaceType, lpSD->szFileName, static_cast<int>(lpSD->nWidth), static_cast<int>(lpSD->nHeight));
    const int32_t bRecordOnly = lpSD->lpAlias ? 1 : 0;
    bool bOk;
    if (std::strcmp(lpSD->szFileName, "E") == 0 || lpSD->szFileName[0] == '\0') {
        bOk = DDCreateSurface(lpSD, lpSD->nWidth, lpSD->nHeight, dt->bColorKey, lpSD->bSystemMemory,
                              dt->bSystemMemTexture, bRecordOnly, 1);
        if (lpSD->lpDT) {
            lpSD->lpDT->bRedrawNeeded = 1;
        }
    } else {
        char file[260];
        std::memcpy(file, lpSD->szFileName, sizeof file);
        bOk = DDCreateSurfaceFromFile(lpSD, file, dt->bColorKey, g_Display.nBitsPerPixel, lpSD->bSystemMemory,
                                      dt->bSystemMemTexture, bRecordOnly, 0, lpSD->nMirrorCellWidth,
                                      lpSD->nMirrorCellHeight, 1) == 0;
    }
    if (!bOk) {
        LogBoth("Restore Err (%s)", lpSD->szFileName);
        DropTextureObjects(lpSD);
    }
    return bOk;
}

}  // namespace

void DDGetPixelFormat(sPixelFormat& format)
{
    if (g_lpDeviceData || !g_Primary.lpDD || !g_Primary.lpDD->lpSurface) {
        return;
    }
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof pf;
    if (FAILED(g_Primary.lpDD->lpSurface->GetPixelFormat(&pf))) {
        return;
    }
    const sPixelFormat masks =
        PixelFormatFromMasks(pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask, static_cast<int32_t>(pf.dwRGBBitCount));
    format.RedShift = masks.RedShift;
    format.GreenShift = masks.GreenShift;
    format.BlueShift = masks.BlueShift;
    format.RedMax = masks.RedMax;
    format.GreenMax = masks.GreenMax;
    format.BlueMax = masks.BlueMax;
}

const sPixelFormat& DDSurfaceFormat()
{
    return g_SurfaceFormat;
}

uint32_t PalNumToRGB(uint32_t palNum)
{
    uint32_t pixel = 0;
    const uint32_t transparent = g_lpDeviceData ? g_lpDeviceData->TexTransparent32 : 0;
    if (!PalNumToPixel(CurrentRegime(), g_SurfaceFormat, SrcPalette, palNum, transparent, pixel)) {
        ErrorLogF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %u", palNum);
    }
    return pixel;
}

uint32_t PalEntryToPixel(const sPalEntry& entry)
{
    if (g_lpDeviceData) {
        return 0;
    }
    return PalEntryToPixel(g_SurfaceFormat, entry);
}

bool DDLoadPaletteFromFile(sPalEntry* palette, const char* file)
{
    RGBQUAD table[256] = {};
    int32_t count = 0;
    {
        cDibFile dib(file);
        if (!dib.IsOpen()) {
            return false;
        }
        count = dib.ColourTable(table);
    }
    PaletteFromColourTable(reinterpret_cast<const uint8_t*>(table), static_cast<int32_t>(count), palette);
    if (g_Display.nBitsPerPixel == 8) {
        if (g_DirectDraw.lpPalette) {
            g_DirectDraw.lpPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(palette));
        }
        return true;
    }
    DDSURFACEDATA temp;
    bool bOk = DDCreateSurfaceFromFile(&temp, file, 0, g_Display.nBitsPerPixel, 1, 1, 0, 0, 0, 0, 0) == 0;
    if (bOk) {
        bOk = ReadPaletteFromSurface(palette, &temp);
    }
    DDReleaseSurface(&temp);
    return bOk;
}

bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, g_Display.nBitsPerPixel)) {
        return false;
    }
    sPixelBuffer b = lock.Buffer();
    b.Width = std::min(b.Width, lpSD->nWidth);
    b.Height = std::min(b.Height, lpSD->nHeight);
    if (!ReadPaletteFromPixels(b, CurrentRegime(), g_SurfaceFormat, palette)) {
        ErrorLogF("%s : palette picture too small (%d,%d)", lpSD->szFileName, static_cast<int>(b.Width),
                  static_cast<int>(b.Height));
        return false;
    }
    return true;
}

void DDReleaseVideoMemoryObjects()
{
    // The device must hold none of the objects a reset needs released, and
    // no scene may stay open across the reset.
    DDEndScene();
    if (IDirect3DDevice9* dev = D3DDevice()) {
        IDirect3DSurface9* back = nullptr;
        if (SUCCEEDED(dev->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) {
            dev->SetRenderTarget(0, back);
            back->Release();
        }
        dev->SetTexture(0, nullptr);
        dev->SetStreamSource(0, nullptr, 0, 0);
    }
    for (size_t i = 0; i < g_TextureList.Size(); ++i) {
        DDTEXTUREDATA* dt = g_TextureList.At(i)->lpDT;
        if (IsVideoMemoryTexture(dt)) {
            SafeRelease(dt->lpTexture);
            SafeRelease(dt->lpSurface);
        }
    }
    if (BackBuffer.lpDT) {
        SafeRelease(BackBuffer.lpDT->lpSurface);
    }
}

int DDResetAndRecreate()
{
    DDDEVICEDATA* dd = g_lpDeviceData;
    if (!dd) {
        return 1;
    }
    ErrorLog("a");
    D3DPRESENT_PARAMETERS pp = dd->PresentParams;
    dd->bInScene = 0;
    if (FAILED(dd->lpDevice->Reset(&pp))) {
        return 0;
    }
    SetDefaultRenderStates();
    dd->lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &BackBuffer.lpDT->lpSurface);
    bool bAll = true;
    // A mirrored picture's re-creation adds and removes a temporary record at
    // the end of the list, so walking by position stays on the listed ones.
    for (size_t i = 0; i < g_TextureList.Size(); ++i) {
        if (!RecreateSurface(static_cast<int32_t>(i), g_TextureList.At(i))) {
            bAll = false;
        }
    }
    DDSURFACEDATA* target = dd->lpCurrentTarget ? dd->lpCurrentTarget : &BackBuffer;
    if (target->lpDT && target->lpDT->lpSurface) {
        dd->lpDevice->SetRenderTarget(0, target->lpDT->lpSurface);
    }
    if (g_Display.nWindowMode == 0) {
        ShowWindow(g_Display.hWnd, SW_SHOWNORMAL);
    }
    return bAll ? 1 : 0;
}

int DDRestoreSurface()
{
    if (!g_lpDeviceData) {
        ErrorLog("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    DDReleaseVideoMemoryObjects();
    if (g_lpDeviceData->lpDevice->TestCooperativeLevel() != D3DERR_DEVICENOTRESET) {
        return 0;
    }
    return DDResetAndRecreate();
}

bool DDRestore()
{
    if (g_lpDeviceData) {
        ErrorLog("D3DではDDRestoreは未対応");
        return true;
    }
    IDirectDrawSurface7* primary = DDPrimarySurface();
    if (!primary || primary->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    primary->Restore();
    if (BackBuffer.lpDD && BackBuffer.lpDD->lpSurface && BackBuffer.lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        BackBuffer.lpDD->lpSurface->Restore();
    }
    for (int32_t i = 0; g_Display.lpSurfaces && i < g_Display.nSurfaceCount; ++i) {
        DDSURFACEDATA* sd = &g_Display.lpSurfaces[i];
        if (!sd->lpDD || !sd->lpDD->lpSurface || sd->lpDD->lpSurface->IsLost() != DDERR_SURFACELOST) {
            continue;
        }
        sd->lpDD->lpSurface->Restore();
        if (sd->bSystemMemory == 0 && sd->szFileName[0] && std::strcmp(sd->szFileName, "E") != 0) {
            DDRestoreBitmap(sd, g_Display.nBitsPerPixel);
        }
    }
    if (g_Display.nBitsPerPixel == 8 && g_DirectDraw.lpPalette) {
        g_DirectDraw.lpPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(WorkPalette));
    }
    return true;
}
