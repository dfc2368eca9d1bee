// The options scene: values that wrap round, edits that take effect at
// once or are taken back, the name entry, and the file written at the end.

#include <filesystem>

#include "data/files/RecordTable.h"
#include "SceneFixture.h"

#include "game/shell/OptionsScene.h"
#include "support/BlockedSave.h"

namespace {

// Drives cOptionsScene with key presses and checks what reaches the session's options, the
// recording services and the option file. Show has to bring the scene to its menu state before
// Choose walks down to a row and opens it. From there up and down change the value, decide keeps
// it and cancel takes it back, while cancel with no edit open leaves the scene.
class OptionsSceneTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        m_Manager.m_Current = kSceneOptions;
    }
    void Show(cOptionsScene& scene) { ASSERT_TRUE(RunUntilState(scene, cOptionsScene::kMenuState)); }
    // Counts from the row the cursor is on, so the row number is right only while the cursor
    // stands at the top.
    void Choose(cOptionsScene& scene, int32_t row)
    {
        for (int32_t i = 0; i < row; ++i) {
            Press(scene, kKeyDown);
        }
        Press(scene, 0, kKeyDecide);
    }
};

TEST_F(OptionsSceneTest, ValuesWrapRoundAndTakeEffectAtOnce)
{
    m_Manager.Session().m_Options.m_nColour = 23;
    m_Manager.Session().m_Options.m_nSeVolume = 0;
    cOptionsScene scene(m_Manager);
    Show(scene);
    Choose(scene, 0);
    Press(scene, kKeyUp);
    EXPECT_EQ(0, m_Manager.Session().m_Options.m_nColour);
    // The palette is set while the edit is still open, before decide is pressed.
    EXPECT_EQ(std::vector<int32_t>{0}, m_Services.m_Palettes);
    Press(scene, 0, kKeyDecide);
    Choose(scene, 2);
    Press(scene, kKeyDown);
    // Down from 0 wraps to the top of the range, 10.
    EXPECT_EQ(10, m_Manager.Session().m_Options.m_nSeVolume);
    EXPECT_EQ(std::vector<int32_t>{10}, m_Services.m_Volumes);
    Press(scene, 0, kKeyDecide);
    EXPECT_EQ(10, m_Manager.Session().m_Options.m_nSeVolume);
}

TEST_F(OptionsSceneTest, CancelTakesTheEditBack)
{
    m_Manager.Session().m_Options.m_nSeVolume = 7;
    cOptionsScene scene(m_Manager);
    Show(scene);
    Choose(scene, 2);
    Press(scene, kKeyUp);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyCancel);
    EXPECT_EQ(7, m_Manager.Session().m_Options.m_nSeVolume);
    // Two steps up send 8 and 9; cancel must send 7 again, or the sound would stay at 9 while the
    // option says 7.
    EXPECT_EQ((std::vector<int32_t>{8, 9, 7}), m_Services.m_Volumes);
    EXPECT_EQ(2, m_Manager.Session().m_MenuCursor.Row());
}

TEST_F(OptionsSceneTest, WithEveryItemOffOnlyTheColourIsListed)
{
    for (cSysMenuItem& item : SystemData.m_cgOptionMenu) {
        item.m_bEnabled = 0;
    }
    cOptionsScene scene(m_Manager);
    Show(scene);
    EXPECT_EQ(1, scene.m_ItemCount);
    EXPECT_EQ(kOptionColour, scene.m_ItemTypes[0]);
}

TEST_F(OptionsSceneTest, TheNameIsEnteredInItsDialog)
{
    cOptionsScene scene(m_Manager);
    Show(scene);
    Choose(scene, 4);
    EXPECT_EQ(1, m_Services.m_NameEntries);
    EXPECT_EQ("xyz", m_Manager.Session().m_Options.m_strName);
    // Empties the recording so that the name found must come from the frame drawn next.
    m_pRec->Clear();
    Frame(scene);
    EXPECT_TRUE(Drawn("xyz"));
}

TEST_F(OptionsSceneTest, LeavingWritesTheFileAndRestartsTheMusicAsSet)
{
    m_Manager.Session().m_Options.m_bBgm = 1;
    cOptionsScene scene(m_Manager);
    Show(scene);
    Choose(scene, 1);
    Press(scene, kKeyUp);
    Press(scene, 0, kKeyDecide);
    // The edit was closed by decide, so this cancel leaves the menu.
    Press(scene, 0, kKeyCancel);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneOptions));
    EXPECT_EQ(kSceneTitle, m_Manager.m_Current);
    EXPECT_EQ(std::vector<bool>{false}, m_Services.m_MusicRestarts);
    cOptionRecord read;
    ASSERT_EQ(eLoadResult::Loaded, LoadOptions(read, "user_data\\Option.dat"));
    EXPECT_EQ(0, read.m_bBgm);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(OptionsSceneTest, AFailedWriteIsTold)
{
    cBlockedSave blocked("user_data/Option.dat");
    ASSERT_TRUE(blocked.IsBlocked());
    cOptionsScene scene(m_Manager);
    Show(scene);
    // Nothing was edited, yet leaving still writes the file, which is how the block is met.
    Press(scene, 0, kKeyCancel);
    ASSERT_TRUE(RunUntilLeft(scene, kSceneOptions));
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_NE(std::string::npos, m_Platform.m_Boxes[0].Text.find("Option.dat"));
}

}  // namespace
