#pragma once
// A test fixture whose report log lives in a scratch folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakePlatform.h"
#include "support/TestFiles.h"

class cReportLogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<std::string> ReportLines() const;

    cTempDir m_Dir;
    cFakePlatform m_Platform;
};
