/*
 * Runs small prompts for a number or a text, and a modeless message window for long work. Each
 * entry function builds its dialog through MakePrompt, then fills in the caption and set-up block,
 * and only then opens the window, because OnInitDialog reads them. The two input prompts are modal
 * and die with the call, while the message window lives on in the caller's holder until
 * CloseProgressWindow.
 */
#include "controls/win32/Prompts.h"

#include <commctrl.h>

#include <memory>
#include <new>

#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

void FocusPromptEdit(HWND hEdit)
{
    SetFocus(hEdit);
    SendMessageW(hEdit, EM_SETSEL, 0, 99);
}

template <class T>
T* MakePrompt(std::unique_ptr<T>& holder, cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
{
    // The old prompt is destroyed before the new one is built, so a holder never has two alive;
    // after a failed allocation it stays empty and the caller gets null.
    holder.reset();
    holder.reset(new (std::nothrow) T(pOwner, pApp, place));
    if (!holder) {
        OutOfMemory();
    }
    return holder.get();
}

// A prompt's one edit, shown with the whole text selected.
template <class C>
void InitPromptEdit(cDialog& dialog, C& edit, const typename C::Init& init)
{
    edit.Attach(&dialog, init);
    dialog.AddCtrl(&edit);
    dialog.UpdateControls();
    FocusPromptEdit(edit.m_hWnd);
    dialog.m_bReady = true;
}

}  // namespace

cPromptDlg::cPromptDlg(uint16_t templateId, cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
    : cDialog(templateId, pOwner, 0, pApp)
{
    m_InitX = place.X;
    m_InitY = place.Y;
    // The handle is copied now, so a placement control must already have its window.
    m_hPlaceOwner = place.pOwnerCtrl ? place.pOwnerCtrl->m_hWnd : nullptr;
    m_bCentre = place.bCentre;
}

void cPromptDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextW(m_hWnd, Cp932ToWide(m_Caption).c_str());
}

void cPromptDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand()) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    if (LOWORD(wParam) == kIdOkButton) {
        // Stored before the dialog ends, since the caller uses the value as soon as DoModal
        // returns; cancelling skips this step.
        StoreControls();
        End(IDOK);
    } else if (LOWORD(wParam) == kIdCancelButton) {
        End(0);
    }
}

void cValueInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPromptDlg::OnInitDialog(wParam, lParam);
    InitPromptEdit(*this, m_Edit, m_Init);
}

void cStringInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPromptDlg::OnInitDialog(wParam, lParam);
    InitPromptEdit(*this, m_Edit, m_Init);
}

void cMessageWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPromptDlg::OnInitDialog(wParam, lParam);
    SetDlgItemString(m_hWnd, kMessageTextId, m_Message);
    m_bReady = true;
}

INT_PTR PromptValue(cWindow* pOwner, cApp* pApp, int32_t* pValue, int32_t min, int32_t max,
                    const std::string& caption, const sPromptPlace& place)
{
    std::unique_ptr<cValueInputDlg> holder;
    cValueInputDlg* pDlg = MakePrompt(holder, pOwner, pApp, place);
    if (!pDlg || !pValue) {
        return 0;
    }
    pDlg->m_Caption = caption;
    // The block gets the caller's own pointer, with no copy in between as PromptString has.
    pDlg->m_Init.Set(kPromptEditId, pValue, min, max, kPromptSpinId, 1);
    INT_PTR result = pDlg->DoModal(0);
    // Any end code other than IDOK, a failure to open included, becomes 0.
    return result == IDOK ? IDOK : 0;
}

INT_PTR PromptString(cWindow* pOwner, cApp* pApp, std::string* pText, int32_t maximum, bool bDoubleByte,
                     const std::string& caption, const sPromptPlace& place)
{
    std::unique_ptr<cStringInputDlg> holder;
    cStringInputDlg* pDlg = MakePrompt(holder, pOwner, pApp, place);
    if (!pDlg || !pText) {
        return 0;
    }
    pDlg->m_Caption = caption;
    pDlg->m_pText = pText;
    // The edit is bound to this copy, so the caller's text changes only after IDOK.
    pDlg->m_Answer = *pText;
    pDlg->m_Init.Set(kPromptEditId, &pDlg->m_Answer, maximum, bDoubleByte);
    INT_PTR result = pDlg->DoModal(0);
    if (result == IDOK) {
        *pText = pDlg->m_Answer;
    }
    return result == IDOK ? IDOK : 0;
}

void ShowProgressWindow(std::unique_ptr<cMessageWnd>& holder, cWindow* pOwner, cApp* pApp, const std::string& message,
                        const std::string& caption, const sPromptPlace& place, bool bWaitCursor)
{
    cMessageWnd* pWnd = MakePrompt(holder, pOwner, pApp, place);
    if (!pWnd) {
        return;
    }
    pWnd->m_Message = message;
    pWnd->m_Caption = caption;
    pWnd->Create(kRunDisableOthers, true);
    if (pWnd->m_hWnd) {
        SetDlgItemString(pWnd->m_hWnd, kMessageTextId, message);
        // Paints at once, without waiting for a message loop that the caller's work may hold up.
        UpdateWindow(pWnd->m_hWnd);
    }
    if (bWaitCursor) {
        SetWaitCursor();
    }
}

void CloseProgressWindow(std::unique_ptr<cMessageWnd>& holder)
{
    // An empty holder is fine here, and the arrow cursor returns whether or not a wait cursor was
    // asked for.
    holder.reset();
    SetArrowCursor();
}
