#include <gtest/gtest.h>

#include "data/project/ProjectContext.h"
#include "data/records/PaletteEntry.h"
#include "editor/stage/UndoHistory.h"
#include "FakeStageHost.h"
#include "support/ReportLogFixture.h"

namespace {

constexpr uint64_t kPlenty = uint64_t(1) << 40;

class UndoHistoryTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_Stage.SetDefaults();
        ASSERT_EQ(1, m_Stage.SetSize(4, 3, 0, 0));
    }

    int32_t Build(int32_t depth) { return m_History.Build(depth, m_Stage.m_Pitch, m_Stage.m_Height, kPlenty); }

    // An edit: the layers go into the history, then block (0, 0) changes.
    void EditBlock(int16_t graphic)
    {
        m_History.Push(kUndoBlocks, m_Stage);
        PutBlock(m_Stage, 0, 0, graphic);
    }

    cStage m_Stage;
    cUndoHistory m_History;
};

TEST_F(UndoHistoryTest, DepthOneUndoesAndRedoesTheLastEditOnly)
{
    Build(1);
    EditBlock(5);
    EXPECT_TRUE(m_History.Undo(m_Stage));
    EXPECT_EQ(0, BlockAt(m_Stage, 0, 0));
    EXPECT_TRUE(m_History.Redo(m_Stage));
    EXPECT_EQ(5, BlockAt(m_Stage, 0, 0));

    EditBlock(6);
    EditBlock(7);  // the single slot now holds the stage with 6
    EXPECT_TRUE(m_History.Undo(m_Stage));
    EXPECT_EQ(6, BlockAt(m_Stage, 0, 0));
    EXPECT_FALSE(m_History.Undo(m_Stage));
    EXPECT_EQ(6, BlockAt(m_Stage, 0, 0));
}

TEST_F(UndoHistoryTest, TheOldestEditGoesWhenTheDepthIsReached)
{
    Build(3);
    for (int16_t g = 1; g <= 4; ++g) {
        EditBlock(g);
    }
    EXPECT_EQ(3, m_History.UndoCount());
    for (int16_t expected : {3, 2, 1}) {
        EXPECT_TRUE(m_History.Undo(m_Stage));
        EXPECT_EQ(expected, BlockAt(m_Stage, 0, 0));
    }
    EXPECT_FALSE(m_History.Undo(m_Stage));
    EXPECT_EQ(1, BlockAt(m_Stage, 0, 0));
    EXPECT_EQ(3, m_History.RedoCount());
    EditBlock(9);  // a new edit drops what could be redone
    EXPECT_EQ(0, m_History.RedoCount());
    EXPECT_FALSE(m_History.Redo(m_Stage));
}

TEST_F(UndoHistoryTest, ASlotRestoresOnlyTheLayersItHolds)
{
    Build(2);
    PutBlock(m_Stage, 1, 1, 3);
    PutChara(m_Stage, 1, 1, 4);
    PutItem(m_Stage, 1, 1, 5);
    m_History.Push(kUndoCharas, m_Stage);
    PutBlock(m_Stage, 1, 1, 13);
    PutChara(m_Stage, 1, 1, 14);
    PutChara(m_Stage, 2, 2, 24);
    PutItem(m_Stage, 1, 1, 15);
    ASSERT_TRUE(m_History.Undo(m_Stage));
    EXPECT_EQ(13, BlockAt(m_Stage, 1, 1));
    EXPECT_EQ(4, CharaAt(m_Stage, 1, 1));
    EXPECT_EQ(0, CharaAt(m_Stage, 2, 2));
    EXPECT_EQ(15, ItemAt(m_Stage, 1, 1));
    ASSERT_TRUE(m_History.Redo(m_Stage));
    EXPECT_EQ(14, CharaAt(m_Stage, 1, 1));
    EXPECT_EQ(24, CharaAt(m_Stage, 2, 2));
}

