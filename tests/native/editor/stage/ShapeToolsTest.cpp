// The line, rectangle and fill tools over small stages (and the fill over
// the largest one), with the pen patterns they lay and the undo snapshots
// they take.

#include <gtest/gtest.h>

#include <vector>

#include "editor/stage/ShapeTools.h"
#include "FakeStageHost.h"
#include "support/ReportLogFixture.h"

namespace {

// 2 to the 40th, a limit far above what the snapshots of these stages need, so memory never
// decides how many are kept.
constexpr uint64_t kPlentyOfMemory = uint64_t(1) << 40;

// Gives each test a small stage with an undo history, helpers that set up the pen and the walls,
// and Blocks to compare the block layer as text.
class ShapeToolsTest : public cReportLogTest {
protected:
    // The expected rows and cell counts below rest on this size: 8 x 6 = 48 cells.
    void SetUp() override { Resize(8, 6); }

    void Resize(int32_t width, int32_t height)
    {
        ASSERT_EQ(1, m_Doc.Stage.SetSize(width, height, 0, 0));
        // Built after the resize because the snapshots belong to a stage of this size. Two steps
        // are enough for the tests that draw twice and undo both.
        m_Doc.Current.m_Undo.Build(2, m_Doc.Stage, kPlentyOfMemory);
    }

    // A block pen of width x height records numbered 1, 2, ... in row order.
    void BlockPen(int32_t width, int32_t height)
    {
        cCurrentStage& current = m_Doc.Current;
        current.m_PenWidth = width;
        current.m_PenHeight = height;
        // Cleared first, since resize alone would keep the records of an earlier pen with all
        // their other fields.
        current.m_PenBlocks.clear();
        current.m_PenBlocks.resize(static_cast<size_t>(width * height));
        // A 2 x 2 pen gets 1 2 in its first row and 3 4 in its second, so each digit in an
        // expected row tells which pen cell was laid there.
        for (int32_t i = 0; i < width * height; ++i) {
            current.m_PenBlocks[static_cast<size_t>(i)].m_GraphicNo = static_cast<int16_t>(i + 1);
        }
    }

