// The action and summon commands: facing, jump, shot, sword, the summons
// (each acting once in the first step of its run) and the flow operation.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"
#include "native/game/actors/SwordDatabase.h"

namespace {

// A command run for a number of steps on a character as a flow enters it.
struct sAction {
    // Cmd keeps a pointer to Record, a member of the same object, so an sAction has to stay where
    // it was built: a copy's Cmd would still point at the Record of the original.
    explicit sAction(cEdCommand record) : Record(std::move(record))
    {
        Cmd.m_pCommand = &Record;
        Cmd.Reset();
    }
    // The same Cmd goes into each dispatch, so what the run remembers carries over from one call
    // of Steps to the next. The tests rely on this to look at a first step and then at later steps
    // of one run.
    void Steps(const sStageViews& world, cCharaBase& chara, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            DispatchCommand(world, chara, Cmd);
        }
    }
    cEdCommand Record;
    cCmdRun Cmd;
};

// A command of the kind with a shot record of one straight object.
cEdCommand ShotKind(int32_t kind, int16_t time)
{
    cEdCommand cmd = MakeCommand(kind, time);
    cEdShot& shot = *cmd.CreateShot();
    shot.m_Count = 1;
    shot.m_Speed = 40;
    return cmd;
}

// A summon of the stage palette's first entry.
cEdCommand Summon(int32_t kind)
{
    // Index 0 names the first palette entry; a test whose entry may sit further back overwrites
    // m_SummonNo afterwards, as the block test does.
    cEdCommand cmd = ShotKind(kind, 10);
    cEdShot& shot = *cmd.GetShot();
    shot.m_SummonPalette = 1;
    shot.m_SummonNo = 0;
    return cmd;
}

cEdCommand Facing(int32_t how)
{
    cEdCommand cmd = MakeCommand(kCmdFacing, 10, 0, {how});
    cmd.m_SoundNo = 3;  // system sound 19
    return cmd;
}

}  // namespace

TEST(ChangeFacing, TurnsADirectionFixedCharacterOnce)
{
    // Facing 0 is left and 1 is right. In each row but {4, -1} the facing before differs from the
    // one after, so a command that did nothing would fail there.
    struct sCase {
        int32_t How;
        int32_t WallSide;
        int32_t bFacingBefore;
        int32_t bFacingAfter;
    };
    // The hero, the character's target, stands to its left.
    const sCase cases[] = {
        {0, -1, 1, 0}, {1, -1, 0, 1}, {2, -1, 1, 0}, {3, -1, 0, 1},
        {4, 1, 0, 1},  {4, -1, 1, 1}, {5, 1, 1, 0},  {5, 0, 0, 1},
    };
    for (const sCase& c : cases) {
        // A fresh fixture for each row keeps the recorded sounds apart; the last check of the loop
        // expects exactly one.
        sPlayFixture play(kCommandRoom);
        cChara& chara = play.FirstChara();
        chara.m_Chara.m_FixDir = 1;
        chara.SetTarget(&play.Hero());
        chara.m_WallSide = c.WallSide;
        chara.m_bFacing = c.bFacingBefore;
        sAction turn(Facing(c.How));
        turn.Steps(play.Scene.m_World, chara, 1);
        EXPECT_EQ(chara.m_bFacing, c.bFacingAfter) << c.How << " " << c.WallSide;
        // The old facing is put back by hand so that a second turn would show: in the first row
        // the turn gives 0, the test sets 1 again, and three more steps must leave it at 1. The
        // sound list likewise still holds its one entry after four steps.
        chara.m_bFacing = c.bFacingBefore;
        turn.Steps(play.Scene.m_World, chara, 3);  // then it only waits
        EXPECT_EQ(chara.m_bFacing, c.bFacingBefore);
        EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{19});
    }
}

