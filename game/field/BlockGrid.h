#pragma once
// The block grid of the running stage: the stage's block layer copied into a
// grid with the play field's margin of 10 cells on every side, rows of a
// power-of-two pitch (at least width + 20 cells), so cell (column, row) is
// column + (row << shift). Each cell holds a copy of a block record and its
// appearance latch.

#include <cstdint>
#include <vector>

#include "data/records/EdBlock.h"
#include "framework/CheckedVector.h"

// Hit kinds of a cell for an object (cEdBlock::m_HitType): the larger the
// more solid.
enum : int32_t { kHitNone = 0, kHitSolid = 1, kHitDeadly = 2 };

struct sBlockCell {
    cEdBlock Block;
    // Set once the appearance conditions were found to hold; consulted only
    // for blocks whose conditions are checked once. 0 whenever a block is put
    // into the cell.
    uint8_t Latch = 0;

    // A cell whose picture number is 0 holds no block.
    bool HasBlock() const { return Block.m_GraphicNo != 0; }
};

// A cell without a block: no picture, hit kind 0, no summon lock.
sBlockCell EmptyBlockCell();

class cBlockGrid {
public:
    // An empty grid for a stage of the given size in cells; every cell empty
    // (no picture, hit kind 0, no summon lock). False when the grid cannot
    // be allocated (the grid is then empty).
    bool Build(int32_t stageWidth, int32_t stageHeight);
    void Clear();

    int32_t Index(int32_t column, int32_t row) const { return column + (row << m_Shift); }
    bool IsIndex(int64_t index) const { return index >= 0 && index < static_cast<int64_t>(m_Cells.size()); }
    // Checked access: an index outside the grid is reported and cell 0 used.
    // A cell taken for writing has its hit facts asked of it until Refresh.
    sBlockCell& At(int32_t index)
    {
        if (IsIndex(index)) {
            m_Hits[static_cast<size_t>(index)] = kAskTheCell;
        }
        return m_Cells.At(index);
    }
    const sBlockCell& At(int32_t index) const { return m_Cells.At(index); }
    // The cell for its appearance latch, the one part of it written without
    // At (the latch is no hit fact).
    sBlockCell& LatchCell(int32_t index) { return m_Cells.At(index); }
    int32_t CellCount() const { return static_cast<int32_t>(m_Cells.size()); }

    // What the collision tests ask of a cell many times a sub-step: the hit
    // type (low byte) and the faction let through (high byte) of a cell
    // without appearance conditions; kAskTheCell for a cell with conditions,
    // one taken for writing since its last refresh, or an index outside the
    // grid.
    static constexpr uint16_t kAskTheCell = 0xFFFF;
    uint16_t HitFacts(int32_t index) const
    {
        // As many facts as cells: one unsigned comparison checks the index.
        const auto at = static_cast<size_t>(static_cast<uint32_t>(index));
        return at < m_Hits.size() ? m_Hits[at] : kAskTheCell;
    }
    // Takes the cell's hit facts again once it has been written.
    void Refresh(int32_t index);

    int32_t m_Pitch = 0;   // cells per row, a power of two
    int32_t m_Shift = 0;   // log2 of the pitch
    int32_t m_Width = 0;   // stage width + 20
    int32_t m_Height = 0;  // stage height + 20

private:
    cCheckedVector<sBlockCell> m_Cells;
    std::vector<uint16_t> m_Hits;
};

// log2 of the grid's row pitch for a stage width: the bit length of
// (width + 19), so the pitch is the smallest power of two above width + 19.
int32_t GridPitchShift(int32_t stageWidth);
