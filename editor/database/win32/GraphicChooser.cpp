/*
 * Shows one sheet of graphics in a modal dialog and returns the cell the user clicks. Each message
 * redraws the sheet with the frame under the mouse; a left click writes the cell number through
 * the caller's pointer and ends with IDOK. RunGraphicChooser owns the dialog for the length of the
 * call, and ChooseGraphicOfType first turns a graphic kind into its sheet.
 */
#include "editor/database/win32/GraphicChooser.h"

#include <new>

#include "editor/stage/EditorImages.h"
#include "framework/DeleteAndNull.h"
#include "framework/MessageBoxes.h"

cGraphicChooser::cGraphicChooser(cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner, int32_t* pOut,
                                 int32_t sheet)
    : cDialog(kGraphicChooserTemplate, pParent, 1, &parts.App, pOwner, true),
      m_Images(parts.Images),
      m_pOut(pOut),
      m_Sheet(sheet)
{
    sLayoutInit layout;
    // Equal view, minimum and maximum keep the grid at one fixed size.
    layout.View = {kGraphicGridWidth, kGraphicGridHeight};
    layout.MinView = layout.View;
    layout.MaxView = layout.View;
    SetLayout(layout);
    m_PictureInit.Set(kIdChooserPicture, kGraphicGridWidth, kGraphicGridHeight);
}

void cGraphicChooser::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Picture.Attach(this, m_PictureInit);
    AddCtrl(&m_Picture);
    if (m_Picture.m_hWnd) {
        // The picture sits at the client origin, so mouse positions can be used as picture
        // positions without an offset.
        SetWindowPos(m_Picture.m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_Picture.UpdatePos();
    }
    UpdateControls();
    m_bReady = true;
}

INT_PTR cGraphicChooser::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
    if (msg == WM_LBUTTONDOWN && m_bReady) {
        *m_pOut = GraphicCellAt(m_Mouse.m_X, m_Mouse.m_Y);
        End(IDOK);
        return TRUE;
    }
    // No drawing once the window is going away.
    if (m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY) {
        Draw();
    }
    return result;
}

// The sheet with a white frame on the cell under the mouse.
void cGraphicChooser::Draw()
{
    if (!m_bReady || !m_Picture.m_Surface.Dc()) {
        return;
    }
    cGdiSurface& surface = m_Picture.m_Surface;
    // Cleared first, so that a sheet without an image shows an empty grid and no remains of the
    // last frame.
    surface.Fill(0);
    const cGdiSurface& source = m_Images[kImageBlockPreview + m_Sheet];
    if (source.Dc()) {
        surface.Blt(0, 0, source.Width(), source.Height(), source, 0, 0, true);
    }
    m_Cell = GraphicCellAt(m_Mouse.m_X, m_Mouse.m_Y);
    surface.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
    surface.Frame(GraphicCellX(m_Cell), GraphicCellY(m_Cell), kGraphicCellPixels, kGraphicCellPixels);
    surface.ReleasePen();
    m_Picture.Present();
}

INT_PTR RunGraphicChooser(int32_t* pOut, int32_t sheet, cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner)
{
    // The sheet is an offset into the editor's images, so only 0 to kGraphicSheetCount - 1 may
    // pass.
    if (sheet < 0 || sheet >= kGraphicSheetCount) {
        return 0;
    }
    cGraphicChooser* pChooser = new (std::nothrow) cGraphicChooser(pParent, parts, pOwner, pOut, sheet);
    if (!pChooser) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR result = pChooser->DoModal(0);
    DeleteAndNull(pChooser);
    return result;
}

INT_PTR ChooseGraphicOfType(int32_t* pOut, int32_t kind, cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner)
{
    const int32_t sheet = SheetOfGraphicKind(kind);
    return sheet < 0 ? 0 : RunGraphicChooser(pOut, sheet, pParent, parts, pOwner);
}
