#include "editor/shell/win32/SettingsWindows.h"

#include "data/files/ProjectPaths.h"
#include "editor/database/win32/DatabaseSheet.h"
#include "editor/database/win32/GraphicChooser.h"
#include "editor/entities/DataEdit.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "editor/entities/win32/CharaFlowPage.h"
#include "editor/entities/win32/CharaGroupDlg.h"
#include "editor/entities/win32/DataMoveDlg.h"
#include "editor/entities/win32/ItemDataSheet.h"
#include "editor/flows/CommandSummary.h"
#include "editor/flows/win32/FlowDialogs.h"
#include "editor/shell/win32/EditorProgram.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/win32/StageEditor.h"
#include "editor/world/win32/BitmapConvertDialog.h"
#include "editor/world/win32/PrjOptionSheet.h"
#include "editor/world/win32/SystemSheet.h"
#include "editor/world/win32/WorldMapEditor.h"

namespace {

// A data editor opened: told when it closes.
template <class S>
bool ToldWhenClosed(S* pSheet, const std::function<void()>& closed)
{
    if (pSheet) {
        pSheet->SetClosedNotice(closed);
    }
    return pSheet != nullptr;
}

}  // namespace

cSettingsWindows::cSettingsWindows(cEditorProgram& program) : m_Program(program)
{
    FillEntityHooks();
}

cSettingsWindows::~cSettingsWindows()
{
    CloseAll();
}

const sEditorParts& cSettingsWindows::Parts() const
{
    return m_Program.Parts();
}

sEntityParts cSettingsWindows::EntityParts() const
{
    return {m_Program.Parts(), m_Program.Session().DataEditors(), m_Hooks};
}

// The stage editor takes over again: its palettes are shown, every window
// is enabled and the stage editor is the active one (the window manager
// would otherwise hand the focus to whichever palette it picks).
void cSettingsWindows::ShowStageEditor()
{
    cStageEditor* pEditor = m_Program.StageEditor();
    if (pEditor) {
        pEditor->ShowPalettes();
    }
    Parts().App.EnableAll(true);
    if (pEditor && pEditor->m_hWnd) {
        SetForegroundWindow(pEditor->m_hWnd);
    }
}

void cSettingsWindows::OnDatabaseClosed()
{
    sStageDocument& doc = Parts().Doc();
    doc.Palette.Normalize();
    if (doc.bStageOpen) {
        doc.Stage.Normalize();
    }
    ShowStageEditor();
    if (cStageEditor* pEditor = m_Program.StageEditor()) {
        pEditor->RefreshPalettes();
        pEditor->Draw();
    }
}

void cSettingsWindows::OnDataChanged()
{
    ShowStageEditor();
    if (cStageEditor* pEditor = m_Program.StageEditor()) {
        pEditor->Draw();
    }
}

void cSettingsWindows::Reactivate()
{
    m_Program.SetActiveEditor(kActiveStageEditor);
    ShowStageEditor();
}

void cSettingsWindows::OpenDatabase()
{
    OpenDatabaseSheet(m_pDatabase, m_Program.StageEditor(), Parts(), this);
}

void cSettingsWindows::OpenWorldMap()
{
    OpenWorldMapEditor(m_pWorldMap, m_Program.StageEditor(), Parts(), m_Program.Session().WorldMap(), this);
}

void cSettingsWindows::RunBitmapConvert()
{
    RunBitmapConvertTool(m_Program.StageEditor(), Parts());
}

// An editor of a default record closed: its Apply went into the options in
// memory; the project options sheet is the one window taking input again.
void cSettingsWindows::BackToProjectOptions()
{
    Parts().App.EnableAll(false);
    if (cPropSheet* pSheet = m_pOptions.get(); pSheet && pSheet->m_hWnd) {
        EnableWindow(pSheet->m_hWnd, TRUE);
        SetForegroundWindow(pSheet->m_hWnd);
    }
}

// The data editor of the layer on the record the editing state points at,
// in the holder slot, owned by pOwner; closed is told when it closes.
bool cSettingsWindows::OpenDataEditor(int32_t layer, std::unique_ptr<cPropSheet>& holder, cWindow* pOwner,
                                      const std::function<void()>& closed)
{
    const sEntityParts parts = EntityParts();
    switch (layer) {
    case kLayerBlock: return ToldWhenClosed(OpenBlockDataWnd(holder, pOwner, parts), closed);
    case kLayerChara: return ToldWhenClosed(OpenCharaDataSheet(holder, pOwner, parts), closed);
    case kLayerItem: return ToldWhenClosed(OpenItemDataSheet(holder, pOwner, parts), closed);
    default: return false;
    }
}

