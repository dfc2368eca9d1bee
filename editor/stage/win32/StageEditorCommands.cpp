// The stage editor's commands (menu 128, its toolbar and accelerator table
// 105) and the menu and toolbar state that follows the document.

#include "editor/stage/win32/StageEditor.h"

#include "controls/ListCommandsIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/PaletteIds.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/MainWnd.h"
#include "editor/stage/win32/NewStageDlg.h"
#include "editor/stage/win32/StageEditorHost.h"
#include "editor/stage/win32/StageOptionDlg.h"
#include "editor/stage/win32/StageSettingSheet.h"
#include "framework/win32/WideText.h"

namespace {

void RunIfThere(void (*open)())
{
    if (open) {
        open();
    }
}

// Items enabled always, and only while a stage is open.
const uint16_t kAlwaysItems[] = {kMenuNewStage,       kMenuOpen,           kMenuSavePalette,
                                 kMenuDatabase,       kMenuWorldMap,       kMenuSystemSettings,
                                 kMenuProjectOptions, kMenuPlayAll,        kMenuBitmapConvert};
const uint16_t kStageItems[] = {kMenuClose,         kMenuSaveAs,          kMenuSave,        kMenuUndo,
                                kMenuRedo,          kMenuBlocks,          kMenuCharas,      kMenuItems,
                                kMenuClearBlocks,   kMenuClearCharas,     kMenuClearItems,  kMenuStageSettings,
                                kMenuLoadStagePalette, kMenuSaveStagePalette, kMenuStageOptions, kMenuTestPlay,
                                kMenuShowCommon,    kMenuShowStage,       kMenuShowGroup};
const uint16_t kAlwaysButtons[] = {kMenuNewStage, kMenuOpen, kBtnPlayAll};
const uint16_t kStageButtons[] = {kMenuSave, kMenuUndo, kMenuRedo, kBtnBlocks, kBtnCharas, kBtnItems, kBtnTestPlay};

bool StageOpen()
{
    return EditorDocument().bStageOpen != 0;
}

void EnableItem(HMENU hMenu, uint16_t id, bool bEnable)
{
    EnableMenuItem(hMenu, id, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void EnableButton(HWND hToolBar, uint16_t id, bool bEnable)
{
    SendMessageW(hToolBar, TB_ENABLEBUTTON, id, MAKELPARAM(bEnable ? TRUE : FALSE, 0));
}

}  // namespace

void cStageEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    sStageDocument& doc = EditorDocument();
    cStageEditorHost& host = EditorHost();
    const bool bStage = StageOpen();
    switch (LOWORD(wParam)) {
    case kMenuOpen:
    case kKeyOpen:
        if (OpenStageDocument(doc, host)) {
            Recreate();
        }
        UpdateUndoState();
        break;
    case kMenuClose:
        if (bStage && CloseStageDocument(doc, host)) {
            Recreate();
        }
        break;
    case kMenuSave:
    case kKeySave:
        if (bStage) {
            SaveCommand(true);
        }
        break;
    case kMenuSaveAs:
        if (bStage) {
            SaveCommand(false);
        }
        break;
    case kMenuSavePalette:
        SaveCommonPalette(doc, host);
        break;
    case kMenuUndo:
    case kKeyUndo:
        if (bStage) {
            RunEdit(&UndoEdit);
        }
        break;
    case kMenuRedo:
    case kKeyRedo:
        if (bStage) {
            RunEdit(&RedoEdit);
        }
        break;
    case kMenuBlocks:
    case kBtnBlocks:
    case kMenuCharas:
    case kBtnCharas:
    case kMenuItems:
    case kBtnItems:
        if (bStage) {
            const uint16_t id = LOWORD(wParam);
            doc.Current.SelectLayer(id >= kBtnBlocks && id <= kBtnItems ? id - kBtnBlocks : id - kMenuBlocks);
            SetFocus(m_hWnd);
        }
        break;
    case kMenuNewStage:
    case kKeyNewStage: {
        cNewStageDlg dialog(this, m_pApp);
        if (dialog.DoModal(kRunDisableOthers) == IDOK) {
            Recreate();
        }
        UpdateUndoState();
        break;
    }
    case kMenuStageSettings:
        if (bStage) {
            OpenStageSettings();
        }
        break;
    case kMenuStageOptions:
        if (bStage) {
            cStageOptionDlg dialog(this, m_pApp);
            dialog.DoModal(kRunDisableOthers);
            UpdateUndoState();
        }
        break;
    case kBtnPen:
    case kBtnLine:
    case kBtnRect:
    case kBtnFill:
    case kBtnEdit: {
        const uint16_t id = LOWORD(wParam);
        doc.Current.SetTool(id == kBtnEdit ? kToolEdit : id - kBtnPen);
        UpdatePaletteButtons();
        break;
    }
    case kMenuShowCommon:
    case kMenuShowStage:
        if (bStage) {
            TogglePalettes(LOWORD(wParam) == kMenuShowStage);
        }
        break;
    case kMenuShowGroup:
        if (bStage) {
            cWindowPlace& place = EditorConfig().m_WindowPlace[kWndCharaExtra];
            place.m_bShown = place.m_bShown ? 0 : 1;
            SaveEditorConfig();
            UpdateViewMenu();
            ShowPalettes();
        }
        break;
    case kMenuClearAll:
    case kMenuClearBlocks:
    case kMenuClearCharas:
    case kMenuClearItems:
        if (bStage) {
            const uint16_t id = LOWORD(wParam);
            ClearLayers(doc, host, id == kMenuClearAll ? kUndoAllLayers : 1 << (id - kMenuClearBlocks));
            UpdateUndoState();
        }
        break;
    case kMenuLoadStagePalette:
        if (bStage && LoadStagePaletteFile(doc, host)) {
            Recreate();
        }
        break;
    case kMenuSaveStagePalette:
        if (bStage) {
            SaveStagePaletteFile(doc, host);
        }
        break;
    case kMenuTestPlay:
    case kBtnTestPlay:
    case kKeyTestPlay:
    case kKeyF5:
        if (bStage) {
            StartTestPlay(false);
        }
        break;
    case kMenuPlayAll:
    case kBtnPlayAll:
    case kKeyPlayAll:
        StartTestPlay(true);
        break;
    case kMenuDatabase:
        RunIfThere(EditorShell().Windows.OpenDatabase);
        break;
    case kMenuWorldMap:
        RunIfThere(EditorShell().Windows.OpenWorldMap);
        break;
    case kMenuBitmapConvert:
        RunIfThere(EditorShell().Windows.RunBitmapConvert);
        break;
    case kMenuSystemSettings:
        RunIfThere(EditorShell().Windows.OpenSystemSettings);
        break;
    case kMenuProjectOptions:
        RunIfThere(EditorShell().Windows.OpenProjectOptions);
        break;
    default:
        break;
    }
}

void cStageEditor::SaveCommand(bool bOverwrite)
{
    sStageDocument& doc = EditorDocument();
    SaveCommonPalette(doc, EditorHost());
    SaveStageDocument(doc, bOverwrite, EditorHost());
    UpdateTitle();
}

void cStageEditor::RunEdit(bool (*edit)(sStageDocument&))
{
    edit(EditorDocument());
    UpdateUndoState();
}

void cStageEditor::PushUndo(int32_t flags)
{
    ::PushUndo(EditorDocument(), flags);
    UpdateUndoState();
}

// A stage opened, closed or given another palette: the stage editor is
// made anew by the main window, on the same stage.
void cStageEditor::Recreate()
{
    PostMessageW(MainWnd().m_hWnd, WM_USER, 1, 0);
}

void cStageEditor::StartTestPlay(bool bWholeGame)
{
    sEditorShell& shell = EditorShell();
    const eTestPlayStart start = ::StartTestPlay(EditorDocument(), shell.TestPlay, EditorHost(), EditorHost(),
                                                 bWholeGame);
    UpdateUndoState();
    UpdateTitle();
    if (start != eTestPlayStart::Stopped) {
        shell.bAppActive = false;
    }
}

void cStageEditor::OnActiveLayerChanged(int32_t)
{
    UpdateLayerMenu();
    UpdateLayerButtons();
    ShowPalettes();
}

void cStageEditor::UpdateTitle()
{
    const std::string& path = EditorDocument().Current.m_FilePath;
    const std::string title = path.empty() ? std::string("Marrowquill4") : "Marrowquill4  " + path;
    if (m_hWnd) {
        SetWindowTextW(m_hWnd, Cp932ToWide(title).c_str());
    }
}

void cStageEditor::UpdateMenuState()
{
    if (!m_hMenu) {
        return;
    }
    const bool bStage = StageOpen();
    for (uint16_t id : kAlwaysItems) {
        EnableItem(m_hMenu, id, true);
    }
    for (uint16_t id : kStageItems) {
        EnableItem(m_hMenu, id, bStage);
    }
    UpdateViewMenu();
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
        EnableButton(m_hToolBar, id, StageOpen());
    }
}

