// Quitting after a stage was played, as a player quits: by Escape in play,
// by the pause menu's "しゅうりょう" to the title and Escape there, and by
// the title bar's close box; with Direct3D and with DirectDraw. The game is
// gone within 3 s, with no box after its window (a surface play made and
// never released keeps DirectDraw's count above 0: "解放漏れがあります"),
// and its report names nothing left unreleased.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlayerKeys.h"
#include "support/TestFiles.h"

namespace {

constexpr DWORD kGoneWithinMs = 3000;

enum class eQuit { Escape, PauseToTitle, CloseBox };

struct sQuitCase {
    const char* Name;
    bool bDirect3D;
    eQuit Way;
};

// The first stage entered from the title as a new player does: NEW GAME,
// the road right to the gate, "ステージに挑む".
bool EnterFromTheTitle(cWalk& walk)
{
    Settle(walk);
    if (!PressForScene(walk, 'Z', GrassShown)) {
        ADD_FAILURE() << "the map";
        return false;
    }
    Settle(walk);
    bool bAsked = false;
    for (int tries = 0; tries < 4 && !bAsked; ++tries) {
        BringToFront(walk.Window());
        Press(VK_RIGHT);
        bAsked = walk.WaitFor([](const sScreenShot& s) { return BoxShown(s, kWalkGateQuestion); }, 30000);
        Release(VK_RIGHT);
    }
    if (!bAsked || !EnterTheStage(walk)) {
        ADD_FAILURE() << "the first stage from the gate";
        return false;
    }
    return true;
}

// Escape pressed again while the game's window stays (a press can be lost
// while the window comes to the front), but not once the window has gone:
// a box left after it would take the key. Whether the game went within 3 s
// of the window.
bool QuitByEscapeOnce(cGameProcess& game, HWND hWnd)
{
    for (int tries = 0; tries < 5 && IsWindow(hWnd); ++tries) {
        BringToFront(hWnd);
        Press(VK_ESCAPE);
        const DWORD start = GetTickCount();
        while (IsWindow(hWnd) && GetTickCount() - start < kGoneWithinMs) {
            PumpFor(20);
        }
        Release(VK_ESCAPE);
    }
    return !IsWindow(hWnd) && game.WaitExit(kGoneWithinMs);
}

// A click held as a person holds it.
void Click(POINT at)
{
    SetCursorPos(at.x, at.y);
    PumpFor(100);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    PumpFor(100);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

// Clicks the close box again while the game's window stays (a click can be
// lost while the window comes to the front); whether the game went within
// 3 s of its window.
bool QuitByCloseBox(cGameProcess& game, HWND hWnd)
{
    for (int tries = 0; tries < 3 && IsWindow(hWnd); ++tries) {
        BringToFront(hWnd);
        POINT at;
        if (!FindCloseBox(hWnd, at)) {
            ADD_FAILURE() << "the title bar has a close box";
            return false;
        }
        Click(at);
        const DWORD start = GetTickCount();
        while (IsWindow(hWnd) && GetTickCount() - start < kGoneWithinMs) {
            PumpFor(20);
        }
    }
    return !IsWindow(hWnd) && game.WaitExit(kGoneWithinMs);
}

class GameQuit : public testing::TestWithParam<sQuitCase> {};

TEST_P(GameQuit, AfterPlayTheGameIsGoneWithoutABox)
{
    const sQuitCase c = GetParam();
    cGameFolder folder;
    folder.WriteSystemIni(std::string("Direct3D=") + (c.bDirect3D ? "1" : "0") +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cGameProcess game;
    cWalk walk(c.Name);
    if (c.Way == eQuit::PauseToTitle) {
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        ASSERT_TRUE(EnterFromTheTitle(walk));
    } else {
        ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\World1-1.stg4_533"));
        ASSERT_TRUE(walk.Start(game, folder.Path(), false));
        ASSERT_TRUE(walk.WaitFor(Daylight, 120000)) << "the stage";
    }
    sHero hero;
    ASSERT_TRUE(Landed(walk, hero)) << "play runs";
    walk.Keep("played");

    bool bGone = false;
    switch (c.Way) {
    case eQuit::Escape:
        bGone = QuitByEscapeOnce(game, walk.Window());
        break;
    case eQuit::PauseToTitle: {
        const auto menu = [](const sScreenShot& s) { return BoxShown(s, kWalkPlayMenu); };
        ASSERT_TRUE(TapUntil(walk, VK_SPACE, menu, 5000, 20)) << "the pause menu";
        ASSERT_TRUE(ToFirstLine(walk, kWalkPlayMenu, kMenuLine)) << "しゅうりょう";
        ASSERT_TRUE(PressForScene(walk, 'Z', [&](const sScreenShot& s) { return Night(s) && !menu(s); }))
            << "the title";
        Settle(walk);
        walk.Keep("title");
        bGone = QuitByEscapeOnce(game, walk.Window());
        break;
    }
    case eQuit::CloseBox:
        bGone = QuitByCloseBox(game, walk.Window());
        break;
    }
    const HWND hBox = bGone ? nullptr : game.WaitForBox("DirectDraw", 100);
    EXPECT_TRUE(bGone) << "Game.exe gone within " << kGoneWithinMs << " ms"
                       << (hBox ? ": the box \"解放漏れがあります\" waits for OK" : "");
    if (hBox) {
        PressOk(hBox);
    }
    game.WaitExit(10000);
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("解放漏れ")) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, GameQuit,
                         testing::Values(sQuitCase{"d3d_escape", true, eQuit::Escape},
                                         sQuitCase{"ddraw_escape", false, eQuit::Escape},
                                         sQuitCase{"d3d_pause_title", true, eQuit::PauseToTitle},
                                         sQuitCase{"ddraw_pause_title", false, eQuit::PauseToTitle},
                                         sQuitCase{"d3d_close_box", true, eQuit::CloseBox},
                                         sQuitCase{"ddraw_close_box", false, eQuit::CloseBox}),
                         [](const testing::TestParamInfo<sQuitCase>& info) { return std::string(info.param.Name); });

}  // namespace