TEST(ChangeFacing, WithoutATargetTheSoundRepeatsUntilOneExists)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.m_Chara.m_FixDir = 1;
    chara.SetTarget(nullptr);
    chara.m_bFacing = 1;
    sAction turn(Facing(2));
    // Without a target the step is not used up: each of the three steps plays the sound and tries
    // again, and the facing stays as it was.
    turn.Steps(play.Scene.m_World, chara, 3);
    EXPECT_EQ(play.Host.m_Sounds.size(), 3u);
    EXPECT_EQ(chara.m_bFacing, 1);
    chara.SetTarget(&play.Hero());
    // Equal left edge and equal width put both centres on the same spot, so the target is on
    // neither side and the tie has to be decided.
    play.Hero().m_X = chara.m_X;  // level: faces left
    play.Hero().m_Width = chara.m_Width;
    // The first of these two steps finds the target, plays the sound and turns; the second just
    // waits. That makes 3 + 1 = 4 sounds.
    turn.Steps(play.Scene.m_World, chara, 2);
    EXPECT_EQ(play.Host.m_Sounds.size(), 4u);
    EXPECT_EQ(chara.m_bFacing, 0);
}

TEST(ChangeFacing, ACharacterThatTurnsWithItsMovesIsLeftAlone)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    // With m_FixDir at 0 the command does nothing, not even its sound. The same Facing(0) takes a
    // direction-fixed character from 1 to 0 in the table above.
    chara.m_Chara.m_FixDir = 0;
    chara.m_bFacing = 1;
    sAction turn(Facing(0));
    turn.Steps(play.Scene.m_World, chara, 1);
    EXPECT_EQ(chara.m_bFacing, 1);
    EXPECT_TRUE(play.Host.m_Sounds.empty());
}

TEST(JumpCommand, LaunchesAStandingCharacter)
{
    sPlayFixture play(kCommandRoom, 1, 0.4);
    cChara& chara = play.FirstChara();
    chara.m_bAirborne = 0;
    cEdCommand jump = MakeCommand(kCmdJump, 1, 1, {0, 0, 3, 0, 0});
    sAction run(jump);
    // The command is prepared before it runs, then the run is reset, so that the one step below is
    // its first, the step that launches.
    PrepareCommand(play.Scene.m_World, run.Cmd, chara, 0);
    run.Cmd.Reset();
    run.Steps(play.Scene.m_World, chara, 1);
    // Y grows downward, so a negative m_VY moves the character up.
    EXPECT_DOUBLE_EQ(chara.m_VY, -6.4);
    EXPECT_EQ(chara.m_JumpState, 1);
}

TEST(ShotCommand, ALongShotCommandFiresOnceInItsFirstStep)
{
    sPlayFixture play(kCommandRoom);
    cEdCommand shot = ShotKind(kCmdShot, 30);
    shot.m_SoundNo = 2;
    sAction run(shot);
    run.Steps(play.Scene.m_World, play.FirstChara(), 1);
    // The count after the first step is kept for comparison, so the test does not depend on how
    // many shots that step adds. The 20 further steps stay within the command's time of 30.
    const size_t fired = play.Scene.m_Cast.m_Shots.size();
    EXPECT_GT(fired, 0u);
    run.Steps(play.Scene.m_World, play.FirstChara(), 20);
    EXPECT_EQ(play.Scene.m_Cast.m_Shots.size(), fired);
    // Sound 2 of the command arrives at the host as 18, just as 3 arrives as 19 in the facing
    // tests: the system sounds are offset by 16.
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{18});
}

TEST(ShotCommand, QuietWhileItsUserIsOffTheScreen)
{
    sPlayFixture play(kCommandRoom);
    cEdCommand shot = ShotKind(kCmdShot, 1);
    shot.m_SoundNo = 2;
    // Together with m_bOnScreen = 0 this silences the command but does not stop it: the shot is
    // still added to the list.
    shot.m_SkipOffscreen = 1;
    play.FirstChara().m_bOnScreen = 0;
    sAction run(shot);
    run.Steps(play.Scene.m_World, play.FirstChara(), 1);
    EXPECT_TRUE(play.Host.m_Sounds.empty());
    EXPECT_FALSE(play.Scene.m_Cast.m_Shots.empty());
}

