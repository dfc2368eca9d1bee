// Scenes, copies and fills.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>

#include "framework/Log.h"
#include "game/engine/BlitRules.h"
#include "game/engine/win32/DDState.h"

namespace {

bool IsFullscreenBackBuffer16(const DDSURFACEDATA* lpSD)
{
    return lpSD == &BackBuffer && g_Display.nWindowMode == 0 && g_Display.nBitsPerPixel == 16;
}

uint32_t TextureTransparentValue()
{
    return g_Display.nBitsPerPixel == 16 ? g_lpDeviceData->TexTransparent16 : g_lpDeviceData->TexTransparent32;
}

// The colour a Clear uses for transparent: the back buffer shows the
// transparent colour, a texture gets transparent texels.
D3DCOLOR TransparentClearColour(const DDSURFACEDATA* lpSD)
{
    const DDDEVICEDATA& dd = *g_lpDeviceData;
    return lpSD == &BackBuffer ? dd.BackTransparent32 : dd.TexTransparent32;
}

bool IsSoftware(const DDSURFACEDATA* lpSD)
{
    return lpSD->lpDT && lpSD->lpDT->bSystemMemTexture;
}

HRESULT SoftwareStretchBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                           DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    DDSurfaceLock destLock;
    DDSurfaceLock srcLock;
    if (!destLock.Lock(lpDest, g_Display.nBitsPerPixel)) {
        return E_FAIL;
    }
    if (lpSrc == lpDest) {
        // One lock serves both sides.
        sPixelBuffer b = destLock.Buffer();
        sSoftBltOptions o;
        o.bKey = flags == 1;
        o.KeyValue = TextureTransparentValue();
        SoftwareStretch(b, dx, dy, dw, dh, b, sx, sy, sw, sh, o);
        return S_OK;
    }
    if (!srcLock.Lock(lpSrc, g_Display.nBitsPerPixel)) {
        return E_FAIL;
    }
    sPixelBuffer dest = destLock.Buffer();
    const sPixelBuffer src = srcLock.Buffer();
    sSoftBltOptions o;
    o.bKey = flags == 1;
    o.KeyValue = TextureTransparentValue();
    if (IsFullscreenBackBuffer16(lpDest)) {
        o.pSurface = &g_SurfaceFormat;
        o.pDisplay = &g_DisplayFormat;
    }
    SoftwareStretch(dest, dx, dy, dw, dh, src, sx, sy, sw, sh, o);
    return S_OK;
}

void FillQuad(DDSURFACEDATA* lpSrc, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              D3DCOLOR diffuse)
{
    IDirect3DVertexBuffer9* vb = lpSrc->lpDT->lpVertexBuffer;
    void* p = nullptr;
    if (!vb || FAILED(vb->Lock(0, 0, &p, 0))) {
        return;
    }
    sQuadVertex v[4] = {
        {x0, y0, 0.0f, 1.0f, diffuse, u0, v0},
        {x0, y1, 0.0f, 1.0f, diffuse, u0, v1},
        {x1, y0, 0.0f, 1.0f, diffuse, u1, v0},
        {x1, y1, 0.0f, 1.0f, diffuse, u1, v1},
    };
    std::memcpy(p, v, sizeof v);
    vb->Unlock();
}

HRESULT HardwareStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                        int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    DDDEVICEDATA& dd = *g_lpDeviceData;
    DDTEXTUREDATA* st = lpSrc->lpDT;
    if (!st || !st->lpTexture || !st->lpVertexBuffer || !lpDest->lpDT || !lpDest->lpDT->lpSurface) {
        return E_FAIL;
    }
    const float tw = static_cast<float>(lpSrc->nTexWidth);
    const float th = static_cast<float>(lpSrc->nTexHeight);
    FillQuad(lpSrc, dx - 0.5f, dy - 0.5f, dx + dw - 0.5f, dy + dh - 0.5f, sx / tw, sy / th, (sx + sw) / tw,
             (sy + sh) / th, dd.BltColor);
    if (!DDBeginScene() || !DDSetRenderTarget(lpDest)) {
        return E_FAIL;
    }
    IDirect3DDevice9* dev = dd.lpDevice;
    if (flags == 0 && st->bColorKey) {
        D3DRECT r = {dx, dy, dx + dw, dy + dh};
        dev->Clear(1, &r, D3DCLEAR_TARGET, TransparentClearColour(lpDest), 1.0f, 0);
    }
    dev->SetTextureStageState(0, D3DTSS_COLOROP, dd.BltColorOp);
    dev->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    dev->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    dev->SetTextureStageState(0, D3DTSS_ALPHAOP, dd.BltAlphaOp);
    dev->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    dev->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    dev->SetTexture(0, st->lpTexture);
    dev->SetStreamSource(0, st->lpVertexBuffer, 0, sizeof(sQuadVertex));
    dev->SetFVF(kQuadFvf);
    const HRESULT hr = dev->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    dev->SetTexture(0, nullptr);
    DDSetRenderTarget(dd.lpCurrentTarget);
    return hr;
}

