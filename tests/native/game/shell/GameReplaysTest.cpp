// The game's replays around the files: F1 and F2, the proposed names, and
// replays that cannot be read or written, which the player is told about
// while the game goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/PlayStage.h"
#include "game/shell/GameReplays.h"
#include "game/shell/GameSession.h"
#include "game/shell/ReplayFile.h"
#include "game/shell/SaveData.h"
#include "native/game/PlayFixture.h"
#include "support/ReportLogFixture.h"
#include "support/ReadOnlyFile.h"
#include "support/TestFiles.h"

namespace {

class cLives : public cRecordBase {
public:
    cLives() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Lives)});
        return s_Fields;
    }
    int32_t m_Lives;
};

}  // namespace

TEST(ReplayKeys, F1SavesTheCurrentAttemptF2ThePreviousOne)
{
    cReplays replays;
    replays.StartAttempt(1);
    // The first attempt: nothing before it, so F2 gets the error sound.
    EXPECT_EQ(replays.PollSaveKeys(false, true, false, true), eReplayKey::Empty);
    replays.Record(2, 0);
    EXPECT_EQ(replays.PollSaveKeys(false, true, true, false), eReplayKey::SaveCurrent);
    EXPECT_EQ(replays.PollSaveKeys(false, true, true, true), eReplayKey::SaveCurrent);
    replays.StartAttempt(2);
    EXPECT_EQ(replays.PollSaveKeys(false, true, false, true), eReplayKey::SavePrevious);
    EXPECT_EQ(replays.Previous().FrameCount(), 1);
    EXPECT_TRUE(replays.Current().IsEmpty());
    EXPECT_EQ(replays.Current().m_Seed, 2);
    // Nothing while a replay plays or when the project keeps no replays.
    EXPECT_EQ(replays.PollSaveKeys(true, true, false, true), eReplayKey::None);
    EXPECT_EQ(replays.PollSaveKeys(false, false, false, true), eReplayKey::None);
    EXPECT_EQ(replays.PollSaveKeys(false, true, false, false), eReplayKey::None);
}

TEST(ReplayKeys, AnEmptyLogSoundsAtMostOnceIn60Calls)
{
    cReplays replays;
    int sounds = 0;
    for (int call = 0; call < 121; ++call) {
        sounds += replays.PollSaveKeys(false, true, true, false) == eReplayKey::Empty;
    }
    EXPECT_EQ(sounds, 3);  // calls 0, 60 and 120
}

TEST(ReplayPath, ReplayFilesByTheirExtension)
{
    EXPECT_TRUE(IsReplayPath("user_data\\rpl4\\a_00.rpl4_533"));
    EXPECT_TRUE(IsReplayPath("C:\\x.y\\a.rpl4_180"));
    EXPECT_FALSE(IsReplayPath("data\\stg4\\a.stg4_533"));
    EXPECT_FALSE(IsReplayPath("rpl4_533"));
}

class cGameReplaysTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
        std::filesystem::create_directories("user_data/rpl4");
        m_Stage = MakeTextStage({"......", ".P....", "######"});
        CopyStageSettings(m_Stage, m_Loaded);
        ConfigureRead({});
    }
    // The replays on the fixture's stages, progress and stem, read as read
    // says.
    void ConfigureRead(const sReplayReadConfig& read)
    {
        sGameReplaysConfig config;
        config.pStageInPlay = &m_Stage;
        config.pReplaySettings = &m_Loaded;
        config.pProgress = &m_Keeper;
        config.pStageStem = &m_Stem;
        config.Read = read;
        m_Game.Configure(config);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_OldFolder);
        cReportLogTest::TearDown();
    }
    std::filesystem::path m_OldFolder;
    cStage m_Stage;
    cStage m_Loaded;
    cLives m_Progress;
    cReplayProgress<cLives> m_Keeper{m_Progress};
    std::string m_Stem = "data\\stg4\\stage01.";
    cGameReplays m_Game;
};

