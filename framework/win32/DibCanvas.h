#pragma once
// A 32-bit picture in memory with a device context to draw on, white to
// begin with: for looking at what a drawing did, pixel by pixel.

#include <windows.h>

#include <cstdint>

class cDibCanvas {
public:
    cDibCanvas(int width, int height);
    ~cDibCanvas();
    cDibCanvas(const cDibCanvas&) = delete;
    cDibCanvas& operator=(const cDibCanvas&) = delete;

    // False when the picture could not be made (nothing may be drawn).
    bool IsReady() const { return m_pBits != nullptr; }
    HDC Dc() const { return m_hDc; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // The pixels as 0x00RRGGBB, rows top down, once GDI has drawn them.
    const uint32_t* Pixels() const;

private:
    int m_Width;
    int m_Height;
    HDC m_hDc = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
};
