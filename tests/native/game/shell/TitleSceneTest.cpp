// The title scene: its items from the settings, where the cursor starts,
// the games each item begins, the story slot list, and free play.

#include "SceneFixture.h"

#include "game/shell/StorySlots.h"
#include "game/shell/TitleScene.h"

namespace {

// Puts each test on the title. Enable picks the menu items by type before a scene is built, Show
// runs the scene up to its menu, and key presses then drive it. What a choice leads to is read
// from the manager, its session and the recorded services.
class TitleSceneTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        m_Manager.m_Current = kSceneTitle;
    }
    // Enters and fades in.
    void Show(cTitleScene& scene)
    {
        ASSERT_TRUE(RunUntilState(scene, cTitleScene::kMenuState));
    }
    // A type is the item's index in m_cgTitleMenu. All items are switched off first, so only the
    // given ones remain.
    void Enable(std::initializer_list<int32_t> types)
    {
        for (cSysMenuItem& item : SystemData.m_cgTitleMenu) {
            item.m_bEnabled = 0;
        }
        for (int32_t t : types) {
            SystemData.m_cgTitleMenu[static_cast<size_t>(t)].m_bEnabled = 1;
        }
    }
};

TEST_F(TitleSceneTest, TheMenuListsTheItemsSwitchedOn)
{
    // With nothing switched on the menu still gets the "new game" item, so it is never empty.
    Enable({});
    // Without pictures the captions are drawn as text, which is what Drawn looks for below.
    SystemData.m_bTitlePictures = 0;
    cTitleScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(1, scene.m_ItemCount);
    EXPECT_EQ(kTitleItemNew, scene.m_ItemTypes[0]);
    EXPECT_EQ(std::vector<int32_t>{0}, m_Services.m_Music);
    EXPECT_EQ(0, m_Services.m_Closes);
    EXPECT_TRUE(Drawn("はじめから"));
}

TEST_F(TitleSceneTest, TheCursorStartsOnTheItemDecidedLast)
{
    Enable({0, 1, 5, 6});
    m_Manager.m_TitleItem = kTitleItemFree;  // not listed: its number, row 3, is type 6
    cTitleScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(3, m_Manager.Session().m_MenuCursor.Row());
    Press(scene, 0, kKeyDecide);
    // Row 3 holds type 6, and deciding on it asks the game to close.
    EXPECT_EQ(1, m_Services.m_Closes);

    Enable({0, 1});
    m_Manager.m_TitleItem = kTitleItemQuit;
    cTitleScene other(m_Manager);
    Show(other);
    // The item decided last is not among the two rows. One press down lands on row 0, so the
    // cursor stood at the end of the list and went round to the top.
    Press(other, kKeyDown);
    EXPECT_EQ(0, m_Manager.Session().m_MenuCursor.Row());
}

TEST_F(TitleSceneTest, ACaptionOfFiveDoubleByteCharactersMakesTheMenu194DotsWide)
{
    Enable({0, 1});
    SystemData.m_cgTitleMenu[1].m_strText = "つづきから";
    SystemData.m_bTitlePictures = 0;
    cTitleScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(194, scene.MenuWidth());
}

// The menu is drawn once into a work surface of the scene surfaces, as
// large as the menu, and every frame shows that surface colour-keyed at the
// menu's place instead of drawing the captions again.
TEST_F(TitleSceneTest, TheMenuIsDrawnOnceIntoItsWorkSurfaceAndShownKeyed)
{
    Enable({0, 1});
    SystemData.m_bTitlePictures = 0;
    cTitleScene scene(m_Manager);
    Show(scene);
    const DDSurfaceVector& work = m_Manager.Session().m_Surfaces.m_SceneSurfaces;
    // Checked with ASSERT because front() on an empty vector is undefined.
    ASSERT_EQ(1u, work.size());
    const DDSURFACEDATA* menu = &work.front();
    EXPECT_EQ(scene.MenuWidth(), menu->nWidth);
    // Two rows of 32 dots and 2 more, 66 in all.
    EXPECT_EQ(2 * 32 + 2, menu->nHeight);
    // The captions were drawn into the surface while Show ran. After the clearing, a frame that
    // drew them again would show up as text.
    m_pRec->Clear();
    Frame(scene);
    EXPECT_TRUE(Texts().empty());
    bool bShown = false;
    for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Blt)) {
        bShown = bShown || (c.Src == menu && c.X == m_Manager.Session().m_TitleMenuX && c.Y == 240 &&
                            c.W == menu->nWidth && c.H == menu->nHeight && c.Flags == kBltKeyed);
    }
    EXPECT_TRUE(bShown);
}

