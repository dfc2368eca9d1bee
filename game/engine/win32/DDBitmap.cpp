// Pictures from bitmap files, read as the editor reads them: D3DX textures
// (from the picture as a plain BMP) with the transparent colour as colour
// key, DirectDraw surfaces filled from the bitmap, mirrored cells.

#include "game/engine/win32/DDInterface.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/DDState.h"
#include "game/engine/win32/DibFile.h"
#include "game/engine/win32/GfxMessages.h"

namespace {

// Packs the transparent colour, stored as blue, green, red bytes, into an opaque D3DCOLOR: bytes
// 0x10, 0x20, 0x30 give 0xFF302010. The alpha must be FF because D3DX compares it as well, and the
// pixels of a picture without alpha count as opaque.
D3DCOLOR LoaderColourKey(cDisplay& display)
{
    const uint8_t* bgr = Disp(display).nBitsPerPixel == 16 ? Dx(display).m_lpDeviceData->Transmit16
                                                           : Dx(display).m_lpDeviceData->Transmit32;
    return 0xFF000000u | (static_cast<uint32_t>(bgr[2]) << 16) | (static_cast<uint32_t>(bgr[1]) << 8) | bgr[0];
}

HRESULT LoadTexture(cDisplay& display, const std::vector<uint8_t>& plain, int32_t texW, int32_t texH,
                    sTextureMemory memory, IDirect3DTexture9** texture)
{
    const sD3dxFunctions* d3dx = D3dx();
    // Without the library the caller sees an ordinary failed HRESULT and needs no case of its own.
    if (!d3dx) {
        return E_NOTIMPL;
    }
    const D3DFORMAT format = Dx(display).m_lpDeviceData->TextureFormat;
    // One mip level and no filter: the picture is not scaled to texW x texH, and texels beyond its
    // edge become transparent black. D3DX also turns each pixel equal to the colour key into
    // transparent black.
    return d3dx->CreateTextureFromFileInMemoryEx(D3DDevice(display), plain.data(), static_cast<UINT>(plain.size()),
                                                 texW, texH, 1, memory.Usage, format, memory.Pool,
                                                 D3DX_FILTER_NONE, D3DX_DEFAULT, LoaderColourKey(display), nullptr,
                                                 nullptr, texture);
}

// A picture that can't be opened: the loader's line for one that isn't
// there (a file there but refused is told with its reason by the caller).
void LogUnopened(const cDibFile& dib, const char* file, bool bDirect3D)
{
    if (bDirect3D && dib.Failure().Fault == eSurfaceFault::None && file && file[0]) {
        LogBoth("LoadImage Err %s", file);
    }
    if (!bDirect3D) {
        ErrorLog(file);
    }
}

// Whether the program's memory still has room for blocks of these sizes,
// each in one piece, at the same time (only reserved, and given back at
// once).
bool HasRoomFor(std::initializer_list<uint64_t> blocks)
{
    // The reservations are held together until the last one is tried; released one by one, two
    // blocks could both be counted into the same free range.
    std::vector<void*> reserved;
    bool bRoom = true;
    for (const uint64_t bytes : blocks) {
        // In a 32-bit build a size above SIZE_MAX would be cut short by the cast and might seem to
        // fit, so it counts as no room.
        void* p = bytes <= SIZE_MAX ? VirtualAlloc(nullptr, static_cast<SIZE_T>(bytes), MEM_RESERVE, PAGE_NOACCESS)
                                    : nullptr;
        if (!p) {
            bRoom = false;
            break;
        }
        reserved.push_back(p);
    }
    for (void* p : reserved) {
        VirtualFree(p, 0, MEM_RELEASE);
    }
    return bRoom;
}

// Why the device made no texture (texW x texH) of the picture: a size over
// its limit, memory, or its own error. The loader does not always say that
// memory ran out (it may call the file it was given invalid): it holds the
// texture's texels and its own copy of the picture at once, 4 bytes a
// pixel each; when they find no room, memory is what it ran out of.
sSurfaceFailure TextureFailure(cDisplay& display, const cDibFile& dib, int32_t texW, int32_t texH, bool bFits,
                               HRESULT hr)
{
    // The size limit is looked at first, so an oversized picture is reported as such whatever
    // error the device gave.
    if (!bFits) {
        const D3DCAPS9& caps = Dx(display).m_lpDeviceData->Caps;
        return OverDisplayLimit(dib.Width(), dib.Height(), static_cast<int32_t>(caps.MaxTextureWidth),
                                static_cast<int32_t>(caps.MaxTextureHeight));
    }
    // Widened before multiplying: 32768 x 32768 x 4 is 4294967296, which would wrap to 0 in 32
    // bits and make the largest textures look free.
    const uint64_t texelBytes = static_cast<uint64_t>(texW) * static_cast<uint64_t>(texH) * 4;
    const uint64_t copyBytes = static_cast<uint64_t>(dib.Width()) * static_cast<uint64_t>(dib.Height()) * 4;
    if (hr == E_OUTOFMEMORY || hr == D3DERR_OUTOFVIDEOMEMORY || !HasRoomFor({texelBytes, copyBytes})) {
        return SurfaceNoMemory(dib.Width(), dib.Height());
    }
    return DeviceFailure(static_cast<uint32_t>(hr));
}

// The game cannot go on without a system-memory texture: the picture and
// why, then the device's texture-failure message, and the game closes.
int32_t FatalTextureFailure(cDisplay& display, const char* file, const sSurfaceFailure& failure,
                            sSurfaceFailure& why, HRESULT hr)
{
    // The reason goes to the caller as well as into the closing message, and the device's error is
    // still returned, so the callers leave by their normal failure path.
    why = failure;
    GfxFatalClose(display, SurfaceFailureText(failure, file));
    return static_cast<int32_t>(hr);
}

// The picture's texture: in video memory unless the record keeps it in
// system memory or video memory runs out; a video-memory texture gets a
// system-memory copy to read back through. 0, or what failed (and why).
int32_t LoadPictureTexture(cDisplay& display, DDTEXTUREDATA* dt, const cDibFile& dib, const char* file,
                           int32_t bRestore, sSurfaceFailure& why)
{
    int32_t texW = dib.Width();
    int32_t texH = dib.Height();
    DDRoundTextureSize(display, texW, texH);
    // An oversized texture is only logged here and the load is still tried; bFits is kept so that
    // TextureFailure can name the size if the device then refuses.
    const bool bFits = DDCheckTextureSize(display, texW, texH);
    if (!bFits) {
        LogBoth("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", file);
    }
    const std::vector<uint8_t> plain = dib.PlainBytes();
    // No bytes for the loader is treated as a shortage of memory, since the file itself was opened
    // before this call.
    if (plain.empty()) {
        why = SurfaceNoMemory(dib.Width(), dib.Height());
        return 4;
    }
    bool bFallback = false;
    if (!dt->bSystemMemTexture) {
        const HRESULT hr =
            LoadTexture(display, plain, texW, texH, kVideoTexture, &dt->lpTexture);
        // Only a lack of video memory leads to the system-memory attempt below. The change is
        // written to the record, so later restores treat the texture as a system-memory one. Other
        // errors go back to the caller without closing the game.
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            LogBoth("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)", file);
            dt->bSystemMemTexture = 1;
            bFallback = true;
        } else if (FAILED(hr)) {
            why = TextureFailure(display, dib, texW, texH, bFits, hr);
            return static_cast<int32_t>(hr);
        }
    }
    // A restore does not reload a system-memory texture, because its contents outlive a lost
    // device. The fallback is the exception: its video-memory texture has just failed, so one has
    // to be made even during a restore.
    if (dt->bSystemMemTexture && (!bRestore || bFallback)) {
        // Turns the record away from IsDrawTarget in DDBlit.cpp, as a system-memory texture cannot
        // be a render target; copies onto it are done by the processor instead.
        dt->bRenderTarget = 0;
        const HRESULT hr = LoadTexture(display, plain, texW, texH, kSystemTexture, &dt->lpTexture);
        if (FAILED(hr)) {
            LogBoth("D3DXCreateTextureFromFileEx Err %lx %s", static_cast<unsigned long>(hr), file);
            return FatalTextureFailure(display, file, TextureFailure(display, dib, texW, texH, bFits, hr), why, hr);
        }
        // The separate copy serves video-memory textures only; a texture that has just fallen back
        // may still own one from before.
        SafeRelease(dt->lpSystemSurface);
    }
    if (!dt->lpTexture) {
        return 4;
    }
    // GetSurfaceLevel adds a reference to what it returns, so the surface of the former texture
    // has to be let go first or it would leak and keep that texture alive.
    SafeRelease(dt->lpSurface);
    dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
    dt->lpTexture->GetLevelDesc(0, &dt->Desc);
    // Made on the first load only, since it stays valid through a device reset. It takes its size
    // and format from the finished texture's description, because reading a render target back
    // requires both to match.
    if (!dt->bSystemMemTexture && !bRestore) {
        const HRESULT hr = D3DDevice(display)->CreateOffscreenPlainSurface(
            dt->Desc.Width, dt->Desc.Height, dt->Desc.Format, D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            LogBoth("CreateOffscreenPlainSurface Err hr = %lx %s", static_cast<unsigned long>(hr), file);
            // bFits is passed as true because the texture already exists: whatever failed now, it
            // was not the texture size limit.
            return FatalTextureFailure(display, file, TextureFailure(display, dib, texW, texH, true, hr), why, hr);
        }
    }
    return 0;
}

