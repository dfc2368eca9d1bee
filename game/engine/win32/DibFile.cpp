/*
 * Reads a BMP file in the constructor and copies its pixels into a DIB section that GDI can draw
 * from. The bitmap handle is the sign of success: it is set once the section exists, and View,
 * ColourTable and PlainBytes return an empty result without it. A read that fails leaves the
 * object closed, with the reason in m_Failure where there is one to give. The destructor deletes
 * the bitmap, so handles and views taken from the object end with it.
 */
#include "game/engine/win32/DibFile.h"

#include <cstring>
#include <new>

#include "framework/BmpWrite.h"

namespace {

// BITMAPINFO declares room for one colour; this layout puts all 256 directly behind the header,
// where CreateDIBSection reads them.
struct sDibHeader {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[256];
};

}  // namespace

cDibFile::cDibFile(const char* file)
{
    if (!file || !file[0]) {
        return;
    }
    sBmpPicture picture;
    const eBmpResult result = ReadBmpFile(file, picture);
    if (result != eBmpResult::Ok) {
        // A file that is not there to read has no why.
        if (result != eBmpResult::Unreadable || picture.Info.Damage != eBmpDamage::None) {
            m_Failure = PictureFailure(result, picture.Info);
        }
        return;
    }
    const cPixelImage& image = picture.Image;
    std::memcpy(m_Colors, picture.Colors, sizeof m_Colors);
    // Files above 8 bits report no colours, so a 24-bit picture gives 0.
    m_ColorCount = picture.Info.Bits <= 8 ? picture.Info.ColorCount : 0;
    sDibHeader info = {};
    info.Header.biSize = sizeof info.Header;
    info.Header.biWidth = image.Width();
    info.Header.biHeight = -image.Height();  // rows top-down, as the reader gives them
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(image.Bits());
    info.Header.biCompression = BI_RGB;
    if (image.Bits() == 8) {
        info.Header.biClrUsed = 256;
        std::memcpy(info.Colours, picture.Colors, sizeof info.Colours);
    }
    void* pBits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits,
                                 nullptr, 0);
    if (!m_hBitmap || !pBits) {
        if (m_hBitmap) {
            DeleteObject(m_hBitmap);
            m_hBitmap = nullptr;
        }
        m_Failure = SurfaceNoMemory(image.Width(), image.Height());
        return;
    }
    m_View = {static_cast<uint8_t*>(pBits), image.Width(), image.Height(), image.Bits(), image.RowBytes()};
    // One block copy, so the image's rows must be padded to four bytes as the section's are: 3
    // pixels at 24 bits take 12 bytes, not 9.
    std::memcpy(m_View.pBits, image.Bytes().data(), image.Bytes().size());
    GdiFlush();
}

cDibFile::~cDibFile()
{
    if (m_hBitmap) {
        DeleteObject(m_hBitmap);
    }
}

sBitmapView cDibFile::View() const
{
    sBitmapView v;
    if (!m_hBitmap) {
        return v;
    }
    v.pBits = m_View.pBits;
    v.Stride = m_View.RowBytes;
    v.Width = Width();
    v.Height = Height();
    v.BitCount = BitCount();
    v.bTopDown = true;
    return v;
}

int32_t cDibFile::ColourTable(RGBQUAD (&table)[256]) const
{
    if (!m_hBitmap) {
        return 0;
    }
    static_assert(sizeof(RGBQUAD) == sizeof(sPaletteEntry), "colour-table entries are RGBQUAD");
    // All 256 entries are written, even when the returned count is smaller.
    std::memcpy(table, m_Colors, sizeof table);
    return static_cast<int32_t>(m_ColorCount);
}

std::vector<uint8_t> cDibFile::PlainBytes() const
{
    if (!IsOpen()) {
        return {};
    }
    try {
        return EncodeBmp(m_View, m_Colors);
    } catch (const std::bad_alloc&) {
        return {};
    }
}
