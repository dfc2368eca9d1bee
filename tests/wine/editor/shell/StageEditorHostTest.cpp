// The editor's host of the stage files: a stage it cannot open is told of.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/stage/Stage.h"
#include "editor/shell/win32/EditorProgram.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

TEST(StageEditorHostTest, AStageThatCannotBeOpenedIsToldOfAndLeftAsItWas)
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
        EXPECT_FALSE(host.LoadStage(stage, "none.stg4_533"));
    }
    std::filesystem::current_path(oldFolder);
    EXPECT_EQ("編集中", stage.m_Name);
    ASSERT_EQ(1u, platform.m_Boxes.size());
    EXPECT_EQ("ステージファイル none.stg4_533 の読み込みに失敗しました！", platform.m_Boxes[0].Text);
}

}  // namespace
