#pragma once
// A picture file (project path in CP932) read by the programs' own BMP
// reader, as the editor reads it, and held as a DIB section: 8-bit files
// with their colour table, every other form in 24 bits. Closed with the
// object. The pixels are held once, in the DIB section.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/PixelImage.h"
#include "game/engine/PixelBuffer.h"
#include "game/engine/SurfaceFailure.h"

class cDibFile {
public:
    explicit cDibFile(const char* file);
    ~cDibFile();
    cDibFile(const cDibFile&) = delete;
    cDibFile& operator=(const cDibFile&) = delete;

    bool IsOpen() const { return m_hBitmap != nullptr; }
    // Why a file that was there did not open: the reader refused it, or
    // memory ran out for its pixels (Fault None when open or when there was
    // no file to read).
    const sSurfaceFailure& Failure() const { return m_Failure; }
    HBITMAP Handle() const { return m_hBitmap; }
    int32_t Width() const { return m_View.Width; }
    int32_t Height() const { return m_View.Height; }
    int32_t BitCount() const { return m_View.Bits; }
    sBitmapView View() const;
    // The colour table (blue, green, red, reserved per entry); the count the
    // file holds.
    int32_t ColourTable(RGBQUAD (&table)[256]) const;
    // The picture as the plain BMP file every reader takes; empty when
    // memory runs out for it.
    std::vector<uint8_t> PlainBytes() const;

private:
    sPaletteEntry m_Colors[256] = {};
    uint32_t m_ColorCount = 0;  // entries the file's table holds
    sSurfaceFailure m_Failure;
    HBITMAP m_hBitmap = nullptr;
    sPixelView m_View;  // the DIB section's pixels
};
