/*
 * Lets the user pick what goes onto the world map: a chip kind from a picture grid, or an event
 * from an editable list of templates. Both dialogs work on the editor's cWorldMapDoc, so a choice
 * is passed to the document first and the editor is then redrawn from it. Their constructors read
 * the window position from the editor configuration, and WM_DESTROY writes it back and saves it.
 * OnInitDialog sets m_bReady once the controls are in place, and drawing and command handling wait
 * for it. Cut or copied templates also go to the document, which keeps them beyond the palette's
 * life.
 */
#include "editor/world/win32/WorldPalettes.h"

#include "controls/ListCommandsIds.h"
#include "controls/win32/Prompts.h"
#include "editor/database/DbTablePage.h"
#include "editor/stage/EditorSettings.h"
#include "editor/world/WorldMapRules.h"
#include "editor/world/win32/WorldEventDialog.h"
#include "editor/world/win32/WorldMapEditor.h"
#include "framework/GdiPalette.h"
#include "framework/win32/WideText.h"

namespace {

constexpr int32_t kPaletteWidth = 160;
constexpr int32_t kPaletteRows = 2;
constexpr int32_t kBackColour = 53;
constexpr COLORREF kFrameColour = RGB(127, 0, 255);
// Limits both the list itself and the number accepted by PromptCount, so the two agree.
constexpr int32_t kMaxTemplates = 99;

// Returns a reference into the configuration, so the place read by the constructor is the same
// record that WM_DESTROY fills.
cWindowPlace& ChipPlace(cWorldMapEditor* pEditor)
{
    return pEditor->Parts().Config.m_WindowPlace[kWndMapChipPalette];
}

cWindowPlace& EventPlace(cWorldMapEditor* pEditor)
{
    return pEditor->Parts().Config.m_WindowPlace[kWndEventPalette];
}

// Beside a window: its left edge plus its client width, 10 below its top.
void BesideOf(cWindow* pWindow, int32_t& x, int32_t& y)
{
    // A window at (100, 50) with a client width of 640 gives (740, 60). Without a window the
    // result is (0, 0), and if the client area can't be read, x stays at the left edge.
    x = y = 0;
    if (!pWindow) {
        return;
    }
    pWindow->GetPos(x, y);
    RECT rc = {};
    if (pWindow->GetClientRect(rc)) {
        x += rc.right - rc.left;
    }
    y += 10;
}

// Called from the constructors' initialiser lists, since the base class needs the position before
// the window exists. PlaceX and PlaceY test the same m_bValid, so both coordinates come either
// from the stored place or from the window beside.
int32_t PlaceX(const cWindowPlace& place, cWindow* pBeside)
{
    int32_t x = 0, y = 0;
    BesideOf(pBeside, x, y);
    return place.m_bValid ? place.m_nX : x;
}

int32_t PlaceY(const cWindowPlace& place, cWindow* pBeside)
{
    int32_t x = 0, y = 0;
    BesideOf(pBeside, x, y);
    return place.m_bValid ? place.m_nY : y;
}

// The event palette stands beside the stage editor, the editor's parent.
cWindow* StageEditorOf(cWorldMapEditor* pEditor)
{
    // An editor without a parent stands in for it, so the result is null only if pEditor is.
    return pEditor->m_pParentWnd ? pEditor->m_pParentWnd : pEditor;
}

bool IsCopyCommand(uint16_t id)
{
    return id == kListCopy1 || id == kListCut1 || id == kListMenuCut1 || id == kListMenuCopy1;
}

}  // namespace

cMapChipPalette::cMapChipPalette(cWorldMapEditor* pEditor)
    : cDialog(kMapChipPaletteTemplate, pEditor, 1, &pEditor->Parts().App, PlaceX(ChipPlace(pEditor), pEditor),
              PlaceY(ChipPlace(pEditor), pEditor)),
      m_pEditor(pEditor),
      m_Doc(pEditor->Doc())
{
    const cWindowPlace& place = ChipPlace(pEditor);
    sLayoutInit layout;
    // A stored height is held between the layout's minimum and maximum: 100 opens at 64 and 10 at
    // 32. With no valid stored place the palette opens at 64.
    layout.View = {kPaletteWidth, place.m_bValid ? std::clamp(place.m_nHeight, 32, 64) : 64};
    layout.MinView = {kPaletteWidth, 32};
    layout.MaxView = {kPaletteWidth, 64};
    layout.StatusKind = 1;
    layout.PageBars = kPageBarV;
    SetLayout(layout);
}

void cMapChipPalette::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    CreateBars();
    if (m_hStatusBar) {
        // Simple mode gives the bar one text, which Draw sets through SB_SIMPLEID.
        SendMessageW(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    }
    m_hView = GetDlgItem(m_hWnd, kMapChipViewId);
    CreateViewSurfaces(m_hView, kPaletteWidth, 64);
    OnSize();
    // Set only after the view surfaces exist and OnSize has run, because messages arriving during
    // creation also reach DlgProc, which draws as soon as this is true.
    m_bReady = true;
    Draw();
}

