// Editor.exe on the bundled project, driven from outside as a user would:
// it starts, opens a stage through its file dialog, picks a cell into the
// pen with the right button and stamps it with the left, undoes and redoes
// with the keys, saves, starts a test play on a stand-in game program that
// sends the game's notices, and asks before unsaved work would be lost.
// The suites press keys and move the mouse (SendInput, keybd_event through
// EditorProcess.h), so they run alone.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/files/RecordFile.h"
#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"
#include "editor/world/WorldIds.h"
#include "framework/win32/WideText.h"
#include "sample/SampleProject.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "support/win32/ChildProcess.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kStage2Name[] = "World1-2.stg4_533";

// A click on ファイル at the world map's menu bar's left end, E chooses
// 終了; again while a click or key fell between two frames.
bool CloseWorldMapByItsMenu(HWND hWorld)
{
    return WaitUntil(
        [&] {
            POINT menuBar = {};
            ClientToScreen(hWorld, &menuBar);
            ClickThroughX({menuBar.x + 12, menuBar.y - GetSystemMetrics(SM_CYMENU) / 2});
            if (WaitUntil([] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)) != FALSE; }, 2000)) {
                RunAndWait("Z:\\usr\\bin\\xdotool key e");
            }
            return WaitUntil([&] { return !IsWindowVisible(hWorld); }, 3000);
        },
        30000);
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class EditorSessionTest : public cEditorProjectTest {
protected:
    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStage2Name)); }
};