TEST_F(TitleSceneTest, TheMenuSurfaceGoesWithTheScene)
{
    {
        // The inner block ends the scene's life, so its destructor has run before the last check.
        cTitleScene scene(m_Manager);
        Show(scene);
        ASSERT_FALSE(m_Manager.Session().m_Surfaces.m_SceneSurfaces.empty());
    }
    EXPECT_TRUE(m_Manager.Session().m_Surfaces.m_SceneSurfaces.empty());
}

TEST_F(TitleSceneTest, ANewGameStartsAtTheMapsStartWithTheStoryLives)
{
    Map().m_nStartX = 5;
    Map().m_nStartY = 7;
    SystemData.m_nnLives[kModeStory] = 3;
    SystemData.m_nnInfinite[kModeStory] = 0;
    // Leftovers of an earlier game: the new one has to wipe the clear count and the cleared world.
    m_Manager.Session().m_SaveData.m_nClearCount = 4;
    m_Manager.Session().m_SaveData.SetWorldCleared(2, true);
    cTitleScene scene(m_Manager);
    Show(scene);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(kTitleItemNew, m_Manager.m_TitleItem);
    EXPECT_EQ(kModeStory, m_Manager.m_GameMode);
    EXPECT_EQ(5, m_Manager.Session().m_SaveData.m_nMapX);
    EXPECT_EQ(7, m_Manager.Session().m_SaveData.m_nMapY);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_nClearCount);
    EXPECT_FALSE(m_Manager.Session().m_SaveData.IsWorldCleared(2));
    EXPECT_EQ(3, m_Manager.Session().m_SaveData.m_nStartLives);
    // One less than the 3 start lives, as in the challenge.
    EXPECT_EQ(2, m_Manager.Session().m_SaveData.m_nLives);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneTitle));
    EXPECT_EQ(kSceneWorldMap, m_Manager.m_Current);
    EXPECT_EQ(kSceneTitle, m_Manager.m_Previous);
}

// The slot list: an empty slot is refused with the error sound, a damaged
// one with a message too (nothing of it is taken), a good one loads; cancel
// puts the cursor back on "つづきから".
TEST_F(TitleSceneTest, TheSlotListLoadsOnlyASaveThatReadsWhole)
{
    // SaveStory and Entry count slots from 0 while the file names count from 1: this save goes to
    // slot 2, and Story03.dat is Entry(2), the third row.
    cSaveData saved = NewSave();
    saved.m_nMapX = 11;
    ASSERT_TRUE(saved.SaveStory(1, sSaveTime()));
    ASSERT_TRUE(WriteFileBytes("user_data/story/Story03.dat", {0x15, 2, 0, 0, 28, 0}));
    cTitleScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyDown);
    Press(scene, 0, kKeyDecide);
    ASSERT_EQ(cTitleScene::kSlotState, scene.m_State);
    Frame(scene);
    EXPECT_TRUE(m_Manager.Session().m_StorySlots.Entry(1).bUsed);
    EXPECT_TRUE(m_Manager.Session().m_StorySlots.Entry(2).bDamaged);
    EXPECT_FALSE(m_Manager.Session().m_StorySlots.Entry(0).bUsed);

    // Drops the sounds made on the way here, so that only the one of the next decide press is
    // compared.
    m_Services.m_Sounds.clear();
    Press(scene, 0, kKeyDecide);  // slot 1: empty
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_Sounds);
    Press(scene, kKeyDown);
    Press(scene, kKeyDown);
    m_Services.m_Sounds.clear();
    // Differs from the 11 in the good save and must still be 2 after the damaged slot is refused.
    m_Manager.Session().m_SaveData.m_nMapX = 2;
    Press(scene, 0, kKeyDecide);  // slot 3: damaged
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_Sounds);
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_NE(std::string::npos, m_Platform.m_Boxes[0].Text.find("Story03.dat"));
    EXPECT_EQ(2, m_Manager.Session().m_SaveData.m_nMapX);
    EXPECT_EQ(cTitleScene::kSlotState, scene.m_State);

    Press(scene, 0, kKeyCancel);
    EXPECT_EQ(cTitleScene::kMenuState, scene.m_State);
    EXPECT_EQ(1, m_Manager.Session().m_MenuCursor.Row());
    // The list opens at its top again, not at slot 3 where it was left, so one press down reaches
    // slot 2.
    Press(scene, 0, kKeyDecide);
    Press(scene, kKeyDown);
    Press(scene, 0, kKeyDecide);  // slot 2
    EXPECT_EQ(11, m_Manager.Session().m_SaveData.m_nMapX);
    // The slot is kept counted from 0, so slot 2 is stored as 1.
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nStorySlot);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneTitle));
    EXPECT_EQ(kSceneWorldMap, m_Manager.m_Current);
}

