#pragma once
// The mouse over the stage view: the cell under the cursor, the pen
// stamped into the layers, and an area of the stage picked into the pen.
// With bAllLayers (Shift held) they act on all three layers, otherwise on
// the active one.

#include <cstdint>

#include "editor/stage/StageDocument.h"

// The part of the stage the view shows: its leftmost column and topmost
// row, and the view's size in pixels.
struct sStageView {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

constexpr int32_t kCellPixels = 32;

// The cursor from a mouse position in the view. Inside the view it moves
// only over cells of the stage; outside (a drag) the position is brought
// to the view's edge and the cell to the stage's last column or row.
void UpdateMapCursor(sMapCursor& cursor, const cStage& stage, const sStageView& view, int32_t px, int32_t py);

// Pen record penIndex into the cell of each layer whose pen is that long;
// a character goes in keeping one player.
void PaintCell(sStageDocument& doc, int32_t cell, int32_t penIndex, bool bAllLayers);
// The pen with its top-left record at (x, y); cells beyond the stage are
// left out.
void StampPen(sStageDocument& doc, int32_t x, int32_t y, bool bAllLayers);

// A stroke of the pen tool lasts from the left button's press over the
// view to its release. Its one undo snapshot (all three layers) is taken
// right before its first change; a stroke that changes no cell records no
// step and leaves the stage unmodified.
void BeginPenStroke(sStageDocument& doc);
void EndPenStroke(sStageDocument& doc);
// The pen stamped at (x, y) as part of the stroke going on (nothing
// outside one). True when a cell changed.
bool StrokePen(sStageDocument& doc, int32_t x, int32_t y, bool bAllLayers);
// The pen becomes a copy of the area between the two cells (corners in any
// order), its size the area's.
void PickArea(sStageDocument& doc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool bAllLayers);

// Keys pressed while an area is being picked with the right button: each
// takes an undo snapshot of the layers it touches first and marks the stage
// modified. The area runs from the corner of the pick's start and the
// cursor, over the pen's size, inside the stage.
enum class eAreaKey {
    Erase,    // Q: the area's cells become empty
    Reverse,  // R: its characters turn round, unless their direction is inherited
    Cut,      // D: the area goes into the pen, is emptied, and the pick ends
};
// False (nothing done) unless an area pick is going on.
bool ApplyAreaKey(sStageDocument& doc, const sMapCursor& cursor, eAreaKey key, bool bAllLayers);