// Loads a picture into a Direct3D record, or refreshes it when bRestore is set. Gives 0 on
// success, 8 when the file cannot be opened, 4 when the record cannot be reset or no texture comes
// of it, and otherwise the device's HRESULT. It calls itself once to fetch an unmirrored copy when
// cells are to be mirrored.
int32_t CreateD3DFromFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& o,
                          sSurfaceFailure& why)
{
    const int32_t bRestore = o.bRestore;
    const int32_t mirrorWidth = o.MirrorCellWidth;
    const int32_t mirrorHeight = o.MirrorCellHeight;
    DDPrepareSurfaceData(display, lpSD);
    DDTEXTUREDATA* dt = lpSD->lpDT;
    // A restore keeps the record's earlier settings; LoadPictureTexture depends on
    // bSystemMemTexture still saying where the texture lives.
    if (!bRestore) {
        if (!ResetTextureRecord(display, lpSD,
                                {"OffScreenFromFile", file, o.bColorKey, o.bD3DSystemMemory, o.bRecordOnly})) {
            return 4;
        }
    }
    cDibFile dib(file);
    if (!dib.IsOpen()) {
        LogUnopened(dib, file, true);
        why = dib.Failure();
        return 8;
    }
    dt->bRenderTarget = 1;
    // A record alone gets its sizes from the file but no texture, and is not entered in the
    // texture list. Having no texture, its texture size is simply the picture's.
    if (o.bRecordOnly) {
        lpSD->nWidth = lpSD->nTexWidth = dib.Width();
        lpSD->nHeight = lpSD->nTexHeight = dib.Height();
    } else {
        const int32_t loaded = LoadPictureTexture(display, dt, dib, file, bRestore, why);
        if (loaded != 0) {
            return loaded;
        }
        lpSD->nWidth = dib.Width();
        lpSD->nHeight = dib.Height();
        // The picture's size and the texture's can differ. HardwareStretch divides source
        // positions by nTexWidth and nTexHeight, so these must be the sizes the device really
        // made, not the requested ones.
        lpSD->nTexWidth = static_cast<int32_t>(dt->Desc.Width);
        lpSD->nTexHeight = static_cast<int32_t>(dt->Desc.Height);
        if (mirrorWidth || mirrorHeight) {
            // The picture as the file holds it, to mirror from.
            sPictureOptions unmirrored = o;
            // The zero cell sizes end the recursion after one level. bRestore is cleared because
            // temp is a new record with no texture to refresh, and bRecordOnly because its pixels
            // are needed.
            unmirrored.bRecordOnly = 0;
            unmirrored.MirrorCellWidth = 0;
            unmirrored.MirrorCellHeight = 0;
            unmirrored.bRestore = 0;
            // Without it the cells stay as drawn: told, and the game goes on.
            DDSURFACEDATA temp;
            sSurfaceFailure tempWhy;
            if (CreateD3DFromFile(display, &temp, file, unmirrored, tempWhy) == 0) {
                DDMirrorCells(display, lpSD, &temp, mirrorWidth, mirrorHeight);
            } else if (tempWhy.Fault != eSurfaceFault::None) {
                LogBoth("%s", SurfaceFailureText(tempWhy, file).c_str());
            }
            // Released after a failure too, since a load can fail after the texture has already
            // been made.
            DDReleaseSurface(&temp);
        }
        // A restore adds nothing, so that a surface is not listed a second time.
        if (!bRestore) {
            Dx(display).m_TextureList.Add(dt->nId, lpSD);
        }
    }
    lpSD->nMirrorCellWidth = mirrorWidth;
    lpSD->nMirrorCellHeight = mirrorHeight;
    lpSD->bSystemMemory = o.bDDSystemMemory;
    return 0;
}

