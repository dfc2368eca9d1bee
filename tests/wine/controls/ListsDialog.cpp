/*
 * Holds two lists of one-letter records and logs what they report, so that tests can compare
 * results as short strings. Each WM_COMMAND is logged first if it carries a list's id, then goes
 * to the base class, then to both lists, and SyncLists ends the round. A script, if given, starts
 * by a posted message once initialisation is done.
 */
#include "ListsDialog.h"

#include "controls/ListCommandsIds.h"

namespace {

void NameText(std::string& text, int32_t, const cNameRecord& record)
{
    text = record.m_Name;
}

cNameRecordVector Records(const std::string& names)
{
    cNameRecordVector records(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Each byte becomes one record: "ABCD" gives four records, and an empty string gives none.
        // Multibyte names would be split.
        records[i].m_Name = std::string(1, names[i]);
    }
    return records;
}

}  // namespace

cListsDialog::cListsDialog(cApp* pApp, bool bSetUp, const std::string& tableNames, const std::string& childNames)
    : cDialog(kListsTemplate, nullptr, 0, pApp), m_bSetUp(bSetUp), m_Table(Records(tableNames)),
      m_Children(Records(childNames))
{
    m_TableList.Init.Set(kTableListId, nullptr, &m_Table, nullptr, NameText,
                         {.bExtended = true, .MaxCount = 99, .bEndLine = true});
    m_ChildList.Init.Set(kChildListId, nullptr, &m_Children, nullptr, NameText,
                         {.bExtended = true, .MaxCount = 99, .bEndLine = true});
}

std::string cListsDialog::Names(const cNameRecordVector& records)
{
    std::string names;
    for (const cNameRecord& record : records) {
        names += record.m_Name.empty() ? "." : record.m_Name;
    }
    return names;
}

void cListsDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_TableList);
    AttachList(this, m_ChildList);
    if (m_bSetUp) {
        Table().SetupCommands(kListAccelClear1, kListPopupClear1, kCmdModeClear, 1);
        Children().SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    }
    UpdateControls();
    m_bReady = true;
    if (m_Script) {
        // Posted rather than called, so the script runs from the dialog's message loop after this
        // handler has returned.
        PostMessageW(m_hWnd, kRunScript, 0, 0);
    }
}

void cListsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == kTableListId || id == kChildListId) {
        // Logged before the base class and the lists act on the message, so the table line is the
        // one current on arrival.
        m_Heard.push_back({id, HIWORD(wParam), Table().Model().m_Cur});
    }
    cDialog::OnCommand(wParam, lParam);
    for (cListCtrlBase* pList : {static_cast<cListCtrlBase*>(&Table()), static_cast<cListCtrlBase*>(&Children())}) {
        if (!pList->OnAccelCommand(wParam)) {
            pList->OnMenuCommand(wParam);
        }
    }
    if (LOWORD(wParam) == kIdCancelButton) {
        End(0);
    }
    SyncLists();
}

INT_PTR cListsDialog::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cDialog::OnMessage(hWnd, msg, wParam, lParam);
    if (msg == kRunScript && m_Script) {
        // m_bReady turns true only after both lists are attached; earlier messages are not taken
        // for right clicks.
        m_Script();
    } else if (m_bReady && IsRightClick()) {
        m_Menus += OfferRightClick(*this, m_MenuPos, {&Table(), &Children()}) ? 1 : 0;
    }
    return result;
}
