// The world-map scene: the pages events show by their conditions, walking
// and the steps refused, the question before a world and what starting it
// leaves in the progress, the way back from play, the lives box, the menu.

#include "SceneFixture.h"

#include "game/shell/StorySlots.h"
#include "game/shell/WorldMapScene.h"

namespace {

// A 10 x 8 map of passable chips but for an impassable column 0; the
// hero starts at (3, 3).
class WorldMapSceneTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        ASSERT_TRUE(Map().SetSize(10, 8));
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 10; ++x) {
                Map().SetChipAt(x, y, x == 0 ? 1 : 6);
            }
        }
        Map().m_nStartX = 3;
        Map().m_nStartY = 3;
        m_Manager.Session().m_SaveData.m_nMapX = 3;
        m_Manager.Session().m_SaveData.m_nMapY = 3;
        m_Manager.m_Current = kSceneWorldMap;
        SystemData.m_nnInfinite[kModeStory] = 0;
        SystemData.m_nnLives[kModeStory] = 3;
    }
    cWorldEvent& AddEvent(int32_t x, int32_t y, int32_t type)
    {
        cWorldEvent event;
        event.m_nX = x;
        event.m_nY = y;
        event.m_cgPages[0].m_nType = type;
        Map().m_cgEvents.push_back(event);
        return Map().m_cgEvents.back();
    }
    // A world: number 1, its first stage.
    cWorldEvent& AddWorld(int32_t x, int32_t y, int32_t bPassable)
    {
        cWorldEvent& event = AddEvent(x, y, kEventWorld);
        cWorldEventEntry& page = event.m_cgPages[0];
        page.m_nWorldNo = 1;
        page.m_bPassUncleared = bPassable;
        page.m_bPlayAfterClear = 1;
        page.m_strWorldName = "はじまりの森";
        page.m_strStartStage = "data\\stg4\\W1-1.stg4_533";
        return event;
    }
    void Show(cWorldMapScene& scene) { ASSERT_TRUE(RunUntilState(scene, cWorldMapScene::kWalkState)); }
    // The map shown, the hero steps right onto the world of AddWorld(4, 3,
    // 1), whose stage the loader refuses so, and decides.
    void StepOntoRefusedWorld(cWorldMapScene& scene, ePlayStageLoad refusal)
    {
        m_Services.m_bLoadOk = false;
        m_Services.m_LoadFailure = refusal;
        Show(scene);
        Press(scene, kKeyRight);
        Press(scene, 0, kKeyDecide);
    }
    const sMenuLevel& Cursor() { return m_Manager.Session().m_MenuCursor.Level(); }
};

TEST_F(WorldMapSceneTest, TheFirstPageWhoseConditionsHoldIsActive)
{
    cWorldEvent& event = AddEvent(1, 1, kEventRoad);
    cWorldEventEntry page = event.m_cgPages[0];
    page.m_nCondVar = 7;
    page.m_nCondValue = 10;
    page.m_nCondCompare = 5;  // less
    page.m_nGraphic = 1;
    event.m_cgPages[0] = page;
    page.m_nCondVar = 0;
    page.m_nGraphic = 2;
    event.m_cgPages.push_back(page);
    m_Manager.Session().m_SaveData.m_nnVars[7] = 9;
    EXPECT_EQ(1, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event)->m_nGraphic);
    m_Manager.Session().m_SaveData.m_nnVars[7] = 10;
    EXPECT_EQ(2, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event)->m_nGraphic);

    struct sCase {
        int32_t Op;
        int32_t Value;
        bool bActive;
    };
    for (const sCase c : {sCase{0, 10, true}, sCase{1, 10, false}, sCase{2, 10, true}, sCase{3, 9, false},
                          sCase{4, 9, true}, sCase{6, 10, false}}) {
        event.m_cgPages.resize(1);
        event.m_cgPages[0].m_nCondCompare = c.Op;
        event.m_cgPages[0].m_nCondValue = c.Value;
        EXPECT_EQ(c.bActive, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event) != nullptr) << c.Op;
    }

    event.m_cgPages[0] = cWorldEventEntry();
    event.m_cgPages[0].m_nCondWorld = 4;
    EXPECT_EQ(nullptr, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event));
    m_Manager.Session().m_SaveData.SetWorldCleared(4, true);
    EXPECT_NE(nullptr, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event));
    event.m_cgPages[0].m_nTotalScore = 100;
    m_Manager.Session().m_SaveData.m_nBestTotal = 99;
    EXPECT_EQ(nullptr, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event));
    m_Manager.Session().m_SaveData.m_nBestTotal = 100;
    EXPECT_NE(nullptr, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event));
    // Numbers beyond the lists hold no condition true.
    event.m_cgPages[0].m_nCondWorld = 5000;
    EXPECT_EQ(nullptr, cWorldMapScene::ActivePage(m_Manager.Session().m_SaveData, &event));
}

