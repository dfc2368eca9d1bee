#pragma once
// A dialog like the editor's data pages: the background layers of a stage
// in a record list, and the current layer in one control of each kind. A
// change of a field goes into the list's working copy at once; OK stores
// the working copy into the stage's layers.

#include "controls/win32/CtrlEntry.h"
#include "data/stage/StageRecords.h"
#include "ControlsTestIds.h"

class cBackLayerDialog : public cDialog {
public:
    cBackLayerDialog(cApp* pApp, cCheckedVector<cStageBack>* pLayers);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    cRecordListModel<cStageBack>& List() { return m_List.Ctrl.List(); }
    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    cStageBack m_Layer;  // the edit target
    cCheckedVector<cStageBack> m_Working;
    cCtrlEntry<cCtrlList<cStageBack>> m_List;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Ints;
    cCtrlEntryVector<cCtrlEditVal<double>> m_Doubles;
    cCtrlEntryVector<cCtrlSlider> m_Sliders;
    cCtrlEntryVector<cCtrlText> m_Texts;

private:
    // The field controls into the edit target, then into the working copy.
    void CommitFields();
    // The edit target into the field controls; the changes this makes are
    // not the user's.
    void ShowLayer();

    bool m_bShowing = false;
};
