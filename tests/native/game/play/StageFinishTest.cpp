// The stage finish: the stage's results added to the run's totals, extra
// lives for each step of the score, the ranking places asked for at the end
// of the last area only, and the stage files of further areas.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DataFile.h"
#include "native/game/PlayFixture.h"
#include "support/TestFiles.h"

namespace {

// The hero stands directly on the floor, with no enemies, items or goal, so the results come from
// the values each test sets itself.
const std::vector<std::string> kFinishRoom = {"..........", "..P.......", "##########"};

}  // namespace

// Each result is added to the run's total and does not replace it: score 1000 + 250, clear time
// 600 + 1234, HP 3 + 7 and SP 4 + 2. The time left is added only when the stage has a limit.
TEST(StageFinish, TheStageAddsItsResultsToTheRun)
{
    for (bool bTimeLimit : {true, false}) {
        cStage stage = MakeTextStage(kFinishRoom, 1, 0.0);
        stage.m_bTimeLimit = bTimeLimit;
        stage.m_TimeLimit = 90;
        sPlayFixture play(stage);
        play.Host.SetRunTotals({1000, 5, 600, 3, 4});
        play.Scene.m_Field.m_Values.ScoreTotal = 250;
        // Without a limit the field holds 999, which must not count as time left: the total stays
        // at 5 instead of becoming 1004. With the limit it becomes 5 + 42 = 47.
        play.Scene.m_Run.m_TimeLimit = bTimeLimit ? 42 : 999;
        play.Scene.m_PlayTime = 1234;
        play.Hero().m_HP = 7;
        play.Hero().m_SP = 2;
        play.Scene.m_Results.FinishStage(play.Scene.m_PlayTime);
        const sRunTotals totals = play.Host.RunTotals();
        EXPECT_EQ(totals.Score, 1250) << bTimeLimit;
        EXPECT_EQ(totals.TimeLeft, bTimeLimit ? 47 : 5) << bTimeLimit;
        EXPECT_EQ(totals.ClearTime, 1834) << bTimeLimit;
        EXPECT_EQ(totals.HpLeft, 10) << bTimeLimit;
        EXPECT_EQ(totals.SpLeft, 6) << bTimeLimit;
        EXPECT_EQ(play.Hero().m_bFinished, 1) << bTimeLimit;
    }
}

// A life is due for each multiple of 5000 that the run total passes, not for each 5000 points
// scored in the stage. From 5100 to 9900 no multiple is passed, although 4800 points were made;
// from 4900 to 5100 one is, and from 4900 to 15100 three are.
TEST(StageFinish, ExtraLivesForEachStepOfTheRunTotal)
{
    struct sCase {
        int32_t Before, Score;  // the run total before, the stage's score
        int32_t Lives;
        // Kept apart because the count of lives stops at 99 while the steps are still celebrated:
        // 98 lives and three steps end at 99 with three sounds and three waits. Unlimited lives
        // skip the steps altogether.
        int32_t LivesAfter, Steps;
    };
    const sCase cases[] = {
        {5100, 4800, 3, 3, 0}, {4900, 200, 3, 4, 1},   {4900, 10200, 3, 6, 3},
        {4900, 10200, 98, 99, 3}, {4900, 200, 99, 99, 1}, {4900, 10200, kUnlimitedLives, kUnlimitedLives, 0},
    };
    for (const sCase& c : cases) {
        // A new fixture for each case, since finishing a stage changes the totals, the lives and
        // the logs of the host.
        sPlayFixture play(kFinishRoom);
        play.System.m_bClearOneUp = 1;
        play.System.m_nOneUpScore = 5000;
        play.Host.m_Lives = c.Lives;
        play.Host.SetRunTotals({c.Before, 0, 0, 0, 0});
        play.Scene.m_Field.m_Values.ScoreTotal = c.Score;
        play.Scene.m_Results.FinishStage(play.Scene.m_PlayTime);
        const std::string name = std::to_string(c.Before) + " + " + std::to_string(c.Score) + " with " +
                                 std::to_string(c.Lives);
        EXPECT_EQ(play.Host.m_Lives, c.LivesAfter) << name;
        EXPECT_EQ(std::count(play.Host.m_Sounds.begin(), play.Host.m_Sounds.end(), kSeOneUp), c.Steps) << name;
        // Each step holds the game 30 frames with the extra-life icon shown.
        ASSERT_EQ(play.Host.m_Waits.size(), static_cast<size_t>(c.Steps)) << name;
        for (const cTestHost::sWait& wait : play.Host.m_Waits) {
            EXPECT_EQ(wait.Kind, kWaitOneUp) << name;
            EXPECT_EQ(wait.Frames, 30) << name;
            EXPECT_EQ(wait.TextKind, 3) << name;
        }
        // The text shown during each wait has to be removed again, or it would stay on the screen
        // after the finish.
        EXPECT_TRUE(play.Scene.m_Overlays.m_Texts.empty()) << name;
    }
}

