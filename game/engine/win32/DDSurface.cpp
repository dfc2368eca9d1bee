// Surface records: creation, sets and collections, release, locking and the
// transparent colour.

#include "game/engine/win32/DDInterface.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/DibFile.h"
#include "game/engine/win32/GfxMessages.h"

namespace {

// An empty texture of the device's texture format.
HRESULT CreateTexture(cDisplay& display, UINT w, UINT h, sTextureMemory memory, IDirect3DTexture9** texture)
{
    // For Direct3D only, as the device record is read on the next line without a test. D3DDevice
    // also draws the sprites collected so far.
    IDirect3DDevice9* dev = D3DDevice(display);
    const D3DFORMAT format = Dx(display).m_lpDeviceData->TextureFormat;
    // The hook gets the same arguments as D3DX, so a test can answer D3DERR_OUTOFVIDEOMEMORY and
    // drive CreateTextureObjects into its system-memory fallback. The 1 asks for a single mip
    // level.
    if (Dx(display).m_CreateTextureHook) {
        return Dx(display).m_CreateTextureHook(dev, w, h, 1, memory.Usage, format, memory.Pool, texture);
    }
    const sD3dxFunctions* d3dx = D3dx();
    // Without the D3DX library the answer is a failure other than lack of video memory, so no
    // fallback is tried.
    return d3dx ? d3dx->CreateTexture(dev, w, h, 1, memory.Usage, format, memory.Pool, texture) : E_NOTIMPL;
}

void ClearToTransparent(cDisplay& display, DDSURFACEDATA* lpSD)
{
    // A surface that can't become the render target is left uncleared.
    if (!DDSetRenderTarget(display, lpSD)) {
        return;
    }
    D3DDevice(display)->Clear(0, nullptr, D3DCLEAR_TARGET, Disp(display).BackTransparent32, 1.0f, 0);
    // Sets the recorded target again, so that later drawing does not land on the new surface.
    DDSetRenderTarget(display, Dx(display).m_lpDeviceData->lpCurrentTarget);
}

// The video-memory texture, or when video memory is out the system-memory
// one. A re-creation after a reset falls back too instead of going on with
// no texture.
bool CreateTextureObjects(cDisplay& display, DDSURFACEDATA* lpSD, int32_t texW, int32_t texH, int32_t bRestore)
{
    DDTEXTUREDATA* dt = lpSD->lpDT;
    IDirect3DDevice9* dev = D3DDevice(display);
    bool bFallback = false;
    if (!dt->bSystemMemTexture) {
        const HRESULT hr = CreateTexture(display, texW, texH, kVideoTexture, &dt->lpTexture);
        // Only a lack of video memory leads to the fallback; another failure ends the creation.
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            LogBoth("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
            // The flag stays on the record, so the next recovery treats the texture as one in
            // system memory and does not release it before the reset.
            dt->bSystemMemTexture = 1;
            bFallback = true;
        } else if (FAILED(hr)) {
            return false;
        }
    }
    // On a restore, a texture already in system memory outlived the reset and is kept. One that
    // has just fallen back has no texture yet, so it is made here even with bRestore set.
    if (dt->bSystemMemTexture && (!bRestore || bFallback)) {
        // With bRenderTarget at 0, DxLockPixels and DxUnlockPixels work on the texture's own
        // surface instead of a copy.
        dt->bRenderTarget = 0;
        const HRESULT hr = CreateTexture(display, texW, texH, kSystemTexture, &dt->lpTexture);
        if (FAILED(hr)) {
            LogBoth("D3DXCreateTexture Err hr = %lx", static_cast<unsigned long>(hr));
            GfxFatalClose(display);
            return false;
        }
        // A system-memory texture is edited in place; it has no copy.
        SafeRelease(dt->lpSystemSurface);
    }
    // Reached with null when a restore expects a kept system-memory texture that
    // DropTextureObjects released after an earlier failure.
    if (!dt->lpTexture) {
        return false;
    }
    // A kept texture still has its level surface here, and GetSurfaceLevel would overwrite the
    // pointer without giving back its reference.
    SafeRelease(dt->lpSurface);
    HRESULT hr = dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
    if (FAILED(hr)) {
        LogBoth("GetSurfaceLevel Err hr = %lx", static_cast<unsigned long>(hr));
        return false;
    }
    dt->lpTexture->GetLevelDesc(0, &dt->Desc);
    // Video-memory render targets can't be locked, so DxLockPixels reads them through this copy.
    // It has the texture's exact size and format, as GetRenderTargetData requires. Being in system
    // memory it survives a reset, so a restore does not make it again.
    if (!dt->bSystemMemTexture && !bRestore) {
        hr = dev->CreateOffscreenPlainSurface(dt->Desc.Width, dt->Desc.Height, dt->Desc.Format, D3DPOOL_SYSTEMMEM,
                                              &dt->lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            LogBoth("CreateOffscreenPlainSurface Err hr = %lx", static_cast<unsigned long>(hr));
            GfxFatalClose(display);
            return false;
        }
    }
    return true;
}

bool CreateD3DSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& o)
{
    const int32_t bRestore = o.bRestore;
    // Must come first: it allocates the lpDT that is used from here on.
    DDPrepareSurfaceData(display, lpSD);
    DDTEXTUREDATA* dt = lpSD->lpDT;
    // A restore keeps the record's names, id and vertex buffer; resetting them would also take the
    // surface off the list that recovery is walking.
    if (!bRestore) {
        if (!ResetTextureRecord(display, lpSD, {"OffScreen", "E", o.bColorKey, o.bD3DSystemMemory, o.bRecordOnly})) {
            return false;
        }
    }
    dt->bRenderTarget = 1;
    // Only the sizes and the flag are set. No texture is made and the record does not join the
    // texture list.
    if (o.bRecordOnly) {
        lpSD->nWidth = lpSD->nTexWidth = width;
        lpSD->nHeight = lpSD->nTexHeight = height;
        lpSD->bSystemMemory = o.bDDSystemMemory;
        return true;
    }
    int32_t texW = width;
    int32_t texH = height;
    DDRoundTextureSize(display, texW, texH);
    // A size over the device's limits is only logged; creation is still tried and Direct3D
    // decides.
    if (!DDCheckTextureSize(display, texW, texH)) {
        LogBoth("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");
    }
    if (!CreateTextureObjects(display, lpSD, texW, texH, bRestore)) {
        return false;
    }
    // nWidth and nHeight are the size asked for, nTexWidth and nTexHeight that of the real
    // texture. On a device that needs powers of two, a 100x60 surface may sit in a 128x64 texture.
    // After a failure above, the old sizes remain.
    lpSD->nWidth = width;
    lpSD->nHeight = height;
    lpSD->nTexWidth = static_cast<int32_t>(dt->Desc.Width);
    lpSD->nTexHeight = static_cast<int32_t>(dt->Desc.Height);
    ClearToTransparent(display, lpSD);
    // A restored surface is already listed. New ones join only now, when complete, so recovery
    // never walks a half-made one from here.
    if (!bRestore) {
        Dx(display).m_TextureList.Add(dt->nId, lpSD);
    }
    return true;
}

