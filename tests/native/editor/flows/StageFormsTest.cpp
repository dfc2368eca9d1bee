// The item summon, flow, stage, message, warp and target dialogs, and the
// item command "フローの変更".

#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

namespace {

using StageFormsTest = cFlowFixture;

// A formation sets how many parameter boxes apply, their limits and their starting values. The
// test goes from one that uses two parameters to one that uses none, then changes the palette, and
// looks at what reaches the command's shot.
TEST_F(StageFormsTest, ANewItemSummonAndItsFormations)
{
    cFormHost& host = Open(15, kItemSummonTemplate);
    EXPECT_EQ("1", host.EditText(kIdCmdTime));
    EXPECT_EQ("01 歩く", host.SelectedText(kIdCmdAnime));
    EXPECT_EQ("01 ジャンプ音", host.SelectedText(kIdCmdSound));
    EXPECT_EQ("001 コイン", host.SelectedText(kIdSummonEntry));
    EXPECT_EQ(1, host.Check(kIdSummonUseRange));
    EXPECT_EQ("100", host.EditText(kIdSummonRange));
    EXPECT_EQ(1, host.Check(kIdShotFlipX));
    EXPECT_EQ(0, host.Check(kIdShotFlipY));

    host.Pick(kIdFormation, 3);  // 落雷
    EXPECT_EQ("0", host.EditText(kIdFormationParam1));
    EXPECT_EQ("1", host.EditText(kIdFormationParam2));
    EXPECT_EQ(40, host.EditMax(kIdFormationParam1));
    EXPECT_EQ(1, host.EditMin(kIdFormationParam2));
    EXPECT_EQ(50, host.EditMax(kIdFormationParam2));
    // The 7 differs from the starting value 1, so the checks below can tell a kept value from one
    // that was reset when formation 4 was picked.
    host.Type(kIdFormationParam2, "7");
    host.Pick(kIdFormation, 4);  // 爆発: disabled, values kept
    for (uint16_t id : {kIdFormationParam1, kIdFormationParam2, kIdFormationParam3}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    EXPECT_EQ("7", host.EditText(kIdFormationParam2));
    // Changing the palette refills the entry list from that palette. Comparing the whole list
    // shows that no row of the first palette stays behind.
    host.Pick(kIdSummonPalette, 1);
    EXPECT_EQ(std::vector<std::string>{"001 鍵"}, host.Items(kIdSummonEntry));
    ASSERT_TRUE(host.Ok());
    // The formation is stored as the picked row, and the parameters count from 0, so the second
    // box lands in m_FormParam[1]. The 7 is stored although its box is disabled by then.
    EXPECT_EQ(4, m_Cmd.GetShot()->m_Formation);
    EXPECT_EQ(7, m_Cmd.GetShot()->m_FormParam[1]);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonPalette);
}

// The shot is filled in before the dialog opens, so the form has to show the stored 90 and not the
// starting value of formation 2. The label is checked as well because its text depends on the
// formation.
TEST_F(StageFormsTest, AnExistingSpreadKeepsItsAngle)
{
    m_Cmd = Command(15);
    m_Cmd.CreateShot()->m_Formation = 2;
    m_Cmd.GetShot()->m_FormParam[0] = 90;
    cFormHost& host = OpenExisting(kItemSummonTemplate);
    EXPECT_EQ("90", host.EditText(kIdFormationParam1));
    EXPECT_EQ("角度", host.Label(kIdFormationLabel1));
}

TEST_F(StageFormsTest, TheFlowIdIsChosenOnlyForAnOperationById)
{
    cFormHost& host = Open(16, kFlowControlTemplate);
    EXPECT_FALSE(host.IsEnabled(kIdFlowOpId));
    // Only this target makes the id meaningful, so the pick is what enables the list. The id has
    // to be picked after it.
    host.Pick(kIdFlowOpTarget, 2);
    EXPECT_TRUE(host.IsEnabled(kIdFlowOpId));
    EXPECT_EQ("-", host.Items(kIdFlowOpId)[0]);
    host.Pick(kIdFlowOpId, 0);
    ASSERT_TRUE(host.Ok());
    // The 2 is the picked target. Row 0 of the id list, shown as "-", leaves a 0 and does not
    // shift the other values.
    EXPECT_EQ((std::vector<int32_t>{0, 2, 0}), m_Cmd.m_Params);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ(0, m_Cmd.m_Time);
}

// Two independent switches are tested together: the kind of move enables the stage number, and the
// warp box enables the coordinates. Both start disabled.
TEST_F(StageFormsTest, TheStageClearsNumberAndWorldMapWarp)
{
    cFormHost& host = Open(17, kStageClearTemplate);
    EXPECT_FALSE(host.IsEnabled(kIdClearStage));
    EXPECT_FALSE(host.IsEnabled(kIdClearWarpX));
    host.Pick(kIdClearMove, 1);
    host.Click(kIdClearWarp);
    EXPECT_TRUE(host.IsEnabled(kIdClearStage));
    EXPECT_TRUE(host.IsEnabled(kIdClearWarpY));
    host.Type(kIdClearWarpX, "1000");
    ASSERT_TRUE(host.Ok());
    // The typed 1000 is above the limit and is stored as 999, while the Y nobody touched stays 0.
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 999, 0}), m_Cmd.m_Params);
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, TheGameWaitLastsTwoSecondsUnlessChanged)
{
    cFormHost& host = Open(18, kGameWaitTemplate);
    EXPECT_EQ("20", host.EditText(kIdCmdTime));
    // Nothing is edited before OK, so the stored 20 is the value the new command came with, and it
    // is the only parameter.
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(std::vector<int32_t>{20}, m_Cmd.m_Params);
}

