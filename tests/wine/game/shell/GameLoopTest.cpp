// The game loop inside this process, on the bundled project: start-up on
// the real window and display, the game thread's frames paced at 60 a
// second (1000 / 16 = 62.5) whatever the display's vertical sync does, and
// a failed request closing the game, and the game thread ending by itself on
// its quit message when the window closes (the time the whole program takes
// to close is measured on Game.exe).

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/GameParts.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"

namespace {

constexpr DWORD kFpsWatchMs = 3000;
constexpr DWORD kFpsWaitMs = 20000;
constexpr int32_t kFewestFps = 20;

TEST(GameLoopTest, FramesRunAt60ASecondAndAFailedRequestClosesTheGameInOrder)
{
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("");
    ASSERT_NE(nullptr, hWnd);
    // Paced: never above 62.5 frames a second. Each second's count is
    // watched for a few seconds, and on until one shows the frames running
    // at a pace near it (a busy machine gives fewer for a while).
    int32_t fastest = 0;
    const DWORD start = GetTickCount();
    for (DWORD ms = 0; ms < kFpsWatchMs || (fastest < kFewestFps && ms < kFpsWaitMs); ms = GetTickCount() - start) {
        PumpFor(100);
        fastest = std::max(fastest, here.Program().Scenes().LastFps());
    }
    EXPECT_GE(fastest, kFewestFps);
    EXPECT_LE(fastest, 63);
    EXPECT_NE(nullptr, here.Program().Scenes().Current());

    // The thread ends by itself (its procedure returns 1), not by being
    // terminated.
    HANDLE hGameThread = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), here.Program().Threads().Game.Handle(), GetCurrentProcess(), &hGameThread,
                                SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, 0));
    // A request that fails is reported as failed and closes the game (here
    // a replay save whose work is taken away).
    here.Program().Parts().SaveReplay = nullptr;
    EXPECT_EQ(eRequestResult::Failed, SendWindowRequest(here.Program().Shell(), kMsgSaveReplay, 0));
    EXPECT_TRUE(RunUntilQuit(10000));
    EXPECT_EQ(nullptr, here.Program().Threads().Game.Handle());
    DWORD exitCode = 0;
    EXPECT_TRUE(GetExitCodeThread(hGameThread, &exitCode));
    EXPECT_EQ(1u, exitCode);
    CloseHandle(hGameThread);
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

}  // namespace
