/*
 * Runs the stage editor's window: its bars and toolbar, the scrolled view, the palette windows and
 * the handling of messages. DlgProc is the centre: it takes a few messages before the base class,
 * others after it, and then redraws. The scroll bars hold the position, and m_Left and m_Top are
 * read back from them after each change. The window's place comes from the configuration in the
 * constructor and goes back there in OnDestroy. ShowPalettes decides which palettes are visible
 * from the open stage, the active layer and the shown settings.
 */
#include "editor/stage/win32/StageEditor.h"

#include <algorithm>

#include "controls/ListCommandsIds.h"
#include "data/files/ProjectPaths.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/GraphicDraw.h"
#include "framework/VirtualKeys.h"
#include "framework/win32/App.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

constexpr int32_t kViewWidth = 640;
constexpr int32_t kViewHeight = 480;
constexpr int32_t kDefaultX = 50;
constexpr int32_t kDefaultY = 50;
constexpr int32_t kWheelNotch = 120;

// Returns a reference into the configuration, so storing through it changes what the next start
// reads.
cWindowPlace& Placement(const sEditorParts& parts)
{
    return parts.Config.m_WindowPlace[kWndStageEditor];
}

// In cells of 32 pixels this is 12 columns by 5 rows.
constexpr sSize kMinView = {384, 160};

}  // namespace

cStageEditor::cStageEditor(cWindow* pParent, const sEditorParts& parts)
    : cDialog(kStageEditorTemplate, pParent, 1, &parts.App,
              Placement(parts).m_bValid ? Placement(parts).m_nX : kDefaultX,
              Placement(parts).m_bValid ? Placement(parts).m_nY : kDefaultY),
      m_Parts(parts)
{
    m_Parts.Shell.SetActiveEditor(kActiveStageEditor);
    // The layout is needed before the window exists: OnInitDialog places the view from it.
    SetLayout(EditorViewLayout(Placement(m_Parts), kMinView, {kViewWidth, kViewHeight}));
    m_Parts.Doc().Current.m_pView = this;
}

cStageEditor::~cStageEditor()
{
    // Set before the sheet is destroyed, as its closing can still call back into this object.
    m_bClosing = true;
    m_pSettingSheet.reset();
    // The palettes keep a pointer to this editor, so they go while it is still whole.
    for (auto& pPalette : m_pPalettes) {
        pPalette.reset();
    }
    m_Parts.Windows.CharaGroupWindow(eGroupWindow::Close);
    cCurrentStage& current = m_Parts.Doc().Current;
    // Another editor may have registered itself meanwhile; its pointer must stay.
    if (current.m_pView == this) {
        current.m_pView = nullptr;
    }
}

void cStageEditor::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    HICON hIcon = LoadIconW(m_hInstance, MAKEINTRESOURCEW(kEditorIconId));
    if (hIcon) {
        SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    }
    UpdateTitle();
    m_hMenu = GetMenu(m_hWnd);
    CreateBars();
    if (m_hStatusBar) {
        SendMessageW(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    }
    CreateToolbar();
    UpdateMenuState();
    UpdateToolbarState();
    UpdateLayerMenu();
    UpdateLayerButtons();
    UpdateUndoState();
    m_hView = GetDlgItem(m_hWnd, kStageViewId);
    PlaceView();
    CreateViewSurfaces(m_hView, kViewWidth, kViewHeight);
    // Gives the scroll bars their ranges, which CentreOnPlayer needs before it sets positions.
    OnSize();
    CentreOnPlayer();
    AddAccelerators(m_hWnd, kListAccelClear1);
    // Measures the real bars, so it comes after both have been created.
    StoreBarHeights();
    // From here WM_DRAWITEM may copy the view surface, which exists by now.
    m_bReady = true;
    // The palettes are there by the time the stage editor shows.
    CreatePalettes();
    Draw();
}