HRESULT DirectDrawBltFast(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                          int32_t sx, int32_t sy, int32_t flags)
{
    if (!lpDest->lpDD || !lpSrc->lpDD || !lpDest->lpDD->lpSurface || !lpSrc->lpDD->lpSurface) {
        return E_FAIL;
    }
    const sBltFastClip c =
        ClipBltFast(dx, dy, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth, lpDest->nHeight);
    if (c.Source.IsEmpty()) {
        return S_OK;
    }
    RECT rc = {c.Source.Left, c.Source.Top, c.Source.Right, c.Source.Bottom};
    const DWORD ddFlags = (flags == 1 ? DDBLTFAST_SRCCOLORKEY : static_cast<DWORD>(flags)) | DDBLTFAST_WAIT;
    return lpDest->lpDD->lpSurface->BltFast(c.DestX, c.DestY, lpSrc->lpDD->lpSurface, &rc, ddFlags);
}

HRESULT DirectDrawStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                          int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    if (!lpDest->lpDD || !lpSrc->lpDD || !lpDest->lpDD->lpSurface || !lpSrc->lpDD->lpSurface) {
        return E_FAIL;
    }
    sBltStretchClip c;
    if (!ClipBltStretch(dx, dy, dw, dh, sx, sy, sw, sh, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth,
                        lpDest->nHeight, c)) {
        return S_OK;
    }
    RECT d = {c.Dest.Left, c.Dest.Top, c.Dest.Right, c.Dest.Bottom};
    RECT s = {c.Source.Left, c.Source.Top, c.Source.Right, c.Source.Bottom};
    const DWORD ddFlags = flags == 1 ? (DDBLT_WAIT | DDBLT_KEYSRC) : (static_cast<DWORD>(flags) | DDBLT_WAIT);
    return lpDest->lpDD->lpSurface->Blt(&d, lpSrc->lpDD->lpSurface, &s, ddFlags, nullptr);
}

HRESULT DirectDrawFill(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    if (!lpSD->lpDD || !lpSD->lpDD->lpSurface) {
        return E_FAIL;
    }
    const sBltRect r = ClipFill(x, y, w, h, lpSD->nWidth, lpSD->nHeight);
    if (r.IsEmpty()) {
        return S_OK;
    }
    RECT rc = {r.Left, r.Top, r.Right, r.Bottom};
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwFillColor = colour;
    return lpSD->lpDD->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

}  // namespace

int DDBeginScene()
{
    DDDEVICEDATA* dd = g_lpDeviceData;
    if (!dd || !dd->lpDevice) {
        return 0;
    }
    if (dd->bInScene) {
        return 1;
    }
    const HRESULT hr = dd->lpDevice->BeginScene();
    if (FAILED(hr)) {
        LogBoth("BeginScene Err %lx", static_cast<unsigned long>(hr));
        return 0;
    }
    dd->bInScene = 1;
    return 1;
}

void DDEndScene()
{
    DDDEVICEDATA* dd = g_lpDeviceData;
    if (dd && dd->bInScene) {
        dd->lpDevice->EndScene();
        dd->bInScene = 0;
    }
}

int DDSetRenderTarget(DDSURFACEDATA* lpSD)
{
    if (!g_lpDeviceData || !lpSD || !lpSD->lpDT || !lpSD->lpDT->bRenderTarget || !lpSD->lpDT->lpSurface) {
        return 0;
    }
    const HRESULT hr = g_lpDeviceData->lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (FAILED(hr)) {
        LogBoth("SetRenderTarget Err %lx (%s)", static_cast<unsigned long>(hr), lpSD->szFileName);
        return 0;
    }
    return 1;
}

HRESULT DDBlt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
              int32_t sy, int32_t flags)
{
    if (g_lpDeviceData) {
        return DDBltStretch(lpDest, dx, dy, w, h, lpSrc, sx, sy, w, h, flags);
    }
    if (!lpDest || !lpSrc) {
        return E_FAIL;
    }
    return DirectDrawBltFast(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
}

HRESULT DDBltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                     int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    if (!g_lpDeviceData) {
        if (!lpDest || !lpSrc) {
            return E_FAIL;
        }
        return DirectDrawStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    }
    if (g_lpDeviceData->bCopyingVirBackBuffer) {
        lpDest = &BackBuffer;
        lpSrc = &VirBackBuffer;
    } else {
        if (!lpDest || !lpSrc) {
            return E_FAIL;
        }
        DDResolveAlias(lpDest);
        DDResolveAlias(lpSrc);
        DDRedirectToVirBackBuffer(lpDest);
        DDRedirectToVirBackBuffer(lpSrc);
    }
    if (!lpDest->lpDT || !lpSrc->lpDT) {
        return E_FAIL;
    }
    if (IsSoftware(lpDest) || IsSoftware(lpSrc)) {
        return SoftwareStretchBlt(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    }
    return HardwareStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
}

HRESULT DDBltEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                int32_t sx, int32_t sy, int32_t flags, sBltColorPair pair)
{
    return DDBltStretchEx(lpDest, dx, dy, w, h, lpSrc, sx, sy, w, h, flags, pair);
}