// Every offscreen surface of DirectDraw is a picture in the program's
// memory, drawn by the processor. A DirectDraw surface, even one in system
// memory, hands each copy, fill or lock to the display driver, which may do
// it on a thread of its own and answer when that thread has run: on a busy
// processor each of a few hundred sprites a frame then waits its turn, and
// the frame rate falls to one or none a second.
bool CreateDDSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height)
{
    DDPrepareSurfaceData(display, lpSD);
    // The picture in memory takes the place of a DirectDraw surface the record may still hold from
    // an earlier use.
    SafeRelease(lpSD->lpDD->lpSurface);
    if (!DDCreateMemorySurface(display, lpSD, width, height)) {
        return false;
    }
    lpSD->nWidth = lpSD->nTexWidth = width;
    lpSD->nHeight = lpSD->nTexHeight = height;
    DDFillRect(lpSD, 0, 0, width, height, 0);
    // Marks the surface as one whose file DDRestore need not read again.
    lpSD->bSystemMemory = 1;
    return true;
}

// The display's pixel format as the primary surface has it; an 8-bit
// display's palette goes into palette.
sMemoryFormat DisplayMemoryFormat(cDisplay& display, PALETTEENTRY (&palette)[256])
{
    sMemoryFormat format;
    // The configured depth stands, without masks from the primary, when the primary is missing or
    // can't give its format.
    format.BitsPerPixel = Disp(display).nBitsPerPixel;
    IDirectDrawSurface7* primary = Dx(display).m_Primary.lpDD ? Dx(display).m_Primary.lpDD->lpSurface : nullptr;
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof pf;
    if (primary && SUCCEEDED(primary->GetPixelFormat(&pf))) {
        format.BitsPerPixel = static_cast<int32_t>(pf.dwRGBBitCount);
        format.RedMask = pf.dwRBitMask;
        format.GreenMask = pf.dwGBitMask;
        format.BlueMask = pf.dwBBitMask;
    }
    if (format.BitsPerPixel == 8 && Dx(display).m_DirectDraw.lpPalette &&
        SUCCEEDED(Dx(display).m_DirectDraw.lpPalette->GetEntries(0, 0, 256, palette))) {
        // pPalette points into the caller's array, which must therefore outlive the use of the
        // returned format.
        format.pPalette = palette;
    }
    return format;
}

}  // namespace

