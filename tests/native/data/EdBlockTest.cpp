/*
 * Checks how a map block is stored, repaired on load, compared and kept in lists. Most tests fill
 * a plain set of fields, turn it into bytes, load those into a block and look at the members or at
 * the bytes the block saves again. Loading can change what was stored, depending on the file
 * version, on the allowed range of a value and on the list sizes in the current project context. A
 * graphic number of 0 marks an empty block, which affects both saving and comparing.
 */
#include <gtest/gtest.h>

#include "data/records/ProjectContext.h"
#include "data/records/EdBlock.h"
#include "data/records/PaletteEntry.h"
#include "RecordFixture.h"

namespace {

// The stored members of a block in file order, as its field list gives them.
struct BlockFields {
    uint8_t InheritKind = 0;
    int16_t InheritIndex = 0;
    uint8_t CondJudge = 0, CondLatch = 0;
    int16_t GraphicNo = 0;
    uint8_t GraphicKind = 0;
    int16_t Frame = 0;
    uint8_t FrontOfChara = 0, Transparent = 0, MarkMode = 0;
    int16_t MarkNo = 0;
    // Not what an empty block saves, so a test that compares against one has to set this to 0
    // first.
    uint8_t HitType = 1;
    uint8_t NoHitFaction = 255;
    uint8_t Action = 0;
    int32_t ActionX = 0;
    uint8_t ItemPalette = 0;
    int16_t ItemNo = 0;
    uint8_t NoSummon = 0;
    std::string Name;
    int16_t CellX = 0, CellY = 0;
    std::vector<uint8_t> Flags = std::vector<uint8_t>(11, 0);
    // Only the count is written and no conditions follow it, so any value but 0 describes a file
    // that ends too early.
    uint32_t CondCount = 0;
};

cByteBuilder BlockBytes(const BlockFields& f)
{
    cByteBuilder b;
    // The 18 counts the numeric fields up to NoSummon, 26 bytes in all. The cell position comes
    // after the name and is not part of that count, so adding a field means changing the number
    // here.
    b.U32(18).U8(f.InheritKind).I16(f.InheritIndex).U8(f.CondJudge).U8(f.CondLatch).I16(f.GraphicNo);
    b.U8(f.GraphicKind).I16(f.Frame).U8(f.FrontOfChara).U8(f.Transparent).U8(f.MarkMode).I16(f.MarkNo);
    b.U8(f.HitType).U8(f.NoHitFaction).U8(f.Action).I32(f.ActionX).U8(f.ItemPalette).I16(f.ItemNo);
    b.U8(f.NoSummon).U32(1).Str(f.Name).I16(f.CellX).I16(f.CellY);
    b.U32(static_cast<uint32_t>(f.Flags.size())).Raw(f.Flags).U32(f.CondCount);
    return b;
}

class EdBlockTest : public cRecordFixture {};

TEST_F(EdBlockTest, BlocksSaveTheirLayout)
{
    // An empty block is written without a hit type.
    BlockFields empty;
    empty.HitType = 0;
    cEdBlock block;
    // In order: field count, fields, string count, length of the empty name, cell position, flag
    // count, eleven flags and condition count, 61 bytes together. This pins the builder itself
    // before its output is used as the reference.
    EXPECT_EQ(4u + 26u + 4u + 4u + 4u + 4u + 11u + 4u, BlockBytes(empty).Size());
    EXPECT_EQ(BlockBytes(empty).Bytes(), SavedBody(block)) << DescribeDifference(BlockBytes(empty).Bytes(), SavedBody(block));

    BlockFields used;
    used.GraphicNo = 12;
    used.HitType = 1;
    used.NoSummon = 1;
    used.InheritKind = 1;
    used.InheritIndex = 3;
    used.Frame = 999;
    used.NoHitFaction = 7;
    used.ActionX = -999;
    used.ItemPalette = 2;
    used.ItemNo = 4;
    used.Name = "ブロック";
    used.CellX = 5;
    used.CellY = -2;
    used.Flags[10] = 1;
    // Loading and saving again must give identical bytes, so a field that is dropped, reordered or
    // changed in width shows up.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(block, 533, BlockBytes(used)));
    EXPECT_EQ(7, block.m_NoHitFaction);
    EXPECT_EQ(-2, block.m_CellY);
    EXPECT_EQ(BlockBytes(used).Bytes(), SavedBody(block)) << DescribeDifference(BlockBytes(used).Bytes(), SavedBody(block));

    // Taking away the graphic empties the block. Save then clears the hit type and the summon flag
    // in the object itself, not just in the bytes it writes.
    block.m_GraphicNo = 0;
    block.m_HitType = 2;
    block.m_NoSummon = 1;
    ASSERT_TRUE(block.Save(Path()));
    EXPECT_EQ(0, block.m_HitType);
    EXPECT_EQ(0, block.m_NoSummon);
}

// Applies only up to version 218 and only to graphic kind 3: there 50 becomes 51 while 119 stays.
// Kind 0 and version 219 keep the stored number.
TEST_F(EdBlockTest, OldShotPicturesMoveUpOne)
{
    struct Case {
        int32_t Version;
        uint8_t Kind;
        int16_t Stored, Loaded;
    };
    for (const Case& c : {Case{218, 3, 119, 119}, Case{218, 3, 50, 51}, Case{218, 0, 50, 50},
                          Case{219, 3, 50, 50}}) {
        BlockFields f;
        f.GraphicKind = c.Kind;
        f.GraphicNo = c.Stored;
        cEdBlock block;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(block, c.Version, BlockBytes(f)));
        EXPECT_EQ(c.Loaded, block.m_GraphicNo) << c.Version << " sheet " << int(c.Kind);
    }
}

