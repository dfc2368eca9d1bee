// Scenes, copies and fills.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/Log.h"
#include "game/engine/BlitRules.h"
#include "game/engine/Quads.h"
#include "game/engine/win32/DDState.h"

namespace {

uint32_t TextureTransparentValue(cDisplay& display)
{
    return Disp(display).nBitsPerPixel == 16 ? Disp(display).TexTransparent16 : Disp(display).TexTransparent32;
}

bool IsSoftware(const DDSURFACEDATA* lpSD)
{
    return lpSD->lpDT && lpSD->lpDT->bSystemMemTexture;
}

// Copies with the processor, for when either side is a system-memory texture. Both sides are
// locked at the display's depth, the destination first, and a lock that fails gives E_FAIL before
// any pixel is written.
HRESULT SoftwareStretchBlt(cDisplay& display, const sBltCopy& copy)
{
    DDSurfaceLock destLock;
    DDSurfaceLock srcLock;
    if (!destLock.Lock(copy.lpDest, Disp(display).nBitsPerPixel)) {
        return E_FAIL;
    }
    sSoftBltOptions o;
    o.bKey = copy.Flags == 1;
    o.KeyValue = TextureTransparentValue(display);
    if (copy.lpSrc == copy.lpDest) {
        // One lock serves both sides.
        sPixelBuffer b = destLock.Buffer();
        SoftwareStretch(b, b, copy.Rects, o);
        return S_OK;
    }
    if (!srcLock.Lock(copy.lpSrc, Disp(display).nBitsPerPixel)) {
        return E_FAIL;
    }
    sPixelBuffer dest = destLock.Buffer();
    const sPixelBuffer src = srcLock.Buffer();
    // Pixels for the fullscreen back buffer have to be in the display's format rather than the
    // surfaces' own, so both formats are handed over for the conversion.
    if (DDIsFullscreenBackBuffer(copy.lpDest)) {
        o.pSurface = &Disp(display).SurfaceFormat;
        o.pDisplay = &Disp(display).DisplayFormat;
    }
    SoftwareStretch(dest, src, copy.Rects, o);
    return S_OK;
}

// The device's vertices of a quad.
void QuadVertices(const sQuad& quad, tQuadVertices& v)
{
    for (int i = 0; i < 4; ++i) {
        const sQuadCorner& c = quad.Corner[i];
        // Corners keep their order, which the strip in DrawQuadVertices relies on. Depth 0 and a
        // fourth coordinate of 1 are the same for each corner, so the quad is flat.
        v[i] = {c.X, c.Y, 0.0f, 1.0f, quad.Diffuse, c.U, c.V};
    }
}

// A quad drawn from the caller's vertices: the device streams them, so no
// buffer of ours is locked while the device may still be drawing from it
// (a lock of a buffer in use waits for the drawing before it).
HRESULT DrawQuadVertices(IDirect3DDevice9* dev, const tQuadVertices& v)
{
    dev->SetFVF(kQuadFvf);
    // Four vertices in a strip make the two triangles asked for. The data is taken during the
    // call, so v may be a local of the caller.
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
    // The target is filled in here from the destination, on a copy, so callers describe only
    // texture and blending. Comparing surfaces, not records, also finds two records that share one
    // surface.
    sSpriteState s = state;
    s.lpTarget = lpDest->lpDT->lpSurface;
    const bool bReadsTarget = lpSrc && lpSrc->lpDT && lpSrc->lpDT->lpSurface == s.lpTarget;
    Dx(display).m_lpDeviceData->SpriteBatch.Add(Dx(display).m_lpDeviceData->lpDevice, s, v, bReadsTarget);
}

// Turns a copy into a textured quad and leaves it with the sprite batch, so S_OK means collected
// and not yet drawn. A source without texture or vertex buffer, or a destination that is no render
// target, gives E_FAIL.
HRESULT HardwareStretch(cDisplay& display, const sBltCopy& copy)
{
    DDSURFACEDATA* lpDest = copy.lpDest;
    DDSURFACEDATA* lpSrc = copy.lpSrc;
    DDDEVICEDATA& dd = *Dx(display).m_lpDeviceData;
    DDTEXTUREDATA* st = lpSrc->lpDT;
    if (!st || !st->lpTexture || !st->lpVertexBuffer || !IsDrawTarget(lpDest)) {
        return E_FAIL;
    }
    // The picture is drawn once: the texture beyond it (its rounding to the
    // texture's size, and the sampler's wrap past that) is never shown.
    sQuadClip c;
    // A copy clipped away completely is a success with nothing to draw.
    if (!ClipQuadCopy(copy.Rects, ClipBoundsOf(*lpDest, *lpSrc), c)) {
        return S_OK;
    }
    const float tw = static_cast<float>(lpSrc->nTexWidth);
    const float th = static_cast<float>(lpSrc->nTexHeight);
    const sBltRect& d = c.Dest;
    // Direct3D 9 puts pixel centres on whole coordinates, so edges are moved by half a pixel to
    // line texels up with pixels: 0 to 32 becomes -0.5 to 31.5 and covers exactly pixels 0 to 31.
    // Texture coordinates are fractions of the texture's size: column 32 of 128 is 0.25.
    sQuad q = RectQuad({d.Left - 0.5f, d.Top - 0.5f, d.Right - 0.5f, d.Bottom - 0.5f},
                       {c.SrcLeft / tw, c.SrcTop / th, c.SrcRight / tw, c.SrcBottom / th});
    q.Diffuse = Disp(display).BltColor;
    tQuadVertices v;
    QuadVertices(q, v);
    // Drawing is valid only within a scene, and DDEndScene draws what was collected before it
    // closes this one.
    if (!DDBeginScene(display)) {
        return E_FAIL;
    }
    if (copy.Flags == kBltAll) {
        // The whole rectangle is copied, its transparent texels too: they
        // leave the target's transparent colour showing. Any texture may
        // hold them, whatever its record's colour key says: the loader
        // turns every pixel of the transparent colour into one, and
        // targets get them from clears, fills and copies.
        const D3DRECT r = {d.Left, d.Top, d.Right, d.Bottom};
        // The clear goes through the batch, just ahead of its quad, and so keeps its place among
        // the sprites already waiting. A direct Clear would come before them.
        dd.SpriteBatch.AddClear(dd.lpDevice, lpDest->lpDT->lpSurface, r, DDTransparentClearColour(lpDest));
    }
    sSpriteState state;
    state.lpTexture = st->lpTexture;
    // The display's operations combine the texture with the vertex colour, which is how BltColor,
    // set on the quad above, tints or fades the copy.
    state.ColorOp = D3DOp(Disp(display).BltColorOp);
    state.ColorArg1 = D3DTA_TEXTURE;
    state.ColorArg2 = D3DTA_DIFFUSE;
    state.AlphaOp = D3DOp(Disp(display).BltAlphaOp);
    state.AlphaArg1 = D3DTA_TEXTURE;
    state.AlphaArg2 = D3DTA_DIFFUSE;
    CollectQuad(display, lpDest, lpSrc, state, v);
    return S_OK;
}

// A copy between two pictures in memory (DirectDraw's offscreen surfaces),
// keyed by the display's transparent pixel; a copy within one picture reads
// from a snapshot of it, as DirectDraw copies overlapping rectangles.
HRESULT MemoryCopy(cDisplay& display, const sBltCopy& copy, const sBltRects& rects)
{
    cMemorySurface* dest = DDMemoryOf(copy.lpDest);
    cMemorySurface* src = DDMemoryOf(copy.lpSrc);
    if (!dest || !src) {
        return E_FAIL;
    }
    sSoftBltOptions o;
    o.bKey = copy.Flags == kBltKeyed;
    o.KeyValue = Disp(display).TransparentPixel;
    sPixelBuffer to = dest->Pixels();
    if (dest != src) {
        SoftwareStretch(to, src->Pixels(), rects, o);
        return S_OK;
    }
    // Pitch counts pixels here, hence the factor BytesPerPixel: 640 x 480 at 2 bytes makes 614400.
    // The cast comes first so that the product is not computed in 32 bits.
    const size_t bytes = static_cast<size_t>(to.Pitch) * to.Height * to.BytesPerPixel;
    std::vector<uint8_t> snapshot(to.pBits, to.pBits + bytes);
    sPixelBuffer from = to;
    // Same size and layout as the destination, only read from the snapshot, which has to live
    // until the copy returns.
    from.pBits = snapshot.data();
    SoftwareStretch(to, from, rects, o);
    return S_OK;
}

HRESULT DirectDrawBltFast(cDisplay& display, const sBltCopy& copy)
{
    const sBltFastClip c = ClipBltFast(copy.Rects, ClipBoundsOf(*copy.lpDest, *copy.lpSrc));
    if (c.Source.IsEmpty()) {
        // Nothing left after clipping still fails if a surface has no memory, so the result agrees
        // with what MemoryCopy would have said.
        return DDMemoryOf(copy.lpDest) && DDMemoryOf(copy.lpSrc) ? S_OK : E_FAIL;
    }
    return MemoryCopy(display, copy, c.Rects());
}

HRESULT DirectDrawStretch(cDisplay& display, const sBltCopy& copy)
{
    sBltStretchClip c;
    // Clipped with the stretch rule, which allows source and destination to differ in size; an
    // empty result is judged as in DirectDrawBltFast.
    if (!ClipBltStretch(copy.Rects, ClipBoundsOf(*copy.lpDest, *copy.lpSrc), c)) {
        return DDMemoryOf(copy.lpDest) && DDMemoryOf(copy.lpSrc) ? S_OK : E_FAIL;
    }
    return MemoryCopy(display, copy, c.Rects());
}

HRESULT DirectDrawFill(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour)
{
    cMemorySurface* memory = DDMemoryOf(lpSD);
    if (!memory) {
        return E_FAIL;
    }
    sPixelBuffer b = memory->Pixels();
    SoftwareFill(b, rect, colour);
    return S_OK;
}

}  // namespace

