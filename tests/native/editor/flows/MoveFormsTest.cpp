// The movement command dialogs: the shared timing, inertia and animation
// rules, the distance check on OK, the linear movement's direction and
// target rules, and the new-command defaults.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

namespace {

using MoveFormsTest = cFlowFixture;

// The form opens with type 0, time and speed. Type 1 exchanges the speed for the distance, and
// type 2 leaves the time out and shows the ratio line, which the other types have no use for.
TEST_F(MoveFormsTest, TheTimingTypeChoosesTwoOfTimeSpeedAndDistance)
{
    cFormHost& host = Open(2, kLinearMoveTemplate);
    EXPECT_TRUE(host.IsEnabled(kIdCmdTime));
    EXPECT_TRUE(host.IsEnabled(kIdMoveSpeed));
    EXPECT_FALSE(host.IsEnabled(kIdMoveDistance));
    EXPECT_FALSE(host.IsShown(kIdMoveRatio));
    host.Pick(kIdMoveSetType, 1);
    EXPECT_TRUE(host.IsEnabled(kIdMoveDistance));
    EXPECT_TRUE(host.IsEnabled(kIdMoveDistanceUnit));
    EXPECT_FALSE(host.IsEnabled(kIdMoveSpeed));
    EXPECT_FALSE(host.IsEnabled(kIdMoveSpeedPerClone));
    host.Pick(kIdMoveSetType, 2);
    EXPECT_FALSE(host.IsEnabled(kIdCmdTime));
    EXPECT_FALSE(host.IsEnabled(kIdCmdTimePerClone));
    EXPECT_TRUE(host.IsEnabled(kIdMoveSpeed));
    EXPECT_TRUE(host.IsShown(kIdMoveRatio));
    EXPECT_TRUE(host.IsShown(kIdMoveRatioNote));
    host.Type(kIdMoveDistance, "2");
    host.Type(kIdMoveSpeed, "4");
    // The ratio is in dots: with unit 0 a distance of 2 counts 16 dots each, so 2 × 16 ÷ 4 = 8.00.
    // Unit 1 counts single dots, 2 ÷ 4 = 0.50, and changing the unit alone must renew the label.
    EXPECT_EQ("距離(dot)÷速度　＝　8.00 (※分身は無視)", host.Label(kIdMoveRatio));
    host.Pick(kIdMoveDistanceUnit, 1);
    EXPECT_EQ("距離(dot)÷速度　＝　0.50 (※分身は無視)", host.Label(kIdMoveRatio));
}

TEST_F(MoveFormsTest, SpeedAndDistanceOutsideTheRatioKeepTheDialogOpen)
{
    // The forms that share the ratio check, each opened on a new command of its kind.
    for (auto [kind, code] : {std::pair{2, kLinearMoveTemplate}, {3, kTurnMoveTemplate}, {5, kChargeMoveTemplate},
                                            {6, kHomingMoveTemplate}, {7, kAvoidMoveTemplate}}) {
        cFormHost& host = Open(kind, code);
        host.Pick(kIdMoveSetType, 2);
        // The unit matters here: in single dots 1 ÷ 20 = 0.05 is under the limit, while unit 0
        // would give 16 ÷ 20 = 0.80 and pass.
        host.Pick(kIdMoveDistanceUnit, 1);
        host.Type(kIdMoveDistance, "1");
        host.Type(kIdMoveSpeed, "20");
        // The services live through the whole loop, so errors of earlier turns have to go before
        // exactly one is expected.
        m_Services.m_Errors.clear();
        EXPECT_FALSE(host.Ok()) << code;
        ASSERT_EQ(1u, m_Services.m_Errors.size());
        EXPECT_EQ("「距離÷速度」を0.10以上、または-0.10以下にして下さい！", m_Services.m_Errors[0]);
        EXPECT_EQ(0, m_Cmd.GetMove()->m_Distance);  // nothing stored
        // 1 ÷ -10 = -0.10 lies exactly on the limit, which is allowed. The same host goes on after
        // the refusal.
        host.Type(kIdMoveSpeed, "-10");
        EXPECT_TRUE(host.Ok()) << code;
        EXPECT_EQ(-10, m_Cmd.GetMove()->m_Speed);
        EXPECT_EQ(1, m_Cmd.GetMove()->m_Distance);
    }
}

TEST_F(MoveFormsTest, TheOtherTimingTypesStoreWhateverTheRatio)
{
    cFormHost& host = Open(2, kLinearMoveTemplate);
    // Typed first, because Type expects an enabled control and type 1 disables the speed. A speed
    // of 0 could not be a divisor, but only type 2 looks at the ratio.
    host.Type(kIdMoveSpeed, "0");
    host.Pick(kIdMoveSetType, 1);  // the speed is disabled and still stored
    EXPECT_TRUE(host.Ok());
    EXPECT_TRUE(m_Services.m_Errors.empty());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_Speed);
}

