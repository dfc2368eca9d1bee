// Pixel formats, the palette and device recovery.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>

#include "framework/Log.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/Font.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/DibFile.h"
#include "game/engine/win32/GfxMessages.h"

// Reads the display's pixel format, loads and sets the 8-bit palette, and brings surfaces back
// after the device or their memory is lost. Direct3D recovery has two steps:
// DDReleaseVideoMemoryObjects lets go of what would make a reset fail, then DDResetAndRecreate
// resets the device and walks the texture list, making each surface again from its file or as a
// blank one. DirectDraw recovery, in DDRestore, restores the lost surfaces in place. Which path
// runs depends on whether the device record m_lpDeviceData exists. The size check here backs the
// casts from sPalEntry to PALETTEENTRY below.
static_assert(sizeof(sPalEntry) == sizeof(PALETTEENTRY), "palette entries are PALETTEENTRY");

namespace {

bool IsVideoMemoryTexture(const DDTEXTUREDATA* dt)
{
    return dt && !dt->bSystemMemTexture;
}

// A surface whose re-creation failed is left without texture objects, so
// that drawing skips it instead of using objects that don't exist.
void DropTextureObjects(DDSURFACEDATA* lpSD)
{
    // The id and the system-memory copy are left alone; only what drawing uses goes.
    if (DDTEXTUREDATA* dt = lpSD->lpDT) {
        SafeRelease(dt->lpTexture);
        SafeRelease(dt->lpSurface);
    }
}

bool RecreateSurface(cDisplay& display, int32_t i, DDSURFACEDATA* lpSD)
{
    DDTEXTUREDATA* dt = lpSD->lpDT;
    ErrorLogF("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", static_cast<int>(i),
              lpSD->szSurfaceType, lpSD->szFileName, static_cast<int>(lpSD->nWidth), static_cast<int>(lpSD->nHeight));
    // A record with an alias is rebuilt as a record only: for a blank surface CreateD3DSurface
    // then sets the sizes and stops before making a texture.
    const int32_t bRecordOnly = lpSD->lpAlias ? 1 : 0;
    bool bOk;
    // "E" is the name CreateD3DSurface gives a surface that has no file. Such a surface is made
    // blank at its old size; one with a real name is loaded again.
    if (std::strcmp(lpSD->szFileName, "E") == 0 || lpSD->szFileName[0] == '\0') {
        sSurfaceOptions o;
        o.bColorKey = dt->bColorKey;
        o.bDDSystemMemory = lpSD->bSystemMemory;
        o.bD3DSystemMemory = dt->bSystemMemTexture;
        o.bRecordOnly = bRecordOnly;
        // With bRestore set, CreateD3DSurface keeps the record's id, its place in the texture list
        // and its system-memory copy.
        o.bRestore = 1;
        bOk = DDCreateSurface(display, lpSD, lpSD->nWidth, lpSD->nHeight, o);
        if (lpSD->lpDT) {
            // The drawn contents are gone, so the flag tells the game, through DDRedrawNeeded, to
            // draw them again.
            lpSD->lpDT->bRedrawNeeded = 1;
        }
    } else {
        char file[260];
        // The name is copied out because creation gets the record as well and could rewrite
        // szFileName while reading from it.
        std::memcpy(file, lpSD->szFileName, sizeof file);
        sPictureOptions o;
        o.bColorKey = dt->bColorKey;
        o.bDDSystemMemory = lpSD->bSystemMemory;
        o.bD3DSystemMemory = dt->bSystemMemTexture;
        o.bRecordOnly = bRecordOnly;
        o.bRestore = 1;
        o.BitsPerPixel = Disp(display).nBitsPerPixel;
        o.MirrorCellWidth = lpSD->nMirrorCellWidth;
        o.MirrorCellHeight = lpSD->nMirrorCellHeight;
        // This call answers 0 for success, unlike DDCreateSurface.
        bOk = DDCreateSurfaceFromFile(display, lpSD, file, o) == 0;
    }
    if (!bOk) {
        LogBoth("Restore Err (%s)", lpSD->szFileName);
        DropTextureObjects(lpSD);
    }
    return bOk;
}

}  // namespace