void cMapChipPalette::OnSize()
{
    if (m_hView) {
        MoveWindow(m_hView, m_Layout.m_PageX, m_Layout.m_PageY, m_Layout.m_View.Width, m_Layout.m_View.Height, TRUE);
        m_WindowSurface.AttachWindow(m_hView);
    }
    m_VBar.SetRange(0, 0, m_Layout.m_View.Height / kWorldCell);
}

INT_PTR cMapChipPalette::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // View messages taken here return at once and reach neither OnMessage nor the redraw below.
    if (TakePaletteViewMessage(*this, kMapChipViewId, msg, wParam, lParam)) {
        return TRUE;
    }
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_SIZE:
        OnSize();
        break;
    case WM_VSCROLL:
        // A negative position is held at 0, as Draw multiplies the row into a chip kind.
        m_TopRow = std::max(0, m_VBar.GetPos());
        break;
    case WM_LBUTTONDOWN:
        if (m_bReady && IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
            // The document must have the new choice before the editor redraws. The palette itself
            // is redrawn after the switch.
            m_Doc.ChooseChip(PaletteKindAt(m_Mouse.m_X, m_Mouse.m_Y));
            m_pEditor->Draw();
        }
        break;
    case WM_DESTROY:
        // Cleared first so that nothing draws while the window goes. Both destroy cases return
        // before the common redraw.
        m_bReady = false;
        StorePlacement(ChipPlace(m_pEditor), m_PosX, m_PosY, m_Layout.m_View.Width, m_Layout.m_View.Height);
        SaveEditorConfig(m_pEditor->Parts().Config);
        return result;
    case WM_NCDESTROY:
        return result;
    default:
        break;
    }
    if (m_bReady) {
        Draw();
    }
    return result;
}

void cMapChipPalette::Draw()
{
    if (!m_bReady || !m_ViewSurface.Dc()) {
        return;
    }
    const cWorldMap& map = m_Doc.m_Map;
    const sPaletteEntry& back = GdiPalette().Entries[kBackColour];
    m_ViewSurface.FillRGB(back.Red, back.Green, back.Blue);
    const cGdiSurface& chips = m_pEditor->Parts().Images[kImageWorldChip];
    for (int32_t row = 0; row < kPaletteRows; ++row) {
        for (int32_t column = 0; column < kChipsPerRow; ++column) {
            // Kinds run left to right, then down: with m_TopRow at 1 the first cell shows kind
            // kChipsPerRow. The first invalid kind ends its row, leaving the background colour in
            // the remaining cells.
            const int32_t kind = (row + m_TopRow) * kChipsPerRow + column;
            if (!map.m_cgChips.IsValidIndex(kind)) {
                break;
            }
            const int32_t graphic = map.m_cgChips.At(kind).m_nGraphicNo;
            m_ViewSurface.Blt(column * kWorldCell, row * kWorldCell, kWorldCell, kWorldCell, chips,
                              ChipSourceX(graphic), ChipSourceY(graphic));
        }
    }
    const int32_t index = m_Doc.m_PaletteIndex;
    // An index of -1 means no chip is chosen, so no frame is drawn.
    if (index != -1) {
        m_ViewSurface.SetPen(PS_SOLID, 2, kFrameColour);
        m_ViewSurface.Frame((index % kChipsPerRow) * kWorldCell, (index / kChipsPerRow) * kWorldCell, kWorldCell,
                            kWorldCell);
        m_ViewSurface.ReleasePen();
    }
    PresentView(m_Layout.m_View.Width, m_Layout.m_View.Height);
    if (m_hStatusBar) {
        // The converted string is a temporary that lives until the end of this statement, which is
        // enough because SendMessageW returns only after the bar has handled the text.
        SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID,
                     reinterpret_cast<LPARAM>(Cp932ToWide(ChipStatusText(map, index)).c_str()));
    }
}

cEventPalette::cEventPalette(cWorldMapEditor* pEditor)
    : cPanelDialog(kEventPaletteTemplate, pEditor, 1, &pEditor->Parts().App,
                   PlaceX(EventPlace(pEditor), StageEditorOf(pEditor)),
                   PlaceY(EventPlace(pEditor), StageEditorOf(pEditor))),
      m_pEditor(pEditor),
      m_Doc(pEditor->Doc())
{
    cEditConfig& config = pEditor->Parts().Config;
    // The checks are given the addresses of the configuration's own flags, and the list below that
    // of the map's template array. The configuration and the document must therefore outlive the
    // palette.
    m_Panel.AddCheck(kIdPaletteEditPlaced, &config.m_bEditPlacedEvent);
    m_Panel.AddCheck(kIdPaletteEditBefore, &config.m_bEditBeforePlacing);
    m_Panel.AddCheck(kIdPaletteAutoNumbers, &config.m_bAutoWorldNumbers);
    for (uint16_t id : {kIdPaletteInsert, kIdPaletteEdit, kIdPaletteDelete, kIdPaletteCount}) {
        m_Panel.AddButton(id);
    }
    BuildPanel();
    m_List.Init.Set(kIdTemplateList, nullptr, &m_Doc.m_Map.m_cgTemplates, nullptr, &RowNameText<cWorldEvent>,
                    {.bExtended = true, .bNumbered = true, .MinCount = 1, .MaxCount = kMaxTemplates, .bEndLine = true});
}

