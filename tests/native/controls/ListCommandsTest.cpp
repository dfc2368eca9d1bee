// Record lists driven by command ids: the id sets of the command modes and
// types, which command a key sends, which operation a command runs, the
// right-click selection, and editing a record in a child dialog (the
// dialog stood in by a function returning its end code).

#include <algorithm>
#include <functional>

#include "ListFixture.h"
#include "controls/ListCommands.h"
#include "controls/ListCommandsIds.h"
#include "framework/VirtualKeys.h"

namespace {

using namespace listtest;

TEST(ListCommandIdsTest, EveryCommandSetOffersOneOperationPerKeyAndSharesNoIdWithAnotherType)
{
    for (int32_t mode = 0; mode <= 1; ++mode) {
        for (int32_t type = 1; type <= 4; ++type) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " type " << type);
            sListCmdIds accel{};
            sListCmdIds menu{};
            ASSERT_TRUE(AccelIdsOf(mode, type, accel));
            ASSERT_TRUE(MenuIdsOf(mode, type, menu));
            EXPECT_NE(0, AccelTableOf(mode, type));
            EXPECT_NE(0, PopupMenuOf(mode, type));
            // Ctrl+I and Delete each mean one operation.
            EXPECT_NE(accel[kSlotAppend] == 0, accel[kSlotInsert] == 0);
            EXPECT_NE(accel[kSlotClear] == 0, accel[kSlotDelete] == 0);
            EXPECT_EQ(mode == kCmdModeClear, accel[kSlotClear] != 0);
            EXPECT_EQ(0, menu[kSlotAppend]);  // append has a key but no menu item
            for (int32_t other = type + 1; other <= 4; ++other) {
                sListCmdIds otherIds{};
                AccelIdsOf(mode, other, otherIds);
                for (uint16_t id : accel) {
                    EXPECT_TRUE(id == 0 || std::find(otherIds.begin(), otherIds.end(), id) == otherIds.end());
                }
            }
        }
    }
    sListCmdIds ids = kDefaultAccelIds;
    EXPECT_FALSE(AccelIdsOf(2, 1, ids));
    EXPECT_FALSE(MenuIdsOf(0, 5, ids));
    EXPECT_EQ(kDefaultAccelIds, ids);  // untouched
}

TEST(ListKeysTest, AKeySendsTheCommandOfOneSlotAtMost)
{
    // A list that was never set up has both slots of Ctrl+I and Delete on.
    EXPECT_EQ(kListAppend1, KeyCommand(kDefaultAccelIds, 'I', true));
    EXPECT_EQ(kListClear1, KeyCommand(kDefaultAccelIds, kVkDelete, false));

    sListCmdIds mode1{};
    AccelIdsOf(kCmdModeDelete, 1, mode1);
    EXPECT_EQ(kListInsert1, KeyCommand(mode1, 'I', true));
    EXPECT_EQ(kListDelete1, KeyCommand(mode1, kVkDelete, true));  // Control not looked at for Delete
    EXPECT_EQ(kListCut1, KeyCommand(mode1, 'X', true));
    EXPECT_EQ(0, KeyCommand(mode1, 'X', false));
    EXPECT_EQ(0, KeyCommand(mode1, 'Z', true));

    // Explicit ids with the insert slot off: Ctrl+I does nothing.
    const sListCmdIds flowConditions = {kListCut2, kListCopy2, kListPaste2, 0, 0, 0, kListDelete2};
    EXPECT_EQ(0, KeyCommand(flowConditions, 'I', true));
}

TEST(ListKeysTest, ACommandIdNamesItsSlotByItsLowWord)
{
    EXPECT_EQ(kSlotCut, CommandSlot(kDefaultAccelIds, kListCut1));
    EXPECT_EQ(kSlotInsert, CommandSlot(kDefaultAccelIds, (1u << 16) | kListInsert1));  // the high word is not looked at
    EXPECT_EQ(-1, CommandSlot(kDefaultMenuIds, 0));
    EXPECT_EQ(-1, CommandSlot(kDefaultMenuIds, 1u << 16));
    EXPECT_EQ(-1, CommandSlot(kDefaultMenuIds, kListAppend1));
}

TEST(ListKeysTest, ThePointedLineFollowsTheListsOwnLineHeight)
{
    EXPECT_EQ(3, LineAtY(0, 16, 3));
    EXPECT_EQ(3, LineAtY(15, 16, 3));
    EXPECT_EQ(4, LineAtY(16, 16, 3));
    EXPECT_EQ(5, LineAtY(70, 20, 2));
    EXPECT_EQ(-1, LineAtY(-1, 16, 3));  // on the border
    EXPECT_EQ(-1, LineAtY(10, 0, 0));
}

using ListCommandTest = ListModelTest;

constexpr int kEndOk = 1;  // IDOK

TEST_F(ListCommandTest, DeleteClearsInAClearingListAndRemovesInADeletingOne)
{
    sListCmdIds clearing{};
    AccelIdsOf(kCmdModeClear, 1, clearing);
    Build(Extended(), "ABC");
    Click(1);
    const int32_t slot = CommandSlot(clearing, KeyCommand(clearing, kVkDelete, false));
    EXPECT_EQ(1, RunListSlot(m_List, slot));
    EXPECT_EQ("A[(reset)]C", Working());

    sListCmdIds deleting{};
    AccelIdsOf(kCmdModeDelete, 1, deleting);
    Build(Extended(), "ABC");
    Click(1);
    EXPECT_EQ(1, RunListSlot(m_List, CommandSlot(deleting, KeyCommand(deleting, kVkDelete, false))));
    EXPECT_EQ("AC", Working());

    // A refused operation answers 0.
    Build(Extended(1), "A");
    EXPECT_EQ(0, RunListSlot(m_List, kSlotDelete));
    EXPECT_EQ(0, RunListSlot(m_List, -1));
}