TEST_F(EdBlockTest, LostParentsAndItemsAreDropped)
{
    cProjectContext context;
    // Valid indexes run from 0 to the count minus 1. Kind 2 uses the stage list, so 2 is kept and
    // 3 is dropped; kind 1 uses the common list, where 9 is the last valid index.
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, 10);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Block, 3);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, 4);
    int lookups = 0;
    // Finds no parent on purpose. A valid index still keeps its kind, and the block keeps its own
    // frame of 4.
    context.SetBlockLookup([&lookups](ePalette, int32_t) -> const cEdBlock* {
        ++lookups;
        return nullptr;
    });
    cProjectContextScope scope(context);

    struct Case {
        uint8_t Kind;
        int16_t Index;
        bool bKept;
    };
    for (const Case& c : {Case{2, 3, false}, Case{2, 2, true}, Case{1, 9, true}, Case{1, -1, false}}) {
        BlockFields f;
        f.GraphicNo = 8;
        f.InheritKind = c.Kind;
        f.InheritIndex = c.Index;
        f.Frame = 4;
        cEdBlock block;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(block, 533, BlockBytes(f)));
        EXPECT_EQ(c.bKept ? c.Kind : 0, block.m_InheritKind) << int(c.Kind) << "," << c.Index;
        // Reading applies the inheritance first, which drops only the kind.
        EXPECT_EQ(c.Index, block.m_InheritIndex);
        EXPECT_EQ(4, block.m_Frame);
    }
    // Reading looks for the parents that are entries of their lists.
    EXPECT_EQ(2, lookups);

    cEdBlock block;
    // The stage has four items, so 4 is out of range and clears both number and palette, while 3
    // stays. No item count was set for the common palette, and its 500 is left as it is.
    for (auto [palette, no, fixedNo] : {std::tuple{2, 4, 0}, std::tuple{2, 3, 3}, std::tuple{1, 500, 500}}) {
        block.m_ItemPalette = static_cast<uint8_t>(palette);
        block.m_ItemNo = static_cast<int16_t>(no);
        block.FixReferences();
        EXPECT_EQ(fixedNo, block.m_ItemNo);
        EXPECT_EQ(fixedNo == 0 ? 0 : palette, block.m_ItemPalette);
    }
}

