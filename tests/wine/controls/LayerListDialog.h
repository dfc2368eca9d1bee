#pragma once
// A stage's background layers in a record list whose records are edited in
// a child dialog, as the stage settings page has it: the insert button
// inserts a layer and opens the dialog on it, the edit button and a
// double-click open it on the current layer. With explicit ids the list's
// own insert is off and the menu's "新規挿入" runs the owner's insertion
// through an edit context.

#include "controls/win32/CtrlEntry.h"
#include "data/stage/StageRecords.h"
#include "ControlsTestIds.h"

class cLayerListDialog;

// The child dialog: edits a copy of one layer, written back on OK. In the
// plain form it asks its owner for the current layer; with an edit context
// it takes the context's record.
class cLayerDialog : public cDialog {
public:
    cLayerDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre);
    cLayerDialog(uint16_t templateId, cWindow* pParent, sEditContext* pContext, cApp* pApp, cCtrl* pPlace,
                 bool bCentre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    cStageBack* m_pRecord = nullptr;
    sEditContext m_Context;
    cStageBack m_Layer;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Ints;
    cCtrlEntryVector<cCtrlText> m_Texts;

private:
    void Bind();
};

class cLayerListDialog : public cDialog {
public:
    cLayerListDialog(cApp* pApp, cCheckedVector<cStageBack>* pLayers, bool bExplicitIds, int32_t hideMode);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
    cCtrlList<cStageBack>& List() { return m_List.Ctrl; }

    bool m_bExplicitIds;
    int32_t m_HideMode;
    cCheckedVector<cStageBack> m_Working;
    cCtrlEntry<cCtrlList<cStageBack>> m_List;
    cDialog* m_pChild = nullptr;  // the child dialog while it runs
    std::vector<int> m_Results;   // end codes of the child dialogs
    sEditContext m_LastContext;   // what the last context dialog got
};
