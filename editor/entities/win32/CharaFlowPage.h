#pragma once
// The character flow page (dialog 201, page "4" of the character data
// sheet): the character's flows, and for the selected flow its timing, ID,
// group, conditions, key conditions and commands. Every change of the
// selected flow is written back into the flow list at once.

#include <functional>

#include "editor/entities/win32/CharaDataSheet.h"

constexpr uint16_t kCharaFlowTemplate = 201;

// The key-condition dialog and the command chooser on the record of the
// context (installed by the flow editors); their end codes.
using RecordEditFn = std::function<int(cDialog* pOwner, sEditContext* pContext)>;
RecordEditFn& KeyCondEditor();
RecordEditFn& CommandEditor();
// The summary line of a flow command (installed by the command
// summaries); without it the line is the command's name.
using CommandTextFn = std::function<std::string(const cEdCommand& command)>;
CommandTextFn& CommandText();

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
    template <class T>
    int EditRecord(cCtrlList<T>& list, const RecordEditFn& editor, bool bNew, bool bNeedsLine, int32_t ownerFlag);

    cCheckedVector<cEdFlow> m_FlowSource;
    cCheckedVector<cEdFlow> m_FlowRows;
    cCheckedVector<cEdCond> m_CondRows;
    cCheckedVector<cEdKeyCond> m_KeyCondRows;
    cCheckedVector<cEdCommand> m_CommandRows;
};
