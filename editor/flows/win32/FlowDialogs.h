#pragma once
// The dialogs that the data editors' lists open on one record: the
// condition kind chooser (170), the key condition dialog (204), the
// flow-command chooser (205) and the item-command chooser (216), each
// running the dialog of the record's kind. Every dialog edits the list's
// record in place and ends with IDOK (stored) or 0.
//
// A list opens them through the entry points below.

#include "controls/EditContext.h"
#include "editor/flows/FlowsIds.h"
#include "editor/flows/win32/KindDialogs.h"
#include "editor/stage/ProjectData.h"

// The editing state of the editor's project (database, names, palettes, the
// stage being edited) for records of an owner's editor; the status kind
// chosen last is kept in lastStatus for the editor's run.
sFlowEditing EditorFlowEditing(cProjectData& project, int32_t& lastStatus, eFlowOwner owner);

// Entry points of the data editors' pages: a chooser (or the key condition
// dialog) on the record of request, the page as parent, placed by its list
// (pPlace). The end code of the dialog of the record's kind: IDOK when it
// stored, 0 otherwise.
INT_PTR RunCondChooser(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                       cCtrl* pPlace);
INT_PTR RunKeyCondDialog(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                         cCtrl* pPlace);
INT_PTR RunCommandChooser(cWindow* pPage, cApp* pApp, const sEditContext& request, const sFlowEditing& editing,
                          cCtrl* pPlace);
INT_PTR RunItemCommandChooser(cWindow* pPage, cApp* pApp, const sEditContext& request,
                              const sFlowEditing& editing, cCtrl* pPlace);

// What the choosers share: the request and editing state, the placing
// list, the buttons, the dialog of the chosen kind while it runs, and
// after every handled message the redraw of the parent's lists.
class cChooserDlg : public cDialog {
public:
    cChooserDlg(uint16_t templateId, const sEditContext& request, const sFlowEditing& editing, cWindow* pParent,
                cApp* pApp, cCtrl* pPlace);
    ~cChooserDlg() override;

    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

protected:
    // Attaches one button per id (0: none) and hides the decoration.
    void AttachChooserButtons(const std::vector<uint16_t>& ids);
    cCtrlButton* Button(uint16_t id);
    // Clicks a button of the chooser itself (the shortcut of an existing
    // record).
    void ClickSelf(uint16_t buttonId);
    // Runs the dialog of the form's template on this chooser, placed by the
    // list, deletes it and returns its end code.
    INT_PTR RunKindDialog(std::unique_ptr<cFlowForm> pForm);

    sEditContext m_Request;
    sFlowEditing m_Editing;
    cCtrl* m_pPlace;
    cFlowFormDlg* m_pOpen = nullptr;
    cCtrlEntryVector<cCtrlButton> m_ButtonCtrls;
};

class cCondSelectDlg : public cChooserDlg {
public:
    cCondSelectDlg(const sEditContext& request, const sFlowEditing& editing, cWindow* pParent, cApp* pApp,
                   cCtrl* pPlace);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The dialog of a kind on the condition; 1 without one when no data
    // editor is open.
    INT_PTR MakeCondDlg(int32_t kind);
};

// The flow-command chooser (table 0) and the item-command chooser
// (table 1).
class cCommandSelectDlg : public cChooserDlg {
public:
    cCommandSelectDlg(const sEditContext& request, const sFlowEditing& editing, cWindow* pParent, cApp* pApp,
                      cCtrl* pPlace);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    cCommandSelectDlg(int32_t table, const sEditContext& request, const sFlowEditing& editing, cWindow* pParent,
                      cApp* pApp, cCtrl* pPlace);
    // The dialog of a command code on the command.
    virtual INT_PTR MakeCommandDlg(uint16_t code);

    int32_t m_Table;
};

class cItemCommandSelectDlg : public cCommandSelectDlg {
public:
    cItemCommandSelectDlg(const sEditContext& request, const sFlowEditing& editing, cWindow* pParent,
                          cApp* pApp, cCtrl* pPlace);

protected:
    // 1 without a dialog when no item data sheet is open.
    INT_PTR MakeCommandDlg(uint16_t code) override;
};
