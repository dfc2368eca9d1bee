/*
 * Emulates a display in ordinary memory: pixels live in a map from surface record to byte buffer,
 * and drawing calls look their surfaces up there before handing clipped or adjusted rectangles to
 * the software copy and fill routines. Open must succeed first, because it fills in the display's
 * formats and byte size, on which surface creation and colour conversion depend. Direct3D and
 * DirectDraw regimes share the entry points but differ in transparent value, clipping and
 * redirection to the virtual back buffer. In Direct3D, drawing can gather in that virtual buffer
 * until Present, or switching it off, copies it to the back buffer. Close empties the map and
 * resets the display's information.
 */
#include "game/engine/SoftwareBackend.h"

#include <algorithm>
#include <cstring>

#include "framework/BmpFile.h"
#include "framework/Platform.h"
#include "game/engine/BitmapCopy.h"
#include "game/engine/BlitRules.h"
#include "game/engine/Draw.h"
#include "game/engine/GfxReport.h"

namespace {

// Adds the two sizes that MeasureText needs; it casts back to this type, so it may only be given
// fonts made by CreateFontObject.
struct sSoftFont : DDFONTDATA {
    int32_t CharWidth = 0;
    int32_t CharHeight = 0;
};

uint32_t TextureTransparentValue(const cDisplay& display)
{
    const sDisplayInfo& d = DDDisplay(display);
    return d.nBitsPerPixel == 16 ? d.TexTransparent16 : d.TexTransparent32;
}

}  // namespace

cSoftwareBackend::~cSoftwareBackend()
{
    Close();
}

// Fills in the display's description first and makes the surfaces last, since MakePixels takes its
// byte size from that description. An unsupported depth fails before anything is made and leaves
// the description at its defaults.
bool cSoftwareBackend::Open(cDisplay& display, const sDisplayConfig& config)
{
    // Reopening drops the earlier surfaces. This has to come before m_pDisplay changes, because
    // Close works on the display opened before.
    Close();
    m_pDisplay = &display;
    sDisplayInfo& d = DDDisplayInfo(display);
    d = sDisplayInfo();
    d.bOpen = 1;
    d.bDirect3D = config.bDirect3D ? 1 : 0;
    d.nWidth = config.nWidth;
    d.nHeight = config.nHeight;
    d.nBitsPerPixel = config.nBitsPerPixel;
    d.nBytesPerPixel = config.nBitsPerPixel / 8;
    d.nWindowMode = config.nWindowMode;
    d.lpSurfaces = config.lpSurfaces;
    d.lpDefs = config.lpDefs;
    d.nSurfaceCount = config.nSurfaceCount;
    if (config.bDirect3D) {
        if (config.nBitsPerPixel != 16 && config.nBitsPerPixel != 32) {
            d = sDisplayInfo();
            return false;
        }
        d.SurfaceFormat = Direct3DSurfaceFormat(config.nBitsPerPixel);
        d.DisplayFormat = config.nBitsPerPixel == 16 ? Direct3DDisplayFormat16(config.nWindowMode != 0)
                                                     : d.SurfaceFormat;
    } else if (config.nBitsPerPixel == 16) {
        d.SurfaceFormat = R5G6B5Format();
        d.DisplayFormat = d.SurfaceFormat;
    } else if (config.nBitsPerPixel >= 24) {
        // Depths of 24 bits and above share the same 8-bit colour masks. An 8-bit display passes
        // through this chain with no format set, as its pixels are palette indexes.
        d.SurfaceFormat = PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, config.nBitsPerPixel);
        d.DisplayFormat = d.SurfaceFormat;
    } else if (config.nBitsPerPixel != 8) {
        d = sDisplayInfo();
        return false;
    }
    // Set before any surface is made, because CreateSurface refuses to work while the backend is
    // closed; it also lets the Close below undo a partial opening.
    m_bOpen = true;
    m_nPresents = 0;
    DDSetBackend(display, this);
    // The back buffer skips CreateSurface, so it starts as zero bytes rather than as EmptyPixel.
    bool bOk = MakePixels(DDBackBuffer(display), config.nWidth, config.nHeight, 0);
    if (config.bDirect3D) {
        SetSurfaceText(DDBackBuffer(display)->szSurfaceType, "BackBuffer");
        bOk = bOk && CreateSurface(DDVirBackBuffer(display), config.nWidth, config.nHeight, {}) &&
              CreateSurface(DDWorkSurface(display), config.nWidth, config.nHeight, {});
        // The names are written after creation because CreateSurface puts "OffScreen" there in a
        // Direct3D regime.
        SetSurfaceText(DDVirBackBuffer(display)->szSurfaceType, "VirBackBuffer");
        SetSurfaceText(DDWorkSurface(display)->szSurfaceType, "WorkSD");
    } else {
        sSurfaceOptions system;
        system.bDDSystemMemory = 1;
        bOk = bOk && CreateSurface(DDScreenCopy(display), config.nWidth, config.nHeight, system);
    }
    if (!bOk) {
        Close();
    }
    return bOk;
}

