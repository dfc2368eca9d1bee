/*
 * Hosts a panel of bound controls as one page of a property sheet and passes the sheet's
 * notifications on to callbacks. OnInitDialog loads the controls and sets m_bShown, which opens
 * the way for commands, rules, drawing and storing; WM_DESTROY clears it again. The sheet that
 * owns the page sets the callbacks it needs, and empty ones are skipped.
 */
#include "editor/world/win32/SettingsPage.h"

#include <prsht.h>

#include "editor/database/win32/DatabaseSheet.h"
#include "framework/DialogRules.h"

cSettingsPage::cSettingsPage(uint16_t templateId, cWindow* pParent, cApp* pApp, Rules rules)
    : cPanelDialog(templateId, pParent, kWindowKindPage, pApp), m_Rules(rules)
{
}

void cSettingsPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachPanel();
    UpdateControls();
    // Set after the controls are filled, so commands raised by the filling are ignored, and before
    // ApplyRules, which does nothing without it.
    m_bShown = true;
    ApplyRules();
    if (OnDraw) {
        OnDraw(*this);
    }
}

void cSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    if (!m_bShown) {
        return;
    }
    if (OnPageCommand) {
        OnPageCommand(*this, LOWORD(wParam), HIWORD(wParam));
    }
    ApplyRules();
    if (OnDraw) {
        OnDraw(*this);
    }
    if (IsEditNotification(HIWORD(wParam))) {
        TellSheetChanged(*this);
    }
}

void cSettingsPage::ApplyRules()
{
    if (m_Rules && m_bShown) {
        m_Rules(*this);
    }
}

INT_PTR cSettingsPage::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NOTIFY: {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        const UINT code = pHeader->code;
        if (code == PSN_SETACTIVE) {
            ApplyRules();
        }
        // OK or Cancel closes the sheet; the application destroys it when
        // its loop takes the next message, so one is sent at once.
        if (code == PSN_RESET || (code == PSN_APPLY && reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam)) {
            // The notification's lParam is nonzero for OK and zero for the Apply button, which
            // leaves the sheet open and posts nothing.
            PostMessageW(hWnd, WM_NULL, 0, 0);
        }
        if (code == PSN_APPLY && OnApply) {
            // A dialog procedure returns a notification's result through DWLP_MSGRESULT, and TRUE
            // says that it is set. The sheet thus learns whether the save worked.
            SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, ApplyNotifyResult(OnApply()));
            return TRUE;
        }
        break;
    }
    case WM_DESTROY: {
        const INT_PTR result = cPanelDialog::DlgProc(hWnd, msg, wParam, lParam);
        // A page destroyed without having been shown gives no closing notice.
        if (m_bShown && OnClosed) {
            OnClosed();
        }
        m_bShown = false;
        return result;
    }
    case WM_DRAWITEM:
        // A picture the page draws itself (owner-drawn): drawn when it
        // paints.
        if (m_bShown && OnDraw) {
            OnDraw(*this);
            SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return cPanelDialog::DlgProc(hWnd, msg, wParam, lParam);
}

void StoreShownPages(std::initializer_list<cSettingsPage*> pages)
{
    for (cSettingsPage* pPage : pages) {
        // A page not yet shown has no loaded controls; storing them would overwrite good settings.
        if (pPage && pPage->IsShown()) {
            pPage->StoreControls();
        }
    }
}
