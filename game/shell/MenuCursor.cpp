/*
 * Moves the menu cursor by a direction word and works out where its picture goes. Both movements
 * change the top level of the stack in place, so the levels below keep their positions. Grids wrap
 * round at their edges, while lists stop at their ends and scroll a window whose top the caller
 * keeps.
 */
#include "game/shell/MenuCursor.h"

#include <algorithm>

namespace {

enum : uint16_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// Handles a single step past an edge and is no modulo: with 4 rows, -1 gives 3, and both 4 and 9
// give 0.
int32_t Wrap(int32_t value, int32_t count)
{
    if (value < 0) {
        return count - 1;
    }
    return value >= count ? 0 : value;
}

}  // namespace

void cMenuCursor::Reset()
{
    if (m_Levels.empty()) {
        m_Levels.push_back(sMenuLevel());
    }
    m_Levels.resize(1);
    m_Levels[0] = sMenuLevel();
}

sMenuLevel& cMenuCursor::Level()
{
    if (m_Levels.empty()) {
        m_Levels.push_back(sMenuLevel());
    }
    return m_Levels.back();
}

void cMenuCursor::MoveGrid(uint16_t dir, const sMenuGrid& grid)
{
    if (grid.Columns < 0 || grid.Rows < 0) {
        return;
    }
    sMenuLevel& level = Level();
    // Opposite keys do not cancel out: left wins over right, and up over down. The two axes are
    // independent, so a diagonal moves both.
    if (dir & kLeft) {
        --level.Column;
    } else if (dir & kRight) {
        ++level.Column;
    }
    if (dir & kUp) {
        --level.Row;
    } else if (dir & kDown) {
        ++level.Row;
    }
    level.Row = Wrap(level.Row, grid.Rows);
    level.Column = Wrap(level.Column, grid.Columns);
    level.X = grid.X + grid.StepX * level.Column;
    level.Y = grid.Y + grid.StepY * level.Row;
}

void cMenuCursor::MoveList(uint16_t dir, int32_t& top, const sMenuList& list)
{
    sMenuLevel& level = Level();
    int32_t& index = list.bUseRow ? level.Row : level.Column;
    if (dir & kUp) {
        // On the first line shown the window moves along with the index; elsewhere only the index
        // moves.
        if (index - top < 1) {
            --top;
        }
        --index;
    } else if (dir & kDown) {
        if (index - top >= list.Visible - 1) {
            ++top;
        }
        ++index;
    }
    if (list.bPaging) {
        // A page is one line short of the window, so one entry stays in view. With 10 lines shown,
        // top 0 and index 3 become 9 and 12, on the same screen line. Once the window is at its
        // end, a further press jumps to the last entry.
        const int32_t page = list.Visible - 1;
        if (dir & kRight) {
            if (top == list.Count - list.Visible) {
                index = list.Count - 1;
            } else {
                top += page;
                index += page;
            }
        } else if (dir & kLeft) {
            if (top != 0) {
                top -= page;
                index -= page;
            } else {
                index = 0;
            }
        }
    }
    // The steps above may overshoot, and these clamps put that right. An empty list, or one
    // shorter than its window, gets a top of 0.
    index = std::clamp(index, 0, std::max(list.Count - 1, 0));
    top = std::clamp(top, 0, std::max(list.Count - list.Visible, 0));
    const int32_t moving = list.Origin + list.Pitch * (index - top);
    level.X = list.bUseRow ? list.Fixed : moving;
    level.Y = list.bUseRow ? moving : list.Fixed;
}

int32_t CursorSoundCount(uint16_t dir, int32_t axes)
{
    int32_t count = 0;
    if ((axes & 1) && (dir & (kLeft | kRight))) {
        ++count;
    }
    if ((axes & 2) && (dir & (kUp | kDown))) {
        ++count;
    }
    return count;
}
