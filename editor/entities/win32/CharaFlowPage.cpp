/*
 * Edits the flows of a character, or bare flows in a modal dialog, through working copies.
 * LoadLists fills m_FlowSource from the record, the flow list works on m_FlowRows, and its current
 * row is held in m_CurFlow, to whose fields the combos, checks and the edit are bound. ShowFlow
 * carries m_CurFlow out to the controls and the three sub-lists, CommitFlow carries them back and
 * into the list, and StoreLists takes the whole list to m_Work. An edit has to be committed before
 * the current row is fetched again, because the fetch overwrites m_CurFlow.
 */
#include "editor/entities/win32/CharaFlowPage.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/entities/FlowText.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

void FlowRow(std::string& text, int32_t, const cEdFlow& flow)
{
    text = FlowLine(flow);
}

void KeyRow(std::string& text, int32_t, const cEdKeyCond& keyCond)
{
    text = KeyCondText(keyCond);
}

// What stays free while no flow is current: the flow list's own buttons,
// the character's inheritance of its flows, browsing and the dialog's end.
bool IsFlowListOwnCtrl(uint16_t id)
{
    return id == kIdFlowInsert || id == kIdFlowDelete || id == kIdFlowInherit || id == kIdBrowseBack ||
           id == kIdBrowseNext || id == kIdOkButton || id == kIdCancelButton;
}

// Goes row by row, so the record's vectors and the lists' checked vectors can be copied into each
// other. The target is cleared first: passing the same vector twice would lose its rows.
template <class V, class W>
void CopyRows(V& to, const W& from)
{
    to.clear();
    for (const auto& row : from) {
        to.push_back(row);
    }
}

}  // namespace

cCharaFlowPage::cCharaFlowPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet)
    : cCharaPage(kCharaFlowTemplate, pParent, pApp, pSheet, CharaFlowInheritGroups(), false)
{
    BindInheritance();
    // The controls keep the addresses of m_CurFlow's fields, so another flow is shown by refilling
    // this one object, not by binding the controls again.
    cEdFlow& f = m_CurFlow;
    AddCombo(kIdFlowId, Byte(&f.m_Id), FlowIdNames.Names());
    AddCombo(kIdFlowTiming, Byte(&f.m_Trigger), TriggerNames.Names());
    AddCombo(kIdFlowGroup, Byte(&f.m_Group), FlowGroupNames.Names());
    AddCombo(kIdFlowJudge, Byte(&f.m_CondJudge), CondJudgeNames.Names());
    AddCheck(kIdFlowTestOnly, &f.m_TestOnly);
    AddCheck(kIdFlowLatch, &f.m_CondLatch);
    AddCheck(kIdFlowKeyRepeat, &f.m_KeyRepeat);
    // ShowFlow and CommitFlow reach this edit as m_CharEdits[0], so no other edit may be added
    // ahead of it.
    AddEdit<char>(m_CharEdits, kIdFlowKeyEase, Byte(&f.m_KeyEase), 0, 10, kIdFlowKeyEaseSpin);
    AddButtons({kIdFlowInsert, kIdFlowDelete, kIdFlowCondInsert, kIdFlowCondEdit, kIdFlowCondDelete, kIdFlowKeyInsert,
                kIdFlowKeyEdit, kIdFlowKeyDelete, kIdFlowCommandInsert, kIdFlowCommandEdit, kIdFlowCommandDelete,
                kIdFlowNote});
    AddPictures({kIdEntryPicture});
    // The one list here with a source vector and a current record. It edits m_FlowRows, and
    // StoreLists brings them back to m_FlowSource; the sub-lists below work on their row vectors
    // alone, which CommitFlow collects.
    m_Flows.Init.Set(kIdFlowList, &m_FlowSource, &m_FlowRows, &m_CurFlow, &FlowRow,
                     {.bExtended = true, .bNumbered = true, .MinCount = 1, .MaxCount = 999, .bEndLine = true});
    // The flow page names the subjects of characters, for an item's flows
    // as well.
    const sEntityParts& parts = pSheet->Parts();
    // The names are held in the lambda itself, since the list calls it long after this constructor
    // has returned.
    auto condRow = [names = parts.CondNames(SubjectSystemNames)](std::string& text, int32_t, const cEdCond& cond) {
        text = CondText(cond, names);
    };
    // Just a pointer to the hooks is kept, so the entity parts have to outlive the page.
    auto commandRow = [pHooks = &parts.Hooks](std::string& text, int32_t, const cEdCommand& command) {
        text = CommandRowText(*pHooks, command, false);
    };
    m_Conds.Init.Set(kIdFlowCondList, nullptr, &m_CondRows, nullptr, condRow,
                     {.bExtended = true, .MaxCount = 99, .bEndLine = true});
    m_KeyConds.Init.Set(kIdFlowKeyList, nullptr, &m_KeyCondRows, nullptr, &KeyRow,
                        {.bExtended = true, .MaxCount = 99, .bEndLine = true});
    m_Commands.Init.Set(kIdFlowCommandList, nullptr, &m_CommandRows, nullptr, commandRow,
                        {.bExtended = true, .MaxCount = 999, .bEndLine = true});
}

