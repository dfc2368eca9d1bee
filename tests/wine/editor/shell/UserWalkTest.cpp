// A new user's walk through Editor.exe on a copy of the bundled project, by
// real mouse and keys only: a block drawn with each tool and the last three
// strokes undone, a computer character placed and a wait added to its
// second flow through its sheet, the stage saved and test-played in the
// game, the editor moved, ended and started again. The suites move the
// mouse, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/stage/Stage.h"
#include "framework/win32/WideText.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ChildProcess.h"
#include "support/TestFiles.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

enum { kPenTool = 0, kLineTool = 1, kRectTool = 2, kFillTool = 3 };

RECT WindowRectOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// A visible palette window of the editor (each holds the tool buttons).
HWND PaletteWindow(DWORD pid)
{
    return FindVisibleWindow([&](HWND hWnd, DWORD windowPid, const std::wstring&) {
        wchar_t text[64] = {};
        GetWindowTextW(hWnd, text, 64);
        return windowPid == pid && WideToCp932(text).find("パレット") != std::string::npos &&
               FindWindowExW(hWnd, nullptr, L"ToolbarWindow32", nullptr) != nullptr;
    });
}

size_t DistinctColours(const sScreenShot& shot)
{
    std::vector<COLORREF> colours;
    for (int32_t y = 0; y < shot.Height; y += 4) {
        for (int32_t x = 0; x < shot.Width; x += 4) {
            colours.push_back(shot.At(x, y));
        }
    }
    std::sort(colours.begin(), colours.end());
    return static_cast<size_t>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

class UserWalkTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(ComputerCharacterInView(StagePath(), m_CharaColumn, m_CharaRow));
        ASSERT_EQ(eLoadResult::Loaded, m_Original.Load(StagePath()));
        m_Pick = PickCells(m_Original, m_Left, m_Top);
        ASSERT_GE(m_Pick.SourceX, 0);
        ASSERT_GE(m_Pick.TargetX, 0);
        // The character goes to an empty cell of the view away from the pen's.
        for (int32_t y = 3; y < 14 && m_PlaceColumn < 0; ++y) {
            for (int32_t x = 1; x < 19 && m_PlaceColumn < 0; ++x) {
                if (IsEmptyCell(m_Original, m_Left + x, m_Top + y) &&
                    (m_Left + x != m_Pick.TargetX || m_Top + y != m_Pick.TargetY)) {
                    m_PlaceColumn = x;
                    m_PlaceRow = y;
                }
            }
        }
        ASSERT_GE(m_PlaceColumn, 0);
    }
    void TearDown() override { m_Editor.Quit(); }

    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }
    void Tool(int index) { ClickToolButton(PaletteWindow(m_Editor.ProcessId()), index); }

    // The placed character's sheet turned to its flow page, flows made its
    // own; the page, or null.
    HWND PlacedCharacterFlows(HWND& hSheet)
    {
        m_Editor.RightDoubleClick(m_PlaceColumn, m_PlaceRow);
        hSheet = m_Editor.WaitForBox("キャラデータ");
        HWND hPage = hSheet ? TurnToPage(hSheet, 3) : nullptr;
        if (hPage && IsDlgButtonChecked(hPage, kIdFlowInherit) == BST_CHECKED) {
            ClickItem(hPage, kIdFlowInherit);
        }
        return hPage && GetDlgItem(hPage, kIdFlowList) ? hPage : nullptr;
    }

    // The saved stage: the blocks as at the start but for the pen's one,
    // the character placed with a wait at the end of its second flow.
    bool SavedAsWalked() const
    {
        cStage saved;
        if (saved.Load(StagePath()) != eLoadResult::Loaded || saved.CellCount() != m_Original.CellCount()) {
            return false;
        }
        const size_t target = static_cast<size_t>(saved.CellIndex(m_Pick.TargetX, m_Pick.TargetY));
        for (size_t c = 0; c < static_cast<size_t>(saved.CellCount()); ++c) {
            const int16_t expected = c == target ? m_Pick.Graphic : m_Original.m_BlockLayer[c].m_GraphicNo;
            if (saved.m_BlockLayer[c].m_GraphicNo != expected) {
                return false;
            }
        }
        const cEdChara& source = m_Original.m_CharaLayer[static_cast<size_t>(
            saved.CellIndex(m_Left + m_CharaColumn, m_Top + m_CharaRow))];
        const cEdChara& placed =
            saved.m_CharaLayer[static_cast<size_t>(saved.CellIndex(m_Left + m_PlaceColumn, m_Top + m_PlaceRow))];
        return placed.m_GraphicNo == source.m_GraphicNo && placed.m_FlowList.size() >= 2 &&
               placed.m_FlowList[1].m_CmdList.size() == source.m_FlowList[1].m_CmdList.size() + 1 &&
               placed.m_FlowList[1].m_CmdList.back().m_Kind == kWaitKind;
    }

    cEditorProcess m_Editor;
    cStage m_Original;
    sCellPick m_Pick;
    int32_t m_Left = 0, m_Top = 0;
    int32_t m_CharaColumn = -1, m_CharaRow = -1;
    int32_t m_PlaceColumn = -1, m_PlaceRow = -1;
};

