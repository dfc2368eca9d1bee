/*
 * Checks the stage file format and the stage's own rules against bytes and values worked out
 * separately in the tests. The fixture puts together the expected file piece by piece (head,
 * palette lists, cell layers, tail), and the tests compare it with what Save wrote, or patch, cut
 * or rebuild such files and feed them to Load. StageWithCells supplies the small populated stage
 * that many of them share. Other tests cover the sharing of cell blocks with snapshots, the values
 * given to files of older versions, resizing, normalizing and palette files. Expected offsets hold
 * only for a stage with the settings and name that NewStageHead writes.
 */
#include <gtest/gtest.h>

#include "data/files/RecordTable.h"
#include "data/records/PaletteEntry.h"
#include "data/stage/Stage.h"
#include "StageFixture.h"

namespace {

class StageTest : public cRecordFixture {
protected:
    std::string StagePath() const { return m_Dir.File("s.stg4_533"); }

    // The record comes by value, so whatever saving does to it leaves the caller's record as it
    // was.
    template <class R>
    std::vector<uint8_t> RecordBytes(R record)
    {
        return SavedBody(record);
    }

    // A palette list as stored: count, then each entry's own bytes.
    template <class V>
    void AddList(cByteBuilder& b, const V& list)
    {
        b.U32(static_cast<uint32_t>(list.size()));
        for (const auto& entry : list) {
            b.Raw(RecordBytes(entry));
        }
    }

    // Everything up to the stage palette, for a new stage.
    cByteBuilder NewStageHead()
    {
        // The name and the five ranking entries of 1 are fixed here, so a stage compared with this
        // head must be named はじめ and otherwise keep its new-stage settings. The five automatic
        // vanish entries are three with 0, 0, then 1, 0 and 1, 10.
        cByteBuilder b;
        b.I32(533);
        AddStageSettings(b, 533).U32(1).Str("はじめ");
        b.U32(5).I32(1).I32(1).I32(1).I32(1).I32(1);
        for (int i = 0; i < 3; ++i) AddAutoVanish(b, 533, 0, 0);
        AddAutoVanish(b, 533, 1, 0);
        AddAutoVanish(b, 533, 1, 10);
        return b;
    }

    // Where a stage's file holds its block layer: after the head and the
    // three palette lists.
    size_t LayersOffset(const cStage& stage)
    {
        // The offset is found by building the same bytes and taking their length. Only the palette
        // lists are taken from the stage, so the result is wrong for a stage with another name.
        cByteBuilder b = NewStageHead();
        AddList(b, stage.m_PaletteBlocks);
        AddList(b, stage.m_PaletteCharas);
        AddList(b, stage.m_PaletteItems);
        return b.Size();
    }

    // What follows the cell layers in a new stage's file: one background layer, 255 name entries
    // with empty text, and the end mark as the last four bytes.
    static cByteBuilder& AddNewTail(cByteBuilder& b)
    {
        AddNewBack(b.U32(1)).U32(255);
        for (int i = 0; i < 255; ++i) b.U32(0).U32(1).Str("");
        return b.I32(kStageEndMark);
    }
};

TEST_F(StageTest, GridPitchIsThePowerOfTwoNotBelowTheWidth)
{
    // A width that is a power of two is its own pitch, and any other goes up to the next one: 32
    // stays 32 with shift 5, while 33 becomes 64 with shift 6.
    const struct { int32_t Width, Pitch, Shift; } cases[] = {
        {1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {512, 512, 9},
    };
    for (const auto& c : cases) {
        PitchShift ps = CalcPitchShift(c.Width);
        EXPECT_EQ(c.Pitch, ps.Pitch) << c.Width;
        EXPECT_EQ(c.Shift, ps.Shift) << c.Width;
    }
    cStage stage;
    ASSERT_EQ(1, stage.SetSize(33, 7, 0, 0));
    // Only the row length is rounded up, not the number of rows, so 33 by 7 takes 64 * 7 = 448
    // cells. Cell (5, 3) is then 5 + 3 * 64 = 197.
    EXPECT_EQ(64u * 7u, stage.m_BlockLayer.size());
    EXPECT_EQ(5 + (3 << 6), stage.CellIndex(5, 3));
}

TEST_F(StageTest, EmptyStageSavesItsLayout)
{
    cStage stage;
    stage.m_Name = "はじめ";
    ASSERT_TRUE(stage.Save(StagePath()));
    cByteBuilder b = NewStageHead();
    AddList(b, stage.m_PaletteBlocks);
    AddList(b, stage.m_PaletteCharas);
    AddList(b, stage.m_PaletteItems);
    // Three counts of zero: a layer stores its occupied cells only, so an empty stage has no cell
    // records at all.
    b.U32(0).U32(0).U32(0);
    AddNewTail(b);

    const std::vector<uint8_t> saved = ReadFileBytes(StagePath());
    EXPECT_EQ(b.Bytes(), saved) << DescribeDifference(b.Bytes(), saved);
    // Guards the fixed offsets read below. The version takes bytes 0 to 3 and the number of
    // settings 4 to 7, the settings run from 8 to 423, a count of 1 follows at 424, the length of
    // the name at 428 and its text at 432.
    ASSERT_GT(saved.size(), 432u);
    EXPECT_EQ(98, saved[4]);       // settings from offset 8
    EXPECT_EQ(20, saved[8]);
    // The stored length counts one byte more than the text.
    EXPECT_EQ(std::string("はじめ").size() + 1, saved[428]);
    EXPECT_EQ(b.Bytes().size() - 4, saved.size() - 4);
    EXPECT_EQ(2u, stage.m_PaletteBlocks.size());

    cStage loaded;
    // The target starts larger, with a pitch of 64, so the load has to bring the grid back to 20
    // by 15 with pitch 32 instead of finding it right already.
    loaded.SetSize(40, 40, 0, 0);
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(StagePath()));
    EXPECT_EQ(20, loaded.m_Width);
    EXPECT_EQ(15, loaded.m_Height);
    EXPECT_EQ(32u * 15u, loaded.m_CharaLayer.size());
    EXPECT_EQ("はじめ", loaded.m_Name);
    for (const cEdChara& c : loaded.m_CharaLayer) {
        ASSERT_EQ(0, c.m_GraphicNo);
    }
}

// A block at (3, 2), a computer character holding an item at (5, 4), items
// at (1, 0), (2, 1) and (5, 4), so the held item is the third stored.
cStage StageWithCells()
{
    cStage stage;
    stage.m_Name = "はじめ";
    cEdBlock& block = stage.m_BlockLayer[stage.CellIndex(3, 2)];
    block.m_GraphicNo = 4;
    block.m_Name = "壁";
    cEdChara& chara = stage.m_CharaLayer[stage.CellIndex(5, 4)];
    chara.m_GraphicNo = 9;
    chara.m_Control = 1;
    chara.m_HoldItem = 1;
    // This character is also set to hold an item, but no item lies in its cell, so a save has to
    // give it the ordinal -1.
    cEdChara& free = stage.m_CharaLayer[stage.CellIndex(7, 4)];
    free.m_GraphicNo = 10;
    free.m_Control = 1;
    free.m_HoldItem = 1;
    // The graphic numbers come out as 21, 22 and 25, so each item can be told from the others
    // after a load.
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {5, 4}}) {
        stage.m_ItemLayer[stage.CellIndex(x, y)].m_GraphicNo = static_cast<int16_t>(20 + x);
    }
    return stage;
}

