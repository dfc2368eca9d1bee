// The command tables: dispatch on kinds read from files (bad kinds do
// nothing), the entries that do more than forward, item command lists, and
// the timing prepared when flows are installed.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

// A runtime command of the record, prepared for the room's character.
struct sPrepared {
    // Run points to the Record inside the same object, not to the caller's command. Preparing may
    // write to the record, as it does with a jump's time, and the copy keeps that out of the
    // test's own command.
    sPrepared(sPlayFixture& play, const cEdCommand& record, int16_t copyIndex = 0, int32_t bFacing = 0)
        : Record(record)
    {
        cChara& chara = play.FirstChara();
        // The character is shared by all the preparations of a play, so the index is written each
        // time; otherwise a copy index from an earlier one would remain.
        chara.m_CopyIndex = copyIndex;
        Run.m_pCommand = &Record;
        PrepareCommand(play.Scene.m_World, Run, chara, bFacing);
    }
    cEdCommand Record;
    cCmdRun Run;
};

// The parameters have to be created separately. Without them a movement kind keeps its plain
// duration and a speed of 0.
cEdCommand MoveCommand(int32_t kind, int16_t time)
{
    cEdCommand cmd = MakeCommand(kind, time);
    cmd.CreateMove();
    return cmd;
}

}  // namespace

TEST(CommandTable, KindsOutsideTheTablesDoNothing)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    // The kind is stored in one byte, so 255 is the largest value a record can bring. Both ways of
    // dispatching must pass over such kinds without a call through null.
    for (int32_t kind : {37, 100, 255}) {
        cEdCommand record = MakeCommand(kind, 0, 0, {1, 2, 3});
        cCmdRun run;
        run.m_pCommand = &record;
        DispatchCommand(play.Scene.m_World, chara, run);
        EXPECT_EQ(CommandExecutor(kind), nullptr);
        record.m_Kind = static_cast<uint8_t>(kind);
        EXPECT_EQ(DispatchItemCommand(play.Scene.m_World, play.Hero(), record), 0);
    }
    EXPECT_EQ(CommandExecutor(-1), nullptr);
    EXPECT_EQ(ItemCommandExecutor(22), nullptr);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.EndRequest, 0);
    EXPECT_EQ(play.Host.m_Closes, 0);
}

TEST(CommandTable, EveryFlowKindHasItsEntry)
{
    for (int32_t kind = 0; kind < kCharaCommandCount; ++kind) {
        EXPECT_NE(CommandExecutor(kind), nullptr) << kind;
    }
    // Starts at 1, so kind 0 of the item table is not covered by this check.
    for (int32_t kind = 1; kind < kItemCommandCount; ++kind) {
        EXPECT_NE(ItemCommandExecutor(kind), nullptr) << kind;
    }
}

TEST(CommandTable, StageClearInAFlowRequestsTheEnd)
{
    sPlayFixture play(kCommandRoom);
    play.Host.m_Lives = 3;
    // With all parameters 0 the command names no area, and the next one in order is requested.
    cEdCommand record = MakeCommand(kCmdStageClear, 0, 0, {0, 0, 0, 0, 0});
    cCmdRun run;
    run.m_pCommand = &record;
    DispatchCommand(play.Scene.m_World, play.FirstChara(), run);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.EndRequest, 1);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 2);  // the current area + 1
}

TEST(CommandTable, AnItemListStopsAtTheFirstNonZeroResult)
{
    sPlayFixture play(kCommandRoom);
    cEdCommandVector list;
    // The first command asks for area 3 and returns 1. The 9 of the second must not appear, which
    // shows that the list was left at once.
    list.push_back(MakeCommand(2, 0, 0, {1, 3, 0, 0, 0}));
    list.push_back(MakeCommand(2, 0, 0, {1, 9, 0, 0, 0}));
    EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, list), 1);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 3);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.EndRequest, 0);  // items hand the result back instead
    // The second list holds a command that does not stop it. The 2 comes from the hero's HP being
    // 0 when the list is done, so callers have to tell it apart from the 1 of a cleared stage.
    play.Hero().m_HP = 0;
    cEdCommandVector quiet;
    quiet.push_back(MakeCommand(19, 0, 0, {0}));
    EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, quiet), 2);
}