TEST_F(ListCommandTest, ARightClickOnAnUnselectedLineSelectsItAloneAndOnASelectedOneKeepsTheSelection)
{
    Build(Extended(), "ABCDE");
    Click(1);
    CtrlClick(3);
    EXPECT_EQ(1, m_List.SelectLine(1));
    EXPECT_EQ((std::vector<int32_t>{1, 3}), m_Box->SelectedLines());
    EXPECT_EQ(1, m_List.m_Cur);
    EXPECT_EQ("B", m_Target.Name);
    EXPECT_EQ(1, m_List.Cut());  // acts on both
    EXPECT_EQ("ACE", Working());

    Build(Extended(), "ABCDE");
    Click(1);
    CtrlClick(3);
    EXPECT_EQ(1, m_List.SelectLine(4));
    EXPECT_EQ(std::vector<int32_t>{4}, m_Box->SelectedLines());
    EXPECT_EQ("E", m_Target.Name);
}

TEST_F(ListCommandTest, ARightClickBelowTheLastLineSelectsNothing)
{
    Build(Single(true), "AB");
    m_Box->m_Top = 1;
    EXPECT_EQ(0, m_List.SelectLine(3));
    EXPECT_EQ(1, m_List.m_Top);  // the top line is read all the same
    EXPECT_EQ(0, m_List.SelectLine(-1));
    // The end line is a line; a single-selection list then only beeps on copy.
    EXPECT_EQ(1, m_List.SelectLine(2));
    EXPECT_EQ(2, m_Box->GetCurSel());
    EXPECT_EQ(0, m_List.Copy());
    EXPECT_EQ(1, m_Box->m_Beeps);
}

// The dialog that edits the current record: it renames it and answers
// with its end code.
struct sDialogStandIn {
    cRecordListModel<sRow>* pList;
    int EndCode;
    int Opened = 0;
    int operator()()
    {
        ++Opened;
        if (sRow* pRow = pList->CurrentRecord()) {
            pRow->Name = "n" + std::to_string(Opened);
        }
        return EndCode;
    }
};

TEST_F(ListCommandTest, EditingOpensNoDialogWithoutACurrentRecord)
{
    Build(Extended(), "AB");
    Click(2);  // the end line
    sDialogStandIn dialog{&m_List, kEndOk};
    EXPECT_EQ(0, m_List.EditWith(std::ref(dialog)));
    EXPECT_EQ(0, dialog.Opened);

    Click(0);
    EXPECT_EQ(kEndOk, m_List.EditWith(std::ref(dialog)));
    EXPECT_EQ("[n1]B", Working());
    EXPECT_EQ("n1", m_Box->m_Lines[0]);  // the lines are rebuilt
}

TEST_F(ListCommandTest, ConfirmedInsertionsKeepTheirOrderAndTheSelectionReturnsToTheLineThatWasCurrent)
{
    Build(Extended(), "AB");
    Click(1);
    sDialogStandIn dialog{&m_List, kEndOk};
    EXPECT_EQ(1, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ(1, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ("A[n1][n2]B", Working());
    EXPECT_EQ(3, m_List.m_Cur);
    EXPECT_EQ("B", m_Target.Name);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Box->SelectedLines());

    // A list whose only line is the end line: the new record is line 0 and
    // the end line is current afterwards.
    Build(Extended(), "");
    EXPECT_EQ(1, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ("[n3]", Working());
    EXPECT_TRUE(m_List.IsEndLine(m_List.m_Cur));
}

TEST_F(ListCommandTest, ACancelledInsertionLeavesTheRecordsAsTheyWere)
{
    Build(Extended(), "ABCD");
    Click(1);
    CtrlClick(3);
    sDialogStandIn dialog{&m_List, 0};
    EXPECT_EQ(0, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ(1, dialog.Opened);
    EXPECT_EQ("ABCD", Working());

    // A list below its minimum (no records, at least one asked for) is
    // empty again: taking back the insertion is no deletion.
    Build(Extended(1, 99), "");
    EXPECT_EQ(0, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ("", Working());
    EXPECT_EQ(0, m_Box->m_Beeps);

    // A full list opens no dialog and answers 1.
    Build(Extended(0, 4), "ABCD");
    EXPECT_EQ(1, m_List.InsertWith(std::ref(dialog)));
    EXPECT_EQ(2, dialog.Opened);
    EXPECT_EQ(1, m_Box->m_Beeps);
}

TEST_F(ListCommandTest, TheOwnersInsertionNeedsASelectedLineWhenAsked)
{
    Build(Single(true), "AB");
    m_Box->SetCurSel(-1);
    sDialogStandIn dialog{&m_List, kEndOk};
    EXPECT_EQ(0, m_List.InsertWithOwner(std::ref(dialog), true));
    EXPECT_EQ(0, dialog.Opened);
    EXPECT_EQ(kEndOk, m_List.InsertWithOwner(std::ref(dialog), false));  // before line 0
    EXPECT_EQ("[n1]AB", Working());
    EXPECT_EQ(1, m_Box->GetCurSel());

    dialog.EndCode = 0;
    EXPECT_EQ(0, m_List.InsertWithOwner(std::ref(dialog), true));
    EXPECT_EQ("[n1]AB", Working());
}

}  // namespace