void cStageEditor::CreateToolbar()
{
    const sToolButton standard[] = {
        {STD_FILENEW, kMenuNewStage, TBSTATE_ENABLED, BTNS_BUTTON, "新規作成"},
        {STD_FILEOPEN, kMenuOpen, TBSTATE_ENABLED, BTNS_BUTTON, "開く"},
        {STD_FILESAVE, kMenuSave, TBSTATE_ENABLED, BTNS_BUTTON, "上書き保存"},
        {0, 0, 0, BTNS_SEP, nullptr},
        {STD_UNDO, kMenuUndo, TBSTATE_ENABLED, BTNS_BUTTON, "元に戻す"},
        {STD_REDOW, kMenuRedo, TBSTATE_ENABLED, BTNS_BUTTON, "やり直し"},
        {0, 0, 0, BTNS_SEP, nullptr},
    };
    const sToolButton layers[] = {
        {0, kBtnBlocks, TBSTATE_ENABLED, BTNS_CHECKGROUP, "ブロックパレット"},
        {1, kBtnCharas, TBSTATE_ENABLED, BTNS_CHECKGROUP, "キャラパレット"},
        {2, kBtnItems, TBSTATE_ENABLED, BTNS_CHECKGROUP, "アイテムパレット"},
    };
    const sToolButton separator[] = {{0, 0, 0, BTNS_SEP, nullptr}};
    const sToolButton play[] = {
        {0, kBtnTestPlay, TBSTATE_ENABLED, BTNS_BUTTON, "テストプレイ"},
        {1, kBtnPlayAll, TBSTATE_ENABLED, BTNS_BUTTON, "ゲーム全体のテストプレイ"},
    };
    AddToolButtons(standard, static_cast<int32_t>(std::size(standard)));
    // The picture numbers start again at 0 for each bitmap, so the layer and play buttons are
    // added by separate calls.
    AddToolBitmapButtons(layers, static_cast<int32_t>(std::size(layers)), "e_bmp\\ToolBar_Palette.bmp");
    AddToolButtons(separator, 1);
    AddToolBitmapButtons(play, static_cast<int32_t>(std::size(play)), "e_bmp\\ToolBar_TestPlay.bmp");
}

void cStageEditor::PlaceView()
{
    if (m_hView) {
        MoveWindow(m_hView, m_Layout.m_PageX, m_Layout.m_PageY, m_Layout.m_View.Width, m_Layout.m_View.Height, TRUE);
    }
}

// The view opens near the player: 10 columns left of and 7 rows above it.
void cStageEditor::CentreOnPlayer()
{
    const cStage& stage = m_Parts.Doc().Stage;
    int32_t x = 0;
    int32_t y = 0;
    if (stage.m_BlockLayer.empty() || !stage.FindPlayer(x, y)) {
        return;
    }
    // The limits 20 and 15 are the cells of a 640 x 480 view. On a stage 100 wide, a player at
    // column 95 gives min(85, 80) = 80, and one at column 5 gives -5, raised to 0. A stage
    // narrower than the view also starts at 0.
    m_Left = std::max(0, std::min(x - 10, stage.m_Width - 20));
    m_Top = std::max(0, std::min(y - 7, stage.m_Height - 15));
    // The bar's answer is kept rather than the wish, so the view and the bar agree.
    m_Left = m_HBar.SetPos(m_Left);
    m_Top = m_VBar.SetPos(m_Top);
}

// The bars' heights as they came, kept for the next start. A window laid
// out with other heights (the defaults of a first start) is laid out again
// with them: its view then has the size asked for, and the size it keeps
// at the end is the one the next start gives it.
void cStageEditor::StoreBarHeights()
{
    cEditConfig& config = m_Parts.Config;
    RECT rc;
    if (m_hStatusBar && GetWindowRect(m_hStatusBar, &rc)) {
        config.m_nBarHeight1 = rc.bottom - rc.top;
    }
    if (m_hToolBar && GetWindowRect(m_hToolBar, &rc)) {
        config.m_nBarHeight2 = rc.bottom - rc.top;
    }
    // Bars as high as the layout assumed need no second layout.
    if (config.m_nBarHeight1 == StatusBarHeight() && config.m_nBarHeight2 == ToolbarRowHeight()) {
        return;
    }
    // Must precede EditorViewLayout, which works with these heights. The toolbar's height is
    // passed first, although it is the second field of the configuration.
    SetBarMetrics(config.m_nBarHeight2, config.m_nBarHeight1);
    SetLayout(EditorViewLayout(Placement(m_Parts), kMinView, {kViewWidth, kViewHeight}));
    SetClientSize(m_Layout.m_InitClient.Width, m_Layout.m_InitClient.Height);
    OnSize();
}

sStageView cStageEditor::View() const
{
    // Mixed units: the position is in cells, the size in pixels.
    return {m_Left, m_Top, m_Layout.m_View.Width, m_Layout.m_View.Height};
}

void cStageEditor::OnSize()
{
    PlaceView();
    const cStage& stage = m_Parts.Doc().Stage;
    // The range ends at the last column, not at the width, and the page is the number of whole
    // cells in the view: 640 pixels give 20, and so do 650.
    m_HBar.SetRange(0, std::max(0, stage.m_Width - 1), m_Layout.m_View.Width / kCellPixels);
    m_VBar.SetRange(0, std::max(0, stage.m_Height - 1), m_Layout.m_View.Height / kCellPixels);
    // A new range can move the bars' positions, so they are read again.
    OnScroll();
}

void cStageEditor::OnScroll()
{
    m_Left = std::max(0, m_HBar.GetPos());
    m_Top = std::max(0, m_VBar.GetPos());
}

