// The status operation dialogs, the item get and the code execution with
// its expression check.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

namespace {

using StatusFormsTest = cFlowFixture;

// Each pick on the left resets the limits of the operand and enables only the options that suit
// the status. The picks go through three statuses to show that limits and options also change
// back.
TEST_F(StatusFormsTest, TheOperandRangeFollowsTheLeftStatus)
{
    cFormHost& host = Open(22, kStatusOpTemplate);
    host.Pick(kIdLeftStatus, 5);  // キャラID
    EXPECT_EQ(-99, host.EditMin(kIdRightValue));
    EXPECT_EQ(99, host.EditMax(kIdRightValue));
    EXPECT_FALSE(host.IsEnabled(kIdOperandPercent));
    EXPECT_FALSE(host.IsEnabled(kIdStatusOpCalcType));
    host.Pick(kIdLeftStatus, 1);  // HP
    EXPECT_EQ(-999999, host.EditMin(kIdRightValue));
    EXPECT_FALSE(host.IsEnabled(kIdOperandPercent));
    EXPECT_TRUE(host.IsEnabled(kIdStatusOpCalcType));
    EXPECT_TRUE(host.IsEnabled(kIdStatusOpShowBar));
    host.Pick(kIdLeftStatus, 3);  // 最大HP
    EXPECT_TRUE(host.IsEnabled(kIdOperandPercent));
    EXPECT_FALSE(host.IsEnabled(kIdStatusOpCalcType));
    // The last picked row is also left in m_LastStatus, outside the command.
    EXPECT_EQ(3, m_LastStatus);
}

TEST_F(StatusFormsTest, TheSystemTimeGivesTheRandomBoundsItsRange)
{
    cFormHost& host = Open(22, kStatusOpTemplate);
    host.Pick(kIdRightKind, 1);  // 乱数
    // Typed while the left side still allows large values. The owner has to change afterwards, so
    // that it is the new range that cuts 5000 down to 999 and not the typing.
    host.Type(kIdRightMax, "5000");
    host.Pick(kIdLeftOwner, 2);  // システム: 時間
    EXPECT_EQ("時間", host.SelectedText(kIdLeftStatus));
    EXPECT_EQ(-999, host.EditMin(kIdRightMin));
    EXPECT_EQ(999, host.EditMax(kIdRightMax));
    EXPECT_EQ("999", host.EditText(kIdRightMax));
    EXPECT_TRUE(host.IsEnabled(kIdOperandPercent));
    EXPECT_FALSE(host.IsEnabled(kIdStatusOpIgnoreInvincible));
}

// The left list changes from the eight character variables, whose names are fixed, to the stage
// variables, which can be renamed.
TEST_F(StatusFormsTest, TheLeftVariableListsAndTheirRename)
{
    cFormHost& host = Open(22, kStatusOpTemplate);
    host.Pick(kIdLeftStatus, 0);  // キャラ変数
    EXPECT_EQ(8u, host.Items(kIdLeftVar).size());
    EXPECT_EQ("1 キャラ変数-1", host.SelectedText(kIdLeftVar));
    EXPECT_FALSE(host.IsEnabled(kIdLeftRename));
    // The last row is picked so that a position carried over to the next list would show.
    host.Pick(kIdLeftVar, 7);

    host.Pick(kIdLeftKind, 1);  // 変数
    EXPECT_FALSE(host.IsEnabled(kIdStatusOpShowBar));
    EXPECT_FALSE(host.IsEnabled(kIdStatusOpCalcType));
    host.Pick(kIdLeftScope, 1);  // ステージ変数
    EXPECT_EQ("001 ステージ1番", host.Items(kIdLeftVar)[0]);
    EXPECT_TRUE(host.IsEnabled(kIdLeftRename));
    host.Pick(kIdLeftVar, 0);
    m_Services.m_Answer = "扉";
    host.Click(kIdLeftRename);
    EXPECT_EQ("扉", m_StageNames[0].m_Name);
    EXPECT_EQ("001 扉", host.SelectedText(kIdLeftVar));
    ASSERT_TRUE(host.Ok());
    // These are the kind, the scope and the variable. Row 0 is stored as 1 because variables are
    // numbered from 1.
    EXPECT_EQ(1, m_Cmd.m_Params[0]);
    EXPECT_EQ(1, m_Cmd.m_Params[1]);
    EXPECT_EQ(1, m_Cmd.m_Params[2]);
}

// The command is set up as common variable 5 before the dialog opens. Unlike the message dialog,
// this one changes the name in memory only.
TEST_F(StatusFormsTest, RenamingACommonVariableHereDoesNotWriteTheFile)
{
    m_Cmd = Command(22);
    m_Cmd.m_Params[0] = 1;
    m_Cmd.m_Params[2] = 5;
    cFormHost& host = OpenExisting(kStatusOpTemplate);
    // No answer is set in this test, so the new name is the one the fixture gives by default.
    host.Click(kIdLeftRename);
    EXPECT_EQ("新しい名前", m_CommonNames[5].m_Name);
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

TEST_F(StatusFormsTest, TheRightSideByItsKind)
{
    cFormHost& host = Open(22, kStatusOpTemplate);
    host.Pick(kIdRightKind, 2);  // ステータス
    EXPECT_TRUE(host.IsEnabled(kIdRightOwner));
    EXPECT_FALSE(host.IsEnabled(kIdRightValue));
    // The variable list is enabled because the right status starts as the character variable. The
    // system owner picked next has no such status, and the list is disabled again.
    EXPECT_TRUE(host.IsEnabled(kIdRightVar));  // キャラ変数 of the right owner
    host.Pick(kIdRightOwner, 2);
    EXPECT_EQ(5u, host.Items(kIdRightStatus).size());
    EXPECT_FALSE(host.IsEnabled(kIdRightVar));
    // Kind 3 is a variable, so scope and rename take the place of the status list.
    host.Pick(kIdRightKind, 3);
    EXPECT_TRUE(host.IsEnabled(kIdRightScope));
    EXPECT_TRUE(host.IsEnabled(kIdRightRename));
    EXPECT_FALSE(host.IsEnabled(kIdRightStatus));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[16]);  // "キャラの頭上にバーを表示" of a new command
    EXPECT_EQ(1, m_Cmd.m_Params[11]);
}

TEST_F(StatusFormsTest, TheSecondStatusOperationListsTheValuesOfItsState)
{
    cFormHost& host = Open(23, kStatusOp2Template);
    EXPECT_EQ(7u, host.Items(kIdStateRow).size());
    host.Pick(kIdStateRow, 5);  // 巨大化
    EXPECT_EQ(10u, host.Items(kIdStateValue).size());
    host.Pick(kIdStateValue, 0);  // しない
    ASSERT_TRUE(host.Ok());
    // The value is not simply the row. Row 0 of state 5 is stored as 1, while row 0 of state 0
    // below is stored as 0, so the stored number depends on the state.
    EXPECT_EQ((std::vector<int32_t>{0, 5, 1}), m_Cmd.m_Params);

    host.Pick(kIdStateRow, 0);  // 消滅
    EXPECT_EQ(std::vector<std::string>{"ON"}, host.Items(kIdStateValue));
    host.Pick(kIdStateValue, 0);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[2]);

