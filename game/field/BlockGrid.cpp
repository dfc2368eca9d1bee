#include "game/field/BlockGrid.h"

#include <new>

int32_t GridPitchShift(int32_t stageWidth)
{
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
        m_Cells.assign(static_cast<size_t>(m_Pitch) * static_cast<size_t>(m_Height), EmptyBlockCell());
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    return true;
}

void cBlockGrid::Clear()
{
    cCheckedVector<sBlockCell>().swap(m_Cells);
    m_Pitch = m_Shift = m_Width = m_Height = 0;
}