// Opens a scene unless one is open, so drawing functions can call it before each draw. Gives 1
// when a scene is open and 0 when there is no device or BeginScene failed; bInScene is set only on
// success, so the next call tries again.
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
    // Collected quads must reach the device while the scene is still open.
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
    // Collected quads carry their own targets, so the batch is also told the surface of the
    // device's current one, or null when that cannot be drawn on.
    const DDSURFACEDATA* current = dd->lpCurrentTarget;
    dd->SpriteBatch.Flush(dd->lpDevice, current && IsDrawTarget(current) ? current->lpDT->lpSurface : nullptr);
}

void DDSetSpriteBatchLimit(cDisplay& display, size_t quads)
{
    if (Dx(display).m_lpDeviceData) {
        // Quads already waiting are drawn under the old limit before the new one applies.
        DDFlushSprites(display);
        Dx(display).m_lpDeviceData->SpriteBatch.SetLimit(quads);
    }
}

sSpriteDrawCounts DDLastFrameDrawCounts(cDisplay& display)
{
    return Dx(display).m_lpDeviceData ? Dx(display).m_lpDeviceData->SpriteBatch.LastFrameCounts() : sSpriteDrawCounts();
}

// Points the device at a surface without touching lpCurrentTarget, which is why callers can use it
// for a short detour and then pass lpCurrentTarget to come back. Gives 0, and leaves the device
// alone, for a surface that is no render target.
int DDSetRenderTarget(cDisplay& display, DDSURFACEDATA* lpSD)
{
    if (!Dx(display).m_lpDeviceData || !lpSD || !IsDrawTarget(lpSD)) {
        return 0;
    }
    // Sprites collected so far are drawn before the target changes, so what the caller then draws
    // directly lands on top of them.
    DDFlushSprites(display);
    const HRESULT hr = Dx(display).m_lpDeviceData->lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (FAILED(hr)) {
        LogBoth("SetRenderTarget Err %lx (%s)", static_cast<unsigned long>(hr), lpSD->szFileName);
        return 0;
    }
    return 1;
}

