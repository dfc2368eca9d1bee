#pragma once
// Tests that work on a project folder: the current folder is a scratch folder
// for the test's duration, so project paths (data\..., default\...) land there.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/DataVersion.h"
#include "support/FakePrompt.h"
#include "support/ReportLogFixture.h"

class cProjectFolderTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_OldFolder);
        cReportLogTest::TearDown();
    }

    std::filesystem::path m_OldFolder;
    cFakePrompt m_Prompt;
};
