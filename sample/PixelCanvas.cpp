/*
 * Draws into an array of palette indexes and turns it into a bitmap file. The drawing steps end in
 * Set, which drops pixels outside the picture, and reading goes through At, which gives
 * kTransparent there, so shapes may hang over the edges. Colours come in only at EncodeBmp; until
 * then a pixel is just an index. cNoise is separate and supplies repeatable numbers.
 */
#include "sample/PixelCanvas.h"

#include <algorithm>
#include <cstddef>

#include "framework/BmpWrite.h"

namespace {

// The first entry wins when a symbol is listed twice; null means the symbol has no ink.
const sInk* FindInk(const cLegend& legend, char symbol)
{
    for (const sInk& ink : legend) {
        if (ink.Symbol == symbol) {
            return &ink;
        }
    }
    return nullptr;
}

}  // namespace

cPixelCanvas::cPixelCanvas(int32_t width, int32_t height, uint8_t fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill)
{
}

uint8_t cPixelCanvas::At(int32_t x, int32_t y) const
{
    // A keyed Copy skips what it reads out here, while an unkeyed one writes it as transparent
    // pixels.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return kTransparent;
    }
    return m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)];
}

void cPixelCanvas::Set(int32_t x, int32_t y, uint8_t index)
{
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)] = index;
    }
}

void cPixelCanvas::FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t index)
{
    // Clipping the loop bounds avoids walking far outside: x -2 with width 5 visits columns 0 to
    // 2. An empty or negative size draws nothing.
    for (int32_t row = std::max(y, 0); row < std::min(y + height, m_Height); ++row) {
        for (int32_t col = std::max(x, 0); col < std::min(x + width, m_Width); ++col) {
            Set(col, row, index);
        }
    }
}

void cPixelCanvas::FrameRect(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t index)
{
    FillRect(x, y, width, 1, index);
    FillRect(x, y + height - 1, width, 1, index);
    FillRect(x, y, 1, height, index);
    FillRect(x + width - 1, y, 1, height, index);
}

void cPixelCanvas::FillDisc(int32_t cx, int32_t cy, int32_t radius, uint8_t index)
{
    for (int32_t dy = -radius; dy <= radius; ++dy) {
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            // Compares squares, so no root is needed. With radius 2, the offset 2, 0 is inside (4
            // <= 4) and 2, 1 is outside (5 > 4). Radius 0 sets a single pixel.
            if (dx * dx + dy * dy <= radius * radius) {
                Set(cx + dx, cy + dy, index);
            }
        }
    }
}

void cPixelCanvas::Copy(const cPixelCanvas& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                        int32_t x, int32_t y, bool bKeyed)
{
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t col = 0; col < width; ++col) {
            // Pixels are read and written one by one from the top left. If source is this same
            // picture, a target overlapping to the right or below would read pixels already
            // overwritten.
            const uint8_t index = source.At(sx + col, sy + row);
            if (!bKeyed || index != kTransparent) {
                Set(x + col, y + row, index);
            }
        }
    }
}

void cPixelCanvas::MirrorRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    for (int32_t row = y; row < y + height; ++row) {
        // Swaps pairs up to the middle: width 5 swaps columns 0 with 4 and 1 with 3, and column 2
        // stays. A pixel whose partner lies outside the picture becomes transparent.
        for (int32_t col = 0; col < width / 2; ++col) {
            const uint8_t left = At(x + col, row);
            Set(x + col, row, At(x + width - 1 - col, row));
            Set(x + width - 1 - col, row, left);
        }
    }
}

void cPixelCanvas::Art(int32_t x, int32_t y, std::initializer_list<const char*> rows, const cLegend& legend,
                       int32_t scale)
{
    Art(x, y, std::vector<const char*>(rows), legend, scale);
}

void cPixelCanvas::Art(int32_t x, int32_t y, const std::vector<const char*>& rows, const cLegend& legend,
                       int32_t scale)
{
    for (size_t row = 0; row < rows.size(); ++row) {
        // Each row runs to its own end, so rows may differ in length. At x 10 and scale 2, the
        // symbol in column 3 fills columns 16 and 17.
        for (int32_t col = 0; rows[row][col] != '\0'; ++col) {
            if (const sInk* pInk = FindInk(legend, rows[row][col])) {
                FillRect(x + col * scale, y + static_cast<int32_t>(row) * scale, scale, scale, pInk->Index);
            }
        }
    }
}

std::vector<uint8_t> cPixelCanvas::EncodeBmp(const cColorTable& colors) const
{
    cPixelImage image;
    if (!image.Create(m_Width, m_Height, 8)) {
        // An empty result tells the caller that the image could not be made.
        return {};
    }
    const sPixelView view = image.View();
    for (int32_t y = 0; y < m_Height; ++y) {
        // Copied row by row, because the view decides where each row starts.
        std::copy_n(m_Pixels.begin() + static_cast<ptrdiff_t>(y) * m_Width, m_Width, view.Row(y));
    }
    sPaletteEntry table[256];
    for (size_t i = 0; i < colors.size(); ++i) {
        // A bitmap's colour table holds blue, green, red and a zero byte, in that order.
        table[i] = sPaletteEntry{colors[i].Blue, colors[i].Green, colors[i].Red, 0};
    }
    // The leading :: is needed to reach the free function, which the method of the same name
    // hides.
    return ::EncodeBmp(view, table);
}

// The state changes on each call, even for a range of 0. It must not be 0, since xorshift would
// then give 0 for good; the constructor turns a seed of 0 into 1.
int32_t cNoise::Next(int32_t range)
{
    // xorshift32
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    // From seed 1 the first state is 270369, so a range of 10 gives 9.
    return range > 0 ? static_cast<int32_t>(m_State % static_cast<uint32_t>(range)) : 0;
}