// The duration decides who controls the pause box. Row 0 forces it on and locks it, row 1 clears
// it, and row 2 leaves it to the user. On OK m_Parallel becomes the opposite of the pause.
TEST_F(StageFormsTest, AMessageThatPausesIsNotRunInParallel)
{
    cFormHost& host = Open(19, kMessageTemplate);
    EXPECT_EQ(1, host.Check(kIdShowPause));
    EXPECT_FALSE(host.IsEnabled(kIdCmdTime));
    EXPECT_FALSE(host.IsEnabled(kIdShowPause));
    EXPECT_FALSE(host.IsEnabled(kIdPlaceCellX));
    host.Pick(kIdShowDuration, 2);  // 時間で指定
    EXPECT_TRUE(host.IsEnabled(kIdShowPause));
    // A click toggles the box, here from 1 to 0. That is why the command is expected to run in
    // parallel further down.
    host.Click(kIdShowPause);
    host.Pick(kIdPlace, 8);
    EXPECT_TRUE(host.IsEnabled(kIdPlaceCellY));
    host.Type(kIdMessageText, "ようこそ");
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ("ようこそ", m_Cmd.m_Text);
    EXPECT_EQ(30, m_Cmd.m_Params[7]);

    cFormHost& again = Open(19, kMessageTemplate);
    again.Pick(kIdShowDuration, 1);  // ステージ終了まで表示: the pause is cleared
    EXPECT_EQ(0, again.Check(kIdShowPause));
    // Going from row 1 back to row 0 shows that the pause is set again by the duration itself: the
    // box goes 1, 0, 1, and m_Parallel ends as 0.
    again.Pick(kIdShowDuration, 0);  // 進行キーが押されるまで表示: forced on
    EXPECT_EQ(1, again.Check(kIdShowPause));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, AMessageKeepsWithin29LinesOf39Characters)
{
    cFormHost& host = Open(19, kMessageTemplate);
    std::string full;
    for (int line = 0; line < 29; ++line) {
        // The line break goes before each line but the first, so the text has 29 lines and 28
        // breaks, 29 * 39 + 28 * 2 = 1187 characters, with no empty line at the end.
        full += (line ? "\r\n" : "") + std::string(39, 'a');
    }
    host.Type(kIdMessageText, full);
    // The longer text is refused as a whole and the edit box keeps what it held, so OK stores the
    // 29 lines typed before.
    host.Type(kIdMessageText, full + "\r\nb");  // a 30th line is refused
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(full, m_Cmd.m_Text);

    // The limit counts characters, not bytes: 38 letters and 日 make 39 and fill the line, and 本
    // moves to the next. Counted in bytes, the line would already be over the limit at 日.
    host.Type(kIdMessageText, std::string(38, 'b') + "日本");  // 40 characters: the last goes on
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(std::string(38, 'b') + "日\r\n本", m_Cmd.m_Text);
}

