/*
 * Checks that a palette's lists are saved in an exact byte layout and that loading repairs short
 * lists but refuses damaged files. Expected bytes are built by hand and compared with the file,
 * while loads start from hand-built bodies. The project's default entries reach the palette
 * through a cProjectContextScope and not as an argument, so the scope must be open before the save
 * or load that needs them.
 */
#include <gtest/gtest.h>

#include "data/project/Palette.h"
#include "StageFixture.h"

namespace {

class PaletteTest : public cRecordFixture {
protected:
    // Writes a 32-bit count and then the saved body of each entry; the three lists share this
    // layout.
    template <class V>
    void AddList(cByteBuilder& b, const V& list)
    {
        b.U32(static_cast<uint32_t>(list.size()));
        for (auto entry : list) {
            b.Raw(SavedBody(entry));
        }
    }
};

TEST_F(PaletteTest, NewPaletteSavesTwoEntriesPerList)
{
    cProjectContext context;
    cEdBlock defaultBlock;
    defaultBlock.m_GraphicNo = 8;
    defaultBlock.m_InheritKind = 1;
    defaultBlock.m_bbInherit[3] = 1;
    context.SetDefaultBlock(defaultBlock);
    cProjectContextScope scope(context);

    cPalette palette;
    // A new palette holds one block; Save itself grows the lists in the object to two, adding the
    // context's default.
    EXPECT_EQ(1u, palette.m_BlockList.size());
    const std::string path = m_Dir.File("CommonPalette.cplt4");
    ASSERT_TRUE(palette.Save(path));
    ASSERT_EQ(2u, palette.m_BlockList.size());
    ASSERT_EQ(2u, palette.m_CharaList.size());
    ASSERT_EQ(2u, palette.m_ItemList.size());
    EXPECT_TRUE(palette.m_BlockList[1] == defaultBlock);
    EXPECT_EQ(1, palette.m_BlockList[1].m_bbInherit[3]);  // the default is copied whole

    cByteBuilder b;
    b.I32(533).U32(0).U32(0);
    AddList(b, palette.m_BlockList);
    AddList(b, palette.m_CharaList);
    AddList(b, palette.m_ItemList);
    EXPECT_EQ(b.Bytes(), ReadFileBytes(path)) << DescribeDifference(b.Bytes(), ReadFileBytes(path));

    // On reading, common entries lose their inheritance flags.
    cPalette loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(path));
    ASSERT_EQ(2u, loaded.m_BlockList.size());
    EXPECT_EQ(std::vector<uint8_t>(kBlockInheritCount, 0), loaded.m_BlockList[1].m_bbInherit);
    EXPECT_EQ(8, loaded.m_BlockList[1].m_GraphicNo);
}

TEST_F(PaletteTest, ShortListsAndEntryZeroAreRepairedOnLoad)
{
    // Entry zero gets content on purpose: loading must blank it, so neither picture 5 nor the name
    // may come back.
    cEdBlock stored;
    stored.m_GraphicNo = 5;
    stored.m_Name = "ゼロ";
    cEdChara chara;
    chara.m_GraphicNo = 2;
    chara.m_bbInherit.assign(kCharaInheritCount, 1);
    cByteBuilder b;
    b.U32(0).U32(0);
    // One stored block becomes two, three characters stay three, and zero items become two, the
    // second with the default's picture 11.
    b.U32(1).Raw(SavedBody(stored));
    b.U32(3).Raw(SavedBody(chara)).Raw(SavedBody(chara)).Raw(SavedBody(chara));
    b.U32(0);

    cProjectContext context;
    cEdItem defaultItem;
    defaultItem.m_GraphicNo = 11;
    context.SetDefaultItem(defaultItem);
    cProjectContextScope scope(context);
    cPalette palette;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(palette, 533, b));
    ASSERT_EQ(2u, palette.m_BlockList.size());
    EXPECT_EQ(0, palette.m_BlockList[0].m_GraphicNo);
    EXPECT_EQ("", palette.m_BlockList[0].m_Name);
    EXPECT_EQ(0, palette.m_BlockList[1].m_GraphicNo);  // the project's default block
    ASSERT_EQ(3u, palette.m_CharaList.size());
    EXPECT_EQ(0, palette.m_CharaList[0].m_GraphicNo);
    EXPECT_EQ(2, palette.m_CharaList[2].m_GraphicNo);
    EXPECT_EQ(std::vector<uint8_t>(kCharaInheritCount, 0), palette.m_CharaList[2].m_bbInherit);
    ASSERT_EQ(2u, palette.m_ItemList.size());
    EXPECT_EQ(11, palette.m_ItemList[1].m_GraphicNo);
}

TEST_F(PaletteTest, DamagedPaletteFilesAreRefused)
{
    // In turn: a huge count with no entries behind it, one entry with only five bytes, and a file
    // ending after the first list's count.
    const struct { const char* What; cByteBuilder Bytes; } cases[] = {
        {"count beyond the file", cByteBuilder().U32(0).U32(0).U32(0x7fffffff)},
        {"entry cut short", cByteBuilder().U32(0).U32(0).U32(1).U32(18).U8(0)},
        {"lists missing", cByteBuilder().U32(0).U32(0).U32(0)},
    };
    for (const auto& c : cases) {
        cPalette palette;
        // The name marks the old contents; a load that changed this list before finding the damage
        // would lose it.
        palette.m_CharaList[0].m_Name = "前";
        EXPECT_EQ(eLoadResult::Damaged, LoadBody(palette, 533, c.Bytes)) << c.What;
        ASSERT_EQ(1u, palette.m_CharaList.size());
        EXPECT_EQ("前", palette.m_CharaList[0].m_Name);
    }
}

TEST_F(PaletteTest, AFailedSaveKeepsThePreviousFile)
{
    cPalette palette;
    ASSERT_TRUE(palette.Save(Path()));
    const std::vector<uint8_t> before = ReadFileBytes(Path());
    // Five blocks make the second save differ from the first, so new contents could not pass for
    // the old file.
    palette.m_BlockList.resize(5);
    {
        cFailingWrites platform(cFailingWrites::DiskFull);
        EXPECT_FALSE(palette.Save(Path()));
    }
    EXPECT_EQ(before, ReadFileBytes(Path()));
}

}  // namespace
