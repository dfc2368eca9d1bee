#pragma once
// The undo and redo history of a stage's three placement layers. A slot
// holds copies of the occupied cells of the layers it was taken of (cells
// with graphic number 0 are empty and only their emptiness is restored), so
// a slot costs the stage's occupied cells and nothing for empty ones, and
// the slots exist only once taken. Undo takes the current state of the
// layers into the redo ring before it restores; redo does the reverse. The
// two rings together never hold more slots than the depth.

#include <cstdint>
#include <deque>
#include <vector>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"

class cStage;

// Layers of a slot.
enum : int32_t { kUndoBlocks = 1, kUndoCharas = 2, kUndoItems = 4, kUndoAllLayers = 7 };

// The bit of layer 0 (block), 1 (character) or 2 (item).
int32_t UndoLayerBit(int32_t layer);

// Bytes a slot of every cell of a grid occupied in all three layers takes:
// the records and their cell indexes (not the lists records may hold).
uint64_t UndoSnapshotSize(int32_t pitch, int32_t height);
// The depth that fits into freeMemory for a grid: the wanted depth, or
// lowered so that depth + 1 slots fit (the slots of both rings and the one
// being taken), 0 when not even that one fits.
int32_t FittingUndoDepth(int32_t depth, int32_t pitch, int32_t height, uint64_t freeMemory);

template <class R>
struct sLayerSnapshot {
    std::vector<int32_t> Cells;  // ascending
    std::vector<R> Records;
};

struct sUndoSlot {
    int32_t Flags = 0;
    sLayerSnapshot<cEdBlock> Blocks;
    sLayerSnapshot<cEdChara> Charas;
    sLayerSnapshot<cEdItem> Items;
};

class cUndoHistory {
public:
    // Empties the history and makes it take slots of the grid of pitch x
    // height cells, at most depth of them. The depth is lowered to what
    // freeMemory holds (FittingUndoDepth); the depth kept is returned and
    // the caller stores it in the stage. Depth 0 keeps no history.
    int32_t Build(int32_t depth, int32_t pitch, int32_t height, uint64_t freeMemory);
    // Empties both rings and releases their memory; until the next Build
    // the history takes no slots.
    void Free();

    // Takes the flagged layers of the stage as the newest undo slot (the
    // oldest goes when the depth is reached) and empties the redo ring.
    void Push(int32_t flags, const cStage& stage);
    // Restores the newest undo slot into the stage (re-applying the
    // inheritance of the restored cells), keeping the layers it replaces
    // for redo. False when there was nothing to undo.
    bool Undo(cStage& stage);
    bool Redo(cStage& stage);

    int32_t UndoCount() const { return static_cast<int32_t>(m_Undo.size()); }
    int32_t RedoCount() const { return static_cast<int32_t>(m_Redo.size()); }
    int32_t Depth() const { return m_Depth; }
    bool IsBuilt() const { return m_bBuilt; }

private:
    bool Fits(const cStage& stage) const;
    void Take(std::deque<sUndoSlot>& ring, int32_t flags, const cStage& stage);
    bool Step(std::deque<sUndoSlot>& from, std::deque<sUndoSlot>& to, cStage& stage);

    std::deque<sUndoSlot> m_Undo;  // front: newest
    std::deque<sUndoSlot> m_Redo;
    int32_t m_Depth = 0;
    int32_t m_Pitch = 0;
    int32_t m_Height = 0;
    bool m_bBuilt = false;
};
