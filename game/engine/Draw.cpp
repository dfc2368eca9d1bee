// The DD functions that every backend shares: the display facts, the
// virtual back buffer and alias rules, copies, fills, the blit state, palette
// numbers and the surface lock.

#include "game/engine/Draw.h"

#include <algorithm>

#include "framework/Log.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/DrawBackend.h"

DDSURFACEDATA BackBuffer;
DDSURFACEDATA VirBackBuffer;
DDSURFACEDATA WorkSD;
sPalEntry SrcPalette[256];
sPalEntry WorkPalette[256];

namespace {

cDrawBackend* g_pBackend = nullptr;
sDisplayInfo g_DisplayInfo;
DDSURFACEDATA g_ScreenCopy;

}  // namespace

cDrawBackend* DDBackend()
{
    return g_pBackend;
}

cDrawBackend* DDSetBackend(cDrawBackend* pBackend)
{
    cDrawBackend* old = g_pBackend;
    g_pBackend = pBackend;
    return old;
}

sDisplayInfo& DDDisplayInfo()
{
    return g_DisplayInfo;
}

const sDisplayInfo& DDDisplay()
{
    return g_DisplayInfo;
}

bool DDIsOpen()
{
    return g_pBackend && g_DisplayInfo.bOpen;
}

bool DDIsDirect3D()
{
    return g_DisplayInfo.bDirect3D != 0;
}

int32_t DDBitsPerPixel()
{
    return g_DisplayInfo.nBitsPerPixel;
}

bool DDIsWindowed()
{
    return g_DisplayInfo.nWindowMode != 0;
}

eDisplayRegime DDRegime()
{
    return DisplayRegime(DDIsDirect3D(), g_DisplayInfo.nBitsPerPixel);
}

DDSURFACEDATA* DDScreenCopy()
{
    return &g_ScreenCopy;
}

int DDPresent()
{
    return g_pBackend ? g_pBackend->Present() : 1;
}

void DDUseVirBackBuffer(int32_t bUse)
{
    if (g_pBackend && DDIsDirect3D()) {
        g_pBackend->UseVirBackBuffer(bUse);
    }
}

int DDRedirectToVirBackBuffer(DDSURFACEDATA*& lpSD)
{
    if (DDIsDirect3D() && g_DisplayInfo.bVirBackBuffer && lpSD == &BackBuffer) {
        lpSD = &VirBackBuffer;
        return 1;
    }
    return 0;
}

void DDResolveAlias(DDSURFACEDATA*& lpSD)
{
    if (DDIsDirect3D() && lpSD && lpSD->lpAlias) {
        lpSD = lpSD->lpAlias;
    }
}

bool DDIsFullscreenBackBuffer(const DDSURFACEDATA* lpSD)
{
    return lpSD == &BackBuffer && DDIsDirect3D() && g_DisplayInfo.nWindowMode == 0 &&
           g_DisplayInfo.nBitsPerPixel == 16;
}

bool DDIsPixelSurface(const DDSURFACEDATA* lpSD)
{
    return g_pBackend && lpSD && g_pBackend->IsPixelSurface(lpSD);
}

bool DDIsRedrawNeeded(const DDSURFACEDATA* lpSD)
{
    return g_pBackend && lpSD && g_pBackend->RedrawNeeded(lpSD);
}

void DDClearRedrawReport(DDSURFACEDATA* lpSD)
{
    if (g_pBackend && lpSD) {
        g_pBackend->ClearRedrawNeeded(lpSD);
    }
}

bool DDSurfaceLock::Lock(DDSURFACEDATA* lpSD, int32_t bitsPerPixel)
{
    Unlock();
    if (!g_pBackend || !lpSD || bitsPerPixel < 8) {
        return false;
    }
    sPixelBuffer pixels;
    if (!g_pBackend->LockPixels(lpSD, bitsPerPixel, pixels)) {
        return false;
    }
    m_lpSD = lpSD;
    m_lpBits = pixels.pBits;
    m_nPitch = pixels.Pitch;
    // Texture memory may reach past the picture; the picture is what counts.
    pixels.Width = std::min(pixels.Width, lpSD->nWidth);
    pixels.Height = std::min(pixels.Height, lpSD->nHeight);
    m_Buffer = pixels;
    return true;
}