bool DxBlt(cDisplay& display, const sBltCopy& copy)
{
    if (Dx(display).m_lpDeviceData) {
        // Direct3D has no separate unscaled copy: it is a stretch whose source takes the
        // destination's size. A destination of 64 x 32 reads 64 x 32 source pixels, whatever
        // source size the caller gave.
        sBltCopy stretch = copy;
        stretch.Rects.Src.W = copy.Rects.Dest.W;
        stretch.Rects.Src.H = copy.Rects.Dest.H;
        return DxBltStretch(display, stretch);
    }
    if (!copy.lpDest || !copy.lpSrc) {
        return false;
    }
    return SUCCEEDED(DirectDrawBltFast(display, copy));
}

// Settles which surfaces are really meant, then picks the route: memory copy under DirectDraw, the
// processor when either texture is in system memory, the device otherwise.
bool DxBltStretch(cDisplay& display, const sBltCopy& copy)
{
    if (!Dx(display).m_lpDeviceData) {
        if (!copy.lpDest || !copy.lpSrc) {
            return false;
        }
        return SUCCEEDED(DirectDrawStretch(display, copy));
    }
    DDSURFACEDATA* lpDest = copy.lpDest;
    DDSURFACEDATA* lpSrc = copy.lpSrc;
    // While the virtual back buffer is being shown, the two surfaces are fixed and the caller's
    // are not looked at, so they may be null. The redirection below is left out, as it is meant
    // for ordinary copies.
    if (Dx(display).m_lpDeviceData->bCopyingVirBackBuffer) {
        lpDest = DDBackBuffer(display);
        lpSrc = DDVirBackBuffer(display);
    } else {
        if (!lpDest || !lpSrc) {
            return false;
        }
        // Aliases are resolved before the redirection, so that it sees the real surface. Both
        // steps change the local pointers, and the copy handed on is built from these.
        DDResolveAlias(lpDest);
        DDResolveAlias(lpSrc);
        DDRedirectToVirBackBuffer(lpDest);
        DDRedirectToVirBackBuffer(lpSrc);
    }
    if (!lpDest->lpDT || !lpSrc->lpDT) {
        return false;
    }
    const sBltCopy resolved = {lpDest, lpSrc, copy.Rects, copy.Flags};
    // One system-memory side is enough for the processor's route, because the device can neither
    // draw onto such a texture nor sample from it.
    if (IsSoftware(lpDest) || IsSoftware(lpSrc)) {
        return SUCCEEDED(SoftwareStretchBlt(display, resolved));
    }
    return SUCCEEDED(HardwareStretch(display, resolved));
}

