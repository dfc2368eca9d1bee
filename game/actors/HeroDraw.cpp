// What the hero adds to the drawing of a character: the hit rectangles
// shown for checking, the sight mask, and the icon of an item just taken.

#include <algorithm>

#include "game/actors/Player.h"
#include "game/field/PlayCanvas.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageOverlays.h"
#include "game/actors/StageScreen.h"

namespace {

enum : int32_t { kShowHidden = 0, kShowFilled = 1, kShowFrame = 2 };
enum : int32_t { kHitBlock = 0, kHitBody = 1, kHitItem = 2, kHitShot = 3 };
// Sight kinds whose hole lies ahead of the hero.
enum : int32_t { kSightCircleAhead = 2, kSightSquareAhead = 4 };
constexpr int32_t kBlinkPeriod = 32;

}  // namespace

void cPlayer::DrawHitBoxes(cPlayCanvas& canvas, bool bFixedColours)
{
    for (sHitDisplay& d : m_HitDisplay) {
        if (d.Mode == kShowHidden) {
            continue;
        }
        d.X = m_DrawRect.Left + m_DrawOffX;
        d.Y = m_DrawRect.Top + m_DrawOffY;
        switch (d.Kind) {
        case kHitBody: d.X += m_BodyBox.X; d.Y += m_BodyBox.Y; break;
        case kHitItem: d.X += m_ItemBoxScaled[0]; d.Y += m_ItemBoxScaled[1]; break;
        case kHitShot: d.X += m_ShotBox.X; d.Y += m_ShotBox.Y; break;
        default: break;
        }
        const int32_t colour = bFixedColours ? d.Colour : d.Colour + (d.Blink >> 3);
        if (d.Mode == kShowFilled) {
            canvas.FillRect(d.X, d.Y, d.W, d.H, colour);
        } else {
            canvas.DrawFrame(d.X, d.Y, d.W, d.H, colour);
        }
        d.Blink = (d.Blink + 1) % kBlinkPeriod;
    }
}

void cPlayer::DrawSight(iStageScreen& screen, cPlayCanvas& canvas)
{
    const int32_t kind = m_Chara.m_ViewMode;
    if (kind == 0) {
        return;
    }
    int32_t sx = (screen.SightWidth() >> 1) - (m_DrawW >> 1) - m_DrawRect.Left;
    const int32_t sy = (screen.SightHeight() >> 1) - (m_DrawH >> 1) - m_DrawRect.Top;
    if (kind == kSightCircleAhead || kind == kSightSquareAhead) {
        const int32_t s = FacingSign();
        sx += s * (m_DrawW >> 1) - s * m_SightRadius;
    }
    // A mask smaller than the screen is taken from its corner.
    const int32_t x = std::max(0, std::min(sx, screen.SightWidth() - kViewWidth));
    const int32_t y = std::max(0, std::min(sy, screen.SightHeight() - kViewHeight));
    canvas.Blit(0, 0, {kSurfaceSightMask, x, y, kViewWidth, kViewHeight});
}

void cPlayer::ShowItemIcon(iStageOverlays& overlays, int32_t kind, int32_t number, int32_t frame)
{
    overlays.ShowItemIcon(m_Id, kind, number, frame);
}
