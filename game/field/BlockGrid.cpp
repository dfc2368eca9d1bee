/*
 * Keeps two arrays of equal length: the cells, and for each a 16-bit digest for the collision
 * tests. Build sizes both, a writable At marks the digest as unknown, and Refresh computes it
 * again after the write. Until then readers are sent to the cell itself, so a forgotten Refresh
 * costs time, not correctness.
 */
#include "game/field/BlockGrid.h"

#include <new>

namespace {

uint16_t HitFactsOf(const sBlockCell& cell)
{
    const cEdBlock& block = cell.Block;
    // Conditions may change their outcome during play, so no fixed answer is stored.
    if (!block.m_CondList.empty()) {
        return cBlockGrid::kAskTheCell;
    }
    // Hit type 1 with faction 2 gives 0x0201.
    return static_cast<uint16_t>(block.m_HitType | (static_cast<uint8_t>(block.m_NoHitFaction) << 8));
}

}  // namespace

int32_t GridPitchShift(int32_t stageWidth)
{
    // Width 44 gives 63, six bits, pitch 64, which is just width + 20; width 45 gives 64, seven
    // bits, pitch 128.
    uint32_t n = static_cast<uint32_t>(stageWidth + 19);
    int32_t bits = 0;
    while (n) {
        ++bits;
        n >>= 1;
    }
    return bits;
}

sBlockCell EmptyBlockCell()
{
    sBlockCell empty;
    empty.Block.m_GraphicNo = 0;
    empty.Block.m_HitType = 0;
    empty.Block.m_NoSummon = 0;
    return empty;
}

bool cBlockGrid::Build(int32_t stageWidth, int32_t stageHeight)
{
    Clear();
    if (stageWidth < 0 || stageHeight < 0) {
        return false;
    }
    m_Shift = GridPitchShift(stageWidth);
    m_Pitch = 1 << m_Shift;
    m_Width = stageWidth + 20;
    m_Height = stageHeight + 20;
    try {
        const sBlockCell empty = EmptyBlockCell();
        m_Cells.assign(static_cast<size_t>(m_Pitch) * static_cast<size_t>(m_Height), empty);
        m_Hits.assign(m_Cells.size(), HitFactsOf(empty));
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    return true;
}

void cBlockGrid::Refresh(int32_t index)
{
    if (IsIndex(index)) {
        m_Hits[static_cast<size_t>(index)] = HitFactsOf(m_Cells[static_cast<size_t>(index)]);
    }
}

void cBlockGrid::Clear()
{
    // Swapping with an empty vector also frees the memory, which clear() would keep.
    cCheckedVector<sBlockCell>().swap(m_Cells);
    std::vector<uint16_t>().swap(m_Hits);
    m_Pitch = m_Shift = m_Width = m_Height = 0;
}
