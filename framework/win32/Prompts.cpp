/*
 * Asks for a number or a string in a modal dialog, and shows a message window that stays until it
 * is closed or replaced. Each of the three has one global holder: MakePrompt fills it with a new
 * object, the caller sets that object's fields, and only then does DoModal or Create run, because
 * OnInitDialog builds the controls from those fields. Both dialogs share PromptCommand for their
 * buttons and are destroyed as soon as they end.
 */
#include "framework/win32/Prompts.h"

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

// OK keeps the edited value and closes with IDOK; Cancel closes with 0.
void PromptCommand(cDialog& dialog, WPARAM wParam, LPARAM lParam)
{
    if (!dialog.PreCommand()) {
        return;
    }
    // The qualified name calls the base handler directly; a virtual call would land in the
    // override, which leads back here without end.
    dialog.cDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    if (LOWORD(wParam) == kIdOkButton) {
        // Stored before End, because PromptString takes its answer as soon as DoModal has returned
        // IDOK.
        dialog.StoreControls();
        dialog.End(IDOK);
    } else if (LOWORD(wParam) == kIdCancelButton) {
        dialog.End(0);
    }
}

void FocusPromptEdit(HWND hEdit)
{
    SetFocus(hEdit);
    // Selects the first 99 characters so that typing replaces them; in a longer text the rest
    // stays unselected.
    SendMessageW(hEdit, EM_SETSEL, 0, 99);
}

std::unique_ptr<cValueInputDlg> g_pValueDlg;
std::unique_ptr<cStringInputDlg> g_pStringDlg;
std::unique_ptr<cMessageWnd> g_pMessageWnd;

template <class T>
T* MakePrompt(std::unique_ptr<T>& holder, cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
{
    // Destroys the previous object before the new one is built, so two never exist together. A
    // pointer got from an earlier call is invalid from here on.
    holder.reset();
    holder.reset(new (std::nothrow) T(pOwner, pApp, place));
    if (!holder) {
        OutOfMemory();
    }
    return holder.get();
}

void ApplyPlace(cWindow& window, const sPromptPlace& place)
{
    window.m_InitX = place.X;
    window.m_InitY = place.Y;
    // The handle is copied now, so the owner control must already have its window.
    window.m_hPlaceOwner = place.pOwnerCtrl ? place.pOwnerCtrl->m_hWnd : nullptr;
    window.m_bCentre = place.bCentre;
}

void SetCaption(HWND hWnd, const std::string& caption)
{
    SetWindowTextW(hWnd, Cp932ToWide(caption).c_str());
}

}  // namespace

void cPromptValueEdit::Create(cDialog* pDialog, uint16_t id, int32_t* pValue, int32_t min, int32_t max,
                              uint16_t spinId)
{
    Attach(pDialog, id);
    m_pValue = pValue;
    m_Min = min;
    m_Max = max;
    if (m_hParent) {
        // This limits only the spin control; a typed number can still lie outside, which is why
        // StoreValue clamps it.
        SendDlgItemMessageW(m_hParent, spinId, UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
    }
}

void cPromptValueEdit::UpdateControl()
{
    if (m_pValue) {
        SetTextF("%d", *m_pValue);
    }
}

// Text that isn't wholly a decimal number, such as an empty one or "12a", leaves the value as it
// was, and the caller isn't told. Other numbers are clamped: with a range of 0 to 100, "250"
// stores 100 and "-5" stores 0. Parsing in 64 bits lets a number too big for int32_t reach the
// clamp without wrapping.
void cPromptValueEdit::StoreValue()
{
    std::string text;
    GetText(text);
    char* pEnd = nullptr;
    long long value = std::strtoll(text.c_str(), &pEnd, 10);
    if (!m_pValue || pEnd == text.c_str() || *pEnd != '\0') {
        return;
    }
    if (value < m_Min) {
        value = m_Min;
    }
    if (value > m_Max) {
        value = m_Max;
    }
    *m_pValue = static_cast<int32_t>(value);
}

cValueInputDlg::cValueInputDlg(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
    : cDialog(kValuePromptTemplate, pOwner, 0, pApp)
{
    ApplyPlace(*this, place);
}

void cValueInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetCaption(m_hWnd, m_Caption);
    m_Edit.Create(this, kPromptEditId, m_pValue, m_Min, m_Max, kPromptSpinId);
    AddCtrl(&m_Edit);
    // The text has to be in the edit before FocusPromptEdit, or there would be nothing to select.
    UpdateControls();
    FocusPromptEdit(m_Edit.m_hWnd);
    m_bReady = true;
}

void cValueInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    PromptCommand(*this, wParam, lParam);
}

