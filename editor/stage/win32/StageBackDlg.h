#pragma once
// The background layer dialog "背景": one layer of the stage
// settings page's list, edited in a copy that OK writes back. A layer is
// either filled with a colour (its number previewed) or shows a picture
// that scrolls at its own speeds.

#include "controls/win32/CtrlEntry.h"
#include "data/stage/StageRecords.h"
#include "editor/stage/StageSettingsIds.h"

class cStageBackDlg : public cDialog {
public:
    // Edits the current layer of the list of the page pParent (the stage
    // settings' basic page); placed by pPlace when given.
    cStageBackDlg(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateEnabling();
    void DrawPreview(const DRAWITEMSTRUCT& item);
    void Browse();

    cStageBack* m_pLayer = nullptr;  // in the page's working copy
    cStageBack m_Work;
    cCtrlEntryVector<cCtrlCheck<int32_t>> m_Checks;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Ints;
    cCtrlEntryVector<cCtrlEditVal<double>> m_Reals;
    cCtrlEntryVector<cCtrlText> m_Texts;
};