void cSoftwareBackend::Close()
{
    // Makes a second call harmless, and keeps a backend that was never opened from following its
    // null m_pDisplay.
    if (!m_bOpen) {
        return;
    }
    cDisplay& display = *m_pDisplay;
    m_bOpen = false;
    // The records belong to the callers and are written to here, so each one must still exist
    // unless ReleaseSurface was called for it. Record-only surfaces have no entry and keep their
    // sizes.
    for (auto& entry : m_Surfaces) {
        DDSURFACEDATA* lpSD = const_cast<DDSURFACEDATA*>(entry.first);
        lpSD->nWidth = lpSD->nHeight = lpSD->nTexWidth = lpSD->nTexHeight = 0;
    }
    m_Surfaces.clear();
    // Another backend may have been installed on the display since; that one is left in place.
    if (DDBackend(display) == this) {
        DDSetBackend(display, nullptr);
    }
    DDDisplayInfo(display) = sDisplayInfo();
}

// Gives null for a surface without pixels, such as a record-only one. The pointer stays good while
// other surfaces come and go, since map entries don't move, but ends with the surface's own
// release.
cSoftwareBackend::sPixels* cSoftwareBackend::PixelsOf(const DDSURFACEDATA* lpSD)
{
    auto it = m_Surfaces.find(lpSD);
    return it == m_Surfaces.end() ? nullptr : &it->second;
}

bool cSoftwareBackend::MakePixels(DDSURFACEDATA* lpSD, int32_t width, int32_t height, int32_t bColorKey)
{
    cDisplay& display = *m_pDisplay;
    const int32_t bytes = DDDisplay(display).nBytesPerPixel;
    // The product is taken in 64 bits so that large sizes can't wrap. With the default limit of
    // 16777216 pixels, 4096 x 4096 just fits and 4097 x 4096 is refused. A refusal leaves the
    // record and its earlier pixels untouched.
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > m_MemoryPixels || bytes <= 0) {
        return false;
    }
    lpSD->pDisplay = m_pDisplay;
    sPixels& p = m_Surfaces[lpSD];
    p.Bytes.assign(static_cast<size_t>(width) * height * bytes, 0);
    // Built after assign, which may move the bytes; the buffer only points into them and doesn't
    // own them.
    p.Buffer = sPixelBuffer{p.Bytes.data(), width, width, height, bytes};
    p.bColorKey = bColorKey;
    lpSD->nWidth = lpSD->nTexWidth = width;
    lpSD->nHeight = lpSD->nTexHeight = height;
    return true;
}

uint32_t cSoftwareBackend::EmptyPixel(const DDSURFACEDATA* lpSD) const
{
    cDisplay& display = *m_pDisplay;
    if (DDIsDirect3D(display)) {
        // A new texture is cleared with the back buffer's transparent colour.
        return ColourPixel(lpSD, DDDisplay(display).BackTransparent32);
    }
    return PalNumToRGB(display, 0);
}

// Converts only in the 16-bit Direct3D regime; elsewhere the value passes through unchanged, so
// DirectDraw callers must supply a finished pixel. The full-screen back buffer takes the display
// format, which may differ from the surface format.
uint32_t cSoftwareBackend::ColourPixel(const DDSURFACEDATA* lpSD, uint32_t argb) const
{
    cDisplay& display = *m_pDisplay;
    const sDisplayInfo& d = DDDisplay(display);
    if (!d.bDirect3D || d.nBitsPerPixel != 16) {
        return argb;
    }
    return ArgbToPixel16(DDIsFullscreenBackBuffer(lpSD) ? d.DisplayFormat : d.SurfaceFormat, argb);
}