void cCharaFlowPage::UseAsDialog(bool bFixedId, int32_t fixedId)
{
    // Sets state that OnInitDialog, AttachControls and ApplyRules read later, so it has to be
    // called before the window is created.
    m_bDialog = true;
    m_bFixedId = bFixedId;
    m_FixedId = fixedId;
    m_Kind = 1;
}

void cCharaFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInitDialog(wParam, lParam);
    if (m_bDialog) {
        SetWindowTextW(m_hWnd, L"フローデータ");
        ShowWindow(GetDlgItem(m_hWnd, kIdEntryPicture), SW_HIDE);
    }
}

void cCharaFlowPage::ApplyRules()
{
    // The shared rules come first, so that the disabling below has the last word on these two
    // controls.
    cCharaPage::ApplyRules();
    if (m_bDialog) {
        // Bare flows belong to no character that could inherit them.
        EnableId(kIdFlowInherit, false);
    }
    if (m_bFixedId) {
        EnableId(kIdFlowId, false);
    }
}

void cCharaFlowPage::AttachControls()
{
    // One template serves both uses: as a page of the sheet its own OK and Cancel are hidden, as a
    // dialog they are shown.
    for (uint16_t id : {kIdOkButton, kIdCancelButton}) {
        if (HWND hItem = GetDlgItem(m_hWnd, id)) {
            ShowWindow(hItem, m_bDialog ? SW_SHOW : SW_HIDE);
        }
    }
    AttachAllControls();
    AttachList(this, m_Flows);
    AttachList(this, m_Conds);
    AttachList(this, m_KeyConds);
    AttachList(this, m_Commands);
    // Each list gets a set of command ids of its own, 1 to 4, so that OnPageCommand can offer one
    // command to the lists in turn without two of them claiming it. The zeros leave places in the
    // set without a command.
    m_Flows.Ctrl.SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    m_Conds.Ctrl.SetAccelIds(kListAccelDelete2, {kListCut2, kListCopy2, kListPaste2, 0, 0, 0, kListDelete2});
    m_Conds.Ctrl.SetMenuIds(kListPopupDelete2,
                            {kListMenuCut2, kListMenuCopy2, kListMenuPaste2, 0, 0, 0, kListMenuDelete2});
    m_KeyConds.Ctrl.SetAccelIds(kListAccelDelete3, {kListCut3, kListCopy3, kListPaste3, 0, 0, 0, kListDelete3});
    m_KeyConds.Ctrl.SetMenuIds(kListPopupDelete3,
                               {kListMenuCut3, kListMenuCopy3, kListMenuPaste3, 0, 0, 0, kListMenuDelete3});
    m_Commands.Ctrl.SetAccelIds(kListAccelDelete4, {kListCut4, kListCopy4, kListPaste4, 0, 0, 0, kListDelete4});
    m_Commands.Ctrl.SetMenuIds(kListPopupDelete4,
                               {kListMenuCut4, kListMenuCopy4, kListMenuPaste4, 0, 0, 0, kListMenuDelete4});
    // The clipboards live in the shared memory between pages: taken over here, handed back in
    // OnDestroyPage. So a flow copied on one character can be pasted after the page was closed and
    // opened on another.
    sDataEditorMemory& memory = m_pSheet->Parts().Memory;
    m_Flows.Ctrl.List().SetClipboard(memory.FlowClipboard);
    m_Conds.Ctrl.List().SetClipboard(memory.FlowCondClipboard);
    m_KeyConds.Ctrl.List().SetClipboard(memory.KeyCondClipboard);
    m_Commands.Ctrl.List().SetClipboard(memory.CommandClipboard);
}

