#include "game/data/SystemMessages.h"

#include <algorithm>
#include <string>

#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "game/engine/Font.h"

namespace {

constexpr int32_t kCell = 16;

// The widest of the terms in characters, one more with a cursor column.
int32_t LineWidth(const cSystemData& system, int32_t first, int32_t count, int32_t bCursor)
{
    int32_t width = 0;
    for (int32_t k = 0; k < count; ++k) {
        width = std::max(width, CountMbChars(system.m_strlTerms.At(first + k)));
    }
    return bCursor ? width + 1 : width;
}

}  // namespace

int32_t CenterTextX(const cSystemData& system, int32_t x, int32_t first, int32_t count, int32_t bCursor)
{
    return x - LineWidth(system, first, count, bCursor) * kCell / 2;
}

void DrawSystemMessage(const cSystemData& system, Font& font, DDSURFACEDATA* lpTarget, int32_t x, int32_t y,
                       int32_t first, int32_t count, int32_t bCursor)
{
    if (count <= 0) {
        return;
    }
    const int32_t width = LineWidth(system, first, count, bCursor);
    std::string text;
    for (int32_t k = 0; k < count; ++k) {
        if (bCursor) {
            text += ' ';
        }
        text += system.m_strlTerms.At(first + k);
        text += '\n';
    }
    font.DrawTextInBox(lpTarget, x, y, width * kCell, count * kCell, text.c_str(), 0);
}
