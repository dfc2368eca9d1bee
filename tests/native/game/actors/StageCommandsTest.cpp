// The stage, message and presentation commands: what each leaves in the
// play scene, and which of them hold the game in the wait loop (the test
// host records the waits instead of running them).

#include <gtest/gtest.h>

#include "game/actors/DetMath.h"
#include "native/game/PlayFixture.h"
#include "native/game/actors/PresentationDatabase.h"
#include "support/IndexErrorGuard.h"

namespace {

// Runs a command record as a flow of the character runs it.
void RunOn(const sStageViews& world, cCharaBase& chara, cEdCommand record)
{
    // The record is this call's own copy, so a test can run one command several times, and the
    // pointer in run holds until the dispatch returns. Since run is new on each call, effects
    // carry over just through the scene, the stage and the characters.
    cCmdRun run;
    run.m_pCommand = &record;
    run.Reset();
    DispatchCommand(world, chara, run);
}

cEdCommand Message(std::vector<int32_t> params)
{
    cEdCommand cmd = MakeCommand(kCmdMessage, 0, 0, std::move(params));
    cmd.m_Text = "Hello";
    return cmd;
}

// position, cells, offsets, keep on screen, display type, time, pause, variables
std::vector<int32_t> MessageParams(int32_t displayType, int32_t time, int32_t bPause)
{
    // The 1 keeps the message on the screen; display type, time and pause follow it at indices 6,
    // 7 and 8.
    return {0, 0, 0, 0, 0, 1, displayType, time, bPause, 0};
}

// Mode 0 moves by a direction and a distance, mode 2 to a given point. The tests fill in the rest
// of the move through GetMove before they run the command.
cEdCommand WarpCommand(uint8_t mode)
{
    cEdCommand cmd = MakeCommand(kCmdWarp, 0);
    cEdMove& move = *cmd.CreateMove();
    move.m_DirMode = mode;
    move.m_FlipX = move.m_FlipY = 0;
    return cmd;
}

}  // namespace

// The first parameter picks where play goes on: 0 the following stage, 1 the stage with the given
// number, 2 no stage, seen as NextArea 0 even though 7 is passed. The command just leaves
// requests; no frame runs here to act on them.
TEST(StageClear, TheNextStageByEachChoice)
{
    struct sCase {
        int32_t Choice, Number, Next;
    };
    for (const sCase& c : {sCase{0, 0, 2}, sCase{1, 7, 7}, sCase{2, 7, 0}}) {
        sPlayFixture play(kCommandRoom);
        RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdStageClear, 0, 0, {c.Choice, c.Number, 0, 0, 0}));
        EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, c.Next) << c.Choice;
        EXPECT_EQ(play.Scene.m_Run.m_Requests.EndRequest, 1);
        EXPECT_TRUE(play.Host.m_MapWarps.empty());
    }
    sPlayFixture play(kCommandRoom);
    // The third parameter turns on a warp on the map and the last two are its place. In the cases
    // above it is 0, so nothing reaches the host.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdStageClear, 0, 0, {0, 0, 1, 12, 3}));
    EXPECT_EQ(play.Host.m_MapWarps, (std::vector<std::pair<int32_t, int32_t>>{{12, 3}}));
}

// Times are given in steps of six frames, so 10 becomes 60.
TEST(GameWait, HoldsTheGameForItsTime)
{
    sPlayFixture play(kCommandRoom);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdGameWait, 0, 0, {10}));
    ASSERT_EQ(play.Host.m_Waits.size(), 1u);
    EXPECT_EQ(play.Host.m_Waits[0].Kind, kWaitGame);
    EXPECT_EQ(play.Host.m_Waits[0].Frames, 60);
    EXPECT_EQ(play.Host.m_Waits[0].TextKind, kTextPlaceholder);
    EXPECT_TRUE(play.Scene.m_Overlays.m_Texts.empty());
}

// The test host returns from a wait at once, so the command runs on to its end and takes the
// message off again. The recorded wait shows that it did open, although the text list is empty
// afterwards.
TEST(ShowMessage, PausedUntilTheKeyOpensWithASoundAndAKeyDelay)
{
    sPlayFixture play(kCommandRoom);
    RunOn(play.Scene.m_World, play.FirstChara(), Message(MessageParams(kShowUntilKey, 30, 1)));
    ASSERT_EQ(play.Host.m_Waits.size(), 1u);
    EXPECT_EQ(play.Host.m_Waits[0].Kind, kWaitMessage);
    EXPECT_EQ(play.Host.m_Waits[0].TextKind, kTextMessage);
    EXPECT_EQ(play.Scene.m_CmdWait.m_bWaitKey, 1);
    EXPECT_EQ(play.Scene.m_CmdWait.m_KeyDelay, 10);
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{kSeMessage});
    EXPECT_TRUE(play.Scene.m_Overlays.m_Texts.empty());  // gone at once
}

