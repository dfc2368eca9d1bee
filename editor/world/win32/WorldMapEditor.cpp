/*
 * Runs the world-map editor window: a scrolling view of the map with a toolbar, a status bar and
 * one palette for the current mode. The map, mode, cursor, brush and undo history live in
 * cWorldMapDoc; this window turns commands and mouse input into calls on it and draws the result.
 * DlgProc is the hub: the base handles a message first, then scroll or mouse state is brought up
 * to date and the view redrawn. m_bReady opens drawing and mouse handling once set-up is far
 * enough and shuts them again at WM_DESTROY. Dialogs opened from here hand their result back to
 * the doc, after which the undo controls are refreshed.
 */
#include "editor/world/win32/WorldMapEditor.h"

#include <algorithm>
#include <new>

#include "controls/ListCommandsIds.h"
#include "data/files/ProjectPaths.h"
#include "editor/stage/EditorSettings.h"
#include "editor/world/WorldMapRules.h"
#include "editor/world/win32/WorldEventDialog.h"
#include "editor/world/win32/WorldPalettes.h"
#include "editor/world/win32/WorldSettingsDialog.h"
#include "framework/DeleteAndNull.h"
#include "framework/FormatString.h"
#include "framework/GdiPalette.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/WideText.h"

namespace {

// The view surfaces are created at this size, while drawing covers just the layout's current view.
constexpr int32_t kViewWidth = 640;
constexpr int32_t kViewHeight = 480;
constexpr COLORREF kPenColour = RGB(128, 0, 255);
constexpr COLORREF kPickColour = RGB(255, 0, 128);
constexpr COLORREF kIconFrameColour = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);


cWindowPlace& Placement(cEditConfig& config)
{
    return config.m_WindowPlace[kWndWorldMap];
}

COLORREF PaletteColour(int32_t number)
{
    // The mask keeps any number within the 256 entries: 257 reads entry 1.
    const sPaletteEntry& entry = GdiPalette().Entries[number & 0xFF];
    return RGB(entry.Red, entry.Green, entry.Blue);
}

// The saved position wins; without one the window opens at its parent's position, or at 0 with no
// parent.
int32_t StartX(cEditConfig& config, cWindow* pParent)
{
    if (Placement(config).m_bValid) {
        return Placement(config).m_nX;
    }
    int32_t x = 0, y = 0;
    if (pParent) {
        pParent->GetPos(x, y);
    }
    return x;
}

// Same choice as StartX, made separately because each result feeds one argument of the base
// constructor.
int32_t StartY(cEditConfig& config, cWindow* pParent)
{
    if (Placement(config).m_bValid) {
        return Placement(config).m_nY;
    }
    int32_t x = 0, y = 0;
    if (pParent) {
        pParent->GetPos(x, y);
    }
    return y;
}

}  // namespace

cWorldMapEditor::cWorldMapEditor(cWindow* pParent, const sEditorParts& parts, cWorldMapDoc& doc,
                                 iEditorNotices* pNotices)
    : cDialog(kWorldMapTemplate, pParent, 1, &parts.App, StartX(parts.Config, pParent),
              StartY(parts.Config, pParent)),
      m_Parts(parts),
      m_Doc(doc),
      m_pNotices(pNotices),
      m_Path(ProjectPaths[kPathWorldMap])
{
    SetLayout(EditorViewLayout(Placement(m_Parts.Config), {192, 160}, {kViewWidth, kViewHeight}));
    // Whatever was done to the doc before, the session starts as unmodified.
    m_Doc.m_bModified = false;
    // Captures nothing, so the doc can keep the function after this window is gone.
    m_Doc.m_FreeMemory = [] { return static_cast<uint64_t>(GetFreePhysMemory()); };
    // OnDestroy hands the active role back to the stage editor.
    m_Parts.Shell.SetActiveEditor(kActiveWorldMap);
}

