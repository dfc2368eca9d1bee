#pragma once
// Whole surfaces mixed with a plain colour where no palette can do it: the
// DirectDraw direct-colour fade step, and the Direct3D tint of the play
// screen. Each refuses the other back end with an error-log line.

#include <cstdint>

#include "game/engine/PixelRules.h"

// DirectDraw 16/32-bit: every pixel of lpSD composed from the same place of
// source and the colour, level 256 the source, 0 the colour.
bool DDFade_UnPal(DDSURFACEDATA* lpSD, int32_t level, uint8_t red, uint8_t green, uint8_t blue, DDSURFACEDATA* source);
// Direct3D: the rectangle moved toward the colour; nAlpha 255 keeps the
// picture, 0 gives the colour.
bool DDChangeColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight, int32_t nAlpha,
                   uint8_t bRed, uint8_t bGreen, uint8_t bBlue);

// The pixel rules: the fade of source pixel s at the level (keep supplies the
// fourth byte of a 32-bit pixel), and the tint of pixel p.
uint32_t FadePixel(const sPixelRules& rules, uint32_t s, uint32_t keep, int32_t level, const sPalEntry& colour);
uint32_t TintPixel(const sPixelRules& rules, uint32_t p, int32_t nAlpha, const sPalEntry& colour);
// The same over plain buffers: every pixel of dest from source; the
// rectangle of dest (the part inside it).
void FadePixels(const sPixelRules& rules, sPixelBuffer& dest, const sPixelBuffer& source, int32_t level,
                const sPalEntry& colour);
void TintPixels(const sPixelRules& rules, sPixelBuffer& dest, const sDrawRect& rect, int32_t nAlpha,
                const sPalEntry& colour);
