#include "game/play/BlockDraw.h"

#include "data/records/EdBlock.h"
#include "game/engine/Draw.h"
#include "game/actors/ImageSrc.h"
#include "game/play/PlayContext.h"

namespace {

constexpr uint8_t kMarkShown = 1;

}  // namespace

void DrawBlockCell(DDSURFACEDATA* lpTarget, const cEdBlock& block, int32_t x, int32_t y)
{
    cImageSrc src;
    src.Resolve(kResolvePlain, block.m_GraphicKind, block.m_GraphicNo, block.m_Frame, nullptr, 0);
    DDBlt(lpTarget, x, y, 32, 32, src.m_pPicture, src.m_X, src.m_Y, kBltKeyed);
    if (block.m_MarkMode == kMarkShown) {
        DDBlt(lpTarget, x, y, 32, 32, Play().Surfaces().Row(kSurfaceMark), SheetCellX(block.m_MarkNo),
              SheetCellY(block.m_MarkNo), kBltKeyed);
    }
}
