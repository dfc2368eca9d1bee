#include "game/engine/win32/DibFile.h"

#include "framework/win32/WideText.h"

cDibFile::cDibFile(const char* file)
{
    if (file && file[0]) {
        m_hBitmap = static_cast<HBITMAP>(LoadImageW(nullptr, Cp932ToWide(file).c_str(), IMAGE_BITMAP, 0, 0,
                                                    LR_CREATEDIBSECTION | LR_LOADFROMFILE));
    }
    if (m_hBitmap && !GetObjectW(m_hBitmap, sizeof m_Dib, &m_Dib)) {
        DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
    }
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
    v.pBits = static_cast<const uint8_t*>(m_Dib.dsBm.bmBits);
    v.Stride = m_Dib.dsBm.bmWidthBytes;
    v.Width = m_Dib.dsBm.bmWidth;
    v.Height = m_Dib.dsBm.bmHeight;
    v.BitCount = m_Dib.dsBm.bmBitsPixel;
    v.bTopDown = m_Dib.dsBmih.biHeight < 0;
    return v;
}

int32_t cDibFile::ColourTable(RGBQUAD (&table)[256]) const
{
    if (!m_hBitmap) {
        return 0;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, m_hBitmap);
    const UINT count = GetDIBColorTable(dc, 0, 256, table);
    SelectObject(dc, old);
    DeleteDC(dc);
    return static_cast<int32_t>(count);
}
