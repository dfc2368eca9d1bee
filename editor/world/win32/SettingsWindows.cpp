/*
 * Connects the stage editor to the database, world map, project option, system and data editor
 * windows. InstallSettingsWindows puts these functions into the shell's table, and the stage
 * editor side reaches the windows through it. Holders kept in function-local statics own the
 * windows until they are replaced or CloseSettingsWindows resets them. When a window closes, its
 * notice goes through Notices or a closing callback, which enables the stage editor again and
 * redraws it where data changed. EntityHooks is filled here too, so the data editors can open the
 * flow dialogs.
 */
#include "editor/world/win32/SettingsWindows.h"

#include <memory>

#include "editor/database/win32/DatabaseSheet.h"
#include "editor/database/win32/GraphicChooser.h"
#include "editor/entities/DataEdit.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "editor/entities/win32/CharaFlowPage.h"
#include "editor/entities/win32/CharaGroupDlg.h"
#include "editor/entities/win32/DataMoveDlg.h"
#include "editor/entities/win32/EntityHooks.h"
#include "editor/entities/win32/ItemDataSheet.h"
#include "editor/flows/CommandSummary.h"
#include "editor/flows/win32/FlowDialogs.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/StageEditor.h"
#include "editor/world/win32/BitmapConvertDialog.h"
#include "editor/world/win32/PrjOptionSheet.h"
#include "editor/world/win32/SystemSheet.h"
#include "data/files/ProjectPaths.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/ProjectData.h"
#include "editor/world/win32/WorldMapEditor.h"

