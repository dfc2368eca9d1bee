/*
 * Runs dialogs and property-sheet pages and passes their messages on to an object and its
 * controls. The object travels as the creation parameter, is bound to the window at WM_INITDIALOG,
 * and from then on the thunk finds it there and calls DlgProc, which calls OnMessage. m_Ctrls
 * holds plain pointers and is emptied when the dialog starts, ends or is destroyed, so controls
 * have to be added again after each OnInitDialog. Other windows hidden or disabled for a run come
 * back through RestoreOthers, which several closing paths may call because it clears its own
 * flags.
 */
#include "framework/win32/Dialog.h"

#include "framework/DialogRules.h"
#include "framework/Log.h"
#include "framework/win32/App.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/SheetFit.h"

namespace {

uint16_t g_PageBarIdH = 1008;
uint16_t g_PageBarIdV = 1009;
// One count for each direction, handed to AutoScrollStep and shared by all dialogs rather than
// kept in each.
int32_t g_AutoScrollCount[4] = {};  // left, right, up, down

// Escape reaches a dialog as the command IDCANCEL, a control our templates
// do not have: a dialog with a Cancel button of its own takes it as a press
// of that button, so Escape cancels as the button does.
void EscapeAsCancelButton(HWND hWnd, UINT msg, WPARAM& wParam, LPARAM& lParam)
{
    if (msg != WM_COMMAND || LOWORD(wParam) != IDCANCEL || HIWORD(wParam) != BN_CLICKED ||
        GetDlgItem(hWnd, IDCANCEL)) {
        return;
    }
    // With the Cancel button missing or disabled the message goes on as IDCANCEL. Otherwise both
    // parameters are rewritten in place, so the rest of the thunk sees an ordinary press of the
    // button.
    HWND hCancel = GetDlgItem(hWnd, kIdCancelButton);
    if (hCancel && IsWindowEnabled(hCancel)) {
        wParam = MAKEWPARAM(kIdCancelButton, BN_CLICKED);
        lParam = reinterpret_cast<LPARAM>(hCancel);
    }
}

}  // namespace

void SetPageScrollIds(uint16_t horizontalId, uint16_t verticalId)
{
    g_PageBarIdH = horizontalId;
    g_PageBarIdV = verticalId;
}

cDialog::cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp)
{
    Init(templateId, pParent, kind, pApp);
}

cDialog::cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, int32_t x, int32_t y)
    : cWindow(x, y)
{
    Init(templateId, pParent, kind, pApp);
}

cDialog::cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, cCtrl* pOwnerCtrl, bool bCentre)
    : cWindow(pOwnerCtrl ? pOwnerCtrl->m_hWnd : nullptr, bCentre)
{
    Init(templateId, pParent, kind, pApp);
}

cDialog::cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, cWindow* pOwner, bool bCentre)
    : cWindow(pOwner, bCentre)
{
    Init(templateId, pParent, kind, pApp);
}

void cDialog::Init(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp)
{
    m_bModeless = false;
    m_RunFlags = 0;
    m_bReady = false;
    m_Kind = kind;
    m_pParentWnd = pParent;
    AttachParent(templateId, pParent, pApp);
}

// The object may go before its window (a page whose sheet is still open, a
// modeless dialog nobody closed): the window is closed or let go, and the
// application forgets the object.
cDialog::~cDialog()
{
    m_Ctrls.clear();
    if (m_hWnd && IsWindow(m_hWnd)) {
        // Only a modeless dialog that is not a page is destroyed here. A page's window belongs to
        // its sheet and a modal one to DialogBoxParamW, so those stay open and merely lose their
        // object; the thunks then answer FALSE.
        if (m_bModeless && m_Kind != kWindowKindPage) {
            RestoreOthers();
            // Virtual calls made during this destruction stop at cDialog, since the derived part
            // of the object is already gone.
            DestroyWindow(m_hWnd);
        } else {
            if (m_PrevProc) {
                // The old procedure has to return before the object is unbound: DlgSubclassProc
                // without an object goes to DefWindowProcW, and the window would stop behaving as
                // a dialog.
                SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_PrevProc));
                m_PrevProc = nullptr;
            }
            SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
        }
    }
    if (m_pApp) {
        m_pApp->RemoveDialog(this);
    }
}