bool ResetTextureRecord(cDisplay& display, DDSURFACEDATA* lpSD, const sTextureRecordReset& reset)
{
    // Sprite quads not yet drawn may still use the textures released below.
    DDFlushSprites(display);
    DDTEXTUREDATA* dt = lpSD->lpDT;
    SetSurfaceText(lpSD->szSurfaceType, reset.Type);
    SetSurfaceText(lpSD->szFileName, reset.File);
    dt->bSystemMemTexture = reset.bD3DSystemMemory;
    SafeRelease(dt->lpSurface);
    SafeRelease(dt->lpSystemSurface);
    SafeRelease(dt->lpSpare);
    SafeRelease(dt->lpTexture);
    // Only the value 1 turns the colour key on; other non-zero values turn it off.
    dt->bColorKey = reset.bColorKey == 1;
    Dx(display).m_TextureList.RemoveId(dt->nId);
    // A record alone keeps its old id value, but the list no longer knows it.
    if (reset.bRecordOnly) {
        return true;
    }
    // Ids come from a counter that only goes up here, so a re-created record does not take over an
    // id given out before.
    dt->nId = Dx(display).m_lpDeviceData->nTextureCounter++;
    // An earlier creation's buffer is used again. It holds the four corners of one quad and lies
    // in the managed pool, which Direct3D carries through a reset, so recovery does not release
    // it.
    if (!dt->lpVertexBuffer) {
        const HRESULT hr = D3DDevice(display)->CreateVertexBuffer(4 * sizeof(sQuadVertex), D3DUSAGE_WRITEONLY, kQuadFvf,
                                                                  D3DPOOL_MANAGED, &dt->lpVertexBuffer, nullptr);
        if (FAILED(hr)) {
            LogBoth("CreateVertexBuffer Err %lx", static_cast<unsigned long>(hr));
            return false;
        }
    }
    return true;
}

void DDSetCreateTextureHook(cDisplay& display, tCreateTextureFn fn)
{
    Dx(display).m_CreateTextureHook = fn;
}

