/*
 * Shows the start-up choices and moves them between the controls and the boot data. Each control
 * is bound to a field of cBootData: DataToCtrl shows the field and CtrlToData writes it back.
 * OnInitDialog binds and fills the controls, and the OK branch of OnCommand stores them, saves the
 * record and ends with 1, which RunStartupDialog passes on.
 */
#include "game/shell/win32/StartupDialog.h"

#include <memory>
#include <new>

#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/WideText.h"
#include "game/shell/BootData.h"

namespace {

// Where the dialog goes relative to the owner, and where the cursor waits
// (over the start button) relative to the dialog.
constexpr int32_t kOffsetX = 320 - 187;
// The offsets come to 133 and 104, counted from 320, 240, the middle of a 640 x 480 picture.
constexpr int32_t kOffsetY = 240 - 136;
constexpr double kStartCursorX = 181.9;
constexpr double kStartCursorY = 198.9;

}  // namespace

void cBoundCheck::Bind(cWindow* pParent, uint16_t id, int32_t* pValue)
{
    Attach(pParent, id);
    m_pValue = pValue;
}

void cBoundCheck::DataToCtrl()
{
    // The value itself is the check state: 0 is unchecked and 1 is checked.
    SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(*m_pValue), 0);
}

void cBoundCheck::CtrlToData()
{
    *m_pValue = static_cast<int32_t>(SendMessageW(m_hWnd, BM_GETCHECK, 0, 0));
}

void cBoundRadio::Bind(cWindow* pParent, uint16_t id, int32_t* pValue, int32_t constant)
{
    Attach(pParent, id);
    m_pValue = pValue;
    m_Constant = constant;
}

void cBoundRadio::DataToCtrl()
{
    SendMessageW(m_hWnd, BM_SETCHECK, *m_pValue == m_Constant ? BST_CHECKED : BST_UNCHECKED, 0);
}

void cBoundRadio::CtrlToData()
{
    // Only the checked button writes, so the unchecked ones of a group leave the shared value
    // alone and the order in which they are stored does not matter.
    if (SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        *m_pValue = m_Constant;
    }
}

// The title is kept as a pointer, so its text must still exist when OnInitDialog reads it. Without
// an owner the dialog goes to 0, 0.
cStartupDialog::cStartupDialog(cWindow* pOwner, cBootData& boot, const char* title)
    : cDialog(kStartupDialogId, pOwner, 0, pOwner ? pOwner->m_pApp : nullptr, pOwner ? pOwner->m_PosX + kOffsetX : 0,
              pOwner ? pOwner->m_PosY + kOffsetY : 0),
      m_Boot(boot),
      m_Title(title)
{
    sLayoutInit layout;
    layout.MinView = {100, 100};
    layout.MaxView = {640, 480};
    SetLayout(layout);
}

void cStartupDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextW(m_hWnd, Cp932ToWide(m_Title ? m_Title : "").c_str());
    // Both radio buttons share one field: 1 checks Direct3D, 0 checks DirectDraw. Binding comes
    // before the controls are filled, since DataToCtrl reads through a pointer that is null until
    // Bind.
    m_Direct3D.Bind(this, kIdUseDirect3D, &m_Boot.m_bUseDirect3D, 1);
    m_DirectDraw.Bind(this, kIdUseDirectDraw, &m_Boot.m_bUseDirect3D, 0);
    m_Skip.Bind(this, kIdSkipDialog, &m_Boot.m_bSkipDialog);
    AddCtrl(&m_Direct3D);
    AddCtrl(&m_DirectDraw);
    AddCtrl(&m_Skip);
    UpdateControls();
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    // Measured from the real window corner; with the left edge at 100, 281.9 is cut to 281.
    SetCursorPos(static_cast<int>(rc.left + kStartCursorX), static_cast<int>(rc.top + kStartCursorY));
    m_bReady = true;
}

void cStartupDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kIdOkButton: {
        // Must come before the save, or the old choice would be written.
        StoreControls();
        // The choice is kept for the next start; a file that cannot be
        // written is told, and the game starts all the same.
        const sFileResult saved = SaveRecordFile(m_Boot, ProjectPaths[kPathBoot]);
        if (!saved) {
            std::string text;
            FormatString(text, "起動設定 %s の書き込みに失敗しました！", ProjectPaths[kPathBoot]);
            ReportFileFailure(text, saved);
        }
        End(1);
        break;
    }
    case kIdCancelButton:
        // Nothing is stored or saved here, so the choices made in the dialog are dropped.
        End(0);
        break;
    default:
        break;
    }
}

int RunStartupDialog(cWindow* pOwner, cBootData& boot, const char* title)
{
    std::unique_ptr<cStartupDialog> dialog(new (std::nothrow) cStartupDialog(pOwner, boot, title));
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    return dialog->DoModal(0) == 1 ? 1 : 0;
}
