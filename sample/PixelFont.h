#pragma once
// A 5 x 7 pixel font of capitals, digits and a little punctuation, for the
// words drawn into the sample pictures (title, banners, menus, key caps).

#include <cstdint>
#include <string>

#include "sample/PixelCanvas.h"

struct sTextStyle {
    uint8_t Color;
    int32_t Scale = 1;      // each font pixel becomes scale x scale
    uint8_t Shadow = kTransparent;  // drawn down and right, when set
    int32_t Gap = -1;       // pixels between characters; -1: one font pixel
    int32_t ShadowOffset = -1;  // pixels down and right; -1: one font pixel
};

constexpr int32_t kGlyphWidth = 5;
constexpr int32_t kGlyphHeight = 7;

// Width of a text: each character and the gap after it, less the last gap.
int32_t TextWidth(const std::string& text, const sTextStyle& style);
void DrawText(cPixelCanvas& canvas, int32_t x, int32_t y, const std::string& text, const sTextStyle& style);
// Centred on x.
void DrawTextCentred(cPixelCanvas& canvas, int32_t cx, int32_t y, const std::string& text, const sTextStyle& style);