// Both groups start closed and open with one click each. The maximum speed of 200 and the time of
// 1 are never typed, so they show that a new command's defaults pass through the controls
// unchanged.
TEST_F(MoveFormsTest, InertiaAndAnimationEnableTheirControls)
{
    cFormHost& host = Open(6, kHomingMoveTemplate);
    EXPECT_FALSE(host.IsEnabled(kIdMoveMaxSpeed));
    EXPECT_FALSE(host.IsEnabled(kIdCmdAnime));
    host.Click(kIdMoveInertia);
    EXPECT_TRUE(host.IsEnabled(kIdMoveMaxSpeed));
    EXPECT_TRUE(host.IsEnabled(kIdMoveTurnFactor));
    host.Type(kIdMoveTurnFactor, "2.3");
    host.Click(kIdMoveNoAnime);
    EXPECT_TRUE(host.IsEnabled(kIdCmdAnime));
    ASSERT_TRUE(host.Ok());
    EXPECT_DOUBLE_EQ(2.3, m_Cmd.GetMove()->m_TurnFactor);
    EXPECT_EQ(200, m_Cmd.GetMove()->m_MaxSpeed);
    EXPECT_EQ(1, m_Cmd.m_Time);
}

// Walks through the rules in one dialog, so each step starts from what the last one left:
// direction 12 stays picked while the target mode is on.
TEST_F(MoveFormsTest, TheLinearMovementByDirectionOrByTarget)
{
    cFormHost& host = Open(2, kLinearMoveTemplate);
    EXPECT_TRUE(host.IsEnabled(kIdDirection));
    EXPECT_FALSE(host.IsEnabled(kIdLinearTargetType));
    EXPECT_FALSE(host.IsEnabled(kIdMoveTargetX));
    EXPECT_TRUE(host.IsEnabled(kIdMoveMirrorTurn));
    host.Pick(kIdDirection, 12);  // 入力方向
    EXPECT_FALSE(host.IsEnabled(kIdMoveMirrorTurn));

    host.Pick(kIdLinearDirMode, 1);  // 目標座標で指定
    EXPECT_FALSE(host.IsEnabled(kIdDirection));
    EXPECT_FALSE(host.IsEnabled(kIdLinearReverseOnTurn));
    // Direction 12 closed this box, but in target mode the direction no longer counts, so it opens
    // again.
    EXPECT_TRUE(host.IsEnabled(kIdMoveMirrorTurn));
    EXPECT_TRUE(host.IsEnabled(kIdMoveTargetX));
    EXPECT_TRUE(host.IsEnabled(kIdMoveFlipX));
    EXPECT_EQ(1, host.Check(kIdMoveFlipX));
    host.Click(kIdLinearUseTargetX);  // target X off
    EXPECT_FALSE(host.IsEnabled(kIdMoveTargetX));
    EXPECT_FALSE(host.IsEnabled(kIdMoveFlipX));
    host.Click(kIdLinearUseTargetX);
    // Target type 2 clears the flip boxes as well as disabling them. Since disabled controls are
    // stored too, a box left checked would put 1 in the record.
    host.Pick(kIdLinearTargetType, 2);  // 絶対座標
    EXPECT_FALSE(host.IsEnabled(kIdMoveFlipX));
    EXPECT_FALSE(host.IsEnabled(kIdMoveFlipY));
    EXPECT_EQ(0, host.Check(kIdMoveFlipX));
    EXPECT_TRUE(host.IsEnabled(kIdMoveAngle));
    EXPECT_TRUE(host.IsEnabled(kIdMoveKeepFacing));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipX);
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipY);
    EXPECT_EQ(1, m_Cmd.GetMove()->m_DirMode);
    // The direction combo has been disabled since the mode changed, and its last pick is stored
    // all the same.
    EXPECT_EQ(12, m_Cmd.GetMove()->m_Dir);
}