TEST_F(StageFormsTest, TheMessagesVariableListsRenameAndAreNotStored)
{
    cFormHost& host = Open(19, kMessageTemplate);
    EXPECT_EQ(255u, host.Items(kIdMessageCommonVar).size());
    // Row 4 is variable 5. The common names are indexed by the variable's number, so the rename
    // lands in m_CommonNames[5], while the stage names below are indexed from 0, by row.
    host.Pick(kIdMessageCommonVar, 4);
    m_Services.m_Answer = "残りの鍵";
    host.Click(kIdCommonVarRename);
    EXPECT_EQ("残りの鍵", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 残りの鍵", host.SelectedText(kIdMessageCommonVar));
    // From this dialog a renamed common variable is written to its file at once, without waiting
    // for OK.
    EXPECT_FALSE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
    host.Click(kIdStageVarRename);
    EXPECT_EQ("残りの鍵", m_StageNames[0].m_Name);
    // Copied after the picks and renames but before OK, so the comparison shows that OK does not
    // put the state of the lists into the parameters.
    const std::vector<int32_t> before = m_Cmd.m_Params;
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(before, m_Cmd.m_Params);
}

TEST_F(StageFormsTest, AWarpToAbsoluteCoordinatesClearsBothMirrorBoxes)
{
    cFormHost& host = Open(20, kWarpTemplate);
    EXPECT_EQ("2", host.EditText(kIdMoveDistance));
    EXPECT_EQ(0, host.Check(kIdMoveFlipX));
    EXPECT_FALSE(host.IsEnabled(kIdMoveTargetX));
    host.Pick(kIdWarpDirMode, 2);
    EXPECT_FALSE(host.IsEnabled(kIdDirection));
    EXPECT_TRUE(host.IsEnabled(kIdMoveFlipX));
    // Both boxes have to be ticked first. Otherwise the zeros expected after the change of target
    // would prove nothing.
    host.Click(kIdMoveFlipX);
    host.Click(kIdMoveFlipY);
    // The new target type has to clear the boxes as well as disable them, or the ticks would be
    // stored from boxes the user can no longer reach.
    host.Pick(kIdWarpTargetType, 1);
    EXPECT_FALSE(host.IsEnabled(kIdMoveFlipX));
    EXPECT_EQ(0, host.Check(kIdMoveFlipX));
    EXPECT_EQ(0, host.Check(kIdMoveFlipY));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipX);
    EXPECT_EQ(0, m_Cmd.GetMove()->m_FlipY);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
}

TEST_F(StageFormsTest, TargetingTheHeroDisablesEverythingAndStoresItUnchanged)
{
    cFormHost& host = Open(21, kTargetTemplate);
    for (uint16_t id : {kIdTargetRange, kIdTargetFaction, kIdTargetCharaId, kIdTargetAllFactions, kIdTargetUseCharaId, kIdTargetNotSelf, kIdTargetNotInvincible, kIdTargetNotGhost, kIdTargetNotBlock}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    ASSERT_TRUE(host.Ok());
    // The ones belong to options that are ticked in a new command. Disabling their boxes must not
    // clear them, so they are stored as they were.
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 1, 0, 1, 0, 0, 0}), m_Cmd.m_Params);

    cFormHost& nearest = Open(21, kTargetTemplate);
    nearest.Pick(kIdTargetWho, 2);
    EXPECT_TRUE(nearest.IsEnabled(kIdTargetRange));
    EXPECT_TRUE(nearest.IsEnabled(kIdTargetFaction));
    EXPECT_FALSE(nearest.IsEnabled(kIdTargetCharaId));
    // These two ticks work in opposite directions: all factions makes the single faction pointless
    // and disables it, while using a character id enables the id box.
    nearest.Click(kIdTargetAllFactions);
    nearest.Click(kIdTargetUseCharaId);
    EXPECT_FALSE(nearest.IsEnabled(kIdTargetFaction));
    EXPECT_TRUE(nearest.IsEnabled(kIdTargetCharaId));
    nearest.Pick(kIdTargetWho, 3);
    EXPECT_FALSE(nearest.IsEnabled(kIdTargetRange));
}

// The three operations need different boxes: row 0 takes flows but no id, row 2 an id but no
// flows, and row 1 both. The flow button passes the command's own list to the flow editor.
TEST_F(StageFormsTest, TheItemFlowChangeEditsItsFlowsWithTheFlowPage)
{
    cFormHost& host = Open(1, kFlowOpTemplate, 1);
    EXPECT_EQ("フローの変更", host.Caption());
    EXPECT_FALSE(host.IsEnabled(kIdFlowOpId));
    EXPECT_TRUE(host.IsEnabled(kIdFlowOpFlows));
    host.Pick(kIdFlowOp, 2);  // 削除
    EXPECT_TRUE(host.IsEnabled(kIdFlowOpId));
    EXPECT_FALSE(host.IsEnabled(kIdFlowOpFlows));
    host.Pick(kIdFlowOp, 1);  // 変更
    host.Pick(kIdFlowOpId, 3);
    host.Click(kIdFlowOpFlows);
    ASSERT_EQ(1u, m_Services.m_FlowEdits.size());
    // The pointer itself is compared, because the flow editor must work on the command's list and
    // not on a copy.
    EXPECT_EQ(&m_Cmd.m_FlowList, m_Services.m_FlowEdits[0].pFlows);
    EXPECT_EQ(1, m_Services.m_FlowEdits[0].Operation);
    EXPECT_EQ(3, m_Services.m_FlowEdits[0].Id);
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());  // an empty flow to begin with
    // The first click put one empty flow into the empty list. The second finds the list filled and
    // must not add another.
    host.Click(kIdFlowOpFlows);
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());
    // Cancel does not undo the added flow, since the list was changed directly and not through the
    // dialog's values.
    host.Cancel();
    EXPECT_EQ(1u, m_Cmd.m_FlowList.size());  // edited in place
}

}  // namespace
