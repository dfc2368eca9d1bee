#pragma once
// The undo and redo history of a stage's three placement layers. A slot
// holds the blocks of cells of the layers it was taken of, shared with the
// stage and with the other slots (cCellLayer): taking one copies nothing,
// and a block is copied only when the stage is written after the slot was
// taken, so a slot costs the blocks an edit wrote (a whole layer for a
// fill, clear or palette change that touches every block). Undo takes the
// current state of the layers into the redo ring before it restores; redo
// does the reverse. The two rings together never hold more slots than the
// depth.
//
// A pointer or reference into a layer of the stage must be taken again
// after Push, Undo and Redo before anything is written through it.

#include <cstdint>
#include <deque>
#include <vector>

#include "data/stage/Stage.h"

// Layers of a slot.
enum : int32_t { kUndoBlocks = 1, kUndoCharas = 2, kUndoItems = 4, kUndoAllLayers = 7 };

// The bit of layer 0 (block), 1 (character) or 2 (item).
int32_t UndoLayerBit(int32_t layer);

// Bytes the cells of a grid take in all three layers, records alone (not
// what they hold): the least a stage of that size costs.
uint64_t UndoSnapshotSize(int32_t pitch, int32_t height);
// Bytes a slot of the stage takes at most: every block of its three layers
// copied, with what the records hold (a character's flows and the rest),
// as the stage holds them now.
uint64_t UndoSlotBytes(const cStage& stage);
// The depth that fits into freeMemory for slots of slotBytes: the wanted
// depth, or lowered so that depth + 1 slots fit (the slots of both rings
// and the one being taken), 0 when not even that one fits.
int32_t FittingUndoDepth(int32_t depth, uint64_t slotBytes, uint64_t freeMemory);

struct sUndoSlot {
    int32_t Flags = 0;
    cBlockLayer::tShared Blocks;
    cCharaLayer::tShared Charas;
    cItemLayer::tShared Items;
};

class cUndoHistory {
public:
    // Empties the history and makes it take slots of the stage's grid, at
    // most depth of them. The depth is lowered to what freeMemory holds of
    // slots of the stage as it is (FittingUndoDepth, UndoSlotBytes); the
    // depth kept is returned and the caller stores it in the stage. Depth 0
    // keeps no history.
    int32_t Build(int32_t depth, const cStage& stage, uint64_t freeMemory);
    // Empties both rings and releases their memory; until the next Build
    // the history takes no slots.
    void Free();

    // Takes the flagged layers of the stage as the newest undo slot (the
    // oldest goes when the depth is reached) and empties the redo ring.
    void Push(int32_t flags, const cStage& stage);
    // Restores the newest undo slot into the stage (re-applying the
    // inheritance of the occupied cells of the blocks it puts back), keeping
    // the layers it replaces for redo. False when there was nothing to undo.
    bool Undo(cStage& stage);
    bool Redo(cStage& stage);
    // Lets go of the oldest step (of the undo ring, else of the redo ring)
    // to make room; returns the bytes that frees (the blocks no one else
    // holds), 0 when the history was empty.
    uint64_t DropOldest();
    bool IsEmpty() const { return m_Undo.empty() && m_Redo.empty(); }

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
