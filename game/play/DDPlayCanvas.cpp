#include "game/play/DDPlayCanvas.h"

DDSURFACEDATA* cDDPlayCanvas::Surface(int32_t n) const
{
    return (m_lpSurfaces && n >= 0 && n < m_Count) ? &m_lpSurfaces[n] : nullptr;
}

void cDDPlayCanvas::Blit(int32_t x, int32_t y, int32_t w, int32_t h, int32_t surface, int32_t sx, int32_t sy)
{
    if (DDSURFACEDATA* lpSrc = Surface(surface)) {
        DDBlt(&BackBuffer, x, y, w, h, lpSrc, sx, sy, kBltKeyed);
    }
}

void cDDPlayCanvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour)
{
    DDFillRect(&BackBuffer, x, y, w, h, static_cast<uint32_t>(colour));
}
