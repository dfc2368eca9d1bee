// The editor's host of the stage files: a stage it cannot open is left as it
// was, and said to be missing (the stage editor's commands tell the user).

#include <gtest/gtest.h>

#include <filesystem>

#include "data/stage/Stage.h"
#include "editor/shell/win32/EditorProgram.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

TEST(StageEditorHostTest, AStageThatCannotBeOpenedIsLeftAsItWas)
{
    cTempDir dir;
    const std::filesystem::path oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    cFakePlatform platform;
    cStage stage;
    stage.SetDefaults();
    stage.m_Name = "編集中";
    {
        cEditorProgram program;  // the host's owner, not started
        cStageEditorHost host(program);
        EXPECT_EQ(eLoadResult::Missing, host.LoadStage(stage, "none.stg4_533"));
    }
    std::filesystem::current_path(oldFolder);
    EXPECT_EQ("編集中", stage.m_Name);
    EXPECT_TRUE(platform.m_Boxes.empty());
}

}  // namespace
