/*
 * Checks that a stage document keeps its modified flag through a save that fails and loses it only
 * with one that succeeds.
 */
#include <gtest/gtest.h>

#include "editor/stage/CurrentStage.h"
#include "native/data/StageFixture.h"
#include "support/TestFiles.h"

namespace {

TEST(CurrentStageTest, TheDocumentStaysModifiedUntilASaveSucceeds)
{
    cTempDir dir;
    const std::string path = dir.File("s.stg4_533");
    cStage stage;
    ASSERT_TRUE(stage.Save(path));
    cCurrentStage current;
    ASSERT_EQ(eLoadResult::Loaded, current.LoadStage(stage, path));
    EXPECT_EQ(path, current.m_FilePath);
    current.m_bModified = true;
    {
        // The failing platform lasts only for this block, so the save after it can write again.
        cFailingWrites platform(cFailingWrites::DiskFull);
        EXPECT_FALSE(current.SaveStage(stage));
    }
    EXPECT_TRUE(current.m_bModified);
    EXPECT_TRUE(current.SaveStage(stage));
    EXPECT_FALSE(current.m_bModified);
}

}  // namespace