bool DxCreateSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& o)
{
    if (!lpSD) {
        return false;
    }
    bool bMade = false;
    // With neither a Direct3D device nor a DirectDraw object nothing is made, and the answer is
    // false.
    if (Dx(display).m_lpDeviceData) {
        bMade = CreateD3DSurface(display, lpSD, width, height, o);
    } else if (Dx(display).m_DirectDraw.lpDD) {
        bMade = CreateDDSurface(display, lpSD, width, height);
    }
    // Noted again because the type, file name and size may have changed since DDPrepareSurfaceData
    // noted the record; the same key means the older text is replaced.
    NoteLiveSurface(display, lpSD);
    return bMade;
}

void DDPrepareSurfaceData(cDisplay& display, DDSURFACEDATA* lpSD)
{
    lpSD->pDisplay = &display;
    // Goes by the mode asked for, not by the device record, so the device part can be made before
    // a device exists. A part already there is kept with its contents.
    if (Dx(display).m_Params.bDirect3D) {
        if (!lpSD->lpDT) {
            lpSD->lpDT = new DDTEXTUREDATA;
        }
    } else if (!lpSD->lpDD) {
        lpSD->lpDD = new DDRAWDATA;
    }
    NoteLiveSurface(display, lpSD);
}

void NoteLiveSurface(cDisplay& display, const DDSURFACEDATA* lpSD)
{
    // The device part's address is the key, not the record's own, so the entry holds until
    // DDReleaseSurfaceData deletes that part.
    const void* part = lpSD->lpDT ? static_cast<const void*>(lpSD->lpDT) : static_cast<const void*>(lpSD->lpDD);
    if (!part) {
        return;
    }
    std::string name = lpSD->szSurfaceType;
    if (lpSD->szFileName[0]) {
        name += name.empty() ? "" : " ";
        name += lpSD->szFileName;
    }
    std::string text;
    // A blank 64x32 Direct3D surface reads "OffScreen E (64x32)"; one with neither type nor file
    // name gets a placeholder word.
    FormatString(text, "%s (%dx%d)", name.empty() ? "(空)" : name.c_str(), static_cast<int>(lpSD->nWidth),
                 static_cast<int>(lpSD->nHeight));
    Dx(display).m_LiveSurfaces[part] = text;
}

bool ReportLeftSurfaces(cDisplay& display, const char* mode)
{
    std::map<const void*, std::string>& live = Dx(display).m_LiveSurfaces;
    for (const auto& entry : live) {
        LogBoth("解放漏れがあります (%s) : %s", mode, entry.second.c_str());
    }
    // Taken before the clear, which makes a second check report only surfaces noted since.
    const bool bNone = live.empty();
    live.clear();
    return bNone;
}

void DDRoundTextureSize(cDisplay& display, int32_t& width, int32_t& height)
{
    // DirectDraw sizes are left alone, as its pictures need no rounding.
    if (Dx(display).m_lpDeviceData) {
        RoundTextureSize(width, height, Dx(display).m_lpDeviceData->bPow2 != 0,
                         Dx(display).m_lpDeviceData->bSquareOnly != 0);
    }
}

bool DDCheckTextureSize(cDisplay& display, int32_t width, int32_t height)
{
    if (!Dx(display).m_lpDeviceData) {
        return true;
    }
    bool bOk = true;
    const D3DCAPS9& caps = Dx(display).m_lpDeviceData->Caps;
    // A limit of 0 counts as unknown and is not checked. The cast turns a negative width into a
    // huge number, which fails the test. Height is tested even when width has failed, so both
    // messages can appear.
    if (caps.MaxTextureWidth && static_cast<DWORD>(width) > caps.MaxTextureWidth) {
        LogBoth("このビデオカードでは横幅%dを超える画像はサポートされていません！", static_cast<int>(caps.MaxTextureWidth));
        bOk = false;
    }
    if (caps.MaxTextureHeight && static_cast<DWORD>(height) > caps.MaxTextureHeight) {
        LogBoth("このビデオカードでは縦幅%dを超える画像はサポートされていません！",
                static_cast<int>(caps.MaxTextureHeight));
        bOk = false;
    }
    return bOk;
}