// From 0 to 360 degrees is one full turn. Here the timing type chooses between speed and time
// alone, and a new command starts with the speed, so the time is closed at first.
TEST_F(MoveFormsTest, ANewCircularMovementGoesRoundOnceBySpeed)
{
    cFormHost& host = Open(4, kCircleMoveTemplate);
    EXPECT_EQ("速度を指定", host.SelectedText(kIdMoveSetType));
    EXPECT_EQ("20", host.EditText(kIdMoveSpeed));
    EXPECT_EQ("0", host.EditText(kIdCircleStartAngle));
    EXPECT_EQ("360", host.EditText(kIdCircleEndAngle));
    EXPECT_EQ("6", host.EditText(kIdCircleRadius));
    EXPECT_FALSE(host.IsEnabled(kIdCmdTime));
    host.Pick(kIdMoveSetType, 0);
    EXPECT_TRUE(host.IsEnabled(kIdCmdTime));
    EXPECT_FALSE(host.IsEnabled(kIdMoveSpeed));
    // The radius edit stops at 20, so the typed 25 is already corrected before OK stores it.
    host.Type(kIdCircleRadius, "25");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(20, m_Cmd.GetMove()->m_Radius);
}

TEST_F(MoveFormsTest, ANewDirectionChangeTurnsAwayFromTheLastBlockAndPreviewsSounds)
{
    cFormHost& host = Open(9, kTurnTemplate);
    EXPECT_EQ("最後にブロックが当たった方の逆を向く", host.SelectedText(kIdTurnFacing));
    EXPECT_EQ("01 ジャンプ音", host.Items(kIdCmdSound)[1]);
    // The sound is played on the pick itself, before OK. Position 1 is row 1, since another entry
    // stands at position 0.
    host.Pick(kIdCmdSound, 1);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Sounds);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(5, m_Cmd.m_Params[0]);
    EXPECT_EQ(1, m_Cmd.m_SoundNo);
}

// Opening the form on a new command already creates the movement and its defaults in the record.
// The typed 50 stays in the host, so the time is still 1 after Cancel.
TEST_F(MoveFormsTest, CancellingANewMovementLeavesItsDefaultsForTheListToDrop)
{
    cFormHost& host = Open(8, kMoveOffTemplate);
    host.Type(kIdCmdTime, "50");
    host.Cancel();
    ASSERT_NE(nullptr, m_Cmd.GetMove());
    EXPECT_EQ(1, m_Cmd.m_Time);
}

TEST_F(MoveFormsTest, AnExistingMovementKeepsItsValuesUntilOk)
{
    m_Cmd = Command(5);
    // The movement data has to be created before its members can be set; OpenExisting then takes
    // m_Cmd as it stands, so these values must not be overwritten by a new command's defaults.
    cEdMove& move = *m_Cmd.CreateMove();
    move.m_TargetX = 7;
    move.m_MaxSpeed = 50;
    m_Cmd.m_Time = 30;
    cFormHost& host = OpenExisting(kChargeMoveTemplate);
    EXPECT_EQ("7", host.EditText(kIdMoveTargetX));
    host.Type(kIdMoveTargetX, "-9");
    // Typing changes the host's text only; the record follows at OK.
    EXPECT_EQ(7, m_Cmd.GetMove()->m_TargetX);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(-9, m_Cmd.GetMove()->m_TargetX);
    EXPECT_EQ(50, m_Cmd.GetMove()->m_MaxSpeed);
    EXPECT_EQ(30, m_Cmd.m_Time);
}

}  // namespace
