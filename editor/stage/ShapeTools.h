#pragma once
// The left-button tools that place the pen along a shape: a line walked
// cell by cell, a rectangle tiled with the pen pattern, and a flood fill of
// the region of equal records around a cell. Each takes an undo snapshot of
// the layers it changes first, which marks the stage modified.

#include <cstdint>
#include <vector>

#include "editor/stage/StageDocument.h"

// One step of a walk from (x, y) toward the cell (tx, ty): about one cell
// along the longer axis, in tenths of speed. True once the position lies
// in the target cell.
bool StepToward(double& x, double& y, int32_t tx, int32_t ty, double speed);

// A cell of a line and the pen column it takes (only the pen's first row
// is drawn along a line).
struct sLineCell {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t PenColumn = 0;
};
constexpr int32_t kMaxLineCells = 200;
// The cells of the line from one cell to another, in order, at most
// kMaxLineCells; the pen columns cycle over the pen's width.
std::vector<sLineCell> LineCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth);

// A rectangle of cells.
struct sCellRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 1;
    int32_t Height = 1;
};
// The rectangle between two corner cells given in any order.
sCellRect CellRectBetween(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The pen record that tiles the cell (x, y) of a rectangle filled from its
// top-left cell.
int32_t TilePenIndex(const sCellRect& rect, int32_t x, int32_t y, int32_t penWidth, int32_t penHeight);

// The snapshot the line and rectangle take: all layers with bAllLayers,
// else the active layer.
void PushUndoForTool(sStageDocument& doc, bool bAllLayers);

// The pen's first row along the line, cells outside the stage left out.
void DrawLine(sStageDocument& doc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool bAllLayers);
// The rectangle tiled with the pen, clipped to the stage.
void TileRect(sStageDocument& doc, const sCellRect& rect, bool bAllLayers);

// Fills the active layer from the cell (x, y): every cell reachable through
// left, right, up and down neighbours whose record equals the start cell's
// takes the pen record of its position in the pen pattern laid from the
// start cell. On the character layer one player is kept. Works through a
// list of pending cells (no recursion), each cell once. Returns the number
// of cells filled.
int32_t FloodFill(sStageDocument& doc, int32_t x, int32_t y);
// What that fill would take beyond what the stage holds now: the blocks it
// writes copied, and the pen's records with what they hold in place of the
// filled cells' (RecordBytes.h).
uint64_t FloodFillBytes(const sStageDocument& doc, int32_t x, int32_t y);

// The layer whose data editor opens on the cell: the active one when it is
// occupied there, otherwise the first occupied one of the others (from
// block: character, item; from character: item, block; from item:
// character, block); -1 when the cell is empty on every layer.
int32_t CellEditorLayer(const cStage& stage, int32_t x, int32_t y, int32_t activeLayer);