bool cDialog::IsAcceleratorTarget(HWND hActive) const
{
    // A page is a child window and so is not the active window itself. Its sheet has to be active
    // and has to show this page, not another.
    if (m_Kind == kWindowKindPage) {
        return m_hSheet && hActive == m_hSheet &&
               reinterpret_cast<HWND>(SendMessageW(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
    }
    return hActive == m_hWnd;
}

bool cDialog::TranslateAccelerators(MSG* pMsg, HWND hActive)
{
    if (!m_hWnd || m_Accels.empty() || !IsKeyboardMessage(pMsg->message) || !IsAcceleratorTarget(hActive)) {
        return false;
    }
    for (const sAccelEntry& entry : m_Accels) {
        // An entry whose hFocus is the dialog itself works wherever the focus is; one naming a
        // control needs the focus exactly there. The first table that translates the key ends the
        // search.
        if (!entry.hAccel || (entry.hFocus != m_hWnd && GetFocus() != entry.hFocus)) {
            continue;
        }
        if (TranslateAcceleratorW(m_hWnd, entry.hAccel, pMsg)) {
            return true;
        }
    }
    return false;
}

bool cDialog::TakeDialogMessage(MSG* pMsg)
{
    return m_hWnd && IsKeyboardMessage(pMsg->message) && IsDialogMessageW(m_hWnd, pMsg);
}

// The object is kept in the dialog's own extra bytes, which the program
// reads without asking the window system (a window property is a round
// trip to it under Wine, on every message).
cDialog* cDialog::FromWindow(HWND hWnd)
{
    return reinterpret_cast<cDialog*>(GetWindowLongPtrW(hWnd, DWLP_USER));
}

void cDialog::Bind(HWND hWnd, cDialog* pDialog)
{
    SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(pDialog));
}

INT_PTR CALLBACK cDialog::DialogThunk(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDialog* pDialog = FromWindow(hWnd);
    // Messages that come before WM_INITDIALOG, such as WM_SETFONT, find no object and get FALSE,
    // so a dialog class cannot handle them.
    if (!pDialog && msg == WM_INITDIALOG) {
        pDialog = reinterpret_cast<cDialog*>(lParam);
        if (pDialog) {
            Bind(hWnd, pDialog);
        }
    }
    EscapeAsCancelButton(hWnd, msg, wParam, lParam);
    // The press stops here, before DlgProc, so no OK handler stores or closes anything; the user
    // has to press OK again.
    if (pDialog && msg == WM_COMMAND && LOWORD(wParam) == kIdOkButton && HIWORD(wParam) == BN_CLICKED &&
        pDialog->HoldsUnseenCorrection()) {
        return TRUE;
    }
    return pDialog ? pDialog->DlgProc(hWnd, msg, wParam, lParam) : FALSE;
}

INT_PTR CALLBACK cDialog::PageThunk(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDialog* pDialog = FromWindow(hWnd);
    if (!pDialog && msg == WM_INITDIALOG) {
        // For a page lParam points to its PROPSHEETPAGEW, and the object is in that structure's
        // own lParam. Whoever fills the structure must put a cDialog pointer there, not a pointer
        // to another base.
        pDialog = reinterpret_cast<cDialog*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
        if (pDialog) {
            Bind(hWnd, pDialog);
            pDialog->m_hSheet = GetParent(hWnd);
        }
    }
    if (pDialog && msg == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        // Or-ed in, so a later notification does not clear the mark.
        pDialog->m_bSheetButtonPressed |=
            code == static_cast<UINT>(PSN_APPLY) || code == static_cast<UINT>(PSN_RESET);
        // OK, Apply and a change of page first ask the page to let go: a
        // correction not yet seen keeps the sheet where it is.
        if (code == static_cast<UINT>(PSN_KILLACTIVE) && pDialog->HoldsUnseenCorrection()) {
            // The return value only says that the message was handled; the answer itself goes into
            // DWLP_MSGRESULT, where TRUE refuses to leave the page.
            SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        // The sheet is fitted before DlgProc runs, so the page's own handling of the notification
        // already finds the new size.
        if (code == static_cast<UINT>(PSN_SETACTIVE) && pDialog->m_bFitsSheet && pDialog->m_hSheet) {
            FitSheetToPageControls(pDialog->m_hSheet, hWnd);
            KeepInWorkArea(pDialog->m_hSheet);
        }
    }
    return pDialog ? pDialog->DlgProc(hWnd, msg, wParam, lParam) : FALSE;
}

LRESULT CALLBACK cDialog::DlgSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDialog* pDialog = FromWindow(hWnd);
    if (!pDialog || !pDialog->m_PrevProc) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    WNDPROC prev = pDialog->m_PrevProc;
    // This is the window's last message. m_PrevProc is cleared so that the object can subclass a
    // new window later, which is why prev was copied beforehand. The binding goes last, as the old
    // procedure may still call the thunk.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        pDialog->m_PrevProc = nullptr;
        LRESULT result = CallWindowProcW(prev, hWnd, msg, wParam, lParam);
        Bind(hWnd, nullptr);
        return result;
    }
    return CallWindowProcW(prev, hWnd, msg, wParam, lParam);
}