void DDGetPixelFormat(cDisplay& display, sPixelFormat& format)
{
    // Under Direct3D, or without a primary surface, format keeps the values the caller put in it.
    if (Dx(display).m_lpDeviceData || !Dx(display).m_Primary.lpDD || !Dx(display).m_Primary.lpDD->lpSurface) {
        return;
    }
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof pf;
    if (FAILED(Dx(display).m_Primary.lpDD->lpSurface->GetPixelFormat(&pf))) {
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

const sPixelFormat& DDSurfaceFormat(cDisplay& display)
{
    return Disp(display).SurfaceFormat;
}

void DxSetDisplayPalette(cDisplay& display, int32_t first, int32_t count, const sPalEntry* entries)
{
    // Does nothing unless an 8-bit DirectDraw display has its palette object; entries[0] goes to
    // palette index first.
    if (Disp(display).nBitsPerPixel == 8 && !Dx(display).m_lpDeviceData && Dx(display).m_DirectDraw.lpPalette) {
        Dx(display).m_DirectDraw.lpPalette->SetEntries(
            0, first, count, reinterpret_cast<PALETTEENTRY*>(const_cast<sPalEntry*>(entries)));
    }
}

bool DxLoadPaletteFromFile(cDisplay& display, sPalEntry* palette, const char* file)
{
    RGBQUAD table[256] = {};
    int32_t count = 0;
    {
        // The block ends the cDibFile before the same file is loaded again below.
        cDibFile dib(file);
        if (!dib.IsOpen()) {
            return false;
        }
        count = dib.ColourTable(table);
    }
    PaletteFromColourTable(reinterpret_cast<const uint8_t*>(table), static_cast<int32_t>(count), palette);
    if (Disp(display).nBitsPerPixel == 8) {
        if (Dx(display).m_DirectDraw.lpPalette) {
            Dx(display).m_DirectDraw.lpPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(palette));
        }
        return true;
    }
    // On deeper displays the file is also loaded as a picture at the display's depth, and the
    // palette then passes through ReadPaletteFromSurface.
    DDSURFACEDATA temp;
    sPictureOptions o;
    o.BitsPerPixel = Disp(display).nBitsPerPixel;
    o.bDDSystemMemory = 1;
    o.bD3DSystemMemory = 1;
    bool bOk = DDCreateSurfaceFromFile(display, &temp, file, o) == 0;
    if (bOk) {
        bOk = ReadPaletteFromSurface(palette, &temp);
    }
    // Released after a failure too, since a failed creation can leave the record's device part
    // allocated.
    DDReleaseSurface(&temp);
    return bOk;
}

void DDReleaseVideoMemoryObjects(cDisplay& display)
{
    // The device must hold none of the objects a reset needs released, and
    // no scene may stay open across the reset.
    DDEndScene(display);
    if (IDirect3DDevice9* dev = D3DDevice(display)) {
        IDirect3DSurface9* back = nullptr;
        // Making the back buffer the target drops the device's hold on a texture used as target.
        // GetBackBuffer adds a reference, hence the Release.
        if (SUCCEEDED(dev->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) {
            dev->SetRenderTarget(0, back);
            back->Release();
        }
        dev->SetTexture(0, nullptr);
        dev->SetStreamSource(0, nullptr, 0, 0);
    }
    for (size_t i = 0; i < Dx(display).m_TextureList.Size(); ++i) {
        DDTEXTUREDATA* dt = Dx(display).m_TextureList.At(i)->lpDT;
        // System-memory textures survive a reset and stay as they are.
        if (IsVideoMemoryTexture(dt)) {
            SafeRelease(dt->lpTexture);
            SafeRelease(dt->lpSurface);
        }
    }
    FontsDeviceLost(display);
    // A reference still held on the back buffer would make Reset fail; DDResetAndRecreate fetches
    // the new one.
    if (DDBackBuffer(display)->lpDT) {
        SafeRelease(DDBackBuffer(display)->lpDT->lpSurface);
    }
}

int DDResetAndRecreate(cDisplay& display)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd) {
        return 1;
    }
    ErrorLog("a");
    // Reset may write to the structure it is given, so it gets a copy and the stored parameters
    // stay as they were.
    D3DPRESENT_PARAMETERS pp = dd->PresentParams;
    dd->bInScene = 0;
    if (FAILED(dd->lpDevice->Reset(&pp))) {
        return 0;
    }
    // A reset puts the render states back to Direct3D's defaults.
    SetDefaultRenderStates(display);
    // This overwrites the pointer, so DDReleaseVideoMemoryObjects must have released the old
    // surface first.
    dd->lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &DDBackBuffer(display)->lpDT->lpSurface);
    bool bAll = true;
    // A mirrored picture's re-creation adds and removes a temporary record at
    // the end of the list, so walking by position stays on the listed ones.
    for (size_t i = 0; i < Dx(display).m_TextureList.Size(); ++i) {
        if (!RecreateSurface(display, static_cast<int32_t>(i), Dx(display).m_TextureList.At(i))) {
            bAll = false;
        }
    }
    // The reset made the back buffer the device's target, so the recorded one is set again; null
    // stands for the back buffer.
    DDSURFACEDATA* target = dd->lpCurrentTarget ? dd->lpCurrentTarget : DDBackBuffer(display);
    if (target->lpDT && target->lpDT->lpSurface) {
        dd->lpDevice->SetRenderTarget(0, target->lpDT->lpSurface);
    }
    RestoreFonts(display);
    if (Disp(display).nWindowMode == 0) {
        ShowWindow(Dx(display).m_Params.hWnd, SW_SHOWNORMAL);
    }
    return bAll ? 1 : 0;
}

