// The DD functions that every backend shares: the display facts, the
// virtual back buffer and alias rules, copies, fills, the blit state, palette
// numbers and the surface lock.

#include "game/engine/Draw.h"

#include <algorithm>

#include "framework/Log.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/DrawBackend.h"

namespace {

// The facts of no display: nothing open.
const sDisplayInfo kClosed;

}  // namespace

// The four system surfaces get their display here, not at creation, so DDDisplayOf finds it for
// them even before a backend is installed. The tests below that compare a surface with
// m_BackBuffer by address rely on this pointer, because they reach the display through the surface
// first.
cDisplay::cDisplay()
{
    for (DDSURFACEDATA* sd : {&m_BackBuffer, &m_VirBackBuffer, &m_WorkSD, &m_ScreenCopy}) {
        sd->pDisplay = this;
    }
}

cDisplay::~cDisplay() = default;

cDisplay* DDDisplayOf(const DDSURFACEDATA* lpSD)
{
    return lpSD ? lpSD->pDisplay : nullptr;
}

cDisplay* DDDisplayOf(const DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc)
{
    cDisplay* display = DDDisplayOf(lpDest);
    return display ? display : DDDisplayOf(lpSrc);
}

DDSURFACEDATA* DDBackBuffer(cDisplay& display)
{
    return &display.m_BackBuffer;
}

DDSURFACEDATA* DDVirBackBuffer(cDisplay& display)
{
    return &display.m_VirBackBuffer;
}

DDSURFACEDATA* DDWorkSurface(cDisplay& display)
{
    return &display.m_WorkSD;
}

sPalEntry* DDSrcPalette(cDisplay& display)
{
    return display.m_SrcPalette;
}

sPalEntry* DDWorkPalette(cDisplay& display)
{
    return display.m_WorkPalette;
}

cDrawBackend* DDBackend(const cDisplay& display)
{
    return display.m_pBackend;
}

// Swaps the pointer only: the previous backend is neither closed nor deleted, and goes back to the
// caller. After a null is installed, the blits and fills return false and DDIsOpen is false,
// whatever bOpen says.
cDrawBackend* DDSetBackend(cDisplay& display, cDrawBackend* pBackend)
{
    cDrawBackend* old = display.m_pBackend;
    display.m_pBackend = pBackend;
    return old;
}

cDrawBackend* DDBackend(const cDisplay* display)
{
    return display ? display->m_pBackend : nullptr;
}

sDisplayInfo& DDDisplayInfo(cDisplay& display)
{
    return display.m_Info;
}

const sDisplayInfo& DDDisplay(const cDisplay& display)
{
    return display.m_Info;
}

bool DDIsOpen(const cDisplay& display)
{
    return DDBackend(display) && display.m_Info.bOpen;
}

bool DDIsDirect3D(const cDisplay& display)
{
    return display.m_Info.bDirect3D != 0;
}

int32_t DDBitsPerPixel(const cDisplay& display)
{
    return display.m_Info.nBitsPerPixel;
}

bool DDIsWindowed(const cDisplay& display)
{
    return display.m_Info.nWindowMode != 0;
}

eDisplayRegime DDRegime(const cDisplay& display)
{
    return DisplayRegime(DDIsDirect3D(display), display.m_Info.nBitsPerPixel);
}

const sDisplayInfo& DDDisplay(const cDisplay* display)
{
    // Returns a reference, so the fallback has to be an object that outlives the call. kClosed
    // holds the defaults: 0 bits per pixel and no Direct3D, which sends callers with a missing
    // display down the paths that are not Direct3D.
    return display ? display->m_Info : kClosed;
}

bool DDIsDirect3D(const cDisplay* display)
{
    return DDDisplay(display).bDirect3D != 0;
}

int32_t DDBitsPerPixel(const cDisplay* display)
{
    return DDDisplay(display).nBitsPerPixel;
}

eDisplayRegime DDRegime(const cDisplay* display)
{
    return DisplayRegime(DDIsDirect3D(display), DDBitsPerPixel(display));
}

DDSURFACEDATA* DDScreenCopy(cDisplay& display)
{
    return &display.m_ScreenCopy;
}

int DDPresent(cDisplay& display)
{
    // Without a backend the answer is 1, as 0 would tell the caller that a device was lost.
    return DDBackend(display) ? DDBackend(display)->Present() : 1;
}

void DDUseVirBackBuffer(cDisplay& display, int32_t bUse)
{
    if (DDBackend(display) && DDIsDirect3D(display)) {
        DDBackend(display)->UseVirBackBuffer(bUse);
    }
}

int DDRedirectToVirBackBuffer(DDSURFACEDATA*& lpSD)
{
    cDisplay* display = DDDisplayOf(lpSD);
    // The surface is matched by address, so a second call on the redirected pointer returns 0 and
    // leaves it alone. The caller's own pointer is rewritten, and drawing that follows through it
    // lands on the virtual back buffer.
    if (display && DDIsDirect3D(*display) && display->m_Info.bVirBackBuffer && lpSD == DDBackBuffer(*display)) {
        lpSD = DDVirBackBuffer(*display);
        return 1;
    }
    return 0;
}

