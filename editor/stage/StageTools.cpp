/*
 * Turns mouse positions into stage cells and copies records between the layers and the pen, which
 * holds one list per layer, row by row. A pen stroke goes through StrokePen, which looks for a
 * change, takes the stroke's one undo snapshot and then stamps through StampPen and PaintCell;
 * those two record no undo themselves. ApplyAreaKey takes its own snapshot before it erases, turns
 * or cuts the area being picked. Areas and pens may reach past the right or bottom edge of the
 * stage, where the loops leave cells out.
 */
#include "editor/stage/StageTools.h"

#include <algorithm>
#include <cstdlib>

#include "editor/stage/StageCommands.h"

namespace {

bool OnLayer(const sStageDocument& doc, int32_t layer, bool bAllLayers)
{
    return bAllLayers || doc.Current.m_ActiveLayer == layer;
}

// The pen is made aside and takes the old one's place only when whole: an
// area too large for memory leaves the pen as it was.
template <class V, class L>
void PickInto(V& pen, const L& layer, const cStage& stage, int32_t left, int32_t top, int32_t width, int32_t height)
{
    V picked(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t i = 0; i < height; ++i) {
        for (int32_t j = 0; j < width; ++j) {
            const int32_t x = left + j;
            const int32_t y = top + i;
            // Cells past the right or bottom edge keep the default record, so the pen stays a full
            // rectangle and j + i * width holds: in a pen 3 wide, column 1 of row 2 is record 7.
            // There is no test for negative cells because PickArea has already raised left and top
            // to 0.
            if (x < stage.m_Width && y < stage.m_Height) {
                picked[static_cast<size_t>(j + i * width)] = layer[static_cast<size_t>(stage.CellIndex(x, y))];
            }
        }
    }
    pen.swap(picked);
}

// Direction group of a character's inheritance flags.
constexpr size_t kCharaDirectionGroup = 5;

// Counted in cells, not pixels. The size may reach beyond the stage; ForEachCell cuts it off.
struct sArea {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The corner is the smaller coordinate of the two cells, so the drag may run in any direction:
// from column 7 to column 4, Left is 4. The size is the pen's and is not worked out from the two
// cells.
sArea PickedArea(const cCurrentStage& current, const sMapCursor& cursor)
{
    return {std::max(0, std::min(current.m_PickStartX, cursor.CellX)),
            std::max(0, std::min(current.m_PickStartY, cursor.CellY)), current.m_PenWidth, current.m_PenHeight};
}

// Only the right and bottom edges are checked, so Left and Top must not be negative; PickedArea
// sees to that.
template <class F>
void ForEachCell(const cStage& stage, const sArea& area, F f)
{
    for (int32_t y = area.Top; y < area.Top + area.Height && y < stage.m_Height; ++y) {
        for (int32_t x = area.Left; x < area.Left + area.Width && x < stage.m_Width; ++x) {
            f(static_cast<size_t>(stage.CellIndex(x, y)));
        }
    }
}

void EraseArea(sStageDocument& doc, const sArea& area, bool bAllLayers)
{
    cStage& stage = doc.Stage;
    // One index serves all three layers, as they share the same cell layout.
    ForEachCell(stage, area, [&](size_t c) {
        if (OnLayer(doc, kLayerBlock, bAllLayers)) {
            stage.m_BlockLayer[c].Reset();
        }
        if (OnLayer(doc, kLayerChara, bAllLayers)) {
            stage.m_CharaLayer[c].Reset();
        }
        if (OnLayer(doc, kLayerItem, bAllLayers)) {
            stage.m_ItemLayer[c].Reset();
        }
    });
}

void ReverseArea(sStageDocument& doc, const sArea& area, bool bAllLayers)
{
    if (!OnLayer(doc, kLayerChara, bAllLayers)) {
        return;
    }
    cStage& stage = doc.Stage;
    ForEachCell(stage, area, [&](size_t c) {
        cEdChara& chara = stage.m_CharaLayer[c];
        // The cast to const picks the reading form of the index operator on a record that is not
        // const. A set flag means the direction is inherited, so the character's own one is left
        // alone.
        if (!static_cast<const cInheritFlags&>(chara.m_bbInherit)[kCharaDirectionGroup]) {
            chara.m_FaceRight ^= 1;
        }
    });
}

}  // namespace

void UpdateMapCursor(sMapCursor& cursor, const cStage& stage, const sStageView& view, int32_t px, int32_t py)
{
    // Besides having no cell to point at, an empty view would give std::clamp below an upper bound
    // under its lower one, which is undefined.
    if (view.Width <= 0 || view.Height <= 0 || stage.m_Width <= 0 || stage.m_Height <= 0) {
        return;
    }
    if (px >= 0 && px < view.Width && py >= 0 && py < view.Height) {
        // With the view's left column at 10, a mouse at pixel 100 is over view column 3: the cell
        // is 13 and its left edge is at pixel 96.
        const int32_t cx = px / kCellPixels;
        const int32_t cy = py / kCellPixels;
        // Over blank space beyond a small stage the cursor stays on its last cell.
        if (view.Left + cx < stage.m_Width && view.Top + cy < stage.m_Height) {
            cursor = {view.Left + cx, view.Top + cy, cx * kCellPixels, cy * kCellPixels};
        }
        return;
    }
    // In a view 640 wide, 700 becomes 639 and so view column 19, while -5 becomes 0.
    px = std::clamp(px, 0, view.Width - 1);
    py = std::clamp(py, 0, view.Height - 1);
    cursor.CellX = std::min(view.Left + px / kCellPixels, stage.m_Width - 1);
    cursor.CellY = std::min(view.Top + py / kCellPixels, stage.m_Height - 1);
    cursor.PixelX = px / kCellPixels * kCellPixels;
    cursor.PixelY = py / kCellPixels * kCellPixels;
}

void PaintCell(sStageDocument& doc, int32_t cell, int32_t penIndex, bool bAllLayers)
{
    cStage& stage = doc.Stage;
    const cCurrentStage& current = doc.Current;
    if (!stage.IsCellIndex(cell) || penIndex < 0) {
        return;
    }
    const size_t p = static_cast<size_t>(penIndex);
    const size_t c = static_cast<size_t>(cell);
    // The pen lists can differ in length, since a pick on one layer refills only that layer's
    // list. Each is therefore checked against p by itself.
    if (OnLayer(doc, kLayerBlock, bAllLayers) && p < current.m_PenBlocks.size()) {
        stage.m_BlockLayer[c] = current.m_PenBlocks[p];
    }
    if (OnLayer(doc, kLayerChara, bAllLayers) && p < current.m_PenCharas.size()) {
        // A plain assignment would get round the rule of one player, which PutChara keeps.
        stage.PutChara(cell, current.m_PenCharas[p]);
    }
    if (OnLayer(doc, kLayerItem, bAllLayers) && p < current.m_PenItems.size()) {
        stage.m_ItemLayer[c] = current.m_PenItems[p];
    }
}

void StampPen(sStageDocument& doc, int32_t x, int32_t y, bool bAllLayers)
{
    const cStage& stage = doc.Stage;
    const int32_t width = doc.Current.m_PenWidth;
    const int32_t height = doc.Current.m_PenHeight;
    // Negative x or y is not caught by these loops; StrokePen turns it away before calling.
    for (int32_t i = 0; i < height && y + i < stage.m_Height; ++i) {
        for (int32_t j = 0; j < width && x + j < stage.m_Width; ++j) {
            PaintCell(doc, stage.CellIndex(x + j, y + i), j + i * width, bAllLayers);
        }
    }
}

namespace {

template <class L, class V>
bool LayerDiffers(const L& layer, const V& pen, size_t cell, size_t penIndex)
{
    // A record past the pen's end counts as no difference, because PaintCell would not write it
    // either.
    return penIndex < pen.size() && layer[cell] != pen[penIndex];
}

// Whether stamping the pen at (x, y) would change any cell.
bool PenChangesCells(const sStageDocument& doc, int32_t x, int32_t y, bool bAllLayers)
{
    const cStage& stage = doc.Stage;
    const cCurrentStage& current = doc.Current;
    const int32_t width = current.m_PenWidth;
    // Visits the same cells with the same pen index as StampPen. The two must stay alike, or a
    // stroke could change cells without a snapshot.
    for (int32_t i = 0; i < current.m_PenHeight && y + i < stage.m_Height; ++i) {
        for (int32_t j = 0; j < width && x + j < stage.m_Width; ++j) {
            const int32_t cell = stage.CellIndex(x + j, y + i);
            if (!stage.IsCellIndex(cell)) {
                continue;
            }
            const size_t c = static_cast<size_t>(cell);
            const size_t p = static_cast<size_t>(j + i * width);
            if ((OnLayer(doc, kLayerBlock, bAllLayers) && LayerDiffers(stage.m_BlockLayer, current.m_PenBlocks, c, p)) ||
                (OnLayer(doc, kLayerChara, bAllLayers) && LayerDiffers(stage.m_CharaLayer, current.m_PenCharas, c, p)) ||
                (OnLayer(doc, kLayerItem, bAllLayers) && LayerDiffers(stage.m_ItemLayer, current.m_PenItems, c, p))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void BeginPenStroke(sStageDocument& doc)
{
    doc.Current.m_bStroking = true;
    doc.Current.m_bStrokeRecorded = false;
}

void EndPenStroke(sStageDocument& doc)
{
    doc.Current.m_bStroking = false;
}

bool StrokePen(sStageDocument& doc, int32_t x, int32_t y, bool bAllLayers)
{
    cCurrentStage& current = doc.Current;
    if (!current.m_bStroking || x < 0 || y < 0 || !PenChangesCells(doc, x, y, bAllLayers)) {
        return false;
    }
    // The snapshot has to come before the stamp, or it would hold the changed cells. Later stamps
    // of the stroke add no step, so one undo takes the whole stroke back. All layers are kept
    // because bAllLayers may differ from one call to the next.
    if (!current.m_bStrokeRecorded) {
        PushUndo(doc, kUndoAllLayers);
        current.m_bStrokeRecorded = true;
    }
    StampPen(doc, x, y, bAllLayers);
    return true;
}

void PickArea(sStageDocument& doc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool bAllLayers)
{
    const cStage& stage = doc.Stage;
    cCurrentStage& current = doc.Current;
    const int32_t left = std::max(0, std::min(x0, x1));
    const int32_t top = std::max(0, std::min(y0, y1));
    // Both corner cells belong to the area, hence the 1: columns 4 to 7 make a width of 4.
    const int32_t width = std::abs(x1 - x0) + 1;
    const int32_t height = std::abs(y1 - y0) + 1;
    current.m_PenWidth = width;
    current.m_PenHeight = height;
    if (OnLayer(doc, kLayerBlock, bAllLayers)) {
        PickInto(current.m_PenBlocks, stage.m_BlockLayer, stage, left, top, width, height);
    }
    if (OnLayer(doc, kLayerChara, bAllLayers)) {
        PickInto(current.m_PenCharas, stage.m_CharaLayer, stage, left, top, width, height);
    }
    if (OnLayer(doc, kLayerItem, bAllLayers)) {
        PickInto(current.m_PenItems, stage.m_ItemLayer, stage, left, top, width, height);
    }
}

bool ApplyAreaKey(sStageDocument& doc, const sMapCursor& cursor, eAreaKey key, bool bAllLayers)
{
    cCurrentStage& current = doc.Current;
    if (!current.m_bPicking || current.m_DragShape != kDragAreaPick) {
        return false;
    }
    // The layers are a bit mask: active layer 2 gives 4. The snapshot comes before any key changes
    // a cell.
    PushUndo(doc, bAllLayers ? kUndoAllLayers : 1 << current.m_ActiveLayer);
    const sArea area = PickedArea(current, cursor);
    switch (key) {
    case eAreaKey::Erase:
        EraseArea(doc, area, bAllLayers);
        break;
    case eAreaKey::Reverse:
        ReverseArea(doc, area, bAllLayers);
        break;
    case eAreaKey::Cut:
        // The pick must come before the erase, or the pen would get empty cells. It also sets the
        // pen's size, so the area is worked out again for the erase instead of using the one from
        // above.
        PickArea(doc, current.m_PickStartX, current.m_PickStartY, cursor.CellX, cursor.CellY, bAllLayers);
        EraseArea(doc, PickedArea(current, cursor), bAllLayers);
        current.SetTool(current.m_Tool);
        // After a cut, further area keys do nothing until a new pick begins; erase and reverse
        // leave the pick going.
        current.m_bPicking = false;
        break;
    }
    return true;
}
