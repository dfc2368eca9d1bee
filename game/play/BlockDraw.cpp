/*
 * Paints one block of the grid by blitting its resolved picture and then, if the block asks for
 * it, its mark over the same 32 x 32 spot.
 */
#include "game/play/BlockDraw.h"

#include "data/records/EdBlock.h"
#include "game/actors/ImageSrc.h"
#include "game/engine/Draw.h"
#include "game/field/PlaySurfaces.h"

namespace {

constexpr uint8_t kMarkShown = 1;

}  // namespace

void DrawBlockCell(const sPlaySurfaces& surfaces, const cDatabase& database, DDSURFACEDATA* lpTarget,
                   const cEdBlock& block, int32_t x, int32_t y)
{
    cImageSrc src;
    src.Resolve(surfaces, database, kResolvePlain, {block.m_GraphicKind, block.m_GraphicNo, block.m_Frame}, nullptr, 0);
    DDBlt(lpTarget, x, y, 32, 32, src.m_pPicture, src.m_X, src.m_Y, kBltKeyed);
    if (block.m_MarkMode == kMarkShown) {
        // Mark 17 is taken from x 32, y 64 of the mark sheet: column 1, row 2.
        DDBlt(lpTarget, x, y, 32, 32, surfaces.Row(kSurfaceMark), SheetCellX(block.m_MarkNo),
              SheetCellY(block.m_MarkNo), kBltKeyed);
    }
}
