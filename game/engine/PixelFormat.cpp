/*
 * Turns palette entries and RGB or ARGB colours into pixel values, and supplies the channel
 * layouts the conversions pack with. A layout gives each channel a shift and a maximum, taken
 * either from a surface's masks or from one of the fixed layouts here. For a palette number the
 * regime chooses the conversion, and only 16-bit DirectDraw packs it through a layout. The
 * functions keep no state between calls, so a result depends on the arguments alone.
 */
#include "game/engine/PixelFormat.h"

namespace {

// Same values as the platform's PC_RESERVED and PC_EXPLICIT flags of a PALETTEENTRY.
const uint8_t kPcReserved = 1;
const uint8_t kPcExplicit = 2;

// Finds the lowest set bit and shifts the mask down by it: 0x07E0 in 16 bits gives shift 5 and
// maximum 63. A zero mask gives 0 for both, so that channel packs to nothing. The maximum is a
// usable channel mask only when the set bits are contiguous.
void ShiftAndMax(uint32_t mask, int32_t bitCount, int32_t& shift, int32_t& maximum)
{
    shift = 0;
    for (int32_t i = 0; i < bitCount && i < 32; ++i) {
        if (mask & (1u << i)) {
            shift = i;
            break;
        }
    }
    maximum = static_cast<int32_t>(mask >> shift);
}

}  // namespace

eDisplayRegime DisplayRegime(bool bDirect3D, int32_t bitsPerPixel)
{
    if (bDirect3D) {
        // In Direct3D every depth other than 16 counts as 32.
        return bitsPerPixel == 16 ? eDisplayRegime::Direct3D16 : eDisplayRegime::Direct3D32;
    }
    switch (bitsPerPixel) {
    case 8:
        return eDisplayRegime::DirectDraw8;
    case 16:
        return eDisplayRegime::DirectDraw16;
    case 24:
        return eDisplayRegime::DirectDraw24;
    default:
        return eDisplayRegime::DirectDraw32;
    }
}

bool IsDirect3D(eDisplayRegime regime)
{
    return regime == eDisplayRegime::Direct3D16 || regime == eDisplayRegime::Direct3D32;
}

sPixelFormat PixelFormatFromMasks(uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int32_t bitCount)
{
    // The alpha fields keep their zero defaults, so ArgbToPixel16 sets no alpha bit with a format
    // built here.
    sPixelFormat f;
    ShiftAndMax(redMask, bitCount, f.RedShift, f.RedMax);
    ShiftAndMax(greenMask, bitCount, f.GreenShift, f.GreenMax);
    ShiftAndMax(blueMask, bitCount, f.BlueShift, f.BlueMax);
    return f;
}

sPixelFormat Direct3DSurfaceFormat(int32_t bitsPerPixel)
{
    if (bitsPerPixel == 16) {
        return A1R5G5B5Format();
    }
    return {.RedShift = 16, .GreenShift = 8, .BlueShift = 0, .AlphaShift = 24,
            .RedMax = 255, .GreenMax = 255, .BlueMax = 255, .AlphaMax = 255};
}

sPixelFormat Direct3DDisplayFormat16(bool bWindowed)
{
    return bWindowed ? A1R5G5B5Format() : R5G6B5Format();
}

sPixelFormat R5G6B5Format()
{
    // AlphaMax 0 is what marks the format as having no alpha; the shift of 16 lies outside the
    // 16-bit pixel and adds nothing.
    return {.RedShift = 11, .GreenShift = 5, .BlueShift = 0, .AlphaShift = 16,
            .RedMax = 31, .GreenMax = 63, .BlueMax = 31, .AlphaMax = 0};
}

sPixelFormat A1R5G5B5Format()
{
    return {.RedShift = 10, .GreenShift = 5, .BlueShift = 0, .AlphaShift = 15,
            .RedMax = 31, .GreenMax = 31, .BlueMax = 31, .AlphaMax = 1};
}

uint32_t PalEntryToPixel(const sPixelFormat& format, const sPalEntry& entry)
{
    // Values are masked, not scaled: a red of 40 in a 5-bit channel becomes 40 & 31 = 8. Full
    // 0-255 colours belong in ScaleRgbToPixel instead.
    return (static_cast<uint32_t>(entry.Blue & format.BlueMax) << format.BlueShift) |
           (static_cast<uint32_t>(entry.Green & format.GreenMax) << format.GreenShift) |
           (static_cast<uint32_t>(entry.Red & format.RedMax) << format.RedShift);
}