void cStageEditor::UpdateLayerButtons()
{
    if (!m_hToolBar) {
        return;
    }
    const int32_t layer = EditorDocument().Current.m_ActiveLayer;
    for (int32_t i = 0; i < kLayerCount; ++i) {
        const uint16_t id = static_cast<uint16_t>(kBtnBlocks + i);
        SendMessageW(m_hToolBar, TB_CHECKBUTTON, id, MAKELPARAM(StageOpen() && i == layer, 0));
        EnableButton(m_hToolBar, id, StageOpen());
    }
}

void cStageEditor::UpdateLayerMenu()
{
    if (!m_hMenu) {
        return;
    }
    const int32_t layer = EditorDocument().Current.m_ActiveLayer;
    for (int32_t i = 0; i < kLayerCount; ++i) {
        CheckMenuItem(m_hMenu, static_cast<UINT>(kMenuBlocks + i),
                      MF_BYCOMMAND | (i == layer ? MF_CHECKED : MF_UNCHECKED));
    }
}

void cStageEditor::UpdateViewMenu()
{
    if (!m_hMenu) {
        return;
    }
    const cEditConfig& config = EditorConfig();
    const struct {
        uint16_t Id;
        eEditWindow Window;
    } items[] = {
        {kMenuShowCommon, kWndBlockPalette1}, {kMenuShowStage, kWndBlockPalette2}, {kMenuShowGroup, kWndCharaExtra}};
    for (const auto& item : items) {
        CheckMenuItem(m_hMenu, item.Id,
                      MF_BYCOMMAND | (config.m_WindowPlace[item.Window].m_bShown ? MF_CHECKED : MF_UNCHECKED));
    }
}

void cStageEditor::UpdateUndoState()
{
    const cUndoHistory& history = EditorDocument().Current.m_Undo;
    const bool bUndo = StageOpen() && history.UndoCount() > 0;
    const bool bRedo = StageOpen() && history.RedoCount() > 0;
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
    auto pSheet = std::make_unique<cStageSettingSheet>(this, m_pApp);
    cStageSettingSheet* pRaw = pSheet.get();
    m_pSettingSheet = std::move(pSheet);
    if (!pRaw->CreateSheet()) {
        m_pSettingSheet.reset();
        OnStageSettingsClosed();
        return;
    }
    m_pSettingSheet->Register(&m_pSettingSheet);
}

void cStageEditor::OnStageSettingsClosed()
{
    if (m_bClosing) {
        return;
    }
    sStageDocument& doc = EditorDocument();
    doc.Stage.Normalize();
    RebuildUndo(doc, EditorHost());
    OnSize();
    RefreshPalettes();
    m_pApp->ShowAll(true);
    m_pApp->EnableAll(true);
    ShowPalettes();
    UpdateUndoState();
    UpdateTitle();
    Draw();
}