    // The block layer's graphic numbers, one string per row ('.' for 0).
    std::vector<std::string> Blocks() const
    {
        std::vector<std::string> rows;
        for (int32_t y = 0; y < m_Doc.Stage.m_Height; ++y) {
            std::string row;
            for (int32_t x = 0; x < m_Doc.Stage.m_Width; ++x) {
                const int16_t g = BlockAt(m_Doc.Stage, x, y);
                // One character per cell, which works for the numbers 0 to 9. The pens here stay
                // below that and the walls use 9.
                row += g == 0 ? '.' : static_cast<char>('0' + g);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Puts record 9 where a row has '#'. Other characters leave the cell as it is, so walls can be
    // added over existing blocks.
    void Wall(const std::vector<std::string>& rows)
    {
        for (int32_t y = 0; y < static_cast<int32_t>(rows.size()); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(rows[static_cast<size_t>(y)].size()); ++x) {
                if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
                    PutBlock(m_Doc.Stage, x, y, 9);
                }
            }
        }
    }

    sTestDocument m_Doc;
};

TEST_F(ShapeToolsTest, LinesWalkCellByCellWithThePenColumnsCycling)
{
    struct sCase {
        int32_t X0, Y0, X1, Y1;
        std::vector<std::pair<int32_t, int32_t>> Cells;  // distinct cells in order
    };
    // The last case is steep: it takes one step in y for each cell, and x goes 0, 0.33, 0.67, 1,
    // rounded to 0, 0, 1, 1.
    const sCase cases[] = {
        {2, 2, 2, 2, {{2, 2}}},
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {3, 1, 0, 1, {{3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    };
    for (const sCase& c : cases) {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const sLineCell& cell : LineCells(c.X0, c.Y0, c.X1, c.Y1, 2)) {
            // Drops a cell that repeats the one before it. A line of a single cell is walked
            // twice, and only the path matters here.
            if (cells.empty() || cells.back() != std::make_pair(cell.X, cell.Y)) {
                cells.emplace_back(cell.X, cell.Y);
            }
        }
        EXPECT_EQ(c.Cells, cells) << c.X0 << "," << c.Y0 << " -> " << c.X1 << "," << c.Y1;
    }
    // A pen three columns wide over four cells uses the columns 0, 1, 2 and then 0 again.
    const std::vector<sLineCell> row = LineCells(0, 0, 3, 0, 3);
    ASSERT_EQ(4u, row.size());
    EXPECT_EQ(0, row[0].PenColumn);
    EXPECT_EQ(2, row[2].PenColumn);
    EXPECT_EQ(0, row[3].PenColumn);
    // Cells 0 to 511 make up the longest line these tests draw, and it must come out with exactly
    // kMaxLineCells entries.
    EXPECT_EQ(static_cast<size_t>(kMaxLineCells), LineCells(0, 0, 511, 0, 1).size());
}

TEST_F(ShapeToolsTest, ALineLaysThePensFirstRowAndIsUndoneInOneStep)
{
    BlockPen(2, 2);
    // Seven cells from x = 1 with two pen columns give 1212121. The pen's second row, 3 4, must
    // not appear in the row below.
    DrawLine(m_Doc.Doc, 1, 0, 7, 0, false);
    EXPECT_EQ("........", Blocks()[1]);
    EXPECT_EQ(".1212121", Blocks()[0]);
    DrawLine(m_Doc.Doc, 5, 5, 5, 5, false);  // one cell, painted twice: the walk's first step arrives at once
    // The first pass lays pen column 0 and the second lays column 1 over it, so the 2 is what
    // stays.
    EXPECT_EQ(".....2..", Blocks()[5]);
    // Each line took one snapshot, so two undos bring back the empty stage.
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    EXPECT_EQ("........", Blocks()[0]);
}

TEST_F(ShapeToolsTest, ARectangleDraggedEitherWayTilesThePenFromItsTopLeftCell)
{
    BlockPen(2, 2);
    // The corners are given from bottom right to top left, yet the pattern starts at (2, 1), the
    // top left cell of the sorted rectangle.
    TileRect(m_Doc.Doc, CellRectBetween(6, 4, 2, 1), false);
    const std::vector<std::string> expected = {"........", "..12121.", "..34343.", "..12121.", "..34343.", "........"};
    EXPECT_EQ(expected, Blocks());
    // Only the cells 6 to 7 by 4 to 5 lie on the stage. The pattern starts anew at (6, 4) and
    // replaces the 3 that the first rectangle left there.
    TileRect(m_Doc.Doc, CellRectBetween(6, 4, 9, 7), false);  // clipped at the stage's edges
    EXPECT_EQ("..343412", Blocks()[4]);
    EXPECT_EQ("......34", Blocks()[5]);
    ASSERT_TRUE(m_Doc.Current.m_Undo.Undo(m_Doc.Stage));
    EXPECT_EQ(expected, Blocks());
}

TEST_F(ShapeToolsTest, TheFillStopsAtOtherRecordsAndLaysThePenFromTheStartCell)
{
    Wall({"...#....", "...#....", "####....", "........", "........", "........"});
    BlockPen(2, 2);
    // The walls close off 3 x 2 cells. The pen's 1 lies on the start cell (1, 1); the cells to the
    // left and above have negative distances that must wrap around, so (0, 1) gets 2, (1, 0) gets
    // 3 and (0, 0) gets 4.
    EXPECT_EQ(6, FloodFill(m_Doc.Doc, 1, 1));
    const std::vector<std::string> expected = {"4349....", "2129....", "9999....", "........", "........",
                                               "........"};
    EXPECT_EQ(expected, Blocks());
    EXPECT_EQ(1, m_Doc.Current.m_Undo.UndoCount());
}

TEST_F(ShapeToolsTest, FillingARegionWithItsOwnRecordChangesNothingButCanBeUndone)
{
    BlockPen(1, 1);
    // The pen now equals the empty cells it fills. A filled cell still looks unfilled, so the fill
    // must remember where it has been or it would never end.
    m_Doc.Current.m_PenBlocks[0].m_GraphicNo = 0;
    EXPECT_EQ(48, FloodFill(m_Doc.Doc, 0, 0));
    EXPECT_EQ("........", Blocks()[0]);
    EXPECT_EQ(1, m_Doc.Current.m_Undo.UndoCount());
}

TEST_F(ShapeToolsTest, TheFillWorksOnTheActiveLayerOnlyAndKeepsOnePlayer)
{
    m_Doc.Current.m_ActiveLayer = kLayerChara;
    PutBlock(m_Doc.Stage, 0, 0, 5);
    PutChara(m_Doc.Stage, 7, 5, 4);
    // The character layer is filled with a pen that is a player. The block at (0, 0) must not stop
    // the fill, as it lies on another layer, while the character at (7, 5) is a different record
    // and is left out: 48 - 1 = 47.
    m_Doc.Current.m_PenCharas[0].m_GraphicNo = 3;
    m_Doc.Current.m_PenCharas[0].m_Control = 0;  // a player
    EXPECT_EQ(47, FloodFill(m_Doc.Doc, 0, 0));
    EXPECT_EQ(5, BlockAt(m_Doc.Stage, 0, 0));
    EXPECT_EQ(4, CharaAt(m_Doc.Stage, 7, 5));
    int32_t players = 0;
    for (int32_t y = 0; y < 6; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            players += CharaAt(m_Doc.Stage, x, y) == 3 ? 1 : 0;
        }
    }
    // The fill counts all 47 cells, but each player laid replaces the one before, so a single one
    // remains.
    EXPECT_EQ(1, players);
    EXPECT_TRUE(m_Doc.Stage.HasPlayer());
}

// Every cell of the largest stage in one region: no deep recursion, each
// cell filled.
TEST_F(ShapeToolsTest, TheFillCoversAWholeLayerOfTheLargestStage)
{
    Resize(kMaxStageSize, kMaxStageSize);
    BlockPen(1, 1);
    // Starts inside the stage, so the fill has to spread in all directions to reach the two
    // opposite corners checked below.
    EXPECT_EQ(kMaxStageSize * kMaxStageSize, FloodFill(m_Doc.Doc, 300, 200));
    EXPECT_EQ(1, BlockAt(m_Doc.Stage, 0, 0));
    EXPECT_EQ(1, BlockAt(m_Doc.Stage, kMaxStageSize - 1, kMaxStageSize - 1));
}

TEST_F(ShapeToolsTest, TheCellEditorOpensOnTheFirstOccupiedLayer)
{
    PutChara(m_Doc.Stage, 1, 0, 2);
    PutItem(m_Doc.Stage, 1, 0, 3);
    PutBlock(m_Doc.Stage, 2, 0, 1);
    PutItem(m_Doc.Stage, 2, 0, 3);
    struct sCase {
        int32_t X, Active, Expected;
    };
    // The active layer wins if the cell has something on it. Otherwise the order is character,
    // item, block: at x = 2, which holds a block and an item, an empty active character layer
    // gives the item. A cell with nothing on it gives -1.
    const sCase cases[] = {
        {1, kLayerBlock, kLayerChara}, {1, kLayerChara, kLayerChara}, {1, kLayerItem, kLayerItem},
        {2, kLayerChara, kLayerItem},  {2, kLayerItem, kLayerItem},   {0, kLayerBlock, -1},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.Expected, CellEditorLayer(m_Doc.Stage, c.X, 0, c.Active)) << c.X << " " << c.Active;
    }
    // A graphic number of 0 counts as empty, so only the block is left to choose.
    m_Doc.Stage.m_ItemLayer[static_cast<size_t>(m_Doc.Stage.CellIndex(2, 0))].m_GraphicNo = 0;
    EXPECT_EQ(kLayerBlock, CellEditorLayer(m_Doc.Stage, 2, 0, kLayerItem));
}

}  // namespace
