#pragma once
// A backend that writes down every call it passes on to another one, for
// tests of what was drawn where: the copies, fills, quads and texts of a
// composition, in order, with their arguments as the DD functions gave them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/DrawBackend.h"

enum class eDrawOp { Blt, BltStretch, Fill, Quad, Text, BeginText, EndText, Present, Palette, FontLost, FontReset };

struct sDrawCall {
    eDrawOp Op = eDrawOp::Blt;
    const DDSURFACEDATA* Dest = nullptr;
    const DDSURFACEDATA* Src = nullptr;
    int32_t X = 0;  // destination (or text position, or first palette entry)
    int32_t Y = 0;
    int32_t W = 0;  // destination size (or palette count)
    int32_t H = 0;
    int32_t SrcX = 0;
    int32_t SrcY = 0;
    int32_t SrcW = 0;
    int32_t SrcH = 0;
    int32_t Flags = 0;
    uint32_t Colour = 0;
    sQuad Quad;
    std::string Text;
};

class cRecordingBackend : public cDrawBackend {
public:
    // Records what goes to inner, which must be open on the display;
    // installs itself on the display until it is destroyed.
    cRecordingBackend(cDisplay& display, cDrawBackend& inner);
    ~cRecordingBackend() override;
    cRecordingBackend(const cRecordingBackend&) = delete;
    cRecordingBackend& operator=(const cRecordingBackend&) = delete;

    // Makes every surface a video-memory texture as far as the effects can
    // tell, so that Direct3D effects take their quad paths (which the
    // software display below does not draw).
    void SetDeviceSurfaces(bool bDevice) { m_bDeviceSurfaces = bDevice; }

    const std::vector<sDrawCall>& Calls() const { return m_Calls; }
    std::vector<sDrawCall> Calls(eDrawOp op) const;
    void Clear() { m_Calls.clear(); }

    bool CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& options) override;
    int32_t CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                  sSurfaceFailure& why) override;
    void ReleaseSurface(DDSURFACEDATA* lpSD) override;
    bool IsPixelSurface(const DDSURFACEDATA* lpSD) const override;
    bool LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels) override;
    void UnlockPixels(DDSURFACEDATA* lpSD) override;
    bool Blt(const sBltCopy& copy) override;
    bool BltStretch(const sBltCopy& copy) override;
    bool FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour) override;
    eQuadResult DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad) override;
    void UseVirBackBuffer(int32_t bUse) override;
    int Present() override;
    void SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries) override;
    bool LoadPaletteFromFile(sPalEntry* palette, const char* file) override;
    DDFONTDATA* CreateFontObject(const char* face, int32_t charWidth, int32_t charHeight) override;
    void ReleaseFontObject(DDFONTDATA* font) override;
    bool BeginText(DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour) override;
    void DrawTextAt(DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour) override;
    void EndText(DDFONTDATA* font) override;
    sTextSize MeasureText(DDFONTDATA* font, std::string_view text) override;
    void FontDeviceLost(DDFONTDATA* font) override;
    void FontDeviceReset(DDFONTDATA* font) override;
    void RestoreLostSurface(DDSURFACEDATA* lpSD) override;
    bool RedrawNeeded(const DDSURFACEDATA* lpSD) const override { return m_Inner.RedrawNeeded(lpSD); }
    void ClearRedrawNeeded(DDSURFACEDATA* lpSD) override { m_Inner.ClearRedrawNeeded(lpSD); }
    void PostClose() override;

private:
    sDrawCall& Add(eDrawOp op, const DDSURFACEDATA* dest);

    cDisplay& m_Display;
    cDrawBackend& m_Inner;
    cDrawBackend* m_pPrevious;
    std::vector<sDrawCall> m_Calls;
    bool m_bDeviceSurfaces = false;
};
