#include "editor/stage/win32/GraphicDraw.h"

#include "editor/stage/GraphicCell.h"
#include "editor/stage/win32/CharaBmpImages.h"
#include "editor/stage/win32/ProjectLoad.h"

namespace {

const cGdiSurface* SourceOf(const sGraphicBlit& blit)
{
    if (!blit.bOwnBitmap) {
        return blit.Image >= 0 && blit.Image < kEditorImageCount ? &EditorImages()[blit.Image] : nullptr;
    }
    const std::vector<cGdiSurface>& images = CharaBmpImages();
    return blit.Image >= 0 && static_cast<size_t>(blit.Image) < images.size() ? &images[static_cast<size_t>(blit.Image)]
                                                                               : nullptr;
}

void Put(cGdiSurface& surface, int32_t x, int32_t y, const sGraphicBlit& blit)
{
    const cGdiSurface* pSource = SourceOf(blit);
    if (!pSource || !pSource->Dc()) {
        return;
    }
    if (blit.SourceWidth == blit.Width && blit.SourceHeight == blit.Height) {
        surface.Blt(x + blit.X, y + blit.Y, blit.Width, blit.Height, *pSource, blit.SourceX, blit.SourceY);
    } else {
        surface.StretchBlt(x + blit.X, y + blit.Y, blit.Width, blit.Height, *pSource, blit.SourceX, blit.SourceY,
                           blit.SourceWidth, blit.SourceHeight);
    }
}

void DrawCell(cGdiSurface& surface, int32_t x, int32_t y, int32_t kind, int32_t n, int32_t e, bool bCharacter,
              bool bFacesRight, uint8_t markMode, int16_t markNo, bool bHalf)
{
    sOwnBitmapRow row;
    const bool bRow = kind == kGraphicOwnBmp && OwnBitmapRow(n, row);
    sGraphicBlit blit;
    if (!GraphicCellBlit(blit, kind, n, e, bCharacter, bFacesRight, bHalf, bRow ? &row : nullptr)) {
        return;
    }
    Put(surface, x, y, blit);
    if (markMode != 0) {
        Put(surface, x, y, MarkBlit(markNo, bHalf));
    }
}

}  // namespace

void DrawBlockGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdBlock& block, bool bHalf)
{
    DrawCell(surface, x, y, block.m_GraphicKind, block.m_GraphicNo, block.m_Frame, false, false, block.m_MarkMode,
             block.m_MarkNo, bHalf);
}

void DrawCharaGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdChara& chara, bool bHalf)
{
    DrawCell(surface, x, y, chara.m_GraphicKind, chara.m_GraphicNo, chara.m_GraphicShift, true,
             (chara.m_FaceRight & 1) != 0, chara.m_MarkMode, chara.m_MarkNo, bHalf);
}

void DrawItemGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdItem& item, bool bHalf)
{
    DrawCell(surface, x, y, item.m_GraphicKind, item.m_GraphicNo, item.m_Frame, false, false, item.m_MarkMode,
             item.m_MarkNo, bHalf);
}
