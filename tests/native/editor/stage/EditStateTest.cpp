#include <gtest/gtest.h>

#include <vector>

#include "editor/stage/StageTools.h"
#include "FakeStageHost.h"
#include "support/ReportLogFixture.h"

namespace {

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
    current.m_DragShape = kDragAreaPick;

    current.SelectLayer(kLayerItem);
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

    current.SwitchLayerTemporarily(kLayerChara);
    EXPECT_EQ(kLayerBlock, current.m_ChosenLayer);
    current.NextLayer();
    EXPECT_EQ(kLayerItem, current.m_ActiveLayer);
    current.NextLayer();
    EXPECT_EQ(kLayerBlock, current.m_ActiveLayer);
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
    PickArea(m_Doc.Doc, 1, 1, 0, 0, false);
    EXPECT_EQ(2, m_Doc.Current.m_PenWidth);
    EXPECT_EQ(2, m_Doc.Current.m_PenHeight);
    ASSERT_EQ(4u, m_Doc.Current.m_PenBlocks.size());
    EXPECT_EQ(1u, m_Doc.Current.m_PenItems.size());  // another layer's pen stays

    StampPen(m_Doc.Doc, 3, 2, false);
    EXPECT_EQ(1, BlockAt(stage, 3, 2));  // only the pen's top-left cell fits
    EXPECT_EQ(0, ItemAt(stage, 3, 2));
    StampPen(m_Doc.Doc, 2, 0, false);
    EXPECT_EQ(1, BlockAt(stage, 2, 0));
    EXPECT_EQ(4, BlockAt(stage, 3, 1));

    PickArea(m_Doc.Doc, 0, 0, 0, 0, true);  // Shift: all layers
    StampPen(m_Doc.Doc, 2, 2, true);
    EXPECT_EQ(1, BlockAt(stage, 2, 2));
    EXPECT_EQ(8, ItemAt(stage, 2, 2));
}

TEST_F(StageToolsTest, TheCursorFollowsTheMouseOverTheStageAndClampsDuringADrag)
{
    cStage& stage = m_Doc.Stage;
    const sStageView view{1, 0, 96, 64};
    sMapCursor cursor;
    UpdateMapCursor(cursor, stage, view, 40, 33);
    EXPECT_EQ(2, cursor.CellX);
    EXPECT_EQ(1, cursor.CellY);
    EXPECT_EQ(32, cursor.PixelX);
    UpdateMapCursor(cursor, stage, view, 95, 10);  // column 4 lies beyond the stage
    EXPECT_EQ(3, cursor.CellX);
    EXPECT_EQ(0, cursor.CellY);
    UpdateMapCursor(cursor, stage, view, 500, -20);
    EXPECT_EQ(3, cursor.CellX);
    EXPECT_EQ(0, cursor.CellY);
    EXPECT_EQ(64, cursor.PixelX);
}

}  // namespace
