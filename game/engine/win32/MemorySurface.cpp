/*
 * Makes a DIB section in a given pixel format and hands out both its device context and its
 * pixels. Create describes the format in a header with colour table, and CreateDibDc builds the
 * bitmap from it. GDI and the processor then share the same memory, which is why the pixels are
 * fetched through Pixels each time GDI has drawn.
 */
#include "game/engine/win32/MemorySurface.h"

#include <cstring>

#include "framework/win32/DibDc.h"

namespace {

struct sDibHeader {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[256];
};

// A 24-bit row is padded to four bytes: a width of a multiple of four
// pixels keeps the pitch a whole number of pixels.
int32_t StoredWidth(int32_t width, int32_t bitsPerPixel)
{
    // A width of 10 is stored as 12 pixels, 36 bytes; a width of 8 stays as it is.
    return bitsPerPixel == 24 ? (width + 3) / 4 * 4 : width;
}

void FillColourTable(sDibHeader& dib, const sMemoryFormat& format)
{
    if (format.BitsPerPixel == 16) {
        // For 16 bits the colour table's place holds three masks instead, in the order red, green,
        // blue.
        dib.Header.biCompression = BI_BITFIELDS;
        const DWORD masks[3] = {format.RedMask, format.GreenMask, format.BlueMask};
        static_assert(sizeof masks <= sizeof dib.Colours);
        std::memcpy(dib.Colours, masks, sizeof masks);
        return;
    }
    if (format.BitsPerPixel != 8) {
        return;
    }
    dib.Header.biClrUsed = 256;
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY e = format.pPalette ? format.pPalette[i] : PALETTEENTRY{BYTE(i), BYTE(i), BYTE(i), 0};
        dib.Colours[i] = {e.peBlue, e.peGreen, e.peRed, 0};
    }
}

}  // namespace

cMemorySurface::~cMemorySurface()
{
    Release();
}

bool cMemorySurface::Create(int32_t width, int32_t height, const sMemoryFormat& format)
{
    // The old picture goes first, so a failed Create leaves the surface empty.
    Release();
    const int32_t bits = format.BitsPerPixel;
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return false;
    }
    sDibHeader dib = {};
    dib.Header.biSize = sizeof dib.Header;
    dib.Header.biWidth = StoredWidth(width, bits);
    dib.Header.biHeight = -height;  // top row first, as a locked surface
    dib.Header.biPlanes = 1;
    dib.Header.biBitCount = static_cast<WORD>(bits);
    dib.Header.biCompression = BI_RGB;
    FillColourTable(dib, format);
    uint8_t* pBits = nullptr;
    if (!CreateDibDc(reinterpret_cast<const BITMAPINFO*>(&dib), m_hDC, m_hBitmap, m_hOldBitmap, pBits)) {
        return false;
    }
    // The stored width serves as the pitch in pixels, while the width asked for remains the
    // picture's own.
    m_Pixels = {pBits, StoredWidth(width, bits), width, height, bits / 8};
    return true;
}

sPixelBuffer cMemorySurface::Pixels()
{
    GdiFlush();
    return m_Pixels;
}

void cMemorySurface::Release()
{
    uint8_t* pBits = m_Pixels.pBits;
    FreeDibDc(m_hDC, m_hBitmap, m_hOldBitmap, pBits);
    m_Pixels = sPixelBuffer();
}
