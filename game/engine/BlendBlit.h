#pragma once
// Colour blend and half-transparent copies: a picture moved toward a palette
// colour by a level (the colour change effect), and a picture drawn half
// transparent over the destination. Direct3D draws a quad where the device
// can; system-memory textures, DirectDraw and the software display take the
// pixel path.

#include <cstdint>
#include <optional>

#include "game/engine/PixelRules.h"

// The picture (sx, sy, w, h) of src blended toward palette colour colour
// (0-255) of palette by level and drawn at (x, y). Level 0 draws nothing;
// DirectDraw draws a negative level without blending. False only when a
// DirectDraw lock fails.
bool DDBltAlpha(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
                int32_t sy, int32_t flags, const sPalEntry* palette, const uint8_t* table, int32_t colour,
                int32_t level);
// The picture drawn half transparent over the destination.
bool DDBltTranslucent(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                      int32_t sx, int32_t sy, int32_t flags, const uint8_t* table);

// The colour blend: palette colour number Colour of Palette (0-255) mixed
// in Level times (DirectDraw: 0 for a negative level), through the 8-bit
// blend table.
struct sAlphaBlend {
    const sPalEntry* Palette = nullptr;
    const uint8_t* Table = nullptr;
    int32_t Colour = 0;
    int32_t Level = 0;
};

// The pixel rules of the two copies: what source pixel p (over destination
// pixel d) becomes. The colour is the blend's palette entry (in channel
// units on a 16-bit DirectDraw display); the blend's palette is not read.
uint32_t AlphaPixel(const sPixelRules& rules, uint32_t p, uint32_t d, const sPalEntry& colour,
                    const sAlphaBlend& blend);
// Nothing when the pixel is left as it is.
std::optional<uint32_t> TranslucentPixel(const sPixelRules& rules, uint32_t s, uint32_t d, const uint8_t* table,
                                         bool bKeyed);

// The locked paths on plain buffers, pixel by pixel where both lie inside.
void AlphaPixels(const sPixelRules& rules, const sPixelPicture& picture, const sAlphaBlend& blend);
void TranslucentPixels(const sPixelRules& rules, const sPixelPicture& picture, const uint8_t* table);