cWorldMapEditor::~cWorldMapEditor()
{
    // The palettes hold a pointer to this editor, so they go before it does.
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    // This menu is never attached to a window, so Windows does not free it with one.
    if (m_hPopupMenu) {
        DestroyMenu(m_hPopupMenu);
    }
}

void cWorldMapEditor::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_hMenu = GetMenu(m_hWnd);
    CreateBars();
    if (m_hStatusBar) {
        // Simple mode shows a single text, which Draw writes to the SB_SIMPLEID part.
        SendMessageW(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    }
    CreateToolbar();
    m_hView = GetDlgItem(m_hWnd, kWorldViewId);
    CreateViewSurfaces(m_hView, kViewWidth, kViewHeight);
    // Needs m_hView set, as it places the view and attaches the window surface to it.
    OnSize();
    AddAccelerators(m_hWnd, kListAccelClear1);
    m_hPopupMenu = LoadMenuW(m_hInstance, MAKEINTRESOURCEW(kWorldPopupMenu));
    // Must come before the calls below, since Draw returns at once while this is false.
    m_bReady = true;
    UpdateModeState();
    UpdateUndoState();
    OpenPalette();
    // Takes the keyboard back from the palette just created.
    SetFocus(m_hWnd);
    Draw();
}

void cWorldMapEditor::CreateToolbar()
{
    const sToolButton standard[] = {
        {STD_FILESAVE, kWmMenuSave, TBSTATE_ENABLED, BTNS_BUTTON, "上書き保存"},
        {0, 0, 0, BTNS_SEP, nullptr},
        {STD_UNDO, kWmMenuUndo, TBSTATE_ENABLED, BTNS_BUTTON, "元に戻す"},
        {STD_REDOW, kWmMenuRedo, TBSTATE_ENABLED, BTNS_BUTTON, "やり直し"},
        {0, 0, 0, BTNS_SEP, nullptr},
    };
    // Here the first value is an image index in the bitmap file loaded below, while the table
    // above uses the system's standard images. BTNS_CHECKGROUP keeps one of the two buttons
    // pressed at a time.
    const sToolButton palettes[] = {
        {0, kWmBtnChipMode, TBSTATE_ENABLED, BTNS_CHECKGROUP, "マップチップパレット"},
        {1, kWmBtnEventMode, TBSTATE_ENABLED, BTNS_CHECKGROUP, "イベントパレット"},
    };
    AddToolButtons(standard, static_cast<int32_t>(std::size(standard)));
    AddToolBitmapButtons(palettes, static_cast<int32_t>(std::size(palettes)), "e_bmp\\ToolBar_WorldPalette.bmp");
}

void cWorldMapEditor::UpdateModeState()
{
    // Any mode other than the chip mode is shown as the event mode.
    const bool bChip = m_Doc.m_Mode == kWorldChipMode;
    if (m_hMenu) {
        CheckMenuItem(m_hMenu, kWmMenuChipMode, bChip ? MF_CHECKED : MF_UNCHECKED);
        CheckMenuItem(m_hMenu, kWmMenuEventMode, bChip ? MF_UNCHECKED : MF_CHECKED);
    }
    if (m_hToolBar) {
        SendMessageW(m_hToolBar, TB_CHECKBUTTON, kWmBtnChipMode, bChip);
        SendMessageW(m_hToolBar, TB_CHECKBUTTON, kWmBtnEventMode, !bChip);
    }
}

void cWorldMapEditor::UpdateUndoState()
{
    // The toolbar buttons share their command ids with the menu items, so one table serves both.
    const struct {
        uint16_t Id;
        bool bOn;
    } items[] = {{kWmMenuUndo, m_Doc.CanUndo()}, {kWmMenuRedo, m_Doc.CanRedo()}};
    for (const auto& item : items) {
        if (m_hMenu) {
            EnableMenuItem(m_hMenu, item.Id, item.bOn ? MF_ENABLED : MF_GRAYED);
        }
        if (m_hToolBar) {
            SendMessageW(m_hToolBar, TB_ENABLEBUTTON, item.Id, item.bOn);
        }
    }
}

