// What the shell gives stage play: the lives a new play begins with by the
// running mode, the menu cursor of play moving over its rows with player
// 1's up and down, wrapping round, with the cursor sound, and the frames of
// play recorded into the game's replays.

#include <gtest/gtest.h>

#include <vector>

#include "data/project/SystemData.h"
#include "game/play/Input.h"
#include "game/play/PlayValues.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameReplays.h"
#include "game/shell/ShellPlayHost.h"
#include "game/shell/ShellState.h"

namespace {

class cSoundLog : public cShellPlayHost {
public:
    using cShellPlayHost::cShellPlayHost;
    void PlaySe(int32_t n) override { Sounds.push_back(n); }
    std::vector<int32_t> Sounds;
};

class ShellPlayHostTest : public testing::Test {
protected:
    void TearDown() override
    {
        SystemData.Reset();
        ShellState().bStageTestPlay = 0;
        Inputs.At(0).ClearDirection();
    }
    cSceneManager m_Manager;
    cSoundLog m_Host{m_Manager};
};

struct sLivesCase {
    int32_t Mode;
    int32_t bStageTestPlay;
    int32_t Expected;       // the lives of the first attempt
    int32_t ExpectedReset;  // after a continue
};

TEST_F(ShellPlayHostTest, PlayBeginsWithTheLivesOfTheRunningMode)
{
    const sLivesCase cases[] = {
        {0, 0, 2, 3},                                // three lives, one of them in play
        {1, 0, kUnlimitedLives, kUnlimitedLives},    // the mode's lives are infinite
        {0, 1, kUnlimitedLives, kUnlimitedLives},    // a stage test play
        {7, 0, kUnlimitedLives, kUnlimitedLives},    // a mode the settings lack
    };
    for (const sLivesCase& c : cases) {
        SystemData.m_nnLives.assign({3, 5});
        SystemData.m_nnInfinite.assign({0, 1});
        ShellState().bStageTestPlay = c.bStageTestPlay;
        m_Manager.m_GameMode = c.Mode;
        m_Host.BeginPlay();
        EXPECT_EQ(c.Expected, m_Host.Lives()) << c.Mode << " " << c.bStageTestPlay;
        m_Host.ResetLives();
        EXPECT_EQ(c.ExpectedReset, m_Host.Lives()) << c.Mode << " " << c.bStageTestPlay;
        EXPECT_EQ(1, m_Host.AreaNumber());
    }
}

TEST_F(ShellPlayHostTest, TheMenuCursorWrapsRoundItsRowsWithTheCursorSound)
{
    m_Host.CursorSet(0);
    Inputs.At(0).m_Dir = kDirUp;
    m_Host.CursorMove(3, 200, 100);
    int32_t x = 0, y = 0;
    m_Host.CursorPos(x, y);
    EXPECT_EQ(200, x);
    EXPECT_EQ(100 + 2 * kPlayMenuPitch, y);
    Inputs.At(0).m_Dir = kDirDown;
    m_Host.CursorMove(3, 200, 100);
    m_Host.CursorPos(x, y);
    EXPECT_EQ(100, y);
    EXPECT_EQ((std::vector<int32_t>{kSeCursor, kSeCursor}), m_Host.Sounds);

    // Without up or down the row stays and nothing sounds.
    Inputs.At(0).m_Dir = 0;
    m_Host.CursorMove(3, 200, 100);
    m_Host.CursorPos(x, y);
    EXPECT_EQ(100, y);
    EXPECT_EQ(2u, m_Host.Sounds.size());
}

// Live frames go into the current attempt's log, which a new attempt keeps
// as the previous one; a new play empties both.
TEST_F(ShellPlayHostTest, PlayRecordsItsFramesIntoTheGamesReplays)
{
    cReplays& replays = GameReplays().Replays();
    SystemData.m_bReplayKeys = 1;
    EXPECT_TRUE(m_Host.ReplayKeys());
    m_Host.StartRecording(7);
    m_Host.AppendReplayWords(kDirRight, 1);
    m_Host.AppendReplayWords(kDirLeft, 0);
    EXPECT_EQ(2, replays.Current().FrameCount());
    m_Host.StartRecording(8);
    EXPECT_TRUE(replays.Current().IsEmpty());
    EXPECT_EQ(2, replays.Previous().FrameCount());
    m_Host.ClearReplayLogs();
    EXPECT_TRUE(replays.Previous().IsEmpty());
    SystemData.m_bReplayKeys = 0;
    EXPECT_FALSE(m_Host.ReplayKeys());
}

}  // namespace
