/*
 * Wraps a window in an object that tracks its client size, frame, position and mouse state and
 * turns its messages into calls of handlers. CreateTop hands the object to Windows, TopWndProc
 * stores it in the window's user data at WM_NCCREATE and passes later messages to OnMessage. There
 * the handle is taken up, the mouse is polled and the message dispatched; an answer of 0 lets the
 * default procedure act. Sizes pass through m_Layout: before a window exists its outer size is
 * calculated from the client size, afterwards RefreshStyle reads the real figures back.
 */
#include "framework/win32/Window.h"

#include "framework/Log.h"
#include "framework/MessageNames.h"
#include "framework/win32/WideText.h"
#include "framework/win32/Win32Platform.h"

// Read afresh for each calculation, because the user can change these sizes while the program
// runs.
sLayoutMetrics SystemLayoutMetrics()
{
    sLayoutMetrics m;
    m.CxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    m.CyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    m.CyCaption = GetSystemMetrics(SM_CYCAPTION);
    m.CxFrame = GetSystemMetrics(SM_CXFRAME);
    m.CyFrame = GetSystemMetrics(SM_CYFRAME);
    m.CxDlgFrame = GetSystemMetrics(SM_CXDLGFRAME);
    m.CyDlgFrame = GetSystemMetrics(SM_CYDLGFRAME);
    m.CyMenu = GetSystemMetrics(SM_CYMENU);
    return m;
}

void EnsureCommonControls()
{
    // The initialiser of a static runs once, so the classes are registered on the first call and a
    // failure is not tried again.
    static const bool s_bDone = [] {
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES |
                                                      ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    (void)s_bDone;
}

HINSTANCE MainInstance()
{
    // Until a main window is set, the module of the running executable stands in for its instance.
    if (HWND hMain = Win32Platform().MainWindow()) {
        return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hMain, GWLP_HINSTANCE));
    }
    return GetModuleHandleW(nullptr);
}

cWindow::cWindow()
{
    Init();
}

cWindow::cWindow(int32_t x, int32_t y)
{
    Init();
    m_InitX = x;
    m_InitY = y;
}

cWindow::cWindow(cWindow* pOwner, bool bCentre)
{
    Init();
    m_pCentreOwner = pOwner;
    m_bCentre = bCentre;
}

cWindow::cWindow(HWND hPlaceOwner, bool bCentre)
{
    Init();
    m_hPlaceOwner = hPlaceOwner;
    m_bCentre = bCentre;
}

cWindow::~cWindow()
{
    // The tooltip is a popup owned by the window, so Windows destroys it along with its owner.
    // IsWindow is asked first because the handle kept here may already be dead.
    if (m_hToolTip && IsWindow(m_hToolTip)) {
        DestroyWindow(m_hToolTip);
    }
}

// Each constructor calls this before it stores its placement arguments; called later, it would set
// them back to no owner and no position.
void cWindow::Init()
{
    m_hWnd = nullptr;
    m_Kind = 0;
    m_hInstance = nullptr;
    m_TemplateId = 0;
    m_hParent = nullptr;
    m_hSheet = nullptr;
    m_pApp = nullptr;
    m_PosX = m_PosY = 0;
    m_Layout = cWindowLayout();
    m_Mouse = m_InitMouse = cMouseState();
    m_MenuPos = {};
    m_bRightArmed = false;
    m_hToolBar = m_hStatusBar = nullptr;
    m_hMenu = nullptr;
    m_Accels.clear();
    m_bCommandBusy = false;
    m_Name.clear();
    m_bTrace = false;
    m_bReady = false;
    m_InitX = m_InitY = kNoPosition;
    m_pCentreOwner = nullptr;
    m_hPlaceOwner = nullptr;
    m_bCentre = false;
}

void cWindow::SetTemplate(uint16_t templateId, HWND hParent, cApp* pApp)
{
    m_TemplateId = templateId;
    m_hParent = hParent;
    m_pApp = pApp;
    m_hInstance = MainInstance();
}

void cWindow::AttachParent(uint16_t templateId, cWindow* pParent, cApp* pApp)
{
    // The parent's handle is copied now, so the parent must already have its window. A null
    // pParent means no parent window.
    SetTemplate(templateId, pParent ? pParent->m_hWnd : nullptr, pApp);
}

void cWindow::SetLayout(const sLayoutInit& init)
{
    m_Layout.SetLayout(SystemLayoutMetrics(), init);
}

void cWindow::CalcWindowRect()
{
    m_Layout.CalcWindowRect(SystemLayoutMetrics());
}

