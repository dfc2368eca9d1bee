// Stage play inside Game.exe, as a player reaches it on the bundled
// project: the title's decide button asks for a stage file, and the chosen
// first stage is played (the title leaves the screen, nothing fails, the
// game closes in time). The hero's walk is checked inside the test's own
// process (PlayLoopTest).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"

namespace {

// The screen sampled on a grid of 40 by 30 points.
using cScreenGrid = std::vector<COLORREF>;

cScreenGrid SampleScreen(HWND hWnd)
{
    cScreenGrid grid;
    for (int y = 8; y < 480; y += 16) {
        for (int x = 8; x < 640; x += 16) {
            grid.push_back(ScreenPixel(hWnd, x, y));
        }
    }
    return grid;
}

// Another scene shows: most of the points differ from the title's (some
// of the title's stars twinkle).
bool TitleLeft(const cScreenGrid& title, const cScreenGrid& now)
{
    size_t differing = 0;
    for (size_t i = 0; i < title.size() && i < now.size(); ++i) {
        differing += title[i] != now[i];
    }
    return differing * 2 > title.size();
}

// The title takes the decide button once it has faded in: pressed until
// the game's file dialog opens. The title as it was when the button was
// taken is kept.
HWND OpenStageDialog(cGameProcess& game, HWND hWnd, cScreenGrid& title)
{
    for (int tries = 0; tries < 20; ++tries) {
        SetForegroundWindow(hWnd);
        PumpFor(100);
        title = SampleScreen(hWnd);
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

bool WaitForTitleToLeave(HWND hWnd, const cScreenGrid& title, int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!TitleLeft(title, SampleScreen(hWnd))) {
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        PumpFor(50);
    }
    return true;
}

TEST(GamePlayTest, TheTitlesDecideButtonLeadsToTheChosenStage)
{
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);

    cScreenGrid title;
    HWND hDialog = OpenStageDialog(game, hWnd, title);
    ASSERT_NE(nullptr, hDialog);
    ASSERT_TRUE(ChooseFile(hDialog, folder.File("data\\stg4\\World1-1.stg4_533")));
    SetForegroundWindow(hWnd);
    ASSERT_TRUE(WaitForTitleToLeave(hWnd, title, 15000));
    PumpFor(1500);
    HoldKey(VK_RIGHT, 600);
    SaveScreenshot("game_play_walked_right");

    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    EXPECT_TRUE(IsWindow(hWnd));
    CloseWithinASecond(game, hWnd);
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

}  // namespace