// The default-record buttons of the general page: the data editor of the
// layer on the project's default record.
void cSettingsWindows::EditDefault(int32_t layer, cWindow* pPage, std::unique_ptr<cPropSheet>& holder)
{
    cCurrentStage& current = Parts().Doc().Current;
    cPrjOption& option = Parts().Project.m_Option;
    switch (layer) {
    case kLayerBlock: BeginDefaultEdit(current, option.m_DefBlock); break;
    case kLayerChara: BeginDefaultEdit(current, option.m_DefChara); break;
    case kLayerItem: BeginDefaultEdit(current, option.m_DefItem); break;
    default: return;
    }
    OpenDataEditor(layer, holder, pPage, [this] { BackToProjectOptions(); });
}

void cSettingsWindows::OpenProjectOptions()
{
    cPrjOptionSheet* pSheet = OpenPrjOptionSheet(m_pOptions, m_Program.StageEditor(), &Parts().App, this,
                                                 Parts().Project.m_Option, ProjectPaths[kPathPrjOption]);
    if (pSheet) {
        pSheet->SetDefaultEditor([this](int32_t layer, cWindow* pPage, std::unique_ptr<cPropSheet>& holder) {
            EditDefault(layer, pPage, holder);
        });
    }
}

void cSettingsWindows::OpenSystemSettings()
{
    const sEditorParts& parts = Parts();
    sSystemSheetSetup setup;
    setup.pData = &parts.Project.m_System;
    setup.pDb = &parts.Project.m_Database;
    setup.Path = ProjectPaths[kPathSystem];
    setup.pNotices = this;
    setup.pMusic = &parts.Music;
    setup.pSounds = &parts.Sounds;
    OpenSystemSheet(m_pSystem, m_Program.StageEditor(), &parts.App, setup);
}

bool cSettingsWindows::DatabaseAnimating() const
{
    const auto* pSheet = dynamic_cast<const cDatabaseSheet*>(m_pDatabase.get());
    return pSheet && pSheet->m_hWnd && pSheet->IsAnimating();
}

void cSettingsWindows::RedrawDatabase()
{
    if (auto* pSheet = dynamic_cast<cDatabaseSheet*>(m_pDatabase.get()); pSheet && pSheet->m_hWnd) {
        pSheet->RedrawCurPage(1);
    }
}

// The stage editor draws what the data editor applied once it closes.
void cSettingsWindows::EditCell(int32_t x, int32_t y)
{
    sStageDocument& doc = Parts().Doc();
    if (!doc.bStageOpen) {
        return;
    }
    const int32_t layer = BeginCellEdit(doc, x, y);
    if (layer < 0) {
        return;
    }
    cStageEditor* pEditor = m_Program.StageEditor();
    OpenDataEditor(layer, m_pDataEditor, pEditor, [this] { OnDataChanged(); });
    if (pEditor) {
        pEditor->Draw();
    }
}

// A palette window's entry opens in its data editor, owned by the window.
// Once it closes, the entry shown last is the pen, with the inheritance of
// a record taken from its palette.
void cSettingsWindows::EditPaletteEntry(cWindow* pOwner, sPaletteList list, int32_t index)
{
    sStageDocument& doc = Parts().Doc();
    bool bBegun = false;
    switch (list.Layer) {
    case kLayerBlock: bBegun = BeginPaletteEdit<cEdBlock>(doc, list.bStage, index); break;
    case kLayerChara: bBegun = BeginPaletteEdit<cEdChara>(doc, list.bStage, index); break;
    case kLayerItem: bBegun = BeginPaletteEdit<cEdItem>(doc, list.bStage, index); break;
    default: break;
    }
    if (bBegun) {
        OpenDataEditor(list.Layer, m_pDataEditor, pOwner, [this, list] {
            SelectCurrentEntry({Parts().Doc(), Parts().Project.m_Context, list});
            OnDataChanged();
        });
    }
}

// At its saved place, else under the stage editor.
void cSettingsWindows::OpenCharaGroupWindow()
{
    cStageEditor* pEditor = m_Program.StageEditor();
    cEditConfig& config = Parts().Config;
    const cWindowPlace& place = config.m_WindowPlace[kWndCharaExtra];
    RECT rc = {};
    GetWindowRect(pEditor->m_hWnd, &rc);
    const int32_t x = place.m_bValid ? place.m_nX : rc.left;
    const int32_t y = place.m_bValid ? place.m_nY : rc.bottom + 8;
    m_pGroups = std::make_unique<cCharaGroupDlg>(pEditor, &Parts().App, x, y, pEditor->m_hWnd);
    m_pGroups->m_OnPlaced = [&config](int32_t left, int32_t top, int32_t width, int32_t height) {
        StorePlacement(config.m_WindowPlace[kWndCharaExtra], left, top, width, height);
    };
    m_pGroups->Create(0, false);
}

