// What a file failure tells the user: the program's message, then why, from
// the system's own code or from what the file held.

#include <gtest/gtest.h>

#include <cerrno>

#include "framework/DataFile.h"
#include "framework/FileError.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

TEST(FileErrorTest, TheSystemsCodesBecomeTheReasonsAUserMeets)
{
    const struct {
        sFileResult Why;
        const char* Reason;
    } cases[] = {
        {FileResultFromWindows(112), "ディスクの空き容量が足りません。"},
        {FileResultFromWindows(5), "アクセスが拒否されました（読み取り専用か、権限がありません）。"},
        {FileResultFromWindows(206), "パスが長すぎます。"},
        {FileResultFromWindows(32), "ほかのプログラムが使用中です。"},
        {FileResultFromWindows(3), "フォルダが見つかりません。"},
        {FileResultFromWindows(126), "ファイルが見つかりません。"},
        {FileResultFromWindows(193), "このプログラムでは使えない形式のファイルです。"},
        {FileResultFromWindows(1117), "システムエラー 1117"},
        {FileResultFromErrno(ENOSPC), "ディスクの空き容量が足りません。"},
        {FileResultFromErrno(EACCES), "アクセスが拒否されました（読み取り専用か、権限がありません）。"},
        {FileResultFromErrno(ENAMETOOLONG), "パスが長すぎます。"},
        {FileResultFromErrno(0), "原因がわかりません。"},
        {FileFailure(eFileError::Damaged), "ファイルが壊れています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why.Code);
        EXPECT_FALSE(c.Why.Ok());
        EXPECT_EQ(std::string("ステージファイル a の保存に失敗しました！\n理由：") + c.Reason,
                  FailureText("ステージファイル a の保存に失敗しました！", c.Why));
    }
}

TEST(FileErrorTest, ALogLineHoldsTheMessageAndTheReasonOnOneLine)
{
    EXPECT_EQ("oggの初期化に失敗！ Vox.dll を読み込めません。 理由：ファイルが見つかりません。",
              FailureLine("oggの初期化に失敗！\nVox.dll を読み込めません。", FileResultFromWindows(2)));
    EXPECT_EQ("a の保存に失敗しました！", FailureText("a の保存に失敗しました！", {}));
}

// The reasons come from where the failure happened: the write that met a full
// disk, the open of a file that is not there, the read of one cut short.
TEST(FileErrorTest, FilesSayWhyTheyFailed)
{
    cTempDir dir;
    cFakePlatform platform;
#ifndef _WIN32
    DataFilePtr full = OpenDataWrite("/dev/full");
    ASSERT_TRUE(full);
    std::vector<uint8_t> block(100000, 7);
    full->Write(block.data(), block.size());
    EXPECT_EQ(eFileError::DiskFull, CloseWrittenFile(full).Error);
#endif

    sFileResult why;
    EXPECT_FALSE(OpenDataWrite(dir.File("none\\a.dat"), kDataVersion, why));
    EXPECT_EQ(eFileError::NoFolder, why.Error);

    ASSERT_TRUE(WriteFileBytes(dir.File("cut.dat"), {1, 2}));
    EXPECT_EQ(eFileError::Damaged, WhyNotLoaded(eLoadResult::Damaged, dir.File("cut.dat")).Error);
    EXPECT_EQ(eFileError::NotFound, WhyNotLoaded(eLoadResult::Missing, dir.File("none.dat")).Error);
    EXPECT_EQ(eFileError::NoFolder, WhyNotLoaded(eLoadResult::Missing, dir.File("none\\a.dat")).Error);
    EXPECT_TRUE(WhyNotLoaded(eLoadResult::Loaded, dir.File("cut.dat")).Ok());
    EXPECT_TRUE(WhyNotLoaded(eLoadResult::Stopped, dir.File("cut.dat")).Ok());
}

}  // namespace