void cDialog::HideOthers()
{
    if (!m_pApp) {
        return;
    }
    if (m_RunFlags & kRunHideOthers) {
        m_pApp->ShowAll(false);
    }
    if (m_RunFlags & kRunDisableOthers) {
        m_pApp->EnableAll(false);
    }
}

void cDialog::RestoreOthers()
{
    if (!m_pApp) {
        return;
    }
    if (m_RunFlags & kRunHideOthers) {
        m_pApp->ShowAll(true);
    }
    if (m_RunFlags & kRunDisableOthers) {
        m_pApp->EnableAll(true);
    }
    // Cleared so that a second call does nothing: End restores the others, and the WM_DESTROY that
    // follows comes here again.
    m_RunFlags &= ~(kRunHideOthers | kRunDisableOthers);
}

INT_PTR cDialog::DoModal(int32_t runFlags)
{
    // An object has one window at a time; a second run while it is open returns 0 at once.
    if (m_hWnd) {
        return 0;
    }
    // With no window open this only resets the result and empties the control list.
    End(0);
    m_bModeless = false;
    m_RunFlags = runFlags;
    if (m_pParentWnd && m_pParentWnd->m_hWnd) {
        m_hParent = m_pParentWnd->m_hWnd;
    }
    EnsureCommonControls();
    // Done before the dialog's window exists, so the dialog is not among the windows hidden or
    // disabled.
    HideOthers();
    INT_PTR result = DialogBoxParamW(m_hInstance, MAKEINTRESOURCEW(m_TemplateId), m_hParent, &cDialog::DialogThunk,
                                     reinterpret_cast<LPARAM>(this));
    // The window is gone once DialogBoxParamW returns; without this the next DoModal would take
    // the dialog for open.
    m_hWnd = nullptr;
    RestoreOthers();
    // A failure is logged and returned as 0, so the caller cannot tell it from End(0). For the
    // same reason End(-1) would be taken as a failure.
    if (result == -1) {
        ErrorLogF("DialogBoxParam失敗 (%u)", static_cast<unsigned>(m_TemplateId));
        return 0;
    }
    return result;
}

void cDialog::Create(int32_t runFlags, bool bShow)
{
    End(0);
    // If End has left the handle in place, no second window is made over the first.
    if (m_hWnd) {
        return;
    }
    // Set before the window is created, because OnInitDialog runs inside CreateDialogParamW and
    // reads it to list the dialog with the application and to install the hook.
    m_bModeless = true;
    m_RunFlags = runFlags;
    if (m_pParentWnd && m_pParentWnd->m_hWnd) {
        m_hParent = m_pParentWnd->m_hWnd;
    }
    EnsureCommonControls();
    HideOthers();
    HWND hWnd = CreateDialogParamW(m_hInstance, MAKEINTRESOURCEW(m_TemplateId), m_hParent, &cDialog::DialogThunk,
                                   reinterpret_cast<LPARAM>(this));
    if (!hWnd) {
        RestoreOthers();
        OutOfResources();
        return;
    }
    m_hWnd = hWnd;
    ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cDialog::End(INT_PTR result)
{
    m_EndResult = result;
    // Emptied before the window goes, so messages sent during its destruction reach no control. A
    // loop over m_Ctrls that led here must not use the list's old elements afterwards.
    m_Ctrls.clear();
    if (!m_hWnd) {
        return;
    }
    if (m_bModeless) {
        // The others come back first: a window that goes while they are
        // disabled hands the activation to none of them, and the keys of
        // the window the user worked in would go nowhere.
        RestoreOthers();
        DestroyWindow(m_hWnd);
    } else {
        // EndDialog only marks the dialog as ended; the window closes and DoModal returns the
        // result after the current message has been handled.
        EndDialog(m_hWnd, result);
    }
}

void cDialog::CloseModeless()
{
    if (!m_bModeless || !m_hWnd) {
        return;
    }
    End(0);
    // The application has to drop its entry as well; having no application counts as a failure
    // too.
    if (!m_pApp || !m_pApp->RemoveDialog(this)) {
        ErrorBoxF("ウインドウの破棄に失敗！");
    }
}

void cDialog::UpdateControls()
{
    // The size is read again on each turn, so if a control's call ends the dialog and empties the
    // list, the loop stops.
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        m_Ctrls[i]->DataToCtrl();
    }
}