// GDI's copy of the picture into the surface, converting its pixels; false
// when GDI could not (it needs memory of its own for the conversion).
bool CopyWithGdi(DDSURFACEDATA* lpSD, const cDibFile& dib, sMirrorCells mirror)
{
    const int32_t mirrorWidth = mirror.Width;
    const int32_t mirrorHeight = mirror.Height;
    cMemorySurface* memory = DDMemoryOf(lpSD);
    if (!memory) {
        return false;
    }
    HDC surfaceDc = memory->Dc();
    HDC memDc = CreateCompatibleDC(surfaceDc);
    if (!memDc) {
        return false;
    }
    HGDIOBJ old = SelectObject(memDc, dib.Handle());
    const int32_t w = dib.Width();
    const int32_t h = dib.Height();
    bool bCopied = true;
    if (!mirrorWidth && !mirrorHeight) {
        bCopied = BitBlt(surfaceDc, 0, 0, w, h, memDc, 0, 0, SRCCOPY) != FALSE;
    } else {
        // An axis that is not mirrored is treated as one cell spanning the whole picture, so the
        // same loops serve either axis or both.
        const int32_t cw = mirrorWidth ? mirrorWidth : w;
        const int32_t ch = mirrorHeight ? mirrorHeight : h;
        // Only whole cells are copied: with a height of 100 and cells of 32, rows start at 0, 32
        // and 64, and the last 4 lines are left alone.
        for (int32_t cy = 0; bCopied && cy + ch <= h; cy += ch) {
            for (int32_t cx = 0; bCopied && cx + cw <= w; cx += cw) {
                // A negative extent makes StretchBlt draw backwards from the starting pixel, so a
                // mirrored cell starts at its last column: for cx 32 and cw 32 that is 63, running
                // down to 32.
                const int32_t dx = mirrorWidth ? cx + cw - 1 : cx;
                const int32_t dy = mirrorHeight ? cy + ch - 1 : cy;
                bCopied = StretchBlt(surfaceDc, dx, dy, mirrorWidth ? -cw : cw, mirrorHeight ? -ch : ch, memDc, cx,
                                     cy, cw, ch, SRCCOPY) != FALSE;
            }
        }
    }
    // The bitmap belongs to dib and must be out of the context before the context is deleted.
    SelectObject(memDc, old);
    DeleteDC(memDc);
    // GDI may still hold drawing calls in its batch. They have to be finished before the pixels
    // are read directly, as BuildSurfaceIndexMap does right after this copy.
    GdiFlush();
    return bCopied;
}

