#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "data/stage/Stage.h"
#include "data/stage/win32/StageLoadThread.h"
#include "data/stage/win32/StageReadThread.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

const char* const kStage = "s.stg4_533";

class StageLoadThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
    }
    void TearDown() override { std::filesystem::current_path(m_OldFolder); }

    // A stage big enough that its load takes a while.
    static void SaveBigStage()
    {
        cStage stage;
        stage.SetDefaults();
        ASSERT_EQ(1, stage.SetSize(128, 128, 0, 0));
        stage.m_Name = "保存";
        for (cEdBlock& block : stage.m_BlockLayer) {
            block.m_GraphicNo = 2;
        }
        ASSERT_TRUE(stage.Save(kStage));
    }

    static cStage EditedStage()
    {
        cStage stage;
        stage.SetDefaults();
        stage.m_Name = "編集中";
        return stage;
    }

    cTempDir m_Dir;
    std::filesystem::path m_OldFolder;
    cFakePlatform m_Platform;
};

TEST_F(StageLoadThreadTest, LoadsWhileTheQueueIsDrained)
{
    SaveBigStage();
    cStage stage = EditedStage();
    // Posted messages are taken off the queue, not dispatched.
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 5, 0, 0);
    EXPECT_EQ(eLoadResult::Loaded, LoadStageThreaded(stage, kStage));
    EXPECT_EQ("保存", stage.m_Name);
    EXPECT_EQ(128, stage.m_Width);
    EXPECT_EQ(kStage, stage.m_FilePath);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// The caller tells the user (the editor's host does).
TEST_F(StageLoadThreadTest, AFailedLoadLeavesTheStageAndTellsNobody)
{
    cStage stage = EditedStage();
    EXPECT_EQ(eLoadResult::Missing, LoadStageThreaded(stage, "none.stg4_533"));
    EXPECT_EQ("編集中", stage.m_Name);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(StageLoadThreadTest, AQuitDuringTheLoadIsKept)
{
    SaveBigStage();
    cStage stage = EditedStage();
    PostQuitMessage(7);
    // A quit waiting when the load starts stops it before its first cell;
    // the document stays as it was and the quit still ends the caller's loop.
    EXPECT_EQ(eLoadResult::Stopped, LoadStageThreaded(stage, kStage));
    EXPECT_EQ("編集中", stage.m_Name);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// A read that does not look at its stop checks for a long while, as a
// worker does that gets no processor on a loaded machine.
class cDeafRead : public iStageRead {
public:
    void Run(const std::function<bool()>&) override
    {
        m_bRunning = true;
        Sleep(5000);
    }
    void RequestStop() override { m_bStopRequested = true; }
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStopRequested{false};
};

// cThread::Stop terminates a worker that has not taken its quit in time:
// the read it was doing is cut off, and counts as stopped rather than as a
// read that went wrong.
TEST_F(StageLoadThreadTest, AReadWhoseWorkerIsTerminatedCountsAsStopped)
{
    cThread worker;
    cDeafRead read;
    std::thread stopper([&] {
        while (!read.m_bRunning) {
            Sleep(1);
        }
        EXPECT_FALSE(worker.Stop());  // not ended by its quit: terminated
    });
    EXPECT_EQ(eStageReadRun::Ended, RunStageRead(worker, read, eQueueWhileReading::Drain));
    stopper.join();
    EXPECT_TRUE(read.m_bStopRequested);
}

}  // namespace
