// The Direct3D 9 / DirectDraw 7 display as the backend of the DD functions.

#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"

// The portable numbers are Direct3D's own.
static_assert(static_cast<uint32_t>(eTextureOp::SelectArg1) == D3DTOP_SELECTARG1);
// A portable value can be cast straight to its Direct3D number while these hold; changing either
// side stops the build.
static_assert(static_cast<uint32_t>(eTextureOp::SelectArg2) == D3DTOP_SELECTARG2);
static_assert(static_cast<uint32_t>(eTextureOp::Modulate) == D3DTOP_MODULATE);
static_assert(static_cast<uint32_t>(eTextureOp::Add) == D3DTOP_ADD);
static_assert(static_cast<uint32_t>(eTextureOp::Subtract) == D3DTOP_SUBTRACT);
static_assert(static_cast<uint32_t>(eTextureOp::BlendFactorAlpha) == D3DTOP_BLENDFACTORALPHA);
static_assert(static_cast<uint32_t>(eTextureArg::Diffuse) == D3DTA_DIFFUSE);
static_assert(static_cast<uint32_t>(eTextureArg::Texture) == D3DTA_TEXTURE);
static_assert(static_cast<uint32_t>(eTextureArg::TFactor) == D3DTA_TFACTOR);
static_assert(kBltKeyed == 1 && kBltAll == 0);

namespace {

// Forwards each virtual call to a free function, adding the display where that function needs it.
// The backend keeps no drawing state of its own: what must last between calls, such as a text's
// target, lives in the display, surface or font objects.
class cDirectXBackend final : public cDrawBackend {
public:
    explicit cDirectXBackend(cDisplay& display) : m_Display(display) {}

    bool CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& options) override
    {
        return DxCreateSurface(m_Display, lpSD, width, height, options);
    }
    int32_t CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                  sSurfaceFailure& why) override
    {
        return DxCreateSurfaceFromFile(m_Display, lpSD, file, options, why);
    }
    void ReleaseSurface(DDSURFACEDATA* lpSD) override { DDReleaseSurfaceData(m_Display, lpSD); }
    // A DirectDraw surface counts through lpDD, and a texture only when it lies in system memory.
    // lpSD must not be null, as it is read at once.
    bool IsPixelSurface(const DDSURFACEDATA* lpSD) const override
    {
        return lpSD->lpDD != nullptr || DDIsSystemMemTexture(lpSD);
    }
    bool LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels) override
    {
        return DxLockPixels(m_Display, lpSD, bitsPerPixel, pixels);
    }
    void UnlockPixels(DDSURFACEDATA* lpSD) override { DxUnlockPixels(m_Display, lpSD); }
    bool Blt(const sBltCopy& copy) override { return DxBlt(m_Display, copy); }
    bool BltStretch(const sBltCopy& copy) override { return DxBltStretch(m_Display, copy); }
    bool FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour) override
    {
        return DxFillRectColor(m_Display, lpSD, rect, colour);
    }
    eQuadResult DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad) override
    {
        return DxDrawQuad(m_Display, lpDest, lpSrc, quad);
    }
    void UseVirBackBuffer(int32_t bUse) override { DxUseVirBackBuffer(m_Display, bUse); }
    bool RedrawNeeded(const DDSURFACEDATA* lpSD) const override { return DDRedrawNeeded(lpSD) != 0; }
    void ClearRedrawNeeded(DDSURFACEDATA* lpSD) override { DDClearRedrawNeeded(lpSD); }
    int Present() override { return DxPresent(m_Display); }
    void SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries) override
    {
        DxSetDisplayPalette(m_Display, first, count, entries);
    }
    bool LoadPaletteFromFile(sPalEntry* palette, const char* file) override
    {
        return DxLoadPaletteFromFile(m_Display, palette, file);
    }
    // charWidth is passed on but has no effect: DxCreateFont leaves the width to the face and uses
    // the height alone.
    DDFONTDATA* CreateFontObject(const char* face, int32_t charWidth, int32_t charHeight) override
    {
        return DxCreateFont(m_Display, face, charWidth, charHeight);
    }
    void ReleaseFontObject(DDFONTDATA* font) override { DxReleaseFont(font); }
    // Opens a run of DrawTextAt calls that EndText closes. Give both calls the same colour:
    // DirectDraw takes it from here, through SetTextColor, while Direct3D ignores this one and
    // tints each glyph with the one given to DrawTextAt. On false nothing was opened.
    bool BeginText(DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour) override
    {
        return DxBeginText(m_Display, lpTarget, font, colour);
    }
    void DrawTextAt(DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour) override
    {
        DxDrawText(m_Display, font, x, y, text, colour);
    }
    // Call this before ReleaseFontObject: under DirectDraw the font stays selected in the
    // picture's device context until here, and GDI wants an object deselected before it is
    // deleted.
    void EndText(DDFONTDATA* font) override { DxEndText(m_Display, font); }
    // Needs no BeginText, since it measures with the glyph atlas or a temporary device context.
    sTextSize MeasureText(DDFONTDATA* font, std::string_view text) override
    {
        return DxMeasureText(m_Display, font, text);
    }
    void FontDeviceLost(DDFONTDATA* font) override { DxFontDeviceLost(font); }
    void FontDeviceReset(DDFONTDATA* font) override { DxFontDeviceReset(font); }
    // Acts only on a DirectDraw surface that reports itself lost. Restoring brings back the
    // memory, not the picture, so the contents must be drawn again.
    void RestoreLostSurface(DDSURFACEDATA* lpSD) override { DxRestoreLostSurface(lpSD); }
    void PostClose() override { DxPostClose(m_Display); }

private:
    // Not owned; the display must outlive the backend.
    cDisplay& m_Display;
};

}  // namespace

std::unique_ptr<cDrawBackend> MakeDirectXBackend(cDisplay& display)
{
    return std::make_unique<cDirectXBackend>(display);
}

// The display's m_pBackend must be set before this is called, and the reference is good only as
// long as that backend exists.
cDrawBackend& DirectXBackend(cDisplay& display)
{
    return *Dx(display).m_pBackend;
}
