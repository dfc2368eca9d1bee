#pragma once
// The new stage dialog (dialog 247 "ステージの新規作成"): the template
// stage and where the new stage's palette comes from, remembered in the
// editor configuration. Modal; ends with IDOK when a new stage was made.

#include <cstdint>

#include "controls/win32/CtrlEntry.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSetup.h"
#include "editor/stage/win32/EditorParts.h"

// "上記ステージのパレットをそのまま使用", "データなし",
// "コモンパレットをコピー", "ステージパレットファイルからコピー".
extern const char* const NewStagePaletteNames[];

// A file chosen in the open dialog for a path control: its filter text and
// pattern, the folder it starts in, the title and the default extension.
struct sFileChoice {
    const char* Filter;
    const char* Pattern;
    const char* Folder;
    const char* Title;
    const char* Extension;
};
// The chosen file's path, made relative to the working folder, into the
// text control; a path that cannot be made relative is ignored.
void ChooseRelativeFile(HWND hOwner, cCtrlText& text, const sFileChoice& choice);

class cNewStageDlg : public cDialog {
public:
    cNewStageDlg(cWindow* pParent, const sEditorParts& parts);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateEnabling();
    void Create();

    const sEditorParts& m_Parts;
    sNewStageSettings m_Settings;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_Combos;
};