// Dialogs working on the map call this rather than the doc's PushUndo, so that the undo menu and
// button follow at once.
void cWorldMapEditor::PushUndo()
{
    m_Doc.PushUndo();
    UpdateUndoState();
}

// The palette of the mode: the other one is closed first.
void cWorldMapEditor::OpenPalette()
{
    // Both go even if the mode has not changed, so choosing the current mode again builds its
    // palette afresh.
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    if (m_Doc.m_Mode == kWorldChipMode) {
        m_pChipPalette.reset(new (std::nothrow) cMapChipPalette(this));
        if (m_pChipPalette) {
            m_pChipPalette->Create(0, true);
        }
    } else {
        m_pEventPalette.reset(new (std::nothrow) cEventPalette(this));
        if (m_pEventPalette) {
            m_pEventPalette->Create(0, true);
        }
    }
    // Both can be null here only if the allocation failed.
    if (!m_pChipPalette && !m_pEventPalette) {
        OutOfMemory();
    }
}

void cWorldMapEditor::SetMode(int32_t mode)
{
    // The doc's mode changes first because the two calls after it read it from there.
    m_Doc.SetMode(mode);
    UpdateModeState();
    OpenPalette();
    SetFocus(m_hWnd);
}

void cWorldMapEditor::ShowAll(bool bShow)
{
    Show(bShow);
    if (m_pChipPalette) {
        m_pChipPalette->Show(bShow);
    }
    if (m_pEventPalette) {
        m_pEventPalette->Show(bShow);
    }
}

void cWorldMapEditor::EnableAll(bool bEnable)
{
    Enable(bEnable);
    if (m_pChipPalette) {
        m_pChipPalette->Enable(bEnable);
    }
    if (m_pEventPalette) {
        m_pEventPalette->Enable(bEnable);
    }
}

// Modal editor for one event, handed to the doc as a callback for its pen and pop-up actions. The
// dialog writes to the event only on OK; the return value tells the doc which way it ended.
bool cWorldMapEditor::EditEvent(cWorldEvent& event, bool bNew)
{
    cWorldEventDialog* pDialog = new (std::nothrow) cWorldEventDialog(this, event, bNew);
    if (!pDialog) {
        OutOfMemory();
        return false;
    }
    const bool bOk = pDialog->DoModal(kRunDisableOthers) == IDOK;
    DeleteAndNull(pDialog);
    UpdateUndoState();
    return bOk;
}

void cWorldMapEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    switch (id) {
    case kWmMenuSave:
    case kKeySave:
        m_Doc.Save(m_Path);
        break;
    case kWmMenuExit:
        Close();
        return;
    case kWmMenuUndo:
    case kKeyUndo:
        m_Doc.Undo();
        UpdateUndoState();
        break;
    case kWmMenuRedo:
    case kKeyRedo:
        m_Doc.Redo();
        UpdateUndoState();
        break;
    case kWmMenuChipMode:
    case kWmBtnChipMode:
        SetMode(kWorldChipMode);
        break;
    case kWmMenuEventMode:
    case kWmBtnEventMode:
        SetMode(kWorldEventMode);
        break;
    // Comes from the space key by way of DlgProc and flips between the two modes.
    case kKeySpace:
        SetMode(m_Doc.m_Mode == kWorldChipMode ? kWorldEventMode : kWorldChipMode);
        break;
    case kWmMenuClearChips:
        m_Doc.ClearChips();
        UpdateUndoState();
        break;
    case kWmMenuClearEvents:
        m_Doc.ClearEvents();
        UpdateUndoState();
        break;
    case kWmMenuSettings:
        RunSettings();
        break;
    case kWmPopupEdit:
    case kWmPopupCut:
    case kWmPopupCopy:
    case kWmPopupPaste:
    case kWmPopupNew:
    case kWmPopupDelete:
        OnPopupCommand(id);
        break;
    default:
        break;
    }
}

