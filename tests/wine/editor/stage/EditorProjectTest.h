#pragma once
// A fixture with the bundled project written into a folder of the test's
// own, Editor.exe installed beside it.

#include <gtest/gtest.h>

#include <string>

#include "sample/SampleProject.h"
#include "support/TestFiles.h"
#include "EditorProcess.h"

class cEditorProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sSampleConfig config;
        config.Folder = m_Dir.Path();
        std::string failed;
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
        ASSERT_TRUE(InstallEditor(m_Dir.Path()));
    }

    cTempDir m_Dir;
};
