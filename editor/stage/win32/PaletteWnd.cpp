/*
 * Shows one palette list, common or stage, of one layer as a scrolling grid, and turns clicks,
 * toolbar buttons and menu commands into changes of the stage document. The selection, tool,
 * right-click mode and clipboard mark live in the document's Current state, not in the window, so
 * the palette windows share them. DlgProc lets the base class handle a message first, then acts on
 * it and redraws. Changes to the list go through EditList, which runs them as a stage action and
 * has the editor refresh its palettes. The placement is read from the configuration at
 * construction and written back on WM_DESTROY.
 */
#include "editor/stage/win32/PaletteWnd.h"

#include <algorithm>

#include "controls/ListCommandsIds.h"
#include "controls/win32/Prompts.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageMemory.h"
#include "editor/stage/win32/GraphicDraw.h"
#include "editor/stage/win32/StageEditor.h"
#include "framework/FormatString.h"
#include "framework/VirtualKeys.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"

namespace {

constexpr int32_t kGridWidth = kPaletteColumns * kPaletteCellPixels;  // 256
constexpr int32_t kMaxGridHeight = 960;                              // 30 rows
// 960 / 32 = 30 rows, the full height of the view surface, whatever part of it the window shows.
constexpr int32_t kMaxRowsDrawn = kMaxGridHeight / kPaletteCellPixels;

// Indexed by tool number: UpdateButtons checks the button whose position equals the current tool.
const uint16_t kToolButtons[kToolCount] = {kBtnPen, kBtnLine, kBtnRect, kBtnFill, kBtnEdit};

// The first index is 0 for common and 1 for stage palettes, the second is the layer.
const char* const kCaptions[2][kLayerCount] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};

// Common palettes take the first placement of their layer's pair, stage
// palettes the second.
cWindowPlace& PlacementOf(cEditConfig& config, sPaletteList list)
{
    // The stage palette of layer 1 gives kWndBlockPalette1 + 1 * 2 + 1, the fourth place of the
    // run. A reference is returned, so WM_DESTROY can store into the same place.
    return config.m_WindowPlace[kWndBlockPalette1 + list.Layer * 2 + (list.bStage ? 1 : 0)];
}

// The saved size, else as high as the list's rows.
sLayoutInit PaletteLayout(const cWindowPlace& place, int32_t count)
{
    // A list of 12 rows gives 12 * 32 = 384 pixels; one of 40 rows is held at 960.
    const int32_t fitted = std::min(kMaxGridHeight, PaletteRows(count) * kPaletteCellPixels);
    sLayoutInit layout;
    // Only the height is taken from the saved place, and it is clamped to between one cell and the
    // full grid; the width is fixed by the columns.
    layout.View = {kGridWidth, place.m_bValid ? std::clamp(place.m_nHeight, kPaletteCellPixels, kMaxGridHeight)
                                              : fitted};
    // Both limits have the same width, so only the height of the grid can vary.
    layout.MinView = {kGridWidth, kPaletteCellPixels};
    layout.MaxView = {kGridWidth, kMaxGridHeight};
    layout.bMenu = true;
    layout.ToolbarRows = 1;
    layout.StatusKind = 1;
    layout.PageBars = kPageBarV;
    return layout;
}

// Right of the stage editor, 8 pixels apart; a stage palette under the
// common palette of its layer.
void DefaultPlace(const cStageEditor* pEditor, const cPaletteWnd* pAbove, int32_t& x, int32_t& y)
{
    // Without an editor window the rectangle stays zero and the place is (8, 8). With the editor's
    // right edge at 800, its top at 100 and a window 300 high above, it is (808, 408).
    RECT rc = {};
    if (pEditor && pEditor->m_hWnd) {
        GetWindowRect(pEditor->m_hWnd, &rc);
    }
    x = rc.right + 8;
    y = rc.top + 8 + (pAbove ? pAbove->WindowHeight() : 0);
}

int32_t PlaceX(const cWindowPlace& place, const cStageEditor* pEditor, const cPaletteWnd* pAbove)
{
    // The base constructor takes x and y as separate arguments, so each has its own function and
    // drops the other half of the default place.
    int32_t x = 0, y = 0;
    DefaultPlace(pEditor, pAbove, x, y);
    return place.m_bValid ? place.m_nX : x;
}

