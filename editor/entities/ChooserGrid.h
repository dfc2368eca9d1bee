#pragma once
// The grid of the graphic chooser: 8 columns of 15 cells of 32 x 32
// pixels, numbered down the columns (cell = column x 15 + row), the
// numbering of graphic numbers in the project's images.

#include <cstdint>

constexpr int32_t kChooserCell = 32;
constexpr int32_t kChooserRows = 15;
constexpr int32_t kChooserColumns = 8;
constexpr int32_t kChooserWidth = kChooserCell * kChooserColumns;  // 256
constexpr int32_t kChooserHeight = kChooserCell * kChooserRows;    // 480

// The cell under a point of the chooser's area, kept inside the grid.
int32_t ChooserCellAt(int32_t x, int32_t y);

struct sChooserFrame {
    int32_t X;
    int32_t Y;
};
// The top-left corner of a cell's frame.
sChooserFrame ChooserFrameOf(int32_t cell);

// The chooser sheet of a graphic kind: 1 characters, 2 items, 3 shots; -1
// for kind 4 (専用bmp, no sheet); blocks (0) for the rest.
int32_t ChooserSheetOfKind(int32_t graphicKind);