namespace {

// The stage editor takes over again: its palettes are shown, every window
// is enabled and the stage editor is the active one (the window manager
// would otherwise hand the focus to whichever palette it picks).
void ShowStageEditor()
{
    sEditorShell& shell = EditorShell();
    if (shell.pStageEditor) {
        shell.pStageEditor->ShowPalettes();
    }
    // Enabling comes before SetForegroundWindow, since a disabled window cannot take the user's
    // input.
    shell.App.EnableAll(true);
    if (shell.pStageEditor && shell.pStageEditor->m_hWnd) {
        SetForegroundWindow(shell.pStageEditor->m_hWnd);
    }
}

// Receives the closing notices of the windows opened here. The methods differ in how much they
// refresh: closed tables need normalising and new palettes, changed data needs a redraw, and
// closed project options need neither.
struct sStageNotices : iEditorNotices {
    // The tables may have lost rows the palette and the stage refer to.
    void OnDatabaseClosed() override
    {
        sStageDocument& doc = EditorDocument();
        // Normalised before anything is redrawn, so the drawing below no longer meets references
        // to removed rows. The stage is included just when one is open.
        doc.Palette.Normalize();
        if (doc.bStageOpen) {
            doc.Stage.Normalize();
        }
        ShowStageEditor();
        if (EditorShell().pStageEditor) {
            EditorShell().pStageEditor->RefreshPalettes();
            EditorShell().pStageEditor->Draw();
        }
    }
    // The test play and the stage save read the options from memory.
    void OnProjectOptionsClosed() override { ShowStageEditor(); }
    void OnDataChanged() override
    {
        ShowStageEditor();
        if (EditorShell().pStageEditor) {
            EditorShell().pStageEditor->Draw();
        }
    }
    void Reactivate() override
    {
        // Recorded before the windows are shown, so the stage editor already counts as the active
        // one when it gets the focus.
        EditorShell().ActiveEditor = kActiveStageEditor;
        ShowStageEditor();
    }
};

// One object serves the windows opened here. It is made on first use and lasts until the program
// ends, so a window may keep its address.
sStageNotices& Notices()
{
    static sStageNotices s_Notices;
    return s_Notices;
}

// Owns the database sheet. Being a local static it exists from the first call, so callers need not
// care whether the sheet was ever opened; an empty holder means it was not.
std::unique_ptr<cPropSheet>& DatabaseHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

std::unique_ptr<cWorldMapEditor>& WorldMapHolder()
{
    static std::unique_ptr<cWorldMapEditor> s_Holder;
    return s_Holder;
}

void OpenDatabase()
{
    OpenDatabaseSheet(DatabaseHolder(), EditorShell().pStageEditor, &EditorShell().App, &Notices());
}

void OpenWorldMap()
{
    OpenWorldMapEditor(WorldMapHolder(), EditorShell().pStageEditor, &EditorShell().App, &Notices());
}

std::unique_ptr<cPropSheet>& OptionsHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

// An editor of a default record closed: its Apply went into the options in
// memory; the project options sheet is the one window taking input again.
void BackToProjectOptions()
{
    // Everything is disabled first and the sheet enabled after it; the other way round would lock
    // the sheet as well.
    EditorShell().App.EnableAll(false);
    // The sheet may be gone or without a window by the time the editor closes, for instance while
    // the windows are being shut down.
    if (cPropSheet* pSheet = OptionsHolder().get(); pSheet && pSheet->m_hWnd) {
        EnableWindow(pSheet->m_hWnd, TRUE);
        SetForegroundWindow(pSheet->m_hWnd);
    }
}

template <class S>
void ReturnToOptionsOnClose(S* pSheet)
{
    // A null pointer, from an editor that did not open, gets no notice.
    if (pSheet) {
        pSheet->SetClosedNotice(&BackToProjectOptions);
    }
}

// The default-record buttons of the general page: the data editor of the
// layer on the project's default record.
void EditDefault(int32_t layer, cWindow* pPage, std::unique_ptr<cPropSheet>& holder)
{
    cApp* pApp = &EditorShell().App;
    sStageDocument& doc = EditorDocument();
    cPrjOption& option = ProjectData().m_Option;
    // In each case the record is made the current one in doc.Current before the window is opened
    // on that same document. The record belongs to the options in memory; the file is written by
    // the Apply of the project options sheet.
    switch (layer) {
    case kLayerBlock:
        BeginDefaultEdit(doc.Current, option.m_DefBlock);
        ReturnToOptionsOnClose(OpenBlockDataWnd(holder, pPage, pApp, doc));
        break;
    case kLayerChara:
        BeginDefaultEdit(doc.Current, option.m_DefChara);
        ReturnToOptionsOnClose(OpenCharaDataSheet(holder, pPage, pApp, doc));
        break;
    case kLayerItem:
        BeginDefaultEdit(doc.Current, option.m_DefItem);
        ReturnToOptionsOnClose(OpenItemDataSheet(holder, pPage, pApp, doc));
        break;
    default:
        break;
    }
}

void OpenProjectOptions()
{
    cPrjOptionSheet* pSheet = OpenPrjOptionSheet(OptionsHolder(), EditorShell().pStageEditor, &EditorShell().App,
                                                 &Notices(), ProjectData().m_Option, ProjectPaths[kPathPrjOption]);
    // The default-record buttons do nothing until this is set, so a click before it has no effect.
    // A sheet that failed to open is null.
    if (pSheet) {
        pSheet->SetDefaultEditor(&EditDefault);
    }
}

std::unique_ptr<cPropSheet>& SystemHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

void OpenSystemSettings()
{
    sEditorShell& shell = EditorShell();
    sSystemSheetSetup setup;
    // The setup points at the program's own system data and database, not at copies of them.
    setup.pData = &SystemData;
    setup.pDb = &Database();
    setup.Path = ProjectPaths[kPathSystem];
    setup.pNotices = &Notices();
    setup.pMusic = &shell.Music;
    setup.pSounds = &shell.Sounds;
    OpenSystemSheet(SystemHolder(), shell.pStageEditor, &shell.App, setup);
}

void RunBitmapConvert()
{
    RunBitmapConvertTool(EditorShell().pStageEditor, &EditorShell().App);
}

cDatabaseSheet* OpenSheet()
{
    // dynamic_cast gives null for an empty holder as well as for a sheet of another type, so
    // callers test one pointer.
    return dynamic_cast<cDatabaseSheet*>(DatabaseHolder().get());
}

bool DatabaseAnimating()
{
    const cDatabaseSheet* pSheet = OpenSheet();
    // The holder can still own a sheet whose window is already destroyed, so the window handle is
    // tested too.
    return pSheet && pSheet->m_hWnd && pSheet->IsAnimating();
}

void RedrawDatabase()
{
    if (cDatabaseSheet* pSheet = OpenSheet(); pSheet && pSheet->m_hWnd) {
        pSheet->RedrawCurPage(1);
    }
}

// Shared by map cells and palette entries of the three layers, so at most one of these data
// editors is held at a time. Editors of default records use the project options sheet's own holder
// instead.
std::unique_ptr<cPropSheet>& DataEditorHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

// The stage editor draws what the data editor applied once it closes.
template <class S>
void OnDataEditorClosed(S* pSheet)
{
    if (pSheet) {
        // Captures nothing and looks the notices up when the editor closes, so no pointer can go
        // stale in between.
        pSheet->SetClosedNotice([] { Notices().OnDataChanged(); });
    }
}

void EditCell(int32_t x, int32_t y)
{
    sEditorShell& shell = EditorShell();
    sStageDocument& doc = EditorDocument();
    if (!doc.bStageOpen) {
        return;
    }
    std::unique_ptr<cPropSheet>& holder = DataEditorHolder();
    // BeginCellEdit prepares the document's record and returns the layer it belongs to, which
    // decides the editor. With any other result nothing opens and nothing is redrawn.
    switch (BeginCellEdit(doc, x, y)) {
    case kLayerBlock:
        OnDataEditorClosed(OpenBlockDataWnd(holder, shell.pStageEditor, &shell.App, doc));
        break;
    case kLayerChara:
        OnDataEditorClosed(OpenCharaDataSheet(holder, shell.pStageEditor, &shell.App, doc));
        break;
    case kLayerItem:
        OnDataEditorClosed(OpenItemDataSheet(holder, shell.pStageEditor, &shell.App, doc));
        break;
    default:
        return;
    }
    if (shell.pStageEditor) {
        // Drawn at once, after BeginCellEdit has worked on the document; what the editor applies
        // appears with the second drawing, when it closes.
        shell.pStageEditor->Draw();
    }
}

// Once a palette entry's editor closes, the entry shown last is the pen,
// with the inheritance of a record taken from its palette.
template <class S>
void OnPaletteEditorClosed(S* pSheet, sPaletteList list)
{
    if (pSheet) {
        // The list is captured by value because the notice runs long after this function has
        // returned. The entry is selected before OnDataChanged, so the stage editor comes back
        // with the new pen in place.
        pSheet->SetClosedNotice([list] {
            SelectCurrentEntry({EditorDocument(), ProjectData().m_Context, list});
            Notices().OnDataChanged();
        });
    }
}

// A palette window's entry opens in its data editor, owned by the window.
void EditPaletteEntry(cWindow* pOwner, sPaletteList list, int32_t index)
{
    sEditorShell& shell = EditorShell();
    sStageDocument& doc = EditorDocument();
    std::unique_ptr<cPropSheet>& holder = DataEditorHolder();
    // The record type given to BeginPaletteEdit has to match the layer, and so does the editor
    // opened after it. When it returns false for an entry, no editor opens; list.bStage is passed
    // on to say which palette is meant.
    switch (list.Layer) {
    case kLayerBlock:
        if (BeginPaletteEdit<cEdBlock>(doc, list.bStage, index)) {
            OnPaletteEditorClosed(OpenBlockDataWnd(holder, pOwner, &shell.App, doc), list);
        }
        break;
    case kLayerChara:
        if (BeginPaletteEdit<cEdChara>(doc, list.bStage, index)) {
            OnPaletteEditorClosed(OpenCharaDataSheet(holder, pOwner, &shell.App, doc), list);
        }
        break;
    case kLayerItem:
        if (BeginPaletteEdit<cEdItem>(doc, list.bStage, index)) {
            OnPaletteEditorClosed(OpenItemDataSheet(holder, pOwner, &shell.App, doc), list);
        }
        break;
    default:
        break;
    }
}

std::unique_ptr<cCharaGroupDlg>& GroupHolder()
{
    static std::unique_ptr<cCharaGroupDlg> s_Holder;
    return s_Holder;
}

// At its saved place, else under the stage editor.
void OpenCharaGroupWindow(cStageEditor* pEditor)
{
    const cWindowPlace& place = EditorConfig().m_WindowPlace[kWndCharaExtra];
    RECT rc = {};
    GetWindowRect(pEditor->m_hWnd, &rc);
    // Without a saved place the window lines up with the stage editor's left edge, 8 pixels below
    // it: a bottom edge at 700 gives y = 708.
    const int32_t x = place.m_bValid ? place.m_nX : rc.left;
    const int32_t y = place.m_bValid ? place.m_nY : rc.bottom + 8;
    auto& holder = GroupHolder();
    // The assignment destroys a dialog still in the holder, such as one whose window is gone.
    holder = std::make_unique<cCharaGroupDlg>(pEditor, &EditorShell().App, x, y, pEditor->m_hWnd);
    // Set before Create, so a placement reported while the window is being made is stored as well.
    holder->m_OnPlaced = [](int32_t left, int32_t top, int32_t width, int32_t height) {
        StorePlacement(EditorConfig().m_WindowPlace[kWndCharaExtra], left, top, width, height);
    };
    holder->Create(0, false);
}

// Carries out one request for the character group window. Closing destroys the object, hiding
// keeps it for later, and the remaining actions create it on demand. Preparing stops after the
// creation, while showing goes on to fill the window from the stage.
void CharaGroupWindow(eGroupWindow action)
{
    auto& holder = GroupHolder();
    cStageEditor* pEditor = EditorShell().pStageEditor;
    // The window is placed by the stage editor and has it as parent, so it is also dropped when
    // the editor or its window does not exist.
    if (action == eGroupWindow::Close || !pEditor || !pEditor->m_hWnd) {
        holder.reset();
        return;
    }
    if (action == eGroupWindow::Hide) {
        if (holder) {
            holder->Show(false);
        }
        return;
    }
    // An object without a window is replaced by a new one and not reused.
    if (!holder || !holder->m_hWnd) {
        OpenCharaGroupWindow(pEditor);
    }
    if (action == eGroupWindow::Prepare) {
        return;
    }
    // Tested again because Create may have failed. The contents are refreshed before the window is
    // shown, so an outdated stage does not appear for a moment.
    if (holder->m_hWnd) {
        holder->Refresh(EditorDocument().Stage);
        holder->ShowInactive(true);
    }
}

INT_PTR MovePaletteData(cWindow* pParent, bool bStage, int32_t layer, int32_t x, int32_t y)
{
    const INT_PTR result = RunPaletteDataMove(pParent, &EditorShell().App, EditorDocument(), ProjectData().m_Context,
                                              bStage, layer, x, y);
    // Redraws whatever the result was; the dialog's result is handed back unchanged.
    if (EditorShell().pStageEditor) {
        EditorShell().pStageEditor->Draw();
    }
    return result;
}

// The graphic chooser of a kind, over the dialog, placed by its button.
bool ChooseGraphic(cDialog& owner, cCtrl* pButton, int32_t kind, int32_t& cell)
{
    // The chooser works on a copy, so a cancelled choice leaves the caller's cell as it was.
    int32_t chosen = cell;
    if (ChooseGraphicOfType(&chosen, kind, &owner, &EditorShell().App, pButton) != IDOK) {
        return false;
    }
    cell = chosen;
    return true;
}

// The flows of an item's flow-operation command on the flow page run as
// the dialog "フローデータ"; "変更" gives every flow the command's ID.
INT_PTR EditItemFlows(cDialog& owner, sItemFlowEdit& edit)
{
    if (!edit.pFlows) {
        return 0;
    }
    constexpr int32_t kChangeFlows = 1;
    // With Operation 1 and Id 7 the dialog gets true and 7; with another operation it gets false,
    // and the ID is passed along all the same.
    return RunFlowDialog(&owner, &EditorShell().App, EditorDocument(), *edit.pFlows,
                         edit.Operation == kChangeFlows, edit.Id);
}

// The flow dialogs see the kind of the data editor open last as the owner
// of the records they edit (an item's while its command's flows are
// edited).
sFlowEditing DataEditorFlowEditing()
{
    sFlowEditing editing;
    const sDataEditorMemory& memory = DataEditorMemory();
    // Tested before the current editor: while an item command's flows are edited, Current may name
    // another kind of editor, but the records belong to an item.
    if (memory.bItemFlows) {
        editing = EditorFlowEditing(eFlowOwner::Item);
        editing.Env.bItemFlows = true;
    } else {
        switch (memory.Current) {
        case eDataEditor::Block: editing = EditorFlowEditing(eFlowOwner::Block); break;
        case eDataEditor::Chara: editing = EditorFlowEditing(eFlowOwner::Chara); break;
        case eDataEditor::Item: editing = EditorFlowEditing(eFlowOwner::Item); break;
        default: editing = EditorFlowEditing(eFlowOwner::None); break;
        }
    }
    // Read anew at each call, so the dialogs get the context and layer of the record being edited
    // now, not those from when the hooks were installed.
    const cCurrentStage& current = EditorDocument().Current;
    editing.Env.EditContext = current.m_EditContext;
    editing.Env.ActiveLayer = current.m_ActiveLayer;
    editing.Windows.pMusic = &EditorShell().Music;
    editing.Windows.pSounds = &EditorShell().Sounds;
    editing.Windows.ChooseGraphic = &ChooseGraphic;
    editing.Windows.EditItemFlows = &EditItemFlows;
    return editing;
}

// Makes a hook out of one of the flow dialogs. The dialog function is a template argument, so the
// lambda captures nothing, and the flow editing state is built when the hook is called. The dialog
// gets no button to be placed by, hence the null.
template <INT_PTR (*Run)(cWindow*, cApp*, const sEditContext&, const sFlowEditing&, cCtrl*)>
RecordEditFn RecordEditor()
{
    return [](cDialog* pOwner, sEditContext* pContext) {
        return static_cast<int>(Run(pOwner, &EditorShell().App, *pContext, DataEditorFlowEditing(), nullptr));
    };
}

std::string CommandLineOf(const cEdCommand& command)
{
    // Uses the same environment as the dialogs, so a command's summary line fits the kind of
    // record being edited.
    return CommandSummary(command, DataEditorFlowEditing().Env);
}

void InstallEntityHooks()
{
    sEntityHooks& hooks = EntityHooks();
    hooks.Condition = RecordEditor<&RunCondChooser>();
    hooks.KeyCondition = RecordEditor<&RunKeyCondDialog>();
    hooks.Command = RecordEditor<&RunCommandChooser>();
    hooks.ItemCommand = RecordEditor<&RunItemCommandChooser>();
    // One function does for both hooks, because the environment it fetches already tells item
    // flows from the others.
    hooks.CommandLine = &CommandLineOf;
    hooks.ItemCommandLine = &CommandLineOf;
}

}  // namespace

