#pragma once
// The game's drawing interface: free DD functions over a display (Display.h).
// Surfaces are records the caller holds (DDSURFACEDATA, an opaque handle to
// the device objects inside) and know the display they were made on: a
// function given a surface draws on its display, one without takes the
// display first; colours are palette numbers of the project
// palette; flags are kBltAll / kBltKeyed. The same calls draw through
// Direct3D 9 or DirectDraw 7 in the game and through the software or the
// recording display in native tests (DrawBackend.h).

#include <cstdint>

#include "game/engine/Display.h"
#include "game/engine/DrawTypes.h"
#include "game/engine/PixelBuffer.h"
#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"
#include "game/engine/SurfaceFailure.h"

// The display a surface record was made on (for the system surfaces, the
// display holding them); null for a record never made.
cDisplay* DDDisplayOf(const DDSURFACEDATA* lpSD);
// The destination's display, or the source's when the destination has none.
cDisplay* DDDisplayOf(const DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc);

// The named system surfaces of a display: the back buffer, and in Direct3D
// the virtual back buffer and the work texture.
DDSURFACEDATA* DDBackBuffer(cDisplay& display);
DDSURFACEDATA* DDVirBackBuffer(cDisplay& display);
DDSURFACEDATA* DDWorkSurface(cDisplay& display);
// The display's project palette as loaded, and the palette currently shown.
sPalEntry* DDSrcPalette(cDisplay& display);
sPalEntry* DDWorkPalette(cDisplay& display);

// The display
const sDisplayInfo& DDDisplay(const cDisplay& display);
bool DDIsOpen(const cDisplay& display);
bool DDIsDirect3D(const cDisplay& display);
int32_t DDBitsPerPixel(const cDisplay& display);
bool DDIsWindowed(const cDisplay& display);
eDisplayRegime DDRegime(const cDisplay& display);
// The same of a display that may be missing (a surface never made): the
// facts of no open display.
const sDisplayInfo& DDDisplay(const cDisplay* display);
bool DDIsDirect3D(const cDisplay* display);
int32_t DDBitsPerPixel(const cDisplay* display);
eDisplayRegime DDRegime(const cDisplay* display);
// DirectDraw: the display-sized system-memory copy of the screen the fades
// compose from.
DDSURFACEDATA* DDScreenCopy(cDisplay& display);
// Direct3D: 1 presented, 0 the device is lost. DirectDraw: 1.
int DDPresent(cDisplay& display);
void DDUseVirBackBuffer(cDisplay& display, int32_t bUse);
// Direct3D, while the virtual back buffer is active: BackBuffer becomes
// VirBackBuffer (1); otherwise the pointer stays (0).
int DDRedirectToVirBackBuffer(DDSURFACEDATA*& lpSD);
// Direct3D: a record with an alias draws through the alias.
void DDResolveAlias(DDSURFACEDATA*& lpSD);
// The back buffer of a full-screen 16-bit Direct3D display, which holds the
// display format (R5G6B5) instead of the surface format.
bool DDIsFullscreenBackBuffer(const DDSURFACEDATA* lpSD);

// Surfaces
// Creation makes the record a surface of the display.
bool DDCreateSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                     const sSurfaceOptions& options = {});
// A picture that can't be made into a surface is told in both logs with
// its file and why, and leaves the record empty (a restore keeps it);
// pWhy receives the why (Fault None for a file that is not there to read).
int32_t DDCreateSurfaceFromFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file,
                                const sPictureOptions& options, sSurfaceFailure* pWhy = nullptr);
// The creation options a definition gives a picture loaded from its file.
sPictureOptions DDPictureOptions(const cDisplay& display, const DDSURFACEDEF& def);
// (Re)creates the numbered surfaces of the display's definitions; a
// surface that could not be made is told in a box (one of no file, "E",
// as the want of memory that closes the game), and false.
bool DDLoadSurfaceSet(cDisplay& display, DDSURFACEDATA* lpSurfaces, const int32_t* indices, int32_t count);
// What became of a surface of the definitions (DDLoadSetSurface).
enum class eSetSurface {
    Made,     // or n has no definition
    Skipped,  // an optional one that could not be made (logged)
    Failed,   // one the set needs
};
// (Re)creates surface n of the definitions, telling nobody but the logs;
// why says why it was skipped or failed (a surface of no file that could
// not be made is one memory ran out for).
eSetSurface DDLoadSetSurface(cDisplay& display, DDSURFACEDATA* lpSurfaces, int32_t n, sSurfaceFailure& why);
// The box of surface n that DDLoadSetSurface could not make.
void DDReportSetSurface(const cDisplay& display, int32_t n, const sSurfaceFailure& why);
bool DDAddSurface(cDisplay& display, DDSurfaceVector& surfaces, DDSurfaceDefVector& defs, int32_t width, int32_t height,
                  const sSurfaceOptions& options);
