// Undo after test plays of the real game, ended as a player ends one: by the
// pause menu's "しゅうりょう" and by the close box of the game's window. The
// player plays each test for a while (longer than the five seconds after
// which Wine counts an editor that has had no message as hung), then, as
// soon as the game's window has gone, erases a block in the stage editor
// and undoes it: the saved stage shows the block again. Several test plays
// run in a row, each ended the other way. Keys and clicks go through the X
// server to whichever window has them, with the editor's windows managed by
// a window manager; the game's own close box is the one its window draws.
// The suite runs Editor.exe and Game.exe.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/stage/Stage.h"
#include "editor/stage/EditorIds.h"
#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"
#include "support/TestFiles.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

constexpr const char* kWindowedIni = "Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n";
// Longer than the five seconds after which Wine counts a program that has
// had no message as hung.
constexpr int kPlayMs = 7000;

// The pause menu of a stage test play: "しゅうりょう", "つづける",
// "リトライ" in a box whose first line's top left stands here, framed one
// dot outside; a line is 16 dots high, the cursor left in it.
constexpr int kMenuX = 264;
constexpr int kMenuY = 272;
constexpr int kMenuLine = 16;

enum class eEnd { PauseMenu, CloseBox };

sScreenShot Look(HWND hGame)
{
    return CaptureClient(hGame, 640, 480);
}

COLORREF MenuFrame()
{
    const sRgb& c = SampleColors()[kMenuFrame];
    return RGB(c.Red, c.Green, c.Blue);
}

bool PauseMenuShown(HWND hGame)
{
    const sScreenShot shot = Look(hGame);
    const COLORREF frame = MenuFrame();
    return shot.At(kMenuX - 1, kMenuY - 1) == frame && shot.At(kMenuX + 20, kMenuY - 1) == frame &&
           shot.At(kMenuX - 1, kMenuY + 8) == frame;
}

// The cursor's yellow on the menu's first line.
bool CursorOnFirstLine(HWND hGame)
{
    const sScreenShot shot = Look(hGame);
    int yellow = 0;
    for (int y = kMenuY; y < kMenuY + kMenuLine; ++y) {
        for (int x = kMenuX; x < kMenuX + 16; ++x) {
            const COLORREF c = shot.At(x, y);
            yellow += GetRValue(c) > 150 && GetGValue(c) > 150 && GetBValue(c) < 120 ? 1 : 0;
        }
    }
    return yellow >= 4;
}