bool cSoftwareBackend::CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                                     const sSurfaceOptions& options)
{
    if (!m_bOpen || !lpSD) {
        return false;
    }
    cDisplay& display = *m_pDisplay;
    // A restored surface keeps the type and file name it already had.
    if (DDIsDirect3D(display) && !options.bRestore) {
        SetSurfaceText(lpSD->szSurfaceType, "OffScreen");
        SetSurfaceText(lpSD->szFileName, "E");
    }
    // A record-only surface has its sizes but no pixels: earlier ones are dropped, and locks and
    // copies on it then return false.
    if (DDIsDirect3D(display) && options.bRecordOnly) {
        m_Surfaces.erase(lpSD);
        lpSD->nWidth = lpSD->nTexWidth = width;
        lpSD->nHeight = lpSD->nTexHeight = height;
        lpSD->bSystemMemory = options.bDDSystemMemory;
        return true;
    }
    if (!MakePixels(lpSD, width, height, options.bColorKey == 1)) {
        return false;
    }
    lpSD->bSystemMemory = options.bDDSystemMemory;
    sPixels& p = *PixelsOf(lpSD);
    SoftwareFill(p.Buffer, {0, 0, width, height}, EmptyPixel(lpSD));
    return true;
}

// Returns 0 on success, 4 when the surface can't be made and 8 when the backend is closed or the
// picture can't be used. The reason is filled in only for some failures, so callers can't rely on
// it after every nonzero result.
int32_t cSoftwareBackend::CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                                sSurfaceFailure& why)
{
    sBmpPicture picture;
    if (!m_bOpen) {
        return 8;
    }
    const eBmpResult read = ReadBmpFile(file, picture);
    if (read != eBmpResult::Ok) {
        // A file that is not there to read has no why.
        if (read != eBmpResult::Unreadable || picture.Info.Damage != eBmpDamage::None) {
            why = PictureFailure(read, picture.Info);
        }
        return 8;
    }
    cDisplay& display = *m_pDisplay;
    const cPixelImage& image = picture.Image;
    const sDisplayInfo& d = DDDisplay(display);
    // An 8-bit display stores palette indexes straight from the file, so a picture of another
    // depth has nothing to store.
    if (d.nBitsPerPixel == 8 && image.Bits() != 8) {
        return 8;
    }
    const int32_t width = image.Width();
    const int32_t height = image.Height();
    if (!CreateSurface(lpSD, width, height, options)) {
        why = SurfaceNoMemory(width, height);
        return 4;
    }
    // Has to follow CreateSurface, which overwrites both texts in a Direct3D regime.
    SetSurfaceText(lpSD->szFileName, file);
    if (d.bDirect3D) {
        SetSurfaceText(lpSD->szSurfaceType, "OffScreenFromFile");
    }
    lpSD->nMirrorCellWidth = options.MirrorCellWidth;
    lpSD->nMirrorCellHeight = options.MirrorCellHeight;
    sPixels* p = PixelsOf(lpSD);
    if (!p) {
        return 0;  // record only
    }
    // The alpha byte is dropped so that only colour is compared: 0xFFFF00FF would give 0xFF00FF.
    // At 32 bits a matching pixel becomes 0, while ordinary black becomes 0xFF000000 and stays
    // distinct from it.
    const uint32_t key = d.BackTransparent32 & 0xFFFFFF;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t ty = options.MirrorCellHeight > 0 ? MirrorPosition(y, options.MirrorCellHeight) : y;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t tx = options.MirrorCellWidth > 0 ? MirrorPosition(x, options.MirrorCellWidth) : x;
            // A mirrored position can fall outside the surface, for instance where the picture
            // ends partway through a cell; such pixels are dropped.
            if (!p->Buffer.Contains(tx, ty)) {
                continue;
            }
            const uint32_t rgb = BmpPictureColour(picture, x, y);
            uint32_t pixel;
            if (d.nBitsPerPixel == 8) {
                pixel = image.Pixel(x, y);
            } else if (!d.bDirect3D) {
                pixel = d.nBitsPerPixel == 16 ? ScaleRgbToPixel(d.SurfaceFormat, static_cast<uint8_t>(rgb >> 16),
                                                                static_cast<uint8_t>(rgb >> 8),
                                                                static_cast<uint8_t>(rgb))
                                              : rgb;
            } else {
                // The loader turns the transparent colour into transparent black.
                pixel = rgb == key ? 0 : ColourPixel(lpSD, 0xFF000000u | rgb);
            }
            p->Buffer.Set(tx, ty, pixel);
        }
    }
    return 0;
}

// Frees the pixels only; the record keeps its sizes. Buffers handed out by LockPixels for this
// surface must no longer be used.
void cSoftwareBackend::ReleaseSurface(DDSURFACEDATA* lpSD)
{
    m_Surfaces.erase(lpSD);
}

