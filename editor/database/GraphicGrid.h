#pragma once
// The grid of the graphic chooser: 8 columns of 15 cells of 32 x 32 pixels,
// numbered down the columns as graphic numbers are, and the sheet each
// graphic kind is chosen from.

#include <cstdint>

constexpr int32_t kGraphicGridColumns = 8;
constexpr int32_t kGraphicGridRows = 15;
constexpr int32_t kGraphicCellPixels = 32;
constexpr int32_t kGraphicGridWidth = kGraphicGridColumns * kGraphicCellPixels;   // 256
constexpr int32_t kGraphicGridHeight = kGraphicGridRows * kGraphicCellPixels;     // 480

// Sheets: 0 blocks, 1 characters, 2 items, 3 shots, 4 marks.
enum eGraphicSheet : int32_t { kSheetBlock, kSheetChara, kSheetItem, kSheetShot, kSheetMark, kGraphicSheetCount };

// The cell under a point of the grid.
inline int32_t GraphicCellAt(int32_t x, int32_t y)
{
    return (x / kGraphicCellPixels) * kGraphicGridRows + y / kGraphicCellPixels;
}
inline int32_t GraphicCellX(int32_t cell)
{
    return (cell / kGraphicGridRows) * kGraphicCellPixels;
}
inline int32_t GraphicCellY(int32_t cell)
{
    return (cell % kGraphicGridRows) * kGraphicCellPixels;
}

// The sheet of a graphic kind (0 ブロック ... 4 専用bmp); -1 for the
// character-specific bitmaps, which have no sheet.
inline int32_t SheetOfGraphicKind(int32_t kind)
{
    switch (kind) {
    case 1: return kSheetChara;
    case 2: return kSheetItem;
    case 3: return kSheetShot;
    case 4: return -1;
    default: return kSheetBlock;
    }
}
