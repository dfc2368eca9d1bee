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

void PutOnSurface(cGdiSurface& surface, int32_t x, int32_t y, const sGraphicBlit& blit)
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

}  // namespace

void cSurfaceCanvas::Put(int32_t x, int32_t y, const sGraphicBlit& blit)
{
    PutOnSurface(m_Surface, x, y, blit);
}

void DrawBlockGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdBlock& block, bool bHalf)
{
    cSurfaceCanvas canvas(surface);
    PutBlockGraphic(canvas, x, y, block, bHalf);
}

void DrawCharaGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdChara& chara, bool bHalf)
{
    cSurfaceCanvas canvas(surface);
    PutCharaGraphic(canvas, x, y, chara, bHalf);
}

void DrawItemGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdItem& item, bool bHalf)
{
    cSurfaceCanvas canvas(surface);
    PutItemGraphic(canvas, x, y, item, bHalf);
}

void BlitView(HDC hDC, const cGdiSurface& view, const sSize& size)
{
    if (hDC && view.Dc()) {
        BitBlt(hDC, 0, 0, size.Width, size.Height, view.Dc(), 0, 0, SRCCOPY);
    }
}

bool TakePaletteViewMessage(const cWindow& window, uint16_t viewId, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE) {
        return true;
    }
    if (msg == WM_DRAWITEM && wParam == viewId && window.m_bReady) {
        BlitView(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC, window.m_ViewSurface, window.m_Layout.m_View);
        return true;
    }
    return false;
}
