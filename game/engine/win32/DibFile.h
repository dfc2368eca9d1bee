#pragma once
// A bitmap file opened as a DIB section (project path in CP932), closed with
// the object.

#include <windows.h>

#include <cstdint>

#include "game/engine/PixelBuffer.h"

class cDibFile {
public:
    explicit cDibFile(const char* file);
    ~cDibFile();
    cDibFile(const cDibFile&) = delete;
    cDibFile& operator=(const cDibFile&) = delete;

    bool IsOpen() const { return m_hBitmap != nullptr; }
    HBITMAP Handle() const { return m_hBitmap; }
    int32_t Width() const { return m_Dib.dsBm.bmWidth; }
    int32_t Height() const { return m_Dib.dsBm.bmHeight; }
    int32_t BitCount() const { return m_Dib.dsBm.bmBitsPixel; }
    sBitmapView View() const;
    // The colour table (blue, green, red, reserved per entry); the count read.
    int32_t ColourTable(RGBQUAD (&table)[256]) const;

private:
    HBITMAP m_hBitmap = nullptr;
    DIBSECTION m_Dib = {};
};