TEST(CommandTable, AFlowChangeTakenDuringTheHerosFlowsIsQueued)
{
    sPlayFixture play(kCommandRoom);
    cPlayer& hero = play.Hero();
    cEdCommand change = MakeCommand(kItemCmdFlowChange, 0, 0, {0, 0});
    change.m_FlowList.push_back(MakeFlow(kTrigNone, {MarkCommand(1)}));
    // Marks the hero's flows as running. Adding a flow now would change the list that is being
    // walked through, so the command is put into a queue instead.
    play.Scene.m_Run.m_Current.pChara = &hero;
    DispatchItemCommand(play.Scene.m_World, hero, change);
    play.Scene.m_Run.m_Current.pChara = nullptr;
    EXPECT_TRUE(hero.m_Flows.empty());
    EXPECT_EQ(hero.m_QueuedItemCmds.size(), 1u);
    // Think works off the queue: the flow appears and the queue is empty, so the same change
    // cannot be applied twice.
    hero.Think(play.Scene.m_World, false);
    EXPECT_EQ(hero.m_Flows.size(), 1u);
    EXPECT_TRUE(hero.m_QueuedItemCmds.empty());
    DispatchItemCommand(play.Scene.m_World, hero, change);  // outside the hero's flows: at once
    EXPECT_EQ(hero.m_Flows.size(), 2u);
}

TEST(CommandTiming, DurationCountsSubStepsPerCopy)
{
    sPlayFixture play(kCommandRoom, 4);  // N = 4
    cEdCommand wait = MakeCommand(kCmdWait, 10);
    wait.m_TimePerClone = 5;
    // The time is in tenths of a second, 6 frames each, with 4 sub-steps per frame: 10 * 6 * 4 =
    // 240. Copy 2 waits 2 * 5 tenths longer, 20 in all, which gives 480.
    EXPECT_EQ(sPrepared(play, wait).Run.m_Duration, 10 * 4 * 6);
    EXPECT_EQ(sPrepared(play, wait, 2).Run.m_Duration, 20 * 4 * 6);
}

TEST(CommandTiming, SpeedDistanceAndTime)
{
    sPlayFixture play(kCommandRoom, 2);  // N = 2, F = 2
    cEdCommand line = MoveCommand(kCmdMoveLine, 2);  // 24 sub-steps
    // A reference into the command, so every change below is seen when the next sPrepared copies
    // it.
    cEdMove& move = *line.GetMove();
    move.m_Speed = 30;  // 3 dots per frame: 1.5 per sub-step
    move.m_Distance = 6;
    move.m_DistanceUnit = 0;  // half blocks: 96 dots
    move.m_SetType = 1;       // time and distance: the speed follows
    // 6 half blocks of 16 dots are 96 dots; spread over 24 sub-steps that makes 4 per sub-step,
    // and the entered speed of 30 is ignored.
    EXPECT_DOUBLE_EQ(sPrepared(play, line).Run.m_Speed, 96.0 / 24.0);
    move.m_SetType = 2;  // speed and distance: the time follows
    // At 1.5 dots per sub-step, 96 dots take 64 sub-steps. With the unit changed to dots the same
    // 6 takes only 4.
    EXPECT_EQ(sPrepared(play, line).Run.m_Duration, 64);
    move.m_DistanceUnit = 1;  // dots
    EXPECT_EQ(sPrepared(play, line).Run.m_Duration, 4);
    // Dividing the distance by a speed of 0 has no answer, so the duration falls back to the 24
    // sub-steps of the entered time.
    move.m_Speed = 0;  // no speed: the time stays
    EXPECT_EQ(sPrepared(play, line).Run.m_Duration, 24);
    move.m_SetType = 1;
    line.m_Time = 0;  // no time: the speed stays
    EXPECT_EQ(sPrepared(play, line).Run.m_Speed, 0.0);
}