int32_t PlaceY(const cWindowPlace& place, const cStageEditor* pEditor, const cPaletteWnd* pAbove)
{
    int32_t x = 0, y = 0;
    DefaultPlace(pEditor, pAbove, x, y);
    return place.m_bValid ? place.m_nY : y;
}

int32_t WorkAreaBottom()
{
    // Preset to the whole screen, so a usable bottom remains if the work area cannot be read.
    RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc.bottom;
}

void CheckButton(HWND hToolBar, uint16_t id, bool bChecked)
{
    if (hToolBar) {
        // TB_SETSTATE replaces the whole state of the button, so TBSTATE_ENABLED must go along
        // with the check mark or the button would be disabled.
        SendMessageW(hToolBar, TB_SETSTATE, id, MAKELPARAM(TBSTATE_ENABLED | (bChecked ? TBSTATE_CHECKED : 0), 0));
    }
}

void EnablePopupItem(HMENU hMenu, uint16_t id, bool bEnable)
{
    EnableMenuItem(hMenu, id, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

// The base class is built before m_Parts and m_List, so the placement is looked up through pEditor
// and the list argument. Count needs both members, which is why the layout is set in the body.
cPaletteWnd::cPaletteWnd(cStageEditor* pEditor, sPaletteList list, const cPaletteWnd* pAbove)
    : cDialog(kPaletteTemplate, pEditor, 1, &pEditor->Parts().App,
              PlaceX(PlacementOf(pEditor->Parts().Config, list), pEditor, pAbove),
              PlaceY(PlacementOf(pEditor->Parts().Config, list), pEditor, pAbove)),
      m_Parts(pEditor->Parts()),
      m_pEditor(pEditor),
      m_List(list)
{
    SetLayout(PaletteLayout(PlacementOf(m_Parts.Config, list), Count()));
}

sPaletteTarget cPaletteWnd::Target()
{
    return {m_Parts.Doc(), m_Parts.Project.m_Context, m_List};
}

int32_t cPaletteWnd::Count()
{
    return PaletteSize(m_Parts.Doc(), m_List);
}

void cPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextW(m_hWnd, Cp932ToWide(kCaptions[m_List.bStage ? 1 : 0][m_List.Layer]).c_str());
    m_hMenu = LoadMenuW(m_hInstance, MAKEINTRESOURCEW(kPaletteWindowMenu));
    if (m_hMenu) {
        SetMenu(m_hWnd, m_hMenu);
        // The menu bar took its height from the client area the window
        // was given.
        SetClientSize(m_Layout.m_InitClient.Width, m_Layout.m_InitClient.Height);
    }
    CreateBars();
    if (m_hStatusBar) {
        // Simple mode turns the status bar into a single text field, addressed by SB_SIMPLEID;
        // Draw writes the selected entry there.
        SendMessageW(m_hStatusBar, SB_SIMPLE, TRUE, 0);
        SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(L"DLG_PLT"));
    }
    const sToolButton tools[] = {
        {0, kBtnPen, TBSTATE_ENABLED, BTNS_CHECKGROUP, "普通"},
        {1, kBtnLine, TBSTATE_ENABLED, BTNS_CHECKGROUP, "直線"},
        {2, kBtnRect, TBSTATE_ENABLED, BTNS_CHECKGROUP, "矩形"},
        {3, kBtnFill, TBSTATE_ENABLED, BTNS_CHECKGROUP, "塗り潰し"},
        {4, kBtnEdit, TBSTATE_ENABLED, BTNS_CHECKGROUP, "パラメーターの編集"},
    };
    // Neighbouring check-group buttons release each other. The separator splits them into two
    // groups, so choosing a tool leaves the right-click mode's button pressed.
    const sToolButton separator[] = {{0, 0, 0, BTNS_SEP, nullptr}};
    const sToolButton rightClick[] = {
        {0, kBtnRightEdit, TBSTATE_ENABLED, BTNS_CHECKGROUP, "右クリックでパレットデータの編集"},
        {1, kBtnRightMenu, TBSTATE_ENABLED, BTNS_CHECKGROUP, "右クリックでメニュー"},
    };
    AddToolBitmapButtons(tools, static_cast<int32_t>(std::size(tools)), "e_bmp\\ToolBar_Pen.bmp");
    AddToolButtons(separator, 1);
    AddToolBitmapButtons(rightClick, static_cast<int32_t>(std::size(rightClick)), "e_bmp\\ToolBar_PltEdit.bmp");
    UpdateButtons();
    m_hView = GetDlgItem(m_hWnd, kPaletteViewId);
    // The surfaces are made once at the greatest grid height, so resizing the window does not need
    // new ones.
    CreateViewSurfaces(m_hView, kGridWidth, kMaxGridHeight);
    // Refresh comes before OnSize because FitHeight, called from it, sets the m_MaxViewHeight that
    // OnSize checks the top row against.
    Refresh();
    OnSize();
    AddAccelerators(m_hWnd, kListAccelClear1);
    m_hPopupMenu = LoadMenuW(m_hInstance, MAKEINTRESOURCEW(kPalettePopupMenu));
    // TrackPopupMenu needs the submenu, not the loaded menu around it. The outer handle is kept
    // because destroying it on WM_DESTROY destroys the submenu too.
    m_hPopup = m_hPopupMenu ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
    // Set once the view, bars and menus are made; until then Draw and the mouse handlers return
    // without doing anything.
    m_bReady = true;
    Draw();
}

