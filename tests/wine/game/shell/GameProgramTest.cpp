// Game.exe as the player and the editor start it: on the bundled project it
// opens its window with the project's title and the frame counter, and
// ends in order on WM_CLOSE; started by the editor it sends the
// start and end notices; a second start, a start that fails and an
// overlong command line are told to the player.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/win32/WideText.h"
#include "GameProcess.h"
#include "PlayerKeys.h"
#include "data/database/DbAnime.h"
#include "data/database/DbTable.h"
#include "data/files/RecordTable.h"
#include "game/data/PlayStage.h"
#include "game/engine/Input.h"
#include "game/shell/GameIds.h"
#include "game/shell/ReplayFile.h"
#include "sample/SampleColors.h"
#include "support/TestFiles.h"
#include "support/win32/ScreenCapture.h"

namespace {

// The title fades in from black once the game runs.
constexpr int kTitleWaitMs = 10000;

std::string WindowTitle(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return WideToCp932(text);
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
    CloseInOrder(game, hWnd);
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
    CloseInOrder(game, hWnd);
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
    // report and the failure (its lines on one).
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ("App : ver 533", report[0]);
    EXPECT_EQ(0u, report[1].find("OS : "));
    EXPECT_EQ("「data」フォルダの作成に失敗… 「default」フォルダに問題がある可能性があります。", report.back());
}

TEST(GameProgramTest, ASecondStartIsRefusedAndLeavesTheFirstRunning)
{
    cGameFolder folder;
    cGameProcess first;
    ASSERT_TRUE(first.Start(folder.Path()));
    HWND hWnd = WaitUntilRunning(first);
    ASSERT_NE(nullptr, hWnd);
    // The first game's report (its display and start-up lines) stays whole.
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    ASSERT_GE(report.size(), 4u);
    cGameProcess second;
    ASSERT_TRUE(second.Start(folder.Path()));
    EXPECT_EQ("既に起動しています", AnswerBox(second, "二重起動"));
    ASSERT_TRUE(second.WaitExit(10000));
    EXPECT_EQ(0u, second.ExitCode());
    EXPECT_TRUE(IsWindow(hWnd));
    EXPECT_EQ(report, ReadLines(folder.File("Report_Game.txt")));
    CloseInOrder(first, hWnd);
}

// What a game started on a command line shows first.
enum class eFirstScreen { Title, Play, Nothing };

// The title's menu shows its cursor (the sample's yellow, in the cursor's
// column beside the items).
bool TitleCursorShown(HWND hWnd)
{
    const sScreenShot s = CaptureClient(hWnd, 640, 480);
    const COLORREF yellow = SampleColour(Shade(kYellow, 10));
    for (int y = 240; y < 464; y += 2) {
        for (int x = 208; x < 240; x += 2) {
            if (s.At(x, y) == yellow) {
                return true;
            }
        }
    }
    return false;
}

// Runs the game on a command line until its frames show the title's menu
// or play's first stage (drawn in daylight), then closes it.
eFirstScreen RunOnCommandLine(const cGameFolder& folder, const std::string& commandLine)
{
    cGameProcess game;
    EXPECT_TRUE(game.Start(folder.Path(), commandLine));
    HWND hWnd = WaitUntilRunning(game);
    if (!hWnd) {
        ADD_FAILURE() << "the game did not run";
        return eFirstScreen::Nothing;
    }
    eFirstScreen first = eFirstScreen::Nothing;
    WaitUntil([&] {
        first = WaitForDaylight(hWnd, 0) ? eFirstScreen::Play
                : TitleCursorShown(hWnd) ? eFirstScreen::Title
                                         : eFirstScreen::Nothing;
        return first != eFirstScreen::Nothing;
    }, 60000);
    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    CloseInOrder(game, hWnd);
    return first;
}

TEST(GameProgramTest, AMissingStartFileIsLoggedAndTheTitleShows)
{
    cGameFolder folder;
    EXPECT_EQ(eFirstScreen::Title, RunOnCommandLine(folder, "data\\stg4\\Nowhere.stg4_533"));
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    EXPECT_NE(report.end(), std::find_if(report.begin(), report.end(), [](const std::string& line) {
                  return line.rfind("「data\\stg4\\Nowhere.stg4_533」の読み込みに失敗しました！ 理由：", 0) == 0;
              }));
}

TEST(GameProgramTest, AStageOnTheCommandLineIsLoadedInItsNewestVersion)
{
    cGameFolder folder;
    // Only World1-1.stg4_533 exists: the name is found by its newest version,
    // loaded, and the game goes to play (whose screen is black there).
    EXPECT_EQ(eFirstScreen::Play, RunOnCommandLine(folder, "data\\stg4\\World1-1.stg4_100"));
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

namespace {

// A replay of the bundled project's first stage in its user_data\\rpl4,
// written whole or cut short; its path relative to the project.
std::string WriteFirstStageReplay(const cGameFolder& folder, bool bWhole)
{
    cStage stage;
    EXPECT_EQ(stage.Load(folder.File("data\\stg4\\World1-1.stg4_533")), eLoadResult::Loaded);
    cStage settings;
    CopyStageSettings(stage, settings);
    cInputLog log;
    log.m_Seed = 99;
    for (int32_t frame = 0; frame < 120; ++frame) {
        log.Append(kDirRight, frame % 40 == 0 ? 1 : 0);
    }
    cRecordBase progress;
    CreateDirectoryW(Cp932ToWide(folder.File("user_data")).c_str(), nullptr);
    CreateDirectoryW(Cp932ToWide(folder.File("user_data\\rpl4")).c_str(), nullptr);
    const std::string path = folder.File("user_data\\rpl4\\World1-1_00.rpl4_533");
    EXPECT_TRUE(WriteReplay(path, log, stage, settings, progress));
    if (!bWhole) {
        std::vector<uint8_t> bytes = ReadFileBytes(path);
        bytes.resize(bytes.size() / 2);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
    }
    return "user_data\\rpl4\\World1-1_00.rpl4_533";
}

}  // namespace

// The replay is read and the game goes to play; were it taken for a stage
// file, the stage of the replay's name would be looked for and the start
// would end with a message.
TEST(GameProgramTest, AReplayOnTheCommandLinePlaysAsAReplay)
{
    cGameFolder folder;
    EXPECT_EQ(eFirstScreen::Play, RunOnCommandLine(folder, WriteFirstStageReplay(folder, true)));
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

TEST(GameProgramTest, ADamagedReplayOnTheCommandLineIsRefusedAndTheTitleShows)
{
    cGameFolder folder;
    const std::string replay = WriteFirstStageReplay(folder, false);
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), replay));
    EXPECT_EQ(0u, AnswerBox(game, "エラー").find("リプレイファイル " + replay + " の読み込みに失敗しました！\n理由："));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_TRUE(WaitUntil([hWnd] { return ScreenPixel(hWnd, 4, 4) != RGB(0, 0, 0); }, kTitleWaitMs)) << "the title";
    CloseInOrder(game, hWnd);
}

