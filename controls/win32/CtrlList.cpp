#include "controls/win32/CtrlList.h"

#include "framework/win32/WideText.h"

LRESULT cListBoxView::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? SendMessageW(m_hWnd, msg, wParam, lParam) : LB_ERR;
}

void cListBoxView::ResetContent()
{
    Send(LB_RESETCONTENT);
}

void cListBoxView::AddString(const std::string& text)
{
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}

int32_t cListBoxView::GetCount() const
{
    return static_cast<int32_t>(Send(LB_GETCOUNT));
}

int32_t cListBoxView::GetCurSel() const
{
    return static_cast<int32_t>(Send(LB_GETCURSEL));
}

void cListBoxView::SetCurSel(int32_t line)
{
    Send(LB_SETCURSEL, static_cast<WPARAM>(line));
}

bool cListBoxView::GetSel(int32_t line) const
{
    return Send(LB_GETSEL, static_cast<WPARAM>(line)) > 0;
}

void cListBoxView::SetSel(bool bSelect, int32_t line)
{
    Send(LB_SETSEL, bSelect ? TRUE : FALSE, static_cast<LPARAM>(line));
}

int32_t cListBoxView::GetCaretIndex() const
{
    return static_cast<int32_t>(Send(LB_GETCARETINDEX));
}

void cListBoxView::SetCaretIndex(int32_t line)
{
    Send(LB_SETCARETINDEX, static_cast<WPARAM>(line), FALSE);
}

int32_t cListBoxView::GetAnchorIndex() const
{
    return static_cast<int32_t>(Send(LB_GETANCHORINDEX));
}

void cListBoxView::SetAnchorIndex(int32_t line)
{
    Send(LB_SETANCHORINDEX, static_cast<WPARAM>(line));
}

int32_t cListBoxView::GetTopIndex() const
{
    return static_cast<int32_t>(Send(LB_GETTOPINDEX));
}

void cListBoxView::SetTopIndex(int32_t line)
{
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(line));
}

void cListBoxView::SetRedraw(bool bOn)
{
    Send(WM_SETREDRAW, bOn ? TRUE : FALSE);
    if (bOn && m_hWnd) {
        InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}

void cListBoxView::Beep()
{
    MessageBeep(MB_OK);
}

cListCtrlBase::~cListCtrlBase()
{
    m_Subclass.Remove(m_hWnd, this);
}

void cListCtrlBase::AttachBox(cWindow* pParent, uint16_t id)
{
    cCtrl::Attach(pParent, id);
    m_Box.m_hWnd = m_hWnd;
    RemoveStyle(LBS_SORT);
    m_Subclass.Install(m_hWnd, this, &cListCtrlBase::ListProc);
}

LRESULT CALLBACK cListCtrlBase::ListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* pList = static_cast<cListCtrlBase*>(GetPropW(hWnd, kListProperty));
    if (!pList || !pList->m_Subclass.IsInstalled()) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    WNDPROC prev = pList->m_Subclass.Previous();
    if (msg == WM_DESTROY) {
        pList->m_Subclass.Remove(hWnd, pList);
    } else if (msg == WM_VSCROLL) {
        // The end-of-scroll notification comes last, so the line kept is
        // the one after the scroll.
        pList->Model().m_Top = static_cast<int32_t>(SendMessageW(hWnd, LB_GETTOPINDEX, 0, 0));
    }
    return CallWindowProcW(prev, hWnd, msg, wParam, lParam);
}