void cPaletteWnd::UpdateButtons()
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    for (int32_t tool = 0; tool < kToolCount; ++tool) {
        CheckButton(m_hToolBar, kToolButtons[tool], tool == current.m_Tool);
    }
    CheckButton(m_hToolBar, kBtnRightEdit, current.m_RightClickMode == 0);
    CheckButton(m_hToolBar, kBtnRightMenu, current.m_RightClickMode == 1);
}

// The grid is at most as high as the list's rows, and the window stays
// inside the work area.
void cPaletteWnd::FitHeight()
{
    // The client height beyond the grid itself. It is taken before the limits change and added
    // back to each new grid height below.
    const int32_t extra = m_Layout.m_MaxClient.Height - m_Layout.m_MaxHeight;
    int32_t maxView = std::min(kMaxGridHeight, PaletteRows(Count()) * kPaletteCellPixels);
    RefreshStyle();
    const int32_t frame = m_Layout.m_Frame.Top + m_Layout.m_Frame.Bottom;
    // With a work area bottom of 1040, the window at y 800, a frame of 40 and 50 extra, 150 pixels
    // are left; a list of 10 rows (320) is then limited to 150. A window above the screen's top is
    // measured as if at 0.
    const int32_t room = WorkAreaBottom() - std::max(0, m_PosY) - frame - extra;
    // At least one cell row stays, even when the window lies so low that the room is smaller or
    // negative.
    maxView = std::max(kPaletteCellPixels, std::min(maxView, room));
    m_MaxViewHeight = maxView;
    m_Layout.m_MaxHeight = maxView;
    m_Layout.m_MaxClient.Height = maxView + extra;
    // A window with a saved place is only ever shrunk here, keeping a smaller height the user
    // chose; one without takes the full allowed height.
    if (m_Layout.m_View.Height > maxView || !PlacementOf(m_Parts.Config, m_List).m_bValid) {
        SetClientSize(m_Layout.m_Client.Width, maxView + extra);
    }
    // Brings a window whose top lies above the screen back down, so that its title bar can be
    // reached.
    if (m_PosY < 0) {
        Move(m_PosX, 8);
    }
}

void cPaletteWnd::Refresh()
{
    if (!m_hWnd) {
        return;
    }
    FitHeight();
    Move(m_PosX, m_PosY);
    // The range ends at the number of the last row: 100 entries in 8 columns give 99 / 8 = 12, for
    // rows 0 to 12. The max keeps an empty list at row 0.
    m_VBar.SetRange(0, std::max(0, Count() - 1) / kPaletteColumns, m_Layout.m_View.Height / kPaletteCellPixels);
    // The top row is read back from the bar after the range was set, with a negative position
    // taken as 0.
    m_TopRow = std::max(0, m_VBar.GetPos());
}