void cSettingsWindows::CharaGroupWindow(eGroupWindow action)
{
    cStageEditor* pEditor = m_Program.StageEditor();
    if (action == eGroupWindow::Close || !pEditor || !pEditor->m_hWnd) {
        m_pGroups.reset();
        return;
    }
    if (action == eGroupWindow::Hide) {
        if (m_pGroups) {
            m_pGroups->Show(false);
        }
        return;
    }
    if (!m_pGroups || !m_pGroups->m_hWnd) {
        OpenCharaGroupWindow();
    }
    if (action == eGroupWindow::Prepare) {
        return;
    }
    if (m_pGroups->m_hWnd) {
        m_pGroups->Refresh(Parts().Doc().Stage);
        m_pGroups->ShowInactive(true);
    }
}

INT_PTR cSettingsWindows::MovePaletteData(cWindow* pParent, bool bStage, int32_t layer, int32_t x, int32_t y)
{
    const sEditorParts& parts = Parts();
    const INT_PTR result =
        RunPaletteDataMove(pParent, &parts.App, parts.Doc(), parts.Project.m_Context, bStage, layer, x, y);
    if (cStageEditor* pEditor = m_Program.StageEditor()) {
        pEditor->Draw();
    }
    return result;
}

// The graphic chooser of a kind, over the dialog, placed by its button.
bool cSettingsWindows::ChooseGraphic(cDialog& owner, cCtrl* pButton, int32_t kind, int32_t& cell)
{
    int32_t chosen = cell;
    if (ChooseGraphicOfType(&chosen, kind, &owner, Parts(), pButton) != IDOK) {
        return false;
    }
    cell = chosen;
    return true;
}

// The flows of an item's flow-operation command on the flow page run as
// the dialog "フローデータ"; "変更" gives every flow the command's ID.
INT_PTR cSettingsWindows::EditItemFlows(cDialog& owner, sItemFlowEdit& edit)
{
    if (!edit.pFlows) {
        return 0;
    }
    constexpr int32_t kChangeFlows = 1;
    return RunFlowDialog(&owner, EntityParts(), *edit.pFlows, edit.Operation == kChangeFlows, edit.Id);
}

// The flow dialogs see the kind of the data editor open last as the owner
// of the records they edit (an item's while its command's flows are
// edited).
sFlowEditing cSettingsWindows::DataEditorFlowEditing()
{
    const sEditorParts& parts = Parts();
    sDataEditorMemory& memory = m_Program.Session().DataEditors();
    eFlowOwner owner = eFlowOwner::None;
    if (memory.bItemFlows) {
        owner = eFlowOwner::Item;
    } else {
        switch (memory.Current) {
        case eDataEditor::Block: owner = eFlowOwner::Block; break;
        case eDataEditor::Chara: owner = eFlowOwner::Chara; break;
        case eDataEditor::Item: owner = eFlowOwner::Item; break;
        default: break;
        }
    }
    sFlowEditing editing = EditorFlowEditing(parts.Project, memory.LastStatus, owner);
    editing.Env.bItemFlows = memory.bItemFlows;
    const cCurrentStage& current = parts.Doc().Current;
    editing.Env.EditContext = current.m_EditContext;
    editing.Env.ActiveLayer = current.m_ActiveLayer;
    editing.Windows.pMusic = &parts.Music;
    editing.Windows.pSounds = &parts.Sounds;
    editing.Windows.pImages = &parts.Images;
    editing.Windows.ChooseGraphic = [this](cDialog& owner, cCtrl* pButton, int32_t kind, int32_t& cell) {
        return ChooseGraphic(owner, pButton, kind, cell);
    };
    editing.Windows.EditItemFlows = [this](cDialog& owner, sItemFlowEdit& edit) { return EditItemFlows(owner, edit); };
    return editing;
}

template <INT_PTR (*Run)(cWindow*, cApp*, const sEditContext&, const sFlowEditing&, cCtrl*)>
RecordEditFn cSettingsWindows::RecordEditor()
{
    return [this](cDialog* pOwner, sEditContext* pContext) {
        return static_cast<int>(Run(pOwner, &Parts().App, *pContext, DataEditorFlowEditing(), nullptr));
    };
}

void cSettingsWindows::FillEntityHooks()
{
    m_Hooks.Condition = RecordEditor<&RunCondChooser>();
    m_Hooks.KeyCondition = RecordEditor<&RunKeyCondDialog>();
    m_Hooks.Command = RecordEditor<&RunCommandChooser>();
    m_Hooks.ItemCommand = RecordEditor<&RunItemCommandChooser>();
    auto line = [this](const cEdCommand& command) { return CommandSummary(command, DataEditorFlowEditing().Env); };
    m_Hooks.CommandLine = line;
    m_Hooks.ItemCommandLine = line;
}

void cSettingsWindows::CloseAll()
{
    m_pDatabase.reset();
    m_pWorldMap.reset();
    m_pOptions.reset();
    m_pSystem.reset();
    m_pDataEditor.reset();
    m_pGroups.reset();
}
