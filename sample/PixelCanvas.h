#pragma once
// An 8-bit picture being drawn: palette indexes in rows, top row first, with
// the few drawing steps the sample pictures need and the BMP file they
// become.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "sample/SampleColors.h"

// One symbol of a piece of pixel art and the palette index it stands for.
struct sInk {
    char Symbol;
    uint8_t Index;
};
using cLegend = std::vector<sInk>;

class cPixelCanvas {
public:
    cPixelCanvas(int32_t width, int32_t height, uint8_t fill = kTransparent);

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    uint8_t At(int32_t x, int32_t y) const;

    // Every step clips to the picture.
    void Set(int32_t x, int32_t y, uint8_t index);
    void FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t index);
    // A one-pixel outline inside the rectangle.
    void FrameRect(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t index);
    void FillDisc(int32_t cx, int32_t cy, int32_t radius, uint8_t index);
    // Copies a rectangle of another picture; keyed leaves out its
    // transparent pixels.
    void Copy(const cPixelCanvas& source, int32_t sx, int32_t sy, int32_t width, int32_t height, int32_t x,
              int32_t y, bool bKeyed);
    // The same rectangle turned left to right in place.
    void MirrorRect(int32_t x, int32_t y, int32_t width, int32_t height);
    // Pixel art: one string per row, each symbol a scale x scale square of
    // its ink; symbols the legend lacks ('.' and spaces) are left alone.
    void Art(int32_t x, int32_t y, std::initializer_list<const char*> rows, const cLegend& legend,
             int32_t scale = 1);
    void Art(int32_t x, int32_t y, const std::vector<const char*>& rows, const cLegend& legend, int32_t scale = 1);

    // The picture as an uncompressed 8-bit Windows bitmap with a full
    // 256-entry colour table.
    std::vector<uint8_t> EncodeBmp(const cColorTable& colors) const;

private:
    int32_t m_Width;
    int32_t m_Height;
    std::vector<uint8_t> m_Pixels;
};

// A repeatable stream of pseudo-random numbers for textures.
class cNoise {
public:
    explicit cNoise(uint32_t seed) : m_State(seed ? seed : 1) {}
    // 0 to range - 1.
    int32_t Next(int32_t range);

private:
    uint32_t m_State;
};
