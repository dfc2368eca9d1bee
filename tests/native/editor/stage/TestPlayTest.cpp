/*
 * Runs test plays against a real stage file and a small game image in a project folder, while a
 * fake host and a fake launcher record messages and launches instead of showing boxes or starting
 * a process. The tests go through Start, which hands the shared document, run state, host and
 * launcher to StartTestPlay, then check what was recorded. A launch frees the undo history and
 * marks the state as running. That lasts until TakeGameNotice gets the end notice of the launched
 * process or TakeGameGone is told the game is gone, and either one builds the history again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "editor/stage/TestPlay.h"
#include "FakeStageHost.h"
#include "native/data/ProjectFolderFixture.h"
#include "native/data/StageFixture.h"
#include "support/TestFiles.h"
#include "tests/support/PeImageBuilder.h"

namespace {

// SetUp saves the stage under this path and makes it the current file, and the launch test expects
// it in quotes as the game's parameter, so all of these must agree.
const char kPlayStagePath[] = "data\\stg4\\a.stg4_533";

class cFakeLauncher : public iGameLauncher {
public:
    uint32_t Now() override { return m_Now; }
    bool IsGameAlive() override { return m_bAlive; }
    // Program and parameters are joined by a bar so that one string compares both; a launch
    // without parameters is recorded as "Game.exe|".
    uint32_t Launch(const std::string& program, const std::string& parameters) override
    {
        m_Launches.push_back(program + "|" + parameters);
        return m_NextProcess;
    }

    // Time stands still unless a test moves it, so the waiting limits are checked to the
    // millisecond.
    uint32_t m_Now = 1000;
    bool m_bAlive = true;
    // Notices must carry this number to be taken as the game's own; a test sets it to 0 to make
    // the launch fail.
    uint32_t m_NextProcess = 77;
    std::vector<std::string> m_Launches;
};

class TestPlayTest : public cProjectFolderTest {
protected:
    // Leaves a document that can be launched at once: the folders exist before the stage is saved
    // into them, a player is placed, and the undo history is built so that a test can see a launch
    // free it.
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
        ASSERT_TRUE(WriteFileBytes("Game.exe", BuildPeImage({{1, u"GAME"}})));
        m_Doc.Option.m_bFindGame = 1;
        PutChara(m_Doc.Stage, 0, 0, 3, true);
        ASSERT_TRUE(m_Doc.Stage.Save(kPlayStagePath));
        m_Doc.Current.m_FilePath = kPlayStagePath;
        RebuildUndo(m_Doc.Doc, m_Host);
    }

    eTestPlayStart Start(bool bWholeGame = false)
    {
        return StartTestPlay(m_Doc.Doc, m_State, m_Host, m_Launcher, bWholeGame);
    }

    sTestDocument m_Doc;
    cFakeStageHost m_Host;
    cFakeLauncher m_Launcher;
    cTestPlayState m_State;
};

TEST_F(TestPlayTest, TheSearchFindsTheGameByItsStringWithoutOtherPrograms)
{
    // Each decoy misses one condition: another string, the right string under number 2 instead of
    // 1, two bytes that are no full image, and a full image without the .exe extension.
    ASSERT_TRUE(WriteFileBytes("Editor.exe", BuildPeImage({{1, u"EDIT"}})));
    ASSERT_TRUE(WriteFileBytes("A.exe", BuildPeImage({{2, u"GAME"}})));
    ASSERT_TRUE(WriteFileBytes("B.EXE", {'M', 'Z'}));
    ASSERT_TRUE(WriteFileBytes("Game.txt", BuildPeImage({{1, u"GAME"}})));
    EXPECT_EQ("Game.exe", FindGameProgram(m_Doc.Option));
    std::vector<std::string> names;
    ASSERT_TRUE(ListExeFiles(names));
    EXPECT_EQ((std::vector<std::string>{"A.exe", "B.EXE", "Editor.exe", "Game.exe"}), names);

    // The decoys are still there, so an empty result shows that none of them is taken as a
    // substitute.
    ASSERT_TRUE(std::filesystem::remove("Game.exe"));
    EXPECT_EQ("", FindGameProgram(m_Doc.Option));
    EXPECT_EQ(eTestPlayStart::Stopped, Start());
    EXPECT_EQ(std::vector<std::string>{"ゲームプログラムが見つかりません！"}, m_Host.m_Errors);
}

TEST_F(TestPlayTest, AStageTestPlaySavesThenLaunchesTheGameOnTheStageFile)
{
    PutBlock(m_Doc.Stage, 1, 1, 9);
    m_Doc.Current.m_bModified = true;
    m_Doc.Current.m_bPaletteModified = true;
    EXPECT_EQ(eTestPlayStart::Launched, Start());
    EXPECT_EQ(std::vector<std::string>{"Game.exe|\"data\\stg4\\a.stg4_533\""}, m_Launcher.m_Launches);
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_FALSE(m_Doc.Current.m_bPaletteModified);
    EXPECT_TRUE(Platform().PathExists("data\\CommonPalette.cplt4"));
    // Reading the file back into a fresh stage shows that block 9 reached the disk, not just the
    // document in memory.
    cStage saved;
    ASSERT_EQ(eLoadResult::Loaded, saved.Load(kPlayStagePath));
    EXPECT_EQ(9, BlockAt(saved, 1, 1));
    EXPECT_FALSE(m_Doc.Current.m_Undo.IsBuilt());

    // The first game has to end here, or the next start would be stopped as a second one.
    ASSERT_TRUE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeEnded));
    m_Launcher.m_Launches.clear();
    EXPECT_EQ(eTestPlayStart::Launched, Start(true));
    EXPECT_EQ(std::vector<std::string>{"Game.exe|"}, m_Launcher.m_Launches);
}

TEST_F(TestPlayTest, ChecksStopTheLaunchAndLeaveNoGameRunning)
{
    struct Case {
        const char* What;
        std::string Path;
        bool bPlayer;
        const char* Message;
    } cases[] = {
        {"no file", "", true, "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！"},
        {"no player", kPlayStagePath, false, "プレイヤーが配置されていません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        m_Doc.Current.m_FilePath = c.Path;
        // Removes the player left by SetUp or the previous case, so that only the case decides
        // whether there is one.
        m_Doc.Stage.ResetCharaLayer(m_Doc.Stage.CellCount());
        if (c.bPlayer) {
            PutChara(m_Doc.Stage, 0, 0, 3, true);
        }
        m_Host.m_Errors.clear();
        m_Host.m_Told.clear();
        EXPECT_EQ(eTestPlayStart::Stopped, Start());
        // Errors and plain messages are merged, so a case holds whichever of the two the host was
        // given, but exactly one in total.
        std::vector<std::string> shown = m_Host.m_Errors;
        shown.insert(shown.end(), m_Host.m_Told.begin(), m_Host.m_Told.end());
        EXPECT_EQ(std::vector<std::string>{c.Message}, shown);
        EXPECT_FALSE(m_State.IsRunning());
    }
    EXPECT_TRUE(m_Launcher.m_Launches.empty());

    m_Doc.Current.m_FilePath = kPlayStagePath;
    PutChara(m_Doc.Stage, 0, 0, 3, true);
    m_Launcher.m_NextProcess = 0;
    m_Host.m_Errors.clear();
    EXPECT_EQ(eTestPlayStart::Failed, Start());
    EXPECT_EQ(std::vector<std::string>{"ゲームプログラムが呼び出せません！"}, m_Host.m_Errors);
    EXPECT_FALSE(m_State.IsRunning());
}

TEST_F(TestPlayTest, ASecondStartIsIgnoredForThreeSecondsThenRefusedUntilTheGameEnds)
{
    m_Launcher.m_Now = 0xFFFFF000u;  // the millisecond clock wraps meanwhile
    ASSERT_EQ(eTestPlayStart::Launched, Start());
    // At 2999 ms after the launch a repeated start is dropped silently; one more millisecond makes
    // it 3000 and brings the message, still without a second launch.
    m_Launcher.m_Now += 2999;
    EXPECT_EQ(eTestPlayStart::Stopped, Start());
    EXPECT_TRUE(m_Host.m_Errors.empty());
    m_Launcher.m_Now += 1;
    EXPECT_EQ(eTestPlayStart::Stopped, Start());
    EXPECT_EQ(std::vector<std::string>{"二重起動はできません！"}, m_Host.m_Errors);
    EXPECT_EQ(1u, m_Launcher.m_Launches.size());

    EXPECT_TRUE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeEnded));
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    EXPECT_EQ(eTestPlayStart::Launched, Start());
}

TEST_F(TestPlayTest, OnlyTheStartedGamesNoticesAreTaken)
{
    EXPECT_FALSE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeEnded));  // nothing started
    ASSERT_EQ(eTestPlayStart::Launched, Start());
    // Neither a different process number nor 0 may end the run, and the undo history stays freed.
    EXPECT_FALSE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 78, kGameNoticeEnded));
    EXPECT_FALSE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 0, kGameNoticeEnded));
    EXPECT_TRUE(m_State.IsRunning());
    EXPECT_FALSE(m_Doc.Current.m_Undo.IsBuilt());
    // The started notice is taken as the game's own but changes nothing: the run goes on until the
    // ended notice.
    EXPECT_TRUE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeStarted));
    EXPECT_TRUE(m_State.IsRunning());
    EXPECT_TRUE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeEnded));
    EXPECT_FALSE(m_State.IsRunning());
}

TEST_F(TestPlayTest, AGameThatEndedWithoutItsNoticeBlocksNothing)
{
    ASSERT_EQ(eTestPlayStart::Launched, Start());
    m_Launcher.m_Now += 10000;
    m_Launcher.m_bAlive = false;
    // The state still says running, but the launcher reports the game dead, so this start goes
    // through without the double start message.
    EXPECT_EQ(eTestPlayStart::Launched, Start());
    EXPECT_TRUE(m_Host.m_Errors.empty());

    m_Launcher.m_bAlive = false;
    // Does the work of the missing end notice once; the second call finds no run left and returns
    // false.
    EXPECT_TRUE(TakeGameGone(m_Doc.Doc, m_State, m_Host, false));
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    EXPECT_FALSE(TakeGameGone(m_Doc.Doc, m_State, m_Host, false));
}

TEST_F(TestPlayTest, AProgramNamedByTheOptionsIsConfirmedBeforeItFirstRuns)
{
    m_Doc.Option.m_bFindGame = 0;
    m_Doc.Option.m_strGamePath = "tools\\Other.exe";
    EXPECT_EQ(eTestPlayStart::Stopped, Start());  // no such file
    EXPECT_EQ(std::vector<std::string>{"ゲームプログラムが見つかりません！"}, m_Host.m_Errors);

    m_Doc.Option.m_strGamePath = "Game.exe";
    m_Host.m_Answers = {kIdNo};
    // A No stops the start and is not remembered as consent, so the next start asks again.
    EXPECT_EQ(eTestPlayStart::Stopped, Start());
    ASSERT_EQ(1u, m_Host.m_Asked.size());
    EXPECT_NE(std::string::npos, m_Host.m_Asked[0].find("Game.exe"));
    EXPECT_TRUE(m_Launcher.m_Launches.empty());
    EXPECT_FALSE(m_State.IsRunning());

    m_Host.m_Answers = {kIdYes};
    EXPECT_EQ(eTestPlayStart::Launched, Start());
    ASSERT_TRUE(TakeGameNotice(m_Doc.Doc, m_State, m_Host, 77, kGameNoticeEnded));
    EXPECT_EQ(eTestPlayStart::Launched, Start());  // asked only the first time
    // Two questions, one answered No and one Yes: the missing file was refused before asking, and
    // the last start needed no answer.
    EXPECT_EQ(2u, m_Host.m_Asked.size());
    EXPECT_EQ(2u, m_Launcher.m_Launches.size());
}

}  // namespace
