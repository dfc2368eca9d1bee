/*
 * Opens an editor on a placed record by pointing the stage's editing state at the cell, and makes
 * sure a character has a flow to show.
 */
#include "editor/entities/DataEdit.h"

#include "editor/stage/ShapeTools.h"

int32_t FindCellEditorLayer(const cStage& stage, int32_t x, int32_t y, int32_t activeLayer)
{
    return CellEditorLayer(stage, x, y, activeLayer);
}

int32_t BeginCellEdit(sStageDocument& doc, int32_t x, int32_t y)
{
    cCurrentStage& current = doc.Current;
    const int32_t layer = FindCellEditorLayer(doc.Stage, x, y, current.m_ActiveLayer);
    if (layer < 0) {
        return -1;
    }
    // Only a differing layer is switched, so editing on the active layer leaves the layer state
    // alone.
    if (layer != current.m_ActiveLayer) {
        current.SwitchLayerTemporarily(layer);
    }
    const int32_t cell = doc.Stage.CellIndex(x, y);
    current.m_EditContext = kEditPlaced;
    current.m_EditCell = cell;
    switch (layer) {
    case kLayerBlock:
        current.m_pEditBlock = &doc.Stage.m_BlockLayer.At(cell);
        break;
    case kLayerChara:
        current.m_pEditChara = &doc.Stage.m_CharaLayer.At(cell);
        break;
    // Layer -1 has already returned, which leaves the item layer here.
    default:
        current.m_pEditItem = &doc.Stage.m_ItemLayer.At(cell);
        break;
    }
    return layer;
}

bool GiveFirstFlow(cEdChara& chara)
{
    if (!chara.m_FlowList.empty()) {
        return false;
    }
    chara.m_FlowList.push_back(cEdFlow());
    return true;
}
