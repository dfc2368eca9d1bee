// The stage editor's commands (menu 128, its toolbar and accelerator table
// 105) and the menu and toolbar state that follows the document.

#include "editor/stage/win32/StageEditor.h"

#include "controls/ListCommandsIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/PaletteIds.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageMemory.h"
#include "editor/stage/win32/NewStageDlg.h"
#include "editor/stage/win32/StageOptionDlg.h"
#include "editor/stage/win32/StageSettingSheet.h"
#include "framework/win32/WideText.h"

namespace {

// Items enabled always, and only while a stage is open.
const uint16_t kAlwaysItems[] = {kMenuNewStage,       kMenuOpen,           kMenuSavePalette,
                                 kMenuDatabase,       kMenuWorldMap,       kMenuSystemSettings,
                                 kMenuProjectOptions, kMenuPlayAll,        kMenuBitmapConvert};
// Undo and Redo stand in this list too, so UpdateMenuState sets them by the open stage alone.
// UpdateUndoState sets them by the history's counts, and has to run later for the greying to match
// the history.
const uint16_t kStageItems[] = {kMenuClose,         kMenuSaveAs,          kMenuSave,        kMenuUndo,
                                kMenuRedo,          kMenuBlocks,          kMenuCharas,      kMenuItems,
                                kMenuClearBlocks,   kMenuClearCharas,     kMenuClearItems,  kMenuStageSettings,
                                kMenuLoadStagePalette, kMenuSaveStagePalette, kMenuStageOptions, kMenuTestPlay,
                                kMenuShowCommon,    kMenuShowStage,       kMenuShowGroup};
// A button with no id of its own carries its menu item's id, so one row in FindCommand's table
// serves both.
const uint16_t kAlwaysButtons[] = {kMenuNewStage, kMenuOpen, kBtnPlayAll};
const uint16_t kStageButtons[] = {kMenuSave, kMenuUndo, kMenuRedo, kBtnBlocks, kBtnCharas, kBtnItems, kBtnTestPlay};

void EnableItem(HMENU hMenu, uint16_t id, bool bEnable)
{
    // MF_BYCOMMAND looks the id up in the submenus as well, so the menu bar's handle is enough.
    EnableMenuItem(hMenu, id, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void EnableButton(HWND hToolBar, uint16_t id, bool bEnable)
{
    SendMessageW(hToolBar, TB_ENABLEBUTTON, id, MAKELPARAM(bEnable ? TRUE : FALSE, 0));
}

}  // namespace

// A command of the menu, the toolbar or the keys: the step it runs, given
// its id, and whether it does nothing while no stage is open.
struct cStageEditor::sCommand {
    // The id as it arrives in the low word of WM_COMMAND's wParam. It is handed on to Run, so that
    // one step can serve several ids.
    uint16_t Id;
    bool bNeedsStage;
    void (cStageEditor::*Run)(uint16_t id);
};

// Looks the id up in a fixed table and returns its row, or null for an id that is not listed,
// which OnCommand then ignores. The row lives in static storage, so the pointer stays valid after
// the return.
const cStageEditor::sCommand* cStageEditor::FindCommand(uint16_t id)
{
    using E = cStageEditor;
    // Menu item, button and key have separate ids for many commands, and each id needs its own
    // row. The tools are marked false, so a tool can be chosen before a stage is open.
    static const sCommand kCommands[] = {
        {kMenuOpen, false, &E::OnOpen},
        {kKeyOpen, false, &E::OnOpen},
        {kMenuClose, true, &E::OnClose},
        {kMenuSave, true, &E::OnSave},
        {kKeySave, true, &E::OnSave},
        {kMenuSaveAs, true, &E::OnSaveAs},
        {kMenuSavePalette, false, &E::OnSaveCommonPalette},
        {kMenuUndo, true, &E::OnUndo},
        {kKeyUndo, true, &E::OnUndo},
        {kMenuRedo, true, &E::OnRedo},
        {kKeyRedo, true, &E::OnRedo},
        {kMenuBlocks, true, &E::OnSelectLayer},
        {kBtnBlocks, true, &E::OnSelectLayer},
        {kMenuCharas, true, &E::OnSelectLayer},
        {kBtnCharas, true, &E::OnSelectLayer},
        {kMenuItems, true, &E::OnSelectLayer},
        {kBtnItems, true, &E::OnSelectLayer},
        {kMenuNewStage, false, &E::OnNewStage},
        {kKeyNewStage, false, &E::OnNewStage},
        {kMenuStageSettings, true, &E::OnStageSettings},
        {kMenuStageOptions, true, &E::OnStageOptions},
        {kBtnPen, false, &E::OnTool},
        {kBtnLine, false, &E::OnTool},
        {kBtnRect, false, &E::OnTool},
        {kBtnFill, false, &E::OnTool},
        {kBtnEdit, false, &E::OnTool},
        {kMenuShowCommon, true, &E::OnShowPalettes},
        {kMenuShowStage, true, &E::OnShowPalettes},
        {kMenuShowGroup, true, &E::OnShowGroups},
        {kMenuClearAll, true, &E::OnClearLayers},
        {kMenuClearBlocks, true, &E::OnClearLayers},
        {kMenuClearCharas, true, &E::OnClearLayers},
        {kMenuClearItems, true, &E::OnClearLayers},
        {kMenuLoadStagePalette, true, &E::OnLoadStagePalette},
        {kMenuSaveStagePalette, true, &E::OnSaveStagePalette},
        {kMenuTestPlay, true, &E::OnTestPlay},
        {kBtnTestPlay, true, &E::OnTestPlay},
        {kKeyTestPlay, true, &E::OnTestPlay},
        {kKeyF5, true, &E::OnTestPlay},
        {kMenuPlayAll, false, &E::OnPlayAll},
        {kBtnPlayAll, false, &E::OnPlayAll},
        {kKeyPlayAll, false, &E::OnPlayAll},
        {kMenuDatabase, false, &E::OnSettingsWindow},
        {kMenuWorldMap, false, &E::OnSettingsWindow},
        {kMenuBitmapConvert, false, &E::OnSettingsWindow},
        {kMenuSystemSettings, false, &E::OnSettingsWindow},
        {kMenuProjectOptions, false, &E::OnSettingsWindow},
    };
    for (const sCommand& command : kCommands) {
        if (command.Id == id) {
            return &command;
        }
    }
    return nullptr;
}

void cStageEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class sees every command first, including the ones that the table does not list.
    cDialog::OnCommand(wParam, lParam);
    // The notification code in the high word is not looked at, so menu items, buttons and
    // accelerator keys are all handled alike.
    const uint16_t id = LOWORD(wParam);
    const sCommand* pCommand = FindCommand(id);
    // Greying the menu is not enough to hold back a command. A key such as kKeySave has another id
    // than kMenuSave, so the open stage is checked again here.
    if (pCommand && (!pCommand->bNeedsStage || m_Parts.Doc().bStageOpen)) {
        (this->*pCommand->Run)(id);
    }
}

void cStageEditor::OnOpen(uint16_t)
{
    // The editor is renewed only if a document was really opened. If not, the present window stays
    // and just its undo state is refreshed.
    if (OpenStageDocument(m_Parts.Doc(), m_Parts.Files)) {
        Recreate();
    }
    UpdateUndoState();
}

void cStageEditor::OnClose(uint16_t)
{
    if (CloseStageDocument(m_Parts.Doc(), m_Parts.Files)) {
        Recreate();
    }
}

void cStageEditor::OnSave(uint16_t)
{
    SaveCommand(true);
}

void cStageEditor::OnSaveAs(uint16_t)
{
    SaveCommand(false);
}

void cStageEditor::OnSaveCommonPalette(uint16_t)
{
    SaveCommonPalette(m_Parts.Doc(), m_Parts.Files);
}

void cStageEditor::OnUndo(uint16_t)
{
    // Undo and redo pass through RunAction like any other edit, so the buttons and menu items are
    // refreshed afterwards.
    RunEdit("元に戻す", &UndoEdit);
}

void cStageEditor::OnRedo(uint16_t)
{
    RunEdit("やり直し", &RedoEdit);
}

// The layer menu's items and the layer buttons run in the same order.
void cStageEditor::OnSelectLayer(uint16_t id)
{
    // The layer index is the distance from the first id of the range the command came from:
    // kMenuBlocks and kBtnBlocks both give 0. The ids in each range must therefore stay
    // consecutive and in layer order.
    m_Parts.Doc().Current.SelectLayer(id >= kBtnBlocks && id <= kBtnItems ? id - kBtnBlocks : id - kMenuBlocks);
    // Takes the keyboard focus back to the editor window after the choice.
    SetFocus(m_hWnd);
}

void cStageEditor::OnNewStage(uint16_t)
{
    cNewStageDlg dialog(this, m_Parts);
    if (dialog.DoModal(kRunDisableOthers) == IDOK) {
        Recreate();
    }
    UpdateUndoState();
}

void cStageEditor::OnStageSettings(uint16_t)
{
    OpenStageSettings();
}

void cStageEditor::OnStageOptions(uint16_t)
{
    cStageOptionDlg dialog(this, m_Parts);
    dialog.DoModal(kRunDisableOthers);
    UpdateUndoState();
}

void cStageEditor::OnTool(uint16_t id)
{
    // Pen, line, rectangle and fill get their tool number from the distance to kBtnPen, so kBtnPen
    // gives 0 and the next id gives 1. The edit tool is mapped by name and its id may lie
    // elsewhere.
    m_Parts.Doc().Current.SetTool(id == kBtnEdit ? kToolEdit : id - kBtnPen);
    UpdatePaletteButtons();
}

void cStageEditor::OnShowPalettes(uint16_t id)
{
    TogglePalettes(id == kMenuShowStage);
}

void cStageEditor::OnShowGroups(uint16_t)
{
    // The flag is flipped and saved before the menu and the windows are updated, because
    // UpdateViewMenu sets its check mark from this same flag.
    cWindowPlace& place = m_Parts.Config.m_WindowPlace[kWndCharaExtra];
    place.m_bShown = place.m_bShown ? 0 : 1;
    SaveEditorConfig(m_Parts.Config);
    UpdateViewMenu();
    ShowPalettes();
}

// "全ての配置データをクリア" clears every layer; the others one each, in
// layer order.
void cStageEditor::OnClearLayers(uint16_t id)
{
    // The layers are passed as a bit mask. The id one past kMenuClearBlocks gives 1 << 1 = 2, the
    // bit for layer 1, so these ids must follow the layer order.
    ClearLayers(m_Parts.Doc(), m_Parts.Files, id == kMenuClearAll ? kUndoAllLayers : 1 << (id - kMenuClearBlocks));
    UpdateUndoState();
}

void cStageEditor::OnLoadStagePalette(uint16_t)
{
    if (LoadStagePaletteFile(m_Parts.Doc(), m_Parts.Files)) {
        Recreate();
    }
}

void cStageEditor::OnSaveStagePalette(uint16_t)
{
    SaveStagePaletteFile(m_Parts.Doc(), m_Parts.Files);
}

void cStageEditor::OnTestPlay(uint16_t)
{
    StartTestPlay(false);
}

void cStageEditor::OnPlayAll(uint16_t)
{
    StartTestPlay(true);
}

void cStageEditor::OnSettingsWindow(uint16_t id)
{
    // Five ids share this step, and the table turns each into a call on the window interface. The
    // loop does not stop at a match, but no id is listed twice, so at most one window is opened.
    static const struct {
        uint16_t Id;
        void (iEditorWindows::*Open)();
    } kWindows[] = {
        {kMenuDatabase, &iEditorWindows::OpenDatabase},
        {kMenuWorldMap, &iEditorWindows::OpenWorldMap},
        {kMenuBitmapConvert, &iEditorWindows::RunBitmapConvert},
        {kMenuSystemSettings, &iEditorWindows::OpenSystemSettings},
        {kMenuProjectOptions, &iEditorWindows::OpenProjectOptions},
    };
    for (const auto& window : kWindows) {
        if (window.Id == id) {
            (m_Parts.Windows.*window.Open)();
        }
    }
}

// Both save commands end here, and bOverwrite tells them apart: true for Save, false for Save As.
// The common palette is saved along with the stage in either case, and before it.
void cStageEditor::SaveCommand(bool bOverwrite)
{
    sStageDocument& doc = m_Parts.Doc();
    SaveCommonPalette(doc, m_Parts.Files);
    SaveStageDocument(doc, bOverwrite, m_Parts.Files);
    UpdateTitle();
}

// Wraps an undo or redo function as a named action. The function's own bool is dropped; what
// counts as done is decided by RunStageAction.
void cStageEditor::RunEdit(const char* name, bool (*edit)(sStageDocument&))
{
    RunAction({name}, [this, edit] { edit(m_Parts.Doc()); });
}

// The common path for edits: RunStageAction decides whether run is carried out, and the undo state
// is refreshed whatever the outcome. The result is true only for Done; PenTool relies on a false
// result to end its stroke.
bool cStageEditor::RunAction(const sStageAction& action, const std::function<void()>& run)
{
    const bool bDone = RunStageAction(m_Parts.Doc(), m_Parts.Files, action, run) == eActionRun::Done;
    UpdateUndoState();
    return bDone;
}

// A stage opened, closed or given another palette: the stage editor is
// made anew by the main window, on the same stage.
void cStageEditor::Recreate()
{
    m_Parts.Shell.RenewStageEditor();
}

void cStageEditor::StartTestPlay(bool bWholeGame)
{
    // The leading :: picks the free function. Without it the name would be looked up in the class
    // first and find this method.
    const eTestPlayStart start =
        ::StartTestPlay(m_Parts.Doc(), m_Parts.TestPlay, m_Parts.Files, m_Parts.Launcher, bWholeGame);
    UpdateUndoState();
    UpdateTitle();
    // With any result but Stopped the application is set inactive. When the start was stopped, the
    // editor stays active and the user can go on working.
    if (start != eTestPlayStart::Stopped) {
        m_Parts.Shell.SetAppActive(false);
    }
}

// The new layer's number is not used. The updates read m_ActiveLayer from the document, so it must
// be set before this is called.
void cStageEditor::OnActiveLayerChanged(int32_t)
{
    UpdateLayerMenu();
    UpdateLayerButtons();
    ShowPalettes();
}

void cStageEditor::UpdateTitle()
{
    // Does nothing until the window exists. The title is built in code page 932 and must be
    // widened for the wide-character call.
    if (m_hWnd) {
        SetWindowTextW(m_hWnd, Cp932ToWide(StageEditorTitle(m_Parts.Doc())).c_str());
    }
}

// Sets the whole menu from the document: the fixed items on, the stage items by bStageOpen, then
// the check marks of the view items. It returns at once when there is no menu yet.
void cStageEditor::UpdateMenuState()
{
    if (!m_hMenu) {
        return;
    }
    const bool bStage = m_Parts.Doc().bStageOpen;
    for (uint16_t id : kAlwaysItems) {
        EnableItem(m_hMenu, id, true);
    }
    for (uint16_t id : kStageItems) {
        EnableItem(m_hMenu, id, bStage);
    }
    UpdateViewMenu();
    // Changing items does not repaint a menu bar that is already on screen, so it is redrawn once
    // at the end.
    DrawMenuBar(m_hWnd);
}

void cStageEditor::UpdateToolbarState()
{
    if (!m_hToolBar) {
        return;
    }
    for (uint16_t id : kAlwaysButtons) {
        EnableButton(m_hToolBar, id, true);
    }
    for (uint16_t id : kStageButtons) {
        // Undo and Redo are enabled here by the open stage alone, as in the menu, so
        // UpdateUndoState has to come after this as well.
        EnableButton(m_hToolBar, id, m_Parts.Doc().bStageOpen);
    }
}

void cStageEditor::UpdateLayerButtons()
{
    if (!m_hToolBar) {
        return;
    }
    const int32_t layer = m_Parts.Doc().Current.m_ActiveLayer;
    for (int32_t i = 0; i < kLayerCount; ++i) {
        const uint16_t id = static_cast<uint16_t>(kBtnBlocks + i);
        // Every layer button is set on each call, so the one checked before is released. With
        // layer 1 active, kBtnBlocks + 1 is checked and the others are not; with no stage open
        // none is.
        SendMessageW(m_hToolBar, TB_CHECKBUTTON, id, MAKELPARAM(m_Parts.Doc().bStageOpen && i == layer, 0));
        EnableButton(m_hToolBar, id, m_Parts.Doc().bStageOpen);
    }
}

void cStageEditor::UpdateLayerMenu()
{
    if (!m_hMenu) {
        return;
    }
    const int32_t layer = m_Parts.Doc().Current.m_ActiveLayer;
    for (int32_t i = 0; i < kLayerCount; ++i) {
        // Unlike the buttons, the check mark does not depend on an open stage: the active layer
        // stays marked while its item is greyed.
        CheckMenuItem(m_hMenu, static_cast<UINT>(kMenuBlocks + i),
                      MF_BYCOMMAND | (i == layer ? MF_CHECKED : MF_UNCHECKED));
    }
}

void cStageEditor::UpdateViewMenu()
{
    if (!m_hMenu) {
        return;
    }
    const cEditConfig& config = m_Parts.Config;
    const struct {
        uint16_t Id;
        eEditWindow Window;
    } items[] = {
        {kMenuShowCommon, kWndBlockPalette1}, {kMenuShowStage, kWndBlockPalette2}, {kMenuShowGroup, kWndCharaExtra}};
    for (const auto& item : items) {
        // The marks come from the stored m_bShown flags, not from whether the windows are visible
        // at the moment.
        CheckMenuItem(m_hMenu, item.Id,
                      MF_BYCOMMAND | (config.m_WindowPlace[item.Window].m_bShown ? MF_CHECKED : MF_UNCHECKED));
    }
}

void cStageEditor::UpdateUndoState()
{
    const cUndoHistory& history = m_Parts.Doc().Current.m_Undo;
    // The history alone is not enough: with no stage open both commands are off, whatever the
    // counts are.
    const bool bUndo = m_Parts.Doc().bStageOpen && history.UndoCount() > 0;
    const bool bRedo = m_Parts.Doc().bStageOpen && history.RedoCount() > 0;
    // The toolbar and the menu are tested separately, so either may be absent while the other is
    // still updated.
    if (m_hToolBar) {
        EnableButton(m_hToolBar, kMenuUndo, bUndo);
        EnableButton(m_hToolBar, kMenuRedo, bRedo);
    }
    if (m_hMenu) {
        EnableItem(m_hMenu, kMenuUndo, bUndo);
        EnableItem(m_hMenu, kMenuRedo, bRedo);
    }
}

// Every other window is hidden and disabled while the sheet is open.
void cStageEditor::OpenStageSettings()
{
    m_pSettingSheet.reset();
    m_pApp->ShowAll(false);
    m_pApp->EnableAll(false);
    auto pSheet = std::make_unique<cStageSettingSheet>(this);
    // pSheet is empty after the move, so the raw pointer is kept for the call. The member already
    // owns the sheet while CreateSheet runs.
    cStageSettingSheet* pRaw = pSheet.get();
    m_pSettingSheet = std::move(pSheet);
    // The windows are already hidden and disabled by now. If the sheet cannot be made, the closing
    // step is run by hand; without it they would stay that way.
    if (!pRaw->CreateSheet()) {
        m_pSettingSheet.reset();
        OnStageSettingsClosed();
        return;
    }
    m_pSettingSheet->Register(&m_pSettingSheet);
}

void cStageEditor::OnStageSettingsClosed()
{
    // While the editor itself is closing, nothing is shown, enabled or drawn again.
    if (m_bClosing) {
        return;
    }
    sStageDocument& doc = m_Parts.Doc();
    // The stage is normalized before RebuildUndo, so the undo data is rebuilt from the stage in
    // its final form.
    doc.Stage.Normalize();
    RebuildUndo(doc, m_Parts.Files);
    OnSize();
    RefreshPalettes();
    m_pApp->ShowAll(true);
    m_pApp->EnableAll(true);
    // This follows ShowAll so that the palettes' own display rules are applied last.
    ShowPalettes();
    UpdateUndoState();
    UpdateTitle();
    Draw();
}