void cDialog::UpdateControlsExcept(const cCtrl* pExcept)
{
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        // Compared by id, not by pointer: every control sharing the id of pExcept is skipped. Null
        // updates them all.
        if (!pExcept || m_Ctrls[i]->m_Id != pExcept->m_Id) {
            m_Ctrls[i]->DataToCtrl();
        }
    }
}

void cDialog::StoreControls()
{
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        m_Ctrls[i]->CtrlToData();
    }
}

bool cDialog::HoldsUnseenCorrection()
{
    // Stops at the first control with a correction, so two corrected fields are shown one after
    // the other, on separate attempts to leave.
    for (cCtrl* pCtrl : m_Ctrls) {
        if (pCtrl->ShowUnseenCorrection()) {
            OnCorrectionShown(*pCtrl);
            return true;
        }
    }
    return false;
}

void cDialog::OnCorrectionShown(cCtrl&)
{
    MessageBeep(MB_ICONWARNING);
}

WPARAM cDialog::GetCommandCtrlId(WPARAM wParam) const
{
    uint16_t id = LOWORD(wParam);
    for (const cCtrl* pCtrl : m_Ctrls) {
        // The id counts only if the code is a command for that kind of control; otherwise the
        // answer is 0, as for an id not in the list.
        if (pCtrl->m_Id == id && IsControlCommand(pCtrl->m_Kind, HIWORD(wParam))) {
            return id;
        }
    }
    return 0;
}

void cDialog::OnCommand(WPARAM wParam, LPARAM)
{
    uint32_t code = HIWORD(wParam);
    uint16_t id = LOWORD(wParam);
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        cCtrl* pCtrl = m_Ctrls[i];
        if (pCtrl->m_Id != id) {
            continue;
        }
        // A code that is neither a change nor a loss of focus does not end the search, so another
        // control with the same id still gets its turn.
        eCtrlRoute route = RouteNotification(pCtrl->m_Kind, code);
        if (route == eCtrlRoute::Change) {
            pCtrl->OnChange();
            break;
        }
        if (route == eCtrlRoute::KillFocus) {
            pCtrl->OnKillFocus();
            break;
        }
    }
    // Held before AfterCommand, so that what it changes in the lists is not drawn step by step.
    // The hold outlasts this method.
    HoldListDrawing(true);
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        if (m_Ctrls[i]->m_Kind == kCtrlList) {
            m_Ctrls[i]->AfterCommand();
        }
    }
}

// The record lists do not draw while a command changes them, and draw
// again once it is done: when the dialog syncs them, else when the whole
// command has been handled, whatever the command was and however the
// dialog's handling of it ended.
void cDialog::HoldListDrawing(bool bHold)
{
    for (cCtrl* pCtrl : m_Ctrls) {
        if (pCtrl->m_Kind != kCtrlList || !pCtrl->m_hWnd) {
            continue;
        }
        SendMessageW(pCtrl->m_hWnd, WM_SETREDRAW, bHold ? FALSE : TRUE, 0);
        // Turning redraw on again does not repaint what changed meanwhile, so the whole list is
        // invalidated.
        if (!bHold) {
            InvalidateRect(pCtrl->m_hWnd, nullptr, TRUE);
        }
    }
    m_bListsHeld = bHold;
}

void cDialog::SyncLists()
{
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        if (m_Ctrls[i]->m_Kind == kCtrlList) {
            m_Ctrls[i]->SyncSelection();
        }
    }
    m_bListsHeld = false;  // a synced list draws again
}

INT_PTR cDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        // The close comes after OnMessage has seen the message. Returning 1 keeps the dialog
        // manager from its own answer to WM_CLOSE, a Cancel command.
        End(0);
        return 1;
    }
    return result;
}

