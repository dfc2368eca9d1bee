// Files read on two threads at once: each read takes its data version from
// its own file and checks its records against the project context of its
// own thread.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "data/FormatVersions.h"
#include "data/records/EdCond.h"
#include "data/stage/Stage.h"
#include "data/stage/StageLoader.h"
#include "data/vocabulary/CondVocabulary.h"
#include "ProjectFolderFixture.h"
#include "support/TestFiles.h"

namespace {

class LoadThreadsTest : public cProjectFolderTest {};

TEST_F(LoadThreadsTest, AStageLoadsOnAWorkerWhileTheMainThreadReadsAnOlderFile)
{
    // The stage names music row 5, which the worker's project has.
    cStage saved;
    saved.SetSize(256, 256, 0, 0);
    for (int32_t i = 0; i < saved.CellCount(); i += 3) {
        saved.m_BlockLayer[static_cast<size_t>(i)].m_GraphicNo = 2;
    }
    saved.m_BgmNo = 5;
    saved.m_Name = "ワーカー";
    ASSERT_TRUE(saved.Save("big.stg4_533"));
    cProjectContext workerContext;
    workerContext.SetRowCount(eDbTable::Bgm, 10);

    // A condition of version 159 (kind 5 then is kind 7 now), read where the
    // project has only two music rows.
    {
        cEdCond old;
        old.m_Kind = 5;
        DataFilePtr file = OpenDataWrite("cond.dat", kVersionCondKinds5And6 - 1);
        old.Write(*file);
        ASSERT_TRUE(CloseFile(file));
    }
    cProjectContext mainContext;
    mainContext.SetRowCount(eDbTable::Bgm, 2);
    cProjectContextScope scope(mainContext);

    cStage loaded;
    cStageLoader loader(loaded, "big.stg4_533", workerContext);
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        loader.Run();
        bDone = true;
    });
    int32_t reads = 0;
    int32_t wrong = 0;
    while (!bDone || reads < 20) {
        cEdCond cond;
        wrong += cond.Load("cond.dat") != eLoadResult::Loaded || cond.m_Kind != 7 ? 1 : 0;
        ++reads;
    }
    worker.join();
    EXPECT_EQ(0, wrong) << "of " << reads << " reads";

    ASSERT_EQ(eLoadResult::Loaded, loader.Result());
    EXPECT_EQ("ワーカー", loaded.m_Name);
    EXPECT_EQ(5, loaded.m_BgmNo);
    EXPECT_EQ(2, loaded.m_BlockLayer[3].m_GraphicNo);
    // The same stage read on this thread meets this project's music table.
    cStage here;
    ASSERT_EQ(eLoadResult::Loaded, here.Load("big.stg4_533"));
    EXPECT_EQ(0, here.m_BgmNo);
}

}  // namespace