// Either setting switches extra lives off. The score of 20000 would otherwise bring four steps of
// 5000. A step size of 0 needs its own check, as an integer division by it is undefined.
TEST(StageFinish, NoExtraLivesWithoutTheSetting)
{
    sPlayFixture play(kFinishRoom);
    play.System.m_bClearOneUp = 0;
    play.System.m_nOneUpScore = 5000;
    play.Scene.m_Field.m_Values.ScoreTotal = 20000;
    play.Scene.m_Results.FinishStage(play.Scene.m_PlayTime);
    EXPECT_EQ(play.Host.m_Lives, 3);
    play.System.m_bClearOneUp = 1;
    play.System.m_nOneUpScore = 0;
    play.Scene.m_Results.FinishStage(play.Scene.m_PlayTime);
    EXPECT_EQ(play.Host.m_Lives, 3);
}

namespace {

// A stage of several areas in a scratch folder: Stage01-1 is played, the
// files of the other areas are made as asked.
struct sAreas : sPlayFixture {
    // The folder is a member and is created after the base fixture but before this body runs, so
    // its path can be used here. The stem ends with the dot, and the area number goes in front of
    // it: "Stage01." becomes "Stage01-2." for area 2.
    sAreas() : sPlayFixture(kFinishRoom)
    {
        Host.m_Stem = Dir.File("Stage01.");
        Host.m_bAreaNumbered = true;
    }
    // The bytes are no real stage. Only the file's name and presence matter, because the test host
    // decides through m_bAreaLoads whether a load succeeds.
    void Make(const std::string& name) { WriteFileBytes(Dir.File(name), {1, 2, 3}); }
    cTempDir Dir;
};

}  // namespace

// Among the files of an area the highest version suffix wins, so _005 is chosen over _000. When
// nothing is found the result is 0 and the path is emptied, so a path from an earlier call cannot
// be taken for a new one.
TEST(StageFinish, TheNextAreasFileIsItsNewestVersion)
{
    sAreas areas;
    areas.Make("Stage01-2.stg4_000");
    areas.Make("Stage01-2.stg4_005");
    areas.Make("Stage01-3.stg4");
    areas.Scene.m_Run.m_Requests.NextArea = 2;
    std::string path;
    EXPECT_EQ(areas.Scene.m_Results.NextAreaFile(path, 2), 1);
    EXPECT_EQ(path, areas.Dir.File("Stage01-2.stg4_005"));
    EXPECT_FALSE(areas.Scene.m_Results.IsLastArea());
    // A file without a version is no saved stage.
    EXPECT_EQ(areas.Scene.m_Results.NextAreaFile(path, 3), 0);
    EXPECT_EQ(path, "");
    areas.Scene.m_Run.m_Requests.NextArea = 3;
    // Area 3 is requested, but it has only a file without a version, so the stage counts as the
    // last one.
    EXPECT_TRUE(areas.Scene.m_Results.IsLastArea());
    // No next area, or a stage without area numbers.
    areas.Scene.m_Run.m_Requests.NextArea = 0;
    EXPECT_EQ(areas.Scene.m_Results.NextAreaFile(path, 2), 0);
    areas.Scene.m_Run.m_Requests.NextArea = 2;
    areas.Host.m_bAreaNumbered = false;
    EXPECT_EQ(areas.Scene.m_Results.NextAreaFile(path, 2), 0);
}

// The first lookup fixes the file for the rest of the stage end. Searching again at load time
// could pick another file than the one on which the question of the last area was decided.
TEST(StageFinish, TheNextAreaFoundAtTheEndIsTheOneLoaded)
{
    sAreas areas;
    areas.Make("Stage01-2.stg4_001");
    areas.Scene.m_Run.m_Requests.NextArea = 2;
    // This call does the search and keeps its result, version _001. LoadNextArea must then leave
    // the newer _002 alone.
    EXPECT_FALSE(areas.Scene.m_Results.IsLastArea());
    areas.Make("Stage01-2.stg4_002");  // saved after the stage ended
    EXPECT_EQ(areas.Scene.m_Results.LoadNextArea(), eNextArea::Loaded);
    ASSERT_EQ(areas.Host.m_LoadedAreas.size(), 1u);
    EXPECT_EQ(areas.Host.m_LoadedAreas[0], areas.Dir.File("Stage01-2.stg4_001"));
}