// Copies by writing the locked pixels directly, for the two cases CopyBitmapFile does not give to
// GDI: an 8-bit surface, and a 24-bit file onto a 16-bit surface. An 8-bit surface accepts only an
// 8-bit file; another depth is logged and fails.
bool CopyLocked(cDisplay& display, DDSURFACEDATA* lpSD, const cDibFile& dib, int32_t bitsPerPixel, sMirrorCells mirror)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, bitsPerPixel)) {
        return false;
    }
    sPixelBuffer b = lock.Buffer();
    if (bitsPerPixel == 8) {
        if (!CopyBitmap8(b, dib.View(), mirror)) {
            ErrorLogF("%s : not an 8-bit bitmap", lpSD->szFileName);
            return false;
        }
        return true;
    }
    // Without a transmit record, three zero bytes stand in for the transparent colour.
    const uint8_t* bgr = Dx(display).m_lpTransmit ? Dx(display).m_lpTransmit->Transmit16 : nullptr;
    const uint8_t none[3] = {};
    return CopyBitmap24To16(b, dib.View(), mirror, Disp(display).SurfaceFormat, bgr ? bgr : none,
                            Disp(display).TransparentPixel);
}

// Derives the index map from the surface's own pixels and the source palette, so it must run after
// the picture has been copied in. A failed lock is reported as a lack of memory.
bool BuildSurfaceIndexMap(cDisplay& display, DDSURFACEDATA* lpSD, int32_t bitsPerPixel)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, bitsPerPixel)) {
        OutOfMemory();
        return false;
    }
    lpSD->lpDD->IndexMap = BuildIndexMap(lock.Buffer(), Disp(display).SurfaceFormat, DDSrcPalette(display));
    return true;
}

