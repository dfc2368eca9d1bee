// What the shell gives stage play: the player's progress in the save data
// (lives, area, stage stem, stage-start copies, world-map warps, common
// variables), the next area's stage, the rankings, the menu cursor of play moving over its rows with player
// 1's up and down, wrapping round, with the cursor sound, and the frames of
// play recorded into the game's replays.

#include <gtest/gtest.h>

#include <vector>

#include "data/project/SystemData.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/Input.h"
#include "game/field/PlayValues.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameReplays.h"
#include "game/shell/ShellPlayHost.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneServices.h"
#include "game/shell/ShellState.h"
#include "native/game/shell/ShellTestHost.h"

namespace {

class ShellPlayHostTest : public testing::Test {
protected:
    void TearDown() override
    {
        SystemData.Reset();
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_Rankings.Reset();
        m_Manager.Session().m_Options.m_nRankingMode = 0;
        m_Manager.Session().m_Input.Inputs.At(0).ClearDirection();
    }
    cSceneManager m_Manager;
    cShellTestHost m_Host{m_Manager};
};

// Play draws from the session's surface tables and, on an 8-bit display,
// blends through the stage palette's table the session read: without it a
// half-transparent character would not be drawn at all.
TEST_F(ShellPlayHostTest, PlayDrawsFromTheSessionsSurfacesAndBlendTable)
{
    const sPlaySurfaces& s = m_Host.Surfaces();
    cGameSurfaces& surfaces = m_Manager.Session().m_Surfaces;
    EXPECT_EQ(surfaces.Row(kSurfaceItem), s.Row(kSurfaceItem));
    EXPECT_EQ(&surfaces.m_TextSurfaces, s.pTexts);
    EXPECT_EQ(m_Manager.Session().m_BlendTable.data(), s.pBlendTable);
}

// Lives, area and stage come from the running game's save data.
TEST_F(ShellPlayHostTest, PlayKeepsItsProgressInTheSaveData)
{
    m_Manager.Session().m_SaveData.m_nStartLives = 3;
    m_Manager.Session().m_SaveData.m_nLives = 2;
    m_Manager.Session().m_SaveData.m_nAreaNo = 1;
    m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\World1-1.stg4_533");
    EXPECT_EQ(2, m_Host.Lives());
    m_Host.SetLives(0);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_nLives);
    m_Host.ResetLives();
    EXPECT_EQ(3, m_Host.Lives());
    m_Host.SetAreaNumber(2);
    EXPECT_EQ(2, m_Manager.Session().m_SaveData.m_nAreaNo);
    EXPECT_EQ("data\\stg4\\World1.", m_Host.StageStem());
    EXPECT_TRUE(m_Host.AreaNumbered());

    m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\Bonus.stg4_533");
    EXPECT_EQ("data\\stg4\\Bonus.", m_Host.StageStem());
    EXPECT_FALSE(m_Host.AreaNumbered());

    m_Host.SetBackToMap();
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_bBackToMap);
}

struct sRestoreCase {
    int32_t Mode;
    int32_t TitleItem;
    int32_t bStageTestPlay;
    int32_t Flag;
    bool bVariables;  // the variables come back
    bool bLives;      // the lives come back
};

// The run score always returns to its value at the stage start; the
// variables by the mode's switch (on for story and the stage test play, off
// for challenge and free play here), always in a replay; lives only with
// flag 1.
TEST_F(ShellPlayHostTest, AStageStartIsKeptAndRestoredByTheRunningMode)
{
    const sRestoreCase cases[] = {
        {kGameStory, kTitleNew, 0, 0, true, false},
        {kGameChallenge, kTitleChallenge, 0, 0, false, false},
        {kGameFree, kTitleFree, 0, 0, false, false},
        {kGameFree, kTitleFree, 1, 0, true, false},
        {kGameReplay, kTitleReplay, 0, 0, true, false},
        {kGameChallenge, kTitleChallenge, 0, 1, true, true},
    };
    for (const sRestoreCase& c : cases) {
        SystemData.m_bStoryResetVars = 1;
        SystemData.m_bChallengeResetVars = 0;
        SystemData.m_bFreeResetVars = 0;
        SystemData.m_bSingleResetVars = 1;
        m_Manager.m_GameMode = c.Mode;
        m_Manager.m_TitleItem = c.TitleItem;
        m_Manager.Shell().bStageTestPlay = c.bStageTestPlay;
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_SaveData.m_nLives = 4;
        m_Manager.Session().m_SaveData.m_nRunScore = 100;
        m_Host.KeepStageStart();

        m_Host.CommonVariables()[7] = 55;
        m_Manager.Session().m_SaveData.m_nLives = 3;
        m_Manager.Session().m_SaveData.m_nRunScore = 900;
        m_Host.RestoreStageStart(c.Flag);
        EXPECT_EQ(100, m_Manager.Session().m_SaveData.m_nRunScore) << c.Mode << " " << c.Flag;
        EXPECT_EQ(c.bVariables ? 0 : 55, m_Manager.Session().m_SaveData.Variable(7)) << c.Mode << " " << c.Flag;
        EXPECT_EQ(c.bLives ? 4 : 3, m_Manager.Session().m_SaveData.m_nLives) << c.Mode << " " << c.Flag;
    }
}

