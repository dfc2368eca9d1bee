#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "data/records/ProjectContext.h"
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

    int32_t Build(int32_t depth) { return m_History.Build(depth, m_Stage, kPlenty); }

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
        EXPECT_EQ(c.Kept, FittingUndoDepth(c.Depth, slot, c.Memory));
    }
    ASSERT_EQ(1, m_Stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0));
    EXPECT_EQ(0, m_History.Build(4, m_Stage, UndoSlotBytes(m_Stage) - 1));
    EXPECT_FALSE(m_History.IsBuilt());
}

TEST_F(UndoHistoryTest, TheLargestStageKeepsFourSteps)
{
    ASSERT_EQ(1, m_Stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0));
    ASSERT_EQ(4, m_History.Build(4, m_Stage, UndoSlotBytes(m_Stage) * 5));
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

// A character with flows holds many times its own size on the heap: a slot
// of a stage full of them is counted with its flows, and the depth is
// fitted to that, not to the cells alone.
cEdChara CharaWithFlows(int32_t flows)
{
    cEdChara chara;
    chara.m_GraphicNo = 2;
    chara.m_Control = 1;
    for (int32_t f = 0; f < flows; ++f) {
        cEdFlow flow;
        for (int32_t c = 0; c < 4; ++c) {
            cEdCommand command;
            command.m_Params.assign(8, c);
            flow.m_CmdList.push_back(command);
        }
        flow.m_CondList.push_back(cEdCond());
        chara.m_FlowList.push_back(flow);
    }
    return chara;
}

TEST_F(UndoHistoryTest, ASlotCountsWhatTheCharactersHold)
{
    ASSERT_EQ(1, m_Stage.SetSize(64, 64, 0, 0));
    const uint64_t empty = UndoSlotBytes(m_Stage);
    EXPECT_GE(empty, UndoSnapshotSize(m_Stage.m_Pitch, m_Stage.m_Height));
    const cEdChara chara = CharaWithFlows(3);
    for (size_t i = 0; i < m_Stage.m_CharaLayer.size(); ++i) {
        m_Stage.m_CharaLayer[i] = chara;
    }
    const uint64_t full = UndoSlotBytes(m_Stage);
    const uint64_t perCell = (full - empty) / m_Stage.m_CharaLayer.size();
    EXPECT_GT(perCell, 3 * (sizeof(cEdFlow) + 4 * sizeof(cEdCommand))) << "the flows and commands counted";
    // Memory for nine slots of the cells alone holds fewer of the full stage.
    EXPECT_LT(m_History.Build(9, m_Stage, empty * 10), 9);
    EXPECT_EQ(9, m_History.Build(9, m_Stage, full * 10));
}

// The oldest step goes first, undo ring before redo ring; what it frees is
// the blocks only it held.
TEST_F(UndoHistoryTest, DroppingTheOldestStepFreesWhatOnlyItHeld)
{
    ASSERT_EQ(1, m_Stage.SetSize(64, 64, 0, 0));
    ASSERT_EQ(3, Build(3));
    EXPECT_EQ(0u, m_History.DropOldest());
    EditBlock(5);  // the first slot holds the first block as it was alone
    EditBlock(6);
    ASSERT_EQ(2, m_History.UndoCount());
    ASSERT_TRUE(m_History.Undo(m_Stage));
    EXPECT_GT(m_History.DropOldest(), 0u);
    EXPECT_EQ(0, m_History.UndoCount());
    EXPECT_EQ(1, m_History.RedoCount());
    // The redo slot holds the block the undo took away; its other blocks are
    // the stage's.
    const uint64_t redo = m_History.DropOldest();
    EXPECT_GT(redo, 0u);
    EXPECT_LT(redo, UndoSlotBytes(m_Stage));
    EXPECT_TRUE(m_History.IsEmpty());
}

// A history kept as whole copies of the layers, slot for slot as the
// history is described: what undo and redo must give back.
struct sLayers {
    cBlockLayer Blocks;
    cCharaLayer Charas;
    cItemLayer Items;
};

struct sCopySlot {
    int32_t Flags = 0;
    sLayers Layers;
};