void cWorldMapEditor::OnPopupCommand(uint16_t id)
{
    // Lets the doc ask for the event dialog without knowing any window class.
    const WorldEventEdit edit = [this](cWorldEvent& event, bool bNew) { return EditEvent(event, bNew); };
    switch (id) {
    case kWmPopupEdit: m_Doc.PopupEdit(edit); break;
    case kWmPopupCut: m_Doc.PopupCut(); break;
    case kWmPopupCopy: m_Doc.PopupCopy(); break;
    case kWmPopupPaste: m_Doc.PopupPaste(); break;
    case kWmPopupNew: m_Doc.PopupNew(edit); break;
    // The default can stand for delete because OnCommand passes on only the six pop-up ids.
    default: m_Doc.PopupDelete(); break;
    }
    // The palette takes over the map's clipboard, so this has to follow the cut or copy that fills
    // it. In chip mode there is no event palette to tell.
    if ((id == kWmPopupCut || id == kWmPopupCopy) && m_pEventPalette) {
        m_pEventPalette->TakeMapClipboard();
    }
    UpdateUndoState();
}

INT_PTR cWorldMapEditor::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // These messages are settled before the base sees them. WM_CLOSE goes through Close, which may
    // refuse, and minimising is swallowed.
    switch (msg) {
    case WM_CLOSE:
        Close();
        return TRUE;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of this value itself, so they are masked off: 0xF022
        // still counts as SC_MINIMIZE, 0xF020.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            return TRUE;
        }
        break;
    case WM_DRAWITEM:
        if (wParam == kWorldViewId && m_bReady) {
            // Copies the last picture composed by Draw; nothing is drawn anew here.
            BlitView(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC, m_ViewSurface, m_Layout.m_View);
            return TRUE;
        }
        break;
    default:
        break;
    }
    // Runs before the second switch, so that OnScroll and OnMouse read the bars and the mouse
    // state as the base left them.
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_SIZE:
        OnSize();
        result = TRUE;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll();
        result = TRUE;
        break;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            // Sent as a command so that the key takes the same path as the menu and toolbar.
            SendMessageW(hWnd, WM_COMMAND, kKeySpace, 0);
        }
        result = TRUE;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnMouse(msg, wParam);
        break;
    case WM_DESTROY:
        OnDestroy();
        // Returns before the code below, which must not open a menu or draw on a window being
        // destroyed.
        return result;
    case WM_NCDESTROY:
        return result;
    default:
        break;
    }
    // In chip mode the right button picks chips instead, so the pop-up belongs to event mode
    // alone.
    if (m_bReady && m_Doc.m_Mode == kWorldEventMode && IsRightClick()) {
        OpenPopup();
    }
    // One redraw here serves the handlers above, which is why the command cases do not draw. The
    // flag is tested again because handling the message may have closed the window.
    if (m_bReady && hWnd == m_hWnd) {
        Draw();
    }
    return result;
}

void cWorldMapEditor::OnSize()
{
    // The view does not exist until OnInitDialog has fetched it.
    if (m_hView) {
        MoveWindow(m_hView, m_Layout.m_PageX, m_Layout.m_PageY, m_Layout.m_View.Width, m_Layout.m_View.Height, TRUE);
        m_WindowSurface.AttachWindow(m_hView);
    }
    const cWorldMap& map = m_Doc.m_Map;
    // The bars count cells, not pixels: a map 50 cells wide gives 0 to 49, and an empty one 0 to
    // 0. The last argument is the number of whole cells in view.
    m_HBar.SetRange(0, std::max(0, map.m_nWidth - 1), m_Layout.m_View.Width / kWorldCell);
    m_VBar.SetRange(0, std::max(0, map.m_nHeight - 1), m_Layout.m_View.Height / kWorldCell);
    // A new range can move the bar's position, so the offsets are read again.
    OnScroll();
}

void cWorldMapEditor::OnScroll()
{
    m_ScrollX = std::max(0, m_HBar.GetPos());
    m_ScrollY = std::max(0, m_VBar.GetPos());
}

