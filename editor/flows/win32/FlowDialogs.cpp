/*
 * Lets the user choose the kind of a condition or command and then edit the record in the dialog
 * of that kind. A Run function opens a chooser modally; a click on one of its buttons writes the
 * kind into the caller's record, makes a form for it and runs the form's dialog through
 * RunKindDialog. The result of that dialog is also the chooser's result. An existing record skips
 * the choice: OnInitDialog sends the click itself. The key condition opens its dialog directly,
 * without a chooser. Records are edited through pointers and must outlive the dialogs.
 */
#include "editor/flows/win32/FlowDialogs.h"

#include <new>

#include "data/files/ProjectPaths.h"
#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/CondForms.h"
#include "editor/flows/KeyCondForm.h"
#include "framework/DeleteAndNull.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"

namespace {


// A failed allocation gives null instead of an exception; RunKindDialog tests for it. The dialog
// takes over the form, and the caller owns the dialog.
template <class D>
cFlowFormDlg* NewDialog(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent, cApp* pApp,
                        cCtrl* pOwnerCtrl)
{
    return new (std::nothrow) D(std::move(pForm), windows, pParent, pApp, pOwnerCtrl);
}

// Runs a dialog modally and deletes it; 0 (after the out-of-memory path)
// when it could not be made.
template <class D>
INT_PTR RunModal(D* pDialog)
{
    if (!pDialog) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR result = pDialog->DoModal(0);
    delete pDialog;
    return result;
}

std::vector<uint16_t> ChooserButtonIds(const cCmdChooserTable& table)
{
    std::vector<uint16_t> ids;
    // Entry 0 is skipped because ChooserEntryOfButton uses 0 to say that a button belongs to no
    // entry.
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        ids.push_back(table[static_cast<size_t>(k)].ButtonId);
    }
    return ids;
}

}  // namespace

cFlowFormDlg* NewKindDialog(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent,
                            cApp* pApp, cCtrl* pOwnerCtrl)
{
    if (!pForm) {
        return nullptr;
    }
    // The template id is read before the form is moved into the dialog. The two list macros expand
    // to one case per dialog class, so a class missing from them ends in default with null.
    switch (pForm->TemplateId()) {
#define MQ_NEW_DIALOG(name, code)                                                                            \
    case code: return NewDialog<name>(std::move(pForm), windows, pParent, pApp, pOwnerCtrl);
        MQ_COND_DIALOGS(MQ_NEW_DIALOG)
        MQ_COMMAND_DIALOGS(MQ_NEW_DIALOG)
#undef MQ_NEW_DIALOG
    case kKeyCondTemplate:
        return NewDialog<cKeyCondDlg>(std::move(pForm), windows, pParent, pApp, pOwnerCtrl);
    default:
        return nullptr;
    }
}

// The result holds pointers into project and to lastStatus, so both must outlive it and the copies
// that choosers keep. Windows is not filled in here, nor are the form services, which the form
// dialog sets later.
sFlowEditing EditorFlowEditing(cProjectData& project, int32_t& lastStatus, eFlowOwner owner)
{
    sFlowEditing editing;
    editing.Env.pDatabase = &project.m_Database;
    editing.Env.pCommonNames = &project.m_VarNames;
    editing.Env.pStageNames = &project.m_Stage.m_VarNames;
    editing.Env.pCommon = &project.m_Palette;
    editing.Env.pStage = &project.m_Stage;
    editing.Env.CommonNamesPath = DataPath(kPathGValInfo);
    editing.Env.Owner = owner;
    editing.Env.pLastStatus = &lastStatus;
    return editing;
}

cChooserDlg::cChooserDlg(uint16_t templateId, const sEditContext& request, const sFlowEditing& editing,
                         cWindow* pParent, cApp* pApp, cCtrl* pPlace)
    : cDialog(templateId, pParent, 1, pApp, pPlace, true), m_Request(request), m_Editing(editing), m_pPlace(pPlace)
{
}

cChooserDlg::~cChooserDlg()
{
    DeleteAndNull(m_pOpen);
}

INT_PTR cChooserDlg::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
    if (result) {
        Draw();
    }
    return result;
}