TEST_F(cGameReplaysTest, TheProposedNameIsTheFirstFreeNumber)
{
    EXPECT_EQ(m_Game.ProposedName(), "stage01_00.rpl4_533");
    ASSERT_TRUE(WriteFileBytes("user_data/rpl4/stage01_00.rpl4_533", {1}));
    EXPECT_EQ(m_Game.ProposedName(), "stage01_01.rpl4_533");
    for (int j = 1; j <= 8; ++j) {
        ASSERT_TRUE(WriteFileBytes("user_data/rpl4/stage01_0" + std::to_string(j) + ".rpl4_533", {1}));
    }
    EXPECT_EQ(m_Game.ProposedName(), "stage01_10.rpl4_533");
    m_Stem.clear();
    EXPECT_EQ(m_Game.ProposedName(), "");
}

TEST_F(cGameReplaysTest, EachAttemptKeepsTheProgressItBeganWith)
{
    m_Progress.m_Lives = 5;
    m_Game.StartRecording(11);
    m_Game.Replays().Record(1, 0);
    m_Progress.m_Lives = 4;
    m_Game.StartRecording(12);
    m_Game.Replays().Record(2, 0);
    m_Progress.m_Lives = 3;
    ASSERT_EQ(m_Game.Save(1, "user_data\\rpl4\\previous.rpl4_533"), eReplayRequest::Done);
    ASSERT_EQ(m_Game.Save(0, "user_data\\rpl4\\current.rpl4_533"), eReplayRequest::Done);

    for (const auto& [name, lives, seed] : {std::tuple{"previous", 5, 11}, std::tuple{"current", 4, 12}}) {
        m_Progress.m_Lives = 0;
        ASSERT_EQ(m_Game.Open(std::string("user_data\\rpl4\\") + name + ".rpl4_533"), eReplayRequest::Done) << name;
        EXPECT_EQ(m_Progress.m_Lives, lives) << name;
        EXPECT_EQ(m_Game.Replays().Playing().Log.m_Seed, seed) << name;
    }
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(cGameReplaysTest, ARefusedReplayIsReportedAndChangesNothing)
{
    m_Game.StartRecording(3);
    m_Game.Replays().Record(1, 0);
    ASSERT_EQ(m_Game.Save(0, "user_data\\rpl4\\good.rpl4_533"), eReplayRequest::Done);
    ASSERT_EQ(m_Game.Open("user_data\\rpl4\\good.rpl4_533"), eReplayRequest::Done);
    std::vector<uint8_t> bytes = ReadFileBytes("user_data/rpl4/good.rpl4_533");
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(WriteFileBytes("user_data/rpl4/cut.rpl4_533", bytes));

    m_Progress.m_Lives = 9;
    const std::string name = m_Stage.m_Name;
    EXPECT_EQ(m_Game.Open("user_data\\rpl4\\cut.rpl4_533"), eReplayRequest::Refused);
    EXPECT_EQ(m_Game.Open("user_data\\rpl4\\none.rpl4_533"), eReplayRequest::Refused);
    ASSERT_EQ(m_Platform.m_Boxes.size(), 2u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, "リプレイファイル user_data\\rpl4\\cut.rpl4_533 の読み込みに失敗しました！\n理由：ファイルが壊れています。");
    EXPECT_EQ(m_Platform.m_Boxes[1].Text, "リプレイファイル user_data\\rpl4\\none.rpl4_533 の読み込みに失敗しました！\n理由：ファイルが見つかりません。");
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_EQ(m_Progress.m_Lives, 9);
    EXPECT_EQ(m_Game.Replays().Playing().Log.m_Seed, 3);  // the replay read before stays
    EXPECT_EQ(m_Stage.m_FilePath, "user_data\\rpl4\\good.rpl4_533");

    EXPECT_EQ(m_Game.Save(0, "user_data\\nowhere\\x.rpl4_533"), eReplayRequest::Refused);
    ASSERT_EQ(m_Platform.m_Boxes.size(), 3u);
    EXPECT_EQ(m_Platform.m_Boxes[2].Text, "リプレイファイル user_data\\nowhere\\x.rpl4_533 の保存に失敗しました！\n理由：フォルダが見つかりません。");
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

// A replay's stage is read against the project's tables: one whose records
// name a row play looks up whatever its number, where the project's table
// holds no rows, is refused before play with the record and the table's
// file named, as a stage file is, and the replay played before stays.
TEST_F(cGameReplaysTest, AReplayWhoseStageNamesARowOfAnEmptyTableIsRefused)
{
    m_Game.StartRecording(3);
    m_Game.Replays().Record(1, 0);
    ASSERT_EQ(m_Game.Save(0, "user_data\\rpl4\\good.rpl4_533"), eReplayRequest::Done);
    ASSERT_EQ(m_Game.Open("user_data\\rpl4\\good.rpl4_533"), eReplayRequest::Done);
    m_Game.StartRecording(4);
    m_Game.Replays().Record(2, 0);
    ASSERT_EQ(m_Game.Save(0, "user_data\\rpl4\\emptied.rpl4_533"), eReplayRequest::Done);

    cProjectContext emptied;
    emptied.SetRowCount(eDbTable::AnimeSet, 0);
    sReplayReadConfig read;
    read.pContext = &emptied;
    ConfigureRead(read);
    m_Progress.m_Lives = 9;
    EXPECT_EQ(m_Game.Open("user_data\\rpl4\\emptied.rpl4_533"), eReplayRequest::Refused);
    const std::string text = "リプレイファイル user_data\\rpl4\\emptied.rpl4_533 をプレイできません！";
    const std::string reason = "user_data\\rpl4\\emptied.rpl4_533 の座標 (1,1) のキャラ「」のアニメセットが指す 1 行目が "
                               "data\\database\\AnimeSet.dat にありません（0 行）。";
    ASSERT_EQ(m_Platform.m_Boxes.size(), 1u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, text + "\n理由：" + reason);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(reason) != std::string::npos; }),
              lines.end());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_EQ(m_Progress.m_Lives, 9);
    EXPECT_EQ(m_Game.Replays().Playing().Log.m_Seed, 3);
    EXPECT_EQ(m_Stage.m_FilePath, "user_data\\rpl4\\good.rpl4_533");
}