// A step onto an impassable chip or a wall is refused: the hero turns but
// stays, and the facing kept in the progress is the old one.
TEST_F(WorldMapSceneTest, RefusedStepsTurnTheHeroButLeaveItWhereItStood)
{
    AddEvent(3, 2, kEventWall);
    AddEvent(1, 4, kEventRoad);
    Map().SetChipAt(1, 4, 1);  // a road over an impassable chip
    cWorldMapScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(-6, scene.m_ViewLeft);
    EXPECT_EQ(-4, scene.m_ViewTop);
    Press(scene, kKeyUp);
    EXPECT_EQ(3, Cursor().Row);
    EXPECT_EQ(kFaceUp, scene.m_Facing);
    EXPECT_EQ(kFaceDown, m_Manager.Session().m_SaveData.m_nMapFacing);
    Press(scene, kKeyLeft);
    Press(scene, kKeyLeft);
    EXPECT_EQ(1, Cursor().Column);
    Press(scene, kKeyLeft);  // column 0 is impassable
    EXPECT_EQ(1, Cursor().Column);
    EXPECT_EQ(kFaceLeft, m_Manager.Session().m_SaveData.m_nMapFacing);
    Press(scene, kKeyDown);  // the road passes
    EXPECT_EQ(4, Cursor().Row);
    EXPECT_EQ(-8, scene.m_ViewLeft);
    EXPECT_EQ(-3, scene.m_ViewTop);
    EXPECT_EQ(288, Cursor().X);
    EXPECT_EQ(224, Cursor().Y);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nPrevMapX);
    EXPECT_EQ(3, m_Manager.Session().m_SaveData.m_nPrevMapY);
}

// Stepping onto a world that is neither cleared nor passable asks at once;
// "やっぱりやめる" (the line the question opens on) steps the hero back.
TEST_F(WorldMapSceneTest, AnUnclearedWorldAsksAndCancellingStepsBack)
{
    AddWorld(4, 3, 0);
    cWorldMapScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyRight);
    ASSERT_EQ(cWorldMapScene::kConfirmState, scene.m_State);
    EXPECT_EQ(std::vector<std::string>{"data\\stg4\\W1-1.stg4_533"}, m_Services.m_Loads);
    EXPECT_EQ(eStageVersion::Newest, m_Services.m_LastVersion);
    EXPECT_EQ(1, Cursor().Row);
    EXPECT_TRUE(Drawn(SystemData.m_strlTerms[10]));
    EXPECT_TRUE(Drawn("はじまりの森"));
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(cWorldMapScene::kWalkState, scene.m_State);
    EXPECT_EQ(3, Cursor().Column);
    EXPECT_EQ(3, Cursor().Row);
}

