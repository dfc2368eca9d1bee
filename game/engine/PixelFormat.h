#pragma once
// Pixel formats of the game's surfaces and the rules that turn palette
// colours into pixels. Five display regimes exist: 8-, 16- and 32-bit
// DirectDraw (24-bit DirectDraw follows the 32-bit rules) and 16- and 32-bit
// Direct3D.

#include <cstdint>

// A channel of pixel p is (p >> shift) & maximum.
struct sPixelFormat {
    int32_t RedShift = 0;
    int32_t GreenShift = 0;
    int32_t BlueShift = 0;
    int32_t AlphaShift = 0;
    int32_t RedMax = 0;
    int32_t GreenMax = 0;
    int32_t BlueMax = 0;
    int32_t AlphaMax = 0;
};

// One palette entry, laid out as the platform's PALETTEENTRY.
struct sPalEntry {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Flags = 0;
};

enum class eDisplayRegime { DirectDraw8, DirectDraw16, DirectDraw24, DirectDraw32, Direct3D16, Direct3D32 };

eDisplayRegime DisplayRegime(bool bDirect3D, int32_t bitsPerPixel);
bool IsDirect3D(eDisplayRegime regime);

// Red, green and blue from the masks of a surface of bitCount bits: each
// shift is the lowest set bit of the mask, the maximum the mask shifted down.
sPixelFormat PixelFormatFromMasks(uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int32_t bitCount);

// Texture formats of Direct3D: A1R5G5B5 and A8R8G8B8.
sPixelFormat Direct3DSurfaceFormat(int32_t bitsPerPixel);
// The 16-bit Direct3D back buffer: A1R5G5B5 in a window, R5G6B5 full screen.
sPixelFormat Direct3DDisplayFormat16(bool bWindowed);
sPixelFormat R5G6B5Format();
sPixelFormat A1R5G5B5Format();

// Channels already in the format's units, packed.
uint32_t PalEntryToPixel(const sPixelFormat& format, const sPalEntry& entry);

// Palette colour number n as a pixel of the regime. False (and 0) for a
// number above 255 in Direct3D, which the caller reports. Colour 0 in
// Direct3D is the transparent texel value.
bool PalNumToPixel(eDisplayRegime regime, const sPixelFormat& format, const sPalEntry* palette, uint32_t n,
                   uint32_t textureTransparentValue, uint32_t& pixel);

// A 0-255 colour scaled into a format's channels (integer division).
uint32_t ScaleRgbToPixel(const sPixelFormat& format, uint8_t red, uint8_t green, uint8_t blue);

// An ARGB colour as a 16-bit pixel of the format: channels scaled, and the
// alpha bit (where the format has one) set for alpha 128 and more.
uint32_t ArgbToPixel16(const sPixelFormat& format, uint32_t argb);

// One 24-bit pixel (blue, green, red bytes) converted for a 16-bit
// DirectDraw surface. The transparent colour bytes become the transparent
// pixel; any other colour that would land on it is moved one step off.
uint32_t Convert24To16(const sPixelFormat& format, uint8_t blue, uint8_t green, uint8_t red,
                       const uint8_t transparentBgr[3], uint32_t transparentPixel);

// A 16-bit pixel of the surface format as the full-screen 16-bit back
// buffer holds it: red and blue at the display shifts, 5-bit green doubled.
uint32_t SurfaceToDisplay16(uint32_t pixel, const sPixelFormat& surface, const sPixelFormat& display);

// Flags of a palette entry read from a bitmap: entries 0-9 and 246-255 name
// the system's colours (PC_EXPLICIT), the others are the game's (PC_RESERVED).
uint8_t PaletteEntryFlags(int32_t index);
