// Record lists driven as a user drives them: real key presses reaching a
// modeless page through its accelerator tables and a modal dialog through
// the keyboard hook, and a right click that selects a line and opens the
// list's pop-up menu, whose choice the list then runs.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "ListsDialog.h"
#include "framework/win32/App.h"
#include "support/win32/UiHelpers.h"

namespace {

// Keys as the keyboard sends them: modifiers down, the key, all up again.
void Press(std::initializer_list<BYTE> modifiers, BYTE key)
{
    for (BYTE m : modifiers) {
        keybd_event(m, 0, 0, 0);
    }
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    for (BYTE m : modifiers) {
        keybd_event(m, 0, KEYEVENTF_KEYUP, 0);
    }
}

class ListKeysTest : public testing::Test {
protected:
    void Open(bool bSetUp)
    {
        m_pDialog = std::make_unique<cListsDialog>(&m_App, bSetUp, "ABCD", "abcd");
        m_pDialog->Create(0, true);
        ASSERT_NE(nullptr, m_pDialog->m_hWnd);
        SetForegroundWindow(m_pDialog->m_hWnd);
        Run();
    }
    // Runs the application's loop for a while (accelerators included).
    void Run() { RunAppLoop(&m_App, 10, 10); }
    void Focus(int id)
    {
        SetFocus(m_pDialog->Item(id));
        Run();
    }
    void PressAndRun(std::initializer_list<BYTE> modifiers, BYTE key)
    {
        Press(modifiers, key);
        Run();
    }
    // A modal dialog runs its own loop: the script presses its keys inside
    // it, and what the lists hold afterwards is kept.
    void RunModal(bool bSetUp, const std::function<void(cListsDialog&)>& presses)
    {
        cListsDialog dialog(&m_App, bSetUp, "ABCD", "abcd");
        dialog.m_Script = [&] {
            SetForegroundWindow(dialog.m_hWnd);
            presses(dialog);
            m_TableAfter = cListsDialog::Names(dialog.m_Table);
            m_ChildrenAfter = cListsDialog::Names(dialog.m_Children);
            dialog.End(0);
        };
        dialog.DoModal(0);
    }
    static void FocusInModal(cListsDialog& dialog, int id)
    {
        SetFocus(dialog.Item(id));
        PumpFor(50);
    }
    static void PressInModal(std::initializer_list<BYTE> modifiers, BYTE key)
    {
        Press(modifiers, key);
        PumpFor(100);
    }
    std::string Table() const { return cListsDialog::Names(m_pDialog->m_Table); }
    std::string Children() const { return cListsDialog::Names(m_pDialog->m_Children); }

