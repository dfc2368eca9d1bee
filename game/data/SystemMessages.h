#pragma once
// The system prompts and short menus whose lines are terms of the system
// settings (m_strlTerms), drawn in a message box in the 16-dot font, one
// line per term, each character a 16 x 16 cell.

#include <cstdint>

class Font;
class cSystemData;
struct DDSURFACEDATA;

// Whether each line starts with an empty cell for a menu cursor.
enum class eMessageCursor : int32_t { None = 0, Column = 1 };

// The lines of a box: Count terms from term First on.
struct sMessageLines {
    int32_t First = 0;
    int32_t Count = 0;
    eMessageCursor Cursor = eMessageCursor::None;
};

// The left edge of a box holding those lines centred on x.
int32_t CenterTextX(const cSystemData& system, int32_t x, const sMessageLines& lines);
// Those lines in a box at (x, y), drawn as they stand (a "%" is shown).
void DrawSystemMessage(const cSystemData& system, Font& font, DDSURFACEDATA* lpTarget, int32_t x, int32_t y,
                       const sMessageLines& lines);