bool PalNumToPixel(eDisplayRegime regime, const sPixelFormat& format, const sPalEntry* palette, uint32_t n,
                   uint32_t textureTransparentValue, uint32_t& pixel)
{
    pixel = 0;
    if (n > 255) {
        // DirectDraw has no report of its own; it never reads past the palette.
        return !IsDirect3D(regime);
    }
    const sPalEntry& e = palette[n];
    const uint32_t rgb = (static_cast<uint32_t>(e.Red) << 16) | (static_cast<uint32_t>(e.Green) << 8) | e.Blue;
    switch (regime) {
    case eDisplayRegime::Direct3D16:
    case eDisplayRegime::Direct3D32:
        // Entry 0 of the palette is not looked at for number 0. Other colours get alpha 255: entry
        // (16, 32, 48) becomes 0xFF102030.
        pixel = n == 0 ? textureTransparentValue : (0xFF000000u | rgb);
        break;
    case eDisplayRegime::DirectDraw8:
        // An 8-bit surface stores the palette number itself, so the entry's colour plays no part.
        pixel = n;
        break;
    case eDisplayRegime::DirectDraw16:
        // Only here must the palette already hold channel units; the 24- and 32-bit cases use the
        // entry's bytes whole.
        pixel = PalEntryToPixel(format, e);
        break;
    case eDisplayRegime::DirectDraw24:
    case eDisplayRegime::DirectDraw32:
        pixel = rgb;
        break;
    }
    return true;
}

uint32_t ScaleRgbToPixel(const sPixelFormat& format, uint8_t red, uint8_t green, uint8_t blue)
{
    // Multiplying before dividing keeps the fraction until the end, then drops it: 128 in a 5-bit
    // channel is 128 * 31 / 255 = 15, and 255 reaches exactly 31.
    return (static_cast<uint32_t>(blue * format.BlueMax / 255) << format.BlueShift) |
           (static_cast<uint32_t>(green * format.GreenMax / 255) << format.GreenShift) |
           (static_cast<uint32_t>(red * format.RedMax / 255) << format.RedShift);
}

uint32_t ArgbToPixel16(const sPixelFormat& format, uint32_t argb)
{
    uint32_t pixel = ScaleRgbToPixel(format, static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                     static_cast<uint8_t>(argb));
    // With A1R5G5B5, 0x80FF0000 gives red 0x7C00 plus alpha 0x8000, that is 0xFC00; at alpha 127
    // the pixel stays 0x7C00.
    if (format.AlphaMax && (argb >> 24) >= 128) {
        pixel |= static_cast<uint32_t>(format.AlphaMax) << format.AlphaShift;
    }
    return pixel;
}

uint32_t Convert24To16(const sPixelFormat& format, uint8_t blue, uint8_t green, uint8_t red,
                       const uint8_t transparentBgr[3], uint32_t transparentPixel)
{
    // The test runs on the 24-bit bytes because several colours scale to the same 16-bit pixel,
    // and only the exact one is to become transparent.
    if (blue == transparentBgr[0] && green == transparentBgr[1] && red == transparentBgr[2]) {
        return transparentPixel;
    }
    uint32_t pixel = ScaleRgbToPixel(format, red, green, blue);
    if (pixel == transparentPixel) {
        const int32_t b = static_cast<int32_t>(pixel >> format.BlueShift) & format.BlueMax;
        // Stepping down at full blue avoids a carry into the next channel. In R5G6B5 a collision
        // on 0xF81F becomes 0xF81E, and one on 0 becomes 1. The step is a step of blue only while
        // BlueShift is 0.
        pixel = b == format.BlueMax ? pixel - 1 : pixel + 1;
    }
    return pixel;
}

uint32_t SurfaceToDisplay16(uint32_t pixel, const sPixelFormat& surface, const sPixelFormat& display)
{
    const uint32_t r = (pixel >> surface.RedShift) & surface.RedMax;
    const uint32_t g = (pixel >> surface.GreenShift) & surface.GreenMax;
    const uint32_t b = (pixel >> surface.BlueShift) & surface.BlueMax;
    // Doubling takes green from 5 to 6 bits, so full green lands on 62, not 63: white 0x7FFF
    // becomes 0xFFDF. The alpha bit is dropped.
    return (r << display.RedShift) | ((g * 2) << display.GreenShift) | (b << display.BlueShift);
}

uint8_t PaletteEntryFlags(int32_t index)
{
    return (index < 10 || index > 245) ? kPcExplicit : kPcReserved;
}
