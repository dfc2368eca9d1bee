#pragma once
// What draws: the device below the DD functions. The Windows program opens
// its Direct3D 9 or DirectDraw 7 display with DDInit; native tests open the
// software display or the recording one. Every DD function reaches the
// device through the backend the display holds while it is open.

#include <cstdint>
#include <string_view>

#include "game/engine/Display.h"
#include "game/engine/DrawTypes.h"
#include "game/engine/PixelBuffer.h"
#include "game/engine/SurfaceData.h"
#include "game/engine/SurfaceFailure.h"

class cDrawBackend {
public:
    virtual ~cDrawBackend() = default;

    // Surfaces. Creation fills the record; release empties it and may be
    // called on an empty record.
    virtual bool CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& options) = 0;
    // A load result code: 0 success, 4 no surface, 8 no picture, 1 mirroring
    // failed, negative a failing device call. why says what failed, unless
    // the file was not there to read.
    virtual int32_t CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                          sSurfaceFailure& why) = 0;
    virtual void ReleaseSurface(DDSURFACEDATA* lpSD) = 0;
    // True when pixels of the surface can only be reached by locking them:
    // every DirectDraw surface, and a Direct3D texture in system memory.
    virtual bool IsPixelSurface(const DDSURFACEDATA* lpSD) const = 0;

    // The pixels of the whole surface, until UnlockPixels.
    virtual bool LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels) = 0;
    virtual void UnlockPixels(DDSURFACEDATA* lpSD) = 0;

    // Copies and fills, clipped to both surfaces by the backend's rules. A
    // plain copy (Blt) takes its size from the destination rectangle.
    virtual bool Blt(const sBltCopy& copy) = 0;
    virtual bool BltStretch(const sBltCopy& copy) = 0;
    // The colour is in the target's format (ARGB in Direct3D).
    virtual bool FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour) = 0;
    // Direct3D: a quad into the destination. With a source its texture is
    // bound and its vertex buffer used; without, the destination's buffer
    // and no texture.
    virtual eQuadResult DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad) = 0;
    virtual void UseVirBackBuffer(int32_t bUse) = 0;
    // 1 presented; 0 the device is lost.
    virtual int Present() = 0;

    // The 8-bit display's palette entries.
    virtual void SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries) = 0;
    virtual bool LoadPaletteFromFile(sPalEntry* palette, const char* file) = 0;

    // Text. A font object draws between BeginText and EndText on one target.
    virtual DDFONTDATA* CreateFontObject(const char* face, int32_t charWidth, int32_t charHeight) = 0;
    virtual void ReleaseFontObject(DDFONTDATA* font) = 0;
    virtual bool BeginText(DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour) = 0;
    virtual void DrawTextAt(DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour) = 0;
    virtual void EndText(DDFONTDATA* font) = 0;
    virtual sTextSize MeasureText(DDFONTDATA* font, std::string_view text) = 0;
    // Direct3D: before and after a device reset.
    virtual void FontDeviceLost(DDFONTDATA* font) = 0;
    virtual void FontDeviceReset(DDFONTDATA* font) = 0;
    // DirectDraw: restores a surface whose memory was lost.
    virtual void RestoreLostSurface(DDSURFACEDATA* lpSD) = 0;
    // Direct3D: a surface made again after a device reset has lost what was
    // drawn on it until its owner draws it again and clears the report.
    virtual bool RedrawNeeded(const DDSURFACEDATA*) const { return false; }
    virtual void ClearRedrawNeeded(DDSURFACEDATA*) {}

    // The close of the main window.
    virtual void PostClose() = 0;
};

// The backend of the display while it is open, or null. Installing one is
// the opening backend's business (DDInit, the software and the recording
// backends' Open).
cDrawBackend* DDBackend(const cDisplay& display);
cDrawBackend* DDBackend(const cDisplay* display);
cDrawBackend* DDSetBackend(cDisplay& display, cDrawBackend* pBackend);

// The display facts, written by the opening backend.
sDisplayInfo& DDDisplayInfo(cDisplay& display);
