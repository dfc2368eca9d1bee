/*
 * Edits a tiny stage and compares it with text. SetCells turns nine letters into character cells,
 * an edit such as PutChara or KeepOnePlayer runs, and Cells turns the layer back into letters;
 * both go through CellIndex, because the layer has more cells than the text has letters. The last
 * two tests leave the text aside and check resetting layers and the way block records inherit from
 * the palettes. The stage is made anew for each test, and cases within a test start by overwriting
 * all nine cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/records/ProjectContext.h"
#include "data/records/PaletteEntry.h"
#include "data/stage/Stage.h"
#include "support/ReportLogFixture.h"

namespace {

// A 3 x 3 stage (grid pitch 4, so every row has one cell outside the
// stage). Its character cells are written as text in row order: '.' empty,
// 'P' the player, 'C' a computer character.
class StageEditTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_Stage.SetDefaults();
        // gtest skips the test body after a fatal failure in SetUp, so no test indexes the layers
        // of a stage that was refused its size.
        ASSERT_EQ(1, m_Stage.SetSize(3, 3, 0, 0));
    }

    // An empty cell is just a reset record, graphic 0. The 7 only has to be non-zero to make the
    // cell occupied; control 0 makes it the player.
    static cEdChara Chara(char kind)
    {
        cEdChara chara;
        chara.Reset();
        if (kind != '.') {
            chara.m_GraphicNo = 7;
            chara.m_Control = kind == 'P' ? 0 : 1;
        }
        return chara;
    }

    // Letter i is column i % 3 of row i / 3, so letter 5 is column 2, row 1. The text needs nine
    // letters, and the cells outside the stage keep what they had.
    void SetCells(const std::string& cells)
    {
        for (int32_t i = 0; i < 9; ++i) {
            m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(i % 3, i / 3))] = Chara(cells[static_cast<size_t>(i)]);
        }
    }

    std::string Cells() const
    {
        std::string cells;
        for (int32_t i = 0; i < 9; ++i) {
            const cEdChara& c = m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(i % 3, i / 3))];
            // The graphic is tested first, so a cell without one reads as empty whatever its
            // control mode is.
            cells += c.m_GraphicNo == 0 ? '.' : c.m_Control == 0 ? 'P' : 'C';
        }
        return cells;
    }

    // Nothing may land in the cells outside the stage.
    bool PaddingEmpty() const
    {
        // With a width of 3 the valid columns are 0 to 2, so column 3 is the spare cell of each
        // row.
        for (int32_t y = 0; y < 3; ++y) {
            if (m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(3, y))].m_GraphicNo != 0) {
                return false;
            }
        }
        return true;
    }

    cStage m_Stage;
};

TEST_F(StageEditTest, PlacingCharactersKeepsOnePlayer)
{
    // X and Y are the cell being placed on: 2, 1 is letter 1 * 3 + 2 = 5. In the fourth row a
    // computer character lands on the player at letter 2, and the player moves to letter 3, the
    // first '.' in row order.
    struct Case {
        const char* Before;
        int32_t X, Y;
        char Placed;
        const char* After;
    } cases[] = {
        {"P........", 2, 1, 'P', ".....P..."},  // the previous player goes
        {"....P....", 1, 1, 'P', "....P...."},  // the player placed on itself
        {"P........", 0, 0, 'C', "CP......."},  // the player moves aside
        {"CCP.CCCCC", 2, 0, 'C', "CCCPCCCCC"},  // ... to the first empty cell
        {"CCCCCCCCP", 2, 2, 'C', "PCCCCCCCC"},  // ... to cell 0 when none is empty
        {"P........", 1, 0, 'C', "PC......."},  // no player involved
        {".P.......", 1, 0, '.', "........."},  // erasing the player
        {"P.C......", 2, 0, 'P', "..P......"},  // the player over a computer character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Before) + " <- " + c.Placed);
        SetCells(c.Before);
        EXPECT_EQ(1, m_Stage.PutChara(m_Stage.CellIndex(c.X, c.Y), Chara(c.Placed)));
        EXPECT_EQ(c.After, Cells());
        // Matters most when the nine cells are full: the spare cells are still empty then, and a
        // search for room over the whole layer would put the player in one of them.
        EXPECT_TRUE(PaddingEmpty());
    }
}

TEST_F(StageEditTest, PlacedCharacterKeepsItsOwnControlMode)
{
    // Both flags go in set and only the first comes out set, so PutChara does not store the record
    // unchanged: it clears flag 1.
    cEdChara chara = Chara('C');
    chara.m_bbInherit[0] = 1;
    chara.m_bbInherit[1] = 1;
    ASSERT_EQ(1, m_Stage.PutChara(m_Stage.CellIndex(1, 1), chara));
    const cEdChara& placed = m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(1, 1))];
    EXPECT_EQ(1, placed.m_bbInherit[0]);
    EXPECT_EQ(0, placed.m_bbInherit[1]);

    // Outside the grid nothing is placed.
    SetCells(".........");
    // One below the first cell, one past the last, and far beyond; 0 is the answer for a refused
    // placement.
    for (int32_t index : {-1, m_Stage.CellCount(), 1 << 30}) {
        EXPECT_EQ(0, m_Stage.PutChara(index, Chara('P')));
    }
    EXPECT_EQ(".........", Cells());
}

TEST_F(StageEditTest, FindingAndKeepingThePlayer)
{
    // Finding and keeping choose opposite ends. For "P.P..CP.." FindPlayer reports 0, 0, while
    // KeepOnePlayer leaves letter 6, the last one. Without a player both coordinates are -1.
    struct Case {
        const char* Before;
        int32_t X, Y;     // the first player
        const char* Kept;
    } cases[] = {
        {".........", -1, -1, "........."},
        {"C.C.P.C..", 1, 1, "C.C.P.C.."},
        {"P.P..CP..", 0, 0, ".....CP.."},  // the last in row order stays
        {"..P.P....", 2, 0, "....P...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Before);
        SetCells(c.Before);
        // 5 is neither a column of this stage nor -1, so the first case proves that the
        // coordinates are written even when nobody is found.
        int32_t x = 5, y = 5;
        EXPECT_EQ(c.X >= 0, m_Stage.FindPlayer(x, y));
        EXPECT_EQ(c.X, x);
        EXPECT_EQ(c.Y, y);
        EXPECT_EQ(c.X >= 0, m_Stage.HasPlayer());
        m_Stage.KeepOnePlayer();
        EXPECT_EQ(c.Kept, Cells());
    }
}

TEST_F(StageEditTest, ResettingALayerFillsItWithResetRecords)
{
    // The dirtied records lie within the new sizes of the character and block layers, where a
    // plain resize would keep them.
    m_Stage.m_CharaLayer[3] = Chara('C');
    m_Stage.m_BlockLayer[2].m_GraphicNo = 4;
    m_Stage.m_ItemLayer[1].m_GraphicNo = 4;
    // The argument is a number of records, not tied to the grid, so the layers no longer fit the
    // stage after this.
    m_Stage.ResetCharaLayer(6);
    m_Stage.ResetBlockLayer(5);
    m_Stage.ResetItemLayer(0);
    ASSERT_EQ(6u, m_Stage.m_CharaLayer.size());
    ASSERT_EQ(5u, m_Stage.m_BlockLayer.size());
    EXPECT_TRUE(m_Stage.m_ItemLayer.empty());
    for (const cEdChara& c : m_Stage.m_CharaLayer) {
        EXPECT_EQ(0, c.m_GraphicNo);
        EXPECT_EQ(1, c.m_Control);
    }
    for (const cEdBlock& b : m_Stage.m_BlockLayer) {
        EXPECT_EQ(0, b.m_GraphicNo);
    }
    cItemLayer layer(100);
    FreeRecordVector(layer);
    EXPECT_TRUE(layer.empty());
}

TEST_F(StageEditTest, InheritanceFlowsFromTheCommonPaletteThroughTheStagePalette)
{
    cEdBlock common;
    common.Reset();
    common.m_GraphicNo = 3;
    common.m_Name = "共通";
    // Starts from the context in force and changes only the block palette. The lookup holds common
    // by reference, so common has to outlive the scope below.
    cProjectContext context = CurrentProjectContext();
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, 2);
    context.SetBlockLookup([&common](ePalette palette, int32_t index) -> const cEdBlock* {
        return palette == ePalette::Common && index == 1 ? &common : nullptr;
    });
    cProjectContextScope scope(context);

    // Flag 0 is set even for kInheritNone, so the third cell shows that the flag alone brings
    // nothing in.
    auto block = [](uint8_t kind, int16_t index) {
        cEdBlock b;
        b.Reset();
        b.m_GraphicNo = 5;
        b.m_Name = "元";
        b.m_InheritKind = kind;
        b.m_InheritIndex = index;
        b.m_bbInherit[0] = 1;
        return b;
    };
    m_Stage.m_PaletteBlocks.resize(2);
    m_Stage.m_PaletteBlocks[1] = block(kInheritCommon, 1);
    m_Stage.m_BlockLayer[0] = block(kInheritStage, 1);   // from the stage entry
    m_Stage.m_BlockLayer[1] = block(kInheritCommon, 1);
    m_Stage.m_BlockLayer[2] = block(kInheritNone, 0);

    // Refreshing only follows the stage palette, which is not updated yet.
    m_Stage.RefreshBlockCells();
    EXPECT_EQ("元", m_Stage.m_BlockLayer[0].m_Name);

    // Cell 0 gets the common name only through stage entry 1, so the palette has to be updated
    // before the cells; the other way round it would still read the old name.
    m_Stage.ApplyBlockInheritance();
    EXPECT_EQ("共通", m_Stage.m_PaletteBlocks[1].m_Name);
    EXPECT_EQ("共通", m_Stage.m_BlockLayer[0].m_Name);
    EXPECT_EQ("共通", m_Stage.m_BlockLayer[1].m_Name);
    EXPECT_EQ("元", m_Stage.m_BlockLayer[2].m_Name);
}

}  // namespace
