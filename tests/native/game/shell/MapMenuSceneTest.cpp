// The world-map menu: saving into a slot (and a save that fails), the
// auto-save switch, back to the map, and the way to the title.

#include <filesystem>

#include "data/files/RecordTable.h"
#include "SceneFixture.h"

#include "game/shell/MapMenuScene.h"
#include "game/shell/StorySlots.h"
#include "support/BlockedSave.h"

namespace {

// Drives the menu as a player would: Show runs the scene up to its menu, Open and Press send keys,
// and the tests then read the outcome from the manager's session, the scene's state, the recorded
// sounds and boxes, and the files on disk. Cursor and save data live in the session, so each step
// starts from where the last one left them.
class MapMenuSceneTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        // The manager has to stand on the map menu from the start: the cancel test waits for it to
        // leave this scene and then expects to find it as the previous one.
        m_Manager.m_Current = kSceneMapMenu;
    }
    // A failed ASSERT here only returns from Show; the test that called it runs on.
    void Show(cMapMenuScene& scene) { ASSERT_TRUE(RunUntilState(scene, cMapMenuScene::kMenuState)); }
    // Menu row n decided.
    void Open(cMapMenuScene& scene, int32_t row)
    {
        // The steps count from the row the cursor is on, not from the top, so row is the menu row
        // itself only while the cursor is on row 0.
        for (int32_t i = 0; i < row; ++i) {
            Press(scene, kKeyDown);
        }
        Press(scene, 0, kKeyDecide);
    }
};

TEST_F(MapMenuSceneTest, TheSlotListOpensOnTheSlotUsedLast)
{
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Open(scene, 0);
    EXPECT_EQ(0, m_Manager.Session().m_MenuCursor.Row());  // no slot yet: slot 1
    EXPECT_EQ(0, scene.m_ListTop);
    Press(scene, 0, kKeyCancel);
    EXPECT_EQ(cMapMenuScene::kMenuState, scene.m_State);

    // With slot 30 the list scrolls until that row is its first visible line: row and top are both
    // 30, so the cursor is drawn at the list's first line, 160.
    m_Manager.Session().m_SaveData.m_nStorySlot = 30;
    Open(scene, 0);
    EXPECT_EQ(30, m_Manager.Session().m_MenuCursor.Row());
    EXPECT_EQ(30, scene.m_ListTop);
    EXPECT_EQ(160, m_Manager.Session().m_MenuCursor.Level().Y);
}

// Slot 5 (the sixth row) is Story06.dat; auto-save saves there from then on.
TEST_F(MapMenuSceneTest, SavingToASlotWritesItsFileAndRemembersIt)
{
    // The 9 and the 12 are marks to look for in the file: one comes from the progress, the other
    // from the clock at the time of saving.
    m_Manager.Session().m_SaveData.m_nMapX = 9;
    m_Services.m_Time.Hour = 12;
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Open(scene, 0);
    for (int i = 0; i < 5; ++i) {
        Press(scene, kKeyDown);
    }
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(1, m_Manager.Session().m_MenuCursor.Row());  // the question opens on "やっぱりやめる"
    Press(scene, kKeyUp);
    // Drops the sounds of moving about, so that only the decision's own sound is left to compare.
    m_Services.m_Sounds.clear();
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(std::vector<int32_t>{5}, m_Services.m_Sounds);
    EXPECT_EQ(5, m_Manager.Session().m_SaveData.m_nStorySlot);
    // Reading into a fresh record proves the values come from the file and not from the session.
    // The slot number is among them, so it has to be set before the file is written.
    cSaveData read = NewSave();
    ASSERT_EQ(eSaveLoad::Loaded, read.LoadFile("user_data\\story\\Story06.dat"));
    EXPECT_EQ(9, read.m_nMapX);
    EXPECT_EQ(5, read.m_nStorySlot);
    EXPECT_EQ(12, read.m_Time.Hour);
    EXPECT_TRUE(m_Manager.Session().m_StorySlots.Entry(5).bUsed);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// A save that cannot be written is told; the slot shows what it held and
// the progress keeps no slot it was not saved to.
TEST_F(MapMenuSceneTest, AFailedSaveIsToldAndTheSlotStaysAsItWas)
{
    cBlockedSave blocked("user_data/story/Story01.dat");
    ASSERT_TRUE(blocked.IsBlocked());
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Open(scene, 0);
    Press(scene, 0, kKeyDecide);
    Press(scene, kKeyUp);
    m_Services.m_Sounds.clear();
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_Sounds);
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_NE(std::string::npos, m_Platform.m_Boxes[0].Text.find("Story01.dat"));
    EXPECT_FALSE(m_Manager.Session().m_StorySlots.Entry(0).bUsed);
    // The slot number is part of what a save writes, so a failed write must not leave it behind in
    // the progress.
    EXPECT_EQ(kNoStorySlot, m_Manager.Session().m_SaveData.m_nStorySlot);
    EXPECT_FALSE(std::filesystem::exists("user_data/story/Story01.dat"));
}

