// The flow runtime in scenarios: flows fire on their trigger when their
// conditions hold, run their commands in order, wait, loop, are paused,
// stopped, frozen and deleted, and keep flow IDs apart. A "ステージクリア"
// command with a number shows when it runs: it sets the next-area number.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

// A room with one sub-step per frame whose computer character has the
// given flows; sub-steps are run by hand: trigger 0, then the think.
struct sFlowRoom : sPlayFixture {
    explicit sFlowRoom(std::vector<cEdFlow> flows) : sPlayFixture(WithFlows(std::move(flows))) {}
    // Static because it runs while the base class is still being built: the flows must be in the
    // stage before the fixture is made from it.
    static cStage WithFlows(std::vector<cEdFlow> flows)
    {
        cStage stage = MakeTextStage(kCommandRoom, 1);
        for (cEdFlow& flow : flows) {
            CharaAt(stage, 7, 1).m_FlowList.push_back(flow);
        }
        return stage;
    }
    cChara& Chara() { return FirstChara(); }
    // Looks the flow up by its current place in the list, so after a deletion the same index can
    // give a different flow.
    cFlowRun& Flow(int32_t i) { return Chara().m_Flows.At(i); }
    // One frame of one sub-step; the mark the flows left (0 none).
    int32_t Step()
    {
        // Cleared first, so the value returned comes from this sub-step alone; when several marks
        // run in it, the last one written is returned.
        Scene.m_Run.m_Requests.NextArea = 0;
        // Opens a new frame for the flows. Without it an always flow already tested would not be
        // tested again by the firing below.
        Chara().ResetFrameFlags();
        // Firing comes before the think, so a flow started here runs its first command in the same
        // sub-step, and one that ends in the think can start again at the next call.
        Chara().FireTrigger(Scene.m_World, kTrigAlways);
        Chara().Think(Scene.m_World, false);
        return Scene.m_Run.m_Requests.NextArea;
    }
    std::vector<int32_t> Steps(int32_t count)
    {
        std::vector<int32_t> marks;
        for (int32_t i = 0; i < count; ++i) {
            marks.push_back(Step());
        }
        return marks;
    }
};

// The time is in tenths of a second; parallel 1 lets the following command start in the same
// sub-step.
cEdCommand Wait(int16_t tenths, uint8_t parallel = 0)
{
    return MakeCommand(kCmdWait, tenths, parallel);
}

}  // namespace

TEST(FlowRuntime, FiresOnItsTriggerWhenItsConditionsHold)
{
    cEdFlow flow = MakeFlow(kTrigBlock, {MarkCommand(4)});
    flow.m_CondList.push_back(StageVarIs(1, 5));
    sFlowRoom room({flow});
    // A different trigger leaves the flow alone; the next firing has the right trigger but stage
    // variable 1 is not yet 5. Both must agree before it starts.
    room.Chara().FireTrigger(room.Scene.m_World, kTrigBlockBottom);
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
    room.Chara().FireTrigger(room.Scene.m_World, kTrigBlock);
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
    room.Scene.m_Run.SetStageVar(1, 5);
    room.Chara().ResetFrameFlags();
    room.Chara().FireTrigger(room.Scene.m_World, kTrigBlock);
    EXPECT_EQ(room.Flow(0).m_bRunning, 1);
    EXPECT_EQ(room.Scene.m_Run.m_Current.pChara, nullptr);  // the play context is cleared after firing
    // Firing only marked the flow as running. Its command is carried out by the think, which also
    // ends the flow, as that was its last command.
    room.Chara().Think(room.Scene.m_World, false);
    EXPECT_EQ(room.Scene.m_Run.m_Requests.NextArea, 4);
    EXPECT_EQ(room.Scene.m_Run.m_Requests.EndRequest, 1);
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
}

TEST(FlowRuntime, CommandsRunInOrderAndWait)
{
    // Wait 1/10 s lasts 6 sub-steps at one sub-step per frame.
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1), Wait(1), MarkCommand(2), MarkCommand(3)})});
    // Mark 1 takes sub-step 1, the wait takes 2 to 7 (0.1 s x 60 = 6 zeros), and marks 2 and 3
    // take 8 and 9.
    const std::vector<int32_t> expected = {1, 0, 0, 0, 0, 0, 0, 2, 3};
    EXPECT_EQ(room.Steps(9), expected);
}