// Brings the layout in line with the real window: style, client size, frame and outer size. The
// calculated frame stands if the real one can't be measured.
void cWindow::RefreshStyle()
{
    if (!m_hWnd) {
        return;
    }
    m_Layout.m_Style = static_cast<uint32_t>(GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    m_Layout.m_Client = {rc.right - rc.left, rc.bottom - rc.top};
    CalcWindowRect();
    // The real frame: the metrics above miss the edges of some styles
    // (modal frames, client edges), and a window sized from them would
    // lose part of its client area.
    RECT window;
    POINT origin = {0, 0};
    if (GetWindowRect(m_hWnd, &window) && ClientToScreen(m_hWnd, &origin)) {
        sRect32& f = m_Layout.m_Frame;
        // A window from (100,100) to (516,439) whose client area starts at (108,131) and is 400 by
        // 300 gives Left 8, Top 31, Right 516-108-400 = 8 and Bottom 439-131-300 = 8, and an outer
        // size of 416 by 339. A caption and menu count into Top.
        f.Left = origin.x - window.left;
        f.Top = origin.y - window.top;
        f.Right = window.right - origin.x - m_Layout.m_Client.Width;
        f.Bottom = window.bottom - origin.y - m_Layout.m_Client.Height;
        m_Layout.m_WindowSize = {window.right - window.left, window.bottom - window.top};
    }
}

void cWindow::AddStyle(DWORD bits)
{
    if (m_hWnd) {
        // The other style bits are kept. The refresh after it keeps m_Style and the frame equal to
        // what the window now has.
        SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) | bits);
        RefreshStyle();
    }
}

void cWindow::RemoveStyle(DWORD bits)
{
    if (m_hWnd) {
        SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(bits));
        RefreshStyle();
    }
}

void cWindow::Enable(bool bEnable)
{
    if (bEnable) {
        RemoveStyle(WS_DISABLED);
    } else {
        AddStyle(WS_DISABLED);
    }
}

void cWindow::Show(bool bShow)
{
    if (m_hWnd) {
        ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
    }
}

void cWindow::ShowInactive(bool bShow)
{
    if (m_hWnd) {
        // SW_SHOWNA shows the window without activating it, so the keyboard stays with the window
        // the user is working in.
        ShowWindow(m_hWnd, bShow ? SW_SHOWNA : SW_HIDE);
    }
}

void cWindow::GetPos(int32_t& x, int32_t& y) const
{
    // Gives the outer corner in screen coordinates, or 0,0 while there is no window.
    RECT rc = {};
    if (m_hWnd) {
        GetWindowRect(m_hWnd, &rc);
    }
    x = rc.left;
    y = rc.top;
}

bool cWindow::GetClientRect(RECT& rect) const
{
    return m_hWnd && ::GetClientRect(m_hWnd, &rect);
}