namespace {

// Fills a rectangle at once, without the sprite batch: in memory under DirectDraw, through a lock
// for a system-memory texture, otherwise with a device clear or an untextured quad.
HRESULT FillRectColor(cDisplay& display, DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour)
{
    if (!lpSD) {
        return E_FAIL;
    }
    if (!Dx(display).m_lpDeviceData) {
        return DirectDrawFill(lpSD, rect, colour);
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
            // The texture may be larger than the picture, so the buffer is narrowed to the picture
            // and the fill cannot spill into the padding.
            b.Width = std::min(b.Width, lpSD->nWidth);
            b.Height = std::min(b.Height, lpSD->nHeight);
            SoftwareFill(b, rect, colour);
        }
        return S_OK;
    }
    // DDSetRenderTarget also draws the waiting sprites, which puts this fill after them in the
    // order the caller asked for.
    if (!DDBeginScene(display) || !DDSetRenderTarget(display, lpSD)) {
        return E_FAIL;
    }
    IDirect3DDevice9* dev = Dx(display).m_lpDeviceData->lpDevice;
    // Limited to the picture's size, not the texture's. An empty result skips the drawing, but the
    // target is still put back below.
    const sBltRect r = ClipFill(rect, lpSD->nWidth, lpSD->nHeight);
    HRESULT hr = S_OK;
    if (!r.IsEmpty()) {
        const bool bTransparent =
            colour == Disp(display).TexTransparent32 && (lpSD == DDBackBuffer(display) || dt->bColorKey);
        // A transparent fill is done as a clear with the surface's own transparent value, so that
        // later keyed copies see those pixels as empty. A fill of another colour goes through the
        // quad.
        if (bTransparent || (dt->bColorKey && colour == DDTransparentClearColour(lpSD))) {
            D3DRECT rc = {r.Left, r.Top, r.Right, r.Bottom};
            hr = dev->Clear(1, &rc, D3DCLEAR_TARGET, DDTransparentClearColour(lpSD), 1.0f, 0);
        } else if (dt->lpVertexBuffer) {
            sQuad q = RectQuad({r.Left - 0.5f, r.Top - 0.5f, r.Right - 0.5f, r.Bottom - 0.5f}, {});
            q.Diffuse = colour;
            tQuadVertices v;
            QuadVertices(q, v);
            // Both stage operations select the second argument, the texture factor, so the fill
            // colour arrives unmixed and no texture is needed.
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
    // Reached whether the fill was drawn, skipped or failed, so the device does not stay on lpSD;
    // the fill's own result is what is returned.
    DDSetRenderTarget(display, Dx(display).m_lpDeviceData->lpCurrentTarget);
    return hr;
}

}  // namespace

bool DxFillRectColor(cDisplay& display, DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour)
{
    return SUCCEEDED(FillRectColor(display, lpSD, rect, colour));
}

// Hands a quad described by the caller to the sprite batch. TargetFailed means that no scene could
// be opened or lpDest cannot be drawn on; Skipped means there is no device, no destination texture
// record or no vertex buffer. The target is judged before the buffer, so TargetFailed wins when
// both apply.
eQuadResult DxDrawQuad(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad)
{
    if (!Dx(display).m_lpDeviceData || !lpDest || !lpDest->lpDT) {
        return eQuadResult::Skipped;
    }
    // A quad without a source picture is judged by the destination's vertex buffer instead.
    const DDSURFACEDATA* owner = lpSrc ? lpSrc : lpDest;
    const bool bFilled = owner->lpDT && owner->lpDT->lpVertexBuffer;
    tQuadVertices v;
    QuadVertices(quad, v);
    if (!DDBeginScene(display) || !IsDrawTarget(lpDest)) {
        return eQuadResult::TargetFailed;
    }
    if (!bFilled) {
        return eQuadResult::Skipped;
    }
    sSpriteState state;
    // With no source the quad is untextured, and its look comes from the vertex colour or the
    // texture factor.
    state.lpTexture = lpSrc && lpSrc->lpDT ? lpSrc->lpDT->lpTexture : nullptr;
    state.ColorOp = D3DOp(quad.ColorOp);
    state.ColorArg1 = D3DArg(quad.ColorArg1);
    state.ColorArg2 = D3DArg(quad.ColorArg2);
    state.AlphaOp = D3DOp(quad.AlphaOp);
    state.AlphaArg1 = D3DArg(quad.AlphaArg1);
    state.AlphaArg2 = D3DArg(quad.AlphaArg2);
    state.bTextureFactor = quad.bTextureFactor;
    state.TextureFactor = quad.TextureFactor;
    // A replacing quad switches blending off, so its alpha is written into the target instead of
    // weighing its colour.
    state.bBlend = !quad.bReplace;
    CollectQuad(display, lpDest, lpSrc, state, v);
    // Drawn means accepted by the batch; an error when the batch is flushed later does not come
    // back to this caller.
    return eQuadResult::Drawn;
}