TEST(FlowRuntime, AnAlwaysFlowLoops)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(7), MarkCommand(8)})});
    // The flow ends in the think of sub-step 2 and the trigger of sub-step 3 starts it again, so
    // no empty sub-step lies between rounds.
    const std::vector<int32_t> expected = {7, 8, 7, 8, 7, 8};
    EXPECT_EQ(room.Steps(6), expected);
}

TEST(FlowRuntime, AParallelCommandRunsBesideTheNextAndIsCutOff)
{
    // [A parallel, 12 sub-steps; B, 6 sub-steps]: both start together and the
    // flow ends when B ends.
    sFlowRoom room({MakeFlow(kTrigNone, {Wait(2, 1), Wait(1)})});
    // Start is called here without FireTrigger, so the test sets the current character itself and
    // clears it again afterwards.
    room.Scene.m_Run.m_Current.pChara = &room.Chara();
    room.Flow(0).Start(room.Scene.m_World);
    room.Scene.m_Run.m_Current.pChara = nullptr;
    for (int i = 0; i < 5; ++i) {
        room.Chara().Think(room.Scene.m_World, false);
        ASSERT_EQ(room.Flow(0).m_bRunning, 1) << i;
        // After i + 1 thinks both have counted down together: 12 - (i + 1) and 6 - (i + 1). At i =
        // 4 that leaves 7 and 1.
        EXPECT_EQ(room.Flow(0).m_Cmds[0].m_Remaining, 11 - i);
        EXPECT_EQ(room.Flow(0).m_Cmds[1].m_Remaining, 5 - i);
    }
    // The sixth think uses up the second wait. The first still has 6 sub-steps to go, but a
    // parallel command does not keep the flow alive.
    room.Chara().Think(room.Scene.m_World, false);
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
}

TEST(FlowRuntime, ParallelMarksRunInTheSameSubStep)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1, 0, 1), MarkCommand(2, 0, 1), MarkCommand(3)})});
    // All three run in the first sub-step; the last one's mark stays.
    EXPECT_EQ(room.Step(), 3);
}

TEST(FlowRuntime, APausedFlowKeepsItsPlaceAndIsNotRestarted)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1), MarkCommand(2), MarkCommand(3)})});
    EXPECT_EQ(room.Step(), 1);
    room.Flow(0).Pause();
    // The trigger still fires in each of these sub-steps, yet the paused flow neither advances nor
    // starts over, which is why 2 and not 1 follows the resume.
    EXPECT_EQ(room.Steps(3), std::vector<int32_t>(3, 0));
    room.Flow(0).Resume();
    EXPECT_EQ(room.Step(), 2);
    EXPECT_EQ(room.Step(), 3);
}

TEST(FlowRuntime, AStoppedFlowStartsAgainFromItsFirstCommand)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1), MarkCommand(2), MarkCommand(3)})});
    EXPECT_EQ(room.Step(), 1);
    // Stop drops the place in the list but leaves the flow startable: the next firing gives mark 1
    // again, where a paused flow would go on with 2.
    room.Flow(0).Stop(room.Chara());
    EXPECT_EQ(room.Step(), 1);
    EXPECT_EQ(room.Step(), 2);
}

TEST(FlowRuntime, AFlowStoppedForGoodNeverRunsAgain)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1), MarkCommand(2)})});
    EXPECT_EQ(room.Step(), 1);
    // Unlike Stop, this also holds against later firings: the always trigger comes four more times
    // and no mark appears.
    room.Flow(0).StopForGood(room.Chara());
    EXPECT_EQ(room.Steps(4), std::vector<int32_t>(4, 0));
}

TEST(FlowRuntime, ACommandOfNoTimeRunsOneSubStep)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {Wait(0), MarkCommand(5)})});
    // The wait of 0 still uses up sub-step 1, so the mark comes in sub-step 2.
    EXPECT_EQ(room.Steps(2), (std::vector<int32_t>{0, 5}));
}

