/*
 * Tests set m_bWithText, m_Text and m_OnInit before the dialog is created, because OnInitDialog
 * reads them while it runs, and look at the counters and lists afterwards.
 */
#pragma once
// A dialog of the test template (a multi-line edit, OK and Cancel) that records
// what reaches it.

#include <functional>
#include <vector>

#include "framework/win32/CtrlText.h"
#include "framework/win32/Dialog.h"
#include "TestDialogsIds.h"

class cTestDialog : public cDialog {
public:
    using cDialog::cDialog;
    explicit cTestDialog(cApp* pApp, uint16_t templateId = kTestDialogTemplate) : cDialog(templateId, nullptr, 0, pApp) {}

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override { ++m_Draws; }
    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    bool m_bWithText = false;
    std::string m_Text;
    cCtrlTextInit m_TextInit;
    cCtrlText m_Edit;
    int m_Inits = 0;
    int m_Draws = 0;
    std::vector<int> m_Commands;
    std::vector<WPARAM> m_Keys;
    // Runs late in OnInitDialog, when m_Edit has been created if asked for but m_bReady is not yet
    // set; an empty function is skipped.
    std::function<void(cTestDialog&)> m_OnInit;
};
