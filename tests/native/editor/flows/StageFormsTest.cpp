// The item summon, flow, stage, message, warp and target dialogs, and the
// item command "フローの変更".

#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"

namespace {

using StageFormsTest = cFlowFixture;

TEST_F(StageFormsTest, ANewItemSummonAndItsFormations)
{
    cFormHost& host = Open(15, 257);
    EXPECT_EQ("1", host.EditText(1113));
    EXPECT_EQ("01 歩く", host.SelectedText(1263));
    EXPECT_EQ("01 ジャンプ音", host.SelectedText(1131));
    EXPECT_EQ("001 コイン", host.SelectedText(1385));
    EXPECT_EQ(1, host.Check(1393));
    EXPECT_EQ("100", host.EditText(1394));
    EXPECT_EQ(1, host.Check(1053));
    EXPECT_EQ(0, host.Check(1055));

    host.Pick(12641, 3);  // 落雷
    EXPECT_EQ("0", host.EditText(1041));
    EXPECT_EQ("1", host.EditText(1042));
    EXPECT_EQ(40, host.EditMax(1041));
    EXPECT_EQ(1, host.EditMin(1042));
    EXPECT_EQ(50, host.EditMax(1042));
    host.Type(1042, "7");
    host.Pick(12641, 4);  // 爆発: disabled, values kept
    for (uint16_t id : {1041, 1042, 1043}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    EXPECT_EQ("7", host.EditText(1042));
    host.Pick(1379, 1);
    EXPECT_EQ(std::vector<std::string>{"001 鍵"}, host.Items(1385));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(4, m_Cmd.GetShot()->m_Formation);
    EXPECT_EQ(7, m_Cmd.GetShot()->m_FormParam[1]);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonPalette);
}

TEST_F(StageFormsTest, AnExistingSpreadKeepsItsAngle)
{
    m_Cmd = Command(15);
    m_Cmd.CreateShot()->m_Formation = 2;
    m_Cmd.GetShot()->m_FormParam[0] = 90;
    cFormHost& host = OpenExisting(257);
    EXPECT_EQ("90", host.EditText(1041));
    EXPECT_EQ("角度", host.Label(1151));
}

TEST_F(StageFormsTest, TheFlowIdIsChosenOnlyForAnOperationById)
{
    cFormHost& host = Open(16, 225);
    EXPECT_FALSE(host.IsEnabled(1096));
    host.Pick(11175, 2);
    EXPECT_TRUE(host.IsEnabled(1096));
    EXPECT_EQ("-", host.Items(1096)[0]);
    host.Pick(1096, 0);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{0, 2, 0}), m_Cmd.m_Params);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ(0, m_Cmd.m_Time);
}

TEST_F(StageFormsTest, TheStageClearsNumberAndWorldMapWarp)
{
    cFormHost& host = Open(17, 245);
    EXPECT_FALSE(host.IsEnabled(1314));
    EXPECT_FALSE(host.IsEnabled(1316));
    host.Pick(1313, 1);
    host.Click(1437);
    EXPECT_TRUE(host.IsEnabled(1314));
    EXPECT_TRUE(host.IsEnabled(1318));
    host.Type(1316, "1000");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 999, 0}), m_Cmd.m_Params);
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, TheGameWaitLastsTwoSecondsUnlessChanged)
{
    cFormHost& host = Open(18, 244);
    EXPECT_EQ("20", host.EditText(1113));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(std::vector<int32_t>{20}, m_Cmd.m_Params);
}

TEST_F(StageFormsTest, AMessageThatPausesIsNotRunInParallel)
{
    cFormHost& host = Open(19, 239);
    EXPECT_EQ(1, host.Check(1231));
    EXPECT_FALSE(host.IsEnabled(1113));
    EXPECT_FALSE(host.IsEnabled(1231));
    EXPECT_FALSE(host.IsEnabled(1206));
    host.Pick(1233, 2);  // 時間で指定
    EXPECT_TRUE(host.IsEnabled(1231));
    host.Click(1231);
    host.Pick(1232, 8);
    EXPECT_TRUE(host.IsEnabled(1210));
    host.Type(1002, "ようこそ");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ("ようこそ", m_Cmd.m_Text);
    EXPECT_EQ(30, m_Cmd.m_Params[7]);

    cFormHost& again = Open(19, 239);
    again.Pick(1233, 1);  // ステージ終了まで表示: the pause is cleared
    EXPECT_EQ(0, again.Check(1231));
    again.Pick(1233, 0);  // 進行キーが押されるまで表示: forced on
    EXPECT_EQ(1, again.Check(1231));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, AMessageKeepsWithin29LinesOf39Characters)
{
    cFormHost& host = Open(19, 239);
    std::string full;
    for (int line = 0; line < 29; ++line) {
        full += (line ? "\r\n" : "") + std::string(39, 'a');
    }
    host.Type(1002, full);
    host.Type(1002, full + "\r\nb");  // a 30th line is refused
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(full, m_Cmd.m_Text);

    host.Type(1002, std::string(38, 'b') + "日本");  // 40 characters: the last goes on
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(std::string(38, 'b') + "日\r\n本", m_Cmd.m_Text);
}