TEST_F(StageTest, OccupiedCellsAreStoredWithTheirIndexes)
{
    cStage stage = StageWithCells();
    ASSERT_TRUE(stage.Save(StagePath()));

    cByteBuilder b = NewStageHead();
    AddList(b, stage.m_PaletteBlocks);
    AddList(b, stage.m_PaletteCharas);
    AddList(b, stage.m_PaletteItems);
    cEdBlock block = stage.m_BlockLayer[stage.CellIndex(3, 2)];
    // Save stores in each record the column and row of the cell it stands in, so the expected
    // record gets them too.
    block.m_CellX = 3;
    block.m_CellY = 2;
    // Each cell is its index followed by its record. (3, 2) in a grid with pitch 32 is 3 + 2 * 32
    // = 67.
    b.U32(1).I32(3 + (2 << 5)).Raw(RecordBytes(block));
    b.U32(2);
    for (int32_t x : {5, 7}) {
        cEdChara chara = stage.m_CharaLayer[stage.CellIndex(x, 4)];
        chara.m_CellX = static_cast<int16_t>(x);
        chara.m_CellY = 4;
        // The ordinal counts from 0 in the order the items are stored. The items at cells 1 and 34
        // come before the one at cell 133, so the character at (5, 4) gets 2.
        chara.m_HeldItemOrdinal = x == 5 ? 2 : -1;
        b.I32(x + (4 << 5)).Raw(RecordBytes(chara));
    }
    b.U32(3);
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {5, 4}}) {
        cEdItem item = stage.m_ItemLayer[stage.CellIndex(x, y)];
        item.m_CellX = static_cast<int16_t>(x);
        item.m_CellY = static_cast<int16_t>(y);
        b.I32(x + (y << 5)).Raw(RecordBytes(item));
    }
    AddNewTail(b);
    const std::vector<uint8_t> saved = ReadFileBytes(StagePath());
    EXPECT_EQ(b.Bytes(), saved) << DescribeDifference(b.Bytes(), saved);
    // Save writes the ordinals into the stage in memory as well as into the file.
    EXPECT_EQ(2, stage.m_CharaLayer[stage.CellIndex(5, 4)].m_HeldItemOrdinal);
    EXPECT_EQ(-1, stage.m_CharaLayer[stage.CellIndex(7, 4)].m_HeldItemOrdinal);

    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(StagePath()));
    EXPECT_EQ("壁", loaded.m_BlockLayer[loaded.CellIndex(3, 2)].m_Name);
    EXPECT_EQ(2, loaded.m_CharaLayer[loaded.CellIndex(5, 4)].m_HeldItemOrdinal);
    EXPECT_EQ(25, loaded.m_ItemLayer[loaded.CellIndex(5, 4)].m_GraphicNo);
    // The layers can be equal only because the save also set the positions in the cells of the
    // stage it saved.
    EXPECT_TRUE(loaded.m_BlockLayer == stage.m_BlockLayer);
    EXPECT_TRUE(loaded.m_ItemLayer == stage.m_ItemLayer);
    EXPECT_EQ(StagePath(), loaded.m_FilePath);

    // The template is found by its newest version.
    ASSERT_TRUE(stage.Save(m_Dir.File("Default.stg4_533")));
    cStage fromTemplate;
    // The stars stand for the version digits. The path kept afterwards is that of the file found,
    // not the pattern.
    ASSERT_EQ(eLoadResult::Loaded, fromTemplate.LoadLatest(m_Dir.File("Default.stg4_***"), "stg4"));
    EXPECT_EQ(m_Dir.File("Default.stg4_533"), fromTemplate.m_FilePath);
    EXPECT_EQ(2, fromTemplate.m_CharaLayer[fromTemplate.CellIndex(5, 4)].m_HeldItemOrdinal);
}

