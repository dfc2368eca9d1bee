// The editor's start-up load of the bundled project under Windows: every
// data file, both palettes and all the editor's images load without a
// message, and the stage last edited opens.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/files/DefaultData.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/ProjectData.h"
#include "data/files/RecordFile.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "framework/DataVersion.h"
#include "sample/SampleProject.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"

namespace {

// Each test runs inside a freshly written sample project: SetUp makes the temporary folder the
// current directory, because the loaders are given relative paths such as e_data\EditConfig.dat.
class SampleProjectLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sSampleConfig config;
        config.Folder = m_Dir.Path();
        std::string failed;
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
        // Saved before the switch below, since TearDown needs the earlier directory to go back to.
        GetCurrentDirectoryW(MAX_PATH, m_OldFolder);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the process has left the folder by the time
        // m_Dir goes; Windows will not remove a process's current directory.
        SetCurrentDirectoryW(m_OldFolder);
    }

    cTempDir m_Dir;
    WCHAR m_OldFolder[MAX_PATH] = {};
    cFakePrompt m_Prompt;
    cProjectData m_Project;
    // Built from a member of m_Project, so it must stay declared after it: members are initialised
    // in declaration order.
    cEditorImages m_Images{m_Project.m_Database.m_cgBmpCharaExc};
};

TEST_F(SampleProjectLoadTest, LoadsCleanlyAndOpensTheLastStage)
{
    ASSERT_EQ(eDataFolder::Ready, CreateDefaultData(m_Prompt));
    CreateEditorFolders();
    CreateProjectFolders();
    cEditConfig config;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(config, "e_data\\EditConfig.dat"));

    std::vector<sCharaBitmapFailure> unloaded;
    ASSERT_TRUE(LoadProject(m_Project, m_Images, m_Prompt, unloaded));
    // The same prompt went to CreateDefaultData, so an error recorded there would fail here too.
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    EXPECT_TRUE(unloaded.empty());
    EXPECT_TRUE(m_Prompt.m_Questions.empty());
    // Indexing through a const reference selects the const operator[].
    const cEditorImages& images = m_Images;
    EXPECT_EQ(256, images[kImageBlock].Width());
    EXPECT_EQ(480, images[kImageCharaFirst].Height());
    EXPECT_EQ(640, images[kImageWorldBack].Width());
    EXPECT_EQ(256, images[kImageShotPreview].Width());

    ASSERT_EQ(eLoadResult::Loaded, LoadStartupStage(m_Project, config.m_strLastStage));
    EXPECT_EQ(60, m_Project.m_Stage.m_Width);
    EXPECT_TRUE(m_Project.m_Stage.HasPlayer());
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

}  // namespace