TEST_F(EditorSessionTest, OpensEditsUndoesSavesAndPlaysTheStage)
{
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(stage, left, top);
    ASSERT_GE(pick.SourceX, 0);
    ASSERT_GE(pick.TargetX, 0);

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor("World1-1.stg4_533");
    ASSERT_TRUE(hEditor);
    SaveScreenshot("editor_started");

    // Opening a stage through the file dialog makes the stage editor anew.
    PostMessageW(hEditor, WM_COMMAND, kMenuOpen, 0);
    ASSERT_TRUE(editor.ChooseFile("読み込むファイルの選択", kStage2Name));
    hEditor = editor.WaitForStageEditor(kStage2Name);
    ASSERT_TRUE(hEditor);
    SaveScreenshot("editor_opened");

    // The block picked with the right button is stamped with the left.
    editor.RightDrag(pick.SourceX - left, pick.SourceY - top, pick.SourceX - left, pick.SourceY - top);
    editor.LeftClick(pick.TargetX - left, pick.TargetY - top);
    SaveScreenshot("editor_edited");
    editor.Keys({VK_CONTROL, 'Z'});
    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(StagePath(), pick.SourceX, pick.SourceY) == pick.Graphic &&
                                       BlockInFile(StagePath(), pick.TargetX, pick.TargetY) == 0; }));
    const std::vector<uint8_t> undone = ReadFileBytes(StagePath());
    editor.Keys({VK_CONTROL, 'Y'});
    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(StagePath(), pick.TargetX, pick.TargetY) == pick.Graphic; }));
    EXPECT_NE(undone, ReadFileBytes(StagePath()));
    EXPECT_EQ(0u, FilesIn(m_Dir.File("data\\work")));
    SaveScreenshot("editor_redone");

    // Test play: the stand-in is started on the stage file, shown; its end
    // notice lets the next start through while it still runs (it stays
    // until the next start is seen, or far longer than that wait).
    const std::string stay = m_Dir.File("GameStandIn.stay");
    ASSERT_TRUE(WriteFileBytes(stay, {}));
    editor.Keys({VK_F5});
    const std::string log = m_Dir.File("GameStandIn.log");
    ASSERT_TRUE(WaitUntil([&] { return ReadLines(log).size() >= 2; }));
    const std::vector<std::string> first = ReadLines(log);
    EXPECT_NE(std::string::npos, first[0].find(kStage2Name)) << first[0];
    EXPECT_EQ("|5", first[0].substr(first[0].size() - 2)) << first[0];
    EXPECT_EQ("ended", first[1]);
    editor.Keys({VK_F5});
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(log).size() >= 3; }));
    DeleteFileW(Cp932ToWide(stay).c_str());
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(log).size() == 4; }));
    EXPECT_TRUE(editor.WaitForGamesToEnd()) << "a stand-in game program still runs";
    SaveScreenshot("editor_after_test_play");

    // Minimised, the editor hides its windows behind the main window's
    // taskbar entry; restoring that shows them again.
    HWND hMain = FindWindowW(L"Marrowquill4", L"Marrowquill4");
    PostMessageW(hEditor, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hEditor) && IsIconic(hMain); }));
    PostMessageW(hMain, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) && !IsIconic(hMain); }));

    // Unsaved work: the question comes first; cancel keeps the editor. The
    // main window's close (where the out-of-memory and bad-index paths
    // lead) asks as well as the stage editor's.
    editor.LeftClick(pick.TargetX - left + 1, pick.TargetY - top);
    PostMessageW(hMain, WM_CLOSE, 0, 0);
    HWND hBox = editor.WaitForBox("終了確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    hBox = editor.WaitForBox("保存確認");
    ASSERT_TRUE(hBox);
    SaveScreenshot("editor_asks_to_save");
    PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(editor.WaitExit(1000));
    PostMessageW(hEditor, WM_CLOSE, 0, 0);
    hBox = editor.WaitForBox("保存確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDNO, 0);
    ASSERT_TRUE(editor.WaitExit(10000));
    EXPECT_EQ(0u, editor.ExitCode());
    EXPECT_EQ(pick.Graphic, BlockInFile(StagePath(), pick.TargetX, pick.TargetY));
    EXPECT_EQ(0, BlockInFile(StagePath(), pick.TargetX + 1, pick.TargetY));
}

// The settings menu opens the world-map editor and the database window in
// place of the stage editor, which comes back when they close.
TEST_F(EditorSessionTest, SettingsMenuOpensTheWorldMapAndTheDatabase)
{
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor("World1-1.stg4_533");
    ASSERT_TRUE(hEditor);

    PostMessageW(hEditor, WM_COMMAND, kMenuWorldMap, 0);  // ワールドマップ
    HWND hWorld = editor.WaitForBox("ワールドマップ");
    ASSERT_TRUE(hWorld);
    EXPECT_FALSE(IsWindowVisible(hEditor));
    PostMessageW(hWorld, WM_COMMAND, kWmMenuClearChips, 0);  // 全てのマップチップをクリア
    HWND hAsk = editor.WaitForBox("データクリアの確認");
    ASSERT_TRUE(hAsk);
    PostMessageW(hAsk, WM_COMMAND, IDYES, 0);
    PostMessageW(hWorld, WM_COMMAND, kWmMenuSave, 0);  // 上書き保存
    SaveScreenshot("editor_world_map");
    PostMessageW(hWorld, WM_CLOSE, 0, 0);
    for (int i = 0; i < 100 && !IsWindowVisible(hEditor); ++i) {
        Sleep(100);
    }
    EXPECT_TRUE(IsWindowVisible(hEditor));
    cWorldMap map;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(map, m_Dir.File("data\\WorldMap.dat")));
    EXPECT_EQ(0, map.ChipAt(0, 0));
    EXPECT_EQ(0, map.ChipAt(map.m_nWidth - 1, map.m_nHeight - 1));

    PostMessageW(hEditor, WM_COMMAND, kMenuDatabase, 0);  // データベース
    HWND hDatabase = editor.WaitForBox("データベース");
    ASSERT_TRUE(hDatabase);
    SaveScreenshot("editor_database");
    PostMessageW(hDatabase, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    for (int i = 0; i < 100 && !IsWindowVisible(hEditor); ++i) {
        Sleep(100);
    }
    EXPECT_TRUE(IsWindowVisible(hEditor));
    EXPECT_TRUE(editor.Quit());
}

// A user who picked from a palette, then closed the world-map editor from
// its file menu, goes on in the stage editor: it is the active window again,
// not one of its palettes. The clicks go through the X server, so the window
// manager sees them as it sees a user's.
TEST_F(EditorSessionTest, ClosingTheWorldMapFromItsMenuActivatesTheStageEditor)
{
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor("World1-1.stg4_533");
    ASSERT_TRUE(hEditor);
    const DWORD pid = editor.ProcessId();
    HWND hPalette = FindVisibleWindow(
        [&](HWND hWnd, DWORD owner, const std::wstring&) { return owner == pid && hWnd != hEditor; });
    ASSERT_TRUE(hPalette);
    RECT palette = {};
    GetWindowRect(hPalette, &palette);
    ClickThroughX({palette.left + 20, palette.bottom - 20});
    PostMessageW(hEditor, WM_COMMAND, kMenuWorldMap, 0);  // ワールドマップ
    HWND hWorld = editor.WaitForBox("ワールドマップ");
    ASSERT_TRUE(hWorld);

    ASSERT_TRUE(CloseWorldMapByItsMenu(hWorld));
    const bool bActive = WaitUntil([&] { return GetForegroundWindow() == hEditor; }, 10000);
    SaveScreenshot("editor_world_map_closed");
    EXPECT_TRUE(bActive) << "active: \"" << TextOf(GetForegroundWindow()) << "\"";
    EXPECT_TRUE(editor.Quit());
}

// Makes a window of the editor the active one, as a window manager does
// with a window it has just mapped; true once it is the foreground window.
bool ActivateAsAWindowManager(HWND hWnd)
{
    return WaitUntil(
        [&] {
            SetForegroundWindow(hWnd);
            return WaitUntil([&] { return GetForegroundWindow() == hWnd; }, 2000);
        },
        20000);
}

// F7, the whole-game test play, pressed through the X server as a user
// presses it, on the character layer: after Space brought the layer up,
// after the world map closed and after a restore. A window manager gave
// the focus to the character group window each time (it is mapped after
// the stage editor), and that window passed on Space and the Ctrl keys but
// not F5 or F7: F7 did nothing. The test gives that window the focus as
// the window manager did before each F7.
TEST_F(EditorSessionTest, TheStageEditorTakesTheKeysAgainOverItsCharacterWindows)
{
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor("World1-1.stg4_533");
    ASSERT_TRUE(hEditor);
    // Space through the X server switches to the character layer.
    const bool bCharas = WaitUntil(
        [&] {
            RunAndWait("Z:\\usr\\bin\\xdotool key space");
            return editor.WaitForBox("キャラのグループ情報", 3000) != nullptr;
        },
        30000);
    ASSERT_TRUE(bCharas);
    const std::string log = m_Dir.File("GameStandIn.log");
    // F7 again while a key fell between two frames, until the stand-in game
    // program has been started once more; then it has ended.
    const auto testPlayByF7 = [&] {
        HWND hGroups = editor.WaitForBox("キャラのグループ情報", 10000);
        if (!hGroups || !ActivateAsAWindowManager(hGroups)) {
            ADD_FAILURE() << "the character group window did not take the focus";
            return false;
        }
        const size_t before = ReadLines(log).size();
        const bool bStarted = WaitUntil(
            [&] {
                RunAndWait("Z:\\usr\\bin\\xdotool key F7");
                return WaitUntil([&] { return ReadLines(log).size() > before; }, 3000);
            },
            30000);
        return bStarted && editor.WaitForGamesToEnd();
    };

    EXPECT_TRUE(testPlayByF7()) << "on the character layer: F7 started no test play";

    PostMessageW(hEditor, WM_COMMAND, kMenuWorldMap, 0);  // ワールドマップ
    HWND hWorld = editor.WaitForBox("ワールドマップ");
    ASSERT_TRUE(hWorld);
    ASSERT_TRUE(CloseWorldMapByItsMenu(hWorld));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) != FALSE; }));
    EXPECT_TRUE(testPlayByF7()) << "after the world map: F7 started no test play";

    // Restored as a taskbar does it: the window manager is asked to
    // activate the main window (with no window manager, its restore
    // command comes as the taskbar's would).
    HWND hMain = FindWindowW(L"Marrowquill4", L"Marrowquill4");
    PostMessageW(hEditor, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(hEditor) && IsIconic(hMain); }));
    const bool bRestored = WaitUntil(
        [&] {
            if (RunAndWait("Z:\\usr\\bin\\xdotool search --name \"^Marrowquill4$\" windowactivate") != 0) {
                PostMessageW(hMain, WM_SYSCOMMAND, SC_RESTORE, 0);
            }
            return WaitUntil([&] { return IsWindowVisible(hEditor) != FALSE; }, 3000);
        },
        30000);
    ASSERT_TRUE(bRestored);
    EXPECT_TRUE(testPlayByF7()) << "after a restore: F7 started no test play";
    SaveScreenshot("editor_restored_on_the_character_layer");
    EXPECT_TRUE(editor.Quit());
}

