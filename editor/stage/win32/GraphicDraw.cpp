/*
 * Puts graphic cells of the editor's images on a GDI surface and paints owner-drawn views from
 * such surfaces. The three Draw functions wrap surface and images in a short-lived cSurfaceCanvas
 * and hand it to the cell routine of their kind, which works through the iCellCanvas interface.
 */
#include "editor/stage/win32/GraphicDraw.h"

void cSurfaceCanvas::Put(int32_t x, int32_t y, const sGraphicBlit& blit)
{
    const cGdiSurface* pSource = m_Images.SourceOf(blit);
    // A blit whose image is missing or has no device context is skipped, so the cell keeps what
    // lay beneath.
    if (!pSource || !pSource->Dc()) {
        return;
    }
    // Equal sizes are copied one to one; a 32 x 32 source for a 16 x 16 target takes the
    // stretching branch.
    if (blit.SourceWidth == blit.Width && blit.SourceHeight == blit.Height) {
        m_Surface.Blt(x + blit.X, y + blit.Y, blit.Width, blit.Height, *pSource, blit.SourceX, blit.SourceY);
    } else {
        m_Surface.StretchBlt(x + blit.X, y + blit.Y, blit.Width, blit.Height, *pSource, blit.SourceX, blit.SourceY,
                             blit.SourceWidth, blit.SourceHeight);
    }
}

void DrawBlockGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdBlock& block,
                      bool bHalf)
{
    cSurfaceCanvas canvas(surface, images);
    PutBlockGraphic(canvas, x, y, block, bHalf);
}

void DrawCharaGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdChara& chara,
                      bool bHalf)
{
    cSurfaceCanvas canvas(surface, images);
    PutCharaGraphic(canvas, x, y, chara, bHalf);
}

void DrawItemGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdItem& item,
                     bool bHalf)
{
    cSurfaceCanvas canvas(surface, images);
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
    // For WM_DRAWITEM, wParam is the control's id, so other owner-drawn items fall through to the
    // caller.
    if (msg == WM_DRAWITEM && wParam == viewId && window.m_bReady) {
        BlitView(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC, window.m_ViewSurface, window.m_Layout.m_View);
        return true;
    }
    return false;
}
