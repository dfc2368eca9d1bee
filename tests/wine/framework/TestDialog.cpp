/*
 * Adds recording to the cDialog handlers: initialisation can build an edit control and runs a
 * test's hook, and a click on OK or Cancel ends the dialog with IDOK or 0.
 */
#include "TestDialog.h"

void cTestDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (m_bWithText) {
        m_TextInit.Id = 1003;
        m_TextInit.pText = &m_Text;
        m_Edit.Create(this, m_TextInit);
        AddCtrl(&m_Edit);
    }
    ++m_Inits;
    if (m_OnInit) {
        m_OnInit(*this);
    }
    m_bReady = true;
}

void cTestDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    // Recorded before the BN_CLICKED filter, so other notifications, such as those of an edit
    // control, are listed too.
    m_Commands.push_back(LOWORD(wParam));
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    if (LOWORD(wParam) == kIdOkButton) {
        StoreControls();
        End(IDOK);
    } else if (LOWORD(wParam) == kIdCancelButton) {
        End(0);
    }
}

INT_PTR cTestDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN) {
        m_Keys.push_back(wParam);
    }
    return cDialog::DlgProc(hWnd, msg, wParam, lParam);
}