void cCharaFlowPage::OnDestroyPage()
{
    sDataEditorMemory& memory = m_pSheet->Parts().Memory;
    // Has to happen while the lists still hold their clipboards; what was copied on this page
    // would otherwise be gone with it.
    memory.FlowClipboard = m_Flows.Ctrl.List().Clipboard();
    memory.FlowCondClipboard = m_Conds.Ctrl.List().Clipboard();
    memory.KeyCondClipboard = m_KeyConds.Ctrl.List().Clipboard();
    memory.CommandClipboard = m_Commands.Ctrl.List().Clipboard();
}

void cCharaFlowPage::LoadLists()
{
    CopyRows(m_FlowSource, m_Work.m_FlowList);
    // The list is set up with a MinCount of 1, so a character without flows is shown with one
    // blank flow. StoreLists then writes that flow into the record too.
    if (m_FlowSource.empty()) {
        m_FlowSource.push_back(cEdFlow());
    }
}

void cCharaFlowPage::StoreLists()
{
    // Without a list window nothing was edited here, and the flows in m_Work stay as they are.
    if (!m_Flows.Ctrl.m_hWnd) {
        return;
    }
    // Each step reads what the one before wrote: the controls go into the current row, the rows
    // into m_FlowSource, and that into the record. In another order the last edit would be left
    // out.
    CommitFlow();
    m_Flows.Ctrl.CtrlToData();
    CopyRows(m_Work.m_FlowList, m_FlowSource);
}

void cCharaFlowPage::OnBrowsed()
{
    if (m_Flows.Ctrl.m_hWnd) {
        m_Flows.Ctrl.List().SetCurIndex(0, true);
    }
}

void cCharaFlowPage::RunHandlers()
{
    if (!m_Flows.Ctrl.m_hWnd) {
        return;
    }
    // ShowFlow reads m_CurFlow and not the list, so the current row has to be fetched first.
    m_Flows.Ctrl.List().FetchCurrent();
    ShowFlow();
}

void cCharaFlowPage::ShowFlow()
{
    // Overwrites the ID on each showing, so that an inserted flow gets the fixed one as well: with
    // m_FixedId 5 a new flow shows 5 in its combo, and the next CommitFlow writes 5 into the list.
    // The cast keeps the low 8 bits, so the ID has to lie in 0 to 255.
    if (m_bFixedId) {
        m_CurFlow.m_Id = static_cast<uint8_t>(m_FixedId);
    }
    CopyRows(m_CondRows, m_CurFlow.m_CondList);
    CopyRows(m_KeyCondRows, m_CurFlow.m_KeyCondList);
    CopyRows(m_CommandRows, m_CurFlow.m_CmdList);
    // The row vectors were replaced behind the lists' backs, so each list is refreshed before its
    // first row is selected.
    for (cListCtrlBase* pList :
         {static_cast<cListCtrlBase*>(&m_Conds.Ctrl), static_cast<cListCtrlBase*>(&m_KeyConds.Ctrl),
          static_cast<cListCtrlBase*>(&m_Commands.Ctrl)}) {
        pList->Model().Refresh();
        pList->Model().SetCurIndex(0, true);
    }
    for (auto& e : m_CharCombos) {
        e.Ctrl.DataToCtrl();
    }
    for (auto& e : m_Checks) {
        // Flag 36 is the character's inheritance of its flows, which OnTiming asks for, and no
        // field of a flow. Showing another flow must not touch its check box.
        if (e.Init.pValue != &m_Flags[36]) {
            e.Ctrl.DataToCtrl();
        }
    }
    m_CharEdits[0].Ctrl.DataToCtrl();
    // No flow stands behind the list's end line: its blank flow takes no
    // input, where an edit would be dropped without a word.
    HoldFields(m_Flows.Ctrl.List().GetCurIndex() < 0, m_Flows.Ctrl, &IsFlowListOwnCtrl);
    // Comes last because it reads the timing combo filled above and asks AreFieldsHeld, which
    // HoldFields has just settled.
    OnTiming();
}

void cCharaFlowPage::CommitFlow()
{
    for (auto& e : m_CharCombos) {
        e.Ctrl.CtrlToData();
    }
    // Takes all the checks, the inheritance flag that ShowFlow passes over included, since the
    // user may have changed it.
    for (auto& e : m_Checks) {
        e.Ctrl.CtrlToData();
    }
    m_CharEdits[0].Ctrl.CtrlToData();
    // The sub-lists must be in m_CurFlow before CommitCurrent, which writes m_CurFlow as a whole
    // into the flow list.
    CopyRows(m_CurFlow.m_CondList, m_CondRows);
    CopyRows(m_CurFlow.m_KeyCondList, m_KeyCondRows);
    CopyRows(m_CurFlow.m_CmdList, m_CommandRows);
    m_Flows.Ctrl.List().CommitCurrent();
}

