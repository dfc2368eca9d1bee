// The music commands of the main window: which row, slot and loop flag each
// command plays, the story music kept between the world map and its menu,
// and the stage music's stop.

#include <gtest/gtest.h>

#include "data/project/SystemData.h"
#include "game/shell/MusicCommand.h"
#include "game/scene/Scene.h"

namespace {

// Checks PlanMusicCommand as a pure planner: a command, a stage row, a loop flag, the system lists
// and two scenes go in, and the tests read the returned sMusicPlan without playing anything. SetUp
// refills m_System before each test, so a plan's row and loop flag can be worked out from the
// command number.
class MusicCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Row is command + 3 and the flags alternate, so command 2 must give row 5, looped.
        m_System.m_nnBgm = {3, 4, 5, 6};
        m_System.m_bbBgmLoop = {1, 0, 1, 0};
    }
    cSystemData m_System;
};

TEST_F(MusicCommandTest, MenuMusicComesFromTheSystemLists)
{
    for (int32_t command = 0; command < 4; ++command) {
        SCOPED_TRACE(command);
        const sMusicPlan plan = PlanMusicCommand(command, 0, false, m_System, kSceneTitle, kSceneTitle);
        EXPECT_TRUE(plan.bValid);
        EXPECT_EQ(command, plan.Slot);
        EXPECT_EQ(command + 3, plan.BgmRow);
        EXPECT_EQ(command % 2 == 0, plan.bLoop);
        EXPECT_TRUE(plan.bRestart);
        EXPECT_FALSE(plan.bStop);
    }
}

TEST_F(MusicCommandTest, StoryMusicGoesOnBetweenTheMapAndItsMenu)
{
    EXPECT_FALSE(PlanMusicCommand(1, 0, false, m_System, kSceneWorldMap, kSceneMapMenu).bRestart);
    EXPECT_FALSE(PlanMusicCommand(1, 0, false, m_System, kSceneMapMenu, kSceneWorldMap).bRestart);
    EXPECT_TRUE(PlanMusicCommand(1, 0, false, m_System, kSceneWorldMap, kSceneTitle).bRestart);
    // The same two scenes restart command 0, so keeping the music depends on the command as well
    // as on the scenes.
    EXPECT_TRUE(PlanMusicCommand(0, 0, false, m_System, kSceneWorldMap, kSceneMapMenu).bRestart);
}

TEST_F(MusicCommandTest, StageMusicPlaysItsRowOrStops)
{
    sMusicPlan plan = PlanMusicCommand(kMusicStage, 7, true, m_System, kScenePlay, kSceneTitle);
    EXPECT_EQ(kMusicStage, plan.Slot);
    EXPECT_EQ(7, plan.BgmRow);
    EXPECT_TRUE(plan.bLoop);
    EXPECT_FALSE(plan.bStop);
    // Row 0 means no stage music, so the plan stops it.
    plan = PlanMusicCommand(kMusicStage, 0, true, m_System, kScenePlay, kSceneTitle);
    EXPECT_TRUE(plan.bStop);
}

TEST_F(MusicCommandTest, CommandsOutsideTheTableDoNothing)
{
    EXPECT_FALSE(PlanMusicCommand(-1, 0, false, m_System, 0, 0).bValid);
    EXPECT_FALSE(PlanMusicCommand(5, 0, false, m_System, 0, 0).bValid);
}

}  // namespace
