#include "game/engine/win32/DibFile.h"

#include <cstring>

#include "framework/BmpLoad.h"
#include "framework/BmpWrite.h"

namespace {

struct sDibHeader {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[256];
};

}  // namespace

cDibFile::cDibFile(const char* file)
{
    std::vector<uint8_t> bytes;
    if (!file || !file[0] || !ReadBmpBytes(file, bytes)) {
        return;
    }
    const eBmpResult result = DecodeBmp(bytes, m_Picture);
    if (result != eBmpResult::Ok) {
        m_Refusal = BmpLoadErrorText(result, m_Picture.Info, file);
        return;
    }
    sDibHeader info = {};
    info.Header.biSize = sizeof info.Header;
    info.Header.biWidth = Width();
    info.Header.biHeight = -Height();  // rows top-down, as the reader gives them
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(BitCount());
    info.Header.biCompression = BI_RGB;
    if (BitCount() == 8) {
        info.Header.biClrUsed = 256;
        std::memcpy(info.Colours, m_Picture.Colors, sizeof info.Colours);
    }
    void* pBits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits,
                                 nullptr, 0);
    if (!m_hBitmap || !pBits) {
        if (m_hBitmap) {
            DeleteObject(m_hBitmap);
            m_hBitmap = nullptr;
        }
        return;
    }
    m_pBits = static_cast<uint8_t*>(pBits);
    const std::vector<uint8_t>& pixels = m_Picture.Image.Bytes();
    std::memcpy(m_pBits, pixels.data(), pixels.size());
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
    v.pBits = m_pBits;
    v.Stride = m_Picture.Image.RowBytes();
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
    std::memcpy(table, m_Picture.Colors, sizeof table);
    return m_Picture.Info.Bits <= 8 ? static_cast<int32_t>(m_Picture.Info.ColorCount) : 0;
}

std::vector<uint8_t> cDibFile::PlainBytes() const
{
    sBmpPicture& picture = const_cast<sBmpPicture&>(m_Picture);
    return IsOpen() ? EncodeBmp(picture.Image.View(), picture.Colors) : std::vector<uint8_t>();
}
