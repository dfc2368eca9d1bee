// The picture command's load failure: the game reports the file, logs it
// and closes; nothing is left in the picture lists.

#include <gtest/gtest.h>

#include "native/game/play/DrawFixture.h"
#include "support/FakePlatform.h"

TEST(PictureCommand, AMissingFileIsReportedAndClosesTheGame)
{
    cFakePlatform platform;
    sDrawFixture f({
        "........",
        "..P.....",
        "########",
    });
    cDbPicture row;
    row.m_strPath = "no such folder/missing.bmp";
    f.Db.m_cgPicture.push_back(row);
    const int32_t number = static_cast<int32_t>(f.Db.m_cgPicture.size() - 1);
    cEdCommand record = MakeCommand(kCmdPicture, 0, 0, {number, 0, 0, 0, 0, 0, 0, 100, 0, 10, 1});
    cCmdRun run;
    run.m_pCommand = &record;
    run.Reset();
    DispatchCommand(f.Scene.Hero(), run);
    ASSERT_EQ(platform.m_Boxes.size(), 1u);
    EXPECT_EQ(platform.m_Boxes[0].Text, "no such folder/missing.bmp 読み込み失敗！");
    EXPECT_EQ(f.Host.m_Closes, 1);
    EXPECT_TRUE(f.Pictures.empty());
    EXPECT_TRUE(f.PictureDefs.empty());
    EXPECT_TRUE(f.Scene.m_Pictures.empty());
    EXPECT_TRUE(f.Host.m_Waits.empty());
}