TEST(SwordCommand, PutsOneSwordIntoTheShotList)
{
    sPlayFixture play(kCommandRoom);
    play.Scene.m_Data.m_Project.pDatabase = SwordDatabase({sSwordPosSpec{}});
    cEdCommand sword = MakeCommand(kCmdSword, 10);
    sword.CreateShot()->m_MoveType = 1;
    sAction run(sword);
    // The counter is read before the steps, since the sword takes a number from it just as it
    // takes a place in the shot list.
    const int32_t number = play.Scene.m_Cast.m_ShotCounter;
    run.Steps(play.Scene.m_World, play.FirstChara(), 5);
    // ASSERT rather than EXPECT, because front() on an empty list would be undefined.
    ASSERT_EQ(play.Scene.m_Cast.m_Shots.size(), 1u);
    EXPECT_EQ(play.Scene.m_Cast.m_Shots.front().m_bSword, 1);
    EXPECT_EQ(play.Scene.m_Cast.m_ShotCounter, number + 1);
}

TEST(SummonCommands, EachSummonsOnceFromTheStagePalette)
{
    sPlayFixture play(kCommandRoom);
    play.Stage.m_PaletteCharas.push_back(CharaAt(play.Stage, 7, 1));
    play.Stage.m_PaletteItems.push_back(cEdItem());
    // The sizes are taken after the palettes are filled and before any command runs, so the three
    // steps of each summon must account for exactly one new entry.
    const size_t charas = play.Scene.m_Cast.m_Charas.size();
    const size_t items = play.Scene.m_Cast.m_Items.size();
    sAction chara(Summon(kCmdSummonChara));
    chara.Steps(play.Scene.m_World, play.Hero(), 3);
    EXPECT_EQ(play.Scene.m_Cast.m_Charas.size(), charas + 1);
    sAction item(Summon(kCmdSummonItem));
    item.Steps(play.Scene.m_World, play.Hero(), 3);
    EXPECT_EQ(play.Scene.m_Cast.m_Items.size(), items + 1);
}

TEST(SummonCommands, ABlockFromTheStagePalette)
{
    sPlayFixture play(kCommandRoom);
    cEdBlock block;
    // Graphic 7 is the mark by which the summoned block is found again, wherever in the field it
    // lands.
    block.m_GraphicNo = 7;
    block.m_HitType = 1;
    play.Stage.m_PaletteBlocks.push_back(block);
    // Counts the cells with the mark at the time of the call, so it has to be called after the
    // steps.
    const auto summoned = [&]() {
        int32_t count = 0;
        for (int32_t i = 0; i < play.Scene.m_Field.m_Blocks.CellCount(); ++i) {
            count += play.Scene.m_Field.m_Blocks.At(i).Block.m_GraphicNo == 7 ? 1 : 0;
        }
        return count;
    };
    cEdCommand blockCmd = Summon(kCmdSummonBlock);
    // The last index is taken instead of 0, so the command finds the block just added even when
    // the palette already had entries.
    blockCmd.GetShot()->m_SummonNo = static_cast<int16_t>(play.Stage.m_PaletteBlocks.size() - 1);
    blockCmd.GetShot()->m_BlockOp = 0;
    blockCmd.GetShot()->m_FailOnHero = blockCmd.GetShot()->m_FailOnEnemy = 0;
    sAction put(blockCmd);
    put.Steps(play.Scene.m_World, play.Hero(), 3);
    EXPECT_EQ(summoned(), 1);
}

