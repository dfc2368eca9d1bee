/*
 * Draws the visible cells of the three layers onto a canvas, one whole layer after the other,
 * through a shared loop that turns view cells into pixels.
 */
#include "editor/stage/StageViewDraw.h"

namespace {

// Each occupied cell of the layer that the view shows.
template <class V, class F>
void ForViewCells(const cStage& stage, const sStageView& view, const V& layer, F put)
{
    // The <= takes in a cell cut by the view's edge: at 650 pixels wide, columns 0 to 20 are
    // drawn, the last showing 10 pixels.
    for (int32_t i = 0; i <= view.Height / kCellPixels; ++i) {
        const int32_t y = view.Top + i;
        if (y < 0 || y >= stage.m_Height) {
            continue;
        }
        for (int32_t j = 0; j <= view.Width / kCellPixels; ++j) {
            const int32_t x = view.Left + j;
            if (x < 0 || x >= stage.m_Width) {
                continue;
            }
            const auto& record = layer[static_cast<size_t>(stage.CellIndex(x, y))];
            // Graphic number 0 marks an empty cell.
            if (record.m_GraphicNo != 0) {
                put(j * kCellPixels, i * kCellPixels, record);
            }
        }
    }
}

}  // namespace

void PutStageLayers(iCellCanvas& canvas, const cStage& stage, const sStageView& view)
{
    // The order matters: later layers are put over earlier ones.
    ForViewCells(stage, view, stage.m_BlockLayer,
                 [&](int32_t x, int32_t y, const cEdBlock& block) { PutBlockGraphic(canvas, x, y, block, false); });
    ForViewCells(stage, view, stage.m_CharaLayer,
                 [&](int32_t x, int32_t y, const cEdChara& chara) { PutCharaGraphic(canvas, x, y, chara, false); });
    ForViewCells(stage, view, stage.m_ItemLayer,
                 [&](int32_t x, int32_t y, const cEdItem& item) { PutItemGraphic(canvas, x, y, item, true); });
}