TEST_F(EdBlockTest, EmptyCellsAreEqualWhateverTheyHold)
{
    cEdBlock a;
    cEdBlock b;
    b.m_Name = "x";
    b.m_bbInherit[3] = 1;
    b.m_CondList.resize(2);
    EXPECT_FALSE(a != b);

    // With a graphic in both cells, the differences set above start to count.
    a.m_GraphicNo = b.m_GraphicNo = 5;
    EXPECT_TRUE(a != b);
    b = a;
    // The position is left out of the comparison, which is why the copy check at the end reads it
    // directly.
    b.m_CellX = 40;
    EXPECT_FALSE(a != b);
    b.m_bbInherit.resize(b.m_bbInherit.size() + 1);
    EXPECT_TRUE(a != b);
    b = a;
    // Equal list lengths, so only the condition's value can tell the two apart.
    a.m_CondList.resize(1);
    b.m_CondList.resize(1);
    b.m_CondList[0].m_Value = 1;
    EXPECT_TRUE(a != b);
    // Copies carry the cell position.
    b.m_CellX = 40;
    EXPECT_EQ(40, cEdBlock(b).m_CellX);
}

TEST_F(EdBlockTest, DamagedBlocksAreRepairedOrRefused)
{
    BlockFields f;
    f.GraphicNo = 3;
    f.InheritKind = 3;
    f.InheritIndex = 2;
    f.HitType = 3;
    f.GraphicKind = 5;
    f.Action = 6;
    f.ItemPalette = 9;
    cEdBlock block;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(block, 533, BlockBytes(f)));
    EXPECT_EQ(0, block.m_InheritKind);
    // An invalid kind clears the index too, unlike a missing parent, which loses only its kind.
    EXPECT_EQ(0, block.m_InheritIndex);
    EXPECT_EQ(0, block.m_HitType);
    EXPECT_EQ(0, block.m_GraphicKind);
    EXPECT_EQ(0, block.m_Action);
    EXPECT_EQ(0, block.m_ItemPalette);
    // One line for each of the five bad fields; the cleared index adds none.
    EXPECT_EQ(5u, ReportLines().size());

    // A flag or condition count larger than the file.
    f = BlockFields{};
    f.Flags.clear();
    cByteBuilder shortFlags = BlockBytes(f);
    std::vector<uint8_t> bytes = shortFlags.Bytes();
    // Without flags the file ends in two four-byte counts, so this is the first byte of the flag
    // count. In either byte order it now claims far more flags than the four bytes left.
    bytes[bytes.size() - 8] = 0x7f;
    cByteBuilder damaged;
    damaged.Raw(bytes);
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(block, 533, damaged));
    f.CondCount = 3;
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(block, 533, BlockBytes(f)));

    // More inheritance flags than any kind of entry has groups: the file is
    // foreign or damaged, though the flags are all there.
    f = BlockFields{};
    // Exactly the limit still loads; the one flag added below goes over it.
    f.Flags.assign(cInheritFlags::kMaxCount, 0);
    EXPECT_EQ(eLoadResult::Loaded, LoadBody(block, 533, BlockBytes(f)));
    f.Flags.push_back(0);
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(block, 533, BlockBytes(f)));
}

TEST_F(EdBlockTest, CheckedInsertAndErase)
{
    cEdBlockVector list(3);
    for (int16_t i = 0; i < 3; ++i) {
        list[i].m_Frame = i;
    }
    cEdBlock extra;
    extra.m_Frame = 9;
    CheckedInsert(list, 1, extra);
    // An index past the end and a negative one both append, hence the two 9s at the end.
    CheckedInsert(list, 10, extra);
    CheckedInsert(list, -1, extra);
    std::vector<int16_t> frames;
    for (const cEdBlock& b : list) {
        frames.push_back(b.m_Frame);
    }
    EXPECT_EQ((std::vector<int16_t>{0, 9, 1, 2, 9, 9}), frames);
    // Removes 9 and 1, leaving 0, 2, 9, 9. In these calls the result is the start index if an
    // entry still stands there, otherwise 0.
    EXPECT_EQ(1, CheckedErase(list, 1, 2));
    EXPECT_EQ(4u, list.size());
    EXPECT_EQ(2, list[1].m_Frame);
    // Asks for three entries where two remain; the run is cut at the end of the list.
    EXPECT_EQ(0, CheckedErase(list, 2, 3));
    EXPECT_EQ(2u, list.size());
    EXPECT_EQ(0, CheckedErase(list, 5, 1));
    cEdBlockVector none;
    CheckedInsert(none, 0, extra);
    EXPECT_EQ(1u, none.size());
}

}  // namespace