// A stage in play: daylight under the status window's bar.
bool StageShown(HWND hGame)
{
    const sScreenShot shot = Look(hGame);
    const COLORREF bar = shot.At(4, 4);
    int sum = 0;
    for (int x = 8; x < 640; x += 16) {
        const COLORREF c = shot.At(x, 240);
        sum += (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
    }
    return sum / 40 > 128 && shot.At(320, 4) == bar && shot.At(636, 4) == bar;
}

// A key held as a player holds one (the game reads the keys once a frame),
// through the X server, once the display gives its keys to the window.
void HoldKeyThroughX(HWND hWnd, const char* key, const char* seconds = "0.2")
{
    WaitUntil([&] { return DisplayKeysWith(hWnd); }, 10000);
    RunAndWait(std::string("Z:\\usr\\bin\\xdotool keydown ") + key + " sleep " + seconds + " keyup " + key);
}

// Pressed again while what it does does not show (a key can be lost while
// the window comes to the front).
bool HoldUntil(HWND hGame, const char* key, const std::function<bool()>& done)
{
    for (int tries = 0; tries < 5 && IsWindow(hGame); ++tries) {
        HoldKeyThroughX(hGame, key);
        if (WaitUntil(done, 3000)) {
            return true;
        }
    }
    return done();
}

// A click through the X server held as a person holds one.
void HeldClickThroughX(POINT at)
{
    char line[160];
    std::snprintf(line, sizeof line, "Z:\\usr\\bin\\xdotool mousemove %d %d sleep 0.2 mousedown 1 sleep 0.1 mouseup 1",
                  static_cast<int>(at.x), static_cast<int>(at.y));
    RunAndWait(line);
}

// The pause menu opened by Space, its cursor moved up to "しゅうりょう",
// which Z chooses.
bool EndByPauseMenu(HWND hGame)
{
    const auto gone = [hGame] { return !IsWindow(hGame); };
    if (!HoldUntil(hGame, "space", [hGame] { return PauseMenuShown(hGame); })) {
        ADD_FAILURE() << "the pause menu did not show";
        return false;
    }
    SaveScreenshot("test_play_undo_pause_menu");
    if (!HoldUntil(hGame, "Up", [hGame] { return CursorOnFirstLine(hGame); })) {
        ADD_FAILURE() << "the cursor did not reach しゅうりょう";
        return false;
    }
    return HoldUntil(hGame, "z", gone);
}

bool EndByCloseBox(HWND hGame)
{
    for (int tries = 0; tries < 3 && IsWindow(hGame); ++tries) {
        POINT at;
        if (!FindCloseBox(hGame, at)) {
            ADD_FAILURE() << "the game's title bar has no close box";
            return false;
        }
        HeldClickThroughX(at);
        WaitUntil([hGame] { return !IsWindow(hGame); }, 5000);
    }
    return !IsWindow(hGame);
}

// Occupied block cells of the first screen as the editor opens it, as
// cells of the stage.
std::vector<POINT> BlockCells(const cStage& stage, int32_t left, int32_t top)
{
    std::vector<POINT> cells;
    for (int32_t y = top + 1; y < top + 14 && y < stage.m_Height; ++y) {
        for (int32_t x = left + 1; x < left + 19 && x < stage.m_Width; ++x) {
            if (stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo != 0) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

class TestPlayUndoWalk : public cEditorProjectTest {
protected:
    std::string StagePath() const { return m_Dir.File(std::string("data\\stg4\\") + kStageName); }

    // Ctrl+S until the saved stage's block at the cell is the one wanted,
    // with the step done again first while it does not show (a click can
    // be lost while the editor comes to the front; erasing an erased cell
    // changes nothing and is no step to undo).
    bool SavedAs(HWND hEditor, POINT cell, int16_t block, const std::function<void()>& step)
    {
        for (int tries = 0; tries < 3; ++tries) {
            if (step) {
                step();
            }
            HoldKeyThroughX(hEditor, "ctrl+s", "0.1");
            if (WaitUntil([&] { return BlockInFile(StagePath(), cell.x, cell.y) == block; }, 5000)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TestPlayUndoWalk, AnEditAfterEachTestPlayIsUndone)
{
    ASSERT_TRUE(CopyFileW(Cp932ToWide(MQ_GAME_EXE).c_str(), Cp932ToWide(m_Dir.File("Game.exe")).c_str(), FALSE));
    const std::string ini = kWindowedIni;
    ASSERT_TRUE(WriteFileBytes(m_Dir.File("System.ini"), std::vector<uint8_t>(ini.begin(), ini.end())));
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
    int32_t left = 0, top = 0;
    PickCells(stage, left, top);
    const std::vector<POINT> cells = BlockCells(stage, left, top);
    const eEnd ends[] = {eEnd::PauseMenu, eEnd::CloseBox, eEnd::PauseMenu, eEnd::CloseBox};
    ASSERT_GT(cells.size(), std::size(ends));

    cManagedDesktop desktop(L"Editor.exe");
    LeaveWindowsUnmanaged(L"Game.exe");
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    const HWND hEditor = editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    const auto erase = [&](POINT cell) { HeldClickThroughX(editor.CellCentre(cell.x - left, cell.y - top)); };
    const auto graphic = [&](POINT cell) {
        return stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(cell.x, cell.y))].m_GraphicNo;
    };

    // An edit before the first test play turns undo on.
    ASSERT_TRUE(SavedAs(hEditor, cells.back(), 0, [&] { erase(cells.back()); }))
        << "the first erase never reached the file";
    EXPECT_TRUE(ToolBarButtonEnabled(hEditor, kMenuUndo));

    for (size_t round = 0; round < std::size(ends); ++round) {
        const char* way = ends[round] == eEnd::PauseMenu ? "the pause menu" : "the close box";
        SCOPED_TRACE(std::string("test play ") + std::to_string(round + 1) + ", ended by " + way);
        HoldKeyThroughX(hEditor, "F5", "0.1");
        HWND hGame = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (hGame = editor.GameWindow()) != nullptr; }, kGameStartWithinMs))
            << "no game window";
        ASSERT_TRUE(WaitUntil([&] { return StageShown(hGame); }, kGameStartWithinMs)) << "the stage did not show";
        HoldKeyThroughX(hGame, "Right", "1");
        PumpFor(kPlayMs);
        SaveScreenshot("test_play_undo_playing");
        ASSERT_TRUE(ends[round] == eEnd::PauseMenu ? EndByPauseMenu(hGame) : EndByCloseBox(hGame))
            << "the game's window stayed";

        // At once, as a user goes back to work.
        const POINT cell = cells[round];
        ASSERT_TRUE(SavedAs(hEditor, cell, 0, [&] { erase(cell); })) << "the erase never reached the file";
        const bool bUndoOn = ToolBarButtonEnabled(hEditor, kMenuUndo);
        HoldKeyThroughX(hEditor, "ctrl+z", "0.1");
        EXPECT_TRUE(SavedAs(hEditor, cell, graphic(cell), nullptr))
            << "the erase was not undone (the undo button " << (bUndoOn ? "was on" : "was grey") << ")";
        SaveScreenshot("test_play_undo_undone");
        ASSERT_TRUE(editor.WaitForGamesToEnd()) << "the game program did not end";
    }
    EXPECT_TRUE(editor.Quit());
}

}  // namespace