// Playing the world: its first stage is what play gets; the progress keeps
// the stage, the world, area 1, the lives and the world's page.
TEST_F(WorldMapSceneTest, StartingAWorldKeepsItsStageAndLives)
{
    const cWorldEvent& world = AddWorld(4, 3, 1);
    SystemData.m_bStoryShareLives = 1;
    m_Manager.Session().m_SaveData.m_nLives = 2;
    m_Services.m_LoadedPath = "unused";
    cWorldMapScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyRight);
    EXPECT_EQ(cWorldMapScene::kWalkState, scene.m_State);  // passable: no question
    EXPECT_EQ("data\\stg4\\W1.", m_Manager.Session().m_SaveData.m_strStageStem);
    Press(scene, 0, kKeyDecide);
    ASSERT_EQ(cWorldMapScene::kConfirmState, scene.m_State);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(kScenePlay, m_Manager.m_Next);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nWorldNo);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nAreaNo);
    EXPECT_EQ(3, m_Manager.Session().m_SaveData.m_nStartLives);
    EXPECT_EQ(&world.m_cgPages[0], m_Manager.Session().m_SaveData.m_pWorldPage);
    EXPECT_EQ(kFaceRight, m_Manager.Session().m_SaveData.m_nMapFacing);
    EXPECT_EQ(4, m_Manager.Session().m_SaveData.m_nMapX);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneWorldMap));
    EXPECT_EQ(kScenePlay, m_Manager.m_Current);
}

TEST_F(WorldMapSceneTest, AStageThatCannotLoadOnlyClosesTheQuestion)
{
    AddWorld(4, 3, 1);
    cWorldMapScene scene(m_Manager);
    StepOntoRefusedWorld(scene, ePlayStageLoad::Unreadable);
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_NE(std::string::npos, m_Platform.m_Boxes[0].Text.find("W1-1"));
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(cWorldMapScene::kWalkState, scene.m_State);
    EXPECT_EQ(4, Cursor().Column);  // passable: the hero stays on the world
}

// A damaged stage, one without a hero (the game closes) or one memory has
// no room for: the loader has told the player why, the map adds no box of
// its own.
TEST_F(WorldMapSceneTest, AStageTheLoaderRefusedShowsNoSecondBox)
{
    for (const ePlayStageLoad refusal : {ePlayStageLoad::Damaged, ePlayStageLoad::NoPlayer, ePlayStageLoad::NoMemory}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        Map().m_cgEvents.clear();
        m_Manager.Session().m_SaveData.m_nMapX = 3;
        m_Services.m_Loads.clear();
        AddWorld(4, 3, 1);
        cWorldMapScene scene(m_Manager);
        StepOntoRefusedWorld(scene, refusal);
        EXPECT_EQ(1u, m_Services.m_Loads.size());
        EXPECT_TRUE(m_Platform.m_Boxes.empty());
    }
}

// A world whose page names no start stage: each step onto it says so in
// one box, by the world's name (or as "this world" when it has none), and
// reads no file; standing on it as the map opens, the game then closes as
// for any start stage that cannot be read.
TEST_F(WorldMapSceneTest, AWorldWithoutAStartStageSaysSoInOneBoxOnEveryStep)
{
    cWorldEventEntry& page = AddWorld(4, 3, 0).m_cgPages[0];
    page.m_strStartStage.clear();
    m_Services.m_bLoadOk = false;  // as no file of an empty name is found
    m_Services.m_LoadFailure = ePlayStageLoad::NotFound;
    cWorldMapScene scene(m_Manager);
    Show(scene);
    for (const char* name : {"はじまりの森", ""}) {
        page.m_strWorldName = name;
        m_Platform.m_Boxes.clear();
        Press(scene, kKeyRight);
        ASSERT_EQ(cWorldMapScene::kConfirmState, scene.m_State);
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ(*name ? "ワールド「はじまりの森」には開始ステージが設定されていません！"
                        : "このワールドには開始ステージが設定されていません！",
                  m_Platform.m_Boxes[0].Text);
        Press(scene, 0, kKeyDecide);  // "やっぱりやめる": the hero steps back
        ASSERT_EQ(cWorldMapScene::kWalkState, scene.m_State);
        ASSERT_EQ(3, Cursor().Column);
    }
    EXPECT_TRUE(m_Services.m_Loads.empty());
    EXPECT_EQ(0, m_Services.m_Closes);

    m_Platform.m_Boxes.clear();
    m_Manager.Session().m_SaveData.m_nMapX = 4;
    cWorldMapScene standing(m_Manager);
    Show(standing);
    EXPECT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ(1, m_Services.m_Closes);
    EXPECT_TRUE(m_Services.m_Loads.empty());
}

