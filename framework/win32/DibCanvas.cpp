/*
 * Builds a white 32-bit DIB section selected into a memory device context of its own, so that GDI
 * draws into memory which Pixels hands out for reading.
 */
#include "framework/win32/DibCanvas.h"

cDibCanvas::cDibCanvas(int width, int height) : m_Width(width), m_Height(height)
{
    m_hDc = CreateCompatibleDC(nullptr);
    if (!m_hDc || width <= 0 || height <= 0) {
        return;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    m_hBitmap = CreateDIBSection(m_hDc, &info, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
    if (!m_hBitmap) {
        m_pBits = nullptr;
        return;
    }
    m_hOld = SelectObject(m_hDc, m_hBitmap);
    RECT all = {0, 0, width, height};
    FillRect(m_hDc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

cDibCanvas::~cDibCanvas()
{
    // A bitmap cannot be deleted while a DC has it selected, so the DC's original one goes back
    // first.
    if (m_hOld) {
        SelectObject(m_hDc, m_hOld);
    }
    if (m_hBitmap) {
        DeleteObject(m_hBitmap);
    }
    if (m_hDc) {
        DeleteDC(m_hDc);
    }
}

const uint32_t* cDibCanvas::Pixels() const
{
    // GDI may batch its calls; without the flush the memory could still lack the latest drawing.
    GdiFlush();
    return static_cast<const uint32_t*>(m_pBits);
}