// Play's common variables are the save data's, entry n for variable n.
TEST_F(ShellPlayHostTest, CommonVariablesAreTheSaveDatas)
{
    m_Manager.Session().m_SaveData.Reset();
    int32_t* pVars = m_Host.CommonVariables();
    ASSERT_NE(nullptr, pVars);
    pVars[255] = -3;
    EXPECT_EQ(-3, m_Manager.Session().m_SaveData.Variable(255));
    m_Manager.Session().m_SaveData.m_nnVars.clear();
    EXPECT_EQ(nullptr, m_Host.CommonVariables());
}

struct sWarpCase {
    int32_t X, Y;
    int32_t ExpectedX, ExpectedY;
};

TEST_F(ShellPlayHostTest, AWarpOnTheWorldMapStaysOnTheMapAndForgetsTheWorldPage)
{
    cWorldMap& map = m_Manager.Session().m_Project.m_WorldMap;
    map.SetSize(20, 15);
    ASSERT_EQ(20, map.m_nWidth);
    ASSERT_EQ(15, map.m_nHeight);
    const sWarpCase cases[] = {
        {3, 4, 3, 4},
        {19, 14, 19, 14},
        {20, 15, 19, 14},
        {500, 2, 19, 2},
        {-1, -7, 0, 0},
    };
    cWorldEventEntry page;
    for (const sWarpCase& c : cases) {
        m_Manager.Session().m_SaveData.m_pWorldPage = &page;
        m_Manager.Session().m_SaveData.m_nWorldPageStored = 9;
        m_Host.WarpOnWorldMap(c.X, c.Y);
        EXPECT_EQ(c.ExpectedX, m_Manager.Session().m_SaveData.m_nMapX) << c.X << "," << c.Y;
        EXPECT_EQ(c.ExpectedY, m_Manager.Session().m_SaveData.m_nMapY) << c.X << "," << c.Y;
        EXPECT_EQ(nullptr, m_Manager.Session().m_SaveData.m_pWorldPage);
        EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_nWorldPageStored);
    }
}

// Loads of the next area go through the scene services, which load into
// the session's stage in play.
class cAreaLoader : public cSceneServices {
public:
    explicit cAreaLoader(cStage& target) : m_Target(target) {}
    ePlayStageLoad LoadStageForPlay(const std::string& path, eStageVersion version) override
    {
        Paths.push_back(path);
        Versions.push_back(version);
        if (!bSucceed) {
            return ePlayStageLoad::Unreadable;
        }
        m_Target.m_Width = 77;
        return ePlayStageLoad::Loaded;
    }
    bool bSucceed = true;
    std::vector<std::string> Paths;
    std::vector<eStageVersion> Versions;

private:
    cStage& m_Target;
};

TEST_F(ShellPlayHostTest, TheNextAreaLoadedBecomesTheStagePlayRestartsFrom)
{
    cAreaLoader loader(m_Manager.Session().m_StageInPlay);
    m_Manager.SetServices(&loader);
    m_Host.StageAsRead().m_Width = 40;

    loader.bSucceed = false;
    EXPECT_FALSE(m_Host.LoadAreaStage("data\\stg4\\World1-2.stg4_533"));
    EXPECT_EQ(40, m_Host.StageAsRead().m_Width);

    loader.bSucceed = true;
    EXPECT_TRUE(m_Host.LoadAreaStage("data\\stg4\\World1-2.stg4_533"));
    EXPECT_EQ(77, m_Host.StageAsRead().m_Width);
    // The path found is loaded as it stands.
    EXPECT_EQ((std::vector<eStageVersion>{eStageVersion::Named, eStageVersion::Named}), loader.Versions);
    EXPECT_EQ("data\\stg4\\World1-2.stg4_533", loader.Paths.back());
    m_Manager.SetServices(nullptr);
}