// The game program itself: started shown on the stage file, it plays in
// its window; closed, it ends and the editor's undo history works again.
TEST_F(EditorSessionTest, TheGameStartedForATestPlayComesBack)
{
    ASSERT_TRUE(CopyFileW(Cp932ToWide(MQ_GAME_EXE).c_str(), Cp932ToWide(m_Dir.File("Game.exe")).c_str(), FALSE));
    const std::string ini = "Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n";
    ASSERT_TRUE(WriteFileBytes(m_Dir.File("System.ini"), std::vector<uint8_t>(ini.begin(), ini.end())));
    const std::string stagePath = m_Dir.File("data\\stg4\\World1-1.stg4_533");
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(stagePath));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(stage, left, top);
    ASSERT_GE(pick.SourceX, 0);

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    ASSERT_TRUE(editor.WaitForStageEditor("World1-1.stg4_533"));
    editor.Keys({VK_F5});
    HWND hGame = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (hGame = editor.GameWindow()) != nullptr; }, kGameStartWithinMs))
        << "no game window within " << kGameStartWithinMs / 1000 << " s";
    if (ScreenshotsWanted()) {
        Sleep(5000);  // its play scene loaded and its first frames
        SaveScreenshot("editor_game_playing");
    }
    PostMessageW(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return editor.GameWindow() == nullptr; }, 30000)) << "the game window stayed";
    ASSERT_TRUE(editor.WaitForGamesToEnd()) << "the game program did not end after its window closed; its log:\n"
                                            << Joined(ReadLines(m_Dir.File("EC_Game.txt")));

    // The empty pen erases a block; undo puts it back. Each step is done
    // again until the saved file shows it, as the editor may still be taking
    // over from the game when the first input comes: erasing an erased cell
    // changes nothing but is a step of its own to undo (each stroke of the
    // pen is one), and undoing with nothing left to undo changes nothing.
    const auto saved = [&](int16_t block) {
        editor.Keys({VK_CONTROL, 'S'});
        return WaitUntil([&] { return BlockInFile(stagePath, pick.SourceX, pick.SourceY) == block; }, 2000);
    };
    int strokes = 0;
    ASSERT_TRUE(WaitUntil([&] {
        editor.LeftClick(pick.SourceX - left, pick.SourceY - top);
        ++strokes;
        return saved(0);
    })) << "the erase never reached the file";
    // As long for the undos as for one stroke's, times the strokes.
    ASSERT_TRUE(WaitUntil(
        [&] {
            editor.Keys({VK_CONTROL, 'Z'});
            return saved(pick.Graphic);
        },
        20000 * strokes))
        << "the undo never reached the file (" << strokes << " strokes)";
    SaveScreenshot("editor_back_from_game");
    editor.Close();
    HWND hBox = editor.WaitForBox("終了確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(editor.WaitExit(10000));
    EXPECT_EQ(pick.Graphic, BlockInFile(stagePath, pick.SourceX, pick.SourceY));
}