// The file dialogs give full paths: a replay is named from the game's
// folder, in the boxes of a refusal and as the file of the stage it plays,
// as the project's files are named.
TEST_F(cGameReplaysTest, AReplayChosenByItsFullPathIsNamedFromTheGamesFolder)
{
    m_Platform.m_CurrentFolder = "C:\\ゲーム\\表";
    const std::string userData = m_Platform.m_CurrentFolder + "\\user_data\\";
    m_Game.StartRecording(3);
    m_Game.Replays().Record(1, 0);
    ASSERT_EQ(m_Game.Save(0, userData + "rpl4\\good.rpl4_533"), eReplayRequest::Done);
    ASSERT_EQ(m_Game.Open(userData + "rpl4\\good.rpl4_533"), eReplayRequest::Done);
    EXPECT_EQ(m_Stage.m_FilePath, "user_data\\rpl4\\good.rpl4_533");

    EXPECT_EQ(m_Game.Save(0, userData + "nowhere\\x.rpl4_533"), eReplayRequest::Refused);
    EXPECT_EQ(m_Game.Open(userData + "rpl4\\none.rpl4_533"), eReplayRequest::Refused);
    ASSERT_EQ(m_Platform.m_Boxes.size(), 2u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, "リプレイファイル user_data\\nowhere\\x.rpl4_533 の保存に失敗しました！\n理由：フォルダが見つかりません。");
    EXPECT_EQ(m_Platform.m_Boxes[1].Text, "リプレイファイル user_data\\rpl4\\none.rpl4_533 の読み込みに失敗しました！\n理由：ファイルが見つかりません。");
}

// A replay chosen to be saved over that the player marked read-only is
// refused and told why; the file keeps its bytes and its mark.
TEST_F(cGameReplaysTest, AReadOnlyReplayIsNotSavedOver)
{
    m_Game.StartRecording(3);
    m_Game.Replays().Record(1, 0);
    cReadOnlyFile file("user_data\\rpl4\\kept.rpl4_533");
    ASSERT_TRUE(file.IsReady());
    EXPECT_EQ(m_Game.Save(0, "user_data\\rpl4\\kept.rpl4_533"), eReplayRequest::Refused);
    ASSERT_EQ(m_Platform.m_Boxes.size(), 1u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, "リプレイファイル user_data\\rpl4\\kept.rpl4_533 の保存に失敗しました！\n"
                                          "理由：アクセスが拒否されました（読み取り専用か、権限がありません）。");
    file.ExpectUntouched();
}

