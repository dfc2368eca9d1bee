#pragma once
// A DirectDraw display's offscreen picture in the program's own memory: a
// DIB section in the display's pixel format. The processor copies, keys and
// fills it and GDI writes text and pictures on it through its own device
// context, so drawing on it never waits for the display driver. DirectDraw
// is reached once a frame, to show the composed back buffer.

#include <windows.h>

#include <cstdint>

#include "game/engine/PixelBuffer.h"

// The pixels' layout: their depth, the colour masks of a 16-bit picture and
// the colour table of an 8-bit one (null: grey ramp).
struct sMemoryFormat {
    int32_t BitsPerPixel = 32;
    uint32_t RedMask = 0;
    uint32_t GreenMask = 0;
    uint32_t BlueMask = 0;
    const PALETTEENTRY* pPalette = nullptr;
};

class cMemorySurface {
public:
    cMemorySurface() = default;
    ~cMemorySurface();
    cMemorySurface(const cMemorySurface&) = delete;
    cMemorySurface& operator=(const cMemorySurface&) = delete;

    // False when the format is not one of 8, 16, 24 and 32 bits or the
    // memory is out.
    bool Create(int32_t width, int32_t height, const sMemoryFormat& format);
    // The pixels, with what GDI drew on them finished.
    sPixelBuffer Pixels();
    // The device context the picture is selected into; its drawing shows in
    // Pixels().
    HDC Dc() const { return m_hDC; }

private:
    void Release();

    HBITMAP m_hBitmap = nullptr;
    HDC m_hDC = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    sPixelBuffer m_Pixels;
};
