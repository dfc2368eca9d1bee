#pragma once
// A test run in a scratch folder made current, with the game's user_data
// folders (story, challenge, free) in it, and its report log there.

#include <filesystem>

#include "support/ReportLogFixture.h"

class cUserDataTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
        for (const char* folder : {"user_data", "user_data/story", "user_data/challenge", "user_data/free"}) {
            std::filesystem::create_directory(folder);
        }
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_OldFolder);
        cReportLogTest::TearDown();
    }

private:
    std::filesystem::path m_OldFolder;
};
