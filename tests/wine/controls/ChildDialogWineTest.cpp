// Records of a list edited in a modal child dialog: inserting with the
// owner's button, editing with a button or a double-click, cancelling, the
// other windows disabled meanwhile, the dialog centred on the list, and the
// owner's insertion through an edit context from the pop-up menu. A watcher
// thread answers each child dialog.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "LayerListDialog.h"
#include "ListsDialog.h"
#include "controls/ListCommandsIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "support/win32/UiHelpers.h"

namespace {

// The watcher and WaitForWindow look the child up by this text, so it must match the title the
// child dialog really gets.
const char kChildCaption[] = "背景レイヤー";

cStageBack Layer(int32_t color, const std::string& picture)
{
    cStageBack layer;
    layer.m_ColorNo = color;
    layer.m_Picture = picture;
    return layer;
}

// What a watcher does with a child dialog: reads what it shows, types a
// colour (when given) and presses a button.
struct sAnswer {
    sAnswer(const char* color, int button) : Color(color), Button(button) {}

    const char* Color;
    int Button;
    std::string Shown;
    RECT Rect = {};
    RECT Client = {};
    // Starts as true so that an expectation of false needs the watcher to have run. The watcher
    // also writes false when no second dialog is open, so the value has a meaning just for tests
    // that set m_pOther.
    bool bOthersEnabled = true;
};

class ChildDialogTest : public testing::Test {
protected:
    void Open(bool bExplicitIds, int32_t hideMode = 0)
    {
        m_Layers = {Layer(20, "空"), Layer(30, "雲"), Layer(40, "山")};
        m_pDialog = std::make_unique<cLayerListDialog>(&m_App, &m_Layers, bExplicitIds, hideMode);
        m_pDialog->Create(0, true);
        ASSERT_NE(nullptr, m_pDialog->m_hWnd);
        Run();
    }
    void Run() { RunAppLoop(&m_App, 5, 10); }
    void SelectLine(int32_t line)
    {
        HWND hList = m_pDialog->Item(kLayersId);
        // LB_SETSEL works on multiple-selection list boxes, where -1 with FALSE clears the whole
        // selection. The wanted line is then selected and given the caret. A list box sends no
        // LBN_SELCHANGE for changes made by message, so the notification is sent by hand below;
        // without it the dialog would not learn of the new line.
        SendMessageW(hList, LB_SETSEL, FALSE, -1);
        SendMessageW(hList, LB_SETSEL, TRUE, line);
        SendMessageW(hList, LB_SETCARETINDEX, line, FALSE);
        SendMessageW(m_pDialog->m_hWnd, WM_COMMAND, MAKEWPARAM(kLayersId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(hList));
    }
    // Sends a command to the owner while a watcher answers the child dialog.
    void Command(WPARAM wParam, sAnswer& answer)
    {
        // The watcher has to be running before the command is sent, because the child dialog is
        // modal and the sending thread is held inside SendMessageW until the child closes. The
        // lambda may hold a reference to answer since Join is called before this method returns.
        cWindowWatcher watcher(kChildCaption, [this, &answer](HWND hChild) {
            // The window can be found before its controls are filled, so the watcher waits a
            // little before it reads them.
            Sleep(100);
            answer.Shown = TextOf(GetDlgItem(hChild, kLayerColorId));
            GetWindowRect(hChild, &answer.Rect);
            GetClientRect(hChild, &answer.Client);
            answer.bOthersEnabled = m_pOther && IsWindowEnabled(m_pOther->m_hWnd);
            if (answer.Color) {
                SetDlgItemTextW(hChild, kLayerColorId, Cp932ToWide(answer.Color).c_str());
            }
            ClickButton(hChild, answer.Button);
        });
        SendMessageW(m_pDialog->m_hWnd, WM_COMMAND, wParam, 0);
        // The fields of answer may be read by the test once Join has returned, not earlier.
        EXPECT_TRUE(watcher.Join());
        Run();
    }
    void Click(uint16_t button, sAnswer& answer) { Command(MAKEWPARAM(button, BN_CLICKED), answer); }
    std::string Colors() const
    {
        std::string colors;
        for (const cStageBack& layer : m_pDialog->m_Working) {
            colors += std::to_string(layer.m_ColorNo) + " ";
        }
        return colors;
    }

    // Members are destroyed in reverse order, so the dialogs go before the application object and
    // the layers whose addresses they were given.
    cApp m_App;
    cCheckedVector<cStageBack> m_Layers;
    std::unique_ptr<cLayerListDialog> m_pDialog;
    std::unique_ptr<cListsDialog> m_pOther;
};

// Follows the layer of colour 30. It is current at index 1; 100 goes in before it and moves it to
// 2, then 101 goes in before it again and moves it to 3. Had the new layer become current, the
// second insertion would have landed before 100 and given 101 100.
TEST_F(ChildDialogTest, ConfirmedInsertionsKeepTheirOrderBeforeTheLineThatWasCurrent)
{
    Open(false);
    SelectLine(1);
    sAnswer first("100", kIdOkButton);
    Click(kInsertButtonId, first);
    EXPECT_EQ("16", first.Shown);  // a default layer
    sAnswer second("101", kIdOkButton);
    Click(kInsertButtonId, second);
    EXPECT_EQ("20 100 101 30 40 ", Colors());
    EXPECT_EQ((std::vector<int>{1, 1}), m_pDialog->m_Results);
    EXPECT_EQ(3, m_pDialog->List().List().m_Cur);  // back on the layer that was current
    EXPECT_EQ(nullptr, m_pDialog->m_pChild);
    EXPECT_EQ(3u, m_Layers.size());  // nothing stored before OK
}

TEST_F(ChildDialogTest, ACancelledInsertionLeavesTheLayersAsTheyWere)
{
    Open(false);
    SelectLine(0);
    // A second line is selected in the box without telling the dialog, so the cancelled insertion
    // runs with two lines selected and must disturb neither of their layers.
    SendMessageW(m_pDialog->Item(kLayersId), LB_SETSEL, TRUE, 2);
    sAnswer answer("100", kIdCancelButton);
    Click(kInsertButtonId, answer);
    EXPECT_EQ("20 30 40 ", Colors());
    EXPECT_EQ(std::vector<int>{0}, m_pDialog->m_Results);
}

TEST_F(ChildDialogTest, EditingByButtonOrDoubleClickChangesTheCurrentLayerOnlyWhenConfirmed)
{
    Open(false);
    SelectLine(2);
    sAnswer edit("120", kIdOkButton);
    Click(kEditButtonId, edit);
    EXPECT_EQ("40", edit.Shown);
    sAnswer cancelled("130", kIdCancelButton);
    // The notification a list box sends on a double-click, given here straight to the owner.
    Command(MAKEWPARAM(kLayersId, LBN_DBLCLK), cancelled);
    // The second child is opened on the same layer and shows 120, which proves that the first,
    // confirmed edit reached the working copy.
    EXPECT_EQ("120", cancelled.Shown);
    EXPECT_EQ("20 30 120 ", Colors());
    EXPECT_EQ((std::vector<int>{IDOK, 0}), m_pDialog->m_Results);

    wchar_t line[64] = {};
    SendMessageW(m_pDialog->Item(kLayersId), LB_GETTEXT, 2, reinterpret_cast<LPARAM>(line));
    // The line's text is made anew from the edited record; the leading 3 is its one-based number.
    EXPECT_EQ("3 山 色番号120", WideToCp932(line));

    ClickButton(m_pDialog->m_hWnd, kIdOkButton);
    Run();
    EXPECT_EQ(120, m_Layers[2].m_ColorNo);
}

TEST_F(ChildDialogTest, TheEndLineOpensNoDialog)
{
    Open(false);
    SelectLine(3);
    cDialog* pHolder = nullptr;
    // Index 3 is the end line, which stands for no record, so there is nothing to edit and the
    // result is 0, the same value a cancel gives.
    EXPECT_EQ(0, m_pDialog->List().EditByDialog<cLayerDialog>(pHolder, kLayerDialogTemplate, &m_App, 0, true));
    EXPECT_EQ(nullptr, WaitForWindow(kChildCaption, 200));
    EXPECT_EQ("20 30 40 ", Colors());
}

TEST_F(ChildDialogTest, TheChildIsCentredOnTheListAndTheOtherWindowsAreDisabledMeanwhile)
{
    Open(false, kChildDisableOthers);
    SetWindowPos(m_pDialog->m_hWnd, nullptr, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // room to centre
    // A second top-level dialog of the same application, there to be seen disabled while the child
    // is open.
    m_pOther = std::make_unique<cListsDialog>(&m_App, true, "AB", "ab");
    m_pOther->Create(0, true);
    SelectLine(0);
    sAnswer answer(nullptr, kIdCancelButton);
    Click(kEditButtonId, answer);
    EXPECT_FALSE(answer.bOthersEnabled);
    EXPECT_TRUE(IsWindowEnabled(m_pOther->m_hWnd));  // enabled again, also after a cancel

    // Client areas centred, as the framework places a dialog over a control.
    RECT list = {};
    RECT listClient = {};
    GetWindowRect(m_pDialog->Item(kLayersId), &list);
    GetClientRect(m_pDialog->Item(kLayersId), &listClient);
    // Half the child's client width is taken from the middle of the list's client width. With a
    // list at 320, a list client width of 200 and a child client width of 120, the child's left
    // edge belongs at 320 + 100 - 60 = 360.
    EXPECT_EQ(list.left + listClient.right / 2 - answer.Client.right / 2, answer.Rect.left);
    EXPECT_EQ(list.top + listClient.bottom / 2 - answer.Client.bottom / 2, answer.Rect.top);
}

TEST_F(ChildDialogTest, WithExplicitIdsTheMenusInsertRunsTheOwnersInsertionThroughAnEditContext)
{
    Open(true);
    SelectLine(1);
    SetFocus(m_pDialog->Item(kLayersId));
    // The list's own insert is off: the key's command does nothing.
    SendMessageW(m_pDialog->m_hWnd, WM_COMMAND, kListInsert1, 0);
    EXPECT_EQ("20 30 40 ", Colors());

    sAnswer answer("150", kIdOkButton);
    Command(MAKEWPARAM(kListMenuInsert1, 0), answer);
    EXPECT_EQ("20 150 30 40 ", Colors());
    EXPECT_TRUE(m_pDialog->m_LastContext.bNew);
    // The layer of colour 30 stays current and has moved from index 1 to 2, so the edit below
    // opens on it and shows 30.
    EXPECT_EQ(2, m_pDialog->List().List().m_Cur);

    sAnswer edit("160", kIdOkButton);
    Click(kEditButtonId, edit);
    EXPECT_EQ("30", edit.Shown);
    EXPECT_FALSE(m_pDialog->m_LastContext.bNew);
    // The edit context points at the element inside the working copy, not at a copy of the record.
    EXPECT_EQ(&m_pDialog->m_Working[2], m_pDialog->m_LastContext.pRecord);
    EXPECT_EQ("20 150 160 40 ", Colors());
}

TEST_F(ChildDialogTest, TheLayerListIsSetUpAsTheStageSettingsPageHasIt)
{
    Open(false);
    EXPECT_TRUE(ListInstanceMismatches(kStageBasicPageTemplate, m_pDialog->m_List).empty());
    // One setting is changed on purpose to show that the comparison reports a difference by name
    // and does not simply come back empty.
    m_pDialog->m_List.Init.Settings.MaxCount = 9;
    EXPECT_EQ(std::vector<std::string>{"maximum count"}, ListInstanceMismatches(kStageBasicPageTemplate, m_pDialog->m_List));
    EXPECT_EQ(std::vector<std::string>{"no row for list 1222 of dialog 303"},
              ListInstanceMismatches(kLayerListTemplate, m_pDialog->m_List));
}

// A page that steps to another element binds its list again to that
// element's records.
TEST_F(ChildDialogTest, AListBoundAgainShowsTheNewRecordsAndStaysOnceInTheControlList)
{
    Open(false);
    SelectLine(2);
    cCheckedVector<cStageBack> other = {Layer(50, "海"), Layer(60, "島")};
    // Counted before the list is bound again; a second entry for the same control would make the
    // number grow.
    const size_t ctrls = m_pDialog->m_Ctrls.size();
    m_pDialog->m_List.Init.pSource = &other;
    AttachListOnly(m_pDialog.get(), m_pDialog->m_List);
    EXPECT_EQ(ctrls, m_pDialog->m_Ctrls.size());
    EXPECT_EQ("50 60 ", Colors());
    EXPECT_EQ(0, m_pDialog->List().List().m_Cur);
    EXPECT_EQ(&m_pDialog->List(), GetPropW(m_pDialog->Item(kLayersId), kListProperty));

    // The source is changed behind the list's back; UpdateControls has to read it again for 70 to
    // appear in the working copy.
    other[1].m_ColorNo = 70;
    m_pDialog->UpdateControls();
    EXPECT_EQ("50 70 ", Colors());
    // Two layers and the end line.
    EXPECT_EQ(3, SendMessageW(m_pDialog->Item(kLayersId), LB_GETCOUNT, 0, 0));
}

}  // namespace
