/*
 * Works out which cells the line, rectangle and fill tools cover and lays the pen on them.
 * DrawLine and TileRect save an undo step and then paint cell by cell through PaintCell. FloodFill
 * works on the active layer alone: it gathers the whole region first and writes the records
 * afterwards. FloodFillBytes makes the same search without writing, to tell what a fill would cost
 * in memory; both go through FindRegion and FillPenIndex so that the estimate follows the real
 * fill. CellEditorLayer picks the layer to edit at a cell.
 */
#include "editor/stage/ShapeTools.h"

#include <utility>

#include <algorithm>
#include <cstdlib>

#include "data/stage/StageBytes.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageTools.h"

namespace {

// x mod m in 0 .. m - 1.
int32_t Wrap(int32_t x, int32_t m)
{
    // The remainder takes the sign of x in C++, so -1 with m = 4 gives -1 and is raised to 3. m
    // must be above 0.
    const int32_t r = x % m;
    return r < 0 ? r + m : r;
}

// The working state of one search. Visited is not cleared afterwards, so each search needs a new
// grid.
struct sFillGrid {
    const cStage& Stage;
    std::vector<uint8_t> Visited;  // one per grid slot, pitch x height
    std::vector<int32_t> Pending;  // cell indexes
};

// The region of records equal to the start cell's in one layer, each cell
// once, in the order the fill takes them.
template <class V>
void FindRegion(sFillGrid& grid, const V& layer, int32_t sx, int32_t sy, std::vector<int32_t>& region)
{
    const cStage& stage = grid.Stage;
    // A reference into the layer, so the layer must not change during the search: writing pen
    // records on the way would alter what the cells are compared with.
    const auto& target = layer[static_cast<size_t>(stage.CellIndex(sx, sy))];
    auto visit = [&](int32_t x, int32_t y) {
        const int32_t c = stage.CellIndex(x, y);
        uint8_t& seen = grid.Visited[static_cast<size_t>(c)];
        // A cell is marked when it is queued, not when it is taken, so two neighbours cannot queue
        // it twice.
        if (!seen && !(layer[static_cast<size_t>(c)] != target)) {
            seen = 1;
            grid.Pending.push_back(c);
        }
    };
    visit(sx, sy);
    while (!grid.Pending.empty()) {
        const int32_t c = grid.Pending.back();
        grid.Pending.pop_back();
        region.push_back(c);
        // Undoes CellIndex: rows are 1 << m_Shift slots apart, so with a shift of 5 cell 67 is y =
        // 2, x = 3. The tests below use the stage's width, not this pitch, and so keep out the
        // unused slots at the end of a row.
        const int32_t y = c >> stage.m_Shift;
        const int32_t x = c - (y << stage.m_Shift);
        if (x > 0) {
            visit(x - 1, y);
        }
        if (x + 1 < stage.m_Width) {
            visit(x + 1, y);
        }
        if (y > 0) {
            visit(x, y - 1);
        }
        if (y + 1 < stage.m_Height) {
            visit(x, y + 1);
        }
    }
}

// The pen record of a cell of the fill laid from (sx, sy); -1 when the pen
// has none there.
template <class P>
int32_t FillPenIndex(const cStage& stage, const P& pen, int32_t c, int32_t sx, int32_t sy, int32_t penWidth,
                     int32_t penHeight)
{
    const int32_t y = c >> stage.m_Shift;
    const int32_t x = c - (y << stage.m_Shift);
    // The pen's corner lies on the start cell and repeats in all directions. With a 3 x 2 pen laid
    // from (5, 5), cell (4, 6) takes column 2 of row 1, which is record 2 + 1 * 3 = 5.
    const int32_t p = Wrap(x - sx, penWidth) + Wrap(y - sy, penHeight) * penWidth;
    return static_cast<size_t>(p) < pen.size() ? p : -1;
}

// Fills the region of records equal to the start cell's in one layer.
template <class V, class P>
int32_t FillLayer(sFillGrid& grid, V& layer, const P& pen, int32_t sx, int32_t sy, int32_t penWidth,
                  int32_t penHeight)
{
    // The region is found through the const layer: reading copies no block
    // an undo snapshot shares.
    std::vector<int32_t> region;
    FindRegion(grid, std::as_const(layer), sx, sy, region);
    for (int32_t c : region) {
        const int32_t p = FillPenIndex(grid.Stage, pen, c, sx, sy, penWidth, penHeight);
        if (p >= 0) {
            layer[static_cast<size_t>(c)] = pen[static_cast<size_t>(p)];
        }
    }
    // Counts the whole region, including cells for which the pen had no record and which were left
    // alone.
    return static_cast<int32_t>(region.size());
}

// What filling the region takes: each block it writes copied (the undo
// slot keeps the one it shares), and each cell's record replaced by the
// pen's with what that holds in place of what the cell held.
template <class V, class P>
uint64_t FillLayerBytes(sFillGrid& grid, const V& layer, const P& pen, int32_t sx, int32_t sy, int32_t penWidth,
                        int32_t penHeight)
{
    std::vector<int32_t> region;
    FindRegion(grid, layer, sx, sy, region);
    const auto blocks = layer.Share();
    std::vector<uint8_t> touched(blocks.size());
    // Signed, because pen records may hold less than those they replace; a total below zero is
    // returned as 0.
    int64_t bytes = 0;
    for (int32_t c : region) {
        const size_t b = static_cast<size_t>(c) >> V::kBlockShift;
        // A block is copied once however many of its cells are written, so only the first cell in
        // it adds its size.
        if (!touched[b]) {
            touched[b] = 1;
            bytes += static_cast<int64_t>(BlockBytes(*blocks[b]));
        }
        const int32_t p = FillPenIndex(grid.Stage, pen, c, sx, sy, penWidth, penHeight);
        if (p >= 0) {
            bytes += static_cast<int64_t>(HeldBytes(pen[static_cast<size_t>(p)])) -
                     static_cast<int64_t>(HeldBytes(layer[static_cast<size_t>(c)]));
        }
    }
    return bytes > 0 ? static_cast<uint64_t>(bytes) : 0;
}

// A graphic number of 0 means an empty cell. Any layer value other than block or character is read
// as the item layer.
bool Occupied(const cStage& stage, int32_t cell, int32_t layer)
{
    const size_t c = static_cast<size_t>(cell);
    switch (layer) {
    case kLayerBlock:
        return stage.m_BlockLayer[c].m_GraphicNo != 0;
    case kLayerChara:
        return stage.m_CharaLayer[c].m_GraphicNo != 0;
    default:
        return stage.m_ItemLayer[c].m_GraphicNo != 0;
    }
}

}  // namespace

