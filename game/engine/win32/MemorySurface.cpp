#include "game/engine/win32/MemorySurface.h"

namespace {

struct sDibHeader {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[256];
};

// A 24-bit row is padded to four bytes: a width of a multiple of four
// pixels keeps the pitch a whole number of pixels.
int32_t StoredWidth(int32_t width, int32_t bitsPerPixel)
{
    return bitsPerPixel == 24 ? (width + 3) / 4 * 4 : width;
}

void FillColourTable(sDibHeader& dib, const sMemoryFormat& format)
{
    if (format.BitsPerPixel == 16) {
        dib.Header.biCompression = BI_BITFIELDS;
        const DWORD masks[3] = {format.RedMask, format.GreenMask, format.BlueMask};
        static_assert(sizeof masks <= sizeof dib.Colours);
        memcpy(dib.Colours, masks, sizeof masks);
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
    void* pBits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!m_hBitmap || !pBits) {
        Release();
        return false;
    }
    m_hDC = CreateCompatibleDC(nullptr);
    if (!m_hDC) {
        Release();
        return false;
    }
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    m_Pixels = {static_cast<uint8_t*>(pBits), StoredWidth(width, bits), width, height, bits / 8};
    return true;
}

sPixelBuffer cMemorySurface::Pixels()
{
    GdiFlush();
    return m_Pixels;
}

void cMemorySurface::Release()
{
    if (m_hDC) {
        SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC(m_hDC);
    }
    if (m_hBitmap) {
        DeleteObject(m_hBitmap);
    }
    m_hDC = nullptr;
    m_hOldBitmap = nullptr;
    m_hBitmap = nullptr;
    m_Pixels = sPixelBuffer();
}
