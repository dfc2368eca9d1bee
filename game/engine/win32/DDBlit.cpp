// Scenes, copies and fills.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>

#include "framework/Log.h"
#include "game/engine/BlitRules.h"
#include "game/engine/win32/DDState.h"

namespace {

uint32_t TextureTransparentValue(cDisplay& display)
{
    return Disp(display).nBitsPerPixel == 16 ? Disp(display).TexTransparent16 : Disp(display).TexTransparent32;
}

// The colour a Clear uses for transparent: the back buffer shows the
// transparent colour, a texture gets transparent texels.
D3DCOLOR TransparentClearColour(cDisplay& display, const DDSURFACEDATA* lpSD)
{
    return lpSD == DDBackBuffer(display) ? Disp(display).BackTransparent32 : Disp(display).TexTransparent32;
}

bool IsSoftware(const DDSURFACEDATA* lpSD)
{
    return lpSD->lpDT && lpSD->lpDT->bSystemMemTexture;
}

HRESULT SoftwareStretchBlt(cDisplay& display, DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                           DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    DDSurfaceLock destLock;
    DDSurfaceLock srcLock;
    if (!destLock.Lock(lpDest, Disp(display).nBitsPerPixel)) {
        return E_FAIL;
    }
    if (lpSrc == lpDest) {
        // One lock serves both sides.
        sPixelBuffer b = destLock.Buffer();
        sSoftBltOptions o;
        o.bKey = flags == 1;
        o.KeyValue = TextureTransparentValue(display);
        SoftwareStretch(b, dx, dy, dw, dh, b, sx, sy, sw, sh, o);
        return S_OK;
    }
    if (!srcLock.Lock(lpSrc, Disp(display).nBitsPerPixel)) {
        return E_FAIL;
    }
    sPixelBuffer dest = destLock.Buffer();
    const sPixelBuffer src = srcLock.Buffer();
    sSoftBltOptions o;
    o.bKey = flags == 1;
    o.KeyValue = TextureTransparentValue(display);
    if (DDIsFullscreenBackBuffer(lpDest)) {
        o.pSurface = &Disp(display).SurfaceFormat;
        o.pDisplay = &Disp(display).DisplayFormat;
    }
    SoftwareStretch(dest, dx, dy, dw, dh, src, sx, sy, sw, sh, o);
    return S_OK;
}

void MakeQuad(tQuadVertices& v, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              D3DCOLOR diffuse)
{
    v[0] = {x0, y0, 0.0f, 1.0f, diffuse, u0, v0};
    v[1] = {x0, y1, 0.0f, 1.0f, diffuse, u0, v1};
    v[2] = {x1, y0, 0.0f, 1.0f, diffuse, u1, v0};
    v[3] = {x1, y1, 0.0f, 1.0f, diffuse, u1, v1};
}

// A quad drawn from the caller's vertices: the device streams them, so no
// buffer of ours is locked while the device may still be drawing from it
// (a lock of a buffer in use waits for the drawing before it).
HRESULT DrawQuadVertices(IDirect3DDevice9* dev, const tQuadVertices& v)
{
    dev->SetFVF(kQuadFvf);
    return dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(sQuadVertex));
}

// Whether the surface can be drawn on: a render target with its surface.
bool IsDrawTarget(const DDSURFACEDATA* lpSD)
{
    return lpSD->lpDT && lpSD->lpDT->bRenderTarget && lpSD->lpDT->lpSurface;
}

// The quad joins the sprites collected for few draw calls. A quad that
// copies from its own target keeps its place: the collected quads all go to
// one target, and every other picture changes only once they are drawn.
void CollectQuad(cDisplay& display, DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc, const sSpriteState& state,
                 const tQuadVertices& v)
{
    sSpriteState s = state;
    s.lpTarget = lpDest->lpDT->lpSurface;
    const bool bReadsTarget = lpSrc && lpSrc->lpDT && lpSrc->lpDT->lpSurface == s.lpTarget;
    Dx(display).m_lpDeviceData->SpriteBatch.Add(Dx(display).m_lpDeviceData->lpDevice, s, v, bReadsTarget);
}

