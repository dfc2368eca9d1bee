// Moving, copying and deleting ranges of palette entries.

#include <gtest/gtest.h>

#include <vector>

#include "EntityFixture.h"
#include "editor/entities/DataMove.h"

namespace {

// The order of a list of plain numbers after the operation.
std::vector<int32_t> After(int32_t count, const sDataMoveRequest& request)
{
    // Each number starts at its own index, so every expected list below reads as the former
    // positions in their new order.
    std::vector<int32_t> list;
    for (int32_t i = 0; i < count; ++i) {
        list.push_back(i);
    }
    MoveEntryRange(list, request);
    return list;
}

using L = std::vector<int32_t>;

// Target names a position in the list as it was before the operation, and the range goes in front
// of it. Moving 1-2 to 5 gives 0, 3, 4, 1, 2, 5: the pair lands before the former 5. A target
// equal to the size, 8 here, means the end.
TEST(DataMoveRangeTest, EachOperationGivesTheOrderOfItsRange)
{
    struct sCase {
        sDataMoveRequest Request;
        L Expected;
    };
    const sCase cases[] = {
        {{3, 5, 1, kDataMove}, {0, 3, 4, 5, 1, 2, 6, 7}},
        {{1, 2, 5, kDataMove}, {0, 3, 4, 1, 2, 5, 6, 7}},
        {{4, 4, 4, kDataMove}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{4, 4, 5, kDataMove}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{2, 3, 8, kDataMove}, {0, 1, 4, 5, 6, 7, 2, 3}},  // to the end
        {{2, 3, 8, kDataCopyInsert}, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3}},
        {{2, 3, 2, kDataCopyInsert}, {0, 1, 2, 3, 2, 3, 4, 5, 6, 7}},
        {{2, 4, 1, kDataDelete}, {0, 1, 5, 6, 7}},
        {{5, 3, 1, kDataMove}, {0, 1, 2, 3, 4, 5, 6, 7}},  // last below first: nothing
        {{5, 3, 1, kDataDelete}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.Expected, After(8, c.Request))
            << c.Request.First << "-" << c.Request.Last << " to " << c.Request.Target << " op " << c.Request.Operation;
    }
}

// A move onto a place inside its own range once put entries before the
// empty entry 0 (1 … 3 to 3 inserted them from index 0).
TEST(DataMoveRangeTest, AMoveIntoItsOwnRangeChangesNothing)
{
    const L unchanged = {0, 1, 2, 3, 4, 5};
    // Targets 1 and 5 are the edges: in front of the range's first entry and right behind its
    // last. Both leave the order as it was, just like the places between.
    for (int32_t target = 1; target <= 5; ++target) {
        EXPECT_EQ(unchanged, After(6, {1, 4, target, kDataMove})) << target;
    }
    EXPECT_EQ(unchanged, After(6, {2, 4, 3, kDataMove}));
}

TEST(DataMoveRangeTest, TheEmptyEntryAndIndexesPastTheListAreNeverTouched)
{
    EXPECT_EQ((L{0, 2, 3, 1}), After(4, {0, 1, 9, kDataMove}));  // first 0 counts as 1, target as the end
    // The last index 7 is cut to 3, the end of the list, so entries 2 and 3 go.
    EXPECT_EQ((L{0, 1}), After(4, {2, 7, 1, kDataDelete}));
    // A target below 1 counts as 1, so the copy lands behind entry 0 and not in front of it.
    EXPECT_EQ((L{0, 1, 1, 2, 3}), After(4, {1, 1, -3, kDataCopyInsert}));
    EXPECT_EQ((L{0}), After(1, {1, 1, 1, kDataDelete}));
}

class DataMoveTest : public cEntityTest {};

TEST_F(DataMoveTest, AChangedCommonListReachesEveryHeirAndKeepsTheSelectionOnAnEntry)
{
    FillBlocks(m_Doc.Palette.m_BlockList, 5);
    FillBlocks(m_Doc.Stage.m_PaletteBlocks, 3);
    m_Doc.Stage.m_PaletteBlocks[1] = Heir(kInheritCommon, 2, 1);
    m_Doc.Stage.m_BlockLayer[0] = Heir(kInheritCommon, 2, 9);
    m_Doc.Current.m_EditIndex = 4;
    // The counts in the context are set values, so they have to be taken after the lists are
    // filled.
    Count();

    EXPECT_TRUE(RunDataMove(m_Doc.Doc, m_Context, kLayerBlock, false, {3, 4, 1, kDataDelete}));
    EXPECT_EQ(3u, m_Doc.Palette.m_BlockList.size());
    // Entry 4 is gone, and the selection falls back to the last one left, 2.
    EXPECT_EQ(2, m_Doc.Current.m_EditIndex);
    EXPECT_EQ(3, m_Context.PaletteCount(ePalette::Common, ePaletteList::Block));
    // Both heirs start with the name "own". Entry 2 did not move, yet they now carry its name, so
    // the operation refreshed them.
    EXPECT_EQ("B2", m_Doc.Stage.m_PaletteBlocks[1].m_Name);
    EXPECT_EQ("B2", m_Doc.Stage.m_BlockLayer[0].m_Name);
    EXPECT_TRUE(m_Doc.Current.m_bPaletteModified);
    // A change to the common list marks the palette only, not the stage.
    EXPECT_FALSE(m_Doc.Current.m_bModified);

    EXPECT_TRUE(RunDataMove(m_Doc.Doc, m_Context, kLayerBlock, false, {2, 2, 1, kDataMove}));
    EXPECT_EQ("B1", m_Doc.Stage.m_BlockLayer[0].m_Name);  // entry 2 is now the former 1
}

TEST_F(DataMoveTest, AChangedStageListReachesTheCellsTakingFromIt)
{
    FillBlocks(m_Doc.Stage.m_PaletteBlocks, 3);
    m_Doc.Stage.m_BlockLayer[0] = Heir(kInheritStage, 1, 9);
    Count();
    // With three entries, target 3 is the end: the order becomes B0, B2, B1. The cell still takes
    // from entry 1, which is now B2.
    EXPECT_TRUE(RunDataMove(m_Doc.Doc, m_Context, kLayerBlock, true, {1, 1, 3, kDataMove}));
    EXPECT_EQ("B2", m_Doc.Stage.m_BlockLayer[0].m_Name);
    EXPECT_TRUE(m_Doc.Current.m_bModified);
}

}  // namespace