void cDialog::OnInitDialog(WPARAM, LPARAM)
{
    // An override has to call this before it adds controls, or they are lost here.
    m_Ctrls.clear();
    if (m_bModeless && m_pApp) {
        m_pApp->AddDialog(this);
    }
    // Subclassing twice would store DlgSubclassProc as its own previous procedure, and each
    // message would then call itself without end.
    if (!m_PrevProc) {
        Bind(m_hWnd, this);
        m_PrevProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cDialog::DlgSubclassProc)));
    }
    m_bReady = false;
    RefreshStyle();
    if (m_Layout.m_InitClient.Width > 0 && m_Layout.m_InitClient.Height > 0) {
        SetClientSize(m_Layout.m_InitClient.Width, m_Layout.m_InitClient.Height);
    }
    CreatePageBars();
    Place();
    if (!m_Hook.Install(m_hWnd, m_bModeless)) {
        ErrorBoxF("KeyboardHookに失敗!");
    }
    UpdateMousePos(false, kMouseButtons | kMousePressed | kMouseReleased);
    m_InitMouse = m_Mouse;
    // GetAsyncKeyState is negative while the button is down, so a right button still held from
    // before the dialog opened leaves this false.
    m_bRightArmed = GetAsyncKeyState(VK_RBUTTON) >= 0;
}

void cDialog::CreatePageBars()
{
    struct sBar {
        int32_t flag;
        uint16_t id;
        DWORD style;
        cScrollCtrl* pCtrl;
    } bars[] = {{kPageBarH, g_PageBarIdH, SBS_HORZ, &m_HBar}, {kPageBarV, g_PageBarIdV, SBS_VERT, &m_VBar}};
    for (const sBar& bar : bars) {
        if (!m_Layout.HasPageBar(bar.flag)) {
            continue;
        }
        // A bar already in the template is used as it is. A new one starts with no size and gets
        // its place from PlacePageBars below.
        if (!GetDlgItem(m_hWnd, bar.id)) {
            CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | bar.style, 0, 0, 0, 0, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(bar.id)), m_hInstance, nullptr);
        }
        sScrollCtrlInit init;
        init.Id = bar.id;
        bar.pCtrl->Create(this, init);
        // The bars are in the list like other controls, so they also take part in the loops over
        // m_Ctrls.
        AddCtrl(bar.pCtrl);
        bar.pCtrl->SetPos(0);
    }
    PlacePageBars();
}

void cDialog::PlacePageBars()
{
    const cWindowLayout& l = m_Layout;
    // WM_SIZE can come before the bars exist, hence the test of the handle. With the page at 0,0
    // and a view of 300 by 200, the horizontal bar starts at 0,200 and is 300 wide; the vertical
    // one starts at 300,0 and is 200 high.
    if (m_HBar.m_hWnd && l.HasPageBar(kPageBarH)) {
        MoveWindow(m_HBar.m_hWnd, l.m_PageX, l.m_PageY + l.m_View.Height, l.m_View.Width,
                   GetSystemMetrics(SM_CYHSCROLL), TRUE);
    }
    if (m_VBar.m_hWnd && l.HasPageBar(kPageBarV)) {
        MoveWindow(m_VBar.m_hWnd, l.m_PageX + l.m_View.Width, l.m_PageY, GetSystemMetrics(SM_CXVSCROLL),
                   l.m_View.Height, TRUE);
    }
}

// Page keys scroll the page bars (only the bars the page has).
void cDialog::OnPageKey(WPARAM key, LPARAM lParam)
{
    UINT msg = 0;
    WPARAM code = 0;
    switch (key) {
    case VK_PRIOR: msg = WM_VSCROLL; code = SB_PAGEUP; break;
    case VK_NEXT: msg = WM_VSCROLL; code = SB_PAGEDOWN; break;
    case VK_UP: msg = WM_VSCROLL; code = SB_LINEUP; break;
    case VK_DOWN: msg = WM_VSCROLL; code = SB_LINEDOWN; break;
    // Home and End page sideways, to the left and right, rather than jumping to the ends.
    case VK_HOME: msg = WM_HSCROLL; code = SB_PAGEUP; break;
    case VK_END: msg = WM_HSCROLL; code = SB_PAGEDOWN; break;
    case VK_LEFT: msg = WM_HSCROLL; code = SB_LINEUP; break;
    case VK_RIGHT: msg = WM_HSCROLL; code = SB_LINEDOWN; break;
    default: break;
    }
    HWND hBar = msg == WM_VSCROLL ? m_VBar.m_hWnd : m_HBar.m_hWnd;
    if (msg && hBar && m_hWnd) {
        // Posted in the form a real scroll bar uses, with the bar's handle in lParam, so
        // OnPageScroll handles keys and mouse alike.
        PostMessageW(m_hWnd, msg, code, reinterpret_cast<LPARAM>(hBar));
    }
    // Controls get keys from here only in a modal dialog.
    if (!m_bModeless) {
        for (size_t i = 0; i < m_Ctrls.size(); ++i) {
            m_Ctrls[i]->OnKeyDown(key, lParam, HookControlHeld());
        }
    }
}