    cApp m_App;
    std::unique_ptr<cListsDialog> m_pDialog;
    std::string m_TableAfter;
    std::string m_ChildrenAfter;
};

TEST_F(ListKeysTest, InAModelessPageTheKeysActOnTheFocusedListByItsCommandMode)
{
    Open(true);
    Focus(kTableListId);
    PressAndRun({VK_CONTROL}, 'I');  // append in the clearing list
    EXPECT_EQ("ABCD.", Table());
    PressAndRun({}, VK_DELETE);  // the selection stayed on A: cleared, not removed
    EXPECT_EQ(".BCD.", Table());
    EXPECT_EQ("abcd", Children());

    Focus(kChildListId);
    PressAndRun({VK_CONTROL}, 'I');  // insert before the current record
    EXPECT_EQ(".abcd", Children());
    PressAndRun({}, VK_DELETE);
    EXPECT_EQ("abcd", Children());
    PressAndRun({VK_CONTROL}, 'X');
    EXPECT_EQ("bcd", Children());
    PressAndRun({VK_CONTROL}, 'V');
    EXPECT_EQ("abcd", Children());
    EXPECT_EQ(".BCD.", Table());

    // Accelerators take the modifiers exactly as their entries give them.
    PressAndRun({VK_CONTROL, VK_SHIFT}, 'X');
    PressAndRun({VK_CONTROL}, VK_DELETE);
    EXPECT_EQ("abcd", Children());

    Focus(kOtherEditId);
    PressAndRun({VK_CONTROL}, 'I');
    EXPECT_EQ(".BCD.", Table());
    EXPECT_EQ("abcd", Children());
}

// A modal dialog runs its own loop: the keys reach the lists through the
// dialog's keyboard hook, which does not look at Shift (nor at Control for
// Delete).
TEST_F(ListKeysTest, InAModalDialogTheHookedKeysActOnTheFocusedList)
{
    RunModal(true, [](cListsDialog& dialog) {
        FocusInModal(dialog, kChildListId);
        PressInModal({VK_CONTROL, VK_SHIFT}, 'X');
        PressInModal({VK_CONTROL}, VK_DELETE);
        FocusInModal(dialog, kTableListId);
        PressInModal({VK_CONTROL}, 'I');
    });
    EXPECT_EQ("cd", m_ChildrenAfter);
    EXPECT_EQ("ABCD.", m_TableAfter);
}

// Lists nobody set up answer the ids of both command modes: still one key
// runs one operation, on the focused list only.
TEST_F(ListKeysTest, ListsWithoutACommandSetUpRunOneOperationPerKey)
{
    RunModal(false, [](cListsDialog& dialog) {
        FocusInModal(dialog, kTableListId);
        PressInModal({VK_CONTROL}, 'I');
        PressInModal({}, VK_DELETE);
    });
    EXPECT_EQ(".BCD.", m_TableAfter);  // one record appended; the selected one cleared
    EXPECT_EQ("abcd", m_ChildrenAfter);
}

TEST_F(ListKeysTest, ARightClickSelectsTheLineUnderTheCursorAndItsMenuRunsOnIt)
{
    Open(true);
    HWND hList = m_pDialog->Item(kTableListId);
    SendMessageW(hList, LB_SETITEMHEIGHT, 0, 20);  // not the 12 pixels of old
    InvalidateRect(hList, nullptr, TRUE);
    Run();
    RECT client = {};
    GetClientRect(hList, &client);
    POINT point = {20, 2 * 20 + 10};  // the middle of line 2
    ClientToScreen(hList, &point);

    // The menu's first item, "切り取り", chosen with the keyboard.
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    Run();
    std::thread chooser([] {
        Sleep(300);
        Press({}, VK_DOWN);
        Press({}, VK_RETURN);
    });
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    Run();
    chooser.join();
    Run();
    EXPECT_EQ(1, m_pDialog->m_Menus);
    EXPECT_EQ(hList, GetFocus());
    EXPECT_EQ("ABD", Table());
    EXPECT_EQ("abcd", Children());
}

// A right click on a line of the table while the other list has the focus:
// the other list hears of losing the focus while the table's current line
// is still the one shown (what a page stores then goes to that record),
// then the dialog hears of the table's new line, as after a left click.
TEST_F(ListKeysTest, ARightClickTakesTheFocusFirstThenTellsOfTheNewLine)
{
    Open(true);
    Focus(kChildListId);
    HWND hList = m_pDialog->Item(kTableListId);
    const int height = static_cast<int>(SendMessageW(hList, LB_GETITEMHEIGHT, 0, 0));
    POINT point = {20, 2 * height + height / 2};
    ClientToScreen(hList, &point);
    m_pDialog->m_Heard.clear();
    EXPECT_EQ(1, m_pDialog->Table().SelectAtPoint(point));
    Run();
    using sHeard = cListsDialog::sHeard;
    const std::vector<sHeard> heard = {{kChildListId, LBN_KILLFOCUS, 0},
                                       {kTableListId, LBN_SETFOCUS, 0},
                                       {kTableListId, LBN_SELCHANGE, 2}};
    EXPECT_EQ(heard, m_pDialog->m_Heard);
    EXPECT_EQ(hList, GetFocus());
}

// A disabled list (a page's fields held on the end line) takes no click,
// the right one included: nothing is selected and no menu offered.
TEST_F(ListKeysTest, ADisabledListTakesNoRightClick)
{
    Open(true);
    HWND hList = m_pDialog->Item(kTableListId);
    const int height = static_cast<int>(SendMessageW(hList, LB_GETITEMHEIGHT, 0, 0));
    POINT point = {20, 2 * height + height / 2};
    ClientToScreen(hList, &point);
    EnableWindow(hList, FALSE);
    EXPECT_EQ(0, m_pDialog->Table().SelectAtPoint(point));
    EXPECT_EQ(0, m_pDialog->Table().Model().m_Cur);
}

TEST_F(ListKeysTest, ARightClickBelowTheLastLineOpensNoMenu)
{
    Open(true);
    HWND hList = m_pDialog->Item(kTableListId);
    RECT client = {};
    GetClientRect(hList, &client);
    POINT point = {20, client.bottom - 3};
    ClientToScreen(hList, &point);
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    Run();
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    Run();
    EXPECT_EQ(0, m_pDialog->m_Menus);
    EXPECT_EQ(0, m_pDialog->Table().SelectAtPoint(point));
}

}  // namespace