TEST_F(StageFormsTest, TheMessagesVariableListsRenameAndAreNotStored)
{
    cFormHost& host = Open(19, 239);
    EXPECT_EQ(255u, host.Items(1046).size());
    host.Pick(1046, 4);
    m_Services.m_Answer = "残りの鍵";
    host.Click(1378);
    EXPECT_EQ("残りの鍵", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 残りの鍵", host.SelectedText(1046));
    EXPECT_FALSE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
    host.Click(1051);
    EXPECT_EQ("残りの鍵", m_StageNames[0].m_Name);
    const std::vector<int32_t> before = m_Cmd.m_Params;
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(before, m_Cmd.m_Params);
}

TEST_F(StageFormsTest, AWarpToAbsoluteCoordinatesClearsBothMirrorBoxes)
{
    cFormHost& host = Open(20, 264);
    EXPECT_EQ("2", host.EditText(1122));
    EXPECT_EQ(0, host.Check(1144));
    EXPECT_FALSE(host.IsEnabled(1135));
    host.Pick(1127, 2);
    EXPECT_FALSE(host.IsEnabled(1128));
    EXPECT_TRUE(host.IsEnabled(1144));
    host.Click(1144);
    host.Click(1145);
    host.Pick(1129, 1);
    EXPECT_FALSE(host.IsEnabled(1144));
    EXPECT_EQ(0, host.Check(1144));
    EXPECT_EQ(0, host.Check(1145));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipX);
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipY);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, TargetingTheHeroDisablesEverythingAndStoresItUnchanged)
{
    cFormHost& host = Open(21, 265);
    for (uint16_t id : {1391, 1261, 1263, 1397, 1395, 1392, 1393, 1396, 1394}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 1, 0, 1, 0, 0, 0}), m_Cmd.m_Params);

    cFormHost& nearest = Open(21, 265);
    nearest.Pick(1390, 2);
    EXPECT_TRUE(nearest.IsEnabled(1391));
    EXPECT_TRUE(nearest.IsEnabled(1261));
    EXPECT_FALSE(nearest.IsEnabled(1263));
    nearest.Click(1397);
    nearest.Click(1395);
    EXPECT_FALSE(nearest.IsEnabled(1261));
    EXPECT_TRUE(nearest.IsEnabled(1263));
    nearest.Pick(1390, 3);
    EXPECT_FALSE(nearest.IsEnabled(1391));
}

TEST_F(StageFormsTest, TheItemFlowChangeEditsItsFlowsWithTheFlowPage)
{
    cFormHost& host = Open(1, kFlowOpTemplate, 1);
    EXPECT_EQ("フローの変更", host.Caption());
    EXPECT_FALSE(host.IsEnabled(1096));
    EXPECT_TRUE(host.IsEnabled(1179));
    host.Pick(1178, 2);  // 削除
    EXPECT_TRUE(host.IsEnabled(1096));
    EXPECT_FALSE(host.IsEnabled(1179));
    host.Pick(1178, 1);  // 変更
    host.Pick(1096, 3);
    host.Click(1179);
    ASSERT_EQ(1u, m_Services.m_FlowEdits.size());
    EXPECT_EQ(&m_Cmd.m_FlowList, m_Services.m_FlowEdits[0].pFlows);
    EXPECT_EQ(1, m_Services.m_FlowEdits[0].Operation);
    EXPECT_EQ(3, m_Services.m_FlowEdits[0].Id);
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());  // an empty flow to begin with
    host.Click(1179);
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());
    host.Cancel();
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());  // edited in place
}

}  // namespace