void cCharaFlowPage::OnTiming()
{
    auto* pTiming = FindCtrlById(m_CharCombos, kIdFlowTiming);
    const int32_t timing = pTiming ? pTiming->GetData() : 0;
    // The note is set ahead of the return below, so it also follows the timing of an inherited
    // flow.
    if (cCtrlButton* pNote = FindCtrlById(m_Buttons, kIdFlowNote)) {
        pNote->SetTextF("%s", TimingNote(timing));
    }
    // The group follows a flow's own timing: not an inherited one, nor the
    // blank flow's of the end line.
    if (IsInherited(36) || AreFieldsHeld()) {
        return;
    }
    if (timing != kTimingAlways) {
        if (auto* pGroup = FindCtrlById(m_CharCombos, kIdFlowGroup)) {
            // Only a flow with kTimingAlways keeps a group; any other timing puts it back to 0.
            // This changes just the combo, and the next CommitFlow takes the 0 into the flow.
            pGroup->SelectData(0);
        }
    }
    EnableId(kIdFlowGroup, timing == kTimingAlways);
}

bool cCharaFlowPage::OnPageCommand(uint16_t id, uint16_t code)
{
    // The list helpers take the command in its packed form, so id and code are joined again.
    const WPARAM wParam = MAKEWPARAM(id, code);
    if (m_bDialog && (id == kIdOkButton || id == kIdCancelButton) && code == BN_CLICKED) {
        if (id == kIdOkButton) {
            // Stores while the controls still exist; RunFlowDialog reads m_Work after the window
            // has ended. Cancel skips this and ends with 0.
            Store();
        }
        End(id == kIdOkButton ? IDOK : 0);
        return false;
    }
    // The flow list: another flow shown after every change of it.
    if (id == kIdFlowList || id == kIdFlowInsert || id == kIdFlowDelete) {
        if (id == kIdFlowList && code != LBN_SELCHANGE) {
            // Other notifications of the list change no selection, so they are taken without a
            // commit or a new showing.
            return true;
        }
        if (id == kIdFlowList) {
            // No commit is needed here: the commands that edit a flow's fields end in CommitFlow,
            // so the flow being left is already in the list.
            m_Flows.Ctrl.List().ReadSelection();
        } else if (code == BN_CLICKED) {
            // Saves the edited flow first, as the fetch after the insertion or deletion replaces
            // m_CurFlow.
            CommitFlow();
            if (id == kIdFlowInsert) {
                m_Flows.Ctrl.List().Insert();
            } else if (m_FlowRows.size() <= 1) {
                // The last flow cannot be deleted: with one row left the button only beeps, and
                // the flow is fetched and shown again unchanged.
                MessageBeep(MB_OK);
            } else {
                m_Flows.Ctrl.List().Delete(-1, true);
            }
            m_Flows.Ctrl.List().FetchCurrent();
        }
        ShowFlow();
        return true;
    }
    // Cut, paste and delete can put another row in the current place, so the flow is fetched and
    // shown anew. Committing the controls instead would write the old flow over it.
    if (m_Flows.Ctrl.OnAccelCommand(wParam) || m_Flows.Ctrl.OnMenuCommand(wParam)) {
        m_Flows.Ctrl.List().FetchCurrent();
        ShowFlow();
        return true;
    }
    const bool bClick = code == BN_CLICKED;
    if (id == kIdFlowCondList && code == LBN_SELCHANGE) {
        m_Conds.Ctrl.List().ReadSelection();
    } else if (id == kIdFlowKeyList && code == LBN_SELCHANGE) {
        m_KeyConds.Ctrl.List().ReadSelection();
    } else if (id == kIdFlowCommandList && code == LBN_SELCHANGE) {
        m_Commands.Ctrl.List().ReadSelection();
    } else if ((id == kIdFlowCondInsert && bClick) || (id == kListMenuInsert2 && code == 0)) {
        EditListRecord(m_Conds.Ctrl, m_pSheet->Parts().Hooks.Condition, this, true, false, 1);
    } else if ((id == kIdFlowCondEdit && bClick) || (id == kIdFlowCondList && code == LBN_DBLCLK)) {
        EditListRecord(m_Conds.Ctrl, m_pSheet->Parts().Hooks.Condition, this, false, false, 1);
    } else if (id == kIdFlowCondDelete && bClick) {
        m_Conds.Ctrl.List().Delete(-1, true);
    } else if ((id == kIdFlowKeyInsert && bClick) || (id == kListMenuInsert3 && code == 0)) {
        EditListRecord(m_KeyConds.Ctrl, m_pSheet->Parts().Hooks.KeyCondition, this, true, false, 0);
    } else if ((id == kIdFlowKeyEdit && bClick) || (id == kIdFlowKeyList && code == LBN_DBLCLK)) {
        EditListRecord(m_KeyConds.Ctrl, m_pSheet->Parts().Hooks.KeyCondition, this, false, false, 0);
    } else if (id == kIdFlowKeyDelete && bClick) {
        m_KeyConds.Ctrl.List().Delete(-1, true);
    } else if ((id == kIdFlowCommandInsert && bClick) || (id == kListMenuInsert4 && code == 0)) {
        EditListRecord(m_Commands.Ctrl, m_pSheet->Parts().Hooks.Command, this, true, true, 0);
    } else if ((id == kIdFlowCommandEdit && bClick) || (id == kIdFlowCommandList && code == LBN_DBLCLK)) {
        EditListRecord(m_Commands.Ctrl, m_pSheet->Parts().Hooks.Command, this, false, false, 0);
    } else if (id == kIdFlowCommandDelete && bClick) {
        m_Commands.Ctrl.List().Delete(-1, true);
    } else if (id == kIdFlowTiming && code == CBN_SELCHANGE) {
        OnTiming();
    } else if (!(m_Conds.Ctrl.OnAccelCommand(wParam) || m_Conds.Ctrl.OnMenuCommand(wParam) ||
                 m_KeyConds.Ctrl.OnAccelCommand(wParam) || m_KeyConds.Ctrl.OnMenuCommand(wParam) ||
                 m_Commands.Ctrl.OnAccelCommand(wParam) || m_Commands.Ctrl.OnMenuCommand(wParam))) {
        // A flow control changed (or nothing of the flow's).
    }
    // Every branch that has not returned ends here, so a change in a sub-list or a control reaches
    // the flow list at once. The last test above runs the sub-lists' own commands inside its
    // condition, hence its empty body.
    CommitFlow();
    return true;
}