// A save after an undo snapshot writes what a save without one writes and
// copies only the blocks whose cells it changes (here the block of the
// character whose held item now comes first among the items); the
// snapshot keeps its cells as they were.
TEST_F(StageTest, ASaveAfterASnapshotCopiesOnlyTheBlocksItChanges)
{
    cStage stage = StageWithCells();
    // 480 cells in two blocks, with a block size that is a power of two, makes 256 cells a block.
    // Cell (0, 14) has index 448 and lies in the second, while the characters in row 4, at 133 and
    // 135, lie in the first.
    stage.m_CharaLayer[stage.CellIndex(0, 14)].m_GraphicNo = 11;  // in the second block
    ASSERT_EQ(2u, stage.m_CharaLayer.Share().size());
    // This first save settles the positions and ordinals, so the later one has nothing to change
    // but what the edits below bring about.
    ASSERT_TRUE(stage.Save(StagePath()));
    // Taking away the two items stored ahead of the held one moves its ordinal from 2 to 0.
    stage.m_ItemLayer[stage.CellIndex(1, 0)].m_GraphicNo = 0;
    stage.m_ItemLayer[stage.CellIndex(2, 1)].m_GraphicNo = 0;
    // The copy is made before the snapshot and saved on its own, which gives the bytes to compare
    // with.
    cStage withoutSnapshot = stage;
    ASSERT_TRUE(withoutSnapshot.Save(m_Dir.File("alone.stg4_533")));

    // Share hands out the layer's current blocks. While a snapshot holds them, a write to a cell
    // has to go to a copy of its block.
    const cBlockLayer::tShared blocks = stage.m_BlockLayer.Share();
    const cCharaLayer::tShared charas = stage.m_CharaLayer.Share();
    const cItemLayer::tShared items = stage.m_ItemLayer.Share();
    ASSERT_TRUE(stage.Save(StagePath()));

    EXPECT_EQ(ReadFileBytes(m_Dir.File("alone.stg4_533")), ReadFileBytes(StagePath()));
    // This compares which blocks are held, not the cells in them, so it would fail if the save had
    // copied a block without changing it.
    EXPECT_TRUE(blocks == stage.m_BlockLayer.Share());
    EXPECT_TRUE(items == stage.m_ItemLayer.Share());
    const cCharaLayer::tShared after = stage.m_CharaLayer.Share();
    EXPECT_NE(charas[0].get(), after[0].get()) << "the held item's place changed";
    EXPECT_EQ(charas[1].get(), after[1].get());
    const int32_t held = stage.CellIndex(5, 4);
    EXPECT_EQ(0, stage.m_CharaLayer[static_cast<size_t>(held)].m_HeldItemOrdinal);
    // The old block still says 2: the save wrote the new ordinal 0 into its own copy.
    EXPECT_EQ(2, (*charas[0])[static_cast<size_t>(held)].m_HeldItemOrdinal);
}

// Cells keep their lists (conditions, flows, item commands) as compact
// lists: a copy of the stage or a snapshot's block holds lists of its own,
// and the lists come through a load and a save byte for byte.
TEST_F(StageTest, CellListsSurviveALoadACopyASnapshotAndASave)
{
    cStage stage = StageWithCells();
    cEdCond cond;
    cond.m_Value = 42;
    cEdBlock& block = stage.m_BlockLayer[stage.CellIndex(3, 2)];
    block.m_CondList.push_back(cond);
    cEdChara& chara = stage.m_CharaLayer[stage.CellIndex(5, 4)];
    chara.m_Name = "番人";
    chara.m_CondList.push_back(cond);
    cEdFlow flow;
    flow.m_CondList.push_back(cond);
    chara.m_FlowList.push_back(flow);
    cEdCommand command;
    command.m_Table = 1;
    stage.m_ItemLayer[stage.CellIndex(2, 1)].m_CmdList.push_back(command);
    ASSERT_TRUE(stage.Save(StagePath()));
    const std::vector<uint8_t> saved = ReadFileBytes(StagePath());

    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(StagePath()));
    // The cell is looked up anew at each use. A reference taken before Share would still lead into
    // the snapshot's block after the first write had moved the stage to a copy.
    const auto blockAt = [](cStage& s) -> cEdBlock& { return s.m_BlockLayer[s.CellIndex(3, 2)]; };
    const auto charaAt = [](cStage& s) -> cEdChara& { return s.m_CharaLayer[s.CellIndex(5, 4)]; };
    ASSERT_EQ(1u, blockAt(loaded).m_CondList.size());
    EXPECT_EQ(42, blockAt(loaded).m_CondList[0].m_Value);
    EXPECT_EQ("番人", charaAt(loaded).m_Name.str());
    ASSERT_EQ(1u, charaAt(loaded).m_FlowList.size());
    ASSERT_EQ(1u, charaAt(loaded).m_FlowList[0].m_CondList.size());
    EXPECT_EQ(42, charaAt(loaded).m_FlowList[0].m_CondList[0].m_Value);
    EXPECT_EQ(1u, loaded.m_ItemLayer[loaded.CellIndex(2, 1)].m_CmdList.size());

    // One list of the copy is changed in place and another, nested inside a flow, is emptied. Both
    // must leave the source stage alone, so the copy has to reach down to the inner lists.
    cStage copy = loaded;
    blockAt(copy).m_CondList[0].m_Value = 7;
    charaAt(copy).m_FlowList[0].m_CondList.clear();
    EXPECT_EQ(42, blockAt(loaded).m_CondList[0].m_Value);
    EXPECT_EQ(1u, charaAt(loaded).m_FlowList[0].m_CondList.size());

    const cBlockLayer::tShared blocks = loaded.m_BlockLayer.Share();
    const cCharaLayer::tShared charas = loaded.m_CharaLayer.Share();
    // The load has already brought in the right positions and ordinals, so this save finds nothing
    // to write back, even with a snapshot held.
    ASSERT_TRUE(loaded.Save(m_Dir.File("again.stg4_533")));
    EXPECT_EQ(saved, ReadFileBytes(m_Dir.File("again.stg4_533")));
    EXPECT_TRUE(blocks == loaded.m_BlockLayer.Share()) << "a save that changes nothing copies no block";
    blockAt(loaded).m_CondList[0].m_Value = 8;
    charaAt(loaded).m_Name = "門番";
    const size_t index = static_cast<size_t>(loaded.CellIndex(3, 2));
    // The upper bits of the index choose the block and the lower bits the cell in it: 67 is cell
    // 67 of block 0. The snapshot keeps 42 although the stage now has 8.
    EXPECT_EQ(42, (*blocks[index >> cBlockLayer::kBlockShift])[index & (cBlockLayer::kBlockSize - 1)].m_CondList[0].m_Value);
    const size_t charaIndex = static_cast<size_t>(loaded.CellIndex(5, 4));
    EXPECT_EQ("番人", (*charas[charaIndex >> cCharaLayer::kBlockShift])[charaIndex & (cCharaLayer::kBlockSize - 1)].m_Name.str());
}

