// Editor.exe on the bundled project: the data editor of a placed block
// opened from the stage view, with the "パラメーターの編集" tool and with a
// right-button double-click, and closed again.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/flows/FlowsIds.h"
#include "editor/stage/PaletteIds.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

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
        const sCellPick pick = PickCells(stage, m_Left, m_Top);
        ASSERT_GE(pick.SourceX, 0);
        m_Column = pick.SourceX - m_Left;
        m_Row = pick.SourceY - m_Top;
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
        SaveScreenshot(shot);
        EXPECT_TRUE(m_Editor.EndSheet(hSheet, PSBTN_CANCEL));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) != FALSE; }));
    }

    // The data window of a cell, the view scrolled right by scroll cells
    // from where it opened.
    HWND OpenCell(int32_t x, int32_t y, int32_t scroll, const char* caption)
    {
        return m_Editor.OpenCellData(x - m_Left - scroll, y - m_Top, caption);
    }

    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    int32_t m_Column = 0, m_Row = 0;
    int32_t m_Left = 0, m_Top = 0;
};

TEST_F(CellDataEditorTest, TheEditToolOpensThePlacedBlocksData)
{
    PostMessageW(m_hEditor, WM_COMMAND, kBtnEdit, 0);
    m_Editor.LeftClick(m_Column, m_Row);
    CancelBlockWindow("editor_cell_block_tool");
}

TEST_F(CellDataEditorTest, ARightDoubleClickOpensThePlacedBlocksData)
{
    m_Editor.RightDoubleClick(m_Column, m_Row);
    CancelBlockWindow("editor_cell_block_rdblclk");
}

// The flow dialogs opened from the data windows reach the rest of the
// editor: the item command "フローの変更" edits its flows on the flow page
// run as the dialog "フローデータ", and the shot dialog's "一覧" opens the
// graphic chooser, whose click sets the shot's graphic.
TEST_F(CellDataEditorTest, TheFlowDialogsOpenTheFlowPageAndTheGraphicChooser)
{
    constexpr int32_t kScroll = 10;
    constexpr int32_t kCoinX = 16, kCoinY = 9, kWalkerX = 20, kWalkerY = 11;
    PostMessageW(m_hEditor, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA * kScroll)), 0);
    PumpFor(300);

    HWND hSheet = OpenCell(kCoinX, kCoinY, kScroll, "アイテムデータ");
    ASSERT_TRUE(hSheet);
    HWND hEffects = SheetPage(hSheet, 1);
    ASSERT_TRUE(hEffects);
    const LRESULT lines = AskWindow(GetDlgItem(hEffects, kIdItemEffectList), LB_GETCOUNT);
    HWND hChooser = nullptr;
    HWND hFlowOp = m_Editor.InsertCommand(hEffects, "フローの変更", "フローの変更", hChooser);
    if (!hFlowOp) {
        SaveScreenshot("editor_item_command_missing");
    }
    ASSERT_TRUE(hFlowOp);
    PressButton(hFlowOp, kIdFlowOpFlows);  // "フローの設定"
    HWND hFlows = m_Editor.WaitForBox("フローデータ");
    ASSERT_TRUE(hFlows);
    EXPECT_FALSE(IsWindowEnabled(hFlowOp));
    PressButton(hFlows, kIdFlowInsert);  // a second flow
    EXPECT_TRUE(WaitUntil([&] { return AskWindow(GetDlgItem(hFlows, kIdFlowList), LB_GETCOUNT) == 3; }));
    SaveScreenshot("editor_item_flows_dialog");
    PressButton(hFlows, kIdOkButton);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hFlows) && IsWindowEnabled(hFlowOp) != FALSE; }));
    PressButton(hFlowOp, kIdOkButton);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hFlowOp) && !IsWindow(hChooser); }));
    EXPECT_EQ(lines + 1, AskWindow(GetDlgItem(hEffects, kIdItemEffectList), LB_GETCOUNT));
    ASSERT_TRUE(m_Editor.EndSheet(hSheet, PSBTN_CANCEL));

    hSheet = OpenCell(kWalkerX, kWalkerY, kScroll, "キャラデータ");
    ASSERT_TRUE(hSheet);
    HWND hFlowPage = SheetPage(hSheet, 3);
    ASSERT_TRUE(hFlowPage);
    HWND hShot = m_Editor.InsertCommand(hFlowPage, "ショット", "ショット", hChooser);
    ASSERT_TRUE(hShot);
    PressButton(hShot, kIdShotGraphicList);  // "一覧"
    HWND hGraphics = m_Editor.WaitForBox("グラフィック");
    ASSERT_TRUE(hGraphics);
    // It draws the sheet after each message it handles.
    PostMessageW(hGraphics, WM_MOUSEMOVE, 0, MAKELPARAM(48, 16));
    SaveScreenshot("editor_shot_graphic_chooser");
    ClickInWindow(hGraphics, {48, 16});  // column 1, row 0: cell 15
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hGraphics); }));
    EXPECT_EQ("15", ControlText(hShot, kIdShotGraphic));
    PressButton(hShot, kIdCancelButton);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hShot) && !IsWindow(hChooser); }));
    ASSERT_TRUE(m_Editor.EndSheet(hSheet, PSBTN_CANCEL));
}

}  // namespace
