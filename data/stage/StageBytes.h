#pragma once
// The memory the cells of a stage really take: each block of a layer (its
// shared pointer's count, the vector, the records) and what the records
// hold on the heap (RecordBytes.h). What an undo slot or a copy of a layer
// costs is counted from the blocks it holds.

#include <cstdint>
#include <memory>

#include "data/records/RecordBytes.h"
#include "data/stage/Stage.h"

template <class T>
uint64_t BlockBytes(const std::vector<T>& block)
{
    // make_shared: the count and the vector object in one allocation.
    uint64_t bytes = sizeof(std::vector<T>) + 2 * sizeof(void*) + 2 * kHeapBlockOverhead +
                     block.capacity() * sizeof(T);
    for (const T& record : block) {
        bytes += HeldBytes(record);
    }
    return bytes;
}

template <class T>
uint64_t BlocksBytes(const typename cCellLayer<T>::tShared& blocks)
{
    uint64_t bytes = blocks.capacity() * sizeof(blocks[0]);
    for (const auto& block : blocks) {
        bytes += block ? BlockBytes(*block) : 0;
    }
    return bytes;
}

template <class T>
uint64_t LayerBytes(const cCellLayer<T>& layer)
{
    uint64_t bytes = 0;
    layer.ForEachBlock([&bytes](const std::vector<T>& block) { bytes += BlockBytes(block); });
    return bytes;
}

// The three layers of the stage.
inline uint64_t StageCellBytes(const cStage& stage)
{
    return LayerBytes(stage.m_BlockLayer) + LayerBytes(stage.m_CharaLayer) + LayerBytes(stage.m_ItemLayer);
}