    // Changing the subject replaces the list of states as well, so rows picked under the old
    // subject no longer mean the same.
    host.Pick(kIdStateSubject, 2);
    EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}), host.Items(kIdStateRow));
}

TEST_F(StatusFormsTest, TheItemGetOffersThePalettesAndItsNoteOnFlows)
{
    cFormHost& host = Open(24, kItemGetTemplate);
    EXPECT_TRUE(host.IsShown(kIdItemGetNote));
    EXPECT_EQ("001 コイン", host.SelectedText(kIdItemGetEntry));
    host.Pick(kIdItemGetPalette, 1);
    EXPECT_EQ("001 鍵", host.SelectedText(kIdItemGetEntry));
    ASSERT_TRUE(host.Ok());
    // Entry row 0 is stored as 1, the number shown in front of its name.
    EXPECT_EQ((std::vector<int32_t>{1, 1}), m_Cmd.m_Params);

    // The environment has to be filled in before the dialog opens, as it decides which palettes
    // are offered and whether the note is shown. In this context only the common palette remains
    // and the note is hidden.
    sFlowEnv common = Env(eFlowOwner::Item);
    common.EditContext = 2;
    cFormHost& item = OpenWith(common, 24, kItemGetTemplate);
    EXPECT_FALSE(item.IsShown(kIdItemGetNote));
    EXPECT_EQ(std::vector<std::string>{"コモンパレット"}, item.Items(kIdItemGetPalette));
    sFlowEnv itemFlows = Env(eFlowOwner::Item);
    // With the item owner alone the flag is enough to bring the note back.
    itemFlows.bItemFlows = true;
    EXPECT_TRUE(OpenWith(itemFlows, 24, kItemGetTemplate).IsShown(kIdItemGetNote));
}

TEST_F(StatusFormsTest, CodeIsStoredOnlyWhenTheCheckerFindsNoError)
{
    cFormHost& host = Open(36, kCodeRunTemplate);
    host.Type(kIdCodeText, "hp = hp + 10");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ("hp = hp + 10", m_Cmd.m_Text);

    // The refused code makes OK fail, adds an error and leaves the text stored by the earlier OK
    // untouched.
    host.Type(kIdCodeText, "zz.hp = 1");
    EXPECT_FALSE(host.Ok());
    EXPECT_EQ("hp = hp + 10", m_Cmd.m_Text);
    ASSERT_FALSE(m_Services.m_Errors.empty());

    // The text is 5 + 120 = 125 characters long, and only its first 100 may reach the checker.
    const std::string longCode = "C1 = " + std::string(120, '1');
    host.Type(kIdCodeText, longCode);
    // The result is left unchecked, because only the code handed to the checker matters here.
    host.Ok();
    EXPECT_EQ(longCode.substr(0, 100), m_Services.m_CheckedCodes.back());
}

}  // namespace
