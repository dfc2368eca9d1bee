#pragma once
// Draws one graphic cell of the project's images, with its mark: the
// pictures of blocks, characters and items on the stage, in the palettes
// and in the data editors.

#include <cstdint>

#include "editor/stage/GraphicCell.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "framework/WindowLayout.h"
#include "framework/win32/GdiSurface.h"
#include "framework/win32/Window.h"

// Graphic cells of the editor's images put on a GDI surface.
class cSurfaceCanvas : public iCellCanvas {
public:
    cSurfaceCanvas(cGdiSurface& surface, const cEditorImages& images) : m_Surface(surface), m_Images(images) {}
    void Put(int32_t x, int32_t y, const sGraphicBlit& blit) override;
    bool OwnBitmapRow(int32_t n, sOwnBitmapRow& row) const override
    {
        return OwnBitmapRowOf(m_Images.OwnRows(), n, row);
    }

private:
    cGdiSurface& m_Surface;
    const cEditorImages& m_Images;
};

// The cell's graphic at (x, y): 32 x 32, or with bHalf 16 x 16 in the
// cell's top-right quarter. Nothing for graphic number 0.
void DrawBlockGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdBlock& block,
                      bool bHalf);
void DrawCharaGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdChara& chara,
                      bool bHalf);
void DrawItemGraphic(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y, const cEdItem& item,
                     bool bHalf);

// An owner-drawn view item painted from the view surface.
void BlitView(HDC hDC, const cGdiSurface& view, const sSize& size);

// What a palette window answers alike before its own handling: its close
// box does nothing and its owner-drawn view item (viewId) is painted from
// its view surface once it is ready. True when msg was taken.
bool TakePaletteViewMessage(const cWindow& window, uint16_t viewId, UINT msg, WPARAM wParam, LPARAM lParam);
