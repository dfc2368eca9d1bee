#include "editor/stage/UndoHistory.h"

#include <utility>

#include "data/stage/Stage.h"

namespace {

constexpr uint64_t kBytesPerCell =
    sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem) + 3 * sizeof(int32_t);

// The cells of a grid row by row, as the layers store them.
template <class F>
void ForEachCell(const cStage& stage, F action)
{
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            action(stage.CellIndex(x, y));
        }
    }
}

template <class R, class V>
void TakeLayer(sLayerSnapshot<R>& snapshot, const cStage& stage, const V& layer)
{
    // Counted first: the records are copied once, never moved about.
    size_t occupied = 0;
    ForEachCell(stage, [&](int32_t cell) { occupied += layer[static_cast<size_t>(cell)].m_GraphicNo != 0 ? 1 : 0; });
    snapshot.Cells.clear();
    snapshot.Records.clear();
    snapshot.Cells.reserve(occupied);
    snapshot.Records.reserve(occupied);
    ForEachCell(stage, [&](int32_t cell) {
        const R& record = layer[static_cast<size_t>(cell)];
        if (record.m_GraphicNo != 0) {
            snapshot.Cells.push_back(cell);
            snapshot.Records.push_back(record);
        }
    });
}

// The slot's cells are put back whole; every other cell of the grid only
// becomes empty. Restored cells take their inherited properties from the
// palettes as they are now.
template <class R, class V>
void RestoreLayer(sLayerSnapshot<R>& snapshot, const cStage& stage, V& layer)
{
    size_t next = 0;
    ForEachCell(stage, [&](int32_t cell) {
        R& target = layer[static_cast<size_t>(cell)];
        if (next < snapshot.Cells.size() && snapshot.Cells[next] == cell) {
            target = std::move(snapshot.Records[next]);
            target.ApplyInheritance();
            ++next;
        } else {
            target.m_GraphicNo = 0;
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

int32_t FittingUndoDepth(int32_t depth, int32_t pitch, int32_t height, uint64_t freeMemory)
{
    if (depth <= 0) {
        return 0;
    }
    const uint64_t slot = UndoSnapshotSize(pitch, height);
    if (slot == 0) {
        return depth;
    }
    const uint64_t slots = freeMemory / slot;
    if (slots >= static_cast<uint64_t>(depth) + 1) {
        return depth;
    }
    return slots == 0 ? 0 : static_cast<int32_t>(slots - 1);
}

int32_t cUndoHistory::Build(int32_t depth, int32_t pitch, int32_t height, uint64_t freeMemory)
{
    Free();
    m_Depth = FittingUndoDepth(depth, pitch, height, freeMemory);
    m_Pitch = pitch;
    m_Height = height;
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
    ForFlaggedLayers(slot, stage, [&stage](auto& snapshot, const auto& layer) { TakeLayer(snapshot, stage, layer); });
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
    ForFlaggedLayers(slot, stage, [&stage](auto& snapshot, auto& layer) { RestoreLayer(snapshot, stage, layer); });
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
