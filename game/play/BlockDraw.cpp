#include "game/play/BlockDraw.h"

#include "data/records/EdBlock.h"
#include "game/play/PlayCanvas.h"

namespace {

constexpr uint8_t kMarkShown = 1;

}  // namespace

void DrawBlockCell(cPlayCanvas& canvas, const cEdBlock& block, int32_t x, int32_t y)
{
    if (block.m_GraphicKind == 0) {
        canvas.Blit(x, y, 32, 32, kSurfaceBlock, SheetCellX(block.m_GraphicNo), SheetCellY(block.m_GraphicNo));
    } else {
        canvas.DrawGraphic(x, y, block.m_GraphicKind, block.m_GraphicNo, block.m_Frame);
    }
    if (block.m_MarkMode == kMarkShown) {
        canvas.Blit(x, y, 32, 32, kSurfaceMark, SheetCellX(block.m_MarkNo), SheetCellY(block.m_MarkNo));
    }
}
