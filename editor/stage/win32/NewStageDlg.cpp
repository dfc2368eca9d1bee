/*
 * Runs the dialog that makes a new stage from a template stage and a palette source. The controls
 * work on m_Settings, a copy of the remembered choices, and Create passes that copy to
 * CreateNewStage before the configuration takes it over. Cancelling therefore leaves the
 * configuration as it was.
 */
#include "editor/stage/win32/NewStageDlg.h"

#include "editor/stage/EditorSettings.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"

namespace {

constexpr int32_t kPathLimit = 260;

}  // namespace

const char* const NewStagePaletteNames[] = {"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                            "ステージパレットファイルからコピー", ""};

cNewStageDlg::cNewStageDlg(cWindow* pParent, const sEditorParts& parts)
    : cDialog(kNewStageTemplate, pParent, 0, &parts.App), m_Parts(parts)
{
    const cEditConfig& config = m_Parts.Config;
    m_Settings = {config.m_strTemplateStage, config.m_nNewPaletteMode, config.m_strNewPaletteFile};
    // The entries are made before Set fills them in. The controls are bound to the addresses of
    // m_Settings fields, which live as long as the dialog.
    m_Texts.resize(2);
    m_Texts[0].Init.Set(kIdNewStagePath, &m_Settings.TemplatePath, kPathLimit, false);
    m_Texts[1].Init.Set(kIdNewStagePaletteFile, &m_Settings.PaletteFile, kPathLimit, false);
    m_Combos.resize(1);
    m_Combos[0].Init.Set(kIdNewStagePalette, &m_Settings.PaletteSource, NewStagePaletteNames, nullptr, 0, nullptr);
}

void cNewStageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachTexts(this, m_Texts);
    AttachCombos(this, m_Combos);
    UpdateControls();
    // Set only after the controls are attached and filled, so that commands arriving earlier do
    // not make OnCommand read a combo box that is not ready.
    m_bReady = true;
    UpdateEnabling();
}

void cNewStageDlg::UpdateEnabling()
{
    // The palette file's path and its browse button can be used only while the combo box stands on
    // the file source.
    const bool bFile = m_Combos[0].Ctrl.GetData() == kNewPaletteFile;
    EnableWindow(GetDlgItem(m_hWnd, kIdNewStagePaletteFile), bFile);
    EnableWindow(GetDlgItem(m_hWnd, kIdNewStagePaletteBrowse), bFile);
}

void ChooseRelativeFile(HWND hOwner, cCtrlText& text, const sFileChoice& choice)
{
    std::string path;
    // MakeRelativePath rewrites path in place and runs only after a file was chosen; on cancel or
    // failure the control keeps its old text.
    if (ChooseOpenFile(hOwner, path, MAX_PATH, FileFilter(choice.Filter, choice.Pattern), choice.Folder, choice.Title,
                       choice.Extension, false, nullptr) != 0 &&
        MakeRelativePath(path)) {
        text.SetText(path);
    }
}

// The configuration takes the choices once the user has agreed to give up
// the open stage, and is saved when the stage was made.
void cNewStageDlg::Create()
{
    // Must come first: CreateNewStage reads m_Settings, which holds the old values until the
    // controls are stored.
    StoreControls();
    const eNewStageResult result = CreateNewStage(m_Parts.Doc(), m_Settings, m_Parts.Files);
    if (result == eNewStageResult::Declined) {
        End(0);
        return;
    }
    cEditConfig& config = m_Parts.Config;
    config.m_strTemplateStage = m_Settings.TemplatePath;
    config.m_nNewPaletteMode = m_Settings.PaletteSource;
    config.m_strNewPaletteFile = m_Settings.PaletteFile;
    // When the user agreed but no stage was made, the choices stay in the configuration in memory,
    // are not saved here, and the dialog ends with 0.
    if (result == eNewStageResult::Created) {
        SaveEditorConfig(m_Parts.Config);
    }
    End(result == eNewStageResult::Created ? IDOK : 0);
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kIdNewStageBrowse:
        ChooseRelativeFile(m_hWnd, m_Texts[0].Ctrl,
                           {"StageFile ( *.stg4_* )", "*.stg4_*", "data\\stg4\\", "ステージの選択", "stg4_*"});
        break;
    case kIdNewStagePaletteBrowse:
        ChooseRelativeFile(m_hWnd, m_Texts[1].Ctrl,
                           {"PaletteFile ( *.plt4 )", "*.plt4", "data\\plt4\\", "ステージパレットの選択", "plt4"});
        break;
    case kIdOkButton:
        Create();
        // Returns at once, since the dialog has ended or is ending and its controls need no more
        // updating.
        return;
    case kIdCancelButton:
        End(0);
        return;
    default:
        break;
    }
    // A new choice in the combo box also arrives as a command, so the enabling is worked out again
    // after each command that did not end the dialog.
    if (m_bReady) {
        UpdateEnabling();
    }
}
