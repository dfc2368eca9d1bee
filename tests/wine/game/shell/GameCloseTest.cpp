// A window closed while the game is still starting play ends Game.exe: the
// program does not stay behind without its window, holding the
// single-instance lock. The delays after the window shows fall into the
// stage's load on the window thread and, a few seconds on, into the
// game-loop thread loading the play pictures (the closer the machine is to
// its limit, the later).

#include <windows.h>

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

constexpr DWORD kEndWithinMs = 30000;

class GameCloseTest : public testing::TestWithParam<DWORD> {};

TEST_P(GameCloseTest, AStageStartClosedSoonAfterItsWindowShowsEndsTheProgram)
{
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\World1-1.stg4_533", SW_SHOW));
    HWND hWnd = game.WaitForGameWindow();
    ASSERT_NE(nullptr, hWnd);
    Sleep(GetParam());
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(kEndWithinMs)) << "Game.exe still runs " << kEndWithinMs << " ms after its window was closed";
    // A second start is not refused: the lock went with the program.
    cGameProcess again;
    ASSERT_TRUE(again.Start(folder.Path()));
    EXPECT_NE(nullptr, again.WaitForGameWindow());
    again.End();
}

INSTANTIATE_TEST_SUITE_P(Delays, GameCloseTest, testing::Values(0u, 200u, 1000u, 2000u, 2500u, 3000u, 4000u),
                         [](const testing::TestParamInfo<DWORD>& info) {
                             return "After" + std::to_string(info.param) + "ms";
                         });

}  // namespace