// Without a pause the command returns at once and leaves the text on the overlay list with its own
// time, 7 x 6 = 42 frames. No frame runs here, so the count is still whole.
TEST(ShowMessage, ATimedMessageWithoutPauseStaysWhilePlayGoesOn)
{
    sPlayFixture play(kCommandRoom);
    RunOn(play.Scene.m_World, play.FirstChara(), Message(MessageParams(kShowTimed, 7, 0)));
    EXPECT_TRUE(play.Host.m_Waits.empty());
    ASSERT_EQ(play.Scene.m_Overlays.m_Texts.size(), 1u);
    EXPECT_EQ(play.Scene.m_Overlays.m_Texts.back().m_FramesLeft, 42);
}

TEST(ShowMessage, APausedTimedMessageWaitsItsFrames)
{
    sPlayFixture play(kCommandRoom);
    RunOn(play.Scene.m_World, play.FirstChara(), Message(MessageParams(kShowTimed, 7, 1)));
    ASSERT_EQ(play.Host.m_Waits.size(), 1u);
    EXPECT_EQ(play.Host.m_Waits[0].Frames, 42);
    EXPECT_EQ(play.Scene.m_CmdWait.m_bWaitKey, 0);
    EXPECT_TRUE(play.Host.m_Sounds.empty());
}

// Such a message has neither a time nor a key that could end a wait, so the pause is ignored and
// the text stays on the list.
TEST(ShowMessage, PausedUntilTheStageEndsDoesNotHoldTheGame)
{
    sPlayFixture play(kCommandRoom);
    // With 99 frames left over, a command that went by the old values instead of its own would
    // record a wait.
    play.Scene.m_CmdWait.Set(kWaitGame, 0, 99, 0);  // an earlier wait's values
    RunOn(play.Scene.m_World, play.FirstChara(), Message(MessageParams(kShowUntilEnd, 7, 1)));
    EXPECT_TRUE(play.Host.m_Waits.empty());
    EXPECT_EQ(play.Scene.m_Overlays.m_Texts.size(), 1u);
}

TEST(ShowMessage, NothingWhileTheSceneCloses)
{
    sPlayFixture play(kCommandRoom);
    play.Scene.m_Run.m_bClosing = 1;
    RunOn(play.Scene.m_World, play.FirstChara(), Message(MessageParams(kShowUntilKey, 7, 1)));
    EXPECT_TRUE(play.Host.m_Waits.empty());
    EXPECT_TRUE(play.Scene.m_Overlays.m_Texts.empty());
}

// Direction 0 is relative to the facing, which is why the facing is set first. The distance counts
// in hbl of 16 dots, so 4 takes 64 off x.
TEST(Warp, ByDirectionAndDistance)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.m_bFacing = 0;
    cEdCommand warp = WarpCommand(0);
    warp.GetMove()->m_Dir = 0;       // 前: left
    warp.GetMove()->m_Distance = 4;  // 64 dots
    const double x = chara.m_X;
    RunOn(play.Scene.m_World, chara, warp);
    EXPECT_EQ(chara.m_X, x - 64.0);
}

// The scroll position turns the screen point into a field point, and the draw offset is added to
// that. The cell part is 0, so the dots alone give the point.
TEST(Warp, ToTheScreensCornerPlusTheDrawOffset)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    cEdCommand warp = WarpCommand(2);
    warp.GetMove()->m_TargetType = 2;  // 画面座標
    warp.GetMove()->m_TargetX = warp.GetMove()->m_TargetY = 0;
    warp.GetMove()->m_TargetXDot = 64;  // inside the stage
    warp.GetMove()->m_TargetYDot = 32;
    RunOn(play.Scene.m_World, chara, warp);
    EXPECT_EQ(chara.m_X, chara.m_DrawOffX + play.Scene.m_Field.m_ScrollX.m_Position + 64);
    EXPECT_EQ(chara.m_Y, chara.m_DrawOffY + play.Scene.m_Field.m_ScrollY.m_Position + 32);
}

