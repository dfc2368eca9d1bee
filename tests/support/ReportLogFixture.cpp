/*
 * Points the report log at a scratch file before each test and reads it back.
 */
#include "ReportLogFixture.h"

#include "framework/Log.h"

void cReportLogTest::SetUp()
{
    ASSERT_EQ(1, OpenReportLog(m_Dir.File("Report_Test.txt")));
}

void cReportLogTest::TearDown()
{
    SetErrorLog(false, "");
}

std::vector<std::string> cReportLogTest::ReportLines() const
{
    return ReadLines(m_Dir.File("Report_Test.txt"));
}
