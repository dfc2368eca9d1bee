#pragma once
// The character flow page (dialog 201, page "4" of the character data
// sheet): the character's flows, and for the selected flow its timing, ID,
// group, conditions, key conditions and commands. Every change of the
// selected flow is written back into the flow list at once.

#include <functional>

#include "editor/entities/win32/CharaDataSheet.h"

constexpr uint16_t kCharaFlowTemplate = 201;

class cCharaFlowPage : public cCharaPage {
public:
    cCharaFlowPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet);

    void RunHandlers() override;
    void Draw() override;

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
    void OnBrowsed() override;
    void OnDestroyPage() override;

private:
    // The selected flow into its controls and lists.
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
};
