/*
 * Lets the player edit a name in a modal dialog and writes the result straight into the caller's
 * string. RunNameEntry builds the dialog and runs it; OnInitDialog ties the edit control to that
 * string and OnCommand stores the text before closing with 1. The string is held by reference, so
 * it must outlive the dialog.
 */
#include "game/shell/win32/NameEntryDialog.h"

#include <memory>
#include <new>

#include "framework/MessageBoxes.h"
#include "game/shell/OptionRecord.h"

namespace {

constexpr int32_t kDialogX = 240;
constexpr int32_t kDialogY = 220;
// The cursor waits over the dialog, this far from its corner.
constexpr int32_t kCursorX = 80;
constexpr int32_t kCursorY = 65;

int32_t DialogX(const cWindow* pOwner, bool bWindowed)
{
    // An owner at x 100 puts a windowed dialog at 340; without an owner, or full screen, it goes
    // to 240.
    return bWindowed && pOwner ? pOwner->m_PosX + kDialogX : kDialogX;
}

int32_t DialogY(const cWindow* pOwner, bool bWindowed)
{
    return bWindowed && pOwner ? pOwner->m_PosY + kDialogY : kDialogY;
}

}  // namespace

cTextInputWnd::cTextInputWnd(cWindow* pOwner, std::string& name, bool bWindowed)
    : cDialog(kNameEntryDialogId, pOwner, 0, pOwner ? pOwner->m_pApp : nullptr, DialogX(pOwner, bWindowed),
              DialogY(pOwner, bWindowed)),
      m_Name(name)
{
    sLayoutInit layout;
    layout.MinView = {100, 100};
    layout.MaxView = {640, 480};
    SetLayout(layout);
    SetCursorPos(DialogX(pOwner, bWindowed) + kCursorX, DialogY(pOwner, bWindowed) + kCursorY);
}

void cTextInputWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    cCtrlTextInit init;
    init.Set(kIdNameEdit, &m_Name, kRankingNameChars, true);
    m_Edit.Create(this, init);
    AddCtrl(&m_Edit);
    UpdateControls();
    SetFocus(m_Edit.m_hWnd);
    // 0 to -1 selects the whole text, so typing replaces the old name.
    SendMessageW(m_Edit.m_hWnd, EM_SETSEL, 0, -1);
    m_bReady = true;
}

void cTextInputWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == kIdOkButton) {
        // Stored before End, so the string is up to date when DoModal returns.
        StoreControls();
        End(1);
    }
}

int RunNameEntry(cWindow* pOwner, std::string& name, bool bWindowed)
{
    std::unique_ptr<cTextInputWnd> dialog(new (std::nothrow) cTextInputWnd(pOwner, name, bWindowed));
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    return dialog->DoModal(0) == 1 ? 1 : 0;
}
