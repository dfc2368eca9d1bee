// Drawing of items and shots at their draw rectangles.

#include "game/actors/ItemActor.h"
#include "game/actors/ShotActor.h"
#include "game/engine/Draw.h"
#include "game/actors/ImageSrc.h"
#include "game/field/PlaySurfaces.h"
#include "game/field/StageData.h"

namespace {

constexpr uint8_t kIconShown = 1;
constexpr int32_t kShotSheetCell = 16;

// Values of 1 and below all give 1, so an item with no enlargement set still draws at its base
// size.
int32_t ItemZoom(int32_t giant)
{
    return giant > 1 ? giant : 1;
}

}  // namespace

void cItemActor::Draw(const sPlaySurfaces& surfaces, const cStageData& data, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    // Leaving here also skips Advance below, so a hidden item's animation does not step through
    // this method.
    if (m_Item.m_Transparent) {
        return;
    }
    // Advance is called once per unfrozen draw, so the pace follows the number of Draw calls; a
    // frozen item only reads its current frame.
    const int32_t frame = bFrozen ? m_Anime.FrameNumber() : m_Anime.Advance();
    cImageSrc src;
    src.Resolve(surfaces, data.Database(), kResolveItem, {m_Item.m_GraphicKind, m_Graphic, m_Item.m_Frame}, this, frame);
    const int32_t zoom = ItemZoom(m_Item.m_Giant);
    // A sized source may already be enlarged: with zoom 2 and m_Scale 2 it is copied as it is,
    // while with m_Scale 1 it is stretched from the base size.
    if (src.m_bSized ? zoom != src.m_Scale : zoom > 1) {
        DDBltStretch(lpTarget, m_DrawRect.Left, m_DrawRect.Top, m_DrawW, m_DrawH, src.m_pPicture, src.m_X, src.m_Y,
                     m_BaseDrawW * src.m_Scale, m_BaseDrawH * src.m_Scale, kBltKeyed);
    } else {
        DDBlt(lpTarget, m_DrawRect.Left, m_DrawRect.Top, m_DrawW, m_DrawH, src.m_pPicture, src.m_X, src.m_Y,
              kBltKeyed);
    }
    if (m_Item.m_MarkMode != kIconShown) {
        return;
    }
    const sPlaySurfaces& s = surfaces;
    // Marks are 32 pixels square and run down the sheet, 15 to a column: mark 17 lies at x 32, y
    // 64.
    const int32_t mx = m_Item.m_MarkNo / 15 * 32;
    const int32_t my = m_Item.m_MarkNo % 15 * 32;
    if (zoom == 1) {
        DDBlt(lpTarget, m_DrawRect.Left, m_DrawRect.Top, 32, 32, s.Row(kSurfaceMark), mx, my, kBltKeyed);
    } else {
        DDBltStretch(lpTarget, m_DrawRect.Left, m_DrawRect.Top, m_DrawW, m_DrawH, s.Row(kSurfaceMarkCopy), mx, my,
                     m_BaseDrawW, m_BaseDrawH, kBltKeyed);
    }
}

void cShotActor::Draw(const sPlaySurfaces& surfaces, const cStageData& data, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    if (m_Shot.m_Transparent) {
        return;
    }
    const sPlaySurfaces& s = surfaces;
    const int32_t x = m_DrawRect.Left;
    const int32_t y = m_DrawRect.Top;
    if (m_bSword) {
        const sSwordSource src = SwordSource(data);
        DDSURFACEDATA* lpSword = sPlaySurfaces::At(s.pSword, src.Surface);
        if (src.bStretch) {
            DDBltStretch(lpTarget, x, y, m_DrawW, m_DrawH, lpSword, src.X, src.Y, src.W, src.H, kBltKeyed);
        } else {
            DDBlt(lpTarget, x, y, src.W, src.H, lpSword, src.X, src.Y, kBltKeyed);
        }
        return;
    }
    const int32_t frame = (bFrozen ? m_Anime.FrameNumber() : m_Anime.Advance()) & 1;
    // Each run of 30 graphics takes two 16-pixel columns, one per frame: graphic 31 at frame 1
    // reads x 48, y 16.
    const int32_t sx = (m_Graphic / 30 * 2 + frame) * kShotSheetCell;
    const int32_t sy = m_Graphic % 30 * kShotSheetCell;
    // Both sheets are read at the same sx and sy, so their cells must be laid out alike.
    DDSURFACEDATA* sheet = s.Row(m_bFacing ? kSurfaceShotMirrored : kSurfaceShot);
    if (Zoom() == 1) {
        DDBlt(lpTarget, x, y, kShotSheetCell, kShotSheetCell, sheet, sx, sy, kBltKeyed);
    } else {
        DDBltStretch(lpTarget, x, y, m_DrawW, m_DrawH, sheet, sx, sy, kShotSheetCell, kShotSheetCell, kBltKeyed);
    }
}