void DDReleaseSurfaceData(cDisplay& display, DDSURFACEDATA* lpSD)
{
    if (!lpSD) {
        return;
    }
    if (DDTEXTUREDATA* dt = lpSD->lpDT) {
        // Collected sprites may refer to this texture, so they are drawn while it still exists.
        DDFlushSprites(display);
        SafeRelease(dt->lpTexture);
        SafeRelease(dt->lpSpare);
        SafeRelease(dt->lpVertexBuffer);
        SafeRelease(dt->lpSystemSurface);
        SafeRelease(dt->lpSurface);
        // Recovery walks the list through record pointers, so a released surface must not stay in
        // it.
        Dx(display).m_TextureList.RemoveId(dt->nId);
        // The entry goes before the delete, because a later allocation may get the same address
        // and so the same key.
        Dx(display).m_LiveSurfaces.erase(dt);
        delete dt;
        // With the pointer null, a second release of the same record does nothing.
        lpSD->lpDT = nullptr;
    }
    if (DDRAWDATA* dd = lpSD->lpDD) {
        SafeRelease(dd->lpSurface);
        Dx(display).m_LiveSurfaces.erase(dd);
        delete dd;
        lpSD->lpDD = nullptr;
    }
}

cMemorySurface* DDMemoryOf(const DDSURFACEDATA* lpSD)
{
    return lpSD && lpSD->lpDD ? lpSD->lpDD->pMemory.get() : nullptr;
}

bool DDCreateMemorySurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height)
{
    // This array holds the palette that the format may point to, so it has to live until Create
    // returns.
    PALETTEENTRY palette[256];
    auto memory = std::make_unique<cMemorySurface>();
    if (!memory->Create(width, height, DisplayMemoryFormat(display, palette))) {
        return false;
    }
    // The old picture is replaced only once the new one exists; after a failed Create the record
    // keeps what it had.
    lpSD->lpDD->pMemory = std::move(memory);
    return true;
}