class cCopyHistory {
public:
    explicit cCopyHistory(int32_t depth) : m_Depth(depth) {}
    void Push(int32_t flags, const sLayers& layers)
    {
        m_Redo.clear();
        Take(m_Undo, flags, layers);
    }
    bool Step(bool bUndo, sLayers& layers)
    {
        std::deque<sCopySlot>& from = bUndo ? m_Undo : m_Redo;
        if (from.empty()) {
            return false;
        }
        const sCopySlot slot = from.front();
        from.pop_front();
        Take(bUndo ? m_Redo : m_Undo, slot.Flags, layers);
        if (slot.Flags & kUndoBlocks) layers.Blocks = slot.Layers.Blocks;
        if (slot.Flags & kUndoCharas) layers.Charas = slot.Layers.Charas;
        if (slot.Flags & kUndoItems) layers.Items = slot.Layers.Items;
        return true;
    }

private:
    void Take(std::deque<sCopySlot>& ring, int32_t flags, const sLayers& layers)
    {
        ring.push_front({flags, layers});
        if (ring.size() > static_cast<size_t>(m_Depth)) {
            ring.pop_back();
        }
    }
    int32_t m_Depth;
    std::deque<sCopySlot> m_Undo, m_Redo;
};

// Every cell the same: picture and name, empty cells included.
template <class L>
bool SameCells(const L& a, const L& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].m_GraphicNo != b[i].m_GraphicNo || a[i].m_Name != b[i].m_Name) {
            return false;
        }
    }
    return true;
}

// Random strokes (cells of one or more layers written, after a snapshot of
// one, two or all three layers, or with none, as the palette refreshes
// write), undos and redos on a stage of many blocks: every undo and redo
// gives the layers the copies hold.
TEST_F(UndoHistoryTest, RandomEditsUndoAndRedoToWhatWholeCopiesGive)
{
    ASSERT_EQ(1, m_Stage.SetSize(24, 20, 0, 0));  // three blocks a layer
    constexpr int32_t kDepth = 5;
    ASSERT_EQ(kDepth, Build(kDepth));
    cCopyHistory copies(kDepth);
    sLayers expected{m_Stage.m_BlockLayer, m_Stage.m_CharaLayer, m_Stage.m_ItemLayer};
    std::mt19937 random(46);
    const auto pick = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    for (int32_t step = 0; step < 1500; ++step) {
        const int32_t action = pick(10);
        if (action < 6) {
            const int32_t flags = 1 + pick(7);
            if (action < 5) {
                m_History.Push(flags, m_Stage);
                copies.Push(flags, expected);
            }
            // A stroke over a few cells near one another, or scattered.
            const int32_t cells = 1 + pick(12);
            const int32_t x0 = pick(24), y0 = pick(20);
            for (int32_t k = 0; k < cells; ++k) {
                const int32_t x = action == 4 ? pick(24) : std::min(23, x0 + pick(4));
                const int32_t y = action == 4 ? pick(20) : std::min(19, y0 + pick(4));
                const size_t c = static_cast<size_t>(m_Stage.CellIndex(x, y));
                const int16_t graphic = static_cast<int16_t>(pick(4));
                const std::string name = "s" + std::to_string(step);
                const auto write = [&](auto& cell) {
                    cell.m_GraphicNo = graphic;
                    cell.m_Name = name;
                };
                switch (pick(3)) {
                case 0:
                    write(m_Stage.m_BlockLayer[c]), write(expected.Blocks[c]);
                    break;
                case 1:
                    write(m_Stage.m_CharaLayer[c]), write(expected.Charas[c]);
                    break;
                default:
                    write(m_Stage.m_ItemLayer[c]), write(expected.Items[c]);
                    break;
                }
            }
            continue;
        }
        const bool bUndo = action < 8;
        const bool bDone = bUndo ? m_History.Undo(m_Stage) : m_History.Redo(m_Stage);
        ASSERT_EQ(copies.Step(bUndo, expected), bDone) << "step " << step;
        ASSERT_TRUE(SameCells(m_Stage.m_BlockLayer, expected.Blocks)) << "step " << step;
        ASSERT_TRUE(SameCells(m_Stage.m_CharaLayer, expected.Charas)) << "step " << step;
        ASSERT_TRUE(SameCells(m_Stage.m_ItemLayer, expected.Items)) << "step " << step;
    }
}

}  // namespace
