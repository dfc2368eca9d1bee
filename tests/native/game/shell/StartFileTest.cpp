// The file the game starts on: the command line's one path, bounded by the
// start file's buffer, and the newest saved version of a stage name.

#include <gtest/gtest.h>

#include <string>

#include "game/shell/StartFile.h"
#include "support/TestFiles.h"

namespace {

TEST(StartFileTest, TheCommandLineIsOnePath)
{
    std::string start = "from System.ini";
    EXPECT_EQ(eCommandLine::Empty, TakeCommandLine("", start));
    EXPECT_EQ("from System.ini", start);
    EXPECT_EQ(eCommandLine::Taken, TakeCommandLine("C:\\my game\\data\\stg4\\a b.stg4_533", start));
    EXPECT_EQ("C:\\my game\\data\\stg4\\a b.stg4_533", start);
    EXPECT_EQ(eCommandLine::Taken, TakeCommandLine("\"C:\\g\\s.rpl4_533\"", start));
    EXPECT_EQ("C:\\g\\s.rpl4_533", start);
    EXPECT_EQ(eCommandLine::Empty, TakeCommandLine("\"\"", start));
}

TEST(StartFileTest, APathBeyondTheBufferIsRefused)
{
    std::string start;
    EXPECT_EQ(eCommandLine::Taken, TakeCommandLine(std::string(259, 'a'), start));
    EXPECT_EQ(259u, start.size());
    start = "kept";
    EXPECT_EQ(eCommandLine::TooLong, TakeCommandLine(std::string(260, 'b'), start));
    EXPECT_EQ("kept", start);
    const std::string message = CommandLineTooLongMessage(std::string(300, 'c'));
    EXPECT_EQ(0u, message.find("起動ファイルのパスが長すぎます！\n"));
    EXPECT_LT(message.size(), 200u);
}

TEST(StartFileTest, TheNewestSavedVersionIsTaken)
{
    cTempDir dir;
    for (const char* name : {"s.stg4_100", "s.stg4_533", "t.stg4_000"}) {
        ASSERT_TRUE(WriteFileBytes(dir.File(name), {1}));
    }
    std::string start = dir.File("s.stg4_100");
    EXPECT_TRUE(ResolveStartFile(start));
    EXPECT_EQ(dir.File("s.stg4_533"), start);
    // Everything after the last full stop goes, a carriage return included.
    start = dir.File("t.x\r");
    EXPECT_TRUE(ResolveStartFile(start));
    EXPECT_EQ(dir.File("t.stg4_000"), start);
    // Without a versioned file the name stays, and must exist itself.
    start = dir.File("u.stg4_533");
    EXPECT_FALSE(ResolveStartFile(start));
    EXPECT_EQ(dir.File("u.stg4_533"), start);
}

TEST(StartFileTest, AReplayStaysTheReplay)
{
    cTempDir dir;
    for (const char* name : {"s.stg4_533", "s.rpl4_533"}) {
        ASSERT_TRUE(WriteFileBytes(dir.File(name), {1}));
    }
    std::string start = dir.File("s.rpl4_533");
    EXPECT_TRUE(ResolveStartFile(start));
    EXPECT_EQ(dir.File("s.rpl4_533"), start);
    start = dir.File("t.rpl4_533");
    EXPECT_FALSE(ResolveStartFile(start));
}

}  // namespace