// DDCopyBitmap, with why a copy that failed did (a file that is no longer
// there has no why).
bool CopyBitmapFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                    sSurfaceFailure& why)
{
    // Under Direct3D, or with no file name, there is nothing to copy, and that counts as success.
    if (Dx(display).m_lpDeviceData || !file || !file[0]) {
        return true;
    }
    if (!DDMemoryOf(lpSD)) {
        return false;
    }
    cDibFile dib(file);
    if (!dib.IsOpen()) {
        why = dib.Failure();
        return false;
    }
    const int32_t bmpBits = dib.View().BitCount;
    bool bOk;
    const int32_t bitsPerPixel = options.BitsPerPixel;
    const sMirrorCells mirror = {options.MirrorCellWidth, options.MirrorCellHeight};
    if (bitsPerPixel == 8 || (bitsPerPixel == 16 && bmpBits == 24)) {
        bOk = CopyLocked(display, lpSD, dib, bitsPerPixel, mirror);
    } else {
        bOk = CopyWithGdi(lpSD, dib, mirror);
        if (!bOk) {
            // Only the GDI route supplies a reason; when CopyLocked fails, why stays as the caller
            // passed it.
            why = SurfaceNoMemory(dib.Width(), dib.Height());
        }
    }
    if (!bOk) {
        return false;
    }
    lpSD->nWidth = lpSD->nTexWidth = dib.Width();
    lpSD->nHeight = lpSD->nTexHeight = dib.Height();
    lpSD->nMirrorCellWidth = mirror.Width;
    lpSD->nMirrorCellHeight = mirror.Height;
    // Compares addresses, not text: a caller may pass the record's own name buffer, which must not
    // be copied onto itself.
    if (lpSD->szFileName != file) {
        SetSurfaceText(lpSD->szFileName, file);
    }
    // The old map describes the former pixels. It is emptied even when no new one is wanted,
    // because DDRestoreBitmap takes an empty map to mean that none was asked for.
    lpSD->lpDD->IndexMap.clear();
    if (options.bIndexMap && bitsPerPixel != 8) {
        return BuildSurfaceIndexMap(display, lpSD, bitsPerPixel);
    }
    return true;
}

}  // namespace

// Creates a surface and fills it from a file. The Direct3D branch returns CreateD3DFromFile's
// codes, HRESULTs included. The DirectDraw branch gives 0 on success, 4 when the surface cannot be
// made, and 8 when the file cannot be opened or copied. A null record or name gives 8 with no
// reason set.
int32_t DxCreateSurfaceFromFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& o,
                                sSurfaceFailure& why)
{
    if (!lpSD || !file) {
        return 8;
    }
    if (Dx(display).m_lpDeviceData) {
        const int32_t code = CreateD3DFromFile(display, lpSD, file, o, why);
        NoteLiveSurface(display, lpSD);
        return code;
    }
    int32_t width = 0;
    int32_t height = 0;
    {
        // Opened here only for its size, which the surface needs before it can exist. The block
        // ends dib's life before CopyBitmapFile opens the file again, so two copies of the picture
        // are not held at once.
        cDibFile dib(file);
        if (!dib.IsOpen()) {
            LogUnopened(dib, file, false);
            why = dib.Failure();
            return 8;
        }
        width = dib.Width();
        height = dib.Height();
    }
    sSurfaceOptions created;
    created.bColorKey = o.bColorKey;
    created.bDDSystemMemory = o.bDDSystemMemory;
    if (!DDCreateSurface(display, lpSD, width, height, created)) {
        why = SurfaceNoMemory(width, height);
        return 4;
    }
    if (!CopyBitmapFile(display, lpSD, file, o, why)) {
        return 8;
    }
    lpSD->nWidth = lpSD->nTexWidth = width;
    lpSD->nHeight = lpSD->nTexHeight = height;
    lpSD->nMirrorCellWidth = o.MirrorCellWidth;
    lpSD->nMirrorCellHeight = o.MirrorCellHeight;
    SetSurfaceText(lpSD->szFileName, file);
    NoteLiveSurface(display, lpSD);
    return 0;
}

