// What the stage view puts where: the layers in order, only the occupied
// cells the view shows, items at half size in the top-right quarter.

#include <gtest/gtest.h>

#include <vector>

#include "editor/stage/EditorImages.h"
#include "editor/stage/StageViewDraw.h"
#include "FakeStageHost.h"

namespace {

struct sPut {
    int32_t X, Y, Image, Width, Height;
    bool operator==(const sPut&) const = default;
};

class cRecordingCanvas : public iCellCanvas {
public:
    void Put(int32_t x, int32_t y, const sGraphicBlit& blit) override
    {
        m_Puts.push_back({x + blit.X, y + blit.Y, blit.Image, blit.Width, blit.Height});
    }
    std::vector<sPut> m_Puts;
};

TEST(StageViewDrawTest, TheViewPutsBlocksCharactersThenItemsOfTheCellsItShows)
{
    sTestDocument doc;  // 4 x 3
    cStage& stage = doc.Stage;
    PutItem(stage, 1, 0, 1);
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(1, 0))].m_GraphicKind = kGraphicItem;
    PutChara(stage, 2, 1, 1);
    stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(2, 1))].m_GraphicKind = kGraphicChara;
    PutBlock(stage, 2, 1, 1);
    PutBlock(stage, 0, 0, 2);  // left of the view
    cRecordingCanvas canvas;
    PutStageLayers(canvas, stage, {1, 0, 64, 40});
    const std::vector<sPut> expected = {
        {32, 32, kImageBlock, 32, 32},
        {32, 32, kImageCharaFirst, 32, 32},
        {16, 0, kImageItemMini, 16, 16},
    };
    EXPECT_EQ(expected, canvas.m_Puts);
}

}  // namespace
