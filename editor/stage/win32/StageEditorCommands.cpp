// The stage editor's commands (menu 128, its toolbar and accelerator table
// 105) and the menu and toolbar state that follows the document.

#include "editor/stage/win32/StageEditor.h"

#include "editor/stage/EditorSettings.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/MainWnd.h"
#include "editor/stage/win32/NewStageDlg.h"
#include "editor/stage/win32/StageEditorHost.h"
#include "editor/stage/win32/StageOptionDlg.h"
#include "editor/stage/win32/StageSettingSheet.h"
#include "framework/win32/WideText.h"

namespace {

// Menu items and toolbar buttons.
enum : uint16_t {
    kCmdNewStage = 40079, kKeyNewStage = 40003,
    kCmdOpen = 40074, kKeyOpen = 40004,
    kCmdClose = 40130,
    kCmdSave = 40077, kKeySave = 40005,
    kCmdSaveAs = 40076,
    kCmdSavePalette = 40129,
    kCmdUndo = 40052, kKeyUndo = 40011,
    kCmdRedo = 40053, kKeyRedo = 40010,
    kCmdBlocks = 40054, kCmdCharas = 40055, kCmdItems = 40056,
    kBtnBlocks = 40048, kBtnCharas = 40049, kBtnItems = 40050,
    kCmdClearAll = 40161, kCmdClearBlocks = 40057, kCmdClearCharas = 40058, kCmdClearItems = 40059,
    kCmdLoadStagePalette = 40083, kCmdSaveStagePalette = 40084,
    kCmdTestPlay = 40060, kBtnTestPlay = 40081, kKeyTestPlay = 40006, kKeyF5 = 40165,
    kCmdPlayAll = 40131, kBtnPlayAll = 40134, kKeyPlayAll = 40133,
    kCmdStageSettings = 40013, kCmdStageOptions = 40085,
    // The palette windows' tool buttons: 普通, 直線, 矩形, 塗り潰し, パラメーターの編集.
    kBtnPen = 40044, kBtnLine = 40045, kBtnRect = 40046, kBtnFill = 40047, kBtnEdit = 40087,
    kCmdDatabase = 40063, kCmdWorldMap = 40064, kCmdBitmapConvert = 40061,
    kCmdSystemSettings = 40122, kCmdProjectOptions = 40062,
    kCmdShowCommon = 40148, kCmdShowStage = 40149, kCmdShowGroup = 40150,
};

void RunIfThere(void (*open)())
{
    if (open) {
        open();
    }
}

// Items enabled always, and only while a stage is open.
const uint16_t kAlwaysItems[] = {40079, 40074, 40129, 40063, 40064, 40122, 40062, 40131, 40061};
const uint16_t kStageItems[] = {40130, 40076, 40077, 40052, 40053, 40054, 40055, 40056, 40057, 40058, 40059,
                                40013, 40083, 40084, 40085, 40060, 40148, 40149, 40150};
const uint16_t kAlwaysButtons[] = {40079, 40074, 40134};
const uint16_t kStageButtons[] = {40077, 40052, 40053, 40048, 40049, 40050, 40081};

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
    case kCmdOpen:
    case kKeyOpen:
        if (OpenStageDocument(doc, host)) {
            Recreate();
        }
        UpdateUndoState();
        break;
    case kCmdClose:
        if (bStage && CloseStageDocument(doc, host)) {
            Recreate();
        }
        break;
    case kCmdSave:
    case kKeySave:
        if (bStage) {
            SaveCommand(true);
        }
        break;
    case kCmdSaveAs:
        if (bStage) {
            SaveCommand(false);
        }
        break;
    case kCmdSavePalette:
        SaveCommonPalette(doc, host);
        break;
    case kCmdUndo:
    case kKeyUndo:
        if (bStage) {
            RunEdit(&UndoEdit);
        }
        break;
    case kCmdRedo:
    case kKeyRedo:
        if (bStage) {
            RunEdit(&RedoEdit);
        }
        break;
    case kCmdBlocks:
    case kBtnBlocks:
    case kCmdCharas:
    case kBtnCharas:
    case kCmdItems:
    case kBtnItems:
        if (bStage) {
            const uint16_t id = LOWORD(wParam);
            doc.Current.SelectLayer(id >= kBtnBlocks && id <= kBtnItems ? id - kBtnBlocks : id - kCmdBlocks);
            SetFocus(m_hWnd);
        }
        break;
    case kCmdNewStage:
    case kKeyNewStage: {
        cNewStageDlg dialog(this, m_pApp);
        if (dialog.DoModal(kRunDisableOthers) == IDOK) {
            Recreate();
        }
        UpdateUndoState();
        break;
    }
    case kCmdStageSettings:
        if (bStage) {
            OpenStageSettings();
        }
        break;
    case kCmdStageOptions:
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
    case kCmdShowCommon:
    case kCmdShowStage:
        if (bStage) {
            TogglePalettes(LOWORD(wParam) == kCmdShowStage);
        }
        break;
    case kCmdShowGroup:
        if (bStage) {
            cWindowPlace& place = EditorConfig().m_WindowPlace[kWndCharaExtra];
            place.m_bShown = place.m_bShown ? 0 : 1;
            SaveEditorConfig();
            UpdateViewMenu();
            ShowPalettes();
        }
        break;
    case kCmdClearAll:
    case kCmdClearBlocks:
    case kCmdClearCharas:
    case kCmdClearItems:
        if (bStage) {
            const uint16_t id = LOWORD(wParam);
            ClearLayers(doc, host, id == kCmdClearAll ? kUndoAllLayers : 1 << (id - kCmdClearBlocks));
            UpdateUndoState();
        }
        break;
    case kCmdLoadStagePalette:
        if (bStage && LoadStagePaletteFile(doc, host)) {
            Recreate();
        }
        break;
    case kCmdSaveStagePalette:
        if (bStage) {
            SaveStagePaletteFile(doc, host);
        }
        break;
    case kCmdTestPlay:
    case kBtnTestPlay:
    case kKeyTestPlay:
    case kKeyF5:
        if (bStage) {
            StartTestPlay(false);
        }
        break;
    case kCmdPlayAll:
    case kBtnPlayAll:
    case kKeyPlayAll:
        StartTestPlay(true);
        break;
    case kCmdDatabase:
        RunIfThere(EditorShell().Windows.OpenDatabase);
        break;
    case kCmdWorldMap:
        RunIfThere(EditorShell().Windows.OpenWorldMap);
        break;
    case kCmdBitmapConvert:
        RunIfThere(EditorShell().Windows.RunBitmapConvert);
        break;
    case kCmdSystemSettings:
        RunIfThere(EditorShell().Windows.OpenSystemSettings);
        break;
    case kCmdProjectOptions:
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
        CheckMenuItem(m_hMenu, static_cast<UINT>(kCmdBlocks + i), MF_BYCOMMAND | (i == layer ? MF_CHECKED : MF_UNCHECKED));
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
    } items[] = {{kCmdShowCommon, kWndBlockPalette1}, {kCmdShowStage, kWndBlockPalette2}, {kCmdShowGroup, kWndCharaExtra}};
    for (const auto& item : items) {
        CheckMenuItem(m_hMenu, item.Id, MF_BYCOMMAND | (config.m_WindowPlace[item.Window].m_bShown ? MF_CHECKED : MF_UNCHECKED));
    }
}

void cStageEditor::UpdateUndoState()
{
    const cUndoHistory& history = EditorDocument().Current.m_Undo;
    const bool bUndo = StageOpen() && history.UndoCount() > 0;
    const bool bRedo = StageOpen() && history.RedoCount() > 0;
    if (m_hToolBar) {
        EnableButton(m_hToolBar, kCmdUndo, bUndo);
        EnableButton(m_hToolBar, kCmdRedo, bRedo);
    }
    if (m_hMenu) {
        EnableItem(m_hMenu, kCmdUndo, bUndo);
        EnableItem(m_hMenu, kCmdRedo, bRedo);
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