// Moves the point ten small steps along a Bresenham line, each 0.1 * speed on the longer axis, and
// returns true as soon as it is in the target cell. The error term spreads out the steps of the
// shorter axis: for 4 across and 1 down it starts at 2, and y moves on passes 2, 6 and 10, which
// makes 0.3 against 1.0 for x at speed 1.
bool StepToward(double& x, double& y, int32_t tx, int32_t ty, double speed)
{
    const int32_t dx = tx - static_cast<int32_t>(x);
    const int32_t dy = ty - static_cast<int32_t>(y);
    const double stepX = dx >= 0 ? 0.1 * speed : -0.1 * speed;
    const double stepY = dy >= 0 ? 0.1 * speed : -0.1 * speed;
    const bool bXLeads = std::abs(dy) < std::abs(dx);
    const int32_t lead = bXLeads ? std::abs(dx) : std::abs(dy);
    const int32_t other = bXLeads ? std::abs(dy) : std::abs(dx);
    double& leading = bXLeads ? x : y;
    double& following = bXLeads ? y : x;
    const double leadStep = bXLeads ? stepX : stepY;
    const double followStep = bXLeads ? stepY : stepX;
    int32_t error = lead >> 1;
    for (int32_t i = 0; i < 10; ++i) {
        error += other;
        if (error >= lead) {
            following += followStep;
            error -= lead;
        }
        leading += leadStep;
        // Tested after each small step, so that the point stops in the target cell and does not
        // run past it.
        if (static_cast<int32_t>(x) == tx && static_cast<int32_t>(y) == ty) {
            return true;
        }
    }
    return false;
}

std::vector<sLineCell> LineCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth)
{
    std::vector<sLineCell> cells;
    // Starts from the middle of the cell, as the cast to int drops the fraction to get the cell
    // back.
    double fx = x0 + 0.5;
    double fy = y0 + 0.5;
    int32_t column = 0;
    bool bArrived = false;
    for (int32_t i = 0; i < kMaxLineCells; ++i) {
        cells.push_back({static_cast<int32_t>(fx), static_cast<int32_t>(fy), column});
        // Tested after the cell is added, so the end cell is part of the line. The loop's limit
        // ends a line that is too long before it arrives.
        if (bArrived) {
            break;
        }
        bArrived = StepToward(fx, fy, x1, y1, 1.0);
        // The pen's columns repeat along the line: 0, 1, 2, 0 for a width of 3. A width of 0 stays
        // on column 0 and avoids a division by zero.
        column = penWidth > 0 ? (column + 1) % penWidth : 0;
    }
    return cells;
}