bool DDAddSurfaceToList(cDisplay& display, DDSurfaceList& surfaces, DDSurfaceDefList& defs, int32_t width,
                        int32_t height, const sSurfaceOptions& options);
int DDRemoveSurface(DDSurfaceList& surfaces, DDSurfaceDefList& defs, DDSURFACEDATA* lpSD);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceVector(DDSurfaceVector& surfaces);
void DDReleaseSurfaceList(DDSurfaceList& surfaces);
// A load result code: false (and its name in the error log) for 4, 8, 9
// and a failing device call (negative).
bool DDCheckLoadResult(int32_t code);
// A picture file the game goes on without: "[kind ]file 読み込み失敗！" in
// the error log and, when a file was named, in the report log too (a
// definition without a file is no missing picture).
void DDLogSkippedPicture(const char* kind, const char* file);
// The report that a surface's contents were lost (Direct3D device reset):
// the owner draws it again and clears the report.
bool DDIsRedrawNeeded(const DDSURFACEDATA* lpSD);
void DDClearRedrawReport(DDSURFACEDATA* lpSD);
// Pixels reached only by locking: DirectDraw, or a system-memory texture.
bool DDIsPixelSurface(const DDSURFACEDATA* lpSD);

// The pixels of a surface while the object holds them; unlocked when it is
// destroyed. A Direct3D render-target texture is copied down for the lock
// and up again at the unlock.
class DDSurfaceLock {
public:
    DDSurfaceLock() = default;
    ~DDSurfaceLock() { Unlock(); }
    DDSurfaceLock(const DDSurfaceLock&) = delete;
    DDSurfaceLock& operator=(const DDSurfaceLock&) = delete;

    bool Lock(DDSURFACEDATA* lpSD, int32_t bitsPerPixel);
    void Unlock();
    // The picture's pixels (the surface's width and height), valid while
    // locked.
    sPixelBuffer Buffer() const { return m_Buffer; }

    DDSURFACEDATA* m_lpSD = nullptr;
    uint8_t* m_lpBits = nullptr;
    int32_t m_nPitch = 0;  // in pixels

private:
    sPixelBuffer m_Buffer;
};

// Copies and fills. True when the device took the call (an empty rectangle
// after clipping included); false when a surface is missing or the device
// refused.
bool DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
           int32_t sy, int32_t flags);
// A negative sw mirrors the picture left to right.
bool DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                  int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags);
// Direct3D: the copy under the pair's colour and operation, then the
// defaults again; DirectDraw: the plain copy.
bool DDBltEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
             int32_t sy, int32_t flags, sBltColorPair pair);
bool DDBltStretchEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags, sBltColorPair pair);
bool DDFillRect(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t palNum);
bool DDFillSurface(DDSURFACEDATA* lpSD, uint32_t palNum);
bool DDFillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
// Direct3D: the colour that stands for transparent on a target (ARGB): the
// back buffer shows the transparent colour, a texture gets transparent
// texels. Opaque copies put it where the picture is transparent.
uint32_t DDTransparentClearColour(const DDSURFACEDATA* lpTarget);
// Direct3D blit state; nothing in DirectDraw.
void DDSetBltColor(cDisplay& display, uint32_t colour);
void DDResetBltColor(cDisplay& display);
void DDSetBltColorOp(cDisplay& display, eTextureOp op);
void DDResetBltColorOp(cDisplay& display);
void DDResetBltAlphaOp(cDisplay& display);

// Palette numbers and palettes
uint32_t PalNumToRGB(const cDisplay& display, uint32_t palNum);
// DirectDraw: an entry in channel units packed in the surface format;
// Direct3D: 0.
uint32_t PalEntryToPixel(const cDisplay& display, const sPalEntry& entry);
bool DDLoadPaletteFromFile(cDisplay& display, sPalEntry* palette, const char* file);
// The 8-bit display's palette entries first .. first + count - 1.
void DDSetDisplayPalette(cDisplay& display, int32_t first, int32_t count, const sPalEntry* entries);
// The palette picture's colours as the display shows them (16 x 16 cells of
// one pixel from row 8 on).
bool ReadPaletteFromSurface(sPalEntry* palette, DDSURFACEDATA* lpSD);
