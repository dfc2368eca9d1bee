// A close that comes while play holds the game (a message or a wait of a
// flow, run on the pause thread) asks play to stop, ends the pause thread
// and leaves the rest to play, which asks for the close again in its next
// frame. A game in the background runs no frames: the close must end it
// all the same (another program in front, the game closed from outside).
// Inside this process, on the bundled project's first stage.

#include <windows.h>

#include <gtest/gtest.h>

#include "game/play/PlayScene.h"
#include "game/shell/GameParts.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/win32/UiHelpers.h"

namespace {

TEST(CloseInBackgroundTest, PlayAskedToStopWhileTheGameIsInTheBackgroundEndsTheGame)
{
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("data\\stg4\\World1-1.stg4_533");
    ASSERT_NE(nullptr, hWnd);
    const auto running = [] {
        bool bRunning = false;
        WithGameHeld([&bRunning](cPlayScene& scene) { bRunning = scene.m_State == kPlayRunning; });
        return bRunning;
    };
    ASSERT_TRUE(WaitUntil(running, kGameStartWithinMs)) << "play";

    // Another program comes in front (the frame under way ends, and no
    // other follows); then the window's close, which found play holding the
    // game: play asked to stop, the pause thread gone.
    SendMessageW(hWnd, WM_ACTIVATEAPP, FALSE, 0);
    PumpFor(1000);
    here.Program().Parts().RequestPlayStop();
    EXPECT_TRUE(RunUntilQuit(10000)) << "the game ended";
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

}  // namespace
