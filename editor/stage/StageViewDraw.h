#pragma once
// The stage's layers as the stage view shows them.

#include "data/stage/Stage.h"
#include "editor/stage/GraphicCell.h"
#include "editor/stage/StageTools.h"

// The block layer, then the character layer, then the item layer of the
// cells the view shows: blocks and characters full size, items at half
// size in the top-right quarter of their cell.
void PutStageLayers(iCellCanvas& canvas, const cStage& stage, const sStageView& view);
