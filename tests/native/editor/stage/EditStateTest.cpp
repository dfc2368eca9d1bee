/*
 * Drives the edit state, the pen tools, the map cursor and the area keys by direct calls, without
 * a window. The tool tests fill cells of a 4 x 3 stage, call a function with the document and read
 * the result back from the stage and the current edit state. What a call does depends on the state
 * left by earlier ones: the pen places blocks only between the begin and end of a stroke, and an
 * area key acts only while a pick is going on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/stage/StageTools.h"
#include "FakeStageHost.h"
#include "support/ReportLogFixture.h"

namespace {

// Keeps the reported layers in order, so a test can check both which layers were announced and how
// often.
class cLayerView : public iEditStateView {
public:
    void OnActiveLayerChanged(int32_t layer) override { m_Layers.push_back(layer); }
    std::vector<int32_t> m_Layers;
};

TEST(EditStateTest, EachLayerKeepsItsSelectionAndPenSize)
{
    cCurrentStage current;
    cLayerView view;
    current.m_pView = &view;
    current.m_EditIndex = 7;
    current.m_PenWidth = 3;
    current.m_PenHeight = 2;
    current.m_bClipValid = true;
    current.m_pClipBlock = std::make_shared<cEdBlock>();
    current.SetTool(kToolFill);
    // Overwrites the shape that SetTool has just set, as if an area pick were under way when the
    // layer changes.
    current.m_DragShape = kDragAreaPick;

    current.SelectLayer(kLayerItem);
    // The item layer has not been used yet, so it shows the starting values: entry 0 and a pen one
    // cell wide. The clipboard is not kept per layer; the switch drops it.
    EXPECT_EQ(0, current.m_EditIndex);
    EXPECT_EQ(1, current.m_PenWidth);
    EXPECT_FALSE(current.m_bClipValid);
    EXPECT_EQ(nullptr, current.m_pClipBlock);
    EXPECT_EQ(kToolFill, current.m_DragShape);  // the pick ends with the switch
    current.SelectLayer(kLayerBlock);
    EXPECT_EQ(7, current.m_EditIndex);
    EXPECT_EQ(3, current.m_PenWidth);
    EXPECT_EQ(2, current.m_PenHeight);
    EXPECT_EQ((std::vector<int32_t>{kLayerItem, kLayerBlock}), view.m_Layers);

    // A temporary switch leaves m_ChosenLayer at the block layer. NextLayer then gives the item
    // layer, and after it the block layer again.
    current.SwitchLayerTemporarily(kLayerChara);
    EXPECT_EQ(kLayerBlock, current.m_ChosenLayer);
    current.NextLayer();
    EXPECT_EQ(kLayerItem, current.m_ActiveLayer);
    current.NextLayer();
    EXPECT_EQ(kLayerBlock, current.m_ActiveLayer);
    // The edit tool brings no drag shape of its own: m_DragShape keeps the fill shape set before.
    current.SetTool(kToolEdit);
    EXPECT_EQ(kToolFill, current.m_DragShape);
}

class StageToolsTest : public cReportLogTest {
protected:
    sTestDocument m_Doc;
};

TEST_F(StageToolsTest, AnAreaPickedIntoThePenIsStampedInsideTheStageOnly)
{
    cStage& stage = m_Doc.Stage;  // 4 x 3
    PutBlock(stage, 0, 0, 1);
    PutBlock(stage, 1, 0, 2);
    PutBlock(stage, 0, 1, 3);
    PutBlock(stage, 1, 1, 4);
    PutItem(stage, 0, 0, 8);
    // The corners are given bottom-right first; the pick still yields a 2 x 2 pen whose first cell
    // is the top-left one, (0,0).
    PickArea(m_Doc.Doc, 1, 1, 0, 0, false);
    EXPECT_EQ(2, m_Doc.Current.m_PenWidth);
    EXPECT_EQ(2, m_Doc.Current.m_PenHeight);
    ASSERT_EQ(4u, m_Doc.Current.m_PenBlocks.size());
    EXPECT_EQ(1u, m_Doc.Current.m_PenItems.size());  // another layer's pen stays

    // At (3,2) the pen would cover columns 3 to 4 and rows 2 to 3, but the stage ends at column 3
    // and row 2. The cells outside are skipped, and the rest is still placed.
    StampPen(m_Doc.Doc, 3, 2, false);
    EXPECT_EQ(1, BlockAt(stage, 3, 2));  // only the pen's top-left cell fits
    EXPECT_EQ(0, ItemAt(stage, 3, 2));
    // Here the whole pen fits: its bottom-right cell, block 4, lands at (2 + 1, 0 + 1) = (3,1).
    StampPen(m_Doc.Doc, 2, 0, false);
    EXPECT_EQ(1, BlockAt(stage, 2, 0));
    EXPECT_EQ(4, BlockAt(stage, 3, 1));

    PickArea(m_Doc.Doc, 0, 0, 0, 0, true);  // Shift: all layers
    StampPen(m_Doc.Doc, 2, 2, true);
    EXPECT_EQ(1, BlockAt(stage, 2, 2));
    EXPECT_EQ(8, ItemAt(stage, 2, 2));
}

// A stroke of the pen over the 4 x 3 stage with a pen of block 7.
class PenStrokeTest : public StageToolsTest {
protected:
    void SetUp() override
    {
        m_Doc.Current.m_Undo.Build(3, m_Doc.Stage, uint64_t(1) << 40);
        m_Doc.Current.m_PenBlocks[0].m_GraphicNo = 7;
    }
};

TEST_F(PenStrokeTest, OneStrokeIsOneStepThatUndoesToTheStateBeforeIt)
{
    // Placed after SetUp has built the undo, so the undo below must return to the stage as it was
    // when the stroke began, not as it was at Build.
    PutBlock(m_Doc.Stage, 1, 1, 2);
    BeginPenStroke(m_Doc.Doc);
    // StrokePen returns whether it changed a cell. The third call finds block 7 already there and
    // returns false, which does not end the stroke.
    EXPECT_TRUE(StrokePen(m_Doc.Doc, 1, 1, false));
    EXPECT_TRUE(StrokePen(m_Doc.Doc, 2, 1, false));
    EXPECT_FALSE(StrokePen(m_Doc.Doc, 2, 1, false));  // already block 7
    EndPenStroke(m_Doc.Doc);
    EXPECT_EQ(7, BlockAt(m_Doc.Stage, 2, 1));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(1, m_Doc.Current.m_Undo.UndoCount());

    // One undo takes back both cells of the stroke: (1,1) returns to 2 and (2,1) to empty.
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    EXPECT_EQ(2, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 1));
}

TEST_F(PenStrokeTest, AStrokeThatChangesNothingRecordsNothing)
{
    // The cell already holds the pen's block, so the stroke ends without a difference and must
    // leave neither an undo step nor the modified mark.
    PutBlock(m_Doc.Stage, 0, 0, 7);
    BeginPenStroke(m_Doc.Doc);
    EXPECT_FALSE(StrokePen(m_Doc.Doc, 0, 0, false));
    EndPenStroke(m_Doc.Doc);
    EXPECT_EQ(0, m_Doc.Current.m_Undo.UndoCount());
    EXPECT_FALSE(m_Doc.Current.m_bModified);
}

TEST_F(PenStrokeTest, ThePenPlacesNothingOutsideAStroke)
{
    EXPECT_FALSE(StrokePen(m_Doc.Doc, 1, 1, false));  // the button went down elsewhere
    // An empty stroke closes again at once; it records no step, and the pen is refused afterwards
    // just as before it.
    BeginPenStroke(m_Doc.Doc);
    EndPenStroke(m_Doc.Doc);
    EXPECT_FALSE(StrokePen(m_Doc.Doc, 1, 1, false));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_EQ(0, m_Doc.Current.m_Undo.UndoCount());
}

TEST_F(StageToolsTest, TheCursorFollowsTheMouseOverTheStageAndClampsDuringADrag)
{
    cStage& stage = m_Doc.Stage;
    // The view starts at column 1, so x = 40 gives 40 / 32 = 1, plus 1 = column 2, and y = 33
    // gives row 1. The pixel position is relative to the view: (2 - 1) * 32 = 32.
    const sStageView view{1, 0, 96, 64};
    sMapCursor cursor;
    UpdateMapCursor(cursor, stage, view, 40, 33);
    EXPECT_EQ(2, cursor.CellX);
    EXPECT_EQ(1, cursor.CellY);
    EXPECT_EQ(32, cursor.PixelX);
    UpdateMapCursor(cursor, stage, view, 95, 10);  // column 4 lies beyond the stage
    EXPECT_EQ(3, cursor.CellX);
    EXPECT_EQ(0, cursor.CellY);
    // 500 / 32 = 15, plus 1, would be column 16, and -20 lies above row 0. The cursor stays at the
    // last column and the first row, with PixelX = (3 - 1) * 32 = 64.
    UpdateMapCursor(cursor, stage, view, 500, -20);
    EXPECT_EQ(3, cursor.CellX);
    EXPECT_EQ(0, cursor.CellY);
    EXPECT_EQ(64, cursor.PixelX);
}

// Q, R and D during a right-button pick over the 2 x 2 area from (1,0) to
// (2,1) of the 4 x 3 stage.
class AreaKeyTest : public StageToolsTest {
protected:
    void SetUp() override
    {
        PutBlock(m_Doc.Stage, 1, 0, 1);
        PutBlock(m_Doc.Stage, 2, 1, 2);
        PutBlock(m_Doc.Stage, 3, 1, 3);  // outside the area
        PutChara(m_Doc.Stage, 1, 1, 5);
        PutChara(m_Doc.Stage, 2, 0, 6);
        // Sets all the inherit flags of the character at (2,0), its direction among them, so
        // Reverse must leave it alone.
        m_Doc.Stage.m_CharaLayer[static_cast<size_t>(m_Doc.Stage.CellIndex(2, 0))].m_bbInherit.assign(37, 1);
        m_Doc.Current.m_Undo.Build(2, m_Doc.Stage, uint64_t(1) << 40);
        // The pick starts at the bottom-right corner and m_Cursor stands at the top-left one, so
        // the keys must put the corners in order themselves.
        m_Doc.Current.m_PickStartX = 2;
        m_Doc.Current.m_PickStartY = 1;
        m_Doc.Current.m_PenWidth = 2;
        m_Doc.Current.m_PenHeight = 2;
        m_Doc.Current.m_DragShape = kDragAreaPick;
        m_Doc.Current.m_bPicking = true;
    }

    bool Press(eAreaKey key, bool bAllLayers = false) { return ApplyAreaKey(m_Doc.Doc, m_Cursor, key, bAllLayers); }

    uint8_t FaceRight(int32_t x, int32_t y) const
    {
        return m_Doc.Stage.m_CharaLayer[static_cast<size_t>(m_Doc.Stage.CellIndex(x, y))].m_FaceRight;
    }

    sMapCursor m_Cursor{1, 0, 32, 0};
};

TEST_F(AreaKeyTest, EraseEmptiesTheActiveLayerOfTheAreaAndCanBeUndone)
{
    ASSERT_TRUE(Press(eAreaKey::Erase));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 1, 0));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 1));
    EXPECT_EQ(3, BlockAt(m_Doc.Stage, 3, 1));
    EXPECT_EQ(5, CharaAt(m_Doc.Stage, 1, 1));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    // Erase leaves the pick going, which is why the second Press below still works on the same
    // area.
    EXPECT_TRUE(m_Doc.Current.m_bPicking);
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    EXPECT_EQ(1, BlockAt(m_Doc.Stage, 1, 0));

    ASSERT_TRUE(Press(eAreaKey::Erase, true));  // Shift: all layers
    EXPECT_EQ(0, CharaAt(m_Doc.Stage, 1, 1));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 1));
}

TEST_F(AreaKeyTest, ReverseTurnsTheCharactersWhoseDirectionIsTheirOwn)
{
    // The key counts as handled, and returns true, even when the active layer has nothing to turn.
    ASSERT_TRUE(Press(eAreaKey::Reverse));  // block layer active: nothing turns
    EXPECT_EQ(0, FaceRight(1, 1));
    m_Doc.Current.m_ActiveLayer = kLayerChara;
    ASSERT_TRUE(Press(eAreaKey::Reverse));
    EXPECT_EQ(1, FaceRight(1, 1));
    EXPECT_EQ(0, FaceRight(2, 0));  // inherited direction
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    EXPECT_EQ(0, FaceRight(1, 1));
}

TEST_F(AreaKeyTest, CutTakesTheAreaIntoThePenEmptiesItAndEndsThePick)
{
    // Sets the tool without touching m_DragShape, which is still the area pick; the cut has to
    // bring the shape back to the tool.
    m_Doc.Current.m_Tool = kToolRect;
    ASSERT_TRUE(Press(eAreaKey::Cut));
    ASSERT_EQ(4u, m_Doc.Current.m_PenBlocks.size());
    // The pen is stored row by row: entry 0 is cell (1,0) and entry 1 * 2 + 1 = 3 is cell (2,1).
    EXPECT_EQ(1, m_Doc.Current.m_PenBlocks[0].m_GraphicNo);
    EXPECT_EQ(2, m_Doc.Current.m_PenBlocks[3].m_GraphicNo);
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 1, 0));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 1));
    EXPECT_FALSE(m_Doc.Current.m_bPicking);
    EXPECT_EQ(kToolRect, m_Doc.Current.m_DragShape);
    EXPECT_FALSE(Press(eAreaKey::Erase));  // no pick going on
}

}  // namespace