// A held item's place counts only the item cells a save writes: an item
// beyond the width (in the grid's pitch) is not one of them.
TEST_F(StageTest, HeldItemsCountOnlyTheItemsWritten)
{
    cStage stage = StageWithCells();
    ASSERT_EQ(32, stage.m_Pitch);
    // The stage is 20 wide but its rows are 32 long, so column 25 exists in memory without being
    // part of the stage.
    stage.m_ItemLayer[stage.CellIndex(25, 0)].m_GraphicNo = 30;
    // This puts an item under the second character, which had none before.
    stage.m_ItemLayer[stage.CellIndex(7, 4)].m_GraphicNo = 31;
    ASSERT_TRUE(stage.Save(StagePath()));
    // The stray item has index 25 and would come before the one at 34. If it were counted, the two
    // ordinals would be 3 and 4 instead of 2 and 3.
    EXPECT_EQ(2, stage.m_CharaLayer[stage.CellIndex(5, 4)].m_HeldItemOrdinal);
    EXPECT_EQ(3, stage.m_CharaLayer[stage.CellIndex(7, 4)].m_HeldItemOrdinal);

    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(StagePath()));
    // The item outside the width was not stored, so its cell is empty after the load.
    EXPECT_EQ(0, loaded.m_ItemLayer[loaded.CellIndex(25, 0)].m_GraphicNo);
    EXPECT_EQ(31, loaded.m_ItemLayer[loaded.CellIndex(7, 4)].m_GraphicNo);
    EXPECT_EQ(3, loaded.m_CharaLayer[loaded.CellIndex(7, 4)].m_HeldItemOrdinal);
}

// Cells in any order: each lands where its index (or, read as the game
// reads, its own column and row) puts it, a cell named twice takes the last
// record, and every other cell is empty.
TEST_F(StageTest, CellsComingInAnyOrderAreReadIntoTheirPlaces)
{
    cStage stage = StageWithCells();
    ASSERT_TRUE(stage.Save(StagePath()));
    cByteBuilder b = NewStageHead();
    AddList(b, stage.m_PaletteBlocks);
    AddList(b, stage.m_PaletteCharas);
    AddList(b, stage.m_PaletteItems);
    b.U32(0).U32(0);  // no blocks, no characters
    // Out of index order, with (1, 0) named twice. The graphics are 30, 31, 32 and 33 in turn, so
    // (1, 0) must end with 33 and not 31.
    const std::pair<int, int> cells[] = {{5, 4}, {1, 0}, {9, 14}, {1, 0}};
    b.U32(4);
    int16_t graphic = 30;
    for (auto [x, y] : cells) {
        cEdItem item;
        item.m_GraphicNo = graphic++;
        item.m_CellX = static_cast<int16_t>(x);
        item.m_CellY = static_cast<int16_t>(y);
        // The index and the record's own column and row agree here, so both ways of reading must
        // give the same stage.
        b.I32(x + (y << 5)).Raw(RecordBytes(item));
    }
    AddNewTail(b);
    ASSERT_TRUE(WriteFileBytes(StagePath(), b.Bytes()));
    for (bool bByPosition : {false, true}) {
        SCOPED_TRACE(bByPosition);
        sReadOptions options;
        options.bCellsByPosition = bByPosition;
        cStage loaded;
        ASSERT_EQ(eLoadResult::Loaded, loaded.Load(StagePath(), options));
        ASSERT_EQ(static_cast<size_t>(loaded.CellCount()), loaded.m_ItemLayer.size());
        ASSERT_EQ(static_cast<size_t>(loaded.CellCount()), loaded.m_BlockLayer.size());
        ASSERT_EQ(static_cast<size_t>(loaded.CellCount()), loaded.m_CharaLayer.size());
        int32_t occupied = 0;
        for (int32_t i = 0; i < loaded.CellCount(); ++i) {
            occupied += loaded.m_ItemLayer[static_cast<size_t>(i)].m_GraphicNo != 0 ? 1 : 0;
        }
        // Four records but three places, since two of them go to the same cell.
        EXPECT_EQ(3, occupied);
        EXPECT_EQ(30, loaded.m_ItemLayer[static_cast<size_t>(loaded.CellIndex(5, 4))].m_GraphicNo);
        EXPECT_EQ(33, loaded.m_ItemLayer[static_cast<size_t>(loaded.CellIndex(1, 0))].m_GraphicNo);
        EXPECT_EQ(32, loaded.m_ItemLayer[static_cast<size_t>(loaded.CellIndex(9, 14))].m_GraphicNo);
        EXPECT_TRUE(loaded.m_CharaLayer == cStage().m_CharaLayer);
    }
}

