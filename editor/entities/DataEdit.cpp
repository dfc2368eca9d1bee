#include "editor/entities/DataEdit.h"

sDataEditorMemory& DataEditorMemory()
{
    static sDataEditorMemory s_Memory;
    return s_Memory;
}

namespace {

template <class V>
bool IsOccupied(const V& layer, int32_t cell)
{
    return cell >= 0 && static_cast<size_t>(cell) < layer.size() && layer[static_cast<size_t>(cell)].m_GraphicNo != 0;
}

bool IsLayerOccupied(const cStage& stage, int32_t layer, int32_t cell)
{
    switch (layer) {
    case kLayerBlock:
        return IsOccupied(stage.m_BlockLayer, cell);
    case kLayerChara:
        return IsOccupied(stage.m_CharaLayer, cell);
    case kLayerItem:
        return IsOccupied(stage.m_ItemLayer, cell);
    default:
        return false;
    }
}

}  // namespace

int32_t FindCellEditorLayer(const cStage& stage, int32_t x, int32_t y, int32_t activeLayer)
{
    if (x < 0 || y < 0 || x >= stage.m_Width || y >= stage.m_Height) {
        return -1;
    }
    // The active layer first, then the others in this order.
    static const int32_t kOrder[kLayerCount][kLayerCount] = {
        {kLayerBlock, kLayerChara, kLayerItem},
        {kLayerChara, kLayerItem, kLayerBlock},
        {kLayerItem, kLayerChara, kLayerBlock},
    };
    if (activeLayer < 0 || activeLayer >= kLayerCount) {
        return -1;
    }
    const int32_t cell = stage.CellIndex(x, y);
    for (int32_t layer : kOrder[activeLayer]) {
        if (IsLayerOccupied(stage, layer, cell)) {
            return layer;
        }
    }
    return -1;
}

int32_t BeginCellEdit(sStageDocument& doc, int32_t x, int32_t y)
{
    cCurrentStage& current = doc.Current;
    const int32_t layer = FindCellEditorLayer(doc.Stage, x, y, current.m_ActiveLayer);
    if (layer < 0) {
        return -1;
    }
    if (layer != current.m_ActiveLayer) {
        current.SwitchLayerTemporarily(layer);
    }
    const int32_t cell = doc.Stage.CellIndex(x, y);
    current.m_EditContext = kEditPlaced;
    switch (layer) {
    case kLayerBlock:
        current.m_pEditBlock = &doc.Stage.m_BlockLayer.At(cell);
        break;
    case kLayerChara:
        current.m_pEditChara = &doc.Stage.m_CharaLayer.At(cell);
        break;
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