bool cSoftwareBackend::IsPixelSurface(const DDSURFACEDATA* lpSD) const
{
    return m_Surfaces.count(lpSD) != 0;
}

bool cSoftwareBackend::LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels)
{
    sPixels* p = PixelsOf(lpSD);
    // The depth asked for must match the surface: 32 bits on a 16-bit surface compares 4 with 2
    // and fails.
    if (!p || bitsPerPixel / 8 != p->Buffer.BytesPerPixel) {
        return false;
    }
    // The copy points at the surface's own bytes, so writes take effect at once and unlocking has
    // nothing to do.
    pixels = p->Buffer;
    return true;
}

bool cSoftwareBackend::Blt(const sBltCopy& copy)
{
    cDisplay& display = *m_pDisplay;
    if (DDIsDirect3D(display)) {
        // An unscaled copy is a stretch whose source takes the destination's size: a 64 x 32
        // destination reads 64 x 32 source pixels, whatever source size was passed.
        sBltCopy stretch = copy;
        stretch.Rects.Src.W = copy.Rects.Dest.W;
        stretch.Rects.Src.H = copy.Rects.Dest.H;
        return BltStretch(stretch);
    }
    sPixels* dest = PixelsOf(copy.lpDest);
    sPixels* src = PixelsOf(copy.lpSrc);
    if (!dest || !src) {
        return false;
    }
    const sBltFastClip c = ClipBltFast(copy.Rects, ClipBoundsOf(*copy.lpDest, *copy.lpSrc));
    // A copy clipped away entirely counts as success.
    if (c.Source.IsEmpty()) {
        return true;
    }
    sSoftBltOptions o;
    o.bKey = copy.Flags == kBltKeyed;
    o.KeyValue = DDDisplay(display).TransparentPixel;
    if (dest == src) {
        // An overlapping copy within one surface reads from a snapshot.
        sPixels snapshot = *src;
        // The copied buffer still points at the original bytes; without this line the snapshot
        // would not be read at all.
        snapshot.Buffer.pBits = snapshot.Bytes.data();
        SoftwareStretch(dest->Buffer, snapshot.Buffer, c.Rects(), o);
        return true;
    }
    SoftwareStretch(dest->Buffer, src->Buffer, c.Rects(), o);
    return true;
}

bool cSoftwareBackend::BltStretch(const sBltCopy& copy)
{
    cDisplay& display = *m_pDisplay;
    DDSURFACEDATA* lpDest = copy.lpDest;
    DDSURFACEDATA* lpSrc = copy.lpSrc;
    if (!lpDest || !lpSrc) {
        return false;
    }
    sSoftBltOptions o;
    o.bKey = copy.Flags == kBltKeyed;
    if (DDIsDirect3D(display)) {
        // Both surfaces are resolved and redirected before the lookup, so the pixels used may
        // belong to other records than those passed in.
        DDResolveAlias(lpDest);
        DDResolveAlias(lpSrc);
        DDRedirectToVirBackBuffer(lpDest);
        DDRedirectToVirBackBuffer(lpSrc);
        sPixels* dest = PixelsOf(lpDest);
        sPixels* src = PixelsOf(lpSrc);
        if (!dest || !src) {
            return false;
        }
        o.KeyValue = TextureTransparentValue(display);
        // Pixels bound for the full-screen back buffer go from surface format to display format,
        // so the copy is given both.
        if (DDIsFullscreenBackBuffer(lpDest)) {
            o.pSurface = &DDDisplay(display).SurfaceFormat;
            o.pDisplay = &DDDisplay(display).DisplayFormat;
        }
        SoftwareStretch(dest->Buffer, src->Buffer, copy.Rects, o);
        return true;
    }
    sPixels* dest = PixelsOf(lpDest);
    sPixels* src = PixelsOf(lpSrc);
    if (!dest || !src) {
        return false;
    }
    sBltStretchClip c;
    if (!ClipBltStretch(copy.Rects, ClipBoundsOf(*lpDest, *lpSrc), c)) {
        return true;
    }
    o.KeyValue = DDDisplay(display).TransparentPixel;
    SoftwareStretch(dest->Buffer, src->Buffer, c.Rects(), o);
    return true;
}

