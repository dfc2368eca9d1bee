#pragma once
// The graphic chooser "グラフィック": one sheet of the project's graphics as
// a grid of 32 x 32 cells; a click returns the cell's graphic number. The
// editors' "一覧" buttons use it.

#include <windows.h>

#include <cstdint>

#include "controls/win32/CtrlButton.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/GraphicGrid.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/win32/Dialog.h"

class cGraphicChooser : public cDialog {
public:
    cGraphicChooser(cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner, int32_t* pOut, int32_t sheet);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    const cEditorImages& m_Images;
    int32_t* m_pOut;
    int32_t m_Sheet;
    int32_t m_Cell = 0;
    cCtrlBitmapInit m_PictureInit;
    cCtrlBitmap m_Picture;
};

// IDOK when a cell was clicked (*pOut is then its number), 0 when closed.
INT_PTR RunGraphicChooser(int32_t* pOut, int32_t sheet, cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner);
// The sheet of a graphic kind; kind 4 (専用bmp) has none: 0 at once.
INT_PTR ChooseGraphicOfType(int32_t* pOut, int32_t kind, cWindow* pParent, const sEditorParts& parts, cCtrl* pOwner);