// A file larger than any replay can be is refused with the cap in the
// message, in the box and the report log.
TEST_F(cGameReplaysTest, AReplayAboveTheCapIsRefusedWithItsSize)
{
    sReplayReadConfig read;
    read.MaxBytes = 1 << 20;
    ConfigureRead(read);
    ASSERT_TRUE(WriteFileBytes("user_data/rpl4/big.rpl4_533", {}));
    std::filesystem::resize_file("user_data/rpl4/big.rpl4_533", (1 << 20) + 1);
    EXPECT_EQ(m_Game.Open("user_data\\rpl4\\big.rpl4_533"), eReplayRequest::Refused);
    const std::string text = "リプレイファイル user_data\\rpl4\\big.rpl4_533 は大きすぎるので読み込めません！（1 MB まで）";
    ASSERT_EQ(m_Platform.m_Boxes.size(), 1u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, text);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end());
    EXPECT_EQ(m_Stage.m_FilePath, "");
}

// The game's own configuration: the running game's save data is the
// progress of each attempt and its stage stem names the replays.
class cGameSetupReplaysTest : public cGameReplaysTest {
protected:
    void SetUp() override
    {
        cGameReplaysTest::SetUp();
        m_Session.m_SaveData.Reset();
        m_Session.m_StageInPlay = m_Stage;
        m_Session.m_ReplaySettings = m_Loaded;
        ConfigureGameReplays(m_Session);
    }
    void TearDown() override
    {
        m_Session.m_Replays.Configure(sGameReplaysConfig());
        m_Session.m_Replays.ClearLogs();
        m_Session.m_SaveData.Reset();
        cGameReplaysTest::TearDown();
    }

    cGameSession m_Session;
};

TEST_F(cGameSetupReplaysTest, TheProposedNameComesFromTheStagePlayed)
{
    m_Session.m_SaveData.SetStagePath("data\\stg4\\forest-1.stg4_533");
    EXPECT_EQ(m_Session.m_Replays.ProposedName(), "forest_00.rpl4_533");
    ASSERT_TRUE(WriteFileBytes("user_data/rpl4/forest_00.rpl4_533", {1}));
    EXPECT_EQ(m_Session.m_Replays.ProposedName(), "forest_01.rpl4_533");
}

TEST_F(cGameSetupReplaysTest, AReplayKeepsTheSaveDataItBeganWith)
{
    m_Session.m_SaveData.m_nStartLives = kInfiniteLives;  // a mode of unlimited lives
    m_Session.m_SaveData.m_nLives = kInfiniteLives;
    m_Session.m_SaveData.m_nRunScore = 120;
    m_Session.m_SaveData.m_nWorldNo = 2;
    m_Session.m_Replays.StartRecording(8);
    m_Session.m_Replays.Replays().Record(1, 0);
    m_Session.m_SaveData.m_nStartLives = 3;
    m_Session.m_SaveData.m_nLives = 1;
    m_Session.m_SaveData.m_nRunScore = 0;
    ASSERT_EQ(m_Session.m_Replays.Save(0, "user_data\\rpl4\\run.rpl4_533"), eReplayRequest::Done);
    m_Session.m_SaveData.Reset();
    ASSERT_EQ(m_Session.m_Replays.Open("user_data\\rpl4\\run.rpl4_533"), eReplayRequest::Done);
    EXPECT_EQ(m_Session.m_SaveData.m_nStartLives, kInfiniteLives);
    EXPECT_EQ(m_Session.m_SaveData.m_nLives, kInfiniteLives);
    EXPECT_EQ(m_Session.m_SaveData.m_nRunScore, 120);
    EXPECT_EQ(m_Session.m_SaveData.m_nWorldNo, 2);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// Replays saved before the game kept its save data in them end in an empty
// record: they still play, with the save data as it was.
TEST_F(cGameSetupReplaysTest, EarlierReplaysWithAnEmptyProgressStillOpen)
{
    class cEmptyRecord : public cRecordBase {
    } empty;
    cInputLog log;
    log.m_Seed = 4;
    log.Append(1, 0);
    ASSERT_TRUE(WriteReplay("user_data/rpl4/early.rpl4_533", log, m_Stage, m_Loaded, empty));
    m_Session.m_SaveData.m_nRunScore = 33;
    ASSERT_EQ(m_Session.m_Replays.Open("user_data\\rpl4\\early.rpl4_533"), eReplayRequest::Done);
    EXPECT_EQ(m_Session.m_SaveData.m_nRunScore, 33);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}
