// The game's window and thread helpers on real windows and threads.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "framework/win32/Thread.h"
#include "framework/win32/Window.h"
#include "game/engine/win32/GameWindow.h"

namespace {

TEST(CenterWindowTest, PutsTheWindowInTheMiddleOfTheDesktop)
{
    cWindow window;
    window.m_hWnd = CreateWindowW(L"STATIC", L"centre", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, window.m_hWnd);
    // The window was made directly with CreateWindowW, so its size is entered here to match. On a
    // 1024 x 768 desktop the expected corner is (362, 284).
    window.m_Layout.m_WindowSize = {300, 200};
    CenterWindow(window);
    RECT desktop = {};
    RECT placed = {};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(window.m_hWnd, &placed);
    EXPECT_EQ((desktop.right - 300) / 2, placed.left);
    EXPECT_EQ((desktop.bottom - 200) / 2, placed.top);
    EXPECT_EQ(300, placed.right - placed.left);
    DestroyWindow(window.m_hWnd);
    window.m_hWnd = nullptr;
}

// Shared by the test body and its worker thread, hence atomic. They outlive each test, so a test
// resets what it uses before Start.
std::atomic<int32_t> g_Ticks{0};
std::atomic<bool> g_bStop{false};

unsigned __stdcall Ticker(void*)
{
    while (!g_bStop) {
        ++g_Ticks;
        Sleep(1);
    }
    return 0;
}

unsigned __stdcall ShortWork(void*)
{
    // Keeps the thread busy past Start, so a WaitEnd that returned early would find the count
    // still 0.
    Sleep(30);
    ++g_Ticks;
    return 0;
}

TEST(GameThreadTest, WaitEndWaitsForTheThreadToFinishByItself)
{
    g_Ticks = 0;
    cThread thread;
    ASSERT_EQ(1, thread.Start(ShortWork, nullptr));
    thread.WaitEnd();
    EXPECT_EQ(1, g_Ticks.load());
    EXPECT_EQ(nullptr, thread.Handle());
    thread.WaitEnd();  // nothing to wait for
}

TEST(GameThreadTest, ASuspendedThreadStopsUntilResumed)
{
    g_Ticks = 0;
    g_bStop = false;
    cThread thread;
    EXPECT_TRUE(thread.Suspend()) << "no thread: nothing to do";
    ASSERT_EQ(1, thread.Start(Ticker, nullptr));
    // Three ticks prove the loop is running before it is suspended.
    while (g_Ticks < 3) {
        Sleep(1);
    }
    // Stopped once Suspend returns: no tick comes after it.
    ASSERT_TRUE(thread.Suspend());
    // Read only after Suspend returns; 50 ms would otherwise leave room for many ticks.
    const int32_t held = g_Ticks;
    Sleep(50);
    EXPECT_EQ(held, g_Ticks.load());
    ASSERT_EQ(1, thread.Resume());
    while (g_Ticks == held) {
        Sleep(1);
    }
    // Ticker leaves its loop only on this flag, so it must be set before WaitEnd.
    g_bStop = true;
    thread.WaitEnd();
}

}  // namespace