TEST(FlowRuntime, AWaitingMessageSetsTheMessageWaitUntilTheNextCommandEnters)
{
    const cEdCommand message = MakeCommand(kCmdMessage, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    sFlowRoom room({MakeFlow(kTrigAlways, {message, message, Wait(1), MarkCommand(1)})});
    room.Step();
    EXPECT_EQ(room.Flow(0).m_bMessageWait, 1);
    room.Step();  // a second waiting message keeps it
    EXPECT_EQ(room.Flow(0).m_bMessageWait, 1);
    room.Step();  // the wait is entered
    EXPECT_EQ(room.Flow(0).m_bMessageWait, 0);
}

TEST(FlowRuntime, AStageStartFlowRunsOnlyItsParallelStageCommandsAtOnce)
{
    sFlowRoom room({MakeFlow(kTrigStageStart, {MakeCommand(kCmdShot, 1), MarkCommand(4), MarkCommand(5, 0, 1)})});
    room.Scene.m_Run.m_Requests.NextArea = 0;
    room.Chara().ResetFrameFlags();
    room.Chara().FireTrigger(room.Scene.m_World, kTrigStageStart);
    // No think has run: mark 5 was set inside the firing itself, and the flow is not left running
    // for a later think.
    EXPECT_EQ(room.Scene.m_Run.m_Requests.NextArea, 5);
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
}

TEST(FlowRuntime, DeletingByIdRenumbersTheRest)
{
    sFlowRoom room({MakeFlow(kTrigNone, {Wait(1)}, 3), MakeFlow(kTrigNone, {Wait(1)}, 4),
                    MakeFlow(kTrigNone, {Wait(1)}, 3), MakeFlow(kTrigNone, {MarkCommand(9)}, 5)});
    cChara& chara = room.Chara();
    // Takes out both flows with ID 3, at places 0 and 2. The result is 0 when something was
    // deleted and -1 when no flow has the ID.
    EXPECT_EQ(chara.DeleteFlowsById(3), 0);
    ASSERT_EQ(chara.m_Flows.size(), 2u);
    EXPECT_EQ(chara.m_Chara.m_FlowList.size(), 2u);
    EXPECT_EQ(room.Flow(0).FlowId(), 4);
    EXPECT_EQ(room.Flow(1).FlowId(), 5);
    EXPECT_EQ(room.Flow(1).m_Index, 1);
    // Each running command points into the character's own flow record. Erasing records moves the
    // later ones, so the pointers must be set again along with the indices.
    EXPECT_EQ(room.Flow(1).m_Cmds[0].m_pCommand, &chara.m_Chara.m_FlowList[1].m_CmdList[0]);
    EXPECT_EQ(chara.DeleteFlowsById(7), -1);
    // ID 0 stands for every flow: the two left have IDs 4 and 5 and both go.
    EXPECT_EQ(chara.DeleteFlowsById(0), 0);
    EXPECT_TRUE(chara.m_Flows.empty());
    EXPECT_TRUE(chara.m_Chara.m_FlowList.empty());
}

TEST(FlowRuntime, DeletionWaitsForTheEndOfThePass)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {Wait(1)}), MakeFlow(kTrigAlways, {MarkCommand(2)})});
    room.Flow(0).m_bDeletePending = 1;
    room.Chara().m_bDeletePending = 1;
    // The second flow still runs in the sub-step that deletes the first; the list shrinks to one
    // afterwards, and the mark flow moves to place 0.
    EXPECT_EQ(room.Step(), 2);
    ASSERT_EQ(room.Chara().m_Flows.size(), 1u);
    EXPECT_EQ(room.Flow(0).m_Cmds[0].Command().m_Kind, kCmdStageClear);
}

TEST(FlowRuntime, AlwaysFlowsOfOneIdTakeTurns)
{
    sFlowRoom room({MakeFlow(kTrigAlways, {MarkCommand(1), Wait(1)}, 2), MakeFlow(kTrigAlways, {MarkCommand(5)}, 2)});
    // The first runs 7 sub-steps; the second waits until the sub-step after
    // it stopped and is then not started again while it runs.
    const std::vector<int32_t> marks = room.Steps(10);
    EXPECT_EQ(marks[0], 1);
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(marks[static_cast<size_t>(i)], 0) << i;
    }
    EXPECT_EQ(marks[7], 1);  // the first flow comes first in the list
    // Ten sub-steps in, the first flow is in its second round (sub-steps 8 to 14), so the other
    // flow with ID 2 is still held back.
    EXPECT_EQ(room.Flow(1).m_bRunning, 0);
}

TEST(FlowRuntime, AnAlwaysFlowIsTestedOncePerFrame)
{
    cEdFlow flow = MakeFlow(kTrigAlways, {MarkCommand(6)});
    flow.m_CondList.push_back(StageVarIs(2, 1));
    sFlowRoom room({flow});
    cChara& chara = room.Chara();
    chara.ResetFrameFlags();
    chara.FireTrigger(room.Scene.m_World, kTrigAlways);  // tested: does not hold
    room.Scene.m_Run.SetStageVar(2, 1);
    chara.FireTrigger(room.Scene.m_World, kTrigAlways);  // same frame: not tested again
    EXPECT_EQ(room.Flow(0).m_bRunning, 0);
    // The new frame allows a fresh test, which now sees variable 2 at 1.
    chara.ResetFrameFlags();
    chara.FireTrigger(room.Scene.m_World, kTrigAlways);
    EXPECT_EQ(room.Flow(0).m_bRunning, 1);
}