TEST_F(UndoHistoryTest, NothingIsTakenWhileTheHistoryIsFreedOrEmptyOrTheGridChanged)
{
    Build(2);
    m_History.Free();  // as for a test play
    EditBlock(5);
    EXPECT_EQ(0, m_History.UndoCount());
    EXPECT_FALSE(m_History.Undo(m_Stage));

    EXPECT_EQ(0, Build(0));
    EditBlock(6);
    EXPECT_EQ(0, m_History.UndoCount());

    Build(2);
    ASSERT_EQ(1, m_Stage.SetSize(40, 3, 0, 0));  // another pitch
    EditBlock(7);
    EXPECT_EQ(0, m_History.UndoCount());
}

TEST_F(UndoHistoryTest, RestoredCellsInheritFromThePalettesAsTheyAreNow)
{
    m_Stage.m_PaletteBlocks.resize(2);
    m_Stage.m_PaletteBlocks[1].m_Name = "岩";
    const cProjectContext context = StageContext(m_Stage);
    cProjectContextScope scope(context);
    cEdBlock& cell = m_Stage.m_BlockLayer[static_cast<size_t>(m_Stage.CellIndex(2, 1))];
    cell.m_GraphicNo = 8;
    cell.m_InheritKind = kInheritStage;
    cell.m_InheritIndex = 1;
    cell.m_bbInherit.assign(kBlockInheritCount, 0);
    cell.m_bbInherit[0] = 1;  // the name
    cell.ApplyInheritance();
    Build(1);
    m_History.Push(kUndoBlocks, m_Stage);
    PutBlock(m_Stage, 2, 1, 0);
    m_Stage.m_PaletteBlocks[1].m_Name = "砂";
    ASSERT_TRUE(m_History.Undo(m_Stage));
    EXPECT_EQ(8, BlockAt(m_Stage, 2, 1));
    EXPECT_EQ("砂", m_Stage.m_BlockLayer[static_cast<size_t>(m_Stage.CellIndex(2, 1))].m_Name);
}

// The depth is bounded by memory in 64 bits: the slots of a 512 x 512 grid
// pass 4 GiB long before a depth of 9.
TEST_F(UndoHistoryTest, TheDepthFitsTheFreeMemory)
{
    const uint64_t slot = UndoSnapshotSize(512, 512);
    ASSERT_GT(slot, 0u);
    struct Case {
        int32_t Depth;
        uint64_t Memory;
        int32_t Kept;
    } cases[] = {
        {9, slot * 10, 9},                 // depth + 1 slots fit
        {9, slot * 10 - 1, 8},
        {4, slot * 3, 2},
        {4, slot, 0},                      // only the slot being taken
        {4, slot - 1, 0},                  // not even one
        {9, uint64_t(64) << 30, 9},        // more than 32 bits of memory
        {0, kPlenty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Depth);
        EXPECT_EQ(c.Kept, FittingUndoDepth(c.Depth, 512, 512, c.Memory));
    }
    EXPECT_EQ(0, m_History.Build(4, 512, 512, slot - 1));
    EXPECT_FALSE(m_History.IsBuilt());
}

TEST_F(UndoHistoryTest, TheLargestStageKeepsFourSteps)
{
    ASSERT_EQ(1, m_Stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0));
    ASSERT_EQ(4, m_History.Build(4, m_Stage.m_Pitch, m_Stage.m_Height, UndoSnapshotSize(512, 512) * 5));
    for (int16_t g = 1; g <= 5; ++g) {
        m_History.Push(kUndoAllLayers, m_Stage);
        PutBlock(m_Stage, 511, 511, g);
        PutChara(m_Stage, 0, 511, g);
    }
    for (int16_t expected : {4, 3, 2, 1}) {
        ASSERT_TRUE(m_History.Undo(m_Stage));
        EXPECT_EQ(expected, BlockAt(m_Stage, 511, 511));
        EXPECT_EQ(expected, CharaAt(m_Stage, 0, 511));
    }
    EXPECT_FALSE(m_History.Undo(m_Stage));
    EXPECT_EQ(4, m_History.RedoCount());
}

}  // namespace