TEST_F(WorldMapSceneTest, BackFromAWorldNotClearedTheHeroStepsOff)
{
    AddWorld(4, 3, 0);
    m_Manager.Session().m_SaveData.m_nMapX = 4;
    m_Manager.Session().m_SaveData.m_nPrevMapX = 3;
    m_Manager.Session().m_SaveData.m_nPrevMapY = 3;
    m_Manager.Session().m_SaveData.m_bBackToMap = 1;
    cWorldMapScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(3, Cursor().Column);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_bBackToMap);
    EXPECT_TRUE(m_Services.m_Loads.empty());

    // Without the flag the world starts at once.
    m_Manager.Session().m_SaveData.m_nMapX = 4;
    cWorldMapScene again(m_Manager);
    ASSERT_TRUE(RunUntilState(again, cWorldMapScene::kLeaveState));
    EXPECT_EQ(1u, m_Services.m_Loads.size());
    EXPECT_EQ(kScenePlay, m_Manager.m_Next);
    EXPECT_EQ(cWorldMapScene::kLeaveState, again.m_State);
}

TEST_F(WorldMapSceneTest, AutoSaveSavesWhenComingBackFromPlay)
{
    m_Manager.Session().m_SaveData.m_bAutoSave = 1;
    m_Manager.Session().m_SaveData.m_nStorySlot = 4;
    m_Manager.m_Previous = kScenePlay;
    m_Services.m_Time.Year = 2027;
    cWorldMapScene scene(m_Manager);
    Show(scene);
    cSaveData read = NewSave();
    ASSERT_EQ(eSaveLoad::Loaded, read.LoadFile("user_data\\story\\Story05.dat"));
    EXPECT_EQ(2027, read.m_Time.Year);
    EXPECT_TRUE(m_Manager.Session().m_StorySlots.Entry(4).bUsed);
}

TEST_F(WorldMapSceneTest, InfiniteLivesShowInASmallBox)
{
    SystemData.m_bMapShowLives = 1;
    m_Manager.Session().m_SaveData.m_nLives = kInfiniteLives;
    cWorldMapScene scene(m_Manager);
    Show(scene);
    m_pRec->Clear();
    Frame(scene);
    EXPECT_TRUE(Drawn("∞"));
    bool bIcon = false;
    for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Blt)) {
        bIcon = bIcon || (c.X == 589 && c.Y == 19 && c.SrcX == 0 && c.SrcY == 48);
    }
    EXPECT_TRUE(bIcon);
}

TEST_F(WorldMapSceneTest, CancelOpensTheMenu)
{
    cWorldMapScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyRight);
    Press(scene, 0, kKeyCancel);
    EXPECT_EQ(std::vector<int32_t>{4}, m_Services.m_Sounds);
    EXPECT_EQ(4, m_Manager.Session().m_SaveData.m_nMapX);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneWorldMap));
    EXPECT_EQ(kSceneMapMenu, m_Manager.m_Current);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Music);
}

TEST_F(WorldMapSceneTest, TheRankingKeysShowTheRankingAndStepItsGenre)
{
    AddWorld(4, 3, 1);
    m_Manager.m_RankingOn = 1;
    SystemData.m_cgModes[kModeStory].m_bRanking = 1;
    cWorldMapScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyRight);
    EXPECT_EQ(std::vector<std::string>{"0data\\stg4\\W1."}, m_Services.m_Rankings);
    Press(scene, 0, kKeyRanking);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_bShowRanking);
    ASSERT_FALSE(m_Services.m_RankingDraws.empty());
    EXPECT_EQ(367, m_Services.m_RankingDraws.back().X);
    Press(scene, 0, kKeyGenre);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nRankingGenre);
}

}  // namespace
