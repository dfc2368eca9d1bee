/*
 * Checks that a stage file cut short by an interrupted save is replaced by its copy under
 * data\work, and that a load on a worker thread goes through the same repair. SaveStage and
 * SaveDamaged write stage files into the project folder, RecoverBrokenStage or cStageLoader then
 * works on them, and the tests compare the bytes on disk, the result code and the message boxes
 * recorded by the fake platform. The code under test gets paths with backslashes, while the tests'
 * own file access uses slashes, with Host converting between the two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/stage/Stage.h"
#include "data/stage/StageLoader.h"
#include "data/stage/StageRecovery.h"
#include "ProjectFolderFixture.h"
#include "support/ByteBuilder.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

const char* const kStage = "data\\stg4\\a.stg4_533";
const char* const kBackup = "data\\work\\a.stg4_533";

class StageRecoveryTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the folders below are relative and land in whatever
        // directory is current by then.
        cProjectFolderTest::SetUp();
        std::filesystem::create_directories("data/stg4");
        std::filesystem::create_directories("data/work");
    }

    // A stage with a few cells, named name, saved at path; its bytes.
    static std::vector<uint8_t> SaveStage(const std::string& path, const std::string& name)
    {
        cStage stage;
        stage.SetDefaults();
        stage.m_Name = name;
        // Blocks go to cells 0 to 4 and characters to cells 32 to 36. With the row pitch of 32
        // that a 20 wide stage has, the characters stand in row 1, columns 0 to 4.
        for (int32_t i = 0; i < 5; ++i) {
            stage.m_BlockLayer[static_cast<size_t>(i)].m_GraphicNo = 2;
            stage.m_CharaLayer[static_cast<size_t>(i + 32)].m_GraphicNo = 3;
        }
        EXPECT_TRUE(stage.Save(path));
        return ReadFileBytes(Host(path));
    }

    // The file as an interrupted save leaves it: cut short.
    static std::vector<uint8_t> SaveDamaged(const std::string& path)
    {
        std::vector<uint8_t> bytes = SaveStage(path, "途中");
        // Half the length loses the end mark, which is the last thing a current stage file holds.
        bytes.resize(bytes.size() / 2);
        EXPECT_TRUE(WriteFileBytes(Host(path), bytes));
        return bytes;
    }

    // On a host other than Windows a backslash is an ordinary character in a file name, so
    // std::filesystem would look for the wrong file without this. The path comes by value and is
    // changed in place.
    static std::string Host(std::string path)
    {
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        return path;
    }

    // Each test gets a new fixture object, so m_Boxes starts empty and the counts below are for
    // one test alone.
    cFakePlatform m_Platform;
};

TEST_F(StageRecoveryTest, DamagedStageIsReplacedByItsBackup)
{
    SaveDamaged(kStage);
    const std::vector<uint8_t> backup = SaveStage(kBackup, "前回");
    EXPECT_EQ(eStageRecovery::Recovered, RecoverBrokenStage(kStage));
    EXPECT_EQ(backup, ReadFileBytes(Host(kStage)));
    // Recovery uses the backup up: its bytes are now the stage file, and nothing stays under
    // data\work.
    EXPECT_FALSE(std::filesystem::exists(Host(kBackup)));
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("破損ファイル data\\stg4\\a.stg4_533 を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…",
              m_Platform.m_Boxes[0].Text);
    EXPECT_EQ("ファイルの復旧", m_Platform.m_Boxes[0].Caption);

    // The recovered file is sound: nothing more happens.
    SaveStage(kBackup, "前回");
    EXPECT_EQ(eStageRecovery::Sound, RecoverBrokenStage(kStage));
    EXPECT_EQ(backup, ReadFileBytes(Host(kStage)));
    EXPECT_TRUE(std::filesystem::exists(Host(kBackup)));
    EXPECT_EQ(1u, m_Platform.m_Boxes.size());
}

TEST_F(StageRecoveryTest, NothingIsTouchedWithoutASoundBackup)
{
    struct Case {
        const char* What;
        std::vector<uint8_t> Backup;  // empty: no backup
    };
    cByteBuilder endMarkOnly;
    // The last four bytes are the end mark, so a look at the end of the file alone would accept
    // this backup. Only an attempt to load it shows that it is no stage.
    endMarkOnly.I32(533).U32(3).I32(1).I32(2).I32(3).I32(kStageEndMark);
    std::vector<Case> cases = {
        {"no backup", {}},
        {"the backup is damaged too", SaveDamaged(kBackup)},
        {"the backup ends right but does not load", endMarkOnly.Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Building the case list has already written a damaged backup to disk. Each round
        // therefore starts by removing it, or the first case would not be without a backup.
        std::filesystem::remove(Host(kBackup));
        if (!c.Backup.empty()) {
            ASSERT_TRUE(WriteFileBytes(Host(kBackup), c.Backup));
        }
        const std::vector<uint8_t> damaged = SaveDamaged(kStage);
        EXPECT_EQ(eStageRecovery::NoSoundBackup, RecoverBrokenStage(kStage));
        EXPECT_EQ(damaged, ReadFileBytes(Host(kStage)));
        EXPECT_EQ(c.Backup.empty(), !std::filesystem::exists(Host(kBackup)));
        if (!c.Backup.empty()) {
            EXPECT_EQ(c.Backup, ReadFileBytes(Host(kBackup)));
        }
    }
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(StageRecoveryTest, OnlyStagesInsideTheProjectAreRecovered)
{
    // With a sound backup of the same file name at hand, the NotChecked results below can come
    // only from where the path leads.
    const std::vector<uint8_t> backup = SaveStage(kBackup, "前回");
    cTempDir other;
    const std::string outside = other.File("a.stg4_533");
    std::vector<uint8_t> damaged = SaveDamaged(kStage);
    ASSERT_TRUE(WriteFileBytes(outside, damaged));
    std::filesystem::create_directories("../x");
    ASSERT_TRUE(WriteFileBytes("../x/a.stg4_533", damaged));
    // An absolute path, a path that climbs out at once, and one that starts with data but climbs
    // out later. The third leads to the same file as the second, so comparing the start of the
    // path would not be enough.
    for (const std::string& path : {outside, std::string("..\\x\\a.stg4_533"), std::string("data\\..\\..\\x\\a.stg4_533")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(eStageRecovery::NotChecked, RecoverBrokenStage(path));
    }
    EXPECT_EQ(damaged, ReadFileBytes(outside));
    EXPECT_EQ(damaged, ReadFileBytes("../x/a.stg4_533"));
    std::filesystem::remove_all("../x");

    // The backup itself, however it is named, is never its own backup.
    for (const char* path : {kBackup, "Data\\Work\\a.stg4_533", ".\\data\\work\\a.stg4_533", "data\\stg4\\..\\work\\a.stg4_533"}) {
        SCOPED_TRACE(path);
        // The backup has to be damaged here. A sound one would give no reason to look for a
        // replacement.
        ASSERT_TRUE(WriteFileBytes(Host(kBackup), damaged));
        // A host whose file names keep case finds no file by the other case.
        const bool bFound = std::filesystem::exists(Host(path));
        EXPECT_EQ(bFound ? eStageRecovery::OwnBackup : eStageRecovery::Sound, RecoverBrokenStage(path));
        EXPECT_EQ(damaged, ReadFileBytes(Host(kBackup)));
    }
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(StageRecoveryTest, FilesWithoutEndMarksAreLeftAlone)
{
    SaveStage(kBackup, "前回");
    // Before version 174 a stage has no end mark to look for.
    cByteBuilder old;
    old.I32(173).U32(1).I32(5);
    ASSERT_TRUE(WriteFileBytes(Host(kStage), old.Bytes()));
    EXPECT_EQ(eStageRecovery::Sound, RecoverBrokenStage(kStage));
    EXPECT_EQ(old.Bytes(), ReadFileBytes(Host(kStage)));
    // A missing file is no damage.
    EXPECT_EQ(eStageRecovery::Sound, RecoverBrokenStage("data\\stg4\\none.stg4_533"));
    // An empty path is not looked at, which is a different answer from that for a named file that
    // does not exist.
    EXPECT_EQ(eStageRecovery::NotChecked, RecoverBrokenStage(""));
    EXPECT_FALSE(std::filesystem::exists("data/stg4/none.stg4_533"));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// The loader on a worker thread, as the editor runs it.
eLoadResult LoadOnThread(cStage& stage, const std::string& path, bool bStopFirst)
{
    const cProjectContext context;
    cStageLoader loader(stage, path, context);
    // The stop is asked for before the thread starts, so the outcome does not depend on timing.
    if (bStopFirst) {
        loader.RequestStop();
    }
    std::thread worker([&loader] { loader.Run(); });
    // The result is read only after the join, when the worker can no longer write to the loader or
    // the stage.
    worker.join();
    EXPECT_EQ(loader.Result() == eLoadResult::Loaded, loader.Loaded());
    return loader.Result();
}

TEST_F(StageRecoveryTest, LoaderLoadsTheNamedFileAfterRecovery)
{
    SaveDamaged(kStage);
    SaveStage(kBackup, "前回");
    cStage stage;
    stage.SetDefaults();
    // Set so that the check below can see the load clear it: a load by name has to take the named
    // file.
    stage.m_bSearchNewest = 1;
    EXPECT_EQ(eLoadResult::Loaded, LoadOnThread(stage, kStage, false));
    EXPECT_EQ("前回", stage.m_Name);
    EXPECT_EQ(3, stage.m_CharaLayer[32].m_GraphicNo);
    EXPECT_EQ(kStage, stage.m_FilePath);
    EXPECT_EQ(0, stage.m_bSearchNewest);
    EXPECT_FALSE(stage.m_StopRequested);
    EXPECT_EQ(1u, m_Platform.m_Boxes.size());
}

TEST_F(StageRecoveryTest, AStoppedOrFailedLoadLeavesTheDocument)
{
    SaveStage(kStage, "保存");
    const struct {
        const char* Path;
        bool bStop;
        eLoadResult Result;
    } cases[] = {
        {kStage, true, eLoadResult::Stopped},
        {"data\\stg4\\none.stg4_533", false, eLoadResult::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        cStage stage;
        stage.SetDefaults();
        stage.m_Name = "編集中";
        // The saved file has blocks in cells 0 to 4 only. Cell 7 keeping its 9 and cell 0 staying
        // empty together show that nothing was cleared and nothing was taken from the file.
        stage.m_BlockLayer[7].m_GraphicNo = 9;
        EXPECT_EQ(c.Result, LoadOnThread(stage, c.Path, c.bStop));
        EXPECT_EQ("編集中", stage.m_Name);
        EXPECT_EQ(9, stage.m_BlockLayer[7].m_GraphicNo);
        EXPECT_EQ(0, stage.m_BlockLayer[0].m_GraphicNo);
        EXPECT_EQ(0, stage.m_bLoaded);
        EXPECT_FALSE(stage.m_StopRequested);
    }
}

TEST_F(StageRecoveryTest, AStopBetweenCellsLeavesTheDocument)
{
    SaveStage(kStage, "保存");
    cStage stage;
    stage.SetDefaults();
    stage.m_Name = "編集中";
    int32_t asked = 0;
    // Calls one to three return false and the fourth returns true. The file holds five blocks, so
    // the stop comes after some cells were read, and none of them may reach the stage.
    stage.m_StopRequested = [&asked] { return ++asked > 3; };  // stop at the fourth cell
    EXPECT_EQ(eLoadResult::Stopped, stage.Load(kStage));
    // Exactly four also means that the load does not ask again once it was told to stop.
    EXPECT_EQ(4, asked);
    EXPECT_EQ("編集中", stage.m_Name);
    EXPECT_EQ(0, stage.m_BlockLayer[0].m_GraphicNo);
    EXPECT_TRUE(ReportLines().empty());  // a stop is no damage
}

}  // namespace