// A game that ends without its end notice (as one that went down): once it
// has gone, an edit can be undone again, with nothing else done between.
TEST_F(EditorSessionTest, AGameGoneWithoutItsNoticeGivesUndoBack)
{
    ASSERT_TRUE(WriteFileBytes(m_Dir.File("GameStandIn.silent"), {}));
    const std::string stagePath = m_Dir.File(std::string("data\\stg4\\") + kStageName);
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(stagePath));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(stage, left, top);
    ASSERT_GE(pick.SourceX, 0);

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    ASSERT_TRUE(editor.WaitForStageEditor(kStageName));
    editor.Keys({VK_F5});
    const std::string log = m_Dir.File("GameStandIn.log");
    ASSERT_TRUE(WaitUntil([&] { return ReadLines(log).size() >= 2; })) << "the stand-in did not run";
    ASSERT_TRUE(editor.WaitForGamesToEnd());

    const auto saved = [&](int16_t block) {
        editor.Keys({VK_CONTROL, 'S'});
        return WaitUntil([&] { return BlockInFile(stagePath, pick.SourceX, pick.SourceY) == block; }, 5000);
    };
    editor.LeftClick(pick.SourceX - left, pick.SourceY - top);
    ASSERT_TRUE(saved(0)) << "the erase never reached the file";
    editor.Keys({VK_CONTROL, 'Z'});
    EXPECT_TRUE(saved(pick.Graphic)) << "the erase was not undone";
    EXPECT_TRUE(editor.Quit());
}

TEST_F(EditorSessionTest, ASecondEditorOnlySaysSoAndEnds)
{
    cEditorProcess first;
    ASSERT_TRUE(first.Start(m_Dir.Path()));
    ASSERT_TRUE(first.WaitForStageEditor("World1-1.stg4_533"));
    const std::string log = m_Dir.File("Report_Editor.txt");
    const std::vector<std::string> firstLog = ReadLines(log);
    ASSERT_FALSE(firstLog.empty());
    cEditorProcess second;
    ASSERT_TRUE(second.Start(m_Dir.Path()));
    HWND hBox = second.WaitForBox("二重起動");
    ASSERT_TRUE(hBox);
    const std::vector<std::string> texts = StaticTexts(hBox);
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "既に起動しています"));
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(second.WaitExit(10000));
    EXPECT_EQ(0u, second.ExitCode());
    // The running editor's log is as it was.
    const std::vector<std::string> afterLog = ReadLines(log);
    EXPECT_EQ(firstLog, std::vector<std::string>(afterLog.begin(),
                                                 afterLog.begin() + std::min(afterLog.size(), firstLog.size())));
    EXPECT_FALSE(first.WaitExit(500));
    EXPECT_TRUE(first.Quit());
}

}  // namespace
