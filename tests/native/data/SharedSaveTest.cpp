// Saves of one file that meet: two programs saving it at once under one
// process id (two Wine sessions have alike ids, and so may two machines on
// a shared folder), and what another save left beside it. Each save writes
// a temporary of its own and lands whole or fails with its own reason;
// what is not the save's is left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "data/files/RecordTable.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRecovery.h"
#include "framework/Platform.h"
#include "ProjectFolderFixture.h"
#include "support/BlockedSave.h"
#include "support/TestFiles.h"

namespace {

const char kBigStage[] = "data\\stg4\\Big.stg4_533";

class SharedSaveTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
    }
    // A file of count numbers, each its own value plus first.
    static void WriteNumbers(cDataFile& file, uint32_t first, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i) {
            file.WriteU32(first + i);
        }
    }
    // The bytes one save alone writes.
    static std::vector<uint8_t> SavedAlone(uint32_t first, uint32_t count)
    {
        sFileResult why;
        DataFilePtr file = OpenTableWrite("data\\alone.dat", why);
        EXPECT_TRUE(file);
        WriteNumbers(*file, first, count);
        EXPECT_TRUE(CloseTableWrite(file, "data\\alone.dat"));
        const std::vector<uint8_t> bytes = ReadFileBytes("data/alone.dat");
        Platform().RemoveFile("data\\alone.dat");
        return bytes;
    }
};

// The second save starts while the first is writing (one large, one
// small); either may end first. Both are told they saved, and the file is
// the whole of the one that ended last, with nothing left beside it.
TEST_F(SharedSaveTest, TwoSavesOfOneFileAtOnceEachLandWhole)
{
    const std::vector<uint8_t> large = SavedAlone(1000, 20000);
    const std::vector<uint8_t> small = SavedAlone(7, 3);
    for (bool bLargeEndsFirst : {true, false}) {
        SCOPED_TRACE(bLargeEndsFirst ? "the large save ends first" : "the small save ends first");
        sFileResult why;
        DataFilePtr first = OpenTableWrite(kBigStage, why);
        ASSERT_TRUE(first);
        WriteNumbers(*first, 1000, 10000);
        DataFilePtr second = OpenTableWrite(kBigStage, why);
        ASSERT_TRUE(second);
        WriteNumbers(*second, 7, 3);
        WriteNumbers(*first, 11000, 10000);

        DataFilePtr& early = bLargeEndsFirst ? first : second;
        DataFilePtr& late = bLargeEndsFirst ? second : first;
        const sFileResult earlyResult = CloseTableWrite(early, kBigStage);
        const sFileResult lateResult = CloseTableWrite(late, kBigStage);
        EXPECT_EQ(eFileError::None, earlyResult.Error) << FileErrorReason(earlyResult);
        EXPECT_EQ(eFileError::None, lateResult.Error) << FileErrorReason(lateResult);
        EXPECT_TRUE(ReadFileBytes("data/stg4/Big.stg4_533") == (bLargeEndsFirst ? small : large));
        EXPECT_EQ(std::vector<std::string>{"Big.stg4_533"}, FileNamesIn("data\\stg4"));
    }
}

// A temporary of another save under way (a file of that name), or a
// folder of that name, is not taken: the save writes under another name
// and leaves it as it was.
TEST_F(SharedSaveTest, ANameAnotherSaveHoldsIsNotTaken)
{
    const std::string others = TemporarySavePath(kBigStage);
    const std::vector<uint8_t> otherBytes = {'o', 't', 'h', 'e', 'r'};
    ASSERT_TRUE(WriteFileBytes(others, otherBytes));
    ASSERT_TRUE(Platform().CreateFolder(TemporarySavePath(kBigStage, Platform().ProcessId() + 1)));
    const std::vector<uint8_t> alone = SavedAlone(5, 4);
    sFileResult why;
    DataFilePtr file = OpenTableWrite(kBigStage, why);
    ASSERT_TRUE(file);
    WriteNumbers(*file, 5, 4);
    EXPECT_TRUE(CloseTableWrite(file, kBigStage));
    EXPECT_EQ(alone, ReadFileBytes("data/stg4/Big.stg4_533"));
    EXPECT_EQ(otherBytes, ReadFileBytes(others));
    EXPECT_TRUE(Platform().IsFolder(TemporarySavePath(kBigStage, Platform().ProcessId() + 1)));
}

// With every name taken the save is refused for that reason before
// anything is written.
TEST_F(SharedSaveTest, ASaveThatFindsEveryNameTakenSaysSo)
{
    ASSERT_TRUE(WriteFileBytes("data/stg4/Big.stg4_533", {'o', 'l', 'd'}));
    cBlockedSave blocked(kBigStage);
    ASSERT_TRUE(blocked.IsBlocked());
    cNameRecordVector names(2);
    const sFileResult why = SaveRecordTable(names, kBigStage);
    EXPECT_EQ("同じ名前のファイルかフォルダがすでにあります。", FileErrorReason(why));
    EXPECT_EQ((std::vector<uint8_t>{'o', 'l', 'd'}), ReadFileBytes("data/stg4/Big.stg4_533"));
}

// The backup in data\work that another save of the stage keeps while it
// runs is not the save's: it is neither written over nor removed.
TEST_F(SharedSaveTest, TheBackupOfAnotherSaveIsLeftAsItWas)
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(4, 3, 0, 0);
    ASSERT_TRUE(stage.Save(kBigStage));
    const std::vector<uint8_t> others = {'k', 'e', 'p', 't'};
    ASSERT_TRUE(WriteFileBytes("data/work/Big.stg4_533", others));
    stage.SetSize(5, 3, 0, 0);
    EXPECT_TRUE(SaveStageOver(stage, kBigStage));
    EXPECT_EQ(others, ReadFileBytes("data/work/Big.stg4_533"));
    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kBigStage));
    EXPECT_EQ(5, loaded.m_Width);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "バックアップ data\\work\\Big.stg4_533 がすでにあるので、"
                                     "data\\stg4\\Big.stg4_533 の保存ではバックアップを作らずにそのまま残しました"));
}

}  // namespace