void cPaletteWnd::OnSize()
{
    // WM_SIZE can arrive before OnInitDialog has found the view item, so the view is moved only
    // once it is known.
    if (m_hView) {
        MoveWindow(m_hView, m_Layout.m_PageX, m_Layout.m_PageY, m_Layout.m_View.Width, m_Layout.m_View.Height, TRUE);
        m_WindowSurface.AttachWindow(m_hView);
    }
    const int32_t height = m_Layout.m_View.Height;
    // Pulls the top row back when the shown part reaches the greatest height. With a maximum of
    // 320, a view of 160 and top row 6, 192 + 160 = 352 is too far, so the top becomes (320 - 160)
    // / 32 = 5. A view higher than the maximum gives 0.
    if (m_TopRow * kPaletteCellPixels + height >= m_MaxViewHeight) {
        const int32_t top = (m_MaxViewHeight - height) / kPaletteCellPixels;
        m_TopRow = top < 1 ? 0 : top;
    }
    m_VBar.SetRange(0, std::max(0, Count() - 1) / kPaletteColumns, height / kPaletteCellPixels);
    // The position the bar returns is the one kept, so the grid and the bar agree.
    m_TopRow = m_VBar.SetPos(m_TopRow);
}

int32_t cPaletteWnd::CellAtCursor() const
{
    // m_Mouse is used as a point within the view, while OnRightClick has to subtract the page's
    // origin from the message's client point.
    return PaletteCellAt(m_Mouse.m_X, m_Mouse.m_Y, m_TopRow);
}

INT_PTR cPaletteWnd::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (TakePaletteViewMessage(*this, kPaletteViewId, msg, wParam, lParam)) {
        return TRUE;
    }
    // The base handling comes first, so the cases below read the scroll position, layout and mouse
    // state as they are after it.
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_VSCROLL:
        m_TopRow = std::max(0, m_VBar.GetPos());
        break;
    case WM_SIZE:
        OnSize();
        break;
    case WM_LBUTTONDOWN:
        OnLeftDown();
        break;
    case WM_RBUTTONDOWN:
        OnRightDown();
        break;
    case WM_KEYDOWN:
        // Lets the stage editor answer these keys while a palette has the focus: space goes on as
        // a key, F5 and F7 as the editor's commands.
        if (wParam == VK_SPACE) {
            ForwardToEditor(WM_KEYDOWN, VK_SPACE);
        } else if (wParam == VK_F5) {
            ForwardToEditor(WM_COMMAND, kKeyTestPlay);
        } else if (wParam == VK_F7) {
            ForwardToEditor(WM_COMMAND, kKeyPlayAll);
        }
        break;
    case WM_DESTROY: {
        // Cleared first, so that later messages of the dying window do not draw. The view's height
        // is what gets stored, the same measure PaletteLayout reads back.
        m_bReady = false;
        StorePlacement(PlacementOf(m_Parts.Config, m_List), m_PosX, m_PosY, m_Layout.m_View.Width,
                       m_Layout.m_View.Height);
        SaveEditorConfig(m_Parts.Config);
        if (m_hPopupMenu) {
            DestroyMenu(m_hPopupMenu);
            m_hPopupMenu = m_hPopup = nullptr;
        }
        return result;
    }
    case WM_NCDESTROY:
        // Returns with the local result only, without reaching the drawing below.
        return result;
    default:
        break;
    }
    if (m_bReady && msg == WM_RBUTTONUP) {
        OnRightClick(lParam);
    }
    // Redrawing after each message that gets here also shows changes that other windows made to
    // the shared selection, clipboard mark or lists.
    if (m_bReady) {
        Draw();
    }
    return result;
}

void cPaletteWnd::ForwardToEditor(UINT msg, WPARAM wParam)
{
    if (m_pEditor && m_pEditor->m_hWnd) {
        SendMessageW(m_pEditor->m_hWnd, msg, wParam, 0);
    }
}

