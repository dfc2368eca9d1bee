/*
 * Drives one scroll bar: the control's own, or that of a target window given to Create. BarWindow
 * and BarKind pick the bar, and reads and writes of its state go through them. The platform holds
 * the position; range and page are also kept in members, since ApplyScrollCode hands them to
 * ScrollTarget. The subclass sits on the control's own window even when the bar belongs to a
 * target.
 */
#include "framework/win32/ScrollCtrl.h"

#include "framework/DialogRules.h"

cScrollCtrl::~cScrollCtrl()
{
    m_Subclass.Remove(m_hWnd, this);
}

void cScrollCtrl::Create(cWindow* pParent, const sScrollCtrlInit& init)
{
    // Comes before Attach, so that a repeated Create takes the subclass off the window held until
    // now.
    m_Subclass.Remove(m_hWnd, this);
    Attach(pParent, init.Id);
    m_hTarget = init.hTarget;
    m_Bar = init.hTarget ? init.Bar : SB_CTL;
    m_bRedraw = init.bRedraw;
    SetRange(init.Min, init.Max, init.Page);
    m_Subclass.Install(m_hWnd, this, &cScrollCtrl::ScrollCtrlProc);
}

void cScrollCtrl::SetRange(int32_t min, int32_t max, int32_t page)
{
    m_Min = min;
    m_Max = max;
    m_Page = page;
    if (!BarWindow()) {
        return;
    }
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = min;
    si.nMax = max;
    // nPage is unsigned: a page of -1 would become 4294967295. m_Page keeps the value as given.
    si.nPage = static_cast<UINT>(page < 0 ? 0 : page);
    SetScrollInfo(BarWindow(), BarKind(), &si, m_bRedraw);
}

int32_t cScrollCtrl::GetPos() const
{
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    return BarWindow() && GetScrollInfo(BarWindow(), BarKind(), &si) ? si.nPos : 0;
}

int32_t cScrollCtrl::SetPos(int32_t pos)
{
    if (!BarWindow()) {
        return 0;
    }
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(BarWindow(), BarKind(), &si, m_bRedraw);
    // Read back because the platform clamps: with range 0 to 100 and page 10, SetPos(100) returns
    // 91.
    return GetPos();
}

int32_t cScrollCtrl::Scroll(int32_t delta)
{
    return SetPos(GetPos() + delta);
}

int32_t cScrollCtrl::ApplyScrollCode(int32_t code, int32_t trackPos)
{
    int32_t pos = GetPos();
    int32_t target = ScrollTarget(code, pos, m_Min, m_Max, m_Page, trackPos);
    return target == pos ? pos : SetPos(target);
}

LRESULT CALLBACK cScrollCtrl::ScrollCtrlProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* pCtrl = static_cast<cScrollCtrl*>(GetPropW(hWnd, kScrollCtrlProperty));
    if (!pCtrl || !pCtrl->m_Subclass.IsInstalled()) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    WNDPROC prev = pCtrl->m_Subclass.Previous();
    if (msg == WM_RBUTTONUP) {
        return 0;  // no context menu on the bar
    }
    // prev was fetched above, so WM_DESTROY still reaches the previous procedure after the
    // removal.
    if (msg == WM_DESTROY) {
        pCtrl->m_Subclass.Remove(hWnd, pCtrl);
    }
    return CallWindowProcW(prev, hWnd, msg, wParam, lParam);
}