void cCharaFlowPage::Draw()
{
    DrawPreviews(m_Work);
}

INT_PTR RunFlowDialog(cWindow* pParent, const sEntityParts& parts, cEdFlowVector& flows, bool bFixedId,
                      int32_t fixedId)
{
    // Page and session work on a character, so the bare flows are wrapped in a temporary one. The
    // caller's vector is written only after OK.
    cEdChara holder;
    holder.m_FlowList = flows;
    GiveFirstFlow(holder);
    if (bFixedId) {
        // Covers the flows already there, also those never selected in the dialog; ShowFlow sees
        // to the ones inserted later.
        for (cEdFlow& flow : holder.m_FlowList) {
            flow.m_Id = static_cast<uint8_t>(fixedId);
        }
    }
    // The page works in a session of its own on the holder (no browsing,
    // no commit); the editing state is left as it was.
    cCurrentStage& current = parts.Editor.Doc().Current;
    // These values are put back at the end. The editing state is about to be set up on the local
    // holder, and must not refer to it once this function has returned.
    const int32_t context = current.m_EditContext;
    cEdChara* const pTarget = current.m_pEditChara;
    sDataEditorMemory& memory = parts.Memory;
    const eDataEditor editor = memory.Current;
    const bool bItemFlows = memory.bItemFlows;
    memory.bItemFlows = true;
    BeginDefaultEdit(current, holder);
    INT_PTR result = 0;
    {
        // The inner block destroys page and session before the saved values are put back, so
        // nothing they do on closing can overwrite them.
        cEntitySheet<cEdChara> session(pParent, parts, "");
        cCharaFlowPage page(pParent, &parts.Editor.App, &session);
        page.UseAsDialog(bFixedId, fixedId);
        // The page edits this copy, and the result is read from it again, not from holder.
        page.m_Work = holder;
        result = page.DoModal(0);
        if (result == IDOK) {
            flows = page.m_Work.m_FlowList;
        }
    }
    current.m_EditContext = context;
    current.m_pEditChara = pTarget;
    // The page's session made itself the current editor: the item's sheet
    // is it again.
    memory.Current = editor;
    memory.bItemFlows = bItemFlows;
    return result;
}