bool DDLock(cDisplay& display, DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, void*& lpBits, int32_t bitsPerPixel)
{
    // Under Direct3D the call reports success without locking, and leaves desc and lpBits
    // untouched.
    if (Dx(display).m_lpDeviceData) {
        ErrorLog("D3DではDDLockは未対応");
        return true;
    }
    // Pictures held only in memory have no DirectDraw surface and fail here; DxLockPixels handles
    // them before it gets this far.
    if (!lpSD || !lpSD->lpDD || !lpSD->lpDD->lpSurface) {
        return false;
    }
    std::memset(&desc, 0, sizeof desc);
    // DirectDraw rejects a descriptor whose dwSize is not set.
    desc.dwSize = sizeof desc;
    if (FAILED(lpSD->lpDD->lpSurface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) {
        return false;
    }
    if (bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32) {
        lpBits = desc.lpSurface;
    }
    return true;
}

bool DxLockPixels(cDisplay& display, DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels)
{
    const int32_t bytesPerPixel = bitsPerPixel / 8;
    // Depths under 8 bits give 0 bytes per pixel and are refused, which also keeps the pitch
    // division below from dividing by zero.
    if (!lpSD || bytesPerPixel <= 0) {
        return false;
    }
    int32_t pitchBytes = 0;
    uint8_t* bits = nullptr;
    if (Dx(display).m_lpDeviceData) {
        // Sprites already asked for must reach the surface before its pixels are read.
        DDFlushSprites(display);
        DDTEXTUREDATA* dt = lpSD->lpDT;
        if (!dt || !dt->lpSurface) {
            return false;
        }
        D3DLOCKED_RECT lock = {};
        // A render-target texture is copied to its system-memory surface and that copy is locked;
        // DxUnlockPixels sends it back. The back buffer and system-memory textures are locked
        // directly.
        if (dt->bRenderTarget && lpSD != DDBackBuffer(display)) {
            if (!dt->lpSystemSurface) {
                return false;
            }
            if (FAILED(D3DDevice(display)->GetRenderTargetData(dt->lpSurface, dt->lpSystemSurface))) {
                DebugBoxF("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
            }
            if (FAILED(dt->lpSystemSurface->LockRect(&lock, nullptr, 0))) {
                DebugBoxF("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
                return false;
            }
        } else if (FAILED(dt->lpSurface->LockRect(&lock, nullptr, 0))) {
            DebugBoxF("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
            return false;
        }
        bits = static_cast<uint8_t*>(lock.pBits);
        pitchBytes = lock.Pitch;
        // A texture's locked memory covers the whole (rounded) texture.
        pixels.Width = dt->Desc.Width ? static_cast<int32_t>(dt->Desc.Width) : lpSD->nWidth;
        pixels.Height = dt->Desc.Height ? static_cast<int32_t>(dt->Desc.Height) : lpSD->nHeight;
    } else if (cMemorySurface* memory = DDMemoryOf(lpSD)) {
        // Nothing is locked here, so DxUnlockPixels has nothing to undo. The picture keeps its own
        // depth, and asking for another one gives false.
        pixels = memory->Pixels();
        return pixels.BytesPerPixel == bytesPerPixel;
    } else {
        DDSURFACEDESC2 desc;
        void* lockBits = nullptr;
        if (!DDLock(display, lpSD, desc, lockBits, bitsPerPixel) || !lockBits) {
            return false;
        }
        bits = static_cast<uint8_t*>(lockBits);
        pitchBytes = desc.lPitch;
        pixels.Width = lpSD->nWidth;
        pixels.Height = lpSD->nHeight;
    }
    pixels.pBits = bits;
    pixels.BytesPerPixel = bytesPerPixel;
    // Callers step by pixels, not bytes: a pitch of 2560 bytes at 4 bytes per pixel becomes 640.
    pixels.Pitch = pitchBytes / bytesPerPixel;
    return true;
}

void DxUnlockPixels(cDisplay& display, DDSURFACEDATA* sd)
{
    if (!Dx(display).m_lpDeviceData) {
        // Only a surface that went through DDLock needs an Unlock; a picture in memory was never
        // locked.
        if (sd->lpDD && !sd->lpDD->pMemory && sd->lpDD->lpSurface) {
            sd->lpDD->lpSurface->Unlock(nullptr);
        }
        return;
    }
    DDTEXTUREDATA* dt = sd->lpDT;
    if (!dt || !dt->lpSurface) {
        return;
    }
    // The same split as in DxLockPixels, so the surface unlocked is the one that was locked.
    if (sd == DDBackBuffer(display) || !dt->bRenderTarget) {
        dt->lpSurface->UnlockRect();
        return;
    }
    // The copy has to be unlocked before UpdateSurface can read it. The whole surface is written
    // back, even if the caller only read from it.
    dt->lpSystemSurface->UnlockRect();
    if (FAILED(D3DDevice(display)->UpdateSurface(dt->lpSystemSurface, nullptr, dt->lpSurface, nullptr))) {
        DebugBoxF("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, m_lpSD->lpDT->lpSurface, NULL)");
    }
}

void DDSetTransmit(cDisplay& display, uint8_t red, uint8_t green, uint8_t blue)
{
    // Red 255, green 0, blue 255 gives 0xFF00FF.
    const uint32_t rgb = (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
    if (DDDEVICEDATA* dd = Dx(display).m_lpDeviceData) {
        dd->Transmit32[0] = blue;
        dd->Transmit32[1] = green;
        dd->Transmit32[2] = red;
        // Keyed texels become transparent black, value 0, while the back buffer shows the opaque
        // colour itself, such as 0xFFFF00FF for the example above. At other depths only the three
        // bytes are stored; DDSetTransmitColor16 derives the 16-bit values.
        if (Disp(display).nBitsPerPixel == 32) {
            Disp(display).TexTransparent32 = 0;
            Disp(display).BackTransparent32 = 0xFF000000u | rgb;
            Disp(display).TexTransparent16 = 0;
            Disp(display).BackTransparent16 = 0;
            Disp(display).TransparentPixel = 0;
        }
        return;
    }
    if (Disp(display).nBitsPerPixel == 32 || Disp(display).nBitsPerPixel == 24) {
        Disp(display).TransparentPixel = rgb;
        if (Dx(display).m_lpTransmit) {
            Dx(display).m_lpTransmit->Transmit32[0] = blue;
            Dx(display).m_lpTransmit->Transmit32[1] = green;
            Dx(display).m_lpTransmit->Transmit32[2] = red;
        }
    } else if (Disp(display).nBitsPerPixel == 16) {
        const sPixelFormat& f = Disp(display).SurfaceFormat;
        const uint32_t tr = ScaleRgbToPixel(f, red, green, blue);
        Disp(display).TransparentPixel = tr;
        ErrorLog("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
        // Turns a pixel field back into 0 to 255, for the message only. With shift 11 and max 31,
        // the field value 16 gives 16 * 255 / 31 = 131. A max of 0 gives 0 instead of a division
        // by zero.
        auto back = [](uint32_t p, int32_t shift, int32_t max) {
            return max ? static_cast<int>(((p >> shift) & max) * 255 / max) : 0;
        };
        DebugBoxF("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", static_cast<int>(tr), red, green, blue,
                     back(tr, f.RedShift, f.RedMax), back(tr, f.GreenShift, f.GreenMax),
                     back(tr, f.BlueShift, f.BlueMax));
    }
}

bool DDSetTransmitFromFile(cDisplay& display, const char* file)
{
    DDSURFACEDATA temp;
    sPictureOptions o;
    o.BitsPerPixel = Disp(display).nBitsPerPixel;
    o.bDDSystemMemory = 1;
    o.bD3DSystemMemory = 1;
    const int32_t code = DDCreateSurfaceFromFile(display, &temp, file, o);
    if (code != 0) {
        // A failed load can still have allocated the record's device part, so it is released here
        // too.
        DDReleaseSurface(&temp);
        ErrorLogF("%s 作成失敗！", file);
        return false;
    }
    bool bOk = true;
    {
        // The block takes the lock out of scope before the surface is released.
        DDSurfaceLock lock;
        if (!lock.Lock(&temp, Disp(display).nBitsPerPixel)) {
            ErrorLog("Lock 失敗！");
            bOk = false;
        } else {
            // The picture's top-left pixel names the transparent colour.
            const uint32_t p = lock.Buffer().Get(0, 0);
            const eDisplayRegime regime = DDRegime(display);
            if (regime == eDisplayRegime::Direct3D16) {
                Disp(display).TransparentPixel = p & 0xFFFF;
                cDibFile dib(file);
                RGBQUAD colour[256] = {};
                // For an 8-bit file, entry 0 of the colour table supplies full 8-bit components,
                // which the 16-bit pixel no longer has.
                if (dib.IsOpen() && dib.BitCount() == 8 && dib.ColourTable(colour) >= 1) {
                    DDSetTransmitColor16(display, colour[0].rgbRed, colour[0].rgbGreen, colour[0].rgbBlue);
                }
            } else if (regime == eDisplayRegime::Direct3D32) {
                // The pixel is taken as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
                DDSetTransmit(display, static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                              static_cast<uint8_t>(p));
            } else if (regime == eDisplayRegime::DirectDraw8) {
                // On an 8-bit display the value is a palette index, not a colour.
                Disp(display).TransparentPixel = p & 0xFF;
            } else if (regime == eDisplayRegime::DirectDraw16) {
                Disp(display).TransparentPixel = p & 0xFFFF;
            } else {
                Disp(display).TransparentPixel = p;
                if (Dx(display).m_lpTransmit) {
                    // Split by shifts into the order blue, green, red that Transmit32 uses.
                    Dx(display).m_lpTransmit->Transmit32[0] = static_cast<uint8_t>(p);
                    Dx(display).m_lpTransmit->Transmit32[1] = static_cast<uint8_t>(p >> 8);
                    Dx(display).m_lpTransmit->Transmit32[2] = static_cast<uint8_t>(p >> 16);
                }
            }
        }
    }
    DDReleaseSurface(&temp);
    return bOk;
}

void DDSetTransmitColor16(cDisplay& display, uint8_t red, uint8_t green, uint8_t blue)
{
    if (Dx(display).m_lpTransmit) {
        Dx(display).m_lpTransmit->Transmit16[0] = blue;
        Dx(display).m_lpTransmit->Transmit16[1] = green;
        Dx(display).m_lpTransmit->Transmit16[2] = red;
    }
    DDDEVICEDATA* dd = Dx(display).m_lpDeviceData;
    if (!dd) {
        return;
    }
    dd->Transmit16[0] = blue;
    dd->Transmit16[1] = green;
    dd->Transmit16[2] = red;
    // On a display of another depth the bytes are stored but the derived values stay as they are.
    if (Disp(display).nBitsPerPixel == 16) {
        // A keyed texel is transparent black as in 32-bit mode; the back
        // buffer shows the colour itself.
        Disp(display).TexTransparent16 = 0;
        Disp(display).TexTransparent32 = 0;
        Disp(display).BackTransparent32 =
            0xFF000000u | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
        // The back buffer's value is scaled to SurfaceFormat when nWindowMode is non-zero, and to
        // DisplayFormat when it is 0.
        Disp(display).BackTransparent16 = static_cast<uint16_t>(ScaleRgbToPixel(
            Disp(display).nWindowMode ? Disp(display).SurfaceFormat : Disp(display).DisplayFormat, red, green, blue));
    }
}

size_t DDTextureListSize(cDisplay& display)
{
    return Dx(display).m_TextureList.Size();
}

bool DDIsInTextureList(cDisplay& display, const DDSURFACEDATA* lpSD)
{
    return Dx(display).m_TextureList.Contains(lpSD);
}

int32_t DDRedrawNeeded(const DDSURFACEDATA* lpSD)
{
    // A null record, or one without a Direct3D part, never asks for a redraw.
    return lpSD && lpSD->lpDT ? lpSD->lpDT->bRedrawNeeded : 0;
}

void DDClearRedrawNeeded(DDSURFACEDATA* lpSD)
{
    // RecreateSurface raises the flag, and it stays up until the caller has redrawn the surface
    // and clears it here.
    if (lpSD && lpSD->lpDT) {
        lpSD->lpDT->bRedrawNeeded = 0;
    }
}

bool DDHasTexture(const DDSURFACEDATA* lpSD)
{
    // Also false for a listed surface whose re-creation failed, as its texture was dropped.
    return lpSD && lpSD->lpDT && lpSD->lpDT->lpTexture;
}

bool DDIsSystemMemTexture(const DDSURFACEDATA* lpSD)
{
    // Also true for a texture meant for video memory that fell back to system memory.
    return lpSD && lpSD->lpDT && lpSD->lpDT->bSystemMemTexture;
}

bool DDSurfaceIsLost(const DDSURFACEDATA* lpSD)
{
    // A picture in the program's memory can't be lost and gives false, having no DirectDraw
    // surface to ask.
    return lpSD && lpSD->lpDD && lpSD->lpDD->lpSurface && lpSD->lpDD->lpSurface->IsLost() == DDERR_SURFACELOST;
}
