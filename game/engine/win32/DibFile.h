#pragma once
// A picture file (project path in CP932) read by the programs' own BMP
// reader, as the editor reads it, and held as a DIB section: 8-bit files
// with their colour table, every other form in 24 bits. Closed with the
// object.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"
#include "game/engine/PixelBuffer.h"

class cDibFile {
public:
    explicit cDibFile(const char* file);
    ~cDibFile();
    cDibFile(const cDibFile&) = delete;
    cDibFile& operator=(const cDibFile&) = delete;

    bool IsOpen() const { return m_hBitmap != nullptr; }
    // The file was there but the reader refused it: the editor's words for
    // it (empty when open or when there was no file to read).
    const std::string& Refusal() const { return m_Refusal; }
    HBITMAP Handle() const { return m_hBitmap; }
    int32_t Width() const { return m_Picture.Image.Width(); }
    int32_t Height() const { return m_Picture.Image.Height(); }
    int32_t BitCount() const { return m_Picture.Image.Bits(); }
    sBitmapView View() const;
    // The colour table (blue, green, red, reserved per entry); the count the
    // file holds.
    int32_t ColourTable(RGBQUAD (&table)[256]) const;
    // The picture as the plain BMP file every reader takes.
    std::vector<uint8_t> PlainBytes() const;

private:
    sBmpPicture m_Picture;
    std::string m_Refusal;
    HBITMAP m_hBitmap = nullptr;
    uint8_t* m_pBits = nullptr;
};