cStringInputDlg::cStringInputDlg(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
    : cDialog(kStringPromptTemplate, pOwner, 0, pApp)
{
    ApplyPlace(*this, place);
}

void cStringInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetCaption(m_hWnd, m_Caption);
    m_Edit.Create(this, m_Init);
    AddCtrl(&m_Edit);
    UpdateControls();
    FocusPromptEdit(m_Edit.m_hWnd);
    m_bReady = true;
}

void cStringInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    PromptCommand(*this, wParam, lParam);
}

cMessageWnd::cMessageWnd(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
    : cDialog(kMessageWndTemplate, pOwner, 0, pApp)
{
    ApplyPlace(*this, place);
}

void cMessageWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetCaption(m_hWnd, m_Caption);
    SetDlgItemString(m_hWnd, kMessageTextId, m_Message);
    m_bReady = true;
}

// The edit writes straight into *pValue, but only on OK, so Cancel leaves it alone. 0 also stands
// for a null pValue or a dialog that couldn't be allocated.
INT_PTR PromptValue(cWindow* pOwner, cApp* pApp, int32_t* pValue, int32_t min, int32_t max,
                    const std::string& caption, const sPromptPlace& place)
{
    cValueInputDlg* pDlg = MakePrompt(g_pValueDlg, pOwner, pApp, place);
    if (!pDlg || !pValue) {
        return 0;
    }
    pDlg->m_Caption = caption;
    pDlg->m_pValue = pValue;
    pDlg->m_Min = min;
    pDlg->m_Max = max;
    INT_PTR result = pDlg->DoModal(0);
    g_pValueDlg.reset();
    return result == IDOK ? IDOK : 0;
}

INT_PTR PromptString(cWindow* pOwner, cApp* pApp, std::string* pText, int32_t maximum, bool bDoubleByte,
                     const std::string& caption, const sPromptPlace& place)
{
    cStringInputDlg* pDlg = MakePrompt(g_pStringDlg, pOwner, pApp, place);
    if (!pDlg || !pText) {
        return 0;
    }
    pDlg->m_Caption = caption;
    pDlg->m_pText = pText;
    // The dialog edits this copy, and *pText changes only after IDOK.
    pDlg->m_Answer = *pText;
    pDlg->m_Init.Set(kPromptEditId, &pDlg->m_Answer, maximum, bDoubleByte);
    INT_PTR result = pDlg->DoModal(0);
    if (result == IDOK) {
        *pText = pDlg->m_Answer;
    }
    // m_Answer lives inside the dialog, so it must have been copied out before this.
    g_pStringDlg.reset();
    return result == IDOK ? IDOK : 0;
}

void ShowProgressWindow(cWindow* pOwner, cApp* pApp, const std::string& message, const std::string& caption,
                        const sPromptPlace& place, bool bWaitCursor)
{
    cMessageWnd* pWnd = MakePrompt(g_pMessageWnd, pOwner, pApp, place);
    if (!pWnd) {
        return;
    }
    pWnd->m_Message = message;
    pWnd->m_Caption = caption;
    pWnd->Create(kRunDisableOthers, true);
    if (pWnd->m_hWnd) {
        SetDlgItemString(pWnd->m_hWnd, kMessageTextId, message);
        // Paints the window at once, since a busy caller may not get back to its message loop for
        // a while.
        UpdateWindow(pWnd->m_hWnd);
    }
    if (bWaitCursor) {
        SetWaitCursor();
    }
}

// Can be called with no window open. The arrow cursor comes back whether or not ShowProgressWindow
// had set the wait cursor.
void CloseProgressWindow()
{
    g_pMessageWnd.reset();
    SetArrowCursor();
}

// Null while no window is held; the pointer lasts only until the next ShowProgressWindow or
// CloseProgressWindow.
cMessageWnd* ProgressWindow()
{
    return g_pMessageWnd.get();
}