// A replay whose stage names a row of a table the project holds none of
// (its animation sets cut to nothing in a file written elsewhere) is
// refused before play with the record and the table's file named, and the
// title shows, where play closed the game with nothing but err V.
TEST(GameProgramTest, AReplayNamingARowOfAnEmptyTableIsRefusedAndTheTitleShows)
{
    cGameFolder folder;
    const std::string replay = WriteFirstStageReplay(folder, true);
    cCheckedVector<cDbAnimeSet> none;
    ASSERT_TRUE(SaveRecordTable(none, folder.File(DatabaseDataPath(eDbTable::AnimeSet))));
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), replay));
    const std::string box = AnswerBox(game, "エラー");
    EXPECT_EQ(0u, box.find("リプレイファイル " + replay + " をプレイできません！\n理由：" + replay + " の座標 (")) << box;
    EXPECT_NE(std::string::npos, box.find("のアニメセットが指す 1 行目が data\\database\\AnimeSet.dat にありません（0 行）。"))
        << box;
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_TRUE(WaitUntil([hWnd] { return ScreenPixel(hWnd, 4, 4) != RGB(0, 0, 0); }, kTitleWaitMs)) << "the title";
    CloseInOrder(game, hWnd);
}

// The replay requests of the running game, made as a player makes them:
// the title's REPLAY item opens the replay chosen in its dialog (a damaged
// one is refused with a message, and the game goes on), and F1 in free play
// saves the attempt with the stage it plays. The game's thread waits while
// the window's thread shows a dialog: a request posted to the window from
// outside would open the dialog while the game thread presents frames,
// which the game never does (under Wine the two can block each other).
class ReplayRequestTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Walk.Start(m_Game, m_Folder.Path()));
        Settle(m_Walk);
    }
    void TearDown() override
    {
        if (m_Walk.Window()) {
            EXPECT_TRUE(IsWindow(m_Walk.Window())) << "the game went on";
            CloseInOrder(m_Game, m_Walk.Window());
        }
    }
    // The title's item chosen, its open dialog given the file (a path, or
    // a name in the dialog's folder) and confirmed; false when the dialog
    // did not come or stayed.
    bool OpenFromTitle(int row, const char* caption, const std::string& file)
    {
        if (!ToTitleRow(m_Walk, row)) {
            m_Walk.Keep("title_row_not_reached");
            ADD_FAILURE() << "the title's row " << row << " not reached";
            return false;
        }
        HWND hDialog = TapForBox(m_Walk, m_Game, 'Z', caption);
        if (!hDialog) {
            ADD_FAILURE() << "no dialog " << caption;
            return false;
        }
        if (!ChooseFile(m_Walk, hDialog, file)) {
            m_Walk.Keep("dialog_stayed");
            ADD_FAILURE() << "the dialog stayed";
            return false;
        }
        return true;
    }
    // Waits until the report log has a line; false when none came.
    bool WaitForReportLine(const std::string& text, int timeoutMs = 10000)
    {
        const DWORD start = GetTickCount();
        do {
            const std::vector<std::string> report = ReadLines(m_Folder.File("Report_Game.txt"));
            if (std::find(report.begin(), report.end(), text) != report.end()) {
                return true;
            }
            PumpFor(100);
        } while (static_cast<int>(GetTickCount() - start) < timeoutMs);
        return false;
    }
    void ExpectNoFailureLogged()
    {
        for (const std::string& line : ReadLines(m_Folder.File("Report_Game.txt"))) {
            EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
        }
    }

    static constexpr int kFreePlayRow = 3;
    static constexpr int kReplayRow = 4;
    cGameFolder m_Folder;
    cGameProcess m_Game;
    cWalk m_Walk{"replay_request"};
};