// A blocked warp is refused as a whole: the character is not set down at the last free place on
// the way.
TEST(Warp, OntoABlockItStaysWhereItWas)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    cEdCommand warp = WarpCommand(0);
    warp.GetMove()->m_Dir = 7;       // 下
    warp.GetMove()->m_Distance = 4;  // into the floor
    const double x = chara.m_X;
    const double y = chara.m_Y;
    RunOn(play.Scene.m_World, chara, warp);
    EXPECT_EQ(chara.m_X, x);
    EXPECT_EQ(chara.m_Y, y);
}

// The first parameter picks the target: 0 the hero, 1 the character itself, 2 the nearest one. The
// old target is cleared first, so a command without effect cannot pass.
TEST(SetTarget, TheHeroItselfOrNobodyOnTheScreen)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.SetTarget(nullptr);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdSetTarget, 0, 0, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(chara.m_pTarget, &play.Hero());
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdSetTarget, 0, 0, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(chara.m_pTarget, &chara);
    for (cChara& c : play.Scene.m_Cast.m_Charas) {
        c.m_bOnScreen = 0;
    }
    play.Hero().m_bOnScreen = 0;
    // 最も近いキャラ, 全勢力, on the screen only: nobody.
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdSetTarget, 0, 0, {2, 0, 1, 2, 1, 0, 1, 0, 0, 0}));
    // A search that finds nobody clears the target and does not keep the previous one, here the
    // character itself.
    EXPECT_EQ(chara.m_pTarget, nullptr);
}

// The first parameter picks what is changed: 0 the character, 1 its target, 2 the system. A hero
// told to vanish does not get the vanished flag as the character does; its HP drops to 0 and
// requests are left for the removal and the zero HP check.
TEST(ChangeState, VanishingHeroDiesAndSystemScrolls)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.SetTarget(&play.Hero());
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {1, 0, 0}));  // the target vanishes
    EXPECT_EQ(play.Hero().m_HP, 0);
    EXPECT_EQ(play.Hero().m_bVanished, 0);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.bRemoveRequest, 1);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.bZeroHpCheck, 1);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {0, 0, 0}));
    EXPECT_EQ(chara.m_bVanished, 1);

    // The speed is not among the command's parameters, so it has to stand in the field's values
    // before the scroll is switched on.
    play.Scene.m_Field.m_Values.AutoScrollSpeed[0] = 20;
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {2, 0, 1}));
    EXPECT_EQ(play.Scene.m_Field.m_ScrollX.m_bAuto, 1);
    EXPECT_NE(play.Scene.m_Field.m_ScrollX.m_Velocity, 0.0);
    EXPECT_EQ(play.Scene.m_Field.m_Values.ScrollType[0], 1);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {2, 0, 0}));
    EXPECT_EQ(play.Scene.m_Field.m_ScrollX.m_Velocity, 0.0);
}

// The second parameter picks the value and the third is its new setting. Scroll sync is kept in
// m_KindValues, while the fixed direction, invincibility and giant size go into the character's
// record.
TEST(ChangeState, RecordValuesOfTheCharacter)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {0, 2, 0}));
    EXPECT_EQ(chara.m_Chara.m_FixDir, 0);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {0, 4, 2}));
    EXPECT_EQ(chara.m_Chara.m_Invincible, 2);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {0, 6, 1}));
    EXPECT_EQ(chara.m_KindValues[kKindScrollSync], 1);
    // The width is read before the change, because the giant setting 2 doubles it within the
    // command itself.
    const int32_t width = chara.m_Width;
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdStatusOp2, 0, 0, {0, 5, 2}));
    EXPECT_EQ(chara.m_Chara.m_Giant, 2);
    EXPECT_EQ(chara.m_Width, 2 * width);
}

// The item's command list runs inside the give command and on the hero, although another character
// gives it. Its stage clear with choice 2 therefore shows at once in the scene's requests, as an
// end with no next stage.
TEST(GiveItem, RunsTheItemsListOnTheHeroAndKeepsItsResult)
{
    sPlayFixture play(kCommandRoom);
    cEdItem item;
    item.m_CmdList.push_back(MakeCommand(2, 0, 0, {2, 0, 0, 0, 0}));  // ステージクリア: world cleared
    play.Stage.m_PaletteItems.push_back(item);
    const int32_t index = static_cast<int32_t>(play.Stage.m_PaletteItems.size() - 1);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdGetItem, 0, 0, {1, index}));
    EXPECT_EQ(play.Scene.m_Run.m_Requests.EndRequest, 1);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 0);
    EXPECT_EQ(play.Host.m_Closes, 0);
    {
        // index + 5 lies past the end of the palette. The guard has to live while the command
        // runs, and the block ends it right afterwards.
        const cExpectedIndexErrors expected;
        RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdGetItem, 0, 0, {1, index + 5}));  // reported
    }
    EXPECT_EQ(play.Host.m_Closes, 0);
}

