// The movement command dialogs: the shared timing, inertia and animation
// rules, the distance check on OK, the linear movement's direction and
// target rules, and the new-command defaults.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"

namespace {

using MoveFormsTest = cFlowFixture;

TEST_F(MoveFormsTest, TheTimingTypeChoosesTwoOfTimeSpeedAndDistance)
{
    cFormHost& host = Open(2, 208);
    EXPECT_TRUE(host.IsEnabled(1113));
    EXPECT_TRUE(host.IsEnabled(1118));
    EXPECT_FALSE(host.IsEnabled(1122));
    EXPECT_FALSE(host.IsShown(1440));
    host.Pick(1126, 1);
    EXPECT_TRUE(host.IsEnabled(1122));
    EXPECT_TRUE(host.IsEnabled(1131));
    EXPECT_FALSE(host.IsEnabled(1118));
    EXPECT_FALSE(host.IsEnabled(1120));
    host.Pick(1126, 2);
    EXPECT_FALSE(host.IsEnabled(1113));
    EXPECT_FALSE(host.IsEnabled(1115));
    EXPECT_TRUE(host.IsEnabled(1118));
    EXPECT_TRUE(host.IsShown(1440));
    EXPECT_TRUE(host.IsShown(1441));
    host.Type(1122, "2");
    host.Type(1118, "4");
    EXPECT_EQ("距離(dot)÷速度　＝　8.00 (※分身は無視)", host.Label(1440));
    host.Pick(1131, 1);
    EXPECT_EQ("距離(dot)÷速度　＝　0.50 (※分身は無視)", host.Label(1440));
}

TEST_F(MoveFormsTest, SpeedAndDistanceOutsideTheRatioKeepTheDialogOpen)
{
    for (auto [kind, code] : {std::pair{2, 208}, {3, 259}, {5, 261}, {6, 214}, {7, 262}}) {
        cFormHost& host = Open(kind, code);
        host.Pick(1126, 2);
        host.Pick(1131, 1);
        host.Type(1122, "1");
        host.Type(1118, "20");
        m_Services.m_Errors.clear();
        EXPECT_FALSE(host.Ok()) << code;
        ASSERT_EQ(1u, m_Services.m_Errors.size());
        EXPECT_EQ("「距離÷速度」を0.10以上、または-0.10以下にして下さい！", m_Services.m_Errors[0]);
        EXPECT_EQ(0, m_Cmd.GetMove()->m_Distance);  // nothing stored
        host.Type(1118, "-10");
        EXPECT_TRUE(host.Ok()) << code;
        EXPECT_EQ(-10, m_Cmd.GetMove()->m_Speed);
        EXPECT_EQ(1, m_Cmd.GetMove()->m_Distance);
    }
}

TEST_F(MoveFormsTest, TheOtherTimingTypesStoreWhateverTheRatio)
{
    cFormHost& host = Open(2, 208);
    host.Type(1118, "0");
    host.Pick(1126, 1);  // the speed is disabled and still stored
    EXPECT_TRUE(host.Ok());
    EXPECT_TRUE(m_Services.m_Errors.empty());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_Speed);
}

TEST_F(MoveFormsTest, InertiaAndAnimationEnableTheirControls)
{
    cFormHost& host = Open(6, 214);
    EXPECT_FALSE(host.IsEnabled(1139));
    EXPECT_FALSE(host.IsEnabled(1263));
    host.Click(1143);
    EXPECT_TRUE(host.IsEnabled(1139));
    EXPECT_TRUE(host.IsEnabled(1141));
    host.Type(1141, "2.3");
    host.Click(1400);
    EXPECT_TRUE(host.IsEnabled(1263));
    ASSERT_TRUE(host.Ok());
    EXPECT_DOUBLE_EQ(2.3, m_Cmd.GetMove()->m_TurnFactor);
    EXPECT_EQ(200, m_Cmd.GetMove()->m_MaxSpeed);
    EXPECT_EQ(1, m_Cmd.m_Time);
}