void DDResolveAlias(DDSURFACEDATA*& lpSD)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    // Finding a display proves lpSD is not null, so lpAlias can be read without a further check.
    // One step is taken: an alias of the alias is not followed.
    if (display && DDIsDirect3D(*display) && lpSD->lpAlias) {
        lpSD = lpSD->lpAlias;
    }
}

bool DDIsFullscreenBackBuffer(const DDSURFACEDATA* lpSD)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    return display && lpSD == &display->m_BackBuffer && DDIsDirect3D(*display) && display->m_Info.nWindowMode == 0 &&
           display->m_Info.nBitsPerPixel == 16;
}

namespace {

// The backend of the display a surface was made on, or null.
cDrawBackend* BackendOf(const DDSURFACEDATA* lpSD)
{
    // A null surface and a record without a display both give null here, so the wrappers below
    // need a single test before they call the device.
    const cDisplay* display = DDDisplayOf(lpSD);
    return display ? DDBackend(*display) : nullptr;
}

}  // namespace

bool DDIsPixelSurface(const DDSURFACEDATA* lpSD)
{
    cDrawBackend* backend = BackendOf(lpSD);
    return backend && backend->IsPixelSurface(lpSD);
}

bool DDIsRedrawNeeded(const DDSURFACEDATA* lpSD)
{
    cDrawBackend* backend = BackendOf(lpSD);
    return backend && backend->RedrawNeeded(lpSD);
}

void DDClearRedrawReport(DDSURFACEDATA* lpSD)
{
    if (cDrawBackend* backend = BackendOf(lpSD)) {
        backend->ClearRedrawNeeded(lpSD);
    }
}

bool DDSurfaceLock::Lock(DDSURFACEDATA* lpSD, int32_t bitsPerPixel)
{
    // An earlier lock is given up first, so one object can be used for several surfaces in turn,
    // and a failed call leaves it holding none.
    Unlock();
    cDrawBackend* backend = BackendOf(lpSD);
    // The depth test also turns away the 0 bits per pixel of a display whose facts were not filled
    // in.
    if (!backend || bitsPerPixel < 8) {
        return false;
    }
    sPixelBuffer pixels;
    if (!backend->LockPixels(lpSD, bitsPerPixel, pixels)) {
        return false;
    }
    // Recorded only once the backend has granted the lock. Unlock, which the destructor also
    // calls, goes by this pointer and must not release a surface that was never locked.
    m_lpSD = lpSD;
    m_lpBits = pixels.pBits;
    m_nPitch = pixels.Pitch;
    // Texture memory may reach past the picture; the picture is what counts.
    pixels.Width = std::min(pixels.Width, lpSD->nWidth);
    // Only the size is cut down; the pitch still describes the full memory row. With a 640 wide
    // picture in a 1024 wide texture whose pitch is 1024, Width becomes 640 while stepping down a
    // row still takes 1024 pixels.
    pixels.Height = std::min(pixels.Height, lpSD->nHeight);
    m_Buffer = pixels;
    return true;
}

void DDSurfaceLock::Unlock()
{
    // Makes a repeated call harmless, such as an explicit Unlock followed by the destructor.
    if (!m_lpSD) {
        return;
    }
    DDSURFACEDATA* lpSD = m_lpSD;
    m_lpSD = nullptr;
    m_lpBits = nullptr;
    m_Buffer = sPixelBuffer();
    // The backend is looked up again instead of being remembered from Lock, so the lock has to end
    // while that backend is still installed; otherwise UnlockPixels is not called.
    if (cDrawBackend* backend = BackendOf(lpSD)) {
        backend->UnlockPixels(lpSD);
    }
}

bool DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
           int32_t sy, int32_t flags)
{
    // The destination alone chooses the backend. A source with a display does not help a
    // destination that has none: the copy returns false.
    cDrawBackend* backend = BackendOf(lpDest);
    return backend && backend->Blt({lpDest, lpSrc, {{dx, dy, w, h}, {sx, sy, w, h}}, flags});
}

bool DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                  int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    cDrawBackend* backend = BackendOf(lpDest);
    return backend && backend->BltStretch({lpDest, lpSrc, {{dx, dy, dw, dh}, {sx, sy, sw, sh}}, flags});
}

