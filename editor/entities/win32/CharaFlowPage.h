#pragma once
// The character flow page (dialog 201, page "4" of the character data
// sheet): the character's flows, and for the selected flow its timing, ID,
// group, conditions, key conditions and commands. Every change of the
// selected flow is written back into the flow list at once; on the list's
// end line, where no flow is selected, the flow's controls take no input.

#include <functional>

#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/CharaDataSheet.h"

class cCharaFlowPage : public cCharaPage {
public:
    cCharaFlowPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet);

    void RunHandlers() override;
    void Draw() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Run as the dialog "フローデータ" on bare flows (not a sheet's page),
    // with every flow's ID fixed when bFixedId.
    void UseAsDialog(bool bFixedId, int32_t fixedId);

    cCtrlEntry<cCtrlList<cEdFlow>> m_Flows;
    cCtrlEntry<cCtrlList<cEdCond>> m_Conds;
    cCtrlEntry<cCtrlList<cEdKeyCond>> m_KeyConds;
    cCtrlEntry<cCtrlList<cEdCommand>> m_Commands;
    cEdFlow m_CurFlow;

protected:
    void AttachControls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void StoreLists() override;
    void LoadLists() override;
    std::vector<cListCtrlBase*> RightClickLists() override
    {
        return {&m_Flows.Ctrl, &m_Conds.Ctrl, &m_KeyConds.Ctrl, &m_Commands.Ctrl};
    }
    void OnBrowsed() override;
    void OnDestroyPage() override;
    void ApplyRules() override;

private:
    // The selected flow into its controls and lists (the end line's blank
    // flow into controls held).
    void ShowFlow();
    // The flow's controls and lists into the selected flow, and it into
    // the flow list.
    void CommitFlow();
    void OnTiming();

    cCheckedVector<cEdFlow> m_FlowSource;
    cCheckedVector<cEdFlow> m_FlowRows;
    cCheckedVector<cEdCond> m_CondRows;
    cCheckedVector<cEdKeyCond> m_KeyCondRows;
    cCheckedVector<cEdCommand> m_CommandRows;
    bool m_bDialog = false;
    bool m_bFixedId = false;
    int32_t m_FixedId = 0;
};

// The flow page as the dialog "フローデータ" on the flows of an item's
// flow-operation command: OK gives the edited flows back (IDOK), Cancel
// leaves them (0). A vector without flows is given one empty flow first.
INT_PTR RunFlowDialog(cWindow* pParent, const sEntityParts& parts, cEdFlowVector& flows, bool bFixedId,
                      int32_t fixedId);
