// The icon of the item a stage character carries, blinking over its head.

#include "game/actors/Chara.h"
#include "game/field/PlayCanvas.h"

namespace {

// Shown from frame 64 to 95 of every 96.
constexpr int32_t kIconShownFrom = 64;
constexpr int32_t kIconCycle = 96;

}  // namespace

void cChara::DrawCarriedItemIcon(cPlayCanvas& canvas)
{
    if (!m_Carried.m_bCarried || !m_bOnScreen || m_Chara.m_Transparent || m_Carried.m_Item.m_Transparent) {
        return;
    }
    if (++m_IconCounter >= kIconCycle) {
        m_IconCounter = 0;
    }
    if (m_IconCounter >= kIconShownFrom) {
        const cEdItem& item = m_Carried.m_Item;
        const int32_t x = m_DrawRect.Left + (m_DrawW >> 1) - (m_Carried.m_DrawW >> 2);
        const int32_t y = m_DrawRect.Top - (m_Carried.m_DrawH >> 1);
        canvas.DrawGraphicHalf(x, y, item.m_GraphicKind, item.m_GraphicNo, item.m_Frame);
    }
}