// A read that fails among the layers leaves every layer of the grid's size,
// the ones it did not reach empty.
TEST_F(StageTest, AReadFailingAmongTheLayersLeavesThemWhole)
{
    cStage stage = StageWithCells();
    ASSERT_TRUE(stage.Save(StagePath()));
    std::vector<uint8_t> bytes = ReadFileBytes(StagePath());
    const size_t layers = LayersOffset(stage);
    cEdBlock block = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(3, 2))];
    // Past the block layer, which is its count (4 bytes), one cell index (4 bytes) and one block
    // record.
    const size_t characters = layers + 4 + 4 + RecordBytes(block).size();
    ASSERT_EQ(2, bytes[characters]);  // two characters
    // Keeps the count of characters, the index of the first and ten bytes of its record.
    bytes.resize(characters + 4 + 4 + 10);  // cut inside the first character
    // The data file takes the version as an argument of its own, so the four bytes that hold it
    // are left out of the body.
    cDataFile file(std::vector<uint8_t>(bytes.begin() + 4, bytes.end()), "cut", 533);
    cStage read;
    // Read is called directly because Load keeps the old stage when it fails, which would hide the
    // state a broken read leaves.
    read.Read(file);
    ASSERT_TRUE(file.Failed());
    const auto cells = static_cast<size_t>(read.CellCount());
    EXPECT_EQ(cells, read.m_BlockLayer.size());
    EXPECT_EQ(cells, read.m_CharaLayer.size());
    EXPECT_EQ(cells, read.m_ItemLayer.size());
    // The block was read in full before the cut, so it stays in its cell.
    EXPECT_EQ(4, read.m_BlockLayer[static_cast<size_t>(read.CellIndex(3, 2))].m_GraphicNo);
    EXPECT_TRUE(read.m_ItemLayer == cStage().m_ItemLayer);
}

// A stage file of an older version with the given stored settings: ranking
// of three entries, no cells, no background layers and no names.
std::vector<uint8_t> OldStageFile(int version, const std::vector<std::pair<int, double>>& settings)
{
    cByteBuilder b;
    b.I32(version);
    // The pairs are a setting's number and the value to store for it.
    AddStageSettings(b, version, settings).U32(1).Str("古い");
    // Three ranking entries instead of a new stage's five, so that filling up the list can be
    // seen.
    b.U32(3).I32(1).I32(1).I32(1);
    for (int i = 0; i < 5; ++i) AddAutoVanish(b, version, 1, 3);
    b.U32(0).U32(0).U32(0);  // palette lists
    b.U32(0).U32(0).U32(0);  // layers
    b.U32(0).U32(0);         // background layers, names
    // Of the versions used in these tests, those up to 165 end without the mark and those from 180
    // on with it.
    if (version > 172) b.I32(kStageEndMark);
    return b.Bytes();
}

TEST_F(StageTest, OldFilesAreBroughtUpToDate)
{
    // Stored values that differ from both the new-stage values and the fix-ups.
    const std::vector<std::pair<int, double>> stored = {
        {25, 0}, {26, 1}, {30, 0}, {31, 1}, {33, 1}, {36, 7}, {48, 0}, {52, 2}, {56, 3},
        {61, 9}, {71, 0}, {40, 20}, {41, 22}, {42, 3}, {43, 4}, {50, 1}, {64, 11}, {65, 13}, {73, 1},
    };
    // Between any two neighbours in this list lies one of the version limits checked below. For
    // example, 198 and 199 stand on either side of the limit for m_bKeepSameBgm, and 199 and 224
    // on either side of the limit at 200. A new limit needs a version on each side of it here.
    for (int version : {124, 154, 165, 180, 182, 183, 198, 199, 224, 532}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(WriteFileBytes(StagePath(), OldStageFile(version, stored)));
        cStage stage;
        stage.m_AutoVanish[0].m_bRight = 77;  // a member an old file lacks keeps its value
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
        EXPECT_EQ("古い", stage.m_Name);
        EXPECT_EQ(version < 125 ? 77 : 1, stage.m_AutoVanish[0].m_bRight);
        EXPECT_EQ(3, stage.m_AutoVanish[0].m_Bottom);
        // The 20 and 22 expected of the oldest files are the values stored as settings 40 and 41,
        // and the 3 and 4 of later ones those of 42 and 43.
        EXPECT_EQ(version < 155 ? 20 : 3, stage.m_PlayerCharaHit[kHitFlyW]);
        EXPECT_EQ(version < 155 ? 22 : 4, stage.m_PlayerCharaHit[kHitFlyH]);
        EXPECT_EQ(version < 155 ? 11 : 12, stage.m_EnemyCharaHit[kHitFlyW]);
        EXPECT_EQ(version < 155 ? 0 : 1, stage.m_PlayerCharaHitPos[0]);
        EXPECT_EQ(version < 155 ? 0 : 1, stage.m_EnemyCharaHitPos[1]);
        EXPECT_EQ(version < 166 ? 1 : 0, stage.m_bBgmLoop);
        // Files before version 181 have their ranking filled up with zeros to five entries. Later
        // ones keep the three they store.
        ASSERT_EQ(version < 181 ? 5u : 3u, stage.m_Ranking.size());
        if (version < 181) {
            EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 0, 0}), std::vector<int32_t>(stage.m_Ranking.begin(), stage.m_Ranking.end()));
        }
        EXPECT_EQ(version < 183 ? 1 : 0, stage.m_bStatusWindow);
        EXPECT_EQ(version < 184 ? 0 : 1, stage.m_bNoClearWait);
        EXPECT_EQ(version < 199 ? 0 : 1, stage.m_bKeepSameBgm);
        EXPECT_EQ(version < 200 ? 16 : 7, stage.m_PlayerBlockHit[kHitWalkW]);
        EXPECT_EQ(version < 200 ? 1 : 0, stage.m_PlayerBlockHitPos[0]);
        EXPECT_EQ(version < 200 ? 30 : 9, stage.m_EnemyBlockHit[kHitWalkH]);
        EXPECT_EQ(version < 200 ? 30 : 16, stage.m_EnemyBlockHit[kHitFlyH]);
        EXPECT_EQ(version < 200 ? 1 : 0, stage.m_EnemyBlockHitPos[1]);
        EXPECT_EQ(version < 200 ? 0 : 2, stage.m_PlayerHitShow[0]);
        EXPECT_EQ(version < 200 ? 5 : 3, stage.m_PlayerHitColor[0]);
        EXPECT_EQ(version < 225 ? 0 : 1, stage.m_bShowReady);
        // The file's palette lists are empty, so these two entries were added by the load.
        EXPECT_EQ(2u, stage.m_PaletteItems.size());
        // No cells are stored, but the layer still has its full size of 480.
        EXPECT_EQ(32u * 15u, stage.m_ItemLayer.size());
    }
}

