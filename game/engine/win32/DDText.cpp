// Text below the font renderer: a D3DX font drawn through a D3DX sprite in
// Direct3D, a GDI font drawn on a surface's device context in DirectDraw.
// Texts are CP932 and reach the platform as UTF-16.

#include <string>

#include "framework/win32/WideText.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"

namespace {

struct sDxFont : DDFONTDATA {
    ID3DXFont* lpFont = nullptr;
    ID3DXSprite* lpSprite = nullptr;
    HFONT hFont = nullptr;
    // DirectDraw, between BeginText and EndText.
    IDirectDrawSurface7* lpTarget = nullptr;
    HDC hDC = nullptr;
    HGDIOBJ hOldFont = nullptr;
};

sDxFont* DxFont(DDFONTDATA* font)
{
    return static_cast<sDxFont*>(font);
}

std::wstring WideOf(const char* text, int32_t length)
{
    return Cp932ToWide(std::string(text, static_cast<size_t>(length > 0 ? length : 0)));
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

}  // namespace

DDFONTDATA* DxCreateFont(cDisplay& display, const char* face, int32_t /*charWidth*/, int32_t charHeight)
{
    sDxFont* font = new sDxFont;
    if (Dx(display).m_lpDeviceData) {
        D3DXFONT_DESCW desc = {};
        desc.Height = charHeight;
        desc.Width = 0;
        desc.Weight = FW_NORMAL;
        desc.MipLevels = 0;
        desc.Italic = FALSE;
        desc.CharSet = SHIFTJIS_CHARSET;
        desc.OutputPrecision = OUT_DEFAULT_PRECIS;
        desc.Quality = DEFAULT_QUALITY;
        desc.PitchAndFamily = DEFAULT_PITCH;
        CopyFace(desc.FaceName, face);
        // Direct3D opens only with the helper library there.
        if (const sD3dxFunctions* d3dx = D3dx()) {
            d3dx->CreateFontIndirectW(D3DDevice(display), &desc, &font->lpFont);
            d3dx->CreateSprite(D3DDevice(display), &font->lpSprite);
        }
    } else {
        // The face's own proportions: a width asked for is matched to the
        // face's average character width, which faces other than the one
        // the sizes were chosen for turn into squashed or stretched glyphs.
        LOGFONTW lf = {};
        lf.lfHeight = charHeight;
        lf.lfWidth = 0;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = DEFAULT_PITCH;
        CopyFace(lf.lfFaceName, face);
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
    SafeRelease(f->lpSprite);
    SafeRelease(f->lpFont);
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
        if (!f->lpFont || !f->lpSprite || !DDBeginScene(display) || !DDSetRenderTarget(display, lpTarget)) {
            return false;
        }
        f->lpSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
        return true;
    }
    IDirectDrawSurface7* surface = lpTarget->lpDD ? lpTarget->lpDD->lpSurface : nullptr;
    if (!surface || FAILED(surface->GetDC(&f->hDC))) {
        f->hDC = nullptr;
        return false;
    }
    f->lpTarget = surface;
    f->hOldFont = SelectObject(f->hDC, f->hFont);
    SetBkMode(f->hDC, TRANSPARENT);
    SetTextColor(f->hDC, colour);
    return true;
}

void DxDrawText(cDisplay& display, DDFONTDATA* font, int32_t x, int32_t y, const char* text, int32_t length,
                uint32_t colour)
{
    sDxFont* f = DxFont(font);
    if (!f || !text || length <= 0) {
        return;
    }
    const std::wstring wide = WideOf(text, length);
    if (Dx(display).m_lpDeviceData) {
        if (f->lpFont) {
            RECT r = {x, y, x, y};
            f->lpFont->DrawTextW(f->lpSprite, wide.c_str(), static_cast<INT>(wide.size()), &r, DT_NOCLIP, colour);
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
        if (f->lpSprite) {
            f->lpSprite->End();
        }
        DDSetRenderTarget(display, Dx(display).m_lpDeviceData->lpCurrentTarget);
        return;
    }
    if (f->hDC) {
        SelectObject(f->hDC, f->hOldFont);
        f->lpTarget->ReleaseDC(f->hDC);
        f->hDC = nullptr;
        f->lpTarget = nullptr;
    }
}

sTextSize DxMeasureText(cDisplay& display, DDFONTDATA* font, const char* text, int32_t length)
{
    sDxFont* f = DxFont(font);
    sTextSize size;
    if (!f || !text || length <= 0) {
        return size;
    }
    const std::wstring wide = WideOf(text, length);
    if (Dx(display).m_lpDeviceData) {
        if (f->lpFont) {
            RECT r = {0, 0, 0, 0};
            f->lpFont->DrawTextW(nullptr, wide.c_str(), static_cast<INT>(wide.size()), &r, DT_CALCRECT, 0);
            size.Width = r.right - r.left;
            size.Height = r.bottom - r.top;
        }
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

void DxFontDeviceLost(DDFONTDATA* font)
{
    sDxFont* f = DxFont(font);
    if (f && f->lpFont) {
        f->lpFont->OnLostDevice();
    }
    if (f && f->lpSprite) {
        f->lpSprite->OnLostDevice();
    }
}

void DxFontDeviceReset(DDFONTDATA* font)
{
    sDxFont* f = DxFont(font);
    if (f && f->lpFont) {
        f->lpFont->OnResetDevice();
    }
    if (f && f->lpSprite) {
        f->lpSprite->OnResetDevice();
    }
}

void DxRestoreLostSurface(DDSURFACEDATA* lpSD)
{
    if (lpSD && lpSD->lpDD && lpSD->lpDD->lpSurface && lpSD->lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        lpSD->lpDD->lpSurface->Restore();
    }
}
