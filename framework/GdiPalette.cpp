/*
 * Keeps the one palette and the transparent colours that picture loading shares, and fills colour
 * tables from BMP files.
 */
#include "framework/GdiPalette.h"

#include <algorithm>
#include <vector>

namespace {

// Gives the lowest index when a colour occurs more than once.
int FindEntry(const sPaletteEntry entries[256], uint8_t red, uint8_t green, uint8_t blue)
{
    for (int i = 0; i < 256; ++i) {
        if (entries[i].Red == red && entries[i].Green == green && entries[i].Blue == blue) {
            return i;
        }
    }
    return -1;
}

}  // namespace

sGdiPalette& GdiPalette()
{
    static sGdiPalette s_Palette;
    return s_Palette;
}

int LoadPalette(const std::string& path)
{
    return ReadBmpPalette(GdiPalette().Entries, path);
}

int ReadBmpPalette(sPaletteEntry out[256], const std::string& path)
{
    std::vector<uint8_t> bytes;
    // Read into a local table first, so that out is untouched when the read fails partway.
    sPaletteEntry table[256];
    if (ReadBmpBytes(path, bytes) != eBmpResult::Ok || !ReadBmpColorTable(bytes.data(), bytes.size(), table)) {
        return 0;
    }
    std::copy(table, table + 256, out);
    return 1;
}

void SetTransparentColor(uint32_t colour)
{
    sGdiPalette& palette = GdiPalette();
    palette.TransparentColor = colour;
    // Red is the low byte: 0x000000FF looks for 255, 0, 0. The search covers the entries held now,
    // so a palette loaded later does not move the index.
    int index = FindEntry(palette.Entries, static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                          static_cast<uint8_t>(colour >> 16));
    if (index >= 0) {
        palette.TransparentIndex = index;
    }
}

void SetTransparentRGB(const uint8_t bgr[3])
{
    std::copy(bgr, bgr + 3, GdiPalette().TransparentRGB);
}

void BuildSurfaceColorTable(const sPaletteEntry palette[256], sPaletteEntry out[256])
{
    std::copy(palette, palette + 256, out);
    // Both ends are fixed whatever colours the palette holds there.
    out[0] = sPaletteEntry{0, 0, 0, 0};
    out[255] = sPaletteEntry{255, 255, 255, 0};
}
