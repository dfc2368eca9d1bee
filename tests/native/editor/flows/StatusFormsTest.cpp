// The status operation dialogs, the item get and the code execution with
// its expression check.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"

namespace {

using StatusFormsTest = cFlowFixture;

TEST_F(StatusFormsTest, TheOperandRangeFollowsTheLeftStatus)
{
    cFormHost& host = Open(22, 215);
    host.Pick(1401, 5);  // キャラID
    EXPECT_EQ(-99, host.EditMin(1403));
    EXPECT_EQ(99, host.EditMax(1403));
    EXPECT_FALSE(host.IsEnabled(1175));
    EXPECT_FALSE(host.IsEnabled(11180));
    host.Pick(1401, 1);  // HP
    EXPECT_EQ(-999999, host.EditMin(1403));
    EXPECT_FALSE(host.IsEnabled(1175));
    EXPECT_TRUE(host.IsEnabled(11180));
    EXPECT_TRUE(host.IsEnabled(1398));
    host.Pick(1401, 3);  // 最大HP
    EXPECT_TRUE(host.IsEnabled(1175));
    EXPECT_FALSE(host.IsEnabled(11180));
    EXPECT_EQ(3, m_LastStatus);
}

TEST_F(StatusFormsTest, TheSystemTimeGivesTheRandomBoundsItsRange)
{
    cFormHost& host = Open(22, 215);
    host.Pick(11177, 1);  // 乱数
    host.Type(1054, "5000");
    host.Pick(1400, 2);  // システム: 時間
    EXPECT_EQ("時間", host.SelectedText(1401));
    EXPECT_EQ(-999, host.EditMin(1048));
    EXPECT_EQ(999, host.EditMax(1054));
    EXPECT_EQ("999", host.EditText(1054));
    EXPECT_TRUE(host.IsEnabled(1175));
    EXPECT_FALSE(host.IsEnabled(1399));
}

TEST_F(StatusFormsTest, TheLeftVariableListsAndTheirRename)
{
    cFormHost& host = Open(22, 215);
    host.Pick(1401, 0);  // キャラ変数
    EXPECT_EQ(8u, host.Items(1402).size());
    EXPECT_EQ("1 キャラ変数-1", host.SelectedText(1402));
    EXPECT_FALSE(host.IsEnabled(1405));
    host.Pick(1402, 7);

    host.Pick(11175, 1);  // 変数
    EXPECT_FALSE(host.IsEnabled(1398));
    EXPECT_FALSE(host.IsEnabled(11180));
    host.Pick(11176, 1);  // ステージ変数
    EXPECT_EQ("001 ステージ1番", host.Items(1402)[0]);
    EXPECT_TRUE(host.IsEnabled(1405));
    host.Pick(1402, 0);
    m_Services.m_Answer = "扉";
    host.Click(1405);
    EXPECT_EQ("扉", m_StageNames[0].m_Name);
    EXPECT_EQ("001 扉", host.SelectedText(1402));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[0]);
    EXPECT_EQ(1, m_Cmd.m_Params[1]);
    EXPECT_EQ(1, m_Cmd.m_Params[2]);
}

TEST_F(StatusFormsTest, RenamingACommonVariableHereDoesNotWriteTheFile)
{
    m_Cmd = Command(22);
    m_Cmd.m_Params[0] = 1;
    m_Cmd.m_Params[2] = 5;
    cFormHost& host = OpenExisting(215);
    host.Click(1405);
    EXPECT_EQ("新しい名前", m_CommonNames[5].m_Name);
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

TEST_F(StatusFormsTest, TheRightSideByItsKind)
{
    cFormHost& host = Open(22, 215);
    host.Pick(11177, 2);  // ステータス
    EXPECT_TRUE(host.IsEnabled(11178));
    EXPECT_FALSE(host.IsEnabled(1403));
    EXPECT_TRUE(host.IsEnabled(1051));  // キャラ変数 of the right owner
    host.Pick(11178, 2);
    EXPECT_EQ(5u, host.Items(1176).size());
    EXPECT_FALSE(host.IsEnabled(1051));
    host.Pick(11177, 3);
    EXPECT_TRUE(host.IsEnabled(11179));
    EXPECT_TRUE(host.IsEnabled(1052));
    EXPECT_FALSE(host.IsEnabled(1176));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[16]);  // "キャラの頭上にバーを表示" of a new command
    EXPECT_EQ(1, m_Cmd.m_Params[11]);
}

TEST_F(StatusFormsTest, TheSecondStatusOperationListsTheValuesOfItsState)
{
    cFormHost& host = Open(23, 266);
    EXPECT_EQ(7u, host.Items(1173).size());
    host.Pick(1173, 5);  // 巨大化
    EXPECT_EQ(10u, host.Items(1397).size());
    host.Pick(1397, 0);  // しない
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{0, 5, 1}), m_Cmd.m_Params);

    host.Pick(1173, 0);  // 消滅
    EXPECT_EQ(std::vector<std::string>{"ON"}, host.Items(1397));
    host.Pick(1397, 0);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[2]);

    host.Pick(11174, 2);
    EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}), host.Items(1173));
}

TEST_F(StatusFormsTest, TheItemGetOffersThePalettesAndItsNoteOnFlows)
{
    cFormHost& host = Open(24, 268);
    EXPECT_TRUE(host.IsShown(1450));
    EXPECT_EQ("001 コイン", host.SelectedText(1409));
    host.Pick(1408, 1);
    EXPECT_EQ("001 鍵", host.SelectedText(1409));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{1, 1}), m_Cmd.m_Params);

    sFlowEnv common = Env(eFlowOwner::Item);
    common.EditContext = 2;
    cFormHost& item = OpenWith(common, 24, 268);
    EXPECT_FALSE(item.IsShown(1450));
    EXPECT_EQ(std::vector<std::string>{"コモンパレット"}, item.Items(1408));
    sFlowEnv itemFlows = Env(eFlowOwner::Item);
    itemFlows.bItemFlows = true;
    EXPECT_TRUE(OpenWith(itemFlows, 24, 268).IsShown(1450));
}

TEST_F(StatusFormsTest, CodeIsStoredOnlyWhenTheCheckerFindsNoError)
{
    cFormHost& host = Open(36, 252);
    host.Type(1377, "hp = hp + 10");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ("hp = hp + 10", m_Cmd.m_Text);

    host.Type(1377, "zz.hp = 1");
    EXPECT_FALSE(host.Ok());
    EXPECT_EQ("hp = hp + 10", m_Cmd.m_Text);
    ASSERT_FALSE(m_Services.m_Errors.empty());

    const std::string longCode = "C1 = " + std::string(120, '1');
    host.Type(1377, longCode);
    host.Ok();
    EXPECT_EQ(longCode.substr(0, 100), m_Services.m_CheckedCodes.back());
}

}  // namespace