sCellRect CellRectBetween(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    // Both corners are included and may come in either order: 5 and 2 give a start of 2 and a size
    // of 4.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}

int32_t TilePenIndex(const sCellRect& rect, int32_t x, int32_t y, int32_t penWidth, int32_t penHeight)
{
    return Wrap(y - rect.Top, penHeight) * penWidth + Wrap(x - rect.Left, penWidth);
}

void PushUndoForTool(sStageDocument& doc, bool bAllLayers)
{
    // Each layer has its own bit in the mask, so layer 2 gives 4.
    PushUndo(doc, bAllLayers ? kUndoAllLayers : 1 << doc.Current.m_ActiveLayer);
}

void DrawLine(sStageDocument& doc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool bAllLayers)
{
    PushUndoForTool(doc, bAllLayers);
    const cStage& stage = doc.Stage;
    for (const sLineCell& cell : LineCells(x0, y0, x1, y1, doc.Current.m_PenWidth)) {
        // Cells off the stage are passed over here and not in LineCells, so the pen columns keep
        // their rhythm where the line comes back in.
        if (cell.X >= 0 && cell.Y >= 0 && cell.X < stage.m_Width && cell.Y < stage.m_Height) {
            PaintCell(doc, stage.CellIndex(cell.X, cell.Y), cell.PenColumn, bAllLayers);
        }
    }
}

void TileRect(sStageDocument& doc, const sCellRect& rect, bool bAllLayers)
{
    PushUndoForTool(doc, bAllLayers);
    const cStage& stage = doc.Stage;
    // At least 1, as Wrap divides by these.
    const int32_t penWidth = std::max(1, doc.Current.m_PenWidth);
    const int32_t penHeight = std::max(1, doc.Current.m_PenHeight);
    for (int32_t y = std::max(0, rect.Top); y < rect.Top + rect.Height && y < stage.m_Height; ++y) {
        for (int32_t x = std::max(0, rect.Left); x < rect.Left + rect.Width && x < stage.m_Width; ++x) {
            // The pattern is counted from the rectangle's own corner even where that is off the
            // stage: with Left at -1 and a pen 3 wide, stage column 0 gets pen column 1.
            PaintCell(doc, stage.CellIndex(x, y), TilePenIndex(rect, x, y, penWidth, penHeight), bAllLayers);
        }
    }
}

int32_t FloodFill(sStageDocument& doc, int32_t x, int32_t y)
{
    cStage& stage = doc.Stage;
    cCurrentStage& current = doc.Current;
    // Leaves before PushUndo, so a click outside the stage adds no undo step.
    if (x < 0 || y < 0 || x >= stage.m_Width || y >= stage.m_Height) {
        return 0;
    }
    const int32_t layer = current.m_ActiveLayer;
    PushUndo(doc, 1 << layer);
    sFillGrid grid{stage, std::vector<uint8_t>(static_cast<size_t>(stage.CellCount())), {}};
    const int32_t w = std::max(1, current.m_PenWidth);
    const int32_t h = std::max(1, current.m_PenHeight);
    switch (layer) {
    case kLayerBlock:
        return FillLayer(grid, stage.m_BlockLayer, current.m_PenBlocks, x, y, w, h);
    case kLayerChara: {
        const int32_t filled = FillLayer(grid, stage.m_CharaLayer, current.m_PenCharas, x, y, w, h);
        // Runs once the whole region is written; the count returned was taken before it.
        stage.KeepOnePlayer();
        return filled;
    }
    default:
        return FillLayer(grid, stage.m_ItemLayer, current.m_PenItems, x, y, w, h);
    }
}

uint64_t FloodFillBytes(const sStageDocument& doc, int32_t x, int32_t y)
{
    const cStage& stage = doc.Stage;
    const cCurrentStage& current = doc.Current;
    if (x < 0 || y < 0 || x >= stage.m_Width || y >= stage.m_Height) {
        return 0;
    }
    sFillGrid grid{stage, std::vector<uint8_t>(static_cast<size_t>(stage.CellCount())), {}};
    const int32_t w = std::max(1, current.m_PenWidth);
    const int32_t h = std::max(1, current.m_PenHeight);
    switch (current.m_ActiveLayer) {
    case kLayerBlock:
        return FillLayerBytes(grid, stage.m_BlockLayer, current.m_PenBlocks, x, y, w, h);
    case kLayerChara:
        return FillLayerBytes(grid, stage.m_CharaLayer, current.m_PenCharas, x, y, w, h);
    default:
        return FillLayerBytes(grid, stage.m_ItemLayer, current.m_PenItems, x, y, w, h);
    }
}

int32_t CellEditorLayer(const cStage& stage, int32_t x, int32_t y, int32_t activeLayer)
{
    // The active layer's number picks the row, and the first occupied layer in that row wins. In
    // the last row an item goes before a character, and a block comes last.
    static const int32_t kOrder[kLayerCount][kLayerCount] = {
        {kLayerBlock, kLayerChara, kLayerItem},
        {kLayerChara, kLayerItem, kLayerBlock},
        {kLayerItem, kLayerChara, kLayerBlock},
    };
    if (x < 0 || y < 0 || x >= stage.m_Width || y >= stage.m_Height || activeLayer < 0 || activeLayer >= kLayerCount) {
        return -1;
    }
    const int32_t cell = stage.CellIndex(x, y);
    for (int32_t layer : kOrder[activeLayer]) {
        if (Occupied(stage, cell, layer)) {
            return layer;
        }
    }
    return -1;
}