bool cSoftwareBackend::FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour)
{
    DDResolveAlias(lpSD);
    DDRedirectToVirBackBuffer(lpSD);
    sPixels* p = PixelsOf(lpSD);
    if (!p) {
        return false;
    }
    // Narrows a local copy to the size in the record, leaving the stored buffer alone. If the
    // record says 320 and the pixels are 640 wide, only columns 0 to 319 can be filled.
    sPixelBuffer b = p->Buffer;
    b.Width = std::min(b.Width, lpSD->nWidth);
    b.Height = std::min(b.Height, lpSD->nHeight);
    SoftwareFill(b, rect, ColourPixel(lpSD, colour));
    return true;
}

namespace {

// The whole virtual back buffer copied onto the back buffer.
sBltCopy VirtualToBack(cDisplay& display)
{
    DDSURFACEDATA* virtualBuffer = DDVirBackBuffer(display);
    const sDrawRect whole = {0, 0, virtualBuffer->nWidth, virtualBuffer->nHeight};
    return {DDBackBuffer(display), virtualBuffer, {whole, whole}, kBltAll};
}

}  // namespace

// Switching off copies what was gathered to the back buffer; switching on copies nothing. The flag
// drops before the copy because BltStretch redirects its surfaces, and the back buffer itself must
// be the target here.
void cSoftwareBackend::UseVirBackBuffer(int32_t bUse)
{
    cDisplay& display = *m_pDisplay;
    sDisplayInfo& d = DDDisplayInfo(display);
    if (d.bVirBackBuffer && !bUse) {
        d.bVirBackBuffer = 0;
        BltStretch(VirtualToBack(display));
    }
    d.bVirBackBuffer = bUse;
}

int cSoftwareBackend::Present()
{
    cDisplay& display = *m_pDisplay;
    if (DDDisplay(display).bVirBackBuffer) {
        // Lowered only for the copy, then raised again so that the next frame's drawing still goes
        // to the virtual buffer.
        DDDisplayInfo(display).bVirBackBuffer = 0;
        BltStretch(VirtualToBack(display));
        DDDisplayInfo(display).bVirBackBuffer = 1;
    }
    ++m_nPresents;
    return 1;
}

void cSoftwareBackend::SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries)
{
    // There is no range check: first must not be negative, and first + count must stay within 256.
    std::copy(entries, entries + count, m_DisplayPalette + first);
}

// On an 8-bit display the file's colour table is the result and is also set as the display
// palette. At other depths the picture is loaded into a temporary surface, from which the palette
// is then read; if that fails, the palette already holds the file's colours although false is
// returned.
bool cSoftwareBackend::LoadPaletteFromFile(sPalEntry* palette, const char* file)
{
    cDisplay& display = *m_pDisplay;
    std::vector<uint8_t> bytes;
    sPaletteEntry table[256];
    if (ReadBmpBytes(file, bytes) != eBmpResult::Ok || !ReadBmpColorTable(bytes.data(), bytes.size(), table)) {
        return false;
    }
    PaletteFromColourTable(reinterpret_cast<const uint8_t*>(table), 256, palette);
    if (DDBitsPerPixel(display) == 8) {
        SetDisplayPalette(0, 256, palette);
        return true;
    }
    DDSURFACEDATA temp;
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(display);
    o.bDDSystemMemory = 1;
    sSurfaceFailure why;
    bool bOk = CreateSurfaceFromFile(&temp, file, o, why) == 0 && ReadPaletteFromSurface(palette, &temp);
    // Needed on failure too: the map is keyed by the address of this local record, which Close
    // would otherwise write to after it is gone.
    ReleaseSurface(&temp);
    return bOk;
}

// The face is ignored, as only the sizes matter for measuring. The caller owns the font until it
// passes it to ReleaseFontObject.
DDFONTDATA* cSoftwareBackend::CreateFontObject(const char*, int32_t charWidth, int32_t charHeight)
{
    sSoftFont* font = new sSoftFont;
    font->CharWidth = charWidth;
    font->CharHeight = charHeight;
    return font;
}

void cSoftwareBackend::ReleaseFontObject(DDFONTDATA* font)
{
    delete font;
}

sTextSize cSoftwareBackend::MeasureText(DDFONTDATA* font, std::string_view text)
{
    const sSoftFont* f = static_cast<const sSoftFont*>(font);
    if (!f || text.empty()) {
        return {};
    }
    // With width 0 and height 16 a glyph is 8 wide, so "ABC" measures 24 x 16. Line breaks count
    // as glyphs and add no height.
    const int32_t glyph = f->CharWidth > 0 ? f->CharWidth : f->CharHeight / 2;
    return {glyph * static_cast<int32_t>(text.size()), f->CharHeight};
}

void cSoftwareBackend::PostClose()
{
    Platform().CloseMainWindow(false);
}