void cWorldMapEditor::UpdateCursor()
{
    // Combines the mouse's pixel position with the scroll offset to get a map cell.
    const sWorldCursor cursor = WorldCursorAt(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width,
                                              m_Layout.m_View.Height, m_ScrollX, m_ScrollY);
    m_Doc.SetCursor(cursor.CellX, cursor.CellY);
}

void cWorldMapEditor::OnMouse(UINT msg, WPARAM wParam)
{
    if (!m_bReady) {
        return;
    }
    const bool bInView = IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height);
    // Only presses are dropped outside the view. Moves and releases go on, so a pick begun inside
    // can still be finished.
    if ((msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) && !bInView) {
        return;
    }
    UpdateCursor();
    const WorldEventEdit edit = [this](cWorldEvent& event, bool bNew) { return EditEvent(event, bNew); };
    switch (msg) {
    case WM_LBUTTONDOWN:
        m_Doc.MousePressed();
        SetFocus(m_hWnd);
        // In event mode this may run the modal dialog through the callback, so the undo state is
        // refreshed once it returns.
        m_Doc.PenPress(edit);
        UpdateUndoState();
        break;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON) {
            m_Doc.PenPaint(edit);
        }
        break;
    case WM_RBUTTONDOWN:
        m_Doc.MousePressed();
        SetFocus(m_hWnd);
        if (m_Doc.m_Mode == kWorldChipMode) {
            m_Doc.PickStart();
        }
        break;
    case WM_RBUTTONUP:
        // A release counts only if its press started a pick, which event mode never does here.
        if (m_Doc.m_bRightDrag) {
            m_Doc.PickFinish();
        }
        break;
    default:
        break;
    }
    // This window's messages do not reach the palette's own drawing, so it is redrawn by hand.
    if (m_pChipPalette) {
        m_pChipPalette->Draw();
    }
}