TEST(ChangeGraphicAndAnimations, GraphicSetAndOverlay)
{
    sPlayFixture play(kCommandRoom);
    play.Scene.m_Data.m_Project.pDatabase = PresentationDatabase({});
    cChara& chara = play.FirstChara();
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdChangeGraphic, 0, 0, {1, 12, -3}));
    EXPECT_EQ(chara.m_Graphic, 12);
    EXPECT_EQ(chara.m_Chara.m_GraphicNo, 12);
    EXPECT_EQ(chara.m_Chara.m_GraphicKind, 1);
    EXPECT_EQ(chara.m_Chara.m_GraphicShift, -3);

    // The overlay takes its serial from the flow the scene is currently running. RunOn dispatches
    // without one, so a flow is put in by hand.
    cFlowRun flow;
    flow.m_Serial = 77;
    play.Scene.m_Run.m_Current.pFlow = &flow;
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdAnime, 0, 0, {1}));
    // The flow is local to this test, so the scene drops its pointer once the command has run.
    play.Scene.m_Run.m_Current.pFlow = nullptr;
    ASSERT_FALSE(chara.m_Overlays.empty());
    EXPECT_EQ(chara.m_Overlays.front().Serial, 77);
    EXPECT_EQ(chara.CurrentFrame(true), 3);

    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdAnimeSet, 0, 0, {0}));
    EXPECT_EQ(play.Host.m_Closes, 0);
}

TEST(RunEffect, SizesRoundAndAPausedEffectWaitsItsFrames)
{
    sPlayFixture play(kCommandRoom);
    // An entry is a width, a height and the times of its frames. Effects are numbered from 1, so 2
    // is the 50 x 50 one.
    play.Scene.m_Data.m_Project.pDatabase = PresentationDatabase({{64, 48, {2, 3}}, {50, 50, {1}}});
    // effect, position, cells, offsets, percent, pause
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdEffect, 0, 0, {1, 4, 2, 1, 5, 0, 50, 1}));
    ASSERT_EQ(play.Scene.m_Overlays.m_Effects.size(), 1u);
    const cEffectObj& half = play.Scene.m_Overlays.m_Effects.back();
    EXPECT_EQ(half.m_Width, 32);
    EXPECT_EQ(half.m_Height, 24);
    // Cells count from the stage's corner, so the field's margin is added before multiplying by
    // 32, and the offset of 5 dots comes last.
    EXPECT_EQ(half.m_X, (2 + kFieldMarginCells) * 32 + 5);
    EXPECT_EQ(half.m_Y, (1 + kFieldMarginCells) * 32);
    ASSERT_EQ(play.Host.m_Waits.size(), 1u);
    EXPECT_EQ(play.Host.m_Waits[0].Kind, kWaitEffect);
    // The frame times add up to 2 + 3 = 5 steps of six frames. Unlike a paused message, the effect
    // is still listed after its wait.
    EXPECT_EQ(play.Host.m_Waits[0].Frames, 30);

    // One percent of 50 is 0.5, which comes out as 1 where cutting would give 0. There is no
    // pause, so the number of waits stays the same.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdEffect, 0, 0, {2, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(play.Scene.m_Overlays.m_Effects.back().m_Width, 1);
    EXPECT_EQ(play.Host.m_Waits.size(), 1u);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdEffect, 0, 0, {0, 0, 0, 0, 0, 0, 100, 0}));
    EXPECT_TRUE(play.Scene.m_Overlays.m_Effects.empty());
}

TEST(ShowPicture, NumberZeroClearsAndAPausedTimedOneWaits)
{
    sPlayFixture play(kCommandRoom);
    play.Scene.m_Data.m_Project.pDatabase = PresentationDatabase({});
    // picture, position, cells, offsets, front, percent, display, time, pause
    // Paused, but shown until the stage ends: it does not hold the game.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdPicture, 0, 0, {1, 0, 0, 0, 0, 0, 1, 100, kShowUntilEnd, 10, 1}));
    // Both commands ask for a pause, and the single wait recorded after them belongs to this one,
    // with 10 x 6 = 60 frames. The first, shown until the stage ends, added none.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdPicture, 0, 0, {1, 0, 0, 0, 0, 0, 0, 100, kShowTimed, 10, 1}));
    ASSERT_EQ(play.Host.m_Waits.size(), 1u);
    EXPECT_EQ(play.Host.m_Waits[0].Kind, kWaitPicture);
    EXPECT_EQ(play.Host.m_Waits[0].Frames, 60);
    ASSERT_EQ(play.Scene.m_Overlays.m_Pictures.size(), 1u);  // the paused one is gone, the earlier stays
    // The front value is 1 for the first picture and 0 for the second, and so tells which one is
    // left.
    EXPECT_EQ(play.Scene.m_Overlays.m_Pictures.front().m_bFront, 1);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdPicture, 0, 0, {0, 0, 0, 0, 0, 0, 0, 100, 0, 10, 0}));
    EXPECT_TRUE(play.Scene.m_Overlays.m_Pictures.empty());
}

