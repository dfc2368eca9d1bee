#pragma once
// The new stage dialog (dialog 247 "ステージの新規作成"): the template
// stage and where the new stage's palette comes from, remembered in the
// editor configuration. Modal; ends with IDOK when a new stage was made.

#include <cstdint>

#include "controls/win32/CtrlEntry.h"
#include "editor/stage/StageSetup.h"

constexpr uint16_t kNewStageTemplate = 247;

// "上記ステージのパレットをそのまま使用", "データなし",
// "コモンパレットをコピー", "ステージパレットファイルからコピー".
extern const char* const NewStagePaletteNames[];

class cNewStageDlg : public cDialog {
public:
    cNewStageDlg(cWindow* pParent, cApp* pApp);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateEnabling();
    void Browse(cCtrlText& text, const char* filter, const char* pattern, const char* folder, const char* title,
                const char* extension);
    void Create();

    sNewStageSettings m_Settings;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_Combos;
};
