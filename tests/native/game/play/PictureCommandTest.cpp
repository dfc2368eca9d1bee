// The picture command's failures: a file that does not load is reported by
// name, logged and closes the game; a number the picture table has no row
// for is reported as a bad index and closes the game. Nothing is left in the
// picture lists and nothing is waited for.

#include <gtest/gtest.h>

#include "native/game/play/DrawFixture.h"
#include "support/ReportLogFixture.h"
#include "support/IndexErrorGuard.h"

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
    DispatchCommand(f.Scene.m_World, f.Scene.m_Cast.Hero(), run);
    ASSERT_EQ(platform.m_Boxes.size(), 1u);
    EXPECT_EQ(platform.m_Boxes[0].Text, "no such folder/missing.bmp 読み込み失敗！");
    EXPECT_EQ(f.Host.m_Closes, 1);
    EXPECT_TRUE(f.Pictures.empty());
    EXPECT_TRUE(f.PictureDefs.empty());
    EXPECT_TRUE(f.Scene.m_Overlays.m_Pictures.empty());
    EXPECT_TRUE(f.Host.m_Waits.empty());
}

using PictureCommandRow = cReportLogTest;

TEST_F(PictureCommandRow, ANumberWithoutARowIsReportedAndClosesTheGame)
{
    const cExpectedIndexErrors expected;
    sDrawFixture f({
        "........",
        "..P.....",
        "########",
    });
    f.Db.m_cgPicture.resize(1);  // no picture: the hidden row 0 only
    cEdCommand record = MakeCommand(kCmdPicture, 0, 0, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 1});
    cCmdRun run;
    run.m_pCommand = &record;
    run.Reset();
    DispatchCommand(f.Scene.m_World, f.Scene.m_Cast.Hero(), run);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("err V[1] ( 1 , ", 0), 0u) << lines[0];
    EXPECT_EQ(m_Platform.m_Closes.size(), 1u);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_TRUE(f.Pictures.empty());
    EXPECT_TRUE(f.PictureDefs.empty());
    EXPECT_TRUE(f.Scene.m_Overlays.m_Pictures.empty());
    EXPECT_TRUE(f.Host.m_Waits.empty());
}