// Fills the shell's table of window functions and then the data editors' hooks. Callers reach
// these windows through the pointers, so this has to run before the first of them is used; running
// it again just stores the same functions.
void InstallSettingsWindows()
{
    sSettingsWindows& windows = EditorShell().Windows;
    windows.OpenDatabase = &OpenDatabase;
    windows.OpenWorldMap = &OpenWorldMap;
    windows.RunBitmapConvert = &RunBitmapConvert;
    windows.OpenProjectOptions = &OpenProjectOptions;
    windows.OpenSystemSettings = &OpenSystemSettings;
    windows.DatabaseAnimating = &DatabaseAnimating;
    windows.RedrawDatabase = &RedrawDatabase;
    windows.EditCell = &EditCell;
    windows.EditPaletteEntry = &EditPaletteEntry;
    windows.MovePaletteData = &MovePaletteData;
    windows.CharaGroupWindow = &CharaGroupWindow;
    InstallEntityHooks();
}

// Destroys the windows still held; resetting an empty holder does nothing. A shown settings page
// sends its closing notice from here, which goes through ShowStageEditor, so the shell must still
// exist and its stage editor pointer must be valid or null. Resetting the options holder also
// closes a default record's editor, as the sheet's destructor sees to that.
void CloseSettingsWindows()
{
    DatabaseHolder().reset();
    WorldMapHolder().reset();
    OptionsHolder().reset();
    SystemHolder().reset();
    DataEditorHolder().reset();
    GroupHolder().reset();
}
