/*
 * Converts between chooser points, cell numbers and frame corners, and picks the sheet for a
 * graphic kind.
 */
#include "editor/entities/ChooserGrid.h"

#include <algorithm>

int32_t ChooserCellAt(int32_t x, int32_t y)
{
    // A point outside lands on the nearest edge cell: (300, -5) becomes (255, 0), column 7, row 0,
    // cell 105.
    const int32_t column = std::clamp(x, 0, kChooserWidth - 1) / kChooserCell;
    const int32_t row = std::clamp(y, 0, kChooserHeight - 1) / kChooserCell;
    return column * kChooserRows + row;
}

sChooserFrame ChooserFrameOf(int32_t cell)
{
    return {(cell / kChooserRows) * kChooserCell, (cell % kChooserRows) * kChooserCell};
}

int32_t ChooserSheetOfKind(int32_t graphicKind)
{
    switch (graphicKind) {
    case 1:
    case 2:
    case 3:
        return graphicKind;
    case 4:
        return -1;
    default:
        return 0;
    }
}