// One notch forward scrolls one cell back (left, or up when the stage
// options choose vertical wheel scrolling).
void cStageEditor::OnWheel(WPARAM wParam)
{
    // The high word is signed: 0xFF88 is -120, one notch back, which scrolls one cell forward.
    // Steps below a full notch, such as 40, divide to 0 and are dropped.
    const int32_t notches = static_cast<int16_t>(HIWORD(wParam)) / kWheelNotch;
    if (notches != 0) {
        (m_Parts.Doc().Current.m_WheelDirection == 1 ? m_VBar : m_HBar).Scroll(-notches);
    }
    OnScroll();
}

void cStageEditor::OnKeyDown(WPARAM key)
{
    switch (key) {
    case VK_SPACE:
        m_Parts.Doc().Current.NextLayer();
        // Takes the focus back after the layer change, so the next key comes here and not to a
        // palette.
        SetFocus(m_hWnd);
        break;
    case VK_F5:
        // Sent as a command, so the key starts the play through OnCommand as the menu and toolbar
        // do.
        SendMessageW(m_hWnd, WM_COMMAND, kKeyTestPlay, 0);
        break;
    case VK_F7:
        SendMessageW(m_hWnd, WM_COMMAND, kKeyPlayAll, 0);
        break;
    case 'Q':
    case 'R':
    case 'D':
        OnAreaKey(key == 'Q' ? eAreaKey::Erase : key == 'R' ? eAreaKey::Reverse : eAreaKey::Cut);
        break;
    default:
        break;
    }
}

void cStageEditor::OnAreaKey(eAreaKey key)
{
    // Shift as it was when the key came.
    const bool bAllLayers = GetKeyState(VK_SHIFT) < 0;
    // Indexed by the value of eAreaKey: the order must stay erase, reverse, cut, or the action
    // gets a wrong name.
    static const char* const kNames[] = {"範囲の消去", "向きの反転", "範囲の切り取り"};
    // RunAction may refuse for want of memory; the area is then left as it is.
    RunAction({kNames[static_cast<int>(key)]}, [&] { ApplyAreaKey(m_Parts.Doc(), m_Parts.Cursor, key, bAllLayers); });
}

void cStageEditor::OnDestroy()
{
    int32_t x = 0, y = 0;
    GetPos(x, y);
    // Keeps the size of the view, not of the window, as the constructor's layout starts from the
    // view and adds the bars.
    StorePlacement(Placement(m_Parts), x, y, m_Layout.m_View.Width, m_Layout.m_View.Height);
    m_Parts.Shell.ProjectOptionsSaved(SavePrjOption(m_Parts.Project.m_Option, ProjectPaths[kPathPrjOption]));
    // Comes last, when the place and the project options have been dealt with.
    m_Parts.Shell.StageEditorGone();
}

INT_PTR cStageEditor::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CLOSE:
        // A cancelled or failed save leaves everything open. Otherwise closing this window also
        // ends the main window.
        if (ConfirmSave()) {
            End(0);
            DestroyWindow(m_Parts.Shell.MainWindow());
        }
        return TRUE;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF022
        // still counts as SC_MINIMIZE, 0xF020.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimise();
            return TRUE;
        }
        break;
    case WM_DESTROY:
        // Before the window base lets go of the handle: the place is read
        // from the window.
        OnDestroy();
        break;
    case WM_DRAWITEM:
        // Until the editor is ready the message goes on to the base class.
        if (wParam == kStageViewId && m_bReady) {
            BlitView(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC, m_ViewSurface, m_Layout.m_View);
            return TRUE;
        }
        break;
    default:
        break;
    }
    // The messages below need the base class to have done its part first; those above must come
    // before it or replace it.
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_SIZE:
        OnSize();
        // The window surface is tied to the view again, whose size has just changed.
        m_WindowSurface.AttachWindow(m_hView);
        result = TRUE;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll();
        result = TRUE;
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam);
        result = TRUE;
        break;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        result = TRUE;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnMouse(msg, wParam, lParam);
        break;
    default:
        break;
    }
    // Nearly every message ends in a full redraw, so handlers need not draw themselves. Messages
    // of the window's destruction are left out, as is any that finds m_hWnd already let go.
    if (hWnd == m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY) {
        Draw();
    }
    return result;
}

void cStageEditor::Minimise()
{
    m_bMinimised = true;
    HideAll();
    ShowWindow(m_Parts.Shell.MainWindow(), SW_MINIMIZE);
}