int DDRestoreSurface(cDisplay& display)
{
    if (!Dx(display).m_lpDeviceData) {
        ErrorLog("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    DDReleaseVideoMemoryObjects(display);
    // D3DERR_DEVICENOTRESET means that a reset may be tried. While the device is still lost the
    // answer is 0, and a later call finds the pointers released here already null.
    if (Dx(display).m_lpDeviceData->lpDevice->TestCooperativeLevel() != D3DERR_DEVICENOTRESET) {
        return 0;
    }
    return DDResetAndRecreate(display);
}

bool DDRestore(cDisplay& display)
{
    if (Dx(display).m_lpDeviceData) {
        ErrorLog("D3DではDDRestoreは未対応");
        return true;
    }
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    // The primary decides for the rest: unless it is lost, no other surface is looked at.
    if (!primary || primary->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    primary->Restore();
    if (DDBackBuffer(display)->lpDD && DDBackBuffer(display)->lpDD->lpSurface &&
        DDBackBuffer(display)->lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        DDBackBuffer(display)->lpDD->lpSurface->Restore();
    }
    for (int32_t i = 0; Disp(display).lpSurfaces && i < Disp(display).nSurfaceCount; ++i) {
        DDSURFACEDATA* sd = &Disp(display).lpSurfaces[i];
        // Offscreen pictures kept in the program's memory have no DirectDraw surface and are
        // skipped here.
        if (!sd->lpDD || !sd->lpDD->lpSurface || sd->lpDD->lpSurface->IsLost() != DDERR_SURFACELOST) {
            continue;
        }
        sd->lpDD->lpSurface->Restore();
        // Restore gives back the memory but not the pixels, so surfaces made from a real file are
        // read from it again.
        if (sd->bSystemMemory == 0 && sd->szFileName[0] && std::strcmp(sd->szFileName, "E") != 0) {
            DDRestoreBitmap(display, sd, Disp(display).nBitsPerPixel);
        }
    }
    if (Disp(display).nBitsPerPixel == 8 && Dx(display).m_DirectDraw.lpPalette) {
        Dx(display).m_DirectDraw.lpPalette->SetEntries(0, 0, 256,
                                                       reinterpret_cast<PALETTEENTRY*>(DDWorkPalette(display)));
    }
    RestoreFonts(display);
    return true;
}

void DDReattachPalette(cDisplay& display)
{
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    if (!Dx(display).m_lpDeviceData && primary && Dx(display).m_DirectDraw.lpPalette) {
        primary->SetPalette(Dx(display).m_DirectDraw.lpPalette);
    }
}