TEST_F(ReplayRequestTest, AReplayChosenAtTheTitleIsPlayed)
{
    const std::string replay = WriteFirstStageReplay(m_Folder, true);
    ASSERT_TRUE(OpenFromTitle(kReplayRow, "リプレイファイルの選択", m_Folder.File(replay)));
    EXPECT_TRUE(m_Walk.WaitFor(Daylight, kGameStartWithinMs)) << "the replay's stage";
    EXPECT_EQ(nullptr, m_Game.WaitForBox("エラー", 0));
    ExpectNoFailureLogged();
}

TEST_F(ReplayRequestTest, ADamagedReplayChosenIsRefusedWithAMessageAndTheGameGoesOn)
{
    const std::string replay = WriteFirstStageReplay(m_Folder, false);
    ASSERT_TRUE(OpenFromTitle(kReplayRow, "リプレイファイルの選択", m_Folder.File(replay)));
    const std::string text = AnswerBox(m_Game, "エラー");
    const std::string failed = "World1-1_00.rpl4_533 の読み込みに失敗しました！\n理由：";
    EXPECT_EQ(0u, text.find("リプレイファイル ")) << text;
    EXPECT_NE(std::string::npos, text.find(failed)) << text;
    std::string line = text;  // the log has the box's lines on one
    std::replace(line.begin(), line.end(), '\n', ' ');
    EXPECT_TRUE(WaitForReportLine(line));
    EXPECT_TRUE(m_Walk.WaitFor([](const sScreenShot& s) { return TitleRow(s) == kReplayRow; }, kTitleWaitMs))
        << "the title";
}

TEST_F(ReplayRequestTest, TheSaveKeyWritesTheAttemptWithTheStageItPlays)
{
    ASSERT_TRUE(OpenFromTitle(kFreePlayRow, "ステージファイルの選択", "World1-1.stg4_533"));
    ASSERT_TRUE(m_Walk.WaitFor(Daylight, kGameStartWithinMs)) << "the stage";
    HWND hSave = TapForBox(m_Walk, m_Game, VK_F1, "保存先のファイル選択");
    ASSERT_NE(nullptr, hSave);
    const std::string again = m_Folder.File("user_data\\rpl4\\Again.rpl4_533");
    ASSERT_TRUE(ChooseFile(m_Walk, hSave, again));
    ASSERT_TRUE(m_Walk.WaitFor(
        [&again](const sScreenShot&) { return GetFileAttributesW(Cp932ToWide(again).c_str()) != INVALID_FILE_ATTRIBUTES; },
        10000));
    EXPECT_EQ(nullptr, m_Game.WaitForBox("エラー", 0));
    // The stage as a replay of the first stage written here holds it.
    sReplay expected, saved;
    ASSERT_EQ(ReadReplay(m_Folder.File(WriteFirstStageReplay(m_Folder, true)), sReplayReadConfig(), expected, nullptr),
              eReplayRead::Loaded);
    ASSERT_EQ(ReadReplay(again, sReplayReadConfig(), saved, nullptr), eReplayRead::Loaded);
    EXPECT_TRUE(saved.Stage.IsEqual(expected.Stage));
    EXPECT_GT(saved.Log.FrameCount(), 0);
    ExpectNoFailureLogged();
}