namespace {

// Common palettes have even slots and stage palettes odd ones: the stage palette of layer 1 is 1 *
// 2 + 1 = 3. PaletteOfSlot undoes it: 3 / 2 is layer 1, and the odd bit means stage. The order of
// m_pPalettes depends on both.
size_t PaletteSlot(sPaletteList list)
{
    return static_cast<size_t>(list.Layer * 2 + (list.bStage ? 1 : 0));
}

sPaletteList PaletteOfSlot(size_t slot)
{
    return {static_cast<int32_t>(slot / 2), (slot & 1) != 0};
}

bool PaletteShownSetting(const cEditConfig& config, bool bStage)
{
    // The two block palette settings speak for all layers.
    return config.m_WindowPlace[bStage ? kWndBlockPalette2 : kWndBlockPalette1].m_bShown != 0;
}

}  // namespace

void cStageEditor::CreatePalettes()
{
    for (size_t slot = 0; slot < std::size(m_pPalettes); ++slot) {
        const sPaletteList list = PaletteOfSlot(slot);
        // A stage palette's slot is odd, so slot - 1 exists and holds the common palette of the
        // same layer, already created and able to give its height.
        const cPaletteWnd* pAbove = list.bStage ? m_pPalettes[slot - 1].get() : nullptr;
        m_pPalettes[slot].reset(new (std::nothrow) cPaletteWnd(this, list, pAbove));
        // Slots not reached stay null, which is why the loops over the palettes test each pointer.
        if (!m_pPalettes[slot]) {
            OutOfMemory();
            return;
        }
        m_pPalettes[slot]->Create(0, false);
    }
    ShowPalettes();
}

cPaletteWnd* cStageEditor::Palette(sPaletteList list) const
{
    const size_t slot = PaletteSlot(list);
    // A layer out of range gives null; a negative one becomes a huge slot number and fails the
    // same test.
    return slot < std::size(m_pPalettes) ? m_pPalettes[slot].get() : nullptr;
}

// The palette windows of the active layer come with the stage editor.
// The stage editor itself is shown last: a window manager gives the focus
// to the window shown last, and keys are for the stage editor.
void cStageEditor::ShowPalettes()
{
    const bool bStage = m_Parts.Doc().bStageOpen != 0;
    const int32_t layer = m_Parts.Doc().Current.m_ActiveLayer;
    for (size_t slot = 0; slot < std::size(m_pPalettes); ++slot) {
        const sPaletteList list = PaletteOfSlot(slot);
        if (m_pPalettes[slot]) {
            // All three must hold: a stage is open, the palette belongs to the active layer, and
            // its kind is switched on. Others are hidden by the same call.
            const bool bShown = bStage && list.Layer == layer && PaletteShownSetting(m_Parts.Config, list.bStage);
            m_pPalettes[slot]->ShowInactive(bShown);
        }
    }
    UpdatePaletteButtons();
    // The group window belongs to the character layer alone and has its own shown setting.
    const bool bGroups = bStage && layer == kLayerChara && m_Parts.Config.m_WindowPlace[kWndCharaExtra].m_bShown;
    m_Parts.Windows.CharaGroupWindow(bGroups ? eGroupWindow::Show : eGroupWindow::Hide);
    if (!IsWindowVisible(m_hWnd)) {
        Show(true);
    }
}

void cStageEditor::HideAll()
{
    // Only the windows are hidden; the shown settings stay, so ShowPalettes can bring back the
    // same set.
    Show(false);
    for (auto& pPalette : m_pPalettes) {
        if (pPalette) {
            pPalette->Show(false);
        }
    }
    m_Parts.Windows.CharaGroupWindow(eGroupWindow::Hide);
}

void cStageEditor::RefreshPalettes()
{
    for (auto& pPalette : m_pPalettes) {
        if (pPalette) {
            pPalette->Refresh();
        }
    }
}

void cStageEditor::DrawPalettes()
{
    for (auto& pPalette : m_pPalettes) {
        if (pPalette) {
            pPalette->Draw();
        }
    }
}

void cStageEditor::UpdatePaletteButtons()
{
    for (auto& pPalette : m_pPalettes) {
        if (pPalette) {
            pPalette->UpdateButtons();
        }
    }
}

// "コモンパレット" and "ステージパレット" of the 表示 menu: the shown
// setting of the three palettes of that kind, kept at once.
void cStageEditor::TogglePalettes(bool bStage)
{
    cEditConfig& config = m_Parts.Config;
    cWindowPlace& place = config.m_WindowPlace[bStage ? kWndBlockPalette2 : kWndBlockPalette1];
    place.m_bShown = place.m_bShown ? 0 : 1;
    // Carries the flipped flag to the other settings before the save, so the file never gets a
    // half-changed set. The menu and the windows follow from the result.
    config.SyncShownFlags();
    SaveEditorConfig(m_Parts.Config);
    UpdateViewMenu();
    ShowPalettes();
}

bool cStageEditor::ConfirmSave()
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no arguments.
    return ::ConfirmSave(m_Parts.Doc(), m_Parts.Files);
}
