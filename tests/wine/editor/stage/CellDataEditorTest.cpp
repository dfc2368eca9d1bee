// Editor.exe on the bundled project: the data editor of a placed block
// opened from the stage view, with the "パラメーターの編集" tool and with a
// right-button double-click, and closed again.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>

#include "support/win32/Screenshot.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kStageName[] = "World1-1.stg4_533";
constexpr WPARAM kToolEditCmd = 40087;

class CellDataEditorTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        cStage stage;
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(m_Dir.File("data\\stg4\\" + std::string(kStageName))));
        int32_t left = 0, top = 0;
        const sCellPick pick = PickCells(stage, left, top);
        ASSERT_GE(pick.SourceX, 0);
        m_Column = pick.SourceX - left;
        m_Row = pick.SourceY - top;
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
    }
    void TearDown() override { m_Editor.Close(); }

    // The block data window is open with the stage editor disabled; Cancel
    // closes it and gives the stage editor back.
    void CancelBlockWindow(const char* shot)
    {
        HWND hSheet = m_Editor.WaitForBox("ブロックデータ");
        ASSERT_TRUE(hSheet);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) == FALSE; }));
        Sleep(700);
        SaveScreenshot(shot);
        PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        // The editor's message loop destroys a closed sheet on its next
        // message.
        EXPECT_TRUE(WaitUntil([&] {
            PostMessageW(m_hEditor, WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        }));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) != FALSE; }));
    }

    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    int32_t m_Column = 0, m_Row = 0;
};

TEST_F(CellDataEditorTest, TheEditToolOpensThePlacedBlocksData)
{
    PostMessageW(m_hEditor, WM_COMMAND, kToolEditCmd, 0);
    m_Editor.LeftClick(m_Column, m_Row);
    CancelBlockWindow("editor_cell_block_tool");
}

TEST_F(CellDataEditorTest, ARightDoubleClickOpensThePlacedBlocksData)
{
    m_Editor.RightDoubleClick(m_Column, m_Row);
    CancelBlockWindow("editor_cell_block_rdblclk");
}

}  // namespace
