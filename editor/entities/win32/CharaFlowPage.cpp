#include "editor/entities/win32/CharaFlowPage.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/entities/FlowText.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

enum : uint16_t {
    kFlowList = 1082,
    kFlowInsert = 1066,
    kFlowDelete = 1067,
    kId = 1096,
    kTiming = 1089,
    kGroup = 1097,
    kTestOnly = 1416,
    kCondList = 1086,
    kCondInsert = 1083,
    kCondEdit = 1084,
    kCondDelete = 1085,
    kJudge = 1087,
    kLatch = 1088,
    kKeyList = 1094,
    kKeyInsert = 1091,
    kKeyEdit = 1092,
    kKeyDelete = 1093,
    kKeyEase = 1081,
    kKeyEaseSpin = 1090,
    kKeyRepeat = 1433,
    kCommandList = 1095,
    kCommandInsert = 1068,
    kCommandEdit = 1070,
    kCommandDelete = 1069,
    kNote = 1417,
    kPreview = 1060,
    kCondInsertMenu = 40106,
    kKeyInsertMenu = 40111,
    kCommandInsertMenu = 40119,
};

void FlowRow(std::string& text, int32_t, const cEdFlow& flow)
{
    text = FlowLine(flow);
}

void CondRow(std::string& text, int32_t, const cEdCond& cond)
{
    text = CondText(cond, DataPageCondNames());
}

void KeyRow(std::string& text, int32_t, const cEdKeyCond& keyCond)
{
    text = KeyCondText(keyCond);
}

void CommandRow(std::string& text, int32_t, const cEdCommand& command)
{
    text = CommandRowText(command, false);
}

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
    cEdFlow& f = m_CurFlow;
    AddCombo(kId, Byte(&f.m_Id), FlowIdNames.Names());
    AddCombo(kTiming, Byte(&f.m_Trigger), TriggerNames.Names());
    AddCombo(kGroup, Byte(&f.m_Group), FlowGroupNames.Names());
    AddCombo(kJudge, Byte(&f.m_CondJudge), CondJudgeNames.Names());
    AddCheck(kTestOnly, &f.m_TestOnly);
    AddCheck(kLatch, &f.m_CondLatch);
    AddCheck(kKeyRepeat, &f.m_KeyRepeat);
    AddEdit<char>(m_CharEdits, kKeyEase, Byte(&f.m_KeyEase), 0, 10, kKeyEaseSpin);
    AddButtons({kFlowInsert, kFlowDelete, kCondInsert, kCondEdit, kCondDelete, kKeyInsert, kKeyEdit, kKeyDelete,
                kCommandInsert, kCommandEdit, kCommandDelete, kNote});
    AddPictures({kPreview});
    m_Flows.Init.Set(kFlowList, &m_FlowSource, &m_FlowRows, &m_CurFlow, true, &FlowRow, true, 1, 999, 0, true, false);
    m_Conds.Init.Set(kCondList, nullptr, &m_CondRows, nullptr, true, &CondRow, false, 0, 99, 0, true, false);
    m_KeyConds.Init.Set(kKeyList, nullptr, &m_KeyCondRows, nullptr, true, &KeyRow, false, 0, 99, 0, true, false);
    m_Commands.Init.Set(kCommandList, nullptr, &m_CommandRows, nullptr, true, &CommandRow, false, 0, 999, 0, true,
                        false);
}

void cCharaFlowPage::UseAsDialog(bool bFixedId, int32_t fixedId)
{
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
        ShowWindow(GetDlgItem(m_hWnd, kPreview), SW_HIDE);
    }
}

void cCharaFlowPage::ApplyRules()
{
    cCharaPage::ApplyRules();
    if (m_bDialog) {
        EnableId(1024, false);
    }
    if (m_bFixedId) {
        EnableId(kId, false);
    }
}

void cCharaFlowPage::AttachControls()
{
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
    m_Flows.Ctrl.SetupCommands(108, 115, kCmdModeDelete, 1);
    m_Conds.Ctrl.SetAccelIds(110, {40019, 40012, 40017, 0, 0, 0, 40035});
    m_Conds.Ctrl.SetMenuIds(116, {40103, 40104, 40105, 0, 0, 0, 40107});
    m_KeyConds.Ctrl.SetAccelIds(109, {40029, 40022, 40027, 0, 0, 0, 40037});
    m_KeyConds.Ctrl.SetMenuIds(117, {40108, 40109, 40110, 0, 0, 0, 40112});
    m_Commands.Ctrl.SetAccelIds(112, {40098, 40091, 40096, 0, 0, 0, 40102});
    m_Commands.Ctrl.SetMenuIds(177, {40115, 40116, 40117, 0, 0, 0, 40120});
    sDataEditorMemory& memory = DataEditorMemory();
    m_Flows.Ctrl.List().SetClipboard(memory.FlowClipboard);
    m_Conds.Ctrl.List().SetClipboard(memory.FlowCondClipboard);
    m_KeyConds.Ctrl.List().SetClipboard(memory.KeyCondClipboard);
    m_Commands.Ctrl.List().SetClipboard(memory.CommandClipboard);
}