TEST_F(ShellPlayHostTest, RankingsAreThoseOfTheRunningModeAndStage)
{
    cRankingSet& rankings = m_Manager.Session().m_Rankings;
    rankings.Reset();
    cRankingTable* pScores = rankings.Table(0);
    ASSERT_NE(nullptr, pScores);
    pScores->Insert("abc", 500);
    EXPECT_EQ(0, m_Host.RankingPlace(0, 600));
    EXPECT_EQ(1, m_Host.RankingPlace(0, 400));
    EXPECT_EQ(-1, m_Host.RankingPlace(9, 400));

    // A replay keeps no rankings: the set read is empty.
    m_Manager.m_GameMode = kGameReplay;
    m_Host.LoadRanking();
    EXPECT_EQ(0, m_Host.RankingPlace(0, 400));

    for (int32_t mode = 0; mode < 4; ++mode) {
        m_Manager.Session().m_Options.m_nRankingMode = mode;
        EXPECT_EQ(mode, m_Host.RankingMode());
    }
}

TEST_F(ShellPlayHostTest, TheMenuCursorWrapsRoundItsRowsWithTheCursorSound)
{
    m_Host.CursorSet(0);
    m_Manager.Session().m_Input.Inputs.At(0).m_Dir = kDirUp;
    m_Host.CursorMove(3, 200, 100);
    int32_t x = 0, y = 0;
    m_Host.CursorPos(x, y);
    EXPECT_EQ(200, x);
    EXPECT_EQ(100 + 2 * kPlayMenuPitch, y);
    m_Manager.Session().m_Input.Inputs.At(0).m_Dir = kDirDown;
    m_Host.CursorMove(3, 200, 100);
    m_Host.CursorPos(x, y);
    EXPECT_EQ(100, y);
    EXPECT_EQ((std::vector<int32_t>{kSeCursor, kSeCursor}), m_Host.m_Sounds);

    // Without up or down the row stays and nothing sounds.
    m_Manager.Session().m_Input.Inputs.At(0).m_Dir = 0;
    m_Host.CursorMove(3, 200, 100);
    m_Host.CursorPos(x, y);
    EXPECT_EQ(100, y);
    EXPECT_EQ(2u, m_Host.m_Sounds.size());
}

// Live frames go into the current attempt's log, which a new attempt keeps
// as the previous one; a new play empties both.
TEST_F(ShellPlayHostTest, PlayRecordsItsFramesIntoTheGamesReplays)
{
    cReplays& replays = m_Manager.Session().m_Replays.Replays();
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

// The pause menu's retry follows the system settings in story and
// challenge mode, once the world was cleared.
TEST_F(ShellPlayHostTest, RetryIsOfferedByTheModesSettingOnceTheWorldWasCleared)
{
    const struct {
        int32_t Mode;
        int32_t TitleItem;
        int32_t bSetting;  // the story or challenge retry setting
        int32_t bCleared;  // the world played was cleared before
        bool bRetry;
    } cases[] = {
        {kGameStory, kTitleNew, 1, 1, true},
        {kGameStory, kTitleNew, 1, 0, false},
        {kGameStory, kTitleNew, 0, 1, false},
        {kGameChallenge, kTitleChallenge, 1, 1, true},
        {kGameChallenge, kTitleChallenge, 1, 0, false},
        {kGameChallenge, kTitleChallenge, 0, 1, false},
        {kGameFree, kTitleFree, 0, 0, true},
        {kGameStory, kTitleReplay, 1, 1, false},
        {kGameReplay, kTitleReplay, 1, 1, false},
    };
    for (const auto& c : cases) {
        SystemData.m_bStoryRetry = c.Mode == kGameStory ? c.bSetting : 0;
        SystemData.m_bChallengeRetry = c.Mode == kGameChallenge ? c.bSetting : 0;
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_SaveData.m_nWorldNo = 2;
        m_Manager.Session().m_SaveData.m_nnWorldFlags.assign(4, 0);
        m_Manager.Session().m_SaveData.m_cgChallenge.resize(3);
        if (c.bCleared) {
            m_Manager.Session().m_SaveData.SetWorldCleared(2, true);
            m_Manager.Session().m_SaveData.m_cgChallenge[1].m_nFirst = 1;  // challenge world 2
        }
        m_Manager.m_GameMode = c.Mode;
        m_Manager.m_TitleItem = c.TitleItem;
        EXPECT_EQ(c.bRetry, m_Host.RetryAllowed()) << c.Mode << " " << c.TitleItem << " " << c.bSetting << c.bCleared;
    }
}

// The hero's death wait counts the frame rate the stage set.
TEST_F(ShellPlayHostTest, TheFrameRateIsTheOneTheStageSet)
{
    m_Host.SetFrameRate(30);
    EXPECT_EQ(30, m_Host.FrameRate());
    EXPECT_EQ(30, m_Manager.m_FrameRate);
}