bool DDBltEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
             int32_t sy, int32_t flags, sBltColorPair pair)
{
    const cDisplay* display = DDDisplayOf(lpDest);
    if (!display || !DDIsDirect3D(*display)) {
        return DDBlt(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
    }
    // The source size repeats the destination size, so a 32 x 32 copy goes through the stretching
    // path at scale 1, where the pair is applied.
    return DDBltStretchEx(lpDest, dx, dy, w, h, lpSrc, sx, sy, w, h, flags, pair);
}

bool DDBltStretchEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags, sBltColorPair pair)
{
    cDisplay* display = DDDisplayOf(lpDest);
    if (!display || !DDIsDirect3D(*display)) {
        return DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    }
    // Colour and operation are display state shared by later copies, so they are put back even
    // when the copy fails, with its result kept in bDone. They return to the defaults, not to
    // their former values: a colour set earlier with DDSetBltColor is gone after this call.
    DDSetBltColor(*display, pair.Color);
    DDSetBltColorOp(*display, pair.ColorOp);
    const bool bDone = DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    DDResetBltColor(*display);
    DDResetBltColorOp(*display);
    return bDone;
}

bool DDFillRect(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t palNum)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    if (!display) {
        return false;
    }
    // The palette number is turned into a colour with the display's source palette, not the work
    // palette, so a fade of the shown palette does not alter the fill.
    return DDFillRectColor(lpSD, x, y, w, h, PalNumToRGB(*display, palNum));
}

bool DDFillSurface(DDSURFACEDATA* lpSD, uint32_t palNum)
{
    // Checked here because the size is read from the record before DDFillRect can test it.
    if (!lpSD) {
        return false;
    }
    return DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, palNum);
}

bool DDFillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    cDrawBackend* backend = BackendOf(lpSD);
    return backend && backend->FillRectColor(lpSD, {x, y, w, h}, colour);
}

uint32_t DDTransparentClearColour(const DDSURFACEDATA* lpTarget)
{
    const cDisplay* display = DDDisplayOf(lpTarget);
    if (!display) {
        return 0;
    }
    // Only the real back buffer matches by address; the virtual back buffer gets the texture
    // value.
    return lpTarget == &display->m_BackBuffer ? display->m_Info.BackTransparent32 : display->m_Info.TexTransparent32;
}

void DDSetBltColor(cDisplay& display, uint32_t colour)
{
    if (DDIsDirect3D(display)) {
        display.m_Info.BltColor = colour;
    }
}

void DDResetBltColor(cDisplay& display)
{
    // Opaque white leaves a picture's colours unchanged under the default Modulate, which
    // multiplies by it.
    DDSetBltColor(display, 0xFFFFFFFF);
}

void DDSetBltColorOp(cDisplay& display, eTextureOp op)
{
    if (DDIsDirect3D(display)) {
        display.m_Info.BltColorOp = op;
    }
}

void DDResetBltColorOp(cDisplay& display)
{
    DDSetBltColorOp(display, eTextureOp::Modulate);
}

void DDResetBltAlphaOp(cDisplay& display)
{
    if (DDIsDirect3D(display)) {
        display.m_Info.BltAlphaOp = eTextureOp::SelectArg1;
    }
}

uint32_t PalNumToRGB(const cDisplay& display, uint32_t palNum)
{
    // Starts at 0 so that a number PalNumToPixel refuses without writing a pixel still gives a
    // defined result; the failure is logged, not returned.
    uint32_t pixel = 0;
    if (!PalNumToPixel(DDRegime(display), display.m_Info.SurfaceFormat, display.m_SrcPalette, palNum,
                       display.m_Info.TexTransparent32, pixel)) {
        ErrorLogF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(palNum));
    }
    return pixel;
}

uint32_t PalEntryToPixel(const cDisplay& display, const sPalEntry& entry)
{
    if (DDIsDirect3D(display)) {
        return 0;
    }
    // Calls the overload that takes a pixel format, not this function again.
    return PalEntryToPixel(display.m_Info.SurfaceFormat, entry);
}

bool DDLoadPaletteFromFile(cDisplay& display, sPalEntry* palette, const char* file)
{
    return DDBackend(display) && palette && file && DDBackend(display)->LoadPaletteFromFile(palette, file);
}

void DDSetDisplayPalette(cDisplay& display, int32_t first, int32_t count, const sPalEntry* entries)
{
    // A range that does not fit is refused whole, not clipped: first 250 with count 6 reaches 256
    // and passes, count 7 changes nothing.
    if (!DDBackend(display) || !entries || first < 0 || count <= 0 || first + count > 256) {
        return;
    }
    DDBackend(display)->SetDisplayPalette(first, count, entries);
}

bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD)
{
    const cDisplay* display = DDDisplayOf(lpSD);
    if (!display) {
        return false;
    }
    // Held by a local object, so the surface is unlocked on each return below, including the one
    // after a picture that is too small.
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, display->m_Info.nBitsPerPixel)) {
        return false;
    }
    if (!ReadPaletteFromPixels(lock.Buffer(), DDRegime(*display), display->m_Info.SurfaceFormat, palette)) {
        ErrorLogF("%s : palette picture too small (%d,%d)", lpSD->szFileName, static_cast<int>(lpSD->nWidth),
                  static_cast<int>(lpSD->nHeight));
        return false;
    }
    return true;
}
