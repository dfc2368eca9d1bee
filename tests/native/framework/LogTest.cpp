/*
 * Checks the two text logs, the system report written through one of them, and the helpers that
 * make their text. OpenReportLog chooses and empties the report file, and SetErrorLog switches the
 * error log and sets its path; the writing calls then go by that state, which lies outside the
 * fixture and so carries over from test to test. The tests write through the log functions and
 * read the files back as lines. Windows names, version comparison, the disk limit and FormatString
 * are tested directly by their results.
 */
#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"
#include "framework/SystemReport.h"

namespace {

class LogTest : public testing::Test {
protected:
    // The error log's switch and path are not part of the fixture. Left on, they would make the
    // next test start out writing to a file in this test's folder.
    void TearDown() override { SetErrorLog(false, ""); }
    cTempDir m_Dir;
    cFakePlatform m_Platform;
};

TEST_F(LogTest, EachStartEmptiesTheReportLog)
{
    const std::string path = m_Dir.File("Report_Game.txt");
    ASSERT_EQ(1, OpenReportLog(path));
    ReportLog("App : ver %s", "533");
    ReportLog("first run");
    // Opening the same path a second time stands for a second start of the program. The two lines
    // of the first run must be gone, so a single line is expected below.
    ASSERT_EQ(1, OpenReportLog(path));
    ReportLog("App : ver %s", "533");
    EXPECT_EQ((std::vector<std::string>{"App : ver 533"}), ReadLines(path));
}

TEST_F(LogTest, UnopenableReportLogFails)
{
    // The folder in the path was not made, so the file cannot be created, and the call has to
    // answer 0.
    EXPECT_EQ(0, OpenReportLog(m_Dir.File("missing-folder") + "/Report.txt"));
}

TEST_F(LogTest, ErrorLogOffWritesNothing)
{
    const std::string report = m_Dir.File("Report.txt");
    const std::string errors = m_Dir.File("EC.txt");
    ASSERT_EQ(1, OpenReportLog(report));
    SetErrorLog(false, errors);
    ErrorLog("trace");
    EXPECT_EQ(0, ErrorLogF("%d", 1));
    // LogBoth still answers 1 while the error log is off, because its line reaches the report log.
    EXPECT_EQ(1, LogBoth("both %d", 2));
    // Being off means more than writing no lines: the file must not even be created.
    EXPECT_FALSE(Platform().PathExists(errors));
    EXPECT_EQ((std::vector<std::string>{"both 2"}), ReadLines(report));
}

TEST_F(LogTest, ErrorLogOnEmptiesOnFirstTraceThenAppends)
{
    const std::string errors = m_Dir.File("EC.txt");
    // Old contents are put in place first, so the test can tell emptying from appending.
    ASSERT_TRUE(WriteFileBytes(errors, {'o', 'l', 'd', '\n'}));
    SetErrorLog(true, errors);
    // ErrorLog takes its text as it is. Treated as a format, the %s would ask for an argument that
    // was not passed.
    ErrorLog("100%s literal");
    EXPECT_EQ(1, ErrorLogF("value %d", 7));
    // "old" has gone and the first trace is still there, so the file is emptied once and not at
    // each write.
    EXPECT_EQ((std::vector<std::string>{"100%s literal", "value 7"}), ReadLines(errors));
}

TEST_F(LogTest, LogBothWritesLiterallyToBoth)
{
    const std::string report = m_Dir.File("Report.txt");
    const std::string errors = m_Dir.File("EC.txt");
    ASSERT_EQ(1, OpenReportLog(report));
    SetErrorLog(true, errors);
    // The text is formatted once and the result "50%d" goes to both files unchanged. A second
    // formatting pass would look for an argument for %d.
    EXPECT_EQ(1, LogBoth("%s", "50%d"));
    EXPECT_EQ((std::vector<std::string>{"50%d"}), ReadLines(report));
    EXPECT_EQ((std::vector<std::string>{"50%d"}), ReadLines(errors));
}

TEST_F(LogTest, SystemReportLinesInOrder)
{
    const std::string report = m_Dir.File("Report.txt");
    ASSERT_EQ(1, OpenReportLog(report));
    sSystemFacts facts;
    facts.OsText = WindowsNameText(2, 5, 1, 2600, "Service Pack 3");
    std::snprintf(facts.Cpu.vendor, sizeof facts.Cpu.vendor, "GenuineIntel");
    // The clock is cut to whole MHz, not rounded: 2992.7 MHz is reported as 2992.
    facts.Cpu.clock = 2992.7e6;
    facts.MemTotal = 1024.0 * 1024.0 * 1536.5;
    // Free amounts are rounded to whole megabytes, 10.4 to 10 and 1000.6 to 1001, while the totals
    // keep three decimals.
    facts.MemFree = 1024.0 * 1024.0 * 10.4;
    facts.VirTotal = 1024.0 * 1024.0 * 2048;
    facts.VirFree = 1024.0 * 1024.0 * 1000.6;
    // 5 GB is above the limit, so 2147483647 bytes are stored, which is one byte less than 2048 MB
    // and prints as 2048MB.
    facts.DiskFree = CapDiskFree(5ull << 30);
    ASSERT_EQ(1, WriteSystemReport(facts));
    EXPECT_EQ((std::vector<std::string>{"OS : Windows XP Service Pack 3 PID 2 Build 2600",
                                        "CPU : GenuineIntel  2992", "Mem Total : 1536.500MB",
                                        "Mem Free :  10MB", "Vir Total : 2048.000MB",
                                        "Vir Free : 1001MB", "HD Free : 2048MB"}),
              ReadLines(report));
}

// The first three numbers go in; the name and the pair are what WindowsName must give back. The
// pair can differ from the version passed: platform 1 with 4.10 gives 1 and 10, and platform 3
// with 6.1 gives 5 and 1.
struct WindowsCase {
    uint32_t platform, major, minor;
    const char* name;
    int32_t pairMajor, pairMinor;
};

TEST(WindowsNameTest, NamesAndVersionPairs)
{
    const WindowsCase cases[] = {
        {0, 3, 10, "Windows 3.1", 1, 0},   {1, 4, 0, "Windows 95", 1, 0},
        {1, 4, 10, "Windows 98", 1, 10},   {1, 4, 90, "Windows Me", 1, 90},
        {2, 3, 51, "Windows NT 3.51", 3, 51}, {2, 4, 0, "Windows NT 4.0", 4, 0},
        {2, 5, 0, "Windows 2000", 5, 0},   {2, 5, 1, "Windows XP", 5, 1},
        {2, 5, 2, "Windows XP Professional x64 Edition ?", 5, 2},
        {2, 6, 0, "Windows Vista", 6, 0},  {2, 6, 1, "Windows 7", 6, 1},
        {2, 6, 2, "", 6, 2},               {2, 10, 0, "", 10, 0},
        {3, 6, 1, "", 5, 1},
    };
    for (const WindowsCase& c : cases) {
        // No row expects -1, so a number that WindowsName fails to set is noticed.
        int32_t major = -1, minor = -1;
        EXPECT_EQ(c.name, WindowsName(c.platform, c.major, c.minor, &major, &minor));
        EXPECT_EQ(c.pairMajor, major) << c.name;
        EXPECT_EQ(c.pairMinor, minor) << c.name;
    }
    // Version 6.2 has no name in the table, so the text begins with the space that would have
    // followed it.
    EXPECT_EQ(" Service Pack 1 PID 2 Build 9200", WindowsNameText(2, 6, 2, 9200, "Service Pack 1"));
    EXPECT_TRUE(VersionAtLeast(6, 1, 6, 0));
    EXPECT_TRUE(VersionAtLeast(6, 0, 6, 0));
    // The major number decides first: 5.1 is below 6.0 although its minor number is higher.
    EXPECT_FALSE(VersionAtLeast(5, 1, 6, 0));
    // 3ull << 30 is 3221225472, more than an int32_t holds, so the largest int32_t comes back.
    // Smaller values pass through unchanged.
    EXPECT_EQ(2147483647, CapDiskFree(3ull << 30));
    EXPECT_EQ(1000, CapDiskFree(1000));
}

TEST(FormatStringTest, FormatsAndKeepsLongResults)
{
    // The old text must be replaced, not added to.
    std::string out = "old";
    FormatString(out, "%s_%d", "a", 3);
    EXPECT_EQ("a_3", out);
    std::string text(5119, 'x');
    FormatString(out, "%s", text.c_str());
    EXPECT_EQ(text, out);
    // The result is 9001 characters long and must come back whole, with the "!" after the long
    // argument still there.
    std::string longer(9000, 'y');
    FormatString(out, "%s!", longer.c_str());
    EXPECT_EQ(longer + "!", out);
}

}  // namespace