void cPaletteWnd::OnLeftDown()
{
    if (!m_bReady || !IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        return;
    }
    PickPaletteEntry(Target(), CellAtCursor());
}

// Right click opens the entry's data editor, or (in menu mode) the
// pop-up once the button is released.
void cPaletteWnd::OnRightDown()
{
    // Mode 0 opens the data editor on the press; in mode 1 the press does nothing and OnRightClick
    // acts on the release.
    if (!m_bReady || m_Parts.Doc().Current.m_RightClickMode != 0 ||
        !IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        return;
    }
    const int32_t index = CellAtCursor();
    // Entry 0 has no data editor; OpenEntry refuses it too, along with numbers past the list's
    // end.
    if (index != 0) {
        OpenEntry(index);
    }
}

// The right button released over the grid (the message's own point, so
// a quick click is never missed).
void cPaletteWnd::OnRightClick(LPARAM lParam)
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    // The halves are signed 16-bit values: without the cast a point just left of the client area
    // would read as 65535, not -1. The point stays in client coordinates until ClientToScreen
    // below.
    POINT at = {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    const int32_t x = at.x - m_Layout.m_PageX;
    const int32_t y = at.y - m_Layout.m_PageY;
    if (current.m_RightClickMode != 1 || !m_hPopup || !IsInView(x, y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        return;
    }
    const int32_t index = PaletteCellAt(x, y, m_TopRow);
    // The entry is picked and drawn before the menu opens, so the frame shows which entry the
    // commands will act on. A click past the list's end stops after this, without a menu.
    PickPaletteEntry(Target(), index);
    Draw();
    if (index < 0 || index >= Count()) {
        return;
    }
    // The items are set anew at each opening, since what can be done depends on the entry and on
    // the clipboard state.
    const sPaletteMenuState state = PaletteMenuState(current, index);
    for (uint16_t id : {kPopEdit, kPopCut, kPopCopy, kPopInsertNew, kPopDelete}) {
        EnablePopupItem(m_hPopup, id, state.bEdit);
    }
    EnablePopupItem(m_hPopup, kPopPaste, state.bPaste);
    EnablePopupItem(m_hPopup, kPopInsertCopy, state.bInsertCopy);
    EnablePopupItem(m_hPopup, kPopAppendCopy, state.bAppendCopy);
    EnablePopupItem(m_hPopup, kPopAppendNew, state.bAppendNew);
    ClientToScreen(m_hWnd, &at);
    // The chosen item comes back as a WM_COMMAND to this window, and OnCommand passes it on to
    // OnPopupCommand.
    TrackPopupMenu(m_hPopup, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
}

// The entry becomes the pen as it is (no inheritance) and opens in its data
// editor, which this window owns.
void cPaletteWnd::OpenEntry(int32_t index)
{
    sStageDocument& doc = m_Parts.Doc();
    if (index < 1 || index >= Count()) {
        return;
    }
    // The list kind and index must be stored before SelectCurrentEntry, which is given only the
    // target and works on the current entry.
    doc.Current.m_EditFromStage = m_List.bStage ? 1 : 0;
    doc.Current.m_EditIndex = index;
    SelectCurrentEntry(Target());
    m_Parts.Windows.EditPaletteEntry(this, m_List, index);
}

void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    cCurrentStage& current = m_Parts.Doc().Current;
    switch (id) {
    case kKeyNewStage:
    case kKeyOpen:
    case kKeySave:
    case kKeyTestPlay:
    case kKeyRedo:
    case kKeyUndo:
    case kKeyPlayAll:
        // These shortcuts belong to the stage editor, so they are passed on unchanged and work
        // from a palette as well.
        ForwardToEditor(WM_COMMAND, id);
        break;
    case kBtnPen:
    case kBtnLine:
    case kBtnRect:
    case kBtnFill:
    case kBtnEdit:
        // The ids from kBtnPen to kBtnFill must stay consecutive and in tool order, as the
        // distance from kBtnPen is the tool number: the pen gives 0. The edit tool is mapped by
        // name.
        current.SetTool(id == kBtnEdit ? kToolEdit : id - kBtnPen);
        // The tool is shared through the document, so the editor is asked to update the palettes'
        // buttons, not just this window's.
        if (m_pEditor) {
            m_pEditor->UpdatePaletteButtons();
        }
        break;
    case kBtnRightEdit:
    case kBtnRightMenu:
        current.SetRightClickMode(id == kBtnRightEdit ? 0 : 1);
        if (m_pEditor) {
            m_pEditor->UpdatePaletteButtons();
        }
        break;
    case kMenuDataCount:
        ChangeCount();
        break;
    case kMenuDataMove:
        MoveData();
        break;
    default:
        OnPopupCommand(id);
        break;
    }
    Draw();
}

void cPaletteWnd::OnPopupCommand(uint16_t id)
{
    const sPaletteTarget target = Target();
    cCurrentStage& current = target.Doc.Current;
    switch (id) {
    case kPopEdit:
        // The entry is opened first, while m_EditIndex still names it; the selection is reset
        // afterwards.
        OpenEntry(current.m_EditIndex);
        current.ResetSelection();
        break;
    case kPopCut:
    case kPopCopy:
        // Cut and copy differ only in the flag, and neither runs as a stage action here, unlike
        // the commands below.
        CopyPaletteEntry(target, id == kPopCut);
        break;
    case kPopPaste:
        EditList("貼り付け", true, [&] { return PastePaletteEntry(target); });
        break;
    case kPopDelete:
        EditList("削除", true, [&] { return DeletePaletteEntry(target, current.m_EditIndex); });
        break;
    case kPopInsertNew:
        // Nothing is inserted before entry 0 or without a selection (-1). The two append commands
        // need no selection, as kPaletteAppend names the place.
        if (current.m_EditIndex >= 1) {
            // The insertion returns a number, negative on failure, which is turned into the
            // success flag EditList expects.
            EditList("新規挿入", true, [&] { return InsertNewPaletteEntry(target, current.m_EditIndex) >= 0; });
        }
        break;
    case kPopInsertCopy:
        if (current.m_EditIndex >= 1) {
            EditList("コピーしたデータを挿入", true,
                     [&] { return InsertClipboardEntry(target, current.m_EditIndex); });
        }
        break;
    case kPopAppendCopy:
        EditList("末尾へコピーしたデータを作成", false, [&] { return InsertClipboardEntry(target, kPaletteAppend); });
        break;
    case kPopAppendNew:
        EditList("末尾へ新規作成", false, [&] { return InsertNewPaletteEntry(target, kPaletteAppend) >= 0; });
        break;
    default:
        break;
    }
}

// The change of the list and what follows it in the stage are one action
// of the stage document's memory policy: refused whole when memory runs out.
void cPaletteWnd::EditList(const char* name, bool bSelect, const std::function<bool()>& edit)
{
    RunStageAction(m_Parts.Doc(), m_Parts.Files, {name, 0, true}, [&] {
        // When the edit reports failure, the follow-up in the stage is skipped. The target is
        // fetched again after the edit, and ShowEdit runs in either case.
        if (edit()) {
            AfterPaletteEdit(Target(), bSelect);
        }
    });
    ShowEdit();
}

void cPaletteWnd::ShowEdit()
{
    if (m_pEditor) {
        m_pEditor->RefreshPalettes();
        m_pEditor->Draw();
    }
}

void cPaletteWnd::ChangeCount()
{
    // The prompt deals in the highest entry number, not the count: a list of 100 entries offers
    // 99. The max keeps the first value within the prompt's lower limit of 1.
    int32_t value = std::max(1, Count() - 1);
    // The program's windows are disabled while the prompt is open, so the list cannot be changed
    // underneath it, and enabled again before the answer is looked at, so that cancelling restores
    // them too.
    m_pApp->EnableAll(false);
    const INT_PTR answer = PromptValue(this, m_pApp, &value, 1, kMaxPaletteValue, "データ数",
                                       sPromptPlace::At(m_PosX, m_PosY));
    m_pApp->EnableAll(true);
    if (answer != IDOK) {
        return;
    }
    EditList("データ数の変更", true, [&] { return ResizePalette(Target(), value); });
}

void cPaletteWnd::MoveData()
{
    if (m_Parts.Windows.MovePaletteData(this, m_List.bStage, m_List.Layer, m_PosX, m_PosY) == IDOK) {
        // The dialog has already changed the list when it answers IDOK, so the edit given here
        // only reports success and lets EditList do the follow-up and the refresh.
        EditList("データの移動", true, [] { return true; });
    }
}

void cPaletteWnd::Draw()
{
    if (!m_bReady || !m_ViewSurface.Dc()) {
        return;
    }
    sStageDocument& doc = m_Parts.Doc();
    const cCurrentStage& current = doc.Current;
    const int32_t count = Count();
    m_ViewSurface.Fill(RGB(0, 0, 0));
    for (int32_t r = 0; r < kMaxRowsDrawn; ++r) {
        for (int32_t c = 0; c < kPaletteColumns; ++c) {
            // With top row 2, row 1 and column 3 show entry 3 + (2 + 1) * 8 = 27.
            const int32_t index = c + (m_TopRow + r) * kPaletteColumns;
            if (index >= count) {
                // Leaves only the column loop; each later row then stops at its first column, and
                // the cells past the list's end stay black.
                break;
            }
            const int32_t x = c * kPaletteCellPixels;
            const int32_t y = r * kPaletteCellPixels;
            const size_t i = static_cast<size_t>(index);
            switch (m_List.Layer) {
            case kLayerChara:
                DrawCharaGraphic(m_ViewSurface, m_Parts.Images, x, y,
                                 (m_List.bStage ? doc.Stage.m_PaletteCharas : doc.Palette.m_CharaList)[i], false);
                break;
            case kLayerItem:
                DrawItemGraphic(m_ViewSurface, m_Parts.Images, x, y,
                                (m_List.bStage ? doc.Stage.m_PaletteItems : doc.Palette.m_ItemList)[i], false);
                break;
            default:
                DrawBlockGraphic(m_ViewSurface, m_Parts.Images, x, y,
                                 (m_List.bStage ? doc.Stage.m_PaletteBlocks : doc.Palette.m_BlockList)[i], false);
                break;
            }
        }
    }
    const int32_t kind = m_List.bStage ? 1 : 0;
    // The selection may belong to the other kind of palette, and -1 means there is none; in both
    // cases no frame is drawn.
    if (current.m_EditFromStage == kind && current.m_EditIndex != -1) {
        m_ViewSurface.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
        // Entry 27 with top row 2 is framed at x 3 * 32 = 96 and y (3 - 2) * 32 = 32. An entry
        // scrolled off above gets a negative y and falls outside the surface.
        m_ViewSurface.Frame((current.m_EditIndex % kPaletteColumns) * kPaletteCellPixels,
                            (current.m_EditIndex / kPaletteColumns - m_TopRow) * kPaletteCellPixels,
                            kPaletteCellPixels, kPaletteCellPixels);
        m_ViewSurface.ReleasePen();
    }
    if (current.m_bClipValid && current.m_ClipFromStage == kind) {
        // The clipboard's entry gets a dotted frame, distinct from the solid one of the selection.
        // GDI draws dotted pens only at a width of 1.
        m_ViewSurface.SetPen(PS_DOT, 1, RGB(255, 255, 255));
        m_ViewSurface.Frame((current.m_ClipIndex % kPaletteColumns) * kPaletteCellPixels,
                            (current.m_ClipIndex / kPaletteColumns - m_TopRow) * kPaletteCellPixels,
                            kPaletteCellPixels, kPaletteCellPixels);
        m_ViewSurface.ReleasePen();
    }
    PresentView(m_Layout.m_View.Width, m_Layout.m_View.Height);
    if (m_hStatusBar) {
        // Stays empty when the selection is not in this kind of palette or lies outside the list,
        // which clears the status bar.
        std::string text;
        if (current.m_EditFromStage == kind && current.m_EditIndex >= 0 && current.m_EditIndex < count) {
            FormatString(text, "%d : %s", current.m_EditIndex,
                         PaletteEntryName(doc, m_List, current.m_EditIndex).c_str());
        }
        SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
    }
}
