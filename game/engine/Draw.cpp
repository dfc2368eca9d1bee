// The DD functions that every backend shares: the display facts, the
// virtual back buffer and alias rules, copies, fills, the blit state, palette
// numbers and the surface lock.

#include "game/engine/Draw.h"

#include <algorithm>

#include "framework/Log.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/DrawBackend.h"

namespace {

cDisplay* g_pDisplay = nullptr;

// The facts and palette of no display: nothing open, every colour black.
const sDisplayInfo kClosed;
const sPalEntry kNoPalette[256] = {};

const sDisplayInfo& Facts()
{
    return g_pDisplay ? g_pDisplay->m_Info : kClosed;
}

}  // namespace

cDisplay::~cDisplay()
{
    if (g_pDisplay == this) {
        g_pDisplay = nullptr;
    }
}

cDisplay* DDBoundDisplay()
{
    return g_pDisplay;
}

cDisplay* DDBindDisplay(cDisplay* pDisplay)
{
    cDisplay* old = g_pDisplay;
    g_pDisplay = pDisplay;
    return old;
}

DDSURFACEDATA* DDBackBuffer()
{
    return g_pDisplay ? &g_pDisplay->m_BackBuffer : nullptr;
}

DDSURFACEDATA* DDVirBackBuffer()
{
    return g_pDisplay ? &g_pDisplay->m_VirBackBuffer : nullptr;
}

DDSURFACEDATA* DDWorkSurface()
{
    return g_pDisplay ? &g_pDisplay->m_WorkSD : nullptr;
}

sPalEntry* DDSrcPalette()
{
    return g_pDisplay ? g_pDisplay->m_SrcPalette : nullptr;
}

sPalEntry* DDWorkPalette()
{
    return g_pDisplay ? g_pDisplay->m_WorkPalette : nullptr;
}

cDrawBackend* DDBackend()
{
    return g_pDisplay ? g_pDisplay->m_pBackend : nullptr;
}

cDrawBackend* DDSetBackend(cDrawBackend* pBackend)
{
    if (!g_pDisplay) {
        return nullptr;
    }
    cDrawBackend* old = g_pDisplay->m_pBackend;
    g_pDisplay->m_pBackend = pBackend;
    return old;
}

sDisplayInfo& DDDisplayInfo()
{
    return g_pDisplay->m_Info;
}

const sDisplayInfo& DDDisplay()
{
    return Facts();
}

bool DDIsOpen()
{
    return DDBackend() && Facts().bOpen;
}

bool DDIsDirect3D()
{
    return Facts().bDirect3D != 0;
}

int32_t DDBitsPerPixel()
{
    return Facts().nBitsPerPixel;
}

bool DDIsWindowed()
{
    return Facts().nWindowMode != 0;
}

eDisplayRegime DDRegime()
{
    return DisplayRegime(DDIsDirect3D(), Facts().nBitsPerPixel);
}

DDSURFACEDATA* DDScreenCopy()
{
    return g_pDisplay ? &g_pDisplay->m_ScreenCopy : nullptr;
}

int DDPresent()
{
    return DDBackend() ? DDBackend()->Present() : 1;
}

void DDUseVirBackBuffer(int32_t bUse)
{
    if (DDBackend() && DDIsDirect3D()) {
        DDBackend()->UseVirBackBuffer(bUse);
    }
}

int DDRedirectToVirBackBuffer(DDSURFACEDATA*& lpSD)
{
    if (DDIsDirect3D() && Facts().bVirBackBuffer && lpSD == DDBackBuffer()) {
        lpSD = DDVirBackBuffer();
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
    return lpSD == DDBackBuffer() && DDIsDirect3D() && Facts().nWindowMode == 0 &&
           Facts().nBitsPerPixel == 16;
}

bool DDIsPixelSurface(const DDSURFACEDATA* lpSD)
{
    return DDBackend() && lpSD && DDBackend()->IsPixelSurface(lpSD);
}

bool DDIsRedrawNeeded(const DDSURFACEDATA* lpSD)
{
    return DDBackend() && lpSD && DDBackend()->RedrawNeeded(lpSD);
}

void DDClearRedrawReport(DDSURFACEDATA* lpSD)
{
    if (DDBackend() && lpSD) {
        DDBackend()->ClearRedrawNeeded(lpSD);
    }
}

bool DDSurfaceLock::Lock(DDSURFACEDATA* lpSD, int32_t bitsPerPixel)
{
    Unlock();
    if (!DDBackend() || !lpSD || bitsPerPixel < 8) {
        return false;
    }
    sPixelBuffer pixels;
    if (!DDBackend()->LockPixels(lpSD, bitsPerPixel, pixels)) {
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
    if (DDBackend()) {
        DDBackend()->UnlockPixels(lpSD);
    }
}

bool DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
           int32_t sy, int32_t flags)
{
    return DDBackend() && DDBackend()->Blt(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
}

bool DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                  int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    return DDBackend() && DDBackend()->BltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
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
    return DDBackend() && lpSD && DDBackend()->FillRectColor(lpSD, x, y, w, h, colour);
}

void DDSetBltColor(uint32_t colour)
{
    if (DDIsDirect3D()) {
        DDDisplayInfo().BltColor = colour;
    }
}

void DDResetBltColor()
{
    DDSetBltColor(0xFFFFFFFF);
}

void DDSetBltColorOp(eTextureOp op)
{
    if (DDIsDirect3D()) {
        DDDisplayInfo().BltColorOp = op;
    }
}

void DDResetBltColorOp()
{
    DDSetBltColorOp(eTextureOp::Modulate);
}

void DDResetBltAlphaOp()
{
    if (DDIsDirect3D()) {
        DDDisplayInfo().BltAlphaOp = eTextureOp::SelectArg1;
    }
}

uint32_t PalNumToRGB(uint32_t palNum)
{
    uint32_t pixel = 0;
    if (!PalNumToPixel(DDRegime(), Facts().SurfaceFormat, g_pDisplay ? g_pDisplay->m_SrcPalette : kNoPalette, palNum, Facts().TexTransparent32,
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
    return PalEntryToPixel(Facts().SurfaceFormat, entry);
}

bool DDLoadPaletteFromFile(sPalEntry* palette, const char* file)
{
    return DDBackend() && palette && file && DDBackend()->LoadPaletteFromFile(palette, file);
}

void DDSetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries)
{
    if (!DDBackend() || !entries || first < 0 || count <= 0 || first + count > 256) {
        return;
    }
    DDBackend()->SetDisplayPalette(first, count, entries);
}

bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, Facts().nBitsPerPixel)) {
        return false;
    }
    if (!ReadPaletteFromPixels(lock.Buffer(), DDRegime(), Facts().SurfaceFormat, palette)) {
        ErrorLogF("%s : palette picture too small (%d,%d)", lpSD->szFileName, static_cast<int>(lpSD->nWidth),
                  static_cast<int>(lpSD->nHeight));
        return false;
    }
    return true;
}