HRESULT HardwareStretch(cDisplay& display, DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                        DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    DDDEVICEDATA& dd = *Dx(display).m_lpDeviceData;
    DDTEXTUREDATA* st = lpSrc->lpDT;
    if (!st || !st->lpTexture || !st->lpVertexBuffer || !IsDrawTarget(lpDest)) {
        return E_FAIL;
    }
    const float tw = static_cast<float>(lpSrc->nTexWidth);
    const float th = static_cast<float>(lpSrc->nTexHeight);
    tQuadVertices v;
    MakeQuad(v, dx - 0.5f, dy - 0.5f, dx + dw - 0.5f, dy + dh - 0.5f, sx / tw, sy / th, (sx + sw) / tw, (sy + sh) / th,
             Disp(display).BltColor);
    if (!DDBeginScene(display)) {
        return E_FAIL;
    }
    if (flags == 0 && st->bColorKey) {
        // The whole rectangle is copied: its transparent texels too.
        const D3DRECT r = {dx, dy, dx + dw, dy + dh};
        dd.SpriteBatch.AddClear(dd.lpDevice, lpDest->lpDT->lpSurface, r, TransparentClearColour(display, lpDest));
    }
    sSpriteState state;
    state.lpTexture = st->lpTexture;
    state.ColorOp = D3DOp(Disp(display).BltColorOp);
    state.ColorArg1 = D3DTA_TEXTURE;
    state.ColorArg2 = D3DTA_DIFFUSE;
    state.AlphaOp = D3DOp(Disp(display).BltAlphaOp);
    state.AlphaArg1 = D3DTA_TEXTURE;
    state.AlphaArg2 = D3DTA_DIFFUSE;
    CollectQuad(display, lpDest, lpSrc, state, v);
    return S_OK;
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

int DDBeginScene(cDisplay& display)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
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

void DDEndScene(cDisplay& display)
{
    DDFlushSprites(display);
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (dd && dd->bInScene) {
        dd->lpDevice->EndScene();
        dd->bInScene = 0;
    }
}

void DDFlushSprites(cDisplay& display)
{
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd || !dd->lpDevice || dd->SpriteBatch.IsEmpty()) {
        return;
    }
    const DDSURFACEDATA* current = dd->lpCurrentTarget;
    dd->SpriteBatch.Flush(dd->lpDevice, current && IsDrawTarget(current) ? current->lpDT->lpSurface : nullptr);
}

void DDSetSpriteBatchLimit(cDisplay& display, size_t quads)
{
    if (Dx(display).m_lpDeviceData) {
        DDFlushSprites(display);
        Dx(display).m_lpDeviceData->SpriteBatch.SetLimit(quads);
    }
}

sSpriteDrawCounts DDLastFrameDrawCounts(cDisplay& display)
{
    return Dx(display).m_lpDeviceData ? Dx(display).m_lpDeviceData->SpriteBatch.LastFrameCounts() : sSpriteDrawCounts();
}

int DDSetRenderTarget(cDisplay& display, DDSURFACEDATA* lpSD)
{
    if (!Dx(display).m_lpDeviceData || !lpSD || !IsDrawTarget(lpSD)) {
        return 0;
    }
    DDFlushSprites(display);
    const HRESULT hr = Dx(display).m_lpDeviceData->lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (FAILED(hr)) {
        LogBoth("SetRenderTarget Err %lx (%s)", static_cast<unsigned long>(hr), lpSD->szFileName);
        return 0;
    }
    return 1;
}

bool DxBlt(cDisplay& display, DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
           int32_t sx, int32_t sy, int32_t flags)
{
    if (Dx(display).m_lpDeviceData) {
        return DxBltStretch(display, lpDest, dx, dy, w, h, lpSrc, sx, sy, w, h, flags);
    }
    if (!lpDest || !lpSrc) {
        return false;
    }
    return SUCCEEDED(DirectDrawBltFast(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags));
}

bool DxBltStretch(cDisplay& display, DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                  DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t flags)
{
    if (!Dx(display).m_lpDeviceData) {
        if (!lpDest || !lpSrc) {
            return false;
        }
        return SUCCEEDED(DirectDrawStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags));
    }
    if (Dx(display).m_lpDeviceData->bCopyingVirBackBuffer) {
        lpDest = DDBackBuffer(display);
        lpSrc = DDVirBackBuffer(display);
    } else {
        if (!lpDest || !lpSrc) {
            return false;
        }
        DDResolveAlias(lpDest);
        DDResolveAlias(lpSrc);
        DDRedirectToVirBackBuffer(lpDest);
        DDRedirectToVirBackBuffer(lpSrc);
    }
    if (!lpDest->lpDT || !lpSrc->lpDT) {
        return false;
    }
    if (IsSoftware(lpDest) || IsSoftware(lpSrc)) {
        return SUCCEEDED(SoftwareStretchBlt(display, lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags));
    }
    return SUCCEEDED(HardwareStretch(display, lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags));
}

