// Stage play inside Game.exe, as a player reaches it on the bundled
// project: the title's decide button asks for a stage file, and the chosen
// first stage is played (its daylight replaces the title's night sky,
// nothing fails, the game closes in time). The hero's walk is checked inside the test's own
// process (PlayLoopTest).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"

namespace {

// The title takes the decide button once it has faded in: pressed until
// the game's file dialog opens.
HWND OpenStageDialog(cGameProcess& game, HWND hWnd)
{
    for (int tries = 0; tries < 20; ++tries) {
        SetForegroundWindow(hWnd);
        PumpFor(100);
        HoldKey('Z', 150);
        if (HWND hDialog = game.WaitForBox("ステージファイルの選択", 500)) {
            return hDialog;
        }
    }
    return nullptr;
}

// Types the file's path into the open-file dialog and opens it.
bool ChooseFile(HWND hDialog, const std::string& path)
{
    HWND hName = GetDlgItem(hDialog, 0x47C);  // cmb13
    if (!hName) {
        hName = GetDlgItem(hDialog, 0x480);  // edt1
    }
    if (!hName) {
        return false;
    }
    SetWindowTextA(hName, path.c_str());
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

TEST(GamePlayTest, TheTitlesDecideButtonLeadsToTheChosenStage)
{
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_FALSE(WaitForDaylight(hWnd, 0));

    HWND hDialog = OpenStageDialog(game, hWnd);
    ASSERT_NE(nullptr, hDialog);
    ASSERT_TRUE(ChooseFile(hDialog, folder.File("data\\stg4\\World1-1.stg4_533")));
    SetForegroundWindow(hWnd);
    ASSERT_TRUE(WaitForDaylight(hWnd, 15000));
    // After the stage's banners, shots to look at of the hero standing and
    // after a walk to the right.
    PumpFor(4000);
    SaveScreenshot("game_play_standing");
    HoldKey(VK_RIGHT, 800);
    SaveScreenshot("game_play_walked_right");

    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    EXPECT_TRUE(IsWindow(hWnd));
    CloseWithinASecond(game, hWnd);
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

}  // namespace