TEST(FlowRuntime, ConditionsCheckedOnceHoldAfterwards)
{
    cEdFlow flow = MakeFlow(kTrigAlways, {MarkCommand(6)});
    flow.m_CondList.push_back(StageVarIs(3, 1));
    flow.m_CondLatch = 1;
    sFlowRoom room({flow});
    room.Scene.m_Run.SetStageVar(3, 1);
    EXPECT_EQ(room.Step(), 6);
    room.Scene.m_Run.SetStageVar(3, 0);
    // The one-command flow ended in the step before, so this is a new start. The variable is 0
    // again, but the latch keeps the condition as met.
    EXPECT_EQ(room.Step(), 6);
}

namespace {

// A flow started by holding Z.
cEdFlow ZFlow(uint8_t holdRepeat)
{
    cEdFlow flow = MakeFlow(kTrigAlways, {MarkCommand(3)});
    cEdKeyCond key;
    key.m_Keys[11] = 1;  // "Z" pressed
    key.m_PressEndless = 1;
    flow.m_KeyCondList.push_back(key);
    flow.m_KeyRepeat = holdRepeat;
    return flow;
}

std::vector<int32_t> HoldZ(sFlowRoom& room, int32_t frames)
{
    std::vector<int32_t> marks;
    for (int32_t i = 0; i < frames; ++i) {
        // Button bit 1 is the Z key; the key sequence test uses bit 2 for X.
        room.Host.Press(0, 1);
        // The histories must take in this frame's buttons before the step, since the key
        // conditions are tested when the trigger fires.
        room.Host.Input().UpdateHistories();
        marks.push_back(room.Step());
    }
    return marks;
}

}  // namespace

TEST(FlowRuntime, AHeldKeyStartsItsFlowOnce)
{
    sFlowRoom room({ZFlow(0)});
    EXPECT_EQ(HoldZ(room, 4), (std::vector<int32_t>{3, 0, 0, 0}));
    room.Host.Press(0, 0);
    room.Host.Input().UpdateHistories();
    // One frame with the key up has to pass through the flows; after it, holding Z counts as a new
    // press.
    room.Step();
    EXPECT_EQ(HoldZ(room, 1), std::vector<int32_t>{3});
}

TEST(FlowRuntime, HoldRepeatStartsItAgainWhenFree)
{
    sFlowRoom room({ZFlow(1)});
    // The flow's single command ends within its sub-step, so it is free at each next firing and
    // the held key starts it every frame.
    EXPECT_EQ(HoldZ(room, 4), (std::vector<int32_t>{3, 3, 3, 3}));
}

TEST(FlowRuntime, AKeySequenceWithSlack)
{
    // Z pressed, then X pressed, at most 3 frames apart.
    cEdFlow flow = MakeFlow(kTrigAlways, {MarkCommand(8)});
    cEdKeyCond z, x;
    z.m_Keys[11] = 1;
    z.m_PressEndless = 1;
    x.m_Keys[12] = 1;
    x.m_PressEndless = 1;
    // The order of the list is the order of the sequence: Z first, then X.
    flow.m_KeyCondList.push_back(z);
    flow.m_KeyCondList.push_back(x);
    flow.m_KeyEase = 3;
    flow.m_KeyRepeat = 1;
    auto run = [&flow](int32_t gap) {
        // A new room for each gap, so no key history or running flow carries over from the run
        // before.
        sFlowRoom room({flow});
        cInput& input = room.Host.Input();
        auto frame = [&](uint16_t buttons) {
            room.Host.Press(0, buttons);
            input.UpdateHistories();
            return room.Step();
        };
        frame(0);
        frame(1);
        frame(1);
        for (int32_t i = 0; i < gap; ++i) {
            frame(0);
        }
        // Only the mark of the frame where X goes down is returned. Gaps of 0 and 2 empty frames
        // fit the slack of 3; a gap of 6 does not, and gives 0.
        return frame(2);
    };
    EXPECT_EQ(run(0), 8);
    EXPECT_EQ(run(2), 8);
    EXPECT_EQ(run(6), 0);
}
