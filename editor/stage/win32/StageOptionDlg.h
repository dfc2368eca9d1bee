#pragma once
// The stage options (dialog 195 "ステージオプション"): how many steps the
// stage's edits can be undone, and which way the mouse wheel scrolls the
// stage view. Modal; OK applies both and marks the stage modified.

#include <cstdint>

#include "controls/win32/CtrlEntry.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/win32/EditorParts.h"

// "水平方向", "垂直方向".
extern const char* const WheelDirNames[];

class cStageOptionDlg : public cDialog {
public:
    cStageOptionDlg(cWindow* pParent, const sEditorParts& parts);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const sEditorParts& m_Parts;
    int32_t m_Depth = 0;
    int32_t m_WheelDirection = 0;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Edits;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_Combos;
};