TEST(GameProgramTest, AnOverlongCommandLineIsRefusedWithAMessage)
{
    cGameFolder folder;
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\" + std::string(300, 'a') + ".stg4_533"));
    EXPECT_EQ(0u, AnswerBox(game, "エラー").find("起動ファイルのパスが長すぎます！\n"));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    CloseInOrder(game, hWnd);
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
        EXPECT_EQ(BST_CHECKED, SendWithTimeout(GetDlgItem(hDialog, kIdUseDirect3D), BM_GETCHECK, 0, 0));
        EXPECT_EQ(BST_UNCHECKED, SendWithTimeout(GetDlgItem(hDialog, kIdUseDirectDraw), BM_GETCHECK, 0, 0));
        SendWithTimeout(GetDlgItem(hDialog, kIdUseDirectDraw), BM_CLICK, 0, 0);
        SendWithTimeout(GetDlgItem(hDialog, kIdSkipDialog), BM_CLICK, 0, 0);
        SendWithTimeout(GetDlgItem(hDialog, kIdOkButton), BM_CLICK, 0, 0);
        HWND hWnd = WaitUntilRunning(game);
        ASSERT_NE(nullptr, hWnd);
        CloseInOrder(game, hWnd);
    }
    // The version, two numeric fields (DirectDraw, no dialog), no strings.
    EXPECT_EQ((std::vector<uint8_t>{0x15, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
              ReadFileBytes(m_Folder.File("user_data\\Boot.dat")));
    cGameProcess again;
    ASSERT_TRUE(again.Start(m_Folder.Path()));
    HWND hWnd = WaitUntilRunning(again);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(nullptr, again.WaitForBox("ほしくずの森", 0));
    CloseInOrder(again, hWnd);
}

// The dialog ends a margin below its lowest control, no empty band under
// its buttons, and holds every control whole.
TEST_F(StartupDialogTest, TheDialogEndsAMarginBelowItsButtons)
{
    cGameProcess game;
    ASSERT_TRUE(game.Start(m_Folder.Path()));
    HWND hDialog = WaitForDialog(game);
    ASSERT_NE(nullptr, hDialog);
    RECT client = {};
    ASSERT_TRUE(GetClientRect(hDialog, &client));
    RECT button = {};
    ASSERT_TRUE(GetWindowRect(GetDlgItem(hDialog, kIdOkButton), &button));
    LONG lowest = 0;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_LE(rc.right, client.right);
        EXPECT_LE(rc.bottom, client.bottom);
        lowest = std::max(lowest, rc.bottom);
    }
    // What is left below the lowest control is a margin, less than a button is high.
    EXPECT_LE(client.bottom - lowest, button.bottom - button.top);
    SendWithTimeout(GetDlgItem(hDialog, kIdCancelButton), BM_CLICK, 0, 0);
    EXPECT_TRUE(game.WaitExit(10000));
}

TEST_F(StartupDialogTest, CancellingEndsTheStartWithoutAMessage)
{
    cEditorStandIn editor;
    cGameProcess game;
    ASSERT_TRUE(game.Start(m_Folder.Path(), "", SW_SHOW));
    HWND hDialog = WaitForDialog(game);
    ASSERT_NE(nullptr, hDialog);
    SendWithTimeout(GetDlgItem(hDialog, kIdCancelButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(game.WaitExit(10000));
    EXPECT_EQ(0u, game.ExitCode());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(m_Folder.File("user_data\\Boot.dat")).c_str()));
    ASSERT_TRUE(editor.WaitForNotices(2, 5000));
    EXPECT_EQ(0u, editor.Notices()[1].Kind);
    EXPECT_EQ(0, editor.Notices()[1].Value);
}

}  // namespace
