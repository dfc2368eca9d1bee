// Game.exe as the player and the editor start it: on the bundled project it
// opens its window with the project's title and the frame counter, and
// ends within a second of WM_CLOSE; started by the editor it sends the
// start and end notices; a second start, a start that fails and an
// overlong command line are told to the player.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/win32/WideText.h"
#include "GameProcess.h"
#include "sample/SampleColors.h"
#include "support/TestFiles.h"

namespace {

constexpr int kFpsBoxX = 495;
constexpr int kFpsBoxY = 463;

std::string WindowTitle(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return WideToCp932(text);
}

COLORREF ScreenPixel(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    HDC hdc = GetDC(nullptr);
    const COLORREF colour = GetPixel(hdc, pt.x, pt.y);
    ReleaseDC(nullptr, hdc);
    return colour;
}

COLORREF SampleColour(int index)
{
    const sRgb& c = SampleColors()[static_cast<size_t>(index)];
    return RGB(c.Red, c.Green, c.Blue);
}

// The counter's box is framed in the menu colour (the frame lies just
// outside the box) over the title picture.
bool CounterShown(HWND hWnd)
{
    return ScreenPixel(hWnd, kFpsBoxX - 1, kFpsBoxY - 1) == SampleColour(kMenuFrame) &&
           ScreenPixel(hWnd, kFpsBoxX + 20, kFpsBoxY - 1) == SampleColour(kMenuFrame);
}

// Start-up goes on after the window has appeared: the game runs once its
// frames show the counter.
bool WaitUntilRunning(HWND hWnd, int timeoutMs = 30000)
{
    SetForegroundWindow(hWnd);
    const DWORD start = GetTickCount();
    while (!CounterShown(hWnd)) {
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        PumpFor(50);
    }
    return true;
}

// The game's window once the game runs; null when it did not come.
HWND WaitUntilRunning(cGameProcess& game)
{
    HWND hWnd = game.WaitForGameWindow();
    return hWnd && WaitUntilRunning(hWnd) ? hWnd : nullptr;
}

// The text of the game's message box with that caption, which is then
// answered with OK; empty when no box came.
std::string AnswerBox(cGameProcess& game, const std::string& caption)
{
    HWND hBox = game.WaitForBox(caption);
    if (!hBox) {
        return std::string();
    }
    const std::vector<std::string> texts = StaticTexts(hBox);
    PressOk(hBox);
    return texts.empty() ? std::string() : texts.back();
}

// Posts WM_CLOSE and gives the game one second to end.
void CloseWithinASecond(cGameProcess& game, HWND hWnd)
{
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(1000));
    EXPECT_EQ(0u, game.ExitCode());
}

class GameDisplayTest : public testing::TestWithParam<int> {};

TEST_P(GameDisplayTest, RunsTheBundledProjectWithItsCounterAndEndsWithinASecondOfClose)
{
    cGameFolder folder;
    folder.WriteSystemIni("Direct3D=" + std::to_string(GetParam()) +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hWnd = game.WaitForGameWindow();
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ("ほしくずの森", WindowTitle(hWnd));
    RECT client = {};
    GetClientRect(hWnd, &client);
    EXPECT_EQ(640, client.right);
    EXPECT_EQ(480, client.bottom);
    EXPECT_TRUE(WaitUntilRunning(hWnd));
    CloseWithinASecond(game, hWnd);
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ("App : ver 533", report[0]);
}

INSTANTIATE_TEST_SUITE_P(Drawing, GameDisplayTest, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST(GameProgramTest, AStartByTheEditorSendsTheStartAndTheEndNotices)
{
    cEditorStandIn editor;
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "", SW_SHOW));
    ASSERT_TRUE(editor.WaitForNotices(1));
    HWND hWnd = game.WaitForGameWindow();
    ASSERT_TRUE(WaitUntilRunning(hWnd));
    CloseWithinASecond(game, hWnd);
    ASSERT_TRUE(editor.WaitForNotices(2, 5000));
    ASSERT_EQ(2u, editor.Notices().size());
    EXPECT_EQ(1u, editor.Notices()[0].Kind);
    EXPECT_EQ(1, editor.Notices()[0].Value);
    EXPECT_EQ(hWnd, editor.Notices()[0].hGame);
    EXPECT_EQ(0u, editor.Notices()[1].Kind);
    EXPECT_EQ(1, editor.Notices()[1].Value);
    EXPECT_EQ(hWnd, editor.Notices()[1].hGame);
}

TEST(GameProgramTest, AFailedStartIsShownAndEndsTheTestPlayWithZero)
{
    cEditorStandIn editor;
    cGameFolder folder(false);  // neither data\ nor default\: nothing to play
    ASSERT_TRUE(WriteFileBytes(folder.File("Report_Game.txt"), {'o', 'l', 'd', '\n'}));
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "", SW_SHOW));
    EXPECT_EQ("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。", AnswerBox(game, "エラー"));
    ASSERT_TRUE(game.WaitExit(10000));
    EXPECT_EQ(0u, game.ExitCode());
    ASSERT_TRUE(editor.WaitForNotices(2, 5000));
    EXPECT_EQ(1u, editor.Notices()[0].Kind);
    EXPECT_EQ(0u, editor.Notices()[1].Kind);
    EXPECT_EQ(0, editor.Notices()[1].Value);
    // The report log, emptied at the start, has the start line, the system
    // report and the failure.
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ("App : ver 533", report[0]);
    EXPECT_EQ(0u, report[1].find("OS : "));
    EXPECT_EQ("「data」フォルダの作成に失敗…", report[report.size() - 2]);
}