void cDialog::OnPageScroll(UINT msg, WPARAM wParam, LPARAM lParam)
{
    int32_t code = LOWORD(wParam);
    cScrollCtrl& bar = msg == WM_HSCROLL ? m_HBar : m_VBar;
    // Scroll bars inside the dialog send the same messages, so the handle decides whether the page
    // moves. It is drawn again only if the position really changed, not when the bar is already at
    // its end.
    if (bar.m_hWnd && reinterpret_cast<HWND>(lParam) == bar.m_hWnd) {
        int32_t before = bar.GetPos();
        if (bar.ApplyScrollCode(code, HIWORD(wParam)) != before) {
            Draw();
        }
    }
    // The first control that answers with nonzero ends the search.
    for (size_t i = 0; i < m_Ctrls.size(); ++i) {
        if (m_Ctrls[i]->OnScroll(code, lParam)) {
            break;
        }
    }
}

INT_PTR cDialog::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cWindow::OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        // Covers a window destroyed by another way than End, for example together with its owner.
        RestoreOthers();
        break;
    case WM_SIZE:
        PlacePageBars();
        break;
    case WM_NOTIFY:
        // A control that handled the notification answers it with 1 (an
        // up-down control then leaves its position and its buddy alone).
        for (size_t i = 0; i < m_Ctrls.size(); ++i) {
            if (m_Ctrls[i]->OnNotify(wParam, lParam)) {
                SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, 1);
                result = TRUE;
                break;
            }
        }
        break;
    case WM_KEYDOWN:
        OnPageKey(wParam, lParam);
        break;
    case WM_INITDIALOG:
        OnInitDialog(wParam, lParam);
        ShowUnderscoresIn(hWnd);  // the controls filled by now
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnPageScroll(msg, wParam, lParam);
        break;
    case kHookKeyMessage:
        // Keys normally go to the control with the focus, not to the dialog. Sending the hook's
        // key as WM_KEYDOWN brings it to OnPageKey through the usual path, overrides included.
        SendMessageW(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    case WM_COMMAND:
        // Not while a command of this dialog is still being handled (one
        // that came meanwhile was dropped).
        if (m_bListsHeld && !m_bCommandBusy) {
            HoldListDrawing(false);
        }
        break;
    default:
        break;
    }
    return result;
}

void cDialog::AutoScroll(int32_t& x, int32_t& y)
{
    int32_t mx = m_Mouse.m_X;
    int32_t my = m_Mouse.m_Y;
    int32_t w = m_Layout.m_View.Width;
    int32_t h = m_Layout.m_View.Height;
    if (mx < 0) {
        if (AutoScrollStep(-mx, g_AutoScrollCount[0]) && m_HBar.m_hWnd) {
            x = m_HBar.Scroll(-1);
        }
    } else if (mx >= w) {
        // The + 1 makes both sides count alike: with a view 300 wide, x = 300 is 1 outside on the
        // right, just as x = -1 is on the left. AutoScrollStep is called even without a bar; x and
        // y change only when a bar is scrolled.
        if (AutoScrollStep(mx - w + 1, g_AutoScrollCount[1]) && m_HBar.m_hWnd) {
            x = m_HBar.Scroll(1);
        }
    }
    if (my < 0) {
        if (AutoScrollStep(-my, g_AutoScrollCount[2]) && m_VBar.m_hWnd) {
            y = m_VBar.Scroll(-1);
        }
    } else if (my >= h) {
        if (AutoScrollStep(my - h + 1, g_AutoScrollCount[3]) && m_VBar.m_hWnd) {
            y = m_VBar.Scroll(1);
        }
    }
}
