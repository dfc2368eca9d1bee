#pragma once
// The process-wide palette of the project's 8-bit pictures and the
// transparent colours of 8-bit and 24-bit pictures. Set while a project
// loads; read by every picture the surfaces load.

#include <cstdint>
#include <string>

#include "framework/BmpFile.h"

struct sGdiPalette {
    uint32_t TransparentColor = 0;  // 0x00BBGGRR, as stored by SetTransparentColor
    sPaletteEntry Entries[256] = {};
    int32_t TransparentIndex = 0;
    uint8_t TransparentRGB[3] = {};  // blue, green, red: the pixel order of 24-bit pictures
};

sGdiPalette& GdiPalette();

inline uint32_t ColorRefOf(uint8_t red, uint8_t green, uint8_t blue)
{
    return red | (green << 8) | (static_cast<uint32_t>(blue) << 16);
}
inline uint32_t ColorRefOf(const sPaletteEntry& entry)
{
    return ColorRefOf(entry.Red, entry.Green, entry.Blue);
}

// Reads the colour table of a BMP file into the process palette; 1/0.
int LoadPalette(const std::string& path);
// Reads the colour table of a BMP file into out (unchanged on failure); 1/0.
int ReadBmpPalette(sPaletteEntry out[256], const std::string& path);

// Stores the colour and makes the first palette entry of that colour the
// transparent index (kept when none matches).
void SetTransparentColor(uint32_t colour);
// bgr: blue, green, red.
void SetTransparentRGB(const uint8_t bgr[3]);

// The colour table of 8-bit surfaces: the palette with entry 0 black and
// entry 255 white.
void BuildSurfaceColorTable(const sPaletteEntry palette[256], sPaletteEntry out[256]);