// The lists of the page under the chooser follow what its dialogs did.
void cChooserDlg::Draw()
{
    if (m_pParentWnd) {
        m_pParentWnd->SyncLists();
    } else {
        DebugBoxF("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
    }
}

void cChooserDlg::AttachChooserButtons(const std::vector<uint16_t>& ids)
{
    if (HWND hDecoration = GetDlgItem(m_hWnd, kIdFlowDecoration)) {
        ShowWindow(hDecoration, SW_HIDE);
    }
    m_ButtonCtrls.clear();
    for (uint16_t id : ids) {
        m_ButtonCtrls.emplace_back();
        m_ButtonCtrls.back().Init.Set(id);
    }
    AttachButtons(this, m_ButtonCtrls);
}

cCtrlButton* cChooserDlg::Button(uint16_t id)
{
    return FindCtrlById(m_ButtonCtrls, id);
}

void cChooserDlg::ClickSelf(uint16_t buttonId)
{
    cCtrlButton* pButton = Button(buttonId);
    // SendMessage returns after OnCommand has finished, so the whole dialog of the kind runs
    // inside this call, while the chooser is still in OnInitDialog.
    SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(pButton ? pButton->m_hWnd : nullptr));
}

// Runs one dialog at a time on top of the chooser. A null from NewKindDialog gives 0, the same
// code as a cancelled dialog.
INT_PTR cChooserDlg::RunKindDialog(std::unique_ptr<cFlowForm> pForm)
{
    DeleteAndNull(m_pOpen);
    m_pOpen = NewKindDialog(std::move(pForm), m_Editing.Windows, this, m_pApp, m_pPlace);
    if (!m_pOpen) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR result = m_pOpen->DoModal(0);
    DeleteAndNull(m_pOpen);
    return result;
}

cCondSelectDlg::cCondSelectDlg(const sEditContext& request, const sFlowEditing& editing, cWindow* pParent,
                               cApp* pApp, cCtrl* pPlace)
    : cChooserDlg(kCondChooserTemplate, request, editing, pParent, pApp, pPlace)
{
}

void cCondSelectDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    std::vector<uint16_t> ids;
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        ids.push_back(CondKindEntries[kind].ButtonId);
    }
    AttachChooserButtons(ids);
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        if (cCtrlButton* pButton = Button(CondKindEntries[kind].ButtonId)) {
            pButton->SetText(CondKindNames.Name(kind));
            pButton->Enable(CondKindOffered(kind, m_Request.OwnerFlag != 0, m_Editing.Env));
        }
    }
    UpdateControls();
    const auto* pCond = static_cast<const cEdCond*>(m_Request.pRecord);
    if (!m_Request.bNew && pCond) {
        // The stored kind is checked before it indexes the table. A kind out of range is logged,
        // and one without a button is passed over; in both cases the chooser stays open for a
        // choice.
        if (pCond->m_Kind < kCondKindCount) {
            if (CondKindEntries[pCond->m_Kind].ButtonId) {
                ClickSelf(CondKindEntries[pCond->m_Kind].ButtonId);
            }
        } else {
            ReportLog("データ修正 : condition kind %d is out of range, opened as 0", pCond->m_Kind);
        }
    }
    m_bReady = true;
}

void cCondSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDCANCEL) {
        End(0);
        return;
    }
    const int32_t kind = CondKindOfButton(LOWORD(wParam));
    // Other controls, notifications that are not clicks and a request without a record are
    // ignored.
    if (kind == 0 || HIWORD(wParam) != BN_CLICKED || !m_Request.pRecord) {
        return;
    }
    // The kind goes in before the form is made, because the form works on the same record. End
    // then closes the chooser even if the inner dialog returned 0.
    static_cast<cEdCond*>(m_Request.pRecord)->m_Kind = static_cast<uint8_t>(kind);
    End(MakeCondDlg(kind));
}

INT_PTR cCondSelectDlg::MakeCondDlg(int32_t kind)
{
    // 1 is the value of IDOK, so the list sees a stored record although no dialog was shown; the
    // kind has been written by then.
    if (m_Editing.Env.Owner == eFlowOwner::None) {
        return 1;
    }
    return RunKindDialog(
        MakeCondForm(kind, *static_cast<cEdCond*>(m_Request.pRecord), m_Request.bNew, m_Editing.Env));
}

// The table number picks the dialog template and is later written to the command, since a kind is
// an index into one of the tables.
cCommandSelectDlg::cCommandSelectDlg(int32_t table, const sEditContext& request, const sFlowEditing& editing,
                                     cWindow* pParent, cApp* pApp, cCtrl* pPlace)
    : cChooserDlg(table == 0 ? kCommandChooserTemplate : kItemCommandChooserTemplate, request, editing, pParent,
                  pApp, pPlace),
      m_Table(table)
{
}

