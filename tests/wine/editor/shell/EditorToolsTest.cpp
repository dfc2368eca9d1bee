// The stage editor's line, rectangle and fill tools driven with the mouse
// (SendInput through EditorProcess.h) on the bundled project: what the
// saved stage holds is what the same tools make of a copy of the stage
// here, and undo takes the fill back.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/stage/PaletteIds.h"
#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageTools.h"
#include "support/OwnedStageDocument.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

// Cells of the three layers that differ between the stage in the file and
// the expected one (-1 when the file can't be read).
int32_t CellsDiffering(const std::string& path, const cStage& expected)
{
    cStage stage;
    if (stage.Load(path) != eLoadResult::Loaded || stage.m_Width != expected.m_Width ||
        stage.m_Height != expected.m_Height) {
        return -1;
    }
    int32_t differing = 0;
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            const size_t c = static_cast<size_t>(stage.CellIndex(x, y));
            if (stage.m_BlockLayer[c] != expected.m_BlockLayer[c] || stage.m_CharaLayer[c] != expected.m_CharaLayer[c] ||
                stage.m_ItemLayer[c] != expected.m_ItemLayer[c]) {
                ++differing;
            }
        }
    }
    return differing;
}

class EditorToolsTest : public cEditorProjectTest {
protected:
    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }

    // What the editor is expected to hold.
    sOwnedStageDocument m_Expected;
    cStage& m_Stage = m_Expected.Stage;
    sStageDocument& m_Doc = m_Expected.Doc;
};

TEST_F(EditorToolsTest, TheLineRectangleAndFillDrawWhatTheToolsMakeOfTheStage)
{
    ASSERT_EQ(eLoadResult::Loaded, m_Stage.Load(StagePath()));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(m_Stage, left, top);
    ASSERT_GE(pick.SourceX, 0);
    ASSERT_GE(pick.TargetX, 0);

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);

    // The pen: one block picked with the right button.
    editor.RightDrag(pick.SourceX - left, pick.SourceY - top, pick.SourceX - left, pick.SourceY - top);
    PickArea(m_Doc, pick.SourceX, pick.SourceY, pick.SourceX, pick.SourceY, false);

    PostMessageW(hEditor, WM_COMMAND, kBtnLine, 0);
    editor.LeftDrag(1, 2, 9, 5);
    DrawLine(m_Doc, left + 1, top + 2, left + 9, top + 5, false);
    SaveScreenshot("editor_tool_line");

    PostMessageW(hEditor, WM_COMMAND, kBtnRect, 0);
    editor.LeftDrag(15, 10, 12, 12);
    TileRect(m_Doc, CellRectBetween(left + 15, top + 10, left + 12, top + 12), false);
    SaveScreenshot("editor_tool_rect");
    const cStage beforeFill = m_Stage;

    PostMessageW(hEditor, WM_COMMAND, kBtnFill, 0);
    editor.LeftClick(pick.TargetX - left, pick.TargetY - top);
    EXPECT_GT(FloodFill(m_Doc, pick.TargetX, pick.TargetY), 1);
    SaveScreenshot("editor_tool_fill");

    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return CellsDiffering(StagePath(), m_Stage) == 0; }))
        << CellsDiffering(StagePath(), m_Stage) << " cells differ";

    editor.Keys({VK_CONTROL, 'Z'});
    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return CellsDiffering(StagePath(), beforeFill) == 0; }))
        << CellsDiffering(StagePath(), beforeFill) << " cells differ after the undo";
    SaveScreenshot("editor_tool_fill_undone");

    editor.Close();
    HWND hBox = editor.WaitForBox("終了確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(editor.WaitExit(10000));
}

// Mouse input the user gives faster than the editor takes it: the events
// are queued at once, and the editor handles them once they are all there
// (the buttons are then as the last of them left them).
void QueueMouse(std::initializer_list<std::pair<DWORD, POINT>> events)
{
    SendMouseAtOnce(events);
    PumpFor(500);
}

// The pen picked from a block of the stage; each test then clicks with it.
class PenClickTest : public EditorToolsTest {
protected:
    void SetUp() override
    {
        EditorToolsTest::SetUp();
        ASSERT_EQ(eLoadResult::Loaded, m_Stage.Load(StagePath()));
        m_Pick = PickCells(m_Stage, m_Left, m_Top);
        ASSERT_GE(m_Pick.SourceX, 0);
        ASSERT_GE(m_Pick.TargetX, 0);
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
        m_Editor.RightDrag(m_Pick.SourceX - m_Left, m_Pick.SourceY - m_Top, m_Pick.SourceX - m_Left,
                           m_Pick.SourceY - m_Top);
        SetForegroundWindow(m_hEditor);
        PumpFor(200);
    }
    void TearDown() override { m_Editor.Quit(); }

    POINT CellPoint(int32_t x, int32_t y) const
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(m_hEditor, kStageViewId), &rc);
        return {rc.left + (x - m_Left) * 32 + 16, rc.top + (y - m_Top) * 32 + 16};
    }
    int16_t BlockInFile(int32_t x, int32_t y) const { return ::BlockInFile(StagePath(), x, y); }
    bool UndoEnabled() const { return ToolBarButtonEnabled(m_hEditor, kMenuUndo); }

    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    sCellPick m_Pick;
    int32_t m_Left = 0;
    int32_t m_Top = 0;
};

// The press is taken only after a move that came before it: the move
// places nothing, and undo takes the stroke back whole.
TEST_F(PenClickTest, UndoTakesBackAStrokeWhoseInputCameAtOnce)
{
    const POINT target = CellPoint(m_Pick.TargetX, m_Pick.TargetY);
    QueueMouse({{0, target}, {MOUSEEVENTF_LEFTDOWN, target}});
    QueueMouse({{MOUSEEVENTF_LEFTUP, target}});
    m_Editor.Keys({VK_CONTROL, 'Z'});
    m_Editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(m_Pick.TargetX, m_Pick.TargetY) == 0; }))
        << BlockInFile(m_Pick.TargetX, m_Pick.TargetY);
}

// A press and release handled after both happened still place the pen.
TEST_F(PenClickTest, AQuickClickPlacesThePen)
{
    const POINT target = CellPoint(m_Pick.TargetX, m_Pick.TargetY);
    QueueMouse({{0, target}, {MOUSEEVENTF_LEFTDOWN, target}, {MOUSEEVENTF_LEFTUP, target}});
    m_Editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(m_Pick.TargetX, m_Pick.TargetY) == m_Pick.Graphic; }))
        << BlockInFile(m_Pick.TargetX, m_Pick.TargetY);
}

// The pen clicked onto the block it was picked from changes nothing: no
// step to undo, nothing to save.
TEST_F(PenClickTest, AClickThatChangesNothingRecordsNothing)
{
    const POINT source = CellPoint(m_Pick.SourceX, m_Pick.SourceY);
    QueueMouse({{0, source}, {MOUSEEVENTF_LEFTDOWN, source}, {MOUSEEVENTF_LEFTUP, source}});
    EXPECT_FALSE(UndoEnabled());
    PostMessageW(m_hEditor, WM_CLOSE, 0, 0);
    EXPECT_EQ(nullptr, m_Editor.WaitForBox("保存確認", 3000));
}

}  // namespace
