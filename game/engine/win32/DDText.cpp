// Text below the font renderer: GDI fonts, drawn by DirectDraw on the
// device context of a surface's picture in memory, and by Direct3D as glyphs of the same font on
// texture pages, drawn as sprites (GlyphAtlas.h). Texts are CP932 and reach
// the platform as UTF-16.

#include <memory>
#include <string>

#include "framework/win32/WideText.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/GlyphAtlas.h"

namespace {

struct sDxFont : DDFONTDATA {
    cDisplay* pDisplay = nullptr;
    HFONT hFont = nullptr;
    // Direct3D: the glyphs, and the target between BeginText and EndText.
    std::unique_ptr<cGlyphAtlas> pGlyphs;
    DDSURFACEDATA* lpTextTarget = nullptr;
    // DirectDraw, between BeginText and EndText: the target picture's.
    HDC hDC = nullptr;
    HGDIOBJ hOldFont = nullptr;
};

sDxFont* DxFont(DDFONTDATA* font)
{
    return static_cast<sDxFont*>(font);
}

std::wstring WideOf(std::string_view text)
{
    return Cp932ToWide(std::string(text));
}

void CopyFace(wchar_t (&out)[LF_FACESIZE], const char* face)
{
    // The face is cut to the 32 bytes a font name holds.
    std::string bytes(face ? face : "");
    if (bytes.size() > LF_FACESIZE - 1) {
        bytes.resize(LF_FACESIZE - 1);
    }
    const std::wstring wide = Cp932ToWide(bytes);
    const size_t n = wide.size() < LF_FACESIZE - 1 ? wide.size() : LF_FACESIZE - 1;
    wide.copy(out, n);
    out[n] = L'\0';
}

// One glyph into the text's target, its top-left texel on the pixel at
// (x, y): the quad's corners lie on pixel centres, so each texel lands on
// one pixel.
void DrawGlyph(cDisplay& display, sDxFont& font, const sGlyph& glyph, int32_t x, int32_t y, uint32_t colour)
{
    DDDEVICEDATA& dd = *Dx(display).m_lpDeviceData;
    IDirect3DTexture9* page = font.pGlyphs->Page(glyph.Page);
    if (!page) {
        return;
    }
    constexpr float kPage = static_cast<float>(kGlyphPageSize);
    const float x0 = static_cast<float>(x) - 0.5f;
    const float y0 = static_cast<float>(y) - 0.5f;
    const float x1 = x0 + static_cast<float>(glyph.Width);
    const float y1 = y0 + static_cast<float>(glyph.Height);
    const float u0 = static_cast<float>(glyph.U) / kPage;
    const float v0 = static_cast<float>(glyph.V) / kPage;
    const float u1 = static_cast<float>(glyph.U + glyph.Width) / kPage;
    const float v1 = static_cast<float>(glyph.V + glyph.Height) / kPage;
    const tQuadVertices quad = {{x0, y0, 0.0f, 1.0f, colour, u0, v0},
                                {x0, y1, 0.0f, 1.0f, colour, u0, v1},
                                {x1, y0, 0.0f, 1.0f, colour, u1, v0},
                                {x1, y1, 0.0f, 1.0f, colour, u1, v1}};
    sSpriteState state;
    state.lpTarget = font.lpTextTarget->lpDT->lpSurface;
    state.lpTexture = page;
    state.ColorOp = D3DTOP_MODULATE;
    state.ColorArg1 = D3DTA_TEXTURE;
    state.ColorArg2 = D3DTA_DIFFUSE;
    state.AlphaOp = D3DTOP_MODULATE;
    state.AlphaArg1 = D3DTA_TEXTURE;
    state.AlphaArg2 = D3DTA_DIFFUSE;
    dd.SpriteBatch.Add(dd.lpDevice, state, quad, false);
}

}  // namespace

