/*
 * Joins a run of consecutive system terms into one newline-separated text and hands it to the font
 * in a box sized from the widest term.
 */
#include "game/data/SystemMessages.h"

#include <algorithm>
#include <string>

#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "game/engine/Font.h"

namespace {

constexpr int32_t kCell = 16;

// The widest of the terms in characters, one more with a cursor column.
int32_t LineWidth(const cSystemData& system, const sMessageLines& lines)
{
    int32_t width = 0;
    for (int32_t k = 0; k < lines.Count; ++k) {
        width = std::max(width, CountMbChars(system.m_strlTerms.At(lines.First + k)));
    }
    // The extra cell matches the space put before each term when the box is drawn, so the two must
    // change together.
    return lines.Cursor == eMessageCursor::Column ? width + 1 : width;
}

}  // namespace

int32_t CenterTextX(const cSystemData& system, int32_t x, const sMessageLines& lines)
{
    // With a widest term of 5 characters and a cursor column the box is 6 cells or 96 dots wide,
    // so its left edge is x - 48.
    return x - LineWidth(system, lines) * kCell / 2;
}

void DrawSystemMessage(const cSystemData& system, Font& font, DDSURFACEDATA* lpTarget, int32_t x, int32_t y,
                       const sMessageLines& lines)
{
    if (lines.Count <= 0) {
        return;
    }
    const int32_t width = LineWidth(system, lines);
    std::string text;
    for (int32_t k = 0; k < lines.Count; ++k) {
        if (lines.Cursor == eMessageCursor::Column) {
            text += ' ';
        }
        text += system.m_strlTerms.At(lines.First + k);
        text += '\n';
    }
    font.DrawTextInBox(lpTarget, x, y, width * kCell, lines.Count * kCell, text.c_str(), 0);
}
