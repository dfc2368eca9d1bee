/*
 * Resets the edit state and switches layers, tools and the right-click mode. SelectLayer,
 * SwitchLayerTemporarily and NextLayer all go through SetActiveLayer, which parks the selection
 * index and pen size of the old layer in m_LayerStates, fetches those of the new one and tells the
 * view. A change of layer or right-click mode also empties the palette clipboard.
 */
#include "editor/stage/CurrentStage.h"

namespace {

template <class V>
void ResetPen(V& pen)
{
    pen.clear();
    pen.resize(1);
}

}  // namespace

void cCurrentStage::ResetEditState()
{
    m_FilePath.clear();
    m_bModified = false;
    m_bPaletteModified = false;
    m_bWorldMapModified = false;
    m_ActiveLayer = m_ChosenLayer = kLayerBlock;
    m_Tool = m_DragShape = kToolPen;
    m_RightClickMode = 0;
    m_EditFromStage = 0;
    m_EditIndex = 0;
    m_EditContext = 0;
    m_EditCell = -1;
    m_PickStartX = m_PickStartY = -1;
    m_PenWidth = m_PenHeight = 1;
    m_bPicking = false;
    m_bStroking = m_bStrokeRecorded = false;
    m_pEditBlock = nullptr;
    m_pEditChara = nullptr;
    m_pEditItem = nullptr;
    ResetSelection();
    ResetPen(m_PenBlocks);
    ResetPen(m_PenCharas);
    ResetPen(m_PenItems);
}

void cCurrentStage::SetActiveLayer(int32_t layer)
{
    if (layer >= 0 && layer < kLayerCount) {
        if (layer != m_ActiveLayer) {
            // Saving must come first: both calls use the same three live members, and loading
            // overwrites them.
            SaveLayerState(m_ActiveLayer);
            LoadLayerState(layer);
        }
        m_ActiveLayer = layer;
        // Setting the same tool again recomputes the drag shape, so an area pick's value 5 gives
        // way to, say, 3 for kToolEdit.
        SetTool(m_Tool);
        if (m_pView) {
            m_pView->OnActiveLayerChanged(layer);
        }
    }
    ResetSelection();
}

void cCurrentStage::SelectLayer(int32_t layer)
{
    m_ChosenLayer = layer;
    SetActiveLayer(layer);
}

void cCurrentStage::SwitchLayerTemporarily(int32_t layer)
{
    // Taken before the call below, which overwrites m_ActiveLayer.
    m_ChosenLayer = m_ActiveLayer;
    SetActiveLayer(layer);
}

void cCurrentStage::NextLayer()
{
    // Counts from the active layer, so a temporarily active one is the starting point: 0, 1, 2,
    // then 0.
    SelectLayer(m_ActiveLayer >= kLayerItem ? kLayerBlock : m_ActiveLayer + 1);
}

void cCurrentStage::SetTool(int32_t tool)
{
    m_Tool = tool;
    m_DragShape = tool == kToolEdit ? kToolFill : tool;
}

void cCurrentStage::SetRightClickMode(int32_t mode)
{
    m_RightClickMode = mode;
    ResetSelection();
}

void cCurrentStage::ResetSelection()
{
    m_bClipValid = false;
    m_bClipCut = false;
    m_pClipBlock.reset();
    m_pClipChara.reset();
    m_pClipItem.reset();
}

void cCurrentStage::SaveLayerState(int32_t layer)
{
    if (layer >= 0 && layer < kLayerCount) {
        m_LayerStates[layer] = {m_EditIndex, m_PenWidth, m_PenHeight};
    }
}

void cCurrentStage::LoadLayerState(int32_t layer)
{
    if (layer >= 0 && layer < kLayerCount) {
        const sLayerState& state = m_LayerStates[layer];
        m_EditIndex = state.EditIndex;
        m_PenWidth = state.PenWidth;
        m_PenHeight = state.PenHeight;
    }
}