TEST(ScreenAndBackground, ColourChangeAndLayers)
{
    sPlayFixture play(kCommandRoom);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdScreenColour, 0, 0, {255, 0, 0, 50, 0, 10, 0, 1}));
    EXPECT_EQ(play.Scene.m_Screen.m_Tint.Strength, 50);

    play.Stage.m_BackList.resize(8);
    for (cStageBack& back : play.Stage.m_BackList) {
        back.m_bShowAtStart = 0;
    }
    // Layers are numbered from 1, so 9 is one past the eight and must leave them hidden.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdBackground, 0, 0, {9, 0}));
    for (const cStageBack& back : play.Stage.m_BackList) {
        EXPECT_EQ(back.m_bShowAtStart, 0);
    }
    // Number 8 is index 7. Value 2 shows the hidden layer and value 1 then hides it again.
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdBackground, 0, 0, {8, 2}));
    EXPECT_EQ(play.Stage.m_BackList[7].m_bShowAtStart, 1);
    RunOn(play.Scene.m_World, play.FirstChara(), MakeCommand(kCmdBackground, 0, 0, {8, 1}));
    EXPECT_EQ(play.Stage.m_BackList[7].m_bShowAtStart, 0);
}

TEST(SoundAndMusic, QuietOffTheScreenAndTheMusicRequest)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    cEdCommand se = MakeCommand(kCmdSound, 0, 0, {4});
    // With this set, the command is silent while its character is off the screen. The same command
    // runs in both states, and the one sound at the end comes from the second run.
    se.m_SkipOffscreen = 1;
    chara.m_bOnScreen = 0;
    RunOn(play.Scene.m_World, chara, se);
    EXPECT_TRUE(play.Host.m_Sounds.empty());
    chara.m_bOnScreen = 1;
    RunOn(play.Scene.m_World, chara, se);
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{20});
    play.Host.m_Music.clear();  // the stage's own music
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdBgm, 0, 0, {3, 1}));
    ASSERT_EQ(play.Host.m_Music.size(), 1u);
    EXPECT_EQ(play.Host.m_Music[0], std::make_pair(3, 1));
}

// The second parameter is the effect's type and the third its loop flag. Types 2 and 1 differ, so
// a value that landed in the other effect would show.
TEST(Effects, CharacterAndScreenEffectsStart)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdCharaEffect, 0, 0, {0, 2, 1}));
    EXPECT_EQ(chara.m_Effect.m_RunType, 2);
    EXPECT_EQ(chara.m_Effect.m_bLoop, 1);
    RunOn(play.Scene.m_World, chara, MakeCommand(kCmdScreenEffect, 0, 0, {0, 1, 1}));
    EXPECT_EQ(play.Scene.m_Screen.m_ScreenEffect.m_RunType, 1);
    EXPECT_EQ(play.Scene.m_Screen.m_ScreenEffect.m_bLoop, 1);
}

// This goes through a whole frame and not a single dispatch. The flow targets the hero first,
// because the second command acts on the current target. It is added before the fixture is built,
// so the character in play has it from the start.
TEST(ChangeState, AHeroMadeToVanishByAnotherDiesInThatFrame)
{
    cStage stage = MakeTextStage(kCommandRoom, 1);
    CharaAt(stage, 7, 1).m_FlowList.push_back(
        MakeFlow(kTrigAlways, {MakeCommand(kCmdSetTarget, 0, 1, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}),
                               MakeCommand(kCmdStatusOp2, 0, 1, {1, 0, 0})}));
    sPlayFixture play(stage);
    // One frame has to cover the trigger, both commands and the death; a hero that died a frame
    // later would fail.
    play.Frames(1);
    EXPECT_EQ(play.Hero().m_HP, 0);
    EXPECT_EQ(play.Hero().m_bDead, 1);
}