cCommandSelectDlg::cCommandSelectDlg(const sEditContext& request, const sFlowEditing& editing, cWindow* pParent,
                                     cApp* pApp, cCtrl* pPlace)
    : cCommandSelectDlg(0, request, editing, pParent, pApp, pPlace)
{
}

void cCommandSelectDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    const cCmdChooserTable& table = CommandChooserTable(m_Table);
    AttachChooserButtons(ChooserButtonIds(table));
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        const sCmdChooserEntry& entry = table[static_cast<size_t>(k)];
        if (cCtrlButton* pButton = Button(entry.ButtonId)) {
            // A Code of 0 marks a slot without a command. Its button is hidden and not just left
            // without text.
            if (entry.Code != 0) {
                pButton->SetText(CommandName(m_Table, k));
            } else {
                pButton->Show(false);
            }
        }
    }
    UpdateControls();
    const auto* pCmd = static_cast<const cEdCommand*>(m_Request.pRecord);
    if (!m_Request.bNew && pCmd) {
        const int32_t kind = ExistingCommandKind(*pCmd);
        // The kind must be a slot with a Code, since the button of an empty slot is hidden;
        // otherwise the chooser waits for a choice.
        if (kind > 0 && kind < kChooserEntryCount && table[static_cast<size_t>(kind)].Code != 0) {
            ClickSelf(table[static_cast<size_t>(kind)].ButtonId);
        }
    }
    m_bReady = true;
}

void cCommandSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDCANCEL) {
        End(0);
        return;
    }
    const cCmdChooserTable& table = CommandChooserTable(m_Table);
    const int32_t entry = ChooserEntryOfButton(table, LOWORD(wParam));
    if (entry == 0 || HIWORD(wParam) != BN_CLICKED || !m_Request.pRecord) {
        return;
    }
    auto* pCmd = static_cast<cEdCommand*>(m_Request.pRecord);
    // Table and entry go in together: the entry number has meaning only within its table. The
    // entry's Code, not its number, selects the form.
    pCmd->m_Table = static_cast<uint8_t>(m_Table);
    pCmd->m_Kind = static_cast<uint8_t>(entry);
    End(MakeCommandDlg(table[static_cast<size_t>(entry)].Code));
}

INT_PTR cCommandSelectDlg::MakeCommandDlg(uint16_t code)
{
    return RunKindDialog(
        MakeCommandForm(code, *static_cast<cEdCommand*>(m_Request.pRecord), m_Request.bNew, m_Editing.Env));
}

cItemCommandSelectDlg::cItemCommandSelectDlg(const sEditContext& request, const sFlowEditing& editing,
                                             cWindow* pParent, cApp* pApp, cCtrl* pPlace)
    : cCommandSelectDlg(1, request, editing, pParent, pApp, pPlace)
{
}

INT_PTR cItemCommandSelectDlg::MakeCommandDlg(uint16_t code)
{
    // Without an item owner no form is run, and 1 reads as IDOK to the list.
    if (m_Editing.Env.Owner != eFlowOwner::Item) {
        return 1;
    }
    return cCommandSelectDlg::MakeCommandDlg(code);
}

INT_PTR RunCondChooser(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                       cCtrl* pPlace)
{
    return RunModal(new (std::nothrow) cCondSelectDlg(request, editing, pPage, pApp, pPlace));
}

INT_PTR RunKeyCondDialog(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                         cCtrl* pPlace)
{
    auto* pKeyCond = static_cast<cEdKeyCond*>(request.pRecord);
    // Tested here because the record is dereferenced at once; the choosers do their own test in
    // OnCommand.
    if (!pKeyCond) {
        return 0;
    }
    return RunModal(
        new (std::nothrow) cKeyCondDlg(MakeKeyCondForm(*pKeyCond, editing.Env), editing.Windows, pPage, pApp, pPlace));
}

INT_PTR RunCommandChooser(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                          cCtrl* pPlace)
{
    return RunModal(new (std::nothrow) cCommandSelectDlg(request, editing, pPage, pApp, pPlace));
}

INT_PTR RunItemCommandChooser(cWindow* pPage, cApp* pApp, const sEditContext& request,
                              const sFlowEditing& editing, cCtrl* pPlace)
{
    return RunModal(new (std::nothrow) cItemCommandSelectDlg(request, editing, pPage, pApp, pPlace));
}