TEST(CommandTiming, LineAnglesAndTargetOffsets)
{
    sPlayFixture play(kCommandRoom);
    cEdCommand line = MoveCommand(kCmdMoveLine, 1);
    cEdMove& move = *line.GetMove();
    move.m_Angle = 30;
    move.m_AnglePerClone = 200;
    move.m_MirrorTurn = 1;
    // Copy 2 adds 2 * 200 to the 30, which makes 430 and, less 360, 70. Copy 0 adds nothing, and
    // its mirrored angle is 360 - 30 = 330.
    EXPECT_EQ(sPrepared(play, line, 2, 0).Run.m_Angle, 70);   // 430 less a turn
    EXPECT_EQ(sPrepared(play, line, 0, 1).Run.m_Angle, 330);  // mirrored facing right
    move.m_DirMode = 1;
    move.m_TargetX = 2;
    move.m_TargetXDot = 5;
    move.m_TargetY = -1;
    move.m_FlipX = 1;
    const sPrepared right(play, line, 0, 1);
    // 2 blocks of 32 and 5 dots are 69, negated because the flip is on and the character faces
    // right. The vertical -1 block stays -32, as the flip concerns X only.
    EXPECT_EQ(right.Run.m_OffsetX, -69);
    EXPECT_EQ(right.Run.m_OffsetY, -32);
}

TEST(CommandTiming, CircleNeverDividesByNoTime)
{
    sPlayFixture play(kCommandRoom, 2);
    cEdCommand circle = MoveCommand(kCmdMoveCircle, 0);
    cEdMove& move = *circle.GetMove();
    move.m_Angle = 0;
    move.m_Distance = 90;
    move.m_Radius = 30;  // capped at 20 half blocks
    move.m_SetType = 0;  // by time
    const sPrepared noTime(play, circle);
    // The speed by time would be the angle divided by 0 sub-steps, so the entered speed is kept.
    EXPECT_EQ(noTime.Run.m_Speed, move.m_Speed * 0.1 / 2.0);  // as installed
    // The 30 is cut to 20 half blocks, and 20 * 16 * 2 gives 640.
    EXPECT_EQ(noTime.Run.m_Radius, 20 * 16 * 2);
    circle.m_Time = 1;  // 12 sub-steps for 180 (90 x N) degrees
    EXPECT_DOUBLE_EQ(sPrepared(play, circle).Run.m_Speed, 180.0 / 12.0 / 2.0);
    move.m_SetType = 1;  // by speed
    // The opposite case: the time would be the angle divided by a speed of 0, so the 12 sub-steps
    // of the entered time remain.
    move.m_Speed = 0;
    EXPECT_EQ(sPrepared(play, circle).Run.m_Duration, 12);
}

TEST(CommandTiming, AJumpTakesTheTimeToItsTop)
{
    sPlayFixture play(kCommandRoom, 1, 0.4);
    cEdCommand jump = MakeCommand(kCmdJump, 1, 1, {0, 0, 3, 0, 0});
    const sPrepared prepared(play, jump);
    EXPECT_DOUBLE_EQ(prepared.Run.m_Speed, -6.4);
    // The entered time of 1 is replaced in the record, and the duration is then worked out from
    // the new one: 3 * 6 = 18. That is one more than the 17 needed, so the jump is not ended
    // before its top.
    EXPECT_EQ(prepared.Record.m_Time, 3);  // 17 sub-steps to the top: 3 tenths
    EXPECT_EQ(prepared.Run.m_Duration, 18);
}

TEST(CommandTiming, AMovementWithoutItsParametersIsLeftAlone)
{
    sPlayFixture play(kCommandRoom);
    for (int32_t kind : {kCmdMoveLine, kCmdMoveGroundTurn, kCmdMoveCircle, kCmdMoveCharge, kCmdMoveHoming}) {
        // MakeCommand alone creates no movement parameters. Preparing has to notice that before
        // reading them and leave the duration that follows from the time of 1, with the speed at
        // 0.
        const sPrepared prepared(play, MakeCommand(kind, 1));
        EXPECT_EQ(prepared.Run.m_Duration, 60) << kind;
        EXPECT_EQ(prepared.Run.m_Speed, 0.0) << kind;
    }
}
