#include "editor/stage/UndoHistory.h"

#include <utility>

#include "data/stage/StageBytes.h"

namespace {

constexpr uint64_t kBytesPerCell = sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem);

// The slot's blocks go back into the layer; the occupied cells of the
// blocks that differ from the layer's take their inherited properties from
// the palettes as they are now (the others are the layer's as it is).
template <class L>
void RestoreLayer(typename L::tShared& blocks, L& layer)
{
    layer.Adopt(std::move(blocks), [&layer](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            if (std::as_const(layer)[i].m_GraphicNo != 0) {
                layer[i].ApplyInheritance();
            }
        }
    });
}

// The flagged layers of the stage with their snapshots in a slot.
template <class Stage, class F>
void ForFlaggedLayers(sUndoSlot& slot, Stage& stage, F action)
{
    if (slot.Flags & kUndoBlocks) {
        action(slot.Blocks, stage.m_BlockLayer);
    }
    if (slot.Flags & kUndoCharas) {
        action(slot.Charas, stage.m_CharaLayer);
    }
    if (slot.Flags & kUndoItems) {
        action(slot.Items, stage.m_ItemLayer);
    }
}

}  // namespace

int32_t UndoLayerBit(int32_t layer)
{
    return layer >= 0 && layer < 3 ? 1 << layer : 0;
}

uint64_t UndoSnapshotSize(int32_t pitch, int32_t height)
{
    if (pitch <= 0 || height <= 0) {
        return 0;
    }
    return static_cast<uint64_t>(pitch) * static_cast<uint64_t>(height) * kBytesPerCell;
}

uint64_t UndoSlotBytes(const cStage& stage)
{
    return StageCellBytes(stage);
}

int32_t FittingUndoDepth(int32_t depth, uint64_t slot, uint64_t freeMemory)
{
    if (depth <= 0) {
        return 0;
    }
    if (slot == 0) {
        return depth;
    }
    const uint64_t slots = freeMemory / slot;
    if (slots >= static_cast<uint64_t>(depth) + 1) {
        return depth;
    }
    return slots == 0 ? 0 : static_cast<int32_t>(slots - 1);
}

int32_t cUndoHistory::Build(int32_t depth, const cStage& stage, uint64_t freeMemory)
{
    Free();
    m_Depth = depth > 0 ? FittingUndoDepth(depth, UndoSlotBytes(stage), freeMemory) : 0;
    m_Pitch = stage.m_Pitch;
    m_Height = stage.m_Height;
    m_bBuilt = m_Depth > 0;
    return m_Depth;
}

void cUndoHistory::Free()
{
    std::deque<sUndoSlot>().swap(m_Undo);
    std::deque<sUndoSlot>().swap(m_Redo);
    m_bBuilt = false;
}

// A stage resized since the history was built is never mixed with its
// slots (resizing rebuilds the history).
bool cUndoHistory::Fits(const cStage& stage) const
{
    const size_t cells = static_cast<size_t>(stage.CellCount());
    return m_bBuilt && stage.m_Pitch == m_Pitch && stage.m_Height == m_Height && stage.m_BlockLayer.size() == cells &&
           stage.m_CharaLayer.size() == cells && stage.m_ItemLayer.size() == cells;
}

void cUndoHistory::Take(std::deque<sUndoSlot>& ring, int32_t flags, const cStage& stage)
{
    sUndoSlot slot;
    slot.Flags = flags & kUndoAllLayers;
    ForFlaggedLayers(slot, stage, [](auto& snapshot, const auto& layer) { snapshot = layer.Share(); });
    ring.push_front(std::move(slot));
    // A push empties the redo ring and a step moves a slot from one ring to
    // the other: together they never hold more than the depth.
    if (ring.size() > static_cast<size_t>(m_Depth)) {
        ring.pop_back();
    }
}

void cUndoHistory::Push(int32_t flags, const cStage& stage)
{
    if (!Fits(stage)) {
        return;
    }
    std::deque<sUndoSlot>().swap(m_Redo);
    Take(m_Undo, flags, stage);
}

bool cUndoHistory::Step(std::deque<sUndoSlot>& from, std::deque<sUndoSlot>& to, cStage& stage)
{
    if (!Fits(stage) || from.empty()) {
        return false;
    }
    sUndoSlot slot = std::move(from.front());
    from.pop_front();
    Take(to, slot.Flags, stage);
    ForFlaggedLayers(slot, stage, [](auto& snapshot, auto& layer) { RestoreLayer(snapshot, layer); });
    return true;
}

bool cUndoHistory::Undo(cStage& stage)
{
    return Step(m_Undo, m_Redo, stage);
}

bool cUndoHistory::Redo(cStage& stage)
{
    return Step(m_Redo, m_Undo, stage);
}

namespace {

// The blocks of a snapshot that nothing but the snapshot holds.
template <class T>
uint64_t OwnBlocksBytes(const typename cCellLayer<T>::tShared& blocks)
{
    uint64_t bytes = 0;
    for (const auto& block : blocks) {
        if (block && block.use_count() == 1) {
            bytes += BlockBytes(*block);
        }
    }
    return bytes;
}

uint64_t SlotOwnBytes(const sUndoSlot& slot)
{
    return OwnBlocksBytes<cEdBlock>(slot.Blocks) + OwnBlocksBytes<cEdChara>(slot.Charas) +
           OwnBlocksBytes<cEdItem>(slot.Items);
}

}  // namespace

uint64_t cUndoHistory::DropOldest()
{
    std::deque<sUndoSlot>& ring = m_Undo.empty() ? m_Redo : m_Undo;
    if (ring.empty()) {
        return 0;
    }
    const uint64_t bytes = SlotOwnBytes(ring.back());
    ring.pop_back();
    return bytes;
}
