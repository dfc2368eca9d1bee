// The blocks of a stage layer: what an undo snapshot shares and what a
// write copies, and the layer's vector operations across block boundaries.

#include <gtest/gtest.h>

#include "data/stage/Stage.h"

namespace {

constexpr size_t kBlock = cItemLayer::kBlockSize;

// Blocks two snapshots hold in common.
size_t SharedBlocks(const cItemLayer::tShared& a, const cItemLayer::tShared& b)
{
    // Blocks are compared by identity at the same position, not by content: two layers with equal
    // cells still count 0 if each holds blocks of its own.
    size_t shared = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        shared += a[i] == b[i] ? 1 : 0;
    }
    return shared;
}

TEST(CellLayerTest, AWriteAfterASnapshotCopiesOnlyItsBlockAndLeavesTheSnapshotAsItWas)
{
    // Four full blocks and a tail of 10 cells make the five blocks expected below. Cell kBlock + 3
    // is cell 3 of block 1.
    cItemLayer layer(4 * kBlock + 10);
    layer[kBlock + 3].m_GraphicNo = 1;
    const cItemLayer::tShared before = layer.Share();
    ASSERT_EQ(5u, before.size());
    const cItemLayer& readOnly = layer;
    EXPECT_EQ(1, readOnly[kBlock + 3].m_GraphicNo);
    EXPECT_EQ(5u, SharedBlocks(before, layer.Share())) << "reading copies nothing";

    layer[kBlock + 3].m_GraphicNo = 2;
    // The write before this one already gave the layer its own block 1, so this one copies nothing
    // more: 5 - 1 = 4 blocks stay common.
    layer[kBlock + 4].m_GraphicNo = 3;
    EXPECT_EQ(4u, SharedBlocks(before, layer.Share())) << "one block copied, once";
    EXPECT_EQ(1, (*before[1])[3].m_GraphicNo);

    // Taking the snapshot back gives its cells and names the changed block.
    std::vector<size_t> changed;
    // The callback gets the first cell of a changed block and the cell after its last one. Only
    // block 1 differs, so one call is expected.
    ASSERT_TRUE(layer.Adopt(before, [&](size_t first, size_t last) {
        changed.push_back(first);
        changed.push_back(last);
    }));
    EXPECT_EQ((std::vector<size_t>{kBlock, 2 * kBlock}), changed);
    EXPECT_EQ(1, readOnly[kBlock + 3].m_GraphicNo);
    EXPECT_EQ(0, readOnly[kBlock + 4].m_GraphicNo);
    EXPECT_FALSE(layer.Adopt(cItemLayer(kBlock).Share(), [](size_t, size_t) {})) << "another size";
}

TEST(CellLayerTest, ResizingKeepsTheCellsAcrossBlocksAndCopiesAreWhole)
{
    // One cell short of a full block, so growing has to fill up block 0 before it adds blocks.
    cItemLayer layer(kBlock - 1);
    layer[kBlock - 2].m_GraphicNo = 7;
    layer.resize(3 * kBlock + 1);
    ASSERT_EQ(3 * kBlock + 1, layer.size());
    EXPECT_EQ(7, layer[kBlock - 2].m_GraphicNo);
    EXPECT_EQ(0, layer[3 * kBlock].m_GraphicNo);
    layer[2 * kBlock].m_GraphicNo = 8;
    layer.resize(2 * kBlock + 1);
    EXPECT_EQ(8, layer[2 * kBlock].m_GraphicNo);

    cItemLayer copy = layer;
    const cItemLayer::tShared shared = layer.Share();
    copy[kBlock - 2].m_GraphicNo = 9;
    EXPECT_EQ(7, layer[kBlock - 2].m_GraphicNo);
    // Unlike Share, a copy has no block in common with its source, even though only block 0 of it
    // was written.
    EXPECT_EQ(0u, SharedBlocks(shared, copy.Share()));
    EXPECT_TRUE(copy != layer);

    int32_t occupied = 0;
    for (const cEdItem& item : layer) {
        occupied += item.m_GraphicNo != 0 ? 1 : 0;
    }
    EXPECT_EQ(2, occupied);
    layer.assign(5, cEdItem());
    EXPECT_EQ(5u, layer.size());
    EXPECT_EQ(0, layer[0].m_GraphicNo);
}

}  // namespace