TEST_F(TitleSceneTest, TheSlotListPagesByNineRows)
{
    cTitleScene scene(m_Manager);
    Show(scene);
    Press(scene, kKeyDown);
    Press(scene, 0, kKeyDecide);
    Frame(scene);
    // Ten rows show but a page moves by nine, so the last row of one page is the first of the
    // next: rows 0 to 9, then from row 9 on.
    EXPECT_EQ(10, scene.m_ListRows);
    Press(scene, kKeyRight);
    EXPECT_EQ(9, scene.m_ListTop);
    EXPECT_EQ(9, m_Manager.Session().m_MenuCursor.Row());
}

// The fixture's title (160 x 224) is smaller than the screen: each frame
// clears what the picture does not cover, so a cursor moved away and the
// menu under the slot list leave nothing behind. Drawn over the frame
// before or over a screen of another colour, a frame is the same.
TEST_F(TitleSceneTest, ASmallTitleLeavesNothingOfAnEarlierFrame)
{
    DDSURFACEDATA* screen = DDBackBuffer(m_Manager.Session().m_Display);
    const auto pixels = [screen] {
        DDSurfaceLock lock;
        // EXPECT and not ASSERT, since this lambda returns a value and a failed ASSERT can only
        // return from a void function.
        EXPECT_TRUE(lock.Lock(screen, 32));
        const sPixelBuffer b = lock.Buffer();
        std::vector<uint32_t> all;
        for (int32_t y = 0; y < b.Height; ++y) {
            for (int32_t x = 0; x < b.Width; ++x) {
                all.push_back(b.Get(x, y));
            }
        }
        return all;
    };
    // Draws one frame over whatever was there and a second over a screen filled with an odd
    // colour. Any dot a frame fails to cover keeps that colour in the second and makes the two
    // differ. The frames follow each other, so the comparison also needs a title that does not
    // change from one to the next.
    const auto expectFrameAlone = [&](cTitleScene& scene) {
        Frame(scene);
        const std::vector<uint32_t> overTheFrameBefore = pixels();
        DDFillRectColor(screen, 0, 0, 640, 480, 0xFF01FE03);
        Frame(scene);
        EXPECT_TRUE(overTheFrameBefore == pixels());
    };
    cTitleScene scene(m_Manager);
    Show(scene);
    for (int i = 0; i < 3; ++i) {
        Press(scene, kKeyDown);
    }
    {
        // The block ends this trace before the slot list is tested; otherwise its text would also
        // be attached to failures there.
        SCOPED_TRACE("the menu, the cursor moved down three rows");
        expectFrameAlone(scene);
    }
    // Two presses up bring the cursor from row 3 back to row 1, the item that opens the slot list.
    Press(scene, kKeyUp);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    ASSERT_EQ(cTitleScene::kSlotState, scene.m_State);
    SCOPED_TRACE("the slot list over where the menu was");
    expectFrameAlone(scene);
}

