#include "framework/win32/App.h"

#include <algorithm>

#include "framework/win32/Dialog.h"
#include "framework/win32/PropSheet.h"

namespace {

HWND CurrentPage(HWND hSheet)
{
    return reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// The dialog takes accelerators while it is the active window, or for a
// page while its sheet is active and it is the sheet's current page.
bool IsAcceleratorTarget(const cDialog* pDialog, HWND hActive)
{
    if (pDialog->m_Kind == kWindowKindPage) {
        return pDialog->m_hSheet && hActive == pDialog->m_hSheet && CurrentPage(pDialog->m_hSheet) == pDialog->m_hWnd;
    }
    return hActive == pDialog->m_hWnd;
}

void SetDisabled(HWND hWnd, bool bEnable)
{
    LONG_PTR style = GetWindowLongPtrW(hWnd, GWL_STYLE);
    style = bEnable ? (style & ~static_cast<LONG_PTR>(WS_DISABLED)) : (style | WS_DISABLED);
    SetWindowLongPtrW(hWnd, GWL_STYLE, style);
}

}  // namespace

void cApp::AddDialog(cDialog* pDialog)
{
    if (!HasDialog(pDialog)) {
        m_Dialogs.push_back(pDialog);
    }
}

bool cApp::RemoveDialog(cDialog* pDialog)
{
    auto it = std::find(m_Dialogs.begin(), m_Dialogs.end(), pDialog);
    if (it == m_Dialogs.end()) {
        return false;
    }
    m_Dialogs.erase(it);
    return true;
}

bool cApp::HasDialog(const cDialog* pDialog) const
{
    return std::find(m_Dialogs.begin(), m_Dialogs.end(), pDialog) != m_Dialogs.end();
}

void cApp::AddSheet(cPropSheet* pSheet, std::unique_ptr<cPropSheet>* pHolder)
{
    m_Sheets.push_back({pSheet, pHolder});
}

bool cApp::RemoveSheet(cPropSheet* pSheet)
{
    auto it = std::find_if(m_Sheets.begin(), m_Sheets.end(), [pSheet](const sSheetEntry& e) { return e.pSheet == pSheet; });
    if (it == m_Sheets.end()) {
        return false;
    }
    m_Sheets.erase(it);
    return true;
}

bool cApp::TranslateAccelerators(MSG* pMsg)
{
    HWND hActive = GetActiveWindow();
    for (cDialog* pDialog : m_Dialogs) {
        if (!pDialog->m_hWnd || !IsAcceleratorTarget(pDialog, hActive)) {
            continue;
        }
        for (const sAccelEntry& entry : pDialog->m_Accels) {
            if (!entry.hAccel) {
                continue;
            }
            if (entry.hFocus != pDialog->m_hWnd && GetFocus() != entry.hFocus) {
                continue;
            }
            if (TranslateAcceleratorW(pDialog->m_hWnd, entry.hAccel, pMsg)) {
                return true;
            }
        }
    }
    return false;
}

// A modeless sheet closed by its OK or Cancel button has no current page.
bool cApp::DestroyClosedSheet()
{
    for (const sSheetEntry& entry : m_Sheets) {
        cPropSheet* pSheet = entry.pSheet;
        if (!pSheet->m_hWnd || CurrentPage(pSheet->m_hWnd)) {
            continue;
        }
        std::unique_ptr<cPropSheet>* pHolder = entry.pHolder;
        DestroyWindow(pSheet->m_hWnd);
        pSheet->m_hWnd = nullptr;
        if (pHolder && pHolder->get() == pSheet) {
            pHolder->reset();  // its destructor leaves the list
        } else {
            RemoveSheet(pSheet);
        }
        return true;
    }
    return false;
}

int cApp::PreTranslate(MSG* pMsg)
{
    if (TranslateAccelerators(pMsg) || DestroyClosedSheet()) {
        return 1;
    }
    for (cDialog* pDialog : m_Dialogs) {
        if (pDialog->m_hWnd && IsDialogMessageW(pDialog->m_hWnd, pMsg)) {
            return 1;
        }
    }
    for (const sSheetEntry& entry : m_Sheets) {
        if (entry.pSheet->m_hWnd &&
            SendMessageW(entry.pSheet->m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg))) {
            return 1;
        }
    }
    return 0;
}

void cApp::ShowAll(bool bShow)
{
    for (cDialog* pDialog : m_Dialogs) {
        if (pDialog->m_hWnd) {
            ShowWindow(pDialog->m_hWnd, bShow ? SW_SHOW : SW_HIDE);
        }
    }
    for (const sSheetEntry& entry : m_Sheets) {
        if (entry.pSheet->m_hWnd) {
            ShowWindow(entry.pSheet->m_hWnd, bShow ? SW_SHOW : SW_HIDE);
        }
    }
}

void cApp::EnableAll(bool bEnable)
{
    for (cDialog* pDialog : m_Dialogs) {
        if (pDialog->m_hWnd) {
            SetDisabled(pDialog->m_hWnd, bEnable);
        }
    }
    for (const sSheetEntry& entry : m_Sheets) {
        if (entry.pSheet->m_hWnd) {
            SetDisabled(entry.pSheet->m_hWnd, bEnable);
        }
    }
}

bool PumpMessages(cApp* pApp, int& exitCode)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            exitCode = static_cast<int>(msg.wParam);
            return false;
        }
        if (pApp && pApp->PreTranslate(&msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

int RunMessageLoop(cApp* pApp, const std::function<bool()>& idle)
{
    int exitCode = 0;
    while (PumpMessages(pApp, exitCode)) {
        if (!idle || !idle()) {
            WaitMessage();
        }
    }
    return exitCode;
}
