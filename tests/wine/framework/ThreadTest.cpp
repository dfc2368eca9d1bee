/*
 * Checks cThread and WaitForThreadDrainingMessages against real Windows threads. Small workers act
 * out the ways a thread can behave: one leaves its message loop on a quit, one ignores messages,
 * one waits for an event and one returns at once. The tests start a worker, stop it or let it end,
 * then judge by the globals, the handle and the elapsed time. ThreadTest resets the globals before
 * each of its tests, since they outlive a test. ThreadWaitTest keeps its worker alive behind an
 * event while the wait is tried out.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/win32/TestWindows.h"
#include "support/TestFiles.h"
#include "framework/Log.h"
#include "framework/SteadyClock.h"
#include "framework/win32/Thread.h"

namespace {

// Set only when MessageLoopWorker leaves its loop by itself, so it stays false for a terminated
// thread. Atomic because the worker writes it and the test's thread reads it.
std::atomic<bool> g_bReachedEnd{false};
std::atomic<int> g_Received{0};

// A well-behaved worker: a message loop that ends on WM_QUIT.
unsigned __stdcall MessageLoopWorker(void*)
{
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so the test for > 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_APP) {
            ++g_Received;
        }
    }
    g_bReachedEnd = true;
    return 7;
}

// A worker that never looks at its queue.
unsigned __stdcall DeafWorker(void*)
{
    for (;;) {
        Sleep(1);
    }
}

// A worker that ends when its event is set.
unsigned __stdcall EventWorker(void* pArg)
{
    // The limit of 10 seconds lets the worker end even if the event is never set.
    WaitForSingleObject(static_cast<HANDLE>(pArg), 10000);
    return 0;
}

unsigned __stdcall QuickWorker(void* pArg)
{
    *static_cast<int*>(pArg) = 42;
    return 0;
}

class ThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_bReachedEnd = false;
        g_Received = 0;
    }
};

TEST_F(ThreadTest, WorkerThatHonoursQuitEndsCleanly)
{
    cThread thread;
    ASSERT_EQ(1, thread.Start(MessageLoopWorker, nullptr));
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.PostWhenReady(WM_APP, 0, 0));

    uint64_t start = SteadyMilliseconds();
    thread.Stop();
    // The limit lies under the 200 ms that the test of the deaf worker expects at least, so
    // passing means that Stop left its wait early.
    EXPECT_LT(SteadyMilliseconds() - start, 150u);
    EXPECT_TRUE(g_bReachedEnd);
    EXPECT_EQ(1, g_Received);
    EXPECT_EQ(nullptr, thread.Handle());
    EXPECT_FALSE(thread.IsRunning());
}

TEST_F(ThreadTest, WorkerThatIgnoresQuitIsTerminatedAfter200Polls)
{
    cThread thread;
    ASSERT_EQ(1, thread.Start(DeafWorker, nullptr));
    uint64_t start = SteadyMilliseconds();
    thread.Stop();
    uint64_t elapsed = SteadyMilliseconds() - start;
    EXPECT_GE(elapsed, 200u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_FALSE(g_bReachedEnd);
    EXPECT_EQ(nullptr, thread.Handle());
}

TEST_F(ThreadTest, SuspendedWorkerIsResumedAndEndsCleanly)
{
    cThread thread;
    ASSERT_EQ(1, thread.Start(MessageLoopWorker, nullptr));
    ASSERT_TRUE(thread.PostWhenReady(WM_APP, 0, 0));
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.Handle()));
    // A second suspend raises the count to 2, so a single ResumeThread would leave the worker
    // frozen at 1. Stop has to bring it down to 0 before the loop can see the quit.
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.Handle()));
    thread.Stop();
    EXPECT_TRUE(g_bReachedEnd);
}

TEST_F(ThreadTest, NoThreadMeansNoWait)
{
    cThread thread;
    thread.Stop();  // nothing to stop
    EXPECT_EQ(1, thread.Resume());
    EXPECT_EQ(0, thread.Start(nullptr, nullptr));
    EXPECT_FALSE(thread.IsRunning());
    uint64_t start = SteadyMilliseconds();
    EXPECT_FALSE(thread.PostWhenReady(WM_APP, 0, 0));
    EXPECT_LT(SteadyMilliseconds() - start, 50u);
}

TEST_F(ThreadTest, EndedWorkerRefusesPostsAndCanStartAgain)
{
    cThread thread;
    int value = 0;
    ASSERT_EQ(1, thread.Start(QuickWorker, &value));
    // Once the handle is signalled the worker has written value and ended, so the checks below do
    // not race with it.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread.Handle(), 5000));
    EXPECT_EQ(42, value);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.PostWhenReady(WM_APP, 0, 0));

    // Starting again releases the ended thread and runs the new one.
    ASSERT_EQ(1, thread.Start(MessageLoopWorker, nullptr));
    EXPECT_TRUE(thread.IsRunning());
    thread.Stop();
    EXPECT_TRUE(g_bReachedEnd);
}

TEST_F(ThreadTest, DestroyingTheObjectStopsItsThread)
{
    {
        cThread thread;
        ASSERT_EQ(1, thread.Start(MessageLoopWorker, nullptr));
        ASSERT_TRUE(thread.PostWhenReady(WM_APP, 0, 0));
    }
    EXPECT_TRUE(g_bReachedEnd);
}

TEST_F(ThreadTest, StopTracesItsStepsOnlyWhenAThreadRuns)
{
    cTempDir dir;
    const std::string log = dir.File("EC_Test.txt");
    SetErrorLog(true, log);
    cThread thread;
    thread.Stop();
    EXPECT_TRUE(ReadLines(log).empty());
    ASSERT_EQ(1, thread.Start(MessageLoopWorker, nullptr));
    thread.Stop();
    SetErrorLog(false, "");
    const std::vector<std::string> expected = {"Exit A", "Exit B", "Exit C", "Exit D", "Exit E"};
    EXPECT_EQ(expected, ReadLines(log));
}

class ThreadWaitTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Manual-reset, so the event stays set after the worker's wait has seen it, and setting it
        // again in TearDown does no harm.
        m_hGo = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ASSERT_EQ(1, m_Thread.Start(EventWorker, m_hGo));
    }
    void TearDown() override
    {
        // The event is set first so that the worker can end by itself, and its handle is closed
        // only after Stop, when the worker no longer waits on it.
        SetEvent(m_hGo);
        m_Thread.Stop();
        CloseHandle(m_hGo);
        MSG msg;
        // Empties the queue of the test's thread, a leftover WM_QUIT included, which would
        // otherwise reach the next test on this thread.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    HANDLE m_hGo = nullptr;
    cThread m_Thread;
};

TEST_F(ThreadWaitTest, MessagesThatArriveWhileWaitingAreNotRun)
{
    cTestMainWnd window;
    // One close is queued before the wait and a second arrives about 50 ms into it; the worker is
    // released at about 100 ms. m_Closes staying 0 shows that neither was handled by the window.
    PostMessageW(window.m_hWnd, WM_CLOSE, 0, 0);
    std::thread later([this, &window] {
        Sleep(50);
        PostMessageW(window.m_hWnd, WM_CLOSE, 0, 0);
        Sleep(50);
        SetEvent(m_hGo);
    });
    WPARAM exitCode = 0;
    EXPECT_EQ(eThreadWait::Ended, WaitForThreadDrainingMessages(m_Thread.Handle(), exitCode));
    later.join();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(m_Thread.Handle(), 0));
    EXPECT_EQ(0, window.m_Closes);
}

TEST_F(ThreadWaitTest, AQuitEndsTheWaitWhileTheThreadRuns)
{
    PostQuitMessage(9);
    WPARAM exitCode = 0;
    EXPECT_EQ(eThreadWait::Quit, WaitForThreadDrainingMessages(m_Thread.Handle(), exitCode));
    EXPECT_EQ(9u, exitCode);
    EXPECT_TRUE(m_Thread.IsRunning());
}

TEST_F(ThreadWaitTest, AThreadAlreadyEndedIsEndedEvenWithAQuitWaiting)
{
    SetEvent(m_hGo);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(m_Thread.Handle(), 5000));
    PostQuitMessage(3);
    WPARAM exitCode = 0;
    EXPECT_EQ(eThreadWait::Ended, WaitForThreadDrainingMessages(m_Thread.Handle(), exitCode));
    // The quit must still be in the queue: an ended thread wins over a waiting quit, which is left
    // for the caller's own loop, and exitCode is not the place to look for it.
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(3u, msg.wParam);
}

}  // namespace