void DDSurfaceLock::Unlock()
{
    if (!m_lpSD) {
        return;
    }
    DDSURFACEDATA* lpSD = m_lpSD;
    m_lpSD = nullptr;
    m_lpBits = nullptr;
    m_Buffer = sPixelBuffer();
    if (g_pBackend) {
        g_pBackend->UnlockPixels(lpSD);
    }
}

bool DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
           int32_t sy, int32_t flags)
{
    return g_pBackend && g_pBackend->Blt(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
}

bool DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                  int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    return g_pBackend && g_pBackend->BltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
}

bool DDBltEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
             int32_t sy, int32_t flags, sBltColorPair pair)
{
    if (!DDIsDirect3D()) {
        return DDBlt(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
    }
    return DDBltStretchEx(lpDest, dx, dy, w, h, lpSrc, sx, sy, w, h, flags, pair);
}

bool DDBltStretchEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags, sBltColorPair pair)
{
    if (!DDIsDirect3D()) {
        return DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    }
    DDSetBltColor(pair.Color);
    DDSetBltColorOp(pair.ColorOp);
    const bool bDone = DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    DDResetBltColor();
    DDResetBltColorOp();
    return bDone;
}

bool DDFillRect(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t palNum)
{
    if (!lpSD) {
        return false;
    }
    return DDFillRectColor(lpSD, x, y, w, h, PalNumToRGB(palNum));
}

bool DDFillSurface(DDSURFACEDATA* lpSD, uint32_t palNum)
{
    if (!lpSD) {
        return false;
    }
    return DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, palNum);
}

bool DDFillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    return g_pBackend && lpSD && g_pBackend->FillRectColor(lpSD, x, y, w, h, colour);
}

void DDSetBltColor(uint32_t colour)
{
    if (DDIsDirect3D()) {
        g_DisplayInfo.BltColor = colour;
    }
}

void DDResetBltColor()
{
    DDSetBltColor(0xFFFFFFFF);
}

void DDSetBltColorOp(eTextureOp op)
{
    if (DDIsDirect3D()) {
        g_DisplayInfo.BltColorOp = op;
    }
}

void DDResetBltColorOp()
{
    DDSetBltColorOp(eTextureOp::Modulate);
}

void DDResetBltAlphaOp()
{
    if (DDIsDirect3D()) {
        g_DisplayInfo.BltAlphaOp = eTextureOp::SelectArg1;
    }
}

uint32_t PalNumToRGB(uint32_t palNum)
{
    uint32_t pixel = 0;
    if (!PalNumToPixel(DDRegime(), g_DisplayInfo.SurfaceFormat, SrcPalette, palNum, g_DisplayInfo.TexTransparent32,
                       pixel)) {
        ErrorLogF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %u", palNum);
    }
    return pixel;
}

uint32_t PalEntryToPixel(const sPalEntry& entry)
{
    if (DDIsDirect3D()) {
        return 0;
    }
    return PalEntryToPixel(g_DisplayInfo.SurfaceFormat, entry);
}

bool DDLoadPaletteFromFile(sPalEntry* palette, const char* file)
{
    return g_pBackend && palette && file && g_pBackend->LoadPaletteFromFile(palette, file);
}

void DDSetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries)
{
    if (!g_pBackend || !entries || first < 0 || count <= 0 || first + count > 256) {
        return;
    }
    g_pBackend->SetDisplayPalette(first, count, entries);
}

bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, g_DisplayInfo.nBitsPerPixel)) {
        return false;
    }
    if (!ReadPaletteFromPixels(lock.Buffer(), DDRegime(), g_DisplayInfo.SurfaceFormat, palette)) {
        ErrorLogF("%s : palette picture too small (%d,%d)", lpSD->szFileName, static_cast<int>(lpSD->nWidth),
                  static_cast<int>(lpSD->nHeight));
        return false;
    }
    return true;
}
