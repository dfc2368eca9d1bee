#pragma once
// The one cursor of every menu of the game. It keeps one position per menu
// level, so that a menu opened over another gives the one below its place
// back when it closes. A level is four numbers: column, row, and the x and
// y at which the cursor picture is drawn. The movements read player 1's
// direction word after its key repeat: 1 left, 2 right, 4 up, 8 down.

#include <cstdint>

#include "framework/SnapshotStack.h"

struct sMenuLevel {
    int32_t Column = 0;
    int32_t Row = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

// A grid of Columns x Rows cells: the first at (X, Y), the others
// (StepX, StepY) apart. A menu of lines is one column.
struct sMenuGrid {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t StepX = 0;
    int32_t StepY = 0;
    int32_t Columns = 1;
    int32_t Rows = 0;
};

// Where a scrolling list is drawn and how it moves.
struct sMenuList {
    bool bUseRow = true;   // the row moves (else the column)
    int32_t Origin = 0;    // the moving coordinate of the top line
    int32_t Pitch = 0;     // between two lines
    int32_t Fixed = 0;     // the other coordinate
    int32_t Visible = 0;   // lines shown
    int32_t Count = 0;     // entries
    bool bPaging = false;  // left and right turn a page
};

class cMenuCursor : public cSnapshotStack<sMenuLevel> {
public:
    // Exactly one level, zeroed.
    void Reset();
    // The current level; a stack never left empty by the menus (Reset
    // gives it its level).
    sMenuLevel& Level();
    int32_t Row() { return Level().Row; }
    int32_t Column() { return Level().Column; }

    // A grid that wraps round. Nothing with a negative number of columns or
    // rows.
    void MoveGrid(uint16_t dir, const sMenuGrid& grid);
    // A list that scrolls: top is the first entry shown (kept by the
    // caller); the index stays within the list, no wrap-around.
    void MoveList(uint16_t dir, int32_t& top, const sMenuList& list);
};

// Which sound the cursor makes for a direction word: axes bit 1 the left
// and right keys, bit 2 the up and down keys; the number of times the
// sound starts this frame (0 to 2).
int32_t CursorSoundCount(uint16_t dir, int32_t axes);