TEST_F(UserWalkTest, DrawsUndoesPlacesEditsSavesPlaysAndFindsItAllAgain)
{
    // The game program itself plays the test.
    ASSERT_TRUE(CopyFileW(Cp932ToWide(MQ_GAME_EXE).c_str(), Cp932ToWide(m_Dir.File("Game.exe")).c_str(), FALSE));
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    ASSERT_TRUE(WaitUntil([&] { return PaletteWindow(m_Editor.ProcessId()) != nullptr; }));

    // The stage keeps one step unless told more: five, in its options.
    PostMessageW(hEditor, WM_COMMAND, kMenuStageOptions, 0);
    HWND hOptions = m_Editor.WaitForBox("ステージオプション");
    ASSERT_TRUE(hOptions);
    ClickItem(hOptions, kIdOptionDepth);
    KeysTo(hOptions, {VK_END});
    KeysTo(hOptions, {VK_BACK});
    KeysTo(hOptions, {VK_BACK});
    KeysTo(hOptions, {'5'});
    ClickItem(hOptions, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hOptions); }));

    // A block into the pen, then a stroke of each tool.
    const int32_t tx = m_Pick.TargetX - m_Left, ty = m_Pick.TargetY - m_Top;
    m_Editor.RightDrag(m_Pick.SourceX - m_Left, m_Pick.SourceY - m_Top, m_Pick.SourceX - m_Left, m_Pick.SourceY - m_Top);
    m_Editor.LeftClick(tx, ty);
    Tool(kLineTool);
    m_Editor.LeftDrag(1, 2, 9, 5);
    Tool(kRectTool);
    m_Editor.LeftDrag(15, 10, 12, 12);
    Tool(kFillTool);
    m_Editor.LeftClick(tx + 1, ty);
    SaveScreenshot("walk_drawn");
    for (int i = 0; i < 3; ++i) {
        m_Editor.Keys({VK_CONTROL, 'Z'});
    }
    SaveScreenshot("walk_undone");

    // The character layer: a computer character picked and placed.
    Tool(kPenTool);
    m_Editor.Keys({VK_SPACE});
    ASSERT_TRUE(WaitUntil([&] { return m_Editor.WaitForBox("[ステージ]キャラパレット", 100) != nullptr; }));
    m_Editor.RightDrag(m_CharaColumn, m_CharaRow, m_CharaColumn, m_CharaRow);
    m_Editor.LeftClick(m_PlaceColumn, m_PlaceRow);

    // Its second flow gets a wait through the sheet.
    HWND hSheet = nullptr;
    HWND hPage = PlacedCharacterFlows(hSheet);
    ASSERT_TRUE(hPage);
    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    const int lines = static_cast<int>(AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    ASSERT_TRUE(m_Editor.AddWaitByHand(hPage));
    ClickItem(hSheet, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));

    // Saved, and at once test-played: the game comes with the saved stage.
    m_Editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return SavedAsWalked(); }, 10000));
    m_Editor.Keys({VK_F5});
    HWND hGame = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (hGame = m_Editor.GameWindow()) != nullptr; }, kGameStartWithinMs));
    // The game draws the stage: its sky, ground, hero and what was placed.
    const auto drawn = [&] {
        RECT rc = {};
        GetClientRect(hGame, &rc);
        return DistinctColours(CaptureClient(hGame, rc.right, rc.bottom)) > 6;
    };
    EXPECT_TRUE(WaitUntil(drawn, kGameStartWithinMs));
    SaveScreenshot("walk_test_play");
    PostMessageW(hGame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(m_Editor.WaitForGamesToEnd())
        << "the game's report:\n" << ReadFileText(m_Dir.File("Report_Game.txt"));

    // Moved, ended and started again: where it was left, with the edits.
    const RECT before = WindowRectOf(hEditor);
    const POINT grip = {(before.left + before.right) / 2, before.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    DragOnScreen(hEditor, grip, {grip.x + 60, grip.y + 40});
    const RECT moved = WindowRectOf(hEditor);
    ASSERT_NE(before.left, moved.left);
    ASSERT_TRUE(m_Editor.Quit());
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    const RECT again = WindowRectOf(hEditor);
    EXPECT_EQ(moved.left, again.left);
    EXPECT_EQ(moved.top, again.top);
    m_Editor.Keys({VK_SPACE});
    hPage = PlacedCharacterFlows(hSheet);
    ASSERT_TRUE(hPage);
    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    SaveScreenshot("walk_reopened");
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdFlowCommandList, lines - 1).find("ウエイト"))
        << ListLine(hPage, kIdFlowCommandList, lines - 1);
    ClickItem(hSheet, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
}

}  // namespace