cEventPalette::~cEventPalette()
{
    // Hands the list's clipboard back to the document, from which the next palette's OnInitDialog
    // takes it up again.
    m_Doc.m_TemplateClipboard = List().List().Clipboard();
}

void cEventPalette::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_List);
    List().SetAccelIds(kListAccelDelete1, {kListCut1, kListCopy1, kListPaste1, 0, 0, 0, kListDelete1});
    List().SetMenuIds(kListPopupDelete1, {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, 0, kListMenuDelete1});
    AttachPanel();
    // The clipboard and the remembered selection are restored before ChooseTemplate runs, because
    // that call passes the list's current index to the document.
    List().List().SetClipboard(m_Doc.m_TemplateClipboard);
    List().List().SetCurIndex(m_Doc.m_TemplateSel, false);
    UpdateControls();
    m_bReady = true;
    ChooseTemplate();
}

void cEventPalette::TakeMapClipboard()
{
    List().List().SetClipboard(m_Doc.m_TemplateClipboard);
}

void cEventPalette::ChooseTemplate()
{
    m_Doc.ChooseTemplate(List().List().GetCurIndex());
    if (m_pEditor) {
        m_pEditor->Draw();
    }
}

bool cEventPalette::PromptCount()
{
    int32_t count = List().List().ShownRecords();
    if (PromptValue(this, m_pApp, &count, 1, kMaxTemplates, "データ数",
                    sPromptPlace::By(m_PanelCtrls.Ctrl(kIdPaletteCount), false)) != IDOK) {
        return false;
    }
    // Reached only on OK, with a count from 1 to 99. Cancelling leaves the list as it was.
    return List().List().SetCount(count);
}

void cEventPalette::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    // Notifications sent while the controls are being filled must not change the document's
    // selection.
    if (!m_bReady) {
        return;
    }
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    cRecordListModel<cWorldEvent>& list = List().List();
    const bool bClick = code == BN_CLICKED;
    if (id == kIdTemplateList && code == LBN_SELCHANGE) {
        list.ReadSelection();
    } else if ((id == kIdTemplateList && code == LBN_DBLCLK) || (bClick && id == kIdPaletteEdit)) {
        List().OwnerEditByDialog<cWorldEventDialog>(m_pEventDialog, kWorldEventTemplate, 0, m_pApp,
                                                    kChildDisableOthers, true, nullptr);
    } else if ((bClick && id == kIdPaletteInsert) || id == kListMenuInsert1) {
        List().OwnerInsertByDialog<cWorldEventDialog>(m_pEventDialog, kWorldEventTemplate, 0, m_pApp,
                                                      kChildDisableOthers, true, nullptr, false);
    } else if (bClick && id == kIdPaletteDelete) {
        list.Delete(-1, false);
    } else if (bClick && id == kIdPaletteCount) {
        PromptCount();
    } else if (List().OnAccelCommand(wParam) || List().OnMenuCommand(wParam)) {
        // The command has already run in the condition above, so the clipboard holds the new
        // records. The first becomes the document's single clipboard event, and the whole set is
        // kept as the template clipboard.
        if (IsCopyCommand(id) && list.GetCurIndex() >= 0 && !list.Clipboard().empty()) {
            m_Doc.m_bClipboard = true;
            m_Doc.m_ClipboardEvent = list.Clipboard().front();
            m_Doc.m_TemplateClipboard = list.Clipboard();
        }
    } else if (bClick && (id == kIdPaletteEditPlaced || id == kIdPaletteEditBefore || id == kIdPaletteAutoNumbers)) {
        // The placement options don't touch the list, so this branch returns without choosing a
        // template again or refreshing the lists.
        StoreNonListControls();
        return;
    } else {
        return;
    }
    // Each list command ends here, since any of them may have moved the selection or changed the
    // chosen record.
    ChooseTemplate();
    SyncLists();
}

INT_PTR cEventPalette::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Answered before OnMessage sees it, so the close box leaves the palette open.
    if (msg == WM_CLOSE) {
        return TRUE;
    }
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    if (msg == WM_DESTROY) {
        m_bReady = false;
        // Width and height are stored as 0 because the constructor reads back only the position.
        StorePlacement(EventPlace(m_pEditor), m_PosX, m_PosY, 0, 0);
        SaveEditorConfig(m_pEditor->Parts().Config);
        return result;
    }
    if (m_bReady && msg != WM_NCDESTROY && IsRightClick()) {
        OfferRightClick(*this, m_MenuPos, {&List()});
    }
    return result;
}