TEST(GameProgramTest, ASecondStartIsRefusedAndLeavesTheFirstRunning)
{
    cGameFolder folder;
    cGameProcess first;
    ASSERT_TRUE(first.Start(folder.Path()));
    HWND hWnd = WaitUntilRunning(first);
    ASSERT_NE(nullptr, hWnd);
    cGameProcess second;
    ASSERT_TRUE(second.Start(folder.Path()));
    EXPECT_EQ("既に起動しています", AnswerBox(second, "二重起動"));
    ASSERT_TRUE(second.WaitExit(10000));
    EXPECT_EQ(0u, second.ExitCode());
    EXPECT_TRUE(IsWindow(hWnd));
    CloseWithinASecond(first, hWnd);
}

// Runs the game on a command line until its frames show, then closes it;
// whether the title picture showed (its top-left corner is not black; no
// other scene draws yet).
bool RunOnCommandLine(const cGameFolder& folder, const std::string& commandLine)
{
    cGameProcess game;
    EXPECT_TRUE(game.Start(folder.Path(), commandLine));
    HWND hWnd = WaitUntilRunning(game);
    if (!hWnd) {
        ADD_FAILURE() << "the game did not run";
        return false;
    }
    PumpFor(500);
    const bool bTitle = ScreenPixel(hWnd, 4, 4) != RGB(0, 0, 0);
    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    CloseWithinASecond(game, hWnd);
    return bTitle;
}

TEST(GameProgramTest, AMissingStartFileIsLoggedAndTheTitleShows)
{
    cGameFolder folder;
    EXPECT_TRUE(RunOnCommandLine(folder, "data\\stg4\\Nowhere.stg4_533"));
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    EXPECT_NE(report.end(), std::find(report.begin(), report.end(),
                                      "「data\\stg4\\Nowhere.stg4_533」の読み込みに失敗しました！"));
}

TEST(GameProgramTest, AStageOnTheCommandLineIsLoadedInItsNewestVersion)
{
    cGameFolder folder;
    // Only World1-1.stg4_533 exists: the name is found by its newest version,
    // loaded, and the game goes to play (which has no scene yet).
    EXPECT_FALSE(RunOnCommandLine(folder, "data\\stg4\\World1-1.stg4_100"));
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

TEST(GameProgramTest, AnOverlongCommandLineIsRefusedWithAMessage)
{
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\" + std::string(300, 'a') + ".stg4_533"));
    EXPECT_EQ(0u, AnswerBox(game, "エラー").find("起動ファイルのパスが長すぎます！\n"));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    CloseWithinASecond(game, hWnd);
}

// The start-up dialog of "Direct3D=2": the player's choice starts the game
// and is remembered when the dialog is not to come back; cancelling ends
// the start without a message.
class StartupDialogTest : public testing::Test {
protected:
    void SetUp() override { m_Folder.WriteSystemIni("Direct3D=2\r\nWindowMode=1\r\nShowFps=1\r\nExit\r\n"); }
    HWND WaitForDialog(cGameProcess& game) { return game.WaitForBox("ほしくずの森"); }

    cGameFolder m_Folder;
};

TEST_F(StartupDialogTest, TheChoiceStartsTheGameAndIsRememberedForTheNextStart)
{
    {
        cGameProcess game;
        ASSERT_TRUE(game.Start(m_Folder.Path()));
        HWND hDialog = WaitForDialog(game);
        ASSERT_NE(nullptr, hDialog);
        EXPECT_EQ(BST_CHECKED, SendMessageW(GetDlgItem(hDialog, 1002), BM_GETCHECK, 0, 0));
        EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(hDialog, 1003), BM_GETCHECK, 0, 0));
        SendMessageW(GetDlgItem(hDialog, 1003), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(hDialog, 1004), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(hDialog, 1000), BM_CLICK, 0, 0);
        HWND hWnd = WaitUntilRunning(game);
        ASSERT_NE(nullptr, hWnd);
        CloseWithinASecond(game, hWnd);
    }
    // The version, two numeric fields (DirectDraw, no dialog), no strings.
    EXPECT_EQ((std::vector<uint8_t>{0x15, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
              ReadFileBytes(m_Folder.File("user_data\\Boot.dat")));
    cGameProcess again;
    ASSERT_TRUE(again.Start(m_Folder.Path()));
    HWND hWnd = WaitUntilRunning(again);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(nullptr, again.WaitForBox("ほしくずの森", 0));
    CloseWithinASecond(again, hWnd);
}

TEST_F(StartupDialogTest, CancellingEndsTheStartWithoutAMessage)
{
    cEditorStandIn editor;
    cGameProcess game;
    ASSERT_TRUE(game.Start(m_Folder.Path(), "", SW_SHOW));
    HWND hDialog = WaitForDialog(game);
    ASSERT_NE(nullptr, hDialog);
    SendMessageW(GetDlgItem(hDialog, 1001), BM_CLICK, 0, 0);
    ASSERT_TRUE(game.WaitExit(10000));
    EXPECT_EQ(0u, game.ExitCode());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(m_Folder.File("user_data\\Boot.dat")).c_str()));
    ASSERT_TRUE(editor.WaitForNotices(2, 5000));
    EXPECT_EQ(0u, editor.Notices()[1].Kind);
    EXPECT_EQ(0, editor.Notices()[1].Value);
}

}  // namespace