TEST_F(TitleSceneTest, ChallengeStartsFromItsRecordOrAFreshOne)
{
    SystemData.m_nChallengeWorlds = 25;
    cSaveData saved = NewSave();
    saved.m_nChallengeUnlocked = 4;
    ASSERT_TRUE(saved.SaveChallenge());
    cTitleScene scene(m_Manager);
    Show(scene);
    // Two presses down reach row 2, the challenge.
    Press(scene, kKeyDown);
    Press(scene, kKeyDown);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(kModeChallenge, m_Manager.m_GameMode);
    EXPECT_EQ(4, m_Manager.Session().m_SaveData.m_nChallengeUnlocked);
    // The record holds one entry for each of the 25 worlds set above.
    EXPECT_EQ(25u, m_Manager.Session().m_SaveData.m_cgChallenge.size());
    EXPECT_EQ(kSceneStageSelect, m_Manager.m_Next);

    // A damaged record is told and a fresh one taken.
    ASSERT_TRUE(WriteFileBytes("user_data/challenge/Challenge.dat", {0x15, 2, 0, 0, 28}));
    cTitleScene again(m_Manager);
    Show(again);
    // No press down is needed: the manager remembers the challenge as the item decided last, so
    // the new scene starts on it.
    Press(again, 0, kKeyDecide);
    // A fresh record has one world open, not the 4 of the save before.
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nChallengeUnlocked);
    EXPECT_EQ(25u, m_Manager.Session().m_SaveData.m_cgChallenge.size());
    // Counted over the whole test, so loading the good record showed no box.
    EXPECT_EQ(1u, m_Platform.m_Boxes.size());
}

TEST_F(TitleSceneTest, FreePlayLeavesOnlyWhenAFileWasLoaded)
{
    cTitleScene scene(m_Manager);
    Show(scene);
    for (int i = 0; i < 3; ++i) {
        Press(scene, kKeyDown);
    }
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(1, m_Services.m_FileRequests);
    // Until the file request answers Done, the player stays in the menu and can ask again.
    EXPECT_EQ(cTitleScene::kMenuState, scene.m_State);
    m_Services.m_FileResult = eRequestResult::Done;
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(kModeFree, m_Manager.m_GameMode);
    EXPECT_EQ(kScenePlay, m_Manager.m_Next);
    // The next scene is already set while the title is still in its leaving state.
    EXPECT_EQ(cTitleScene::kLeaveState, scene.m_State);
}

TEST_F(TitleSceneTest, FreePlayOnAFileSetsItsLivesAndStem)
{
    SystemData.m_nnLives[kModeFree] = 5;
    SystemData.m_nnInfinite[kModeFree] = 0;
    EXPECT_EQ(ePlayStageLoad::Loaded, StartFreePlay(m_Manager, "data\\stg4\\c02-1.stg4_533", eStageVersion::Newest));
    EXPECT_EQ(5, m_Manager.Session().m_SaveData.m_nStartLives);
    EXPECT_EQ(4, m_Manager.Session().m_SaveData.m_nLives);
    EXPECT_EQ("data\\stg4\\c02.", m_Manager.Session().m_SaveData.m_strStageStem);
    // The world number is 1 although the file is c02: free play does not take it from the name,
    // only the stem.
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nWorldNo);
    EXPECT_EQ(eStageVersion::Newest, m_Services.m_LastVersion);

    // Test play overrides the settings made above (5 lives, not infinite). Infinite lives are not
    // reduced by one, so both numbers are the same.
    m_Manager.Shell().bStageTestPlay = 1;
    EXPECT_EQ(ePlayStageLoad::Loaded, StartFreePlay(m_Manager, "Boss.stg4_533", eStageVersion::Named));
    EXPECT_EQ(kInfiniteLives, m_Manager.Session().m_SaveData.m_nStartLives);
    EXPECT_EQ(kInfiniteLives, m_Manager.Session().m_SaveData.m_nLives);

    m_Services.m_bLoadOk = false;
    m_Services.m_LoadFailure = ePlayStageLoad::NoMemory;
    // The loader's reason reaches the caller unchanged.
    EXPECT_EQ(ePlayStageLoad::NoMemory, StartFreePlay(m_Manager, "gone.stg4_533", eStageVersion::Named));

    // The folder is cut off together with the backslash after it, whether or not the folder text
    // already ends in one, as "C:\\" does. Paths outside the folder come back whole. "C:\\gamer"
    // only begins with the same letters as "C:\\game", so it counts as outside.
    EXPECT_EQ("data\\stg4\\a.stg4_533", RelativeToFolder("C:\\game\\data\\stg4\\a.stg4_533", "C:\\game"));
    EXPECT_EQ("a.stg4_533", RelativeToFolder("C:\\a.stg4_533", "C:\\"));
    EXPECT_EQ("D:\\x\\a.stg4_533", RelativeToFolder("D:\\x\\a.stg4_533", "C:\\game"));
    EXPECT_EQ("C:\\gamer\\a", RelativeToFolder("C:\\gamer\\a", "C:\\game"));
}

}  // namespace