namespace {

// A character with flows: the one running the operation first, then two of
// ID 2 and one of ID 0, all running.
struct sFlows {
    // Chara and Play are references, so the fixture must outlive this object. The last argument of
    // MakeFlow is the ID: 1, 2, 2, 0 for flows 0 to 3.
    explicit sFlows(sPlayFixture& play) : Chara(play.FirstChara()), Play(play)
    {
        cEdFlowVector flows;
        flows.push_back(MakeFlow(kTrigNone, {MakeCommand(kCmdWait, 10), MakeCommand(kCmdWait, 10)}, 1));
        flows.push_back(MakeFlow(kTrigNone, {MakeCommand(kCmdWait, 10)}, 2));
        flows.push_back(MakeFlow(kTrigNone, {MakeCommand(kCmdWait, 10)}, 2));
        flows.push_back(MakeFlow(kTrigNone, {MakeCommand(kCmdWait, 10)}, 0));
        Chara.InstallFlows(play.Scene.m_World, flows, 0, 0, -1);
        // The flows have no trigger, so they are started by hand; the operations below need
        // running flows to act on.
        for (cFlowRun& flow : Chara.m_Flows) {
            flow.Start(play.Scene.m_World);
        }
        // Flow 0 has two commands and is moved to its second, so that a restart can be seen as
        // m_CurCmd going from 1 back to 0.
        Chara.m_Flows.At(0).m_CurCmd = 1;
    }
    // As the tests use them, op 0 restarts, 1 stops, 2 pauses, 3 resumes, 4 deletes and 5 freezes;
    // on 0 means the own flow, 1 the other flows and 2 the flows with the given ID. A new sAction
    // for each call makes its step a first step, the one that acts.
    void Operate(int32_t op, int32_t on, int32_t id = 0)
    {
        // Break flags left by an earlier operation are cleared, so that the ones found afterwards
        // come from this call.
        for (cFlowRun& flow : Chara.m_Flows) {
            flow.m_bBreak = 0;
        }
        sAction run(MakeCommand(kCmdFlowOp, 0, 1, {op, on, id}));
        // The operation learns from pFlow which flow is its own, so it must be set before the
        // step. It is cleared afterwards so that no pointer into the character's flows stays
        // behind.
        Play.Scene.m_Run.m_Current.pFlow = &Chara.m_Flows.At(0);
        run.Steps(Play.Scene.m_World, Chara, 1);
        Play.Scene.m_Run.m_Current.pFlow = nullptr;
    }
    cFlowRun& Flow(int32_t i) { return Chara.m_Flows.At(i); }
    cChara& Chara;
    sPlayFixture& Play;
};

}  // namespace

TEST(FlowOperation, RestartingItsOwnFlowEndsTheStep)
{
    sPlayFixture play(kCommandRoom);
    sFlows f(play);
    f.Operate(0, 0);
    EXPECT_EQ(f.Flow(0).m_CurCmd, 0);
    EXPECT_EQ(f.Flow(0).m_bRunning, 1);
    // The break flag is set on the restarted flow alone; flow 1, which was not selected, keeps 0.
    EXPECT_EQ(f.Flow(0).m_bBreak, 1);
    EXPECT_EQ(f.Flow(1).m_bBreak, 0);
    f.Operate(1, 0);
    EXPECT_EQ(f.Flow(0).m_bRunning, 0);
}

TEST(FlowOperation, PauseAndResumeEveryOtherFlow)
{
    sPlayFixture play(kCommandRoom);
    sFlows f(play);
    f.Operate(2, 1);
    // Flow 0 runs the operation and is left out of "every other", or it would pause itself and
    // never reach a resume.
    EXPECT_EQ(f.Flow(0).m_bPaused, 0);
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_EQ(f.Flow(i).m_bPaused, 1) << i;
    }
    f.Operate(3, 1);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Flow(i).m_bPaused, 0) << i;
    }
}

TEST(FlowOperation, ByIdNeverSelectsIdZero)
{
    sPlayFixture play(kCommandRoom);
    sFlows f(play);
    // Flow 3 does have ID 0, so a plain comparison of IDs would select it; ID 0 has to count as no
    // ID.
    f.Operate(4, 2, 0);
    EXPECT_EQ(f.Chara.m_bDeletePending, 0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Flow(i).m_bDeletePending, 0) << i;
    }
    f.Operate(4, 2, 2);
    // Deleting marks the two flows and also the character that owns them. Nothing is removed from
    // the list yet, so the indexes used below still hold.
    EXPECT_EQ(f.Chara.m_bDeletePending, 1);
    EXPECT_EQ(f.Flow(1).m_bDeletePending, 1);
    EXPECT_EQ(f.Flow(2).m_bDeletePending, 1);
    EXPECT_EQ(f.Flow(3).m_bDeletePending, 0);
    f.Operate(5, 2, 2);
    EXPECT_EQ(f.Flow(1).m_bFrozen, 1);
    EXPECT_EQ(f.Flow(3).m_bFrozen, 0);
}
