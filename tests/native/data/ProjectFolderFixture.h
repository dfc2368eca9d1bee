#pragma once
// Tests that work on a project folder: the current folder is a scratch folder
// for the test's duration, so project paths (data\..., default\...) land there.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/DataPrompt.h"
#include "framework/DataVersion.h"
#include "support/ReportLogFixture.h"

class cFakePrompt : public cDataPrompt {
public:
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        m_Questions.emplace_back(text, caption);
        return m_bAnswer;
    }
    void ShowError(const std::string& text) override { m_Errors.push_back(text); }

    bool m_bAnswer = true;
    std::vector<std::pair<std::string, std::string>> m_Questions;
    std::vector<std::string> m_Errors;
};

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
        SetDataVersion(kDataVersion, false);
        cReportLogTest::TearDown();
    }

    std::filesystem::path m_OldFolder;
    cFakePrompt m_Prompt;
};