void cCharaFlowPage::OnDestroyPage()
{
    sDataEditorMemory& memory = DataEditorMemory();
    memory.FlowClipboard = m_Flows.Ctrl.List().Clipboard();
    memory.FlowCondClipboard = m_Conds.Ctrl.List().Clipboard();
    memory.KeyCondClipboard = m_KeyConds.Ctrl.List().Clipboard();
    memory.CommandClipboard = m_Commands.Ctrl.List().Clipboard();
}

void cCharaFlowPage::LoadLists()
{
    CopyRows(m_FlowSource, m_Work.m_FlowList);
    if (m_FlowSource.empty()) {
        m_FlowSource.push_back(cEdFlow());
    }
}

void cCharaFlowPage::StoreLists()
{
    if (!m_Flows.Ctrl.m_hWnd) {
        return;
    }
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
    m_Flows.Ctrl.List().FetchCurrent();
    ShowFlow();
}

void cCharaFlowPage::ShowFlow()
{
    if (m_bFixedId) {
        m_CurFlow.m_Id = static_cast<uint8_t>(m_FixedId);
    }
    CopyRows(m_CondRows, m_CurFlow.m_CondList);
    CopyRows(m_KeyCondRows, m_CurFlow.m_KeyCondList);
    CopyRows(m_CommandRows, m_CurFlow.m_CmdList);
    for (cListCtrlBase* pList : {static_cast<cListCtrlBase*>(&m_Conds.Ctrl), static_cast<cListCtrlBase*>(&m_KeyConds.Ctrl),
                                 static_cast<cListCtrlBase*>(&m_Commands.Ctrl)}) {
        pList->Model().Refresh();
        pList->Model().SetCurIndex(0, true);
    }
    for (auto& e : m_CharCombos) {
        e.Ctrl.DataToCtrl();
    }
    for (auto& e : m_Checks) {
        if (e.Init.pValue != &m_Flags[36]) {
            e.Ctrl.DataToCtrl();
        }
    }
    m_CharEdits[0].Ctrl.DataToCtrl();
    OnTiming();
}

void cCharaFlowPage::CommitFlow()
{
    for (auto& e : m_CharCombos) {
        e.Ctrl.CtrlToData();
    }
    for (auto& e : m_Checks) {
        e.Ctrl.CtrlToData();
    }
    m_CharEdits[0].Ctrl.CtrlToData();
    CopyRows(m_CurFlow.m_CondList, m_CondRows);
    CopyRows(m_CurFlow.m_KeyCondList, m_KeyCondRows);
    CopyRows(m_CurFlow.m_CmdList, m_CommandRows);
    m_Flows.Ctrl.List().CommitCurrent();
}

void cCharaFlowPage::OnTiming()
{
    auto* pTiming = FindCtrlById(m_CharCombos, kTiming);
    const int32_t timing = pTiming ? pTiming->GetData() : 0;
    if (cCtrlButton* pNote = FindCtrlById(m_Buttons, kNote)) {
        pNote->SetTextF("%s", TimingNote(timing));
    }
    if (IsInherited(36)) {
        return;
    }
    if (timing != kTimingAlways) {
        if (auto* pGroup = FindCtrlById(m_CharCombos, kGroup)) {
            pGroup->SelectData(0);
        }
    }
    EnableId(kGroup, timing == kTimingAlways);
}

