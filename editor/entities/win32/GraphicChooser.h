#pragma once
// The graphic chooser "グラフィック" (dialog 276): one sheet of graphics as
// a grid of 8 x 15 cells of 32 x 32 pixels, numbered down the columns; a
// click returns the cell under the mouse. Sheets: 0 blocks, 1 characters,
// 2 items, 3 shots, 4 marks (the editor's preview images).

#include <cstdint>

#include "controls/win32/CtrlButton.h"
#include "framework/win32/Dialog.h"

constexpr uint16_t kGraphicChooserTemplate = 276;
constexpr uint16_t kGraphicChooserPicture = 1006;

// Runs the chooser modally on the sheet; IDOK with the clicked cell in
// *pOut, 0 when it was closed (*pOut unchanged).
INT_PTR RunGraphicChooser(int32_t* pOut, int32_t sheet, cWindow* pParent, cCtrl* pOwner);
// The sheet of a graphic kind: 1 characters, 2 items, 3 shots, others
// blocks; kind 4 (専用bmp) opens nothing and returns 0.
INT_PTR ChooseGraphicOfType(int32_t* pOut, int32_t graphicKind, cWindow* pParent, cCtrl* pOwner);

// Where a chooser window is while it runs (tests drive it); null otherwise.
HWND ActiveGraphicChooser();

class cGraphicChooser : public cDialog {
public:
    cGraphicChooser(cWindow* pParent, cApp* pApp, cCtrl* pOwner, int32_t* pOut, int32_t sheet);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    int32_t m_Cell = 0;

private:
    int32_t* m_pOut;
    int32_t m_Sheet;
    cCtrlBitmap m_Picture;
};