namespace {

HRESULT FillRectColor(cDisplay& display, DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h,
                      uint32_t colour)
{
    if (!lpSD) {
        return E_FAIL;
    }
    if (!Dx(display).m_lpDeviceData) {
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
        if (!lock.Lock(lpSD, Disp(display).nBitsPerPixel)) {
            return E_FAIL;
        }
        if (Disp(display).nBitsPerPixel == 32) {
            sPixelBuffer b = lock.Buffer();
            b.Width = std::min(b.Width, lpSD->nWidth);
            b.Height = std::min(b.Height, lpSD->nHeight);
            SoftwareFill(b, x, y, w, h, colour);
        }
        return S_OK;
    }
    if (!DDBeginScene(display) || !DDSetRenderTarget(display, lpSD)) {
        return E_FAIL;
    }
    IDirect3DDevice9* dev = Dx(display).m_lpDeviceData->lpDevice;
    const sBltRect r = ClipFill(x, y, w, h, lpSD->nWidth, lpSD->nHeight);
    HRESULT hr = S_OK;
    if (!r.IsEmpty()) {
        const bool bTransparent =
            colour == Disp(display).TexTransparent32 && (lpSD == DDBackBuffer(display) || dt->bColorKey);
        if (bTransparent || (dt->bColorKey && colour == TransparentClearColour(display, lpSD))) {
            D3DRECT rc = {r.Left, r.Top, r.Right, r.Bottom};
            hr = dev->Clear(1, &rc, D3DCLEAR_TARGET, TransparentClearColour(display, lpSD), 1.0f, 0);
        } else if (dt->lpVertexBuffer) {
            tQuadVertices v;
            MakeQuad(v, r.Left - 0.5f, r.Top - 0.5f, r.Right - 0.5f, r.Bottom - 0.5f, 0, 0, 0, 0, colour);
            dev->SetRenderState(D3DRS_TEXTUREFACTOR, colour);
            dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
            dev->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
            dev->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            dev->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
            // The colour, alpha included, replaces the target.
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
            dev->SetTexture(0, nullptr);
            hr = DrawQuadVertices(dev, v);
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        }
    }
    DDSetRenderTarget(display, Dx(display).m_lpDeviceData->lpCurrentTarget);
    return hr;
}

}  // namespace

bool DxFillRectColor(cDisplay& display, DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h,
                     uint32_t colour)
{
    return SUCCEEDED(FillRectColor(display, lpSD, x, y, w, h, colour));
}

eQuadResult DxDrawQuad(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad)
{
    if (!Dx(display).m_lpDeviceData || !lpDest || !lpDest->lpDT) {
        return eQuadResult::Skipped;
    }
    const DDSURFACEDATA* owner = lpSrc ? lpSrc : lpDest;
    const bool bFilled = owner->lpDT && owner->lpDT->lpVertexBuffer;
    tQuadVertices v;
    for (int i = 0; i < 4; ++i) {
        const sQuadCorner& c = quad.Corner[i];
        v[i] = {c.X, c.Y, 0.0f, 1.0f, quad.Diffuse, c.U, c.V};
    }
    if (!DDBeginScene(display) || !IsDrawTarget(lpDest)) {
        return eQuadResult::TargetFailed;
    }
    if (!bFilled) {
        return eQuadResult::Skipped;
    }
    sSpriteState state;
    state.lpTexture = lpSrc && lpSrc->lpDT ? lpSrc->lpDT->lpTexture : nullptr;
    state.ColorOp = D3DOp(quad.ColorOp);
    state.ColorArg1 = D3DArg(quad.ColorArg1);
    state.ColorArg2 = D3DArg(quad.ColorArg2);
    state.AlphaOp = D3DOp(quad.AlphaOp);
    state.AlphaArg1 = D3DArg(quad.AlphaArg1);
    state.AlphaArg2 = D3DArg(quad.AlphaArg2);
    state.bTextureFactor = quad.bTextureFactor;
    state.TextureFactor = quad.TextureFactor;
    CollectQuad(display, lpDest, lpSrc, state, v);
    return eQuadResult::Drawn;
}