bool DDCopyBitmap(cDisplay& display, DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options)
{
    sSurfaceFailure why;
    return CopyBitmapFile(display, lpSD, file, options, why);
}

// Redraws lpDest from lpSrc with each cell of mirrorWidth flipped left to right. It acts only
// under Direct3D and only when a width is given without a height; other calls return true and
// leave lpDest as it was. DirectDraw surfaces are mirrored while the file is copied.
bool DDMirrorCells(cDisplay& display, DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int32_t mirrorWidth,
                   int32_t mirrorHeight)
{
    if (!Dx(display).m_lpDeviceData || mirrorWidth == 0 || mirrorHeight != 0) {
        return true;
    }
    // lpDest still holds the unmirrored picture, and columns past the last whole cell are not
    // drawn again below, so it is wiped first: by the device when it can be a target, otherwise
    // pixel by pixel through a lock.
    if (DDSetRenderTarget(display, lpDest)) {
        const D3DCOLOR clear =
            Disp(display).nBitsPerPixel == 16 ? Disp(display).TexTransparent16 : Disp(display).TexTransparent32;
        D3DDevice(display)->Clear(0, nullptr, D3DCLEAR_TARGET, clear, 1.0f, 0);
        // The target was changed only for the clear. The copies below name their own target, so
        // the device goes back to its current one at once.
        DDSetRenderTarget(display, Dx(display).m_lpDeviceData->lpCurrentTarget);
    } else if (DDIsSystemMemTexture(lpDest)) {
        DDSurfaceLock lock;
        if (lock.Lock(lpDest, Disp(display).nBitsPerPixel)) {
            sPixelBuffer b = lock.Buffer();
            for (int32_t y = 0; y < b.Height; ++y) {
                for (int32_t x = 0; x < b.Width; ++x) {
                    b.Set(x, y, 0);
                }
            }
        }
    }
    const int32_t w = mirrorWidth;
    for (int32_t k = 0; k < lpSrc->nWidth / w; ++k) {
        // The source starts at the cell's right edge and runs left. With w 32, cell 1 fills
        // columns 32 to 63 and reads from 64 back to 32.
        DDBltStretch(lpDest, k * w, 0, w, lpSrc->nHeight, lpSrc, (k + 1) * w, 0, -w, lpSrc->nHeight, 0);
    }
    return true;
}

// Fills a DirectDraw surface again from the file, mirror sizes and index map choice its record
// remembers. Under Direct3D, or for a record without DirectDraw data, it does nothing and returns
// true.
bool DDRestoreBitmap(cDisplay& display, DDSURFACEDATA* lpSD, int32_t bitsPerPixel)
{
    if (Dx(display).m_lpDeviceData || !lpSD || !lpSD->lpDD) {
        return true;
    }
    char file[260];
    // A copy of its own lets the name be written back into the record without source and
    // destination being the same buffer. The copy has a fixed length, so szFileName must hold at
    // least 260 bytes.
    std::memcpy(file, lpSD->szFileName, sizeof file);
    sPictureOptions options;
    options.BitsPerPixel = bitsPerPixel;
    options.bIndexMap = lpSD->lpDD->IndexMap.empty() ? 0 : 1;
    options.MirrorCellWidth = lpSD->nMirrorCellWidth;
    options.MirrorCellHeight = lpSD->nMirrorCellHeight;
    return DDCopyBitmap(display, lpSD, file, options);
}

// False means that the file could not be opened, not that it is too large; a picture exactly at
// the limits passes. Under Direct3D bTooLarge is not written, so the caller has to set it
// beforehand.
bool DDCheckBmpSize(cDisplay& display, int32_t& bTooLarge, const char* file, int32_t maxWidth, int32_t maxHeight)
{
    if (Dx(display).m_lpDeviceData) {
        return true;
    }
    cDibFile dib(file);
    if (!dib.IsOpen()) {
        bTooLarge = 0;
        return false;
    }
    bTooLarge = (dib.Width() > maxWidth || dib.Height() > maxHeight) ? 1 : 0;
    return true;
}

// Null means that there is no DirectDraw record, while an empty vector means that no map was
// built. The pointer leads into the record, and the next copy into the surface changes what it
// shows.
const std::vector<uint8_t>* DDIndexMap(const DDSURFACEDATA* lpSD)
{
    return lpSD && lpSD->lpDD ? &lpSD->lpDD->IndexMap : nullptr;
}