DDFONTDATA* DxCreateFont(cDisplay& display, const char* face, int32_t /*charWidth*/, int32_t charHeight)
{
    sDxFont* font = new sDxFont;
    font->pDisplay = &display;
    // The face's own proportions: a width asked for is matched to the
    // face's average character width, which faces other than the one the
    // sizes were chosen for turn into squashed or stretched glyphs. No
    // smoothing: DirectDraw draws on a keyed work surface, where a smoothed
    // edge is a blend with the transparent colour and shows as a fringe of
    // it; so both displays draw the same whole pixels.
    LOGFONTW lf = {};
    lf.lfHeight = charHeight;
    lf.lfWidth = 0;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    CopyFace(lf.lfFaceName, face);
    if (Dx(display).m_lpDeviceData) {
        font->pGlyphs = std::make_unique<cGlyphAtlas>(lf);
    } else {
        font->hFont = CreateFontIndirectW(&lf);
    }
    return font;
}

void DxReleaseFont(DDFONTDATA* font)
{
    sDxFont* f = DxFont(font);
    if (!f) {
        return;
    }
    if (f->pGlyphs && f->pDisplay && f->pDisplay->m_pDevice) {
        // Quads collected from its pages are drawn before the pages go.
        DDFlushSprites(*f->pDisplay);
    }
    f->pGlyphs.reset();
    if (f->hFont) {
        DeleteObject(f->hFont);
    }
    delete f;
}

bool DxBeginText(cDisplay& display, DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour)
{
    sDxFont* f = DxFont(font);
    if (!f || !lpTarget) {
        return false;
    }
    if (Dx(display).m_lpDeviceData) {
        if (!f->pGlyphs || !lpTarget->lpDT || !lpTarget->lpDT->bRenderTarget || !lpTarget->lpDT->lpSurface ||
            !DDBeginScene(display)) {
            return false;
        }
        f->lpTextTarget = lpTarget;
        return true;
    }
    cMemorySurface* memory = DDMemoryOf(lpTarget);
    if (!memory) {
        return false;
    }
    f->hDC = memory->Dc();
    f->hOldFont = SelectObject(f->hDC, f->hFont);
    SetBkMode(f->hDC, TRANSPARENT);
    SetTextColor(f->hDC, colour);
    return true;
}

void DxDrawText(cDisplay& display, DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour)
{
    sDxFont* f = DxFont(font);
    if (!f || text.empty()) {
        return;
    }
    const std::wstring wide = WideOf(text);
    if (DDDEVICEDATA* dd = Dx(display).m_lpDeviceData) {
        if (!f->pGlyphs || !f->lpTextTarget) {
            return;
        }
        // Each character where TextOut puts it: the pen moves on by its
        // advance.
        int32_t pen = x;
        for (wchar_t ch : wide) {
            const sGlyph& glyph = f->pGlyphs->Glyph(dd->lpDevice, dd->TextureFormat, ch);
            if (glyph.Page >= 0) {
                DrawGlyph(display, *f, glyph, pen + glyph.OffsetX, y + glyph.OffsetY, colour);
            }
            pen += glyph.Advance;
        }
        return;
    }
    if (f->hDC) {
        TextOutW(f->hDC, x, y, wide.c_str(), static_cast<int>(wide.size()));
    }
}

void DxEndText(cDisplay& display, DDFONTDATA* font)
{
    sDxFont* f = DxFont(font);
    if (!f) {
        return;
    }
    if (Dx(display).m_lpDeviceData) {
        f->lpTextTarget = nullptr;
        return;
    }
    if (f->hDC) {
        SelectObject(f->hDC, f->hOldFont);
        f->hDC = nullptr;
    }
}

sTextSize DxMeasureText(cDisplay& /*display*/, DDFONTDATA* font, std::string_view text)
{
    sDxFont* f = DxFont(font);
    sTextSize size;
    if (!f || text.empty()) {
        return size;
    }
    const std::wstring wide = WideOf(text);
    if (f->pGlyphs) {
        const SIZE extent = f->pGlyphs->Extent(wide);
        size.Width = extent.cx;
        size.Height = extent.cy;
        return size;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, f->hFont);
    SIZE extent = {};
    if (GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent)) {
        size.Width = extent.cx;
        size.Height = extent.cy;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
}

// The glyph pages are managed textures: they outlive a device reset.
void DxFontDeviceLost(DDFONTDATA*) {}

void DxFontDeviceReset(DDFONTDATA*) {}

void DxRestoreLostSurface(DDSURFACEDATA* lpSD)
{
    if (lpSD && lpSD->lpDD && lpSD->lpDD->lpSurface && lpSD->lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        lpSD->lpDD->lpSurface->Restore();
    }
}
