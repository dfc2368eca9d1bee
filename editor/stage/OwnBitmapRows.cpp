/*
 * Copies the giant flag and size of one bitmap row, leaving the output unchanged when the number
 * is out of range.
 */
#include "editor/stage/GraphicCell.h"

bool OwnBitmapRowOf(const cCheckedVector<cDbBmpCharaExc>& rows, int32_t n, sOwnBitmapRow& row)
{
    if (n < 0 || static_cast<size_t>(n) >= rows.size()) {
        return false;
    }
    row.bGiant = rows[static_cast<size_t>(n)].m_bGiant != 0;
    row.GiantSize = rows[static_cast<size_t>(n)].m_nGiantSize;
    return true;
}
