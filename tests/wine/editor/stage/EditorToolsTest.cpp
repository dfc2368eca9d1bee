// The stage editor's line, rectangle and fill tools driven with the mouse
// (SendInput through EditorProcess.h) on the bundled project: what the
// saved stage holds is what the same tools make of a copy of the stage
// here, and undo takes the fill back.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageTools.h"
#include "support/OwnedStageDocument.h"
#include "support/win32/Screenshot.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

enum : WPARAM { kToolLineCmd = 40045, kToolRectCmd = 40046, kToolFillCmd = 40047 };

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

    PostMessageW(hEditor, WM_COMMAND, kToolLineCmd, 0);
    editor.LeftDrag(1, 2, 9, 5);
    DrawLine(m_Doc, left + 1, top + 2, left + 9, top + 5, false);
    SaveScreenshot("editor_tool_line");

    PostMessageW(hEditor, WM_COMMAND, kToolRectCmd, 0);
    editor.LeftDrag(15, 10, 12, 12);
    TileRect(m_Doc, CellRectBetween(left + 15, top + 10, left + 12, top + 12), false);
    SaveScreenshot("editor_tool_rect");
    const cStage beforeFill = m_Stage;

    PostMessageW(hEditor, WM_COMMAND, kToolFillCmd, 0);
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

}  // namespace
