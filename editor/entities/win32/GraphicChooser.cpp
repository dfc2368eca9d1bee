/*
 * Shows one preview sheet in a modal dialog and writes the number of the clicked cell through the
 * caller's pointer. The free functions create the dialog on the heap, block in DoModal and delete
 * it afterwards. OnInitDialog attaches the picture control; from then on DlgProc redraws it after
 * the messages it handles, moves the frame with the mouse and ends the dialog on a left click.
 */
#include "editor/entities/win32/GraphicChooser.h"

#include <windowsx.h>

#include "editor/entities/ChooserGrid.h"
#include "editor/stage/EditorImages.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "framework/DeleteAndNull.h"
#include "framework/win32/App.h"
#include "framework/win32/MessageBoxes.h"

namespace {

// Set at the end of OnInitDialog and cleared on WM_DESTROY.
HWND g_hActive = nullptr;

}  // namespace

HWND ActiveGraphicChooser()
{
    return g_hActive;
}

INT_PTR RunGraphicChooser(int32_t* pOut, int32_t sheet, cWindow* pParent, cCtrl* pOwner)
{
    cGraphicChooser* pChooser =
        new (std::nothrow) cGraphicChooser(pParent, pParent ? pParent->m_pApp : nullptr, pOwner, pOut, sheet);
    if (!pChooser) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR result = pChooser->DoModal(0);
    DeleteAndNull(pChooser);
    return result;
}

INT_PTR ChooseGraphicOfType(int32_t* pOut, int32_t graphicKind, cWindow* pParent, cCtrl* pOwner)
{
    const int32_t sheet = ChooserSheetOfKind(graphicKind);
    // A negative sheet means the kind has nothing to choose from; no dialog is created then and
    // *pOut stays as it is.
    return sheet < 0 ? 0 : RunGraphicChooser(pOut, sheet, pParent, pOwner);
}

cGraphicChooser::cGraphicChooser(cWindow* pParent, cApp* pApp, cCtrl* pOwner, int32_t* pOut, int32_t sheet)
    : cDialog(kGraphicChooserTemplate, pParent, 1, pApp, pOwner, true), m_pOut(pOut), m_Sheet(sheet)
{
}

void cGraphicChooser::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetClientSize(kChooserWidth, kChooserHeight);
    cCtrlBitmapInit init;
    init.Set(kGraphicChooserPicture, kChooserWidth, kChooserHeight);
    m_Picture.Attach(this, init);
    AddCtrl(&m_Picture);
    MoveWindow(m_Picture.m_hWnd, 0, 0, kChooserWidth, kChooserHeight, TRUE);
    UpdateControls();
    g_hActive = m_hWnd;
    // Set last, because DlgProc already receives messages during initialisation and must not draw
    // before the picture is attached.
    m_bReady = true;
}

INT_PTR cGraphicChooser::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        g_hActive = nullptr;
    }
    const INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
    // Returning here skips the redraw below once End has been called.
    if (msg == WM_LBUTTONDOWN) {
        if (m_pOut) {
            *m_pOut = ChooserCellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        }
        End(IDOK);
        return 1;
    }
    if (m_bReady && m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY) {
        if (msg == WM_MOUSEMOVE) {
            m_Cell = ChooserCellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        }
        Draw();
    }
    return result;
}

void cGraphicChooser::Draw()
{
    cGdiSurface& surface = m_Picture.m_Surface;
    if (!surface.Dc() || !m_Picture.m_Window.Dc()) {
        return;
    }
    surface.Fill(RGB(0, 0, 0));
    if (const cGdiSurface* pImages = EditorImages()) {
        // The preview images lie one after another, so the sheet number is an offset from the
        // block preview.
        const cGdiSurface& sheet = pImages[kImageBlockPreview + m_Sheet];
        if (sheet.Dc()) {
            surface.Blt(0, 0, sheet.Width(), sheet.Height(), sheet, 0, 0, true);
        }
    }
    const sChooserFrame frame = ChooserFrameOf(m_Cell);
    surface.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
    surface.Frame(frame.X, frame.Y, kChooserCell, kChooserCell);
    surface.ReleasePen();
    m_Picture.Present();
}
