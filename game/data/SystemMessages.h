#pragma once
// The system prompts and short menus whose lines are terms of the system
// settings (m_strlTerms), drawn in a message box in the 16-dot font, one
// line per term, each character a 16 x 16 cell.

#include <cstdint>

class Font;
class cSystemData;
struct DDSURFACEDATA;

// The left edge of a box holding terms first to first + count - 1 (with a
// cursor column when bCursor) centred on x.
int32_t CenterTextX(const cSystemData& system, int32_t x, int32_t first, int32_t count, int32_t bCursor);
// Those terms in a box at (x, y), drawn as they stand (a "%" is shown).
void DrawSystemMessage(const cSystemData& system, Font& font, DDSURFACEDATA* lpTarget, int32_t x, int32_t y,
                       int32_t first, int32_t count, int32_t bCursor);
