#pragma once
// A dialog with two record lists of names as a database page has them: a
// table whose Delete clears (command mode 0) and a list of child records
// whose Delete deletes (mode 1), both of command-set type 1, with an edit
// box beside them. Every command goes to both lists; a right click is
// offered to the table first. Set up or not, as the test asks.

#include <functional>
#include <ostream>
#include <vector>

#include "controls/win32/CtrlEntry.h"
#include "ControlsTestIds.h"

constexpr UINT kRunScript = WM_APP + 1;

class cListsDialog : public cDialog {
public:
    cListsDialog(cApp* pApp, bool bSetUp, const std::string& tableNames, const std::string& childNames);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
    cCtrlList<cNameRecord>& Table() { return m_TableList.Ctrl; }
    cCtrlList<cNameRecord>& Children() { return m_ChildList.Ctrl; }
    // The names of a list's records, one letter each ("." for a cleared one).
    static std::string Names(const cNameRecordVector& records);

    bool m_bSetUp;
    cNameRecordVector m_Table;
    cNameRecordVector m_Children;
    cCtrlEntry<cCtrlList<cNameRecord>> m_TableList;
    cCtrlEntry<cCtrlList<cNameRecord>> m_ChildList;
    // What a list told the dialog, and the table's current line then.
    struct sHeard {
        int Id;
        int Code;
        int32_t TableLine;
        bool operator==(const sHeard&) const = default;
    };
    std::vector<sHeard> m_Heard;
    int m_Menus = 0;                 // pop-up menus shown
    std::function<void()> m_Script;  // run once the dialog is up (kRunScript)
};

inline void PrintTo(const cListsDialog::sHeard& heard, std::ostream* os)
{
    *os << "{list " << heard.Id << ", code " << heard.Code << ", table line " << heard.TableLine << "}";
}