// The caller has to tell a missing file from one that would not load, so LoadNextArea has three
// answers and not two. Here it is called without IsLastArea before it and finds the file itself.
TEST(StageFinish, ANextAreaThatFailsToLoadIsAFailureNotTheEnd)
{
    struct sCase {
        const char* szCase;
        bool bFile, bLoads;
        eNextArea Expected;
    };
    const sCase cases[] = {
        {"no file", false, true, eNextArea::None},
        {"loaded", true, true, eNextArea::Loaded},
        {"damaged", true, false, eNextArea::LoadFailed},
    };
    for (const sCase& c : cases) {
        sAreas areas;
        if (c.bFile) {
            areas.Make("Stage01-2.stg4_001");
        }
        areas.Host.m_bAreaLoads = c.bLoads;
        areas.Scene.m_Run.m_Requests.NextArea = 2;
        EXPECT_EQ(areas.Scene.m_Results.LoadNextArea(), c.Expected) << c.szCase;
        // A file that is found is tried once, also when it proves damaged; without a file the host
        // is not asked to load.
        EXPECT_EQ(areas.Host.m_LoadedAreas.size(), c.bFile ? 1u : 0u) << c.szCase;
    }
}

// Places are asked for when no further area follows, or when a stage file was given at start-up
// even though one does follow. Test play from the editor asks for none but still fills in the
// values, so places and values are checked separately.
TEST(StageFinish, RankingPlacesOnlyAtTheEndOfTheLastArea)
{
    struct sCase {
        const char* szCase;
        bool bMoreAreas, bTestPlay, bStageTestPlay;
        size_t Asked;
        bool bValues;
    };
    const sCase cases[] = {
        {"last area", false, false, false, 5, true},
        {"an area follows", true, false, false, 0, false},
        {"test play from the editor", false, true, false, 0, true},
        {"a stage file given at start-up", true, false, true, 5, true},
    };
    for (const sCase& c : cases) {
        sAreas areas;
        if (c.bMoreAreas) {
            areas.Make("Stage01-2.stg4_000");
        }
        // Set in every case. Where no file for area 2 was made, the stage still counts as the last
        // area.
        areas.Scene.m_Run.m_Requests.NextArea = 2;
        areas.Host.Flags().RankingOn = 1;
        areas.Host.Flags().GameMode = kGameStory;
        areas.Host.Flags().TestPlay = c.bTestPlay;
        areas.Host.Flags().StageTestPlay = c.bStageTestPlay;
        areas.Host.m_RankPlace = 2;
        areas.Host.SetRunTotals({100, 20, 3000, 4, 5});
        areas.Scene.m_Field.m_Values.ScoreTotal = 0;
        // Starts as already registered, to show that finishing a stage clears the mark and allows
        // a new registration.
        areas.Scene.m_Results.m_bRegistered = 1;
        areas.Scene.m_Results.FinishStage(areas.Scene.m_PlayTime);
        EXPECT_EQ(areas.Host.m_RankAsked.size(), c.Asked) << c.szCase;
        EXPECT_EQ(areas.Scene.m_Results.m_bNewRanking, c.Asked ? 1 : 0) << c.szCase;
        // The host answers 2 for each of the five rankings; -1 stands for no place and is what
        // remains when none were asked for.
        EXPECT_EQ(areas.Scene.m_Results.m_RankPos, (std::vector<int32_t>(5, c.Asked ? 2 : -1))) << c.szCase;
        EXPECT_EQ(areas.Scene.m_Results.m_bRegistered, 0) << c.szCase;
        if (c.bValues) {
            // Entry 2 takes the run's clear time after this stage has been added, so the totals
            // have to be updated before the ranking values are filled.
            EXPECT_EQ(areas.Scene.m_Results.m_RankValue[2], areas.Host.RunTotals().ClearTime) << c.szCase;
        }
    }
}

// Plays the whole way to a finish: the hero walks right from column 2 to the item in column 6,
// whose command ends the stage.
TEST(StageFinish, AGoalItemEndsTheStageWithItsTotals)
{
    cStage stage = MakeTextStage({"..........", "..P...I...", "##########"}, 1, 0.4);
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 100;
    cEdItem& goal = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(6, 1))];
    goal.m_CmdList.push_back(MakeCommand(2, 0, 0, {2, 0, 0, 0, 0}));  // "ステージクリア", the world's last area
    GiveHeroControls(stage, 20, 4);
    sPlayFixture play(stage);
    int32_t frames = 0;
    // The limit of 200 frames keeps a hero who never reaches the goal from hanging the test; the
    // state check below then fails.
    for (; frames < 200 && play.Scene.m_State == kPlayRunning; ++frames) {
        play.Host.Press(kDirRight, 0);
        play.Frames(1);
    }
    EXPECT_EQ(play.Scene.m_State, kPlayStageEnd);
    const sRunTotals totals = play.Host.RunTotals();
    // The clear time is in hundredths of a second at 60 frames per second, while the time left
    // loses whole seconds only. After 90 frames these would be 150 and 100 - 1 = 99.
    EXPECT_EQ(totals.ClearTime, frames * 100 / 60);
    EXPECT_EQ(totals.TimeLeft, 100 - frames / 60);
    EXPECT_EQ(totals.HpLeft, play.Hero().m_HP);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 0);
    EXPECT_EQ(play.Hero().m_bFinished, 1);
    EXPECT_EQ(play.Hero().m_bDead, 0);
}