bool cCharaFlowPage::OnPageCommand(uint16_t id, uint16_t code)
{
    const WPARAM wParam = MAKEWPARAM(id, code);
    if (m_bDialog && (id == kIdOkButton || id == kIdCancelButton) && code == BN_CLICKED) {
        if (id == kIdOkButton) {
            Store();
        }
        End(id == kIdOkButton ? IDOK : 0);
        return false;
    }
    // The flow list: another flow shown after every change of it.
    if (id == kFlowList || id == kFlowInsert || id == kFlowDelete) {
        if (id == kFlowList && code != LBN_SELCHANGE) {
            return true;
        }
        if (id == kFlowList) {
            m_Flows.Ctrl.List().ReadSelection();
        } else if (code == BN_CLICKED) {
            CommitFlow();
            if (id == kFlowInsert) {
                m_Flows.Ctrl.List().Insert();
            } else if (m_FlowRows.size() <= 1) {
                MessageBeep(MB_OK);
            } else {
                m_Flows.Ctrl.List().Delete(-1, true);
            }
            m_Flows.Ctrl.List().FetchCurrent();
        }
        ShowFlow();
        return true;
    }
    if (m_Flows.Ctrl.OnAccelCommand(wParam) || m_Flows.Ctrl.OnMenuCommand(wParam)) {
        m_Flows.Ctrl.List().FetchCurrent();
        ShowFlow();
        return true;
    }
    const bool bClick = code == BN_CLICKED;
    if (id == kCondList && code == LBN_SELCHANGE) {
        m_Conds.Ctrl.List().ReadSelection();
    } else if (id == kKeyList && code == LBN_SELCHANGE) {
        m_KeyConds.Ctrl.List().ReadSelection();
    } else if (id == kCommandList && code == LBN_SELCHANGE) {
        m_Commands.Ctrl.List().ReadSelection();
    } else if ((id == kCondInsert && bClick) || (id == kCondInsertMenu && code == 0)) {
        EditListRecord(m_Conds.Ctrl, EntityHooks().Condition, this, true, false, 1);
    } else if ((id == kCondEdit && bClick) || (id == kCondList && code == LBN_DBLCLK)) {
        EditListRecord(m_Conds.Ctrl, EntityHooks().Condition, this, false, false, 1);
    } else if (id == kCondDelete && bClick) {
        m_Conds.Ctrl.List().Delete(-1, true);
    } else if ((id == kKeyInsert && bClick) || (id == kKeyInsertMenu && code == 0)) {
        EditListRecord(m_KeyConds.Ctrl, EntityHooks().KeyCondition, this, true, false, 0);
    } else if ((id == kKeyEdit && bClick) || (id == kKeyList && code == LBN_DBLCLK)) {
        EditListRecord(m_KeyConds.Ctrl, EntityHooks().KeyCondition, this, false, false, 0);
    } else if (id == kKeyDelete && bClick) {
        m_KeyConds.Ctrl.List().Delete(-1, true);
    } else if ((id == kCommandInsert && bClick) || (id == kCommandInsertMenu && code == 0)) {
        EditListRecord(m_Commands.Ctrl, EntityHooks().Command, this, true, true, 0);
    } else if ((id == kCommandEdit && bClick) || (id == kCommandList && code == LBN_DBLCLK)) {
        EditListRecord(m_Commands.Ctrl, EntityHooks().Command, this, false, false, 0);
    } else if (id == kCommandDelete && bClick) {
        m_Commands.Ctrl.List().Delete(-1, true);
    } else if (id == kTiming && code == CBN_SELCHANGE) {
        OnTiming();
    } else if (!(m_Conds.Ctrl.OnAccelCommand(wParam) || m_Conds.Ctrl.OnMenuCommand(wParam) ||
                 m_KeyConds.Ctrl.OnAccelCommand(wParam) || m_KeyConds.Ctrl.OnMenuCommand(wParam) ||
                 m_Commands.Ctrl.OnAccelCommand(wParam) || m_Commands.Ctrl.OnMenuCommand(wParam))) {
        // A flow control changed (or nothing of the flow's).
    }
    CommitFlow();
    return true;
}

void cCharaFlowPage::Draw()
{
    DrawPreviews(m_Work);
}

INT_PTR RunFlowDialog(cWindow* pParent, cApp* pApp, sStageDocument& doc, cEdFlowVector& flows, bool bFixedId,
                      int32_t fixedId)
{
    cEdChara holder;
    holder.m_FlowList = flows;
    GiveFirstFlow(holder);
    if (bFixedId) {
        for (cEdFlow& flow : holder.m_FlowList) {
            flow.m_Id = static_cast<uint8_t>(fixedId);
        }
    }
    // The page works in a session of its own on the holder (no browsing,
    // no commit); the editing state is left as it was.
    cCurrentStage& current = doc.Current;
    const int32_t context = current.m_EditContext;
    cEdChara* const pTarget = current.m_pEditChara;
    sDataEditorMemory& memory = DataEditorMemory();
    const eDataEditor editor = memory.Current;
    const bool bItemFlows = memory.bItemFlows;
    memory.bItemFlows = true;
    BeginDefaultEdit(current, holder);
    INT_PTR result = 0;
    {
        cEntitySheet<cEdChara> session(pParent, pApp, doc, "");
        cCharaFlowPage page(pParent, pApp, &session);
        page.UseAsDialog(bFixedId, fixedId);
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
