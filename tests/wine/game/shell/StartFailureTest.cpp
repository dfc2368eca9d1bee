// Game.exe started as a player starts it, from its folder, on a desktop with
// a window manager, set to its full screen on a display that cannot switch
// to the game's 640×480 (the test's display has one mode): the game says
// that its screen could not be opened in a box the screen shows and that
// waits for OK, pressed with the mouse through the X server; then the game
// ends in order.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "framework/win32/WideText.h"
#include "game/shell/GameIds.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"

namespace {

const char kDisplayFailText[] =
    "画面の初期化に失敗しました！\n"
    "System.iniファイルで「WindowMode=1」に変更してウインドウモードにすれば改善される可能性があります。";

constexpr int kEndWithinMs = 30000;

// Tried for real, as the game tries it: Wine answers a mere test of the mode
// from the list of modes its session last recorded, and a virtual desktop
// that an earlier program of the session opened leaves its own list there
// (640×480 among them) while the display itself still cannot switch.
bool DisplayRefusesTheGamesMode()
{
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = 640;
    mode.dmPelsHeight = 480;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
        return true;
    }
    ChangeDisplaySettingsW(nullptr, 0);
    return false;
}

// A dialog window of the game with that caption, waited for until it comes
// or the game has ended; null when the game ended without it.
HWND WaitForGameDialog(cGameProcess& game, const std::string& caption)
{
    HWND hDialog = nullptr;
    WaitUntil(
        [&] {
            hDialog = game.WaitForBox(caption, 0);
            return hDialog || game.WaitExit(0);
        },
        kGameStartWithinMs);
    return hDialog;
}

std::string BoxText(HWND hBox)
{
    const std::vector<std::string> texts = StaticTexts(hBox);
    return texts.empty() ? std::string() : texts.back();
}

// The dialog on the screen (its X window mapped and viewable), then its
// button clicked through the X server, again while the dialog stays (a
// click can come before the window manager has put the dialog in front),
// until the dialog is gone.
void ClickOnScreen(HWND hDialog, int buttonId, const std::string& shot)
{
    ASSERT_TRUE(WaitUntil([&] { return ViewableOnX(hDialog); }, 30000)) << "\"" << TextOf(hDialog) << "\" on the screen";
    SaveScreenshot(shot);
    HWND hButton = GetDlgItem(hDialog, buttonId);
    ASSERT_NE(nullptr, hButton) << "\"" << TextOf(hDialog) << "\" waits for its button";
    EXPECT_TRUE(WaitUntil(
        [&] {
            ClickMiddleThroughX(hButton);
            return WaitUntil([&] { return !IsWindow(hDialog); }, 3000);
        },
        30000))
        << "\"" << TextOf(hDialog) << "\" closed by a click on its button";
}

// The box that tells the player the game's screen could not be opened, on
// the screen until OK; then the game ends with 0.
void ExpectDisplayFailureShownAndTheEnd(cGameProcess& game)
{
    HWND hBox = WaitForGameDialog(game, "エラー");
    ASSERT_NE(nullptr, hBox) << "the game ended without its box";
    EXPECT_EQ(kDisplayFailText, BoxText(hBox));
    ASSERT_NO_FATAL_FAILURE(ClickOnScreen(hBox, IDOK, "start_failure_box"));
    ASSERT_TRUE(game.WaitExit(kEndWithinMs)) << "the game ended after OK";
    EXPECT_EQ(0u, game.ExitCode());
}

struct sFullScreenCase {
    const char* Name;
    const char* SystemIni;
};

void PrintTo(const sFullScreenCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FullScreenStartFailure : public testing::TestWithParam<sFullScreenCase> {};

TEST_P(FullScreenStartFailure, TheBoxIsOnTheScreenUntilOkAndThenTheGameEnds)
{
    ASSERT_TRUE(DisplayRefusesTheGamesMode()) << "the test needs a display that cannot switch to 640x480";
    cGameFolder folder;
    folder.WriteSystemIni(GetParam().SystemIni);
    cManagedDesktop desktop(L"Game.exe");
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    ExpectDisplayFailureShownAndTheEnd(game);
}

INSTANTIATE_TEST_SUITE_P(Displays, FullScreenStartFailure,
                         testing::Values(sFullScreenCase{"DirectDraw", "Direct3D=0\r\nWindowMode=0\r\nExit\r\n"},
                                         sFullScreenCase{"Direct3D", "Direct3D=1\r\nWindowMode=0\r\nExit\r\n"}),
                         [](const testing::TestParamInfo<sFullScreenCase>& info) {
                             return std::string(info.param.Name);
                         });

// Without System.ini the project's defaults apply: the start-up dialog, then
// the full screen. Each box and the dialog are answered on the screen.
TEST(FullScreenStartFailureWalk, WithoutSystemIniEachBoxIsOnTheScreenAndTheGameEndsAfterTheLast)
{
    ASSERT_TRUE(DisplayRefusesTheGamesMode()) << "the test needs a display that cannot switch to 640x480";
    cGameFolder folder;
    ASSERT_TRUE(DeleteFileW(Cp932ToWide(folder.File("System.ini")).c_str()));
    cManagedDesktop desktop(L"Game.exe");
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hIniBox = WaitForGameDialog(game, "エラー");
    ASSERT_NE(nullptr, hIniBox) << "the game ended without telling that System.ini could not be read";
    EXPECT_EQ("System.ini の読み込みに失敗しました！", BoxText(hIniBox));
    ASSERT_NO_FATAL_FAILURE(ClickOnScreen(hIniBox, IDOK, "start_failure_ini_box"));
    HWND hDialog = WaitForGameDialog(game, "ほしくずの森");
    ASSERT_NE(nullptr, hDialog) << "the start-up dialog";
    ASSERT_NO_FATAL_FAILURE(ClickOnScreen(hDialog, kIdOkButton, "start_failure_dialog"));
    ExpectDisplayFailureShownAndTheEnd(game);
}

}  // namespace