// The hit-check level of a file (setting 22) is brought into 1 to 19 as it
// is read, reported as a replaced value; the sub-steps follow from it.
TEST_F(StageTest, HitCheckLevelOutsideItsRangeIsBroughtIntoIt)
{
    // Up to level 10 the sub-steps equal the level, and above it they are the level less 10, so 11
    // gives 1 and 19 gives 9. The outer cases reach both ends of the 32-bit range.
    const struct {
        double Stored;
        int32_t Level, SubSteps;
    } cases[] = {
        {1, 1, 1}, {10, 10, 10}, {11, 11, 1}, {19, 19, 9},
        {0, 1, 1}, {-5, 1, 1}, {-2147483648.0, 1, 1}, {20, 19, 9}, {1000000000, 19, 9}, {2147483647, 19, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        ASSERT_TRUE(WriteFileBytes(StagePath(), OldStageFile(kDataVersion, {{22, c.Stored}})));
        const size_t linesBefore = ReportLines().size();
        cStage stage;
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
        EXPECT_EQ(c.Level, stage.m_HitLevel);
        EXPECT_EQ(c.SubSteps, stage.m_SubSteps);
        // One sub-step adds 8 to the hit step, so level 19 with its 9 sub-steps gives 72.
        EXPECT_EQ(8 * c.SubSteps, stage.m_HitStep);
        // A level already in range adds no line to the report, and a replaced one adds exactly
        // one.
        EXPECT_EQ(c.Stored == c.Level ? linesBefore : linesBefore + 1, ReportLines().size());
    }
    cStage stage;
    // The same upper limit holds when the level is given in a call instead of read from a file.
    stage.RecomputeSpeed(40);
    EXPECT_EQ(kMaxHitLevel, stage.m_HitLevel);
}

TEST_F(StageTest, OldBackgroundLayersDropWhatTheyNoLongerHold)
{
    // Version 60 stores no speed, so the expected 0.1 is the value the layer has without one. Only
    // version 62 stores the extra value.
    struct Case { int Version; double SpeedX; double Extra; };
    for (const Case& c : {Case{60, 0.1, 0.0}, Case{61, 2.5, 0.0}, Case{62, 2.5, 1.5}}) {
        SCOPED_TRACE(c.Version);
        cByteBuilder b;
        b.I32(c.Version);
        if (c.Version >= 62) {
            // The number ahead of the values is how many follow: 5 for version 60, 9 for version
            // 61, and 10 for version 62, which begins with one more value than the others.
            b.U32(10).I32(0);
        } else {
            b.U32(c.Version == 60 ? 5 : 9);
        }
        b.I32(1).I32(40).I32(1);
        if (c.Version == 60) {
            // These two values, like 333 and 444 in version 61, are read past and must not turn up
            // in any member. The picture name after them is found only if they are skipped
            // correctly.
            b.I32(111).I32(222);
        } else {
            b.F64(2.5).F64(-1).I32(1).I32(1);
            if (c.Version == 61) b.I32(333).I32(444);
            else b.F64(1.5).F64(0);
        }
        b.U32(1).Str("bg.bmp");
        ASSERT_TRUE(WriteFileBytes(Path(), b.Bytes()));
        cStageBack back;
        ASSERT_EQ(eLoadResult::Loaded, back.Load(Path()));
        EXPECT_EQ(40, back.m_ColorNo);
        EXPECT_EQ(c.SpeedX, back.m_SpeedX);
        EXPECT_EQ(c.Extra, back.m_Extra[0]);
        EXPECT_EQ(c.Version >= 62 ? 0 : 1, back.m_bShowAtStart);
        EXPECT_EQ("bg.bmp", back.m_Picture);
    }
}

TEST_F(StageTest, DamagedFilesAreRefusedAndTheStageKept)
{
    cStage good = StageWithCells();
    ASSERT_TRUE(good.Save(StagePath()));
    const std::vector<uint8_t> bytes = ReadFileBytes(StagePath());

    // One stage takes all the refused loads in turn, so a change left behind by any of them would
    // show up in the next check.
    cStage stage;
    stage.m_Name = "残る";
    auto refused = [&](const std::vector<uint8_t>& file) {
        EXPECT_TRUE(WriteFileBytes(StagePath(), file));
        EXPECT_EQ(eLoadResult::Damaged, stage.Load(StagePath()));
        EXPECT_EQ("残る", stage.m_Name);
        EXPECT_EQ(32u * 15u, stage.m_BlockLayer.size());
    };
    // Cut anywhere, the file is refused.
    for (size_t size = 0; size < bytes.size(); size += 97) {
        SCOPED_TRACE(size);
        refused(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(size)));
    }
    // Only the end mark is missing here, and all the data before it is complete.
    refused(std::vector<uint8_t>(bytes.begin(), bytes.end() - 4));

    // Sizes and cell indexes outside the grid, and counts the file cannot hold.
    auto patched = [&](size_t offset, int32_t value) {
        std::vector<uint8_t> file = bytes;
        // The number is written lowest byte first, as the file stores it.
        for (int i = 0; i < 4; ++i) file[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        return file;
    };
    // Zero, a negative width, one that SetSize also refuses, and one far too large. Offset 8 is
    // where the file keeps the width.
    for (int32_t size : {0, -1, 513, 0x40000000}) {
        SCOPED_TRACE(size);
        refused(patched(8, size));
        refused(patched(20, size));
    }
    const size_t layers = LayersOffset(good);
    ASSERT_EQ(1, bytes[layers]);  // one block cell
    // Just below the first cell, one past the last (480), and the largest 32-bit value. The index
    // follows the four bytes of the layer's count.
    for (int32_t index : {-1, 32 * 15, 0x7fffffff}) {
        SCOPED_TRACE(index);
        refused(patched(layers + 4, index));
    }
    // Far more cells than the file has bytes for, so the count has to be refused by itself.
    refused(patched(layers, 0x10000000));
    // The name's text starts at 432 and has one closing byte. In UTF-8 it takes 9 bytes, which
    // puts the ranking count at 432 + 9 + 1 = 442.
    refused(patched(432 + std::string("はじめ").size() + 1, 0x7fffffff));  // ranking count
    EXPECT_FALSE(ReportLines().empty());
}

TEST_F(StageTest, ResizingKeepsTheCellsAtTheChosenEdge)
{
    cStage stage;
    stage.m_BlockLayer[stage.CellIndex(0, 3)].m_GraphicNo = 1;
    stage.m_BlockLayer[stage.CellIndex(19, 14)].m_GraphicNo = 2;
    stage.m_ItemLayer[stage.CellIndex(12, 0)].m_GraphicNo = 3;
    cEdChara& player = stage.m_CharaLayer[stage.CellIndex(15, 6)];
    player.m_GraphicNo = 5;
    // Control 0 makes this character the player, where the computer characters have 1.
    player.m_Control = 0;
    stage.m_LimitRight = 19;

    cStage grown = stage;
    // The third argument 1 keeps the cells at the right edge. Growing from 20 to 30 columns moves
    // each of them 10 to the right, so (0, 3) goes to (10, 3) and (12, 0) to (22, 0).
    ASSERT_EQ(1, grown.SetSize(30, 15, 1, 0));
    EXPECT_EQ(32, grown.m_Pitch);
    EXPECT_EQ(960, grown.m_WidthDots);
    EXPECT_EQ(1, grown.m_BlockLayer[grown.CellIndex(10, 3)].m_GraphicNo);
    EXPECT_EQ(2, grown.m_BlockLayer[grown.CellIndex(29, 14)].m_GraphicNo);
    EXPECT_EQ(3, grown.m_ItemLayer[grown.CellIndex(22, 0)].m_GraphicNo);
    EXPECT_EQ(5, grown.m_CharaLayer[grown.CellIndex(25, 6)].m_GraphicNo);
    EXPECT_EQ(0, grown.m_BlockLayer[grown.CellIndex(0, 3)].m_GraphicNo);

    cStage cutLeft = stage;
    // Cutting at the left takes 10 off each column: (19, 14) becomes (9, 14), and the block at (0,
    // 3) is lost. The pitch falls to 16, and the right limit moves along from 19 to 9.
    ASSERT_EQ(1, cutLeft.SetSize(10, 15, 1, 0));
    EXPECT_EQ(16u * 15u, cutLeft.m_BlockLayer.size());
    EXPECT_EQ(2, cutLeft.m_BlockLayer[cutLeft.CellIndex(9, 14)].m_GraphicNo);
    EXPECT_EQ(3, cutLeft.m_ItemLayer[cutLeft.CellIndex(2, 0)].m_GraphicNo);
    EXPECT_EQ(9, cutLeft.m_LimitRight);

    cStage cutRight = stage;
    // Here the right half goes, and with it column 15, where the player stood.
    ASSERT_EQ(1, cutRight.SetSize(10, 15, 0, 0));
    EXPECT_EQ(5, cutRight.m_CharaLayer[0].m_GraphicNo);  // the player kept, at (0, 0)
    EXPECT_EQ(1, cutRight.m_BlockLayer[cutRight.CellIndex(0, 3)].m_GraphicNo);

    cStage taller = stage;
    // The fourth argument does the same for rows: with the bottom edge kept, five new rows come in
    // above and row 3 becomes row 8.
    ASSERT_EQ(1, taller.SetSize(20, 20, 0, 1));
    EXPECT_EQ(1, taller.m_BlockLayer[taller.CellIndex(0, 8)].m_GraphicNo);

    for (auto [w, h] : {std::pair{0, 15}, {20, 0}, {-3, 15}, {513, 15}, {20, 100000}}) {
        cStage same = stage;
        // A refused size returns 0 and must leave the width and the cells as they were.
        EXPECT_EQ(0, same.SetSize(w, h, 0, 0)) << w << " x " << h;
        EXPECT_EQ(20, same.m_Width);
        EXPECT_EQ(32u * 15u, same.m_BlockLayer.size());
    }
}

TEST_F(StageTest, NormalizingRepairsSettingsAndPalette)
{
    cProjectContext context;
    // Four rows make 0 to 3 the valid numbers, so 4 is the first one that is not.
    context.SetRowCount(eDbTable::Bgm, 4);
    cEdChara defaultChara;
    defaultChara.m_GraphicNo = 33;
    defaultChara.m_HP = 77;
    context.SetDefaultChara(defaultChara);
    cProjectContext::cStageEntryInherit inherit;
    inherit.Kind = kInheritCommon;
    inherit.Flags.assign(kCharaInheritCount, 1);
    context.SetStageEntryInherit(ePaletteList::Chara, inherit);
    // Normalize takes no argument, so it finds this context only while the scope object lives.
    cProjectContextScope scope(context);

    cStage stage;
    stage.m_BgmNo = 4;
    stage.m_HitLevel = 15;
    stage.m_Gravity = 0.5;
    stage.m_LimitLeft = 5;
    stage.m_LimitBottom = 40;
    // One entry fewer than the list must have, so that Normalize has to add the second.
    stage.m_PaletteCharas.resize(1);
    stage.Normalize();
    EXPECT_EQ(0, stage.m_BgmNo);
    EXPECT_EQ(5, stage.m_SubSteps);
    EXPECT_EQ(60.0, stage.m_SpeedLimit);
    // Level 15 has 5 sub-steps, and the limit of 60 is shared out over them as 12 each. Gravity is
    // divided by the square of the sub-steps, 25, which makes 0.02.
    EXPECT_EQ(12.0, stage.m_SpeedPerStep);
    EXPECT_EQ(0.5 / 25, stage.m_GravityPerStep);
    EXPECT_EQ(40, stage.m_HitStep);
    EXPECT_EQ(0, stage.m_LimitLeft);
    // The last of the 15 rows.
    EXPECT_EQ(14, stage.m_LimitBottom);
    ASSERT_EQ(2u, stage.m_PaletteCharas.size());
    // The added entry is a copy of the context's default character. It then gets the inherit
    // settings for stage entries, with its own place in the list, 1, as the index.
    EXPECT_EQ(77, stage.m_PaletteCharas[1].m_HP);
    EXPECT_EQ(kInheritCommon, stage.m_PaletteCharas[1].m_InheritKind);
    EXPECT_EQ(1, stage.m_PaletteCharas[1].m_InheritIndex);
    EXPECT_EQ(inherit.Flags, stage.m_PaletteCharas[1].m_bbInherit);

    stage.m_BgmNo = 3;
    stage.RecomputeSpeed(7);
    // Level 7 has 7 sub-steps, so this limit comes to 6 for each.
    EXPECT_EQ(42.0, stage.m_SpeedLimit);
    stage.Normalize();
    EXPECT_EQ(3, stage.m_BgmNo);
}

TEST_F(StageTest, AFailedSaveKeepsThePreviousFile)
{
    cStage stage = StageWithCells();
    ASSERT_TRUE(stage.Save(StagePath()));
    const std::vector<uint8_t> before = ReadFileBytes(StagePath());
    // Makes the stage differ from the file, so a save that got through after all would show in the
    // bytes.
    stage.m_Name = "新しい";
    for (auto mode : {cFailingWrites::DiskFull, cFailingWrites::ReadOnly}) {
        // The failing platform is in force only until the end of the round, so the checks after
        // the loop read the disk normally.
        cFailingWrites platform(mode);
        EXPECT_FALSE(stage.Save(StagePath()));
        EXPECT_FALSE(stage.SavePalette(m_Dir.File("p.plt4")));
    }
    EXPECT_EQ(before, ReadFileBytes(StagePath()));
    // A failed save must not leave its temporary file behind either.
    EXPECT_FALSE(Platform().PathExists(TemporarySavePath(StagePath())));
}

TEST_F(StageTest, StagePaletteFilesHoldTheThreeLists)
{
    cStage stage;
    stage.m_PaletteBlocks.resize(3);
    stage.m_PaletteBlocks[2].m_GraphicNo = 6;
    stage.m_PaletteBlocks[2].m_Name = "行\r\n";
    const std::string path = m_Dir.File("p.plt4");
    ASSERT_TRUE(stage.SavePalette(path));
    cByteBuilder b;
    // A palette file is the version and the three lists, with no end mark.
    b.I32(533);
    AddList(b, stage.m_PaletteBlocks);
    AddList(b, stage.m_PaletteCharas);
    AddList(b, stage.m_PaletteItems);
    EXPECT_EQ(b.Bytes(), ReadFileBytes(path)) << DescribeDifference(b.Bytes(), ReadFileBytes(path));

    // Importing takes the lists; placed cells that inherit from the stage
    // palette take the imported properties at once.
    cStage other;
    cEdBlock& cell = other.m_BlockLayer[other.CellIndex(1, 1)];
    cell.m_GraphicNo = 1;
    cell.m_InheritKind = kInheritStage;
    // A new stage's list has only entries 0 and 1. Index 2 exists only once the file has been
    // imported.
    cell.m_InheritIndex = 2;
    // With all flags set the cell takes every property from the palette entry, so its graphic
    // changes from 1 to 6.
    cell.m_bbInherit.assign(cell.m_bbInherit.size(), 1);
    sReadOptions gameReading;
    // This option drops the carriage returns from texts, so the name stored with \r\n comes back
    // with \n alone.
    gameReading.bStripCR = true;
    ASSERT_EQ(eLoadResult::Loaded, other.LoadPalette(path, gameReading));
    ASSERT_EQ(3u, other.m_PaletteBlocks.size());
    EXPECT_EQ("行\n", other.m_PaletteBlocks[2].m_Name);
    EXPECT_EQ(6, other.m_BlockLayer[other.CellIndex(1, 1)].m_GraphicNo);

    std::vector<uint8_t> cut = ReadFileBytes(path);
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(WriteFileBytes(path, cut));
    EXPECT_EQ(eLoadResult::Damaged, other.LoadPalette(path));
    // The failed import leaves the lists from the earlier one in place.
    EXPECT_EQ(3u, other.m_PaletteBlocks.size());
    EXPECT_EQ(eLoadResult::Missing, other.LoadPalette(m_Dir.File("none.plt4")));
}

}  // namespace
