// The stage select: which worlds it lists, their stage files, starting one
// (or failing to), and the list reopening where the player left it.

#include "SceneFixture.h"

#include "game/shell/StageSelectScene.h"

namespace {

// Puts each test on the stage select in challenge mode with 25 worlds. A test then changes
// SystemData, the save or the manager before it builds a scene, and Show runs that scene up to its
// select state.
class StageSelectSceneTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        m_Manager.m_Current = kSceneStageSelect;
        m_Manager.m_GameMode = kModeChallenge;
        SystemData.m_nChallengeWorlds = 25;
        // The picture test writes m_cgChallenge[1] without sizing the list itself, so the records
        // have to exist once this call is done.
        m_Manager.Session().m_SaveData.Normalize();
    }
    void Show(cStageSelectScene& scene) { ASSERT_TRUE(RunUntilState(scene, cStageSelectScene::kSelectState)); }
};

TEST_F(StageSelectSceneTest, OnlyTheOpenWorldsAreListedUnlessAllAre)
{
    SystemData.m_bChallengeAllWorlds = 0;
    m_Manager.Session().m_SaveData.m_nChallengeUnlocked = 3;
    cStageSelectScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(3, scene.m_Selectable);
    EXPECT_EQ(3, scene.m_Visible);
    for (int i = 0; i < 5; ++i) {
        Press(scene, kKeyDown);
    }
    EXPECT_EQ(2, m_Manager.Session().m_MenuCursor.Row());

    SystemData.m_bChallengeAllWorlds = 1;
    // Below top row 20 only the rows 20 to 24 of the 25 worlds are left, hence 5 visible ones; row
    // 22 lies among them.
    m_Manager.m_SelectTop = 20;
    m_Manager.m_SelectRow = 22;
    cStageSelectScene all(m_Manager);
    Show(all);
    EXPECT_EQ(25, all.m_Selectable);
    EXPECT_EQ(5, all.m_Visible);
}

TEST_F(StageSelectSceneTest, EachWorldStartsFromItsFirstStageFile)
{
    // The world number is filled up to two digits (7 gives c07), and the -1 names the first stage
    // file.
    EXPECT_EQ("data\\stg4\\c07-1.stg4_533", cStageSelectScene::WorldStageFile(7));
    EXPECT_EQ("data\\stg4\\c12-1.stg4_533", cStageSelectScene::WorldStageFile(12));
}

TEST_F(StageSelectSceneTest, AWorldThatCannotLoadKeepsThePlayerInTheList)
{
    m_Services.m_bLoadOk = false;
    // A start that works replaces the lives with those of the settings; the 6 must still stand
    // after a failed one.
    m_Manager.Session().m_SaveData.m_nLives = 6;
    cStageSelectScene scene(m_Manager);
    Show(scene);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_Sounds);
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_NE(std::string::npos, m_Platform.m_Boxes[0].Text.find("c01-1"));
    EXPECT_EQ(cStageSelectScene::kSelectState, scene.m_State);
    EXPECT_EQ(6, m_Manager.Session().m_SaveData.m_nLives);
}

// A world whose stage the loader refused for want of memory: the loader's
// box has told it with why; the list adds the error sound, no box.
TEST_F(StageSelectSceneTest, AWorldRefusedForMemoryIsToldOnlyByTheLoader)
{
    m_Services.m_bLoadOk = false;
    m_Services.m_LoadFailure = ePlayStageLoad::NoMemory;
    cStageSelectScene scene(m_Manager);
    Show(scene);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_Sounds);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_EQ(cStageSelectScene::kSelectState, scene.m_State);
}

TEST_F(StageSelectSceneTest, StartingAWorldAndComingBackReopensOnIt)
{
    SystemData.m_bChallengeAllWorlds = 1;
    SystemData.m_nnInfinite[kModeChallenge] = 0;
    SystemData.m_nnLives[kModeChallenge] = 4;
    cStageSelectScene scene(m_Manager);
    Show(scene);
    // Eleven presses take the cursor from row 0 to row 11, which is world 12 because worlds count
    // from 1. With top row 2 the window holds rows 2 to 11, ten in all.
    for (int i = 0; i < 11; ++i) {
        Press(scene, kKeyDown);
    }
    EXPECT_EQ(2, scene.m_ListTop);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(std::vector<std::string>{"data\\stg4\\c12-1.stg4_533"}, m_Services.m_Loads);
    EXPECT_EQ(12, m_Manager.Session().m_SaveData.m_nWorldNo);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nAreaNo);
    EXPECT_EQ(4, m_Manager.Session().m_SaveData.m_nStartLives);
    // One less than the 4 the game starts with.
    EXPECT_EQ(3, m_Manager.Session().m_SaveData.m_nLives);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_bAreaNumbered);
    EXPECT_EQ("data\\stg4\\c12.", m_Manager.Session().m_SaveData.m_strStageStem);
    EXPECT_EQ(kScenePlay, m_Manager.m_Next);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneStageSelect));
    EXPECT_EQ(kSceneStageSelect, m_Manager.m_Previous);

    // The scene built next is a new object, so the row and top it opens with must come from what
    // outlives the first scene, such as the manager.
    m_Manager.m_Current = kSceneStageSelect;
    cStageSelectScene again(m_Manager);
    Show(again);
    EXPECT_EQ(11, m_Manager.Session().m_MenuCursor.Row());
    EXPECT_EQ(2, again.m_ListTop);
}

TEST_F(StageSelectSceneTest, ClearedWorldsShowTheirPictureAndBestScore)
{
    SystemData.m_bChallengeAllWorlds = 1;
    SystemData.m_bChallengeHiScore = 1;
    m_Manager.Session().m_SaveData.m_cgChallenge[1].m_nFirst = 1;
    m_Manager.Session().m_SaveData.m_cgChallenge[1].m_nSecond = 4321;
    cStageSelectScene scene(m_Manager);
    Show(scene);
    // Only the next frame may count: the frames run by Show would add their own pictures to the
    // sum.
    m_pRec->Clear();
    Frame(scene);
    EXPECT_TRUE(Drawn("4321"));
    int32_t cleared = 0;
    for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Blt)) {
        // The cleared picture is known by its source cell, 32 wide at (96, 0). Only one record is
        // marked, so it appears once.
        cleared += c.SrcX == 96 && c.SrcY == 0 && c.W == 32 ? 1 : 0;
    }
    EXPECT_EQ(1, cleared);
}

TEST_F(StageSelectSceneTest, CancelGoesBackToTheTitle)
{
    cStageSelectScene scene(m_Manager);
    Show(scene);
    Press(scene, 0, kKeyCancel);
    EXPECT_EQ(kSceneTitle, m_Manager.m_Next);
    EXPECT_EQ(std::vector<int32_t>{2}, m_Services.m_Music);
}

}  // namespace