TEST_F(MoveFormsTest, TheLinearMovementByDirectionOrByTarget)
{
    cFormHost& host = Open(2, 208);
    EXPECT_TRUE(host.IsEnabled(1128));
    EXPECT_FALSE(host.IsEnabled(1129));
    EXPECT_FALSE(host.IsEnabled(1135));
    EXPECT_TRUE(host.IsEnabled(1150));
    host.Pick(1128, 12);  // 入力方向
    EXPECT_FALSE(host.IsEnabled(1150));

    host.Pick(1127, 1);  // 目標座標で指定
    EXPECT_FALSE(host.IsEnabled(1128));
    EXPECT_FALSE(host.IsEnabled(1398));
    EXPECT_TRUE(host.IsEnabled(1150));
    EXPECT_TRUE(host.IsEnabled(1135));
    EXPECT_TRUE(host.IsEnabled(1144));
    EXPECT_EQ(1, host.Check(1144));
    host.Click(1397);  // target X off
    EXPECT_FALSE(host.IsEnabled(1135));
    EXPECT_FALSE(host.IsEnabled(1144));
    host.Click(1397);
    host.Pick(1129, 2);  // 絶対座標
    EXPECT_FALSE(host.IsEnabled(1144));
    EXPECT_FALSE(host.IsEnabled(1145));
    EXPECT_EQ(0, host.Check(1144));
    EXPECT_TRUE(host.IsEnabled(1130));
    EXPECT_TRUE(host.IsEnabled(1399));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipX);
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipY);
    EXPECT_EQ(1, m_Cmd.GetMove()->m_DirMode);
    EXPECT_EQ(12, m_Cmd.GetMove()->m_Dir);
}

TEST_F(MoveFormsTest, ANewCircularMovementGoesRoundOnceBySpeed)
{
    cFormHost& host = Open(4, 260);
    EXPECT_EQ("速度を指定", host.SelectedText(1126));
    EXPECT_EQ("20", host.EditText(1118));
    EXPECT_EQ("0", host.EditText(1382));
    EXPECT_EQ("360", host.EditText(1124));
    EXPECT_EQ("6", host.EditText(1183));
    EXPECT_FALSE(host.IsEnabled(1113));
    host.Pick(1126, 0);
    EXPECT_TRUE(host.IsEnabled(1113));
    EXPECT_FALSE(host.IsEnabled(1118));
    host.Type(1183, "25");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(20, m_Cmd.GetMove()->m_Radius);
}

TEST_F(MoveFormsTest, ANewDirectionChangeTurnsAwayFromTheLastBlockAndPreviewsSounds)
{
    cFormHost& host = Open(9, 263);
    EXPECT_EQ("最後にブロックが当たった方の逆を向く", host.SelectedText(1127));
    EXPECT_EQ("01 ジャンプ音", host.Items(1131)[1]);
    host.Pick(1131, 1);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Sounds);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(5, m_Cmd.m_Params[0]);
    EXPECT_EQ(1, m_Cmd.m_SoundNo);
}

TEST_F(MoveFormsTest, CancellingANewMovementLeavesItsDefaultsForTheListToDrop)
{
    cFormHost& host = Open(8, 273);
    host.Type(1113, "50");
    host.Cancel();
    ASSERT_NE(nullptr, m_Cmd.GetMove());
    EXPECT_EQ(1, m_Cmd.m_Time);
}

TEST_F(MoveFormsTest, AnExistingMovementKeepsItsValuesUntilOk)
{
    m_Cmd = Command(5);
    cEdMove& move = *m_Cmd.CreateMove();
    move.m_TargetX = 7;
    move.m_MaxSpeed = 50;
    m_Cmd.m_Time = 30;
    cFormHost& host = OpenExisting(261);
    EXPECT_EQ("7", host.EditText(1135));
    host.Type(1135, "-9");
    EXPECT_EQ(7, m_Cmd.GetMove()->m_TargetX);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(-9, m_Cmd.GetMove()->m_TargetX);
    EXPECT_EQ(50, m_Cmd.GetMove()->m_MaxSpeed);
    EXPECT_EQ(30, m_Cmd.m_Time);
}

}  // namespace
