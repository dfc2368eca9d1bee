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
    if (m_hMenu) {
        DestroyMenu(m_hMenu);
    }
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

int cListCtrlBase::SetupCommands(uint16_t accelTable, uint16_t menu, int32_t mode, int32_t type)
{
    const int accel = SetAccelTable(accelTable, mode, type);
    const int popup = SetPopupMenu(menu, mode, type);
    return accel && popup ? 1 : 0;
}

void cListCtrlBase::RegisterAccelerators(uint16_t table)
{
    if (m_pParent) {
        m_pParent->AddAccelerators(m_hWnd, table);
    }
    m_AccelTableId = table;
}

namespace {

// The ids of a mode and type into ids; a pair the tables lack leaves them
// as they were and is told to the developer.
int TakeIds(bool (*idsOf)(int32_t, int32_t, sListCmdIds&), int32_t mode, int32_t type, sListCmdIds& ids,
            const char* missing)
{
    if (!idsOf(mode, type, ids)) {
        DebugBoxF("%s", missing);
        return 0;
    }
    return 1;
}

}  // namespace

int cListCtrlBase::SetAccelTable(uint16_t table, int32_t mode, int32_t type)
{
    RegisterAccelerators(table);
    sListCmdIds ids = m_AccelIds;
    const int result = TakeIds(&AccelIdsOf, mode, type, ids, "アクセラレータのIDが用意されていません！");
    SetCmdIds(ids);
    return result;
}

int cListCtrlBase::SetPopupMenu(uint16_t menu, int32_t mode, int32_t type)
{
    LoadPopupMenu(menu);
    sListCmdIds ids = m_MenuIds;
    const int result = TakeIds(&MenuIdsOf, mode, type, ids, "ポップアップメニューのIDが用意されていません！");
    SetMenuCmdIds(ids);
    return result;
}

void cListCtrlBase::SetAccelIds(uint16_t table, const sListCmdIds& ids)
{
    RegisterAccelerators(table);
    SetCmdIds(ids);
}

void cListCtrlBase::SetMenuIds(uint16_t menu, const sListCmdIds& ids)
{
    LoadPopupMenu(menu);
    SetMenuCmdIds(ids);
}

// A menu loaded before (a second set-up) is replaced and freed.
void cListCtrlBase::LoadPopupMenu(uint16_t menu)
{
    HINSTANCE hInstance = m_pParent && m_pParent->m_hInstance ? m_pParent->m_hInstance : MainInstance();
    HMENU hMenu = LoadMenuW(hInstance, MAKEINTRESOURCEW(menu));
    if (m_hMenu) {
        DestroyMenu(m_hMenu);
    }
    m_hMenu = hMenu;
    m_hPopup = hMenu ? GetSubMenu(hMenu, 0) : nullptr;
    m_PopupMenuId = menu;
}

void cListCtrlBase::OnKeyDown(WPARAM key, LPARAM, int32_t bControl)
{
    // Every list of the dialog sees the key: only the focused one answers,
    // so that two lists with the same ids never run it twice.
    if (!m_hWnd || GetFocus() != m_hWnd) {
        return;
    }
    const uint16_t id = KeyCommand(m_AccelIds, static_cast<uint32_t>(key), bControl != 0);
    if (id != 0 && m_hParent) {
        SendMessageW(m_hParent, WM_COMMAND, id, 0);
    }
}

int cListCtrlBase::RunCommand(const sListCmdIds& ids, WPARAM wParam)
{
    if (!m_hWnd || GetFocus() != m_hWnd) {
        return 0;
    }
    const int32_t slot = CommandSlot(ids, wParam);
    return slot >= 0 && RunListSlot(Model(), slot) ? 1 : 0;
}

int cListCtrlBase::OnAccelCommand(WPARAM wParam)
{
    return RunCommand(m_AccelIds, wParam);
}

int cListCtrlBase::OnMenuCommand(WPARAM wParam)
{
    return RunCommand(m_MenuIds, wParam);
}

int cListCtrlBase::SelectAtPoint(POINT screenPoint)
{
    // A disabled list takes no click, the right one included.
    if (!HitTest(screenPoint) || !IsWindowEnabled(m_hWnd)) {
        return 0;
    }
    POINT client = screenPoint;
    ScreenToClient(m_hWnd, &client);
    const int32_t itemHeight = static_cast<int32_t>(SendMessageW(m_hWnd, LB_GETITEMHEIGHT, 0, 0));
    const int32_t top = static_cast<int32_t>(SendMessageW(m_hWnd, LB_GETTOPINDEX, 0, 0));
    const int32_t line = LineAtY(client.y, itemHeight, top);
    if (!Model().HasLine(line)) {
        return 0;
    }
    // The focus first, as a left click takes it: a control that stores
    // what it shows as it loses the focus stores into the record the
    // owner shows, not into the clicked one.
    Model().m_Top = top;
    SetFocus(m_hWnd);
    if (!Model().SelectLine(line)) {
        return 0;
    }
    // Then the owner hears of the new selection as after a left click and
    // shows the clicked record, before a menu command or an edit can store
    // into it.
    if (m_hParent) {
        SendMessageW(m_hParent, WM_COMMAND, MAKEWPARAM(m_Id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    }
    return 1;
}

int cListCtrlBase::RunChildDialog(cDialog*& pHolder, cApp* pApp, int32_t hideMode,
                                  const std::function<cDialog*()>& make)
{
    auto others = [&](bool bOn) {
        if (!pApp) {
            return;
        }
        if (hideMode == kChildHideOthers) {
            pApp->ShowAll(bOn);
        } else if (hideMode == kChildDisableOthers) {
            pApp->EnableAll(bOn);
        }
    };
    others(false);
    pHolder = make();
    if (!pHolder) {
        OutOfMemory();
        others(true);
        return 0;
    }
    const int result = static_cast<int>(pHolder->DoModal(0));
    SafeDeleteDialog(pHolder);
    others(true);
    return result;
}

bool OfferRightClick(cWindow& owner, POINT screenPoint, const std::vector<cListCtrlBase*>& lists)
{
    for (cListCtrlBase* pList : lists) {
        if (pList && pList->SelectAtPoint(screenPoint)) {
            owner.PopupMenu(pList->PopupMenuHandle());
            return true;
        }
    }
    return false;
}