TEST_F(MapMenuSceneTest, AutoSaveNeedsASlotAndOpensOnItsState)
{
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Open(scene, 1);
    // Forgets what was drawn so far, so the text can only be found if the next frame draws it.
    m_pRec->Clear();
    Frame(scene);
    EXPECT_TRUE(Drawn(SystemData.m_strlTerms[16]));
    // Without a slot the decision just closes the notice: auto-save stays off and the menu is
    // back.
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_bAutoSave);
    EXPECT_EQ(cMapMenuScene::kMenuState, scene.m_State);

    m_Manager.Session().m_SaveData.m_nStorySlot = 2;
    m_Manager.Session().m_SaveData.m_bAutoSave = 1;
    Open(scene, 0);  // the cursor stayed on the auto-save row
    EXPECT_EQ(0, m_Manager.Session().m_MenuCursor.Row());  // "オートセーブＯＮ"
    Press(scene, kKeyDown);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_bAutoSave);
    // Auto-save is off now, so the question opens on its second row and one Up reaches the first,
    // which switches it on.
    Open(scene, 0);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_bAutoSave);
    // Slot 2 is Story03.dat. No slot was picked from the list in this test, so the file comes from
    // the auto-save switch.
    EXPECT_TRUE(std::filesystem::exists("user_data/story/Story03.dat"));
}

TEST_F(MapMenuSceneTest, CancelGoesBackToTheMapWithoutAQuestion)
{
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Press(scene, 0, kKeyCancel);
    // The next scene is checked one frame after the key; the change itself comes later, once
    // RunUntilLeft has run the scene out.
    Frame(scene);
    EXPECT_EQ(kSceneWorldMap, m_Manager.m_Next);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneMapMenu));
    EXPECT_EQ(kSceneWorldMap, m_Manager.m_Current);
    EXPECT_EQ(kSceneMapMenu, m_Manager.m_Previous);
    EXPECT_EQ(-1, scene.m_State);
}

TEST_F(MapMenuSceneTest, TheTitleIsReachedOnlyByItsYes)
{
    cMapMenuScene scene(m_Manager);
    Show(scene);
    Open(scene, 3);
    // The question opens on its second row, the refusal, so a decide pressed twice by accident
    // does not leave for the title.
    EXPECT_EQ(1, m_Manager.Session().m_MenuCursor.Row());
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(cMapMenuScene::kMenuState, scene.m_State);
    EXPECT_EQ(3, m_Manager.Session().m_MenuCursor.Row());
    // The refusal gave the cursor back its row 3, so a single decide asks again; Open with 3 would
    // move three rows further first.
    Press(scene, 0, kKeyDecide);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(kSceneTitle, m_Manager.m_Next);
    EXPECT_EQ(cMapMenuScene::kLeaveState, scene.m_State);
}

}  // namespace