void cWorldMapEditor::OpenPopup()
{
    if (!m_hPopupMenu) {
        return;
    }
    // A loaded menu resource is a menu bar; the pop-up itself is its first submenu.
    HMENU hMenu = GetSubMenu(m_hPopupMenu, 0);
    // True if there is an event to act on. Paste depends on the doc's clipboard instead, and New
    // stays enabled either way.
    const bool bEvent = m_Doc.PopupOpen();
    for (uint16_t id : {kWmPopupEdit, kWmPopupCut, kWmPopupCopy, kWmPopupDelete}) {
        EnableMenuItem(hMenu, id, bEvent ? MF_ENABLED : MF_GRAYED);
    }
    EnableMenuItem(hMenu, kWmPopupPaste, m_Doc.m_bClipboard ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(hMenu, kWmPopupNew, MF_ENABLED);
    PopupMenu(hMenu);
}

// A pick dragged out of the view goes on from the idle tick.
void cWorldMapEditor::OnFrame()
{
    if (!m_bReady || !m_Doc.m_bRightDrag) {
        return;
    }
    // Mouse messages go to whichever window is under the pointer, so outside the view the state is
    // polled.
    UpdateMousePos(true, kMouseButtons | kMousePressed | kMouseReleased);
    // Inside the view OnMouse does the work; going on here would handle the same drag twice.
    if (IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        return;
    }
    UpdateCursor();
    // A fresh right press out here drops the pick, while a release completes it with the cell
    // under UpdateCursor.
    if (m_Mouse.m_bRightPressed) {
        m_Doc.PickCancel();
    } else if (m_Mouse.m_bRightReleased) {
        m_Doc.PickFinish();
    }
    // While the button stays down the view scrolls on, so a pick can grow beyond the visible part.
    if (m_Mouse.m_bRight) {
        AutoScroll(m_ScrollX, m_ScrollY);
    }
    // No message brought us here, so the redraw in DlgProc will not follow by itself.
    Draw();
}

void cWorldMapEditor::RunSettings()
{
    // The editor and its palette are hidden and disabled by hand, as DoModal is called without
    // kRunDisableOthers.
    ShowAll(false);
    EnableAll(false);
    cWorldSettingsDialog* pDialog = new (std::nothrow) cWorldSettingsDialog(this);
    if (!pDialog) {
        OutOfMemory();
    } else if (pDialog->DoModal(0) == IDOK) {
        m_Doc.AfterSettings();
        // The settings may have changed the map's size; WM_SIZE makes OnSize set the bar ranges
        // again.
        SendMessageW(m_hWnd, WM_SIZE, 0, 0);
        if (m_pChipPalette) {
            m_pChipPalette->Draw();
        }
        UpdateUndoState();
    }
    DeleteAndNull(pDialog);
    // Reached on OK, cancel and failed allocation alike, or the editor would stay hidden and
    // disabled.
    ShowAll(true);
    EnableAll(true);
}

void cWorldMapEditor::Close()
{
    // The doc may refuse, and the window then stays open.
    if (m_Doc.CloseRequest(m_Path)) {
        End(0);
    }
}

void cWorldMapEditor::OnDestroy()
{
    // Cleared first, so that messages caused by the steps below draw nothing.
    m_bReady = false;
    // The placement must be in the config before it is saved; StartX and StartY read it at the
    // next opening.
    StorePlacement(Placement(m_Parts.Config), m_PosX, m_PosY, m_Layout.m_View.Width, m_Layout.m_View.Height);
    SaveEditorConfig(m_Parts.Config);
    m_Doc.ClearHistory();
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    m_Parts.Shell.SetActiveEditor(kActiveStageEditor);
    if (m_pNotices) {
        // Comes last, when the palettes are gone and the stage editor is the active one again;
        // this brings the other windows back.
        m_pNotices->Reactivate();
    }
}

// Composes the whole view from back to front, so the order of the calls is the order of the
// layers: colour, picture, chips, events, grid, selection.
void cWorldMapEditor::Draw()
{
    if (!m_bReady || !m_ViewSurface.Dc()) {
        return;
    }
    const cWorldMap& map = m_Doc.m_Map;
    const int32_t width = m_Layout.m_View.Width;
    const int32_t height = m_Layout.m_View.Height;
    m_ViewSurface.Fill(PaletteColour(map.m_nBackColor));
    const cGdiSurface& back = m_Parts.Images[kImageWorldBack];
    if (map.m_bUseBackPicture && back.Dc()) {
        // The picture scrolls with the map, so the offset in cells is turned into pixels.
        m_ViewSurface.Blt(0, 0, width, height, back, m_ScrollX * kWorldCell, m_ScrollY * kWorldCell, true);
    }
    DrawChips();
    DrawEvents();
    m_ViewSurface.Grid(0, 0, width, height, kWorldCell, kWorldCell, kWhite);
    DrawSelection();
    PresentView(width, height);
    if (m_hStatusBar) {
        std::string text;
        FormatString(text, "座標 (%d,%d)", static_cast<int>(m_Doc.m_CursorX), static_cast<int>(m_Doc.m_CursorY));
        // The temporary wide string lives until SendMessageW returns, which is long enough for the
        // status bar to take the text.
        SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
    }
}

void cWorldMapEditor::DrawChips()
{
    const cWorldMap& map = m_Doc.m_Map;
    const cGdiSurface& chips = m_Parts.Images[kImageWorldChip];
    // The <= adds one row and one column for cells cut by the edge: a view 10.5 cells wide needs
    // columns 0 to 10.
    for (int32_t row = 0; row <= m_Layout.m_View.Height / kWorldCell; ++row) {
        for (int32_t column = 0; column <= m_Layout.m_View.Width / kWorldCell; ++column) {
            const int32_t x = m_ScrollX + column;
            const int32_t y = m_ScrollY + row;
            // The cell test comes first, so ChipAt is not asked about a place outside the map. A
            // chip number without a record leaves the background showing.
            if (map.CellIndex(x, y) < 0 || !map.m_cgChips.IsValidIndex(map.ChipAt(x, y))) {
                continue;
            }
            // A cell holds a chip number, and the chip's record holds the graphic to draw.
            const int32_t graphic = map.m_cgChips.At(map.ChipAt(x, y)).m_nGraphicNo;
            m_ViewSurface.Blt(column * kWorldCell, row * kWorldCell, kWorldCell, kWorldCell, chips,
                              ChipSourceX(graphic), ChipSourceY(graphic));
        }
    }
}

void cWorldMapEditor::DrawEvents()
{
    const cGdiSurface& icons = m_Parts.Images[kImageWorldEvent];
    m_ViewSurface.SetPen(PS_SOLID, 1, kIconFrameColour);
    for (const cWorldEvent& event : m_Doc.m_Map.m_cgEvents) {
        sEventIcon icon;
        // False means the event has no icon to draw at this scroll position.
        if (!EventIconOf(event, m_ScrollX, m_ScrollY, icon)) {
            continue;
        }
        m_ViewSurface.StretchBlt(icon.X, icon.Y, 16, 16, icons, icon.SourceX, icon.SourceY, kWorldCell, kWorldCell,
                                 true);
        // One pixel larger on each side: an icon at x 100 covers 100 to 115 and its frame 99 to
        // 116.
        m_ViewSurface.Frame(icon.X - 1, icon.Y - 1, 18, 18);
        if (icon.bNumber) {
            m_ViewSurface.DrawTextAt(icon.NumberX, icon.Y, std::to_string(icon.Number), kWhite, TRANSPARENT);
        }
    }
    m_ViewSurface.ReleasePen();
}

void cWorldMapEditor::DrawSelection()
{
    // The cursor is a map cell, so the scroll offset comes off first: cell 12 with the view
    // scrolled by 10 is drawn two cells in.
    const int32_t cursorX = (m_Doc.m_CursorX - m_ScrollX) * kWorldCell;
    const int32_t cursorY = (m_Doc.m_CursorY - m_ScrollY) * kWorldCell;
    if (!m_Doc.m_bPick) {
        m_ViewSurface.SetPen(PS_SOLID, 2, kPenColour);
        m_ViewSurface.Frame(cursorX, cursorY, m_Doc.m_BrushWidth * kWorldCell, m_Doc.m_BrushHeight * kWorldCell);
        m_ViewSurface.ReleasePen();
    } else if (m_Doc.m_bRightDrag) {
        // The drag may run in any direction, so the smaller coordinate is the corner. Both end
        // cells count, hence the + 1: anchor 7 and cursor 4 give a frame from cell 4, four cells
        // wide.
        const int32_t left = (std::min(m_Doc.m_AnchorX, m_Doc.m_CursorX) - m_ScrollX) * kWorldCell;
        const int32_t top = (std::min(m_Doc.m_AnchorY, m_Doc.m_CursorY) - m_ScrollY) * kWorldCell;
        m_ViewSurface.SetPen(PS_SOLID, 2, kPickColour);
        m_ViewSurface.Frame(left, top, (std::abs(m_Doc.m_CursorX - m_Doc.m_AnchorX) + 1) * kWorldCell,
                            (std::abs(m_Doc.m_CursorY - m_Doc.m_AnchorY) + 1) * kWorldCell);
        m_ViewSurface.ReleasePen();
    }
}

cWorldMapEditor* OpenWorldMapEditor(std::unique_ptr<cWorldMapEditor>& holder, cWindow* pParent,
                                    const sEditorParts& parts, cWorldMapDoc& doc, iEditorNotices* pNotices)
{
    doc.Reset();
    // Done on its own because the next line builds the new editor before reset drops the old one,
    // and two editors would then share the doc.
    holder.reset();
    holder.reset(new (std::nothrow) cWorldMapEditor(pParent, parts, doc, pNotices));
    if (!holder) {
        OutOfMemory();
        return nullptr;
    }
    // The other windows come back through the notices when it closes: the
    // stage editor shows only the palettes of its layer.
    parts.App.ShowAll(false);
    holder->Create(kRunDisableOthers, true);
    if (holder->m_hWnd) {
        SetFocus(holder->m_hWnd);
    }
    return holder.get();
}