// Sizes the window by its client area. Without a window just the layout changes, and CreateTop
// later takes its outer size from there.
void cWindow::SetClientSize(int32_t width, int32_t height)
{
    if (!m_hWnd) {
        m_Layout.m_Client = {width, height};
        CalcWindowRect();
        return;
    }
    // The frame must be current before it is added: with edges of 8, 31, 8 and 8, a client area of
    // 400 by 300 needs a window of 416 by 339. The second refresh records the size Windows really
    // gave, which may differ from the one asked for.
    RefreshStyle();
    const sRect32& f = m_Layout.m_Frame;
    SetWindowPos(m_hWnd, nullptr, 0, 0, width + f.Left + f.Right, height + f.Top + f.Bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RefreshStyle();
}

void cWindow::Move(int32_t x, int32_t y)
{
    if (m_hWnd) {
        // This sets the size too, to the one kept in the layout, so m_WindowSize must be up to
        // date or the move resizes the window.
        SetWindowPos(m_hWnd, nullptr, x, y, m_Layout.m_WindowSize.Width, m_Layout.m_WindowSize.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_PosX = x;
    m_PosY = y;
    RefreshStyle();
}

sRect32 WorkArea()
{
    // The whole primary screen is the fallback, left in rc if Windows doesn't give the area free
    // of the taskbar.
    RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

void KeepInWorkArea(HWND hWnd)
{
    RECT rc = {};
    if (!GetWindowRect(hWnd, &rc)) {
        return;
    }
    int32_t x = rc.left;
    int32_t y = rc.top;
    ClampToWorkArea(x, y, {rc.right - rc.left, rc.bottom - rc.top}, WorkArea());
    // A window that already fits is left alone, which spares it the messages of a move.
    if (x != rc.left || y != rc.top) {
        SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

namespace {

sSize ClientSizeOf(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

}  // namespace

// Chooses a position in a fixed order: beside or centred on the owner object, then on the owner
// handle, then the initial coordinates. An owner object without a window does not fall through to
// the coordinates; the window then stays where it is.
void cWindow::Place()
{
    HWND hOwner = nullptr;
    if (m_pCentreOwner) {
        hOwner = m_pCentreOwner->m_hWnd;
    } else if (m_hPlaceOwner) {
        hOwner = m_hPlaceOwner;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (hOwner) {
        RECT rc;
        GetWindowRect(hOwner, &rc);
        PlaceByOwner(x, y, rc.left, rc.top, ClientSizeOf(hOwner), m_Layout.m_Client, m_bCentre);
    } else if (!m_pCentreOwner && !m_hPlaceOwner && m_InitX != kNoPosition && m_InitY != kNoPosition) {
        x = m_InitX;
        y = m_InitY;
    } else {
        return;
    }
    // Clamping needs the outer size, while the placement by owner above goes by client sizes.
    ClampToWorkArea(x, y, m_Layout.m_WindowSize, WorkArea());
    Move(x, y);
}

void cWindow::OnGetMinMaxInfo(MINMAXINFO* pInfo) const
{
    // Windows wants limits for the outer size, while the layout keeps them for the client area. A
    // minimum client of 320 by 240 with frame edges of 8, 31, 8 and 8 becomes 336 by 279.
    const sRect32& f = m_Layout.m_Frame;
    int32_t dx = f.Left + f.Right;
    int32_t dy = f.Top + f.Bottom;
    pInfo->ptMinTrackSize = {m_Layout.m_MinClient.Width + dx, m_Layout.m_MinClient.Height + dy};
    pInfo->ptMaxTrackSize = {m_Layout.m_MaxClient.Width + dx, m_Layout.m_MaxClient.Height + dy};
}

// For callers outside message handling: the buttons are read as they are at this moment, where
// OnMessage reads them as of the message.
int cWindow::UpdateMousePos(bool bForce, uint32_t flags)
{
    return UpdateMouse(bForce, flags, eButtonsAt::Now);
}

namespace {

bool ButtonDown(int key, bool bAtMessage)
{
    // Both calls set the top bit of a SHORT while the button is held, which makes the value
    // negative. GetKeyState follows the messages taken from the queue, GetAsyncKeyState the live
    // state.
    return (bAtMessage ? GetKeyState(key) : GetAsyncKeyState(key)) < 0;
}

}  // namespace

// A message is judged by the buttons as they stood when its input came: on
// a busy machine a quick click's release may already have happened when
// the press is handled, and the live state would show neither the press
// nor, later, the release.
int cWindow::UpdateMouse(bool bForce, uint32_t flags, eButtonsAt at)
{
    POINT pt;
    if (!GetCursorPos(&pt)) {
        ErrorLog("GetCursorPos失敗！");
        return 0;
    }
    POINT screen = pt;
    if (!m_hWnd || !ScreenToClient(m_hWnd, &pt)) {
        return 0;
    }
    // The position is counted from the page's origin: with m_PageX 0 and m_PageY 28, the client
    // point (30,50) becomes (30,22).
    int32_t x = pt.x - m_Layout.m_PageX;
    int32_t y = pt.y - m_Layout.m_PageY;
    // Outside the view nothing is updated, neither position nor buttons, unless the caller forces
    // it.
    if (!bForce && !IsInView(x, y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        return 0;
    }
    m_Mouse.m_X = x;
    m_Mouse.m_Y = y;
    // Kept in screen coordinates, which TrackPopupMenu expects in PopupMenu.
    m_MenuPos = screen;
    const bool bAtMessage = at == eButtonsAt::Message;
    m_Mouse.Update(flags, ButtonDown(VK_LBUTTON, bAtMessage), ButtonDown(VK_RBUTTON, bAtMessage),
                   SharedPressLatches());
    return 1;
}

int cWindow::IsRightClick()
{
    bool bActive = false;
    // A property sheet's page is a child window and so is never the active window itself. The
    // sheet is asked instead whether this page is the one it shows.
    if (m_Kind == kWindowKindPage) {
        bActive = m_hSheet &&
                  reinterpret_cast<HWND>(SendMessageW(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
    } else {
        bActive = m_hWnd && GetActiveWindow() == m_hWnd;
    }
    return CheckRightClick(m_bReady, m_bRightArmed, m_Mouse, bActive) ? 1 : 0;
}

void cWindow::PopupMenu(HMENU hMenu)
{
    if (m_hWnd && hMenu) {
        // The menu opens where the mouse was last accepted by UpdateMouse. The chosen item comes
        // back to this window as WM_COMMAND, and TPM_RIGHTBUTTON lets the right button choose as
        // well.
        TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_MenuPos.x, m_MenuPos.y, 0, m_hWnd, nullptr);
    }
}

// Makes the bars the layout asks for, each at most once while its handle is kept. They start with
// no size, since OnSize fits them to the window.
void cWindow::CreateBars()
{
    if (!m_hWnd) {
        return;
    }
    if (m_Layout.m_ToolbarRows > 0 && !m_hToolBar) {
        m_hToolBar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP,
                                     0, 0, 0, 0, m_hWnd, nullptr, m_hInstance, nullptr);
        if (m_hToolBar) {
            // A toolbar made with CreateWindowExW must be told the structure's size before any
            // button is added.
            SendMessageW(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        }
    }
    if ((m_Layout.m_StatusKind == 1 || m_Layout.m_StatusKind == 2) && !m_hStatusBar) {
        m_hStatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                       nullptr, m_hInstance, nullptr);
    }
}

// Appends buttons whose image numbers count from firstImage. The toolbar must exist, which both
// callers check.
void cWindow::AddButtons(const sToolButton* pButtons, int32_t count, int32_t firstImage)
{
    for (int32_t i = 0; i < count; ++i) {
        const sToolButton& b = pButtons[i];
        TBBUTTON button = {};
        bool bSeparator = (b.Style & BTNS_SEP) != 0;
        // For a separator iBitmap is its width in pixels, not an image, so it is not shifted. With
        // firstImage 15, a button's image 2 becomes 17, while a separator of 8 stays 8 wide.
        button.iBitmap = bSeparator ? b.Image : b.Image + firstImage;
        button.idCommand = b.Command;
        button.fsState = b.State;
        button.fsStyle = b.Style;
        SendMessageW(m_hToolBar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
        // The button was added at the end, so its index is the new count less one.
        int32_t index = static_cast<int32_t>(SendMessageW(m_hToolBar, TB_BUTTONCOUNT, 0, 0)) - 1;
        if (!bSeparator && b.Tip) {
            AddToolTip(index, b.Tip);
        }
    }
}

void cWindow::AddToolButtons(const sToolButton* pButtons, int32_t count)
{
    if (!m_hToolBar) {
        return;
    }
    // HINST_COMMCTRL selects the small standard images built into the common controls, so no
    // bitmap of the program is needed.
    TBADDBITMAP bitmap = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    int32_t first = static_cast<int32_t>(SendMessageW(m_hToolBar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&bitmap)));
    // TB_ADDBITMAP answers -1 on failure; the buttons are still added, with images counted from 0.
    AddButtons(pButtons, count, first < 0 ? 0 : first);
}

void cWindow::AddToolBitmapButtons(const sToolButton* pButtons, int32_t count, const std::string& bitmapFile)
{
    if (!m_hToolBar) {
        return;
    }
    // The file is stretched to a strip of count images, each 16 by 15: five entries give 80 by 15.
    // Separators are included in count. If the file can't be loaded, no buttons are added.
    HANDLE hImage = LoadImageW(nullptr, Cp932ToWide(bitmapFile).c_str(), IMAGE_BITMAP, count * 16, 15,
                               LR_LOADFROMFILE | LR_SHARED);
    if (!hImage) {
        return;
    }
    // The image size has to be set before the first bitmap is added to the toolbar.
    SendMessageW(m_hToolBar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 15));
    // With a null instance, the second member is taken as a bitmap handle rather than a resource
    // number.
    TBADDBITMAP bitmap = {nullptr, reinterpret_cast<UINT_PTR>(hImage)};
    int32_t first = static_cast<int32_t>(SendMessageW(m_hToolBar, TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&bitmap)));
    AddButtons(pButtons, count, first < 0 ? 0 : first);
}

void cWindow::AddToolTip(int32_t buttonIndex, const char* text)
{
    RECT rc;
    // The tip covers the rectangle the button has at this moment, so the button must already be in
    // the toolbar.
    if (!m_hToolBar || !SendMessageW(m_hToolBar, TB_GETITEMRECT, buttonIndex, reinterpret_cast<LPARAM>(&rc))) {
        return;
    }
    // Each window made costs the display a round trip: the buttons share one.
    if (!m_hToolTip) {
        m_hToolTip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    }
    if (!m_hToolTip) {
        return;
    }
    std::wstring wide = Cp932ToWide(text);
    TOOLINFOW info = {};
    info.cbSize = sizeof info;
    // TTF_SUBCLASS lets the tooltip watch the toolbar's mouse messages itself, so no message loop
    // has to relay them.
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = m_hToolBar;
    info.uId = static_cast<UINT_PTR>(buttonIndex);
    info.rect = rc;
    info.hinst = m_hInstance;
    // The local string need only live through the call, since the control keeps its own copy.
    info.lpszText = wide.data();
    SendMessageW(m_hToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void cWindow::AddAccelerators(HWND hFocus, uint16_t tableId)
{
    // Before SetTemplate or CreateTop there may be no instance yet, so the main one is used to
    // find the table.
    HACCEL hAccel = LoadAcceleratorsW(m_hInstance ? m_hInstance : MainInstance(), MAKEINTRESOURCEW(tableId));
    m_Accels.push_back({hAccel, hFocus});
}

int cWindow::CreateViewSurfaces(HWND hView, int32_t width, int32_t height)
{
    return m_ViewSurface.Create(width, height, 32, false) && m_WindowSurface.AttachWindow(hView);
}

void cWindow::PresentView(int32_t width, int32_t height)
{
    // Does nothing until both surfaces have a device context, so drawing may start before
    // CreateViewSurfaces has succeeded.
    if (m_ViewSurface.Dc() && m_WindowSurface.Dc()) {
        m_WindowSurface.Blt(0, 0, width, height, m_ViewSurface, 0, 0, true);
    }
}

void cWindow::OnSize()
{
    // This comes first because the status bar is placed from the new client height.
    RefreshStyle();
    if (m_hToolBar) {
        // A toolbar fits itself to its parent's width on WM_SIZE, whatever size the message
        // carries.
        SendMessageW(m_hToolBar, WM_SIZE, 0, 0);
    }
    if (m_hStatusBar) {
        int32_t h = StatusBarHeight();
        // The bar sits on the bottom edge: a client height of 300 and a bar of 20 put it at 280.
        MoveWindow(m_hStatusBar, 0, m_Layout.m_Client.Height - h, m_Layout.m_View.Width, h, TRUE);
        SendMessageW(m_hStatusBar, WM_SIZE, 0, 0);
    }
}

namespace {

// The messages of drawing, texts, fonts and placement, which no press or
// move of the mouse brings: a window is not asked for the pointer on them
// (under Wine each question is a round trip to the window system and often
// to the display, and a window's controls send these by the dozen as they
// are made and drawn).
bool MayFollowInput(UINT msg)
{
    switch (msg) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETDLGCODE:
    case WM_GETICON:
    case WM_NCCALCSIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_NOTIFYFORMAT:
    case WM_QUERYUISTATE:
    case WM_UPDATEUISTATE:
    case WM_CHANGEUISTATE:
    case WM_SETREDRAW:
        return false;
    default:
        // The WM_CTLCOLOR messages are numbered in one unbroken run, from message boxes to static
        // texts, so a range covers them.
        return msg < WM_CTLCOLORMSGBOX || msg > WM_CTLCOLORSTATIC;
    }
}

}  // namespace

// Answers 1 when the message is done with and 0 when the default procedure should still see it.
// The mouse state is brought up to date before a handler runs, so handlers can rely on m_Mouse.
INT_PTR cWindow::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The last message of a window must not bring its handle back.
    m_hWnd = msg == WM_NCDESTROY ? nullptr : hWnd;
    if (msg == WM_COMMAND) {
        // A command arriving while another is handled (from a message box
        // inside the handler, say) is dropped.
        if (m_bCommandBusy) {
            return 0;
        }
        // The flag is lowered after OnCommand below. A return added between the two would leave it
        // raised and drop every later command.
        m_bCommandBusy = true;
    }
    if (m_bTrace && msg != WM_GETTEXT) {
        // The halves of lParam are printed as signed 16-bit numbers, since mouse coordinates can
        // be negative: 0xFFFB shows as -5.
        ErrorLogF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_Name.c_str(), GetMessageName(msg),
                  static_cast<unsigned>(wParam), static_cast<unsigned>(HIWORD(wParam)),
                  static_cast<unsigned>(LOWORD(wParam)), static_cast<int>(lParam),
                  static_cast<int>(static_cast<int16_t>(HIWORD(lParam))),
                  static_cast<int>(static_cast<int16_t>(LOWORD(lParam))));
    }
    if (MayFollowInput(msg)) {
        UpdateMouse(false, kMouseButtons | kMousePressed | kMouseReleased, eButtonsAt::Message);
    } else {
        // Without a poll, the presses and releases noted for an earlier message would otherwise
        // look new to this one.
        m_Mouse.ClearEdges();
    }
    switch (msg) {
    case WM_DESTROY:
        m_hWnd = nullptr;
        // Windows destroys the child windows right after this message, so the bars' handles are
        // dropped here.
        m_hToolBar = m_hStatusBar = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc;
        // The message itself carries the client area's corner, while m_PosX and m_PosY hold that
        // of the outer window.
        GetWindowRect(hWnd, &rc);
        m_PosX = rc.left;
        m_PosY = rc.top;
        return 1;
    }
    case WM_SIZE:
        OnSize();
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint marks the area as painted. Without it Windows would send WM_PAINT again and
        // again, even if Draw had drawn everything.
        BeginPaint(hWnd, &ps);
        Draw();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        m_bCommandBusy = false;
        return 1;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return 1;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        return 1;
    case WM_LBUTTONUP:
        OnLButtonUp(wParam, lParam);
        return 1;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(wParam, lParam);
        return 1;
    case WM_RBUTTONDOWN:
        OnRButtonDown(wParam, lParam);
        return 1;
    case WM_RBUTTONUP:
        OnRButtonUp(wParam, lParam);
        return 1;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(wParam, lParam);
        return 1;
    default:
        return 0;
    }
}

namespace {

const wchar_t kTopWndClass[] = L"MarrowquillTopWnd";

bool RegisterTopClass(HINSTANCE hInstance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // Registering a class name twice fails, so a class that is already there counts as success and
    // later windows share it.
    if (GetClassInfoExW(hInstance, kTopWndClass, &wc)) {
        return true;
    }
    wc.cbSize = sizeof wc;
    // Without CS_DBLCLKS Windows sends no double-click messages, and the double-click handlers
    // would not be called.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &cTopWnd::TopWndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given as a class brush must have 1 added to its number.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kTopWndClass;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace

// Makes the window from the style and size in the layout, so these must be set beforehand. A
// second call returns the existing window, and failure gives null.
HWND cTopWnd::CreateTop(const std::string& title, int32_t x, int32_t y)
{
    if (m_hWnd) {
        return m_hWnd;
    }
    if (!m_hInstance) {
        m_hInstance = MainInstance();
    }
    EnsureCommonControls();
    if (!RegisterTopClass(m_hInstance)) {
        return nullptr;
    }
    // x alone decides: when it is kNoPosition, y is ignored and Windows chooses the place.
    int32_t cx = x == kNoPosition ? CW_USEDEFAULT : x;
    int32_t cy = x == kNoPosition ? CW_USEDEFAULT : y;
    // The object travels as the creation parameter. Messages arrive during this call, so OnMessage
    // has set m_hWnd and OnCreate has run before it returns.
    HWND hWnd = CreateWindowExW(0, kTopWndClass, Cp932ToWide(title).c_str(), m_Layout.m_Style, cx, cy,
                                m_Layout.m_WindowSize.Width, m_Layout.m_WindowSize.Height, m_hParent, m_hMenu,
                                m_hInstance, this);
    if (hWnd && x != kNoPosition) {
        m_PosX = x;
        m_PosY = y;
    }
    return hWnd;
}

INT_PTR cTopWnd::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first because it stores m_hWnd, which CreateBars needs. The bars in turn
    // exist before OnCreate, so that it can fill them with buttons.
    INT_PTR result = cWindow::OnMessage(hWnd, msg, wParam, lParam);
    if (msg == WM_CREATE) {
        CreateBars();
        OnCreate(wParam, lParam);
    }
    return result;
}

LRESULT CALLBACK cTopWnd::TopWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    // Windows sends WM_GETMINMAXINFO even before WM_NCCREATE; the pointer is still null then, and
    // the message goes to the default procedure.
    auto* pWnd = reinterpret_cast<cTopWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (msg == WM_NCDESTROY) {
        // Clearing the pointer at the window's last message keeps the object from being reached
        // through a window that is gone.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
    }
    if (pWnd && msg != WM_NCDESTROY && pWnd->OnMessage(hWnd, msg, wParam, lParam)) {
        return 0;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}