HRESULT DDBltStretchEx(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, DDSURFACEDATA* lpSrc,
                       int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags, sBltColorPair pair)
{
    if (!g_lpDeviceData) {
        return DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    }
    DDSetBltColor(pair.Color);
    DDSetBltColorOp(pair.ColorOp);
    const HRESULT hr = DDBltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
    DDResetBltColor();
    DDResetBltColorOp();
    return hr;
}

HRESULT DDFillRect(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t palNum)
{
    if (!lpSD) {
        return E_FAIL;
    }
    if (g_lpDeviceData) {
        return DDFillRectColor(lpSD, x, y, w, h, PalNumToRGB(palNum));
    }
    uint32_t colour = 0;
    const sPalEntry& e = SrcPalette[palNum & 0xFF];
    switch (g_Display.nBitsPerPixel) {
    case 8:
        colour = palNum;
        break;
    case 16:
        colour = PalEntryToPixel(e);
        break;
    default:
        colour = (static_cast<uint32_t>(e.Red) << 16) | (static_cast<uint32_t>(e.Green) << 8) | e.Blue;
        break;
    }
    return DirectDrawFill(lpSD, x, y, w, h, colour);
}

HRESULT DDFillSurface(DDSURFACEDATA* lpSD, uint32_t palNum)
{
    if (!lpSD) {
        return E_FAIL;
    }
    return DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, palNum);
}

HRESULT DDFillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    if (!lpSD) {
        return E_FAIL;
    }
    if (!g_lpDeviceData) {
        return DirectDrawFill(lpSD, x, y, w, h, colour);
    }
    DDResolveAlias(lpSD);
    DDRedirectToVirBackBuffer(lpSD);
    DDTEXTUREDATA* dt = lpSD->lpDT;
    if (!dt) {
        return E_FAIL;
    }
    if (dt->bSystemMemTexture) {
        DDSurfaceLock lock;
        if (!lock.Lock(lpSD, g_Display.nBitsPerPixel)) {
            return E_FAIL;
        }
        if (g_Display.nBitsPerPixel == 32) {
            sPixelBuffer b = lock.Buffer();
            b.Width = std::min(b.Width, lpSD->nWidth);
            b.Height = std::min(b.Height, lpSD->nHeight);
            SoftwareFill(b, x, y, w, h, colour);
        }
        return S_OK;
    }
    if (!DDBeginScene() || !DDSetRenderTarget(lpSD)) {
        return E_FAIL;
    }
    IDirect3DDevice9* dev = g_lpDeviceData->lpDevice;
    const sBltRect r = ClipFill(x, y, w, h, lpSD->nWidth, lpSD->nHeight);
    HRESULT hr = S_OK;
    if (!r.IsEmpty()) {
        const bool bTransparent = colour == g_lpDeviceData->TexTransparent32 &&
                                  (lpSD == &BackBuffer || dt->bColorKey);
        if (bTransparent || (dt->bColorKey && colour == TransparentClearColour(lpSD))) {
            D3DRECT rc = {r.Left, r.Top, r.Right, r.Bottom};
            hr = dev->Clear(1, &rc, D3DCLEAR_TARGET, TransparentClearColour(lpSD), 1.0f, 0);
        } else if (dt->lpVertexBuffer) {
            FillQuad(lpSD, r.Left - 0.5f, r.Top - 0.5f, r.Right - 0.5f, r.Bottom - 0.5f, 0, 0, 0, 0, colour);
            dev->SetRenderState(D3DRS_TEXTUREFACTOR, colour);
            dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
            dev->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
            dev->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            dev->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
            // The colour, alpha included, replaces the target.
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
            dev->SetTexture(0, nullptr);
            dev->SetStreamSource(0, dt->lpVertexBuffer, 0, sizeof(sQuadVertex));
            dev->SetFVF(kQuadFvf);
            hr = dev->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        }
    }
    DDSetRenderTarget(g_lpDeviceData->lpCurrentTarget);
    return hr;
}

void DDSetBltColor(D3DCOLOR colour)
{
    if (g_lpDeviceData) {
        g_lpDeviceData->BltColor = colour;
    }
}

void DDResetBltColor()
{
    DDSetBltColor(0xFFFFFFFF);
}

void DDSetBltColorOp(D3DTEXTUREOP op)
{
    if (g_lpDeviceData) {
        g_lpDeviceData->BltColorOp = op;
    }
}

void DDResetBltColorOp()
{
    DDSetBltColorOp(D3DTOP_MODULATE);
}

void DDResetBltAlphaOp()
{
    if (g_lpDeviceData) {
        g_lpDeviceData->BltAlphaOp = D3DTOP_SELECTARG1;
    }
}
