/*
 * Checks the item record against hand-built bytes in both directions. ItemFields holds the stored
 * values, ItemBytes turns them into a record body, LoadBody feeds that body to a cEdItem under a
 * chosen file version, and SavedBody gives the bytes the item writes back. The later tests set
 * members directly to check reference repair, copying, comparison and lookup. Where row numbers
 * matter, a cProjectContextScope has to install the project context before the load or save.
 */
#include <gtest/gtest.h>

#include "data/records/ProjectContext.h"
#include "data/records/EdItem.h"
#include "RecordFixture.h"

namespace {

// The stored members of an item in file order, as its field list gives them.
struct ItemFields {
    // The initial values must be those of a new cEdItem, since ItemBytes({}) is compared with what
    // an untouched item saves.
    uint8_t InheritKind = 0;
    int16_t InheritIndex = 0;
    uint8_t CondJudge = 0, CondLatch = 0;
    int16_t OffsetX = 0, OffsetY = 0, GraphicNo = 0;
    uint8_t GraphicKind = 2;
    int16_t Frame = 0;
    uint8_t Z = 6, Transparent = 0, MarkMode = 0;
    int16_t MarkNo = 0;
    uint8_t ShowOverHead = 1, TakeType = 0, Giant = 1;
    int16_t SoundNo = 0;
    std::string Name;
    int16_t CellX = 0, CellY = 0;
    std::vector<uint8_t> Flags = std::vector<uint8_t>(13, 0);
    std::vector<cByteBuilder> Commands;
};

cByteBuilder ItemBytes(const ItemFields& f)
{
    cByteBuilder b;
    // The 17 counts the members from InheritKind to SoundNo, so a member added to that run needs a
    // higher count here too.
    b.U32(17).U8(f.InheritKind).I16(f.InheritIndex).U8(f.CondJudge).U8(f.CondLatch).I16(f.OffsetX);
    b.I16(f.OffsetY).I16(f.GraphicNo).U8(f.GraphicKind).I16(f.Frame).U8(f.Z).U8(f.Transparent).U8(f.MarkMode);
    b.I16(f.MarkNo).U8(f.ShowOverHead).U8(f.TakeType).U8(f.Giant).I16(f.SoundNo);
    b.U32(1).Str(f.Name).I16(f.CellX).I16(f.CellY);
    b.U32(static_cast<uint32_t>(f.Flags.size())).Raw(f.Flags).U32(0);
    b.U32(static_cast<uint32_t>(f.Commands.size()));
    for (const cByteBuilder& c : f.Commands) {
        b.Raw(c.Bytes());
    }
    return b;
}

// An item command without parameter records.
cByteBuilder ItemCommand(uint8_t kind, const std::vector<int32_t>& params)
{
    cByteBuilder b;
    // The 8 counts the fixed-size members that follow, with the kind as the second of them. The
    // parameters come last behind their own count.
    b.U32(8).U8(1).U8(kind).I16(0).I16(0).U8(0).I16(0).U8(1).I16(0).U32(1).Str("");
    b.U32(0).U32(0).U32(0).U32(static_cast<uint32_t>(params.size()));
    for (int32_t p : params) {
        b.I32(p);
    }
    return b;
}

class EdItemTest : public cRecordFixture {};

TEST_F(EdItemTest, ItemsSaveTheirLayout)
{
    cEdItem item;
    const cByteBuilder defaults = ItemBytes({});
    // The terms follow ItemBytes in order. The 17 members take 24 bytes, and an empty name still
    // takes four.
    EXPECT_EQ(4u + 24u + 4u + 4u + 4u + 4u + 13u + 4u + 4u, defaults.Size());
    EXPECT_EQ(defaults.Bytes(), SavedBody(item)) << DescribeDifference(defaults.Bytes(), SavedBody(item));

    // Every value differs from its default, so a member that is dropped or swapped shows up in the
    // byte comparison.
    ItemFields f;
    f.InheritKind = 2;
    f.InheritIndex = 7;
    f.CondJudge = 1;
    f.CondLatch = 1;
    f.OffsetX = -640;
    f.OffsetY = 640;
    f.GraphicNo = 33;
    f.GraphicKind = 4;
    f.Frame = 999;
    f.Z = 7;
    f.Transparent = 1;
    f.MarkMode = 2;
    f.MarkNo = 119;
    f.ShowOverHead = 0;
    f.TakeType = 2;
    f.Giant = 10;
    f.SoundNo = 12;
    f.Name = "アイテム";
    f.CellX = 1;
    f.CellY = 2;
    f.Flags[12] = 1;
    f.Commands = {ItemCommand(2, {1, 2, 3, 4, 5})};
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(item, 533, ItemBytes(f)));
    EXPECT_EQ(0, item.m_ShowOverHead);
    EXPECT_EQ(2, item.m_TakeType);
    EXPECT_EQ(10, item.m_Giant);
    EXPECT_EQ(12, item.m_SoundNo);
    ASSERT_EQ(1u, item.m_CmdList.size());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), item.m_CmdList[0].m_Params);
    EXPECT_EQ(ItemBytes(f).Bytes(), SavedBody(item)) << DescribeDifference(ItemBytes(f).Bytes(), SavedBody(item));
}

TEST_F(EdItemTest, LoadingConvertsAndChecks)
{
    struct Case {
        const char* szCase;
        int32_t Version;
        ItemFields Stored;
        int16_t GraphicNo, SoundNo;
        int8_t Giant;
    };
    // From version 218 a graphic number of kind 3 moves up by one, so 50 loads as 51, but 119
    // stays 119. From version 219 the 50 is kept.
    ItemFields shot;
    shot.GraphicKind = 3;
    shot.GraphicNo = 50;
    ItemFields shotMax = shot;
    shotMax.GraphicNo = 119;
    ItemFields damaged;
    damaged.GraphicNo = 5;
    damaged.SoundNo = -1;
    damaged.Giant = 0;
    cProjectContext context;
    // Four rows make 0 to 3 valid, so the stored -1 loads as 0.
    context.SetRowCount(eDbTable::Sound, 4);
    // Stays installed to the end of the test, because the Save at the bottom needs the same row
    // count.
    cProjectContextScope scope(context);
    const Case cases[] = {
        {"shot picture", 218, shot, 51, 0, 1},
        {"shot picture capped", 218, shotMax, 119, 0, 1},
        {"shot picture current", 219, shot, 50, 0, 1},
        {"sound and giant", 533, damaged, 5, 0, 1},
    };
    for (const Case& c : cases) {
        cEdItem item;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(item, c.Version, ItemBytes(c.Stored))) << c.szCase;
        EXPECT_EQ(c.GraphicNo, item.m_GraphicNo) << c.szCase;
        EXPECT_EQ(c.SoundNo, item.m_SoundNo) << c.szCase;
        EXPECT_EQ(c.Giant, item.m_Giant) << c.szCase;
    }

    // Item commands of old files are converted with the item table's kinds.
    ItemFields old;
    // Nine parameters of kind 6 become ten, with a 0 inserted in third place, and kind 22 turns
    // into kind 0.
    old.Commands = {ItemCommand(6, {1, 2, 3, 4, 5, 6, 7, 8, 9}), ItemCommand(22, {})};
    cEdItem item;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(item, 188, ItemBytes(old)));
    ASSERT_EQ(2u, item.m_CmdList.size());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9}), item.m_CmdList[0].m_Params);
    EXPECT_EQ(0, item.m_CmdList[1].m_Kind);

    // A sound row the database lacks is saved as 0.
    item.m_SoundNo = 4;
    // Save corrects the item itself as well as the file: row 4 is one past the last of the four
    // rows.
    ASSERT_TRUE(item.Save(Path()));
    EXPECT_EQ(0, item.m_SoundNo);
}

TEST_F(EdItemTest, PaletteReferencesReachTheCommands)
{
    cProjectContext context;
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, 3);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Chara, 2);
    cEdItem item;
    // Three stage items make 0 to 2 valid, so index 3 points past the end and the inherit kind
    // drops to 0.
    item.m_InheritKind = 2;
    item.m_InheritIndex = 3;
    cEdCommand getItem;
    getItem.m_Table = 1;
    getItem.m_Kind = 9;
    getItem.m_Params = {1, 3};
    item.m_CmdList.push_back(getItem);
    item.Validate(context);
    item.FixReferences(context);
    EXPECT_EQ(0, item.m_InheritKind);
    EXPECT_EQ(1, item.m_CmdList[0].m_Params[1]);
}

TEST_F(EdItemTest, CopiesAndComparisonsReachTheCommands)
{
    cEdItem a;
    a.m_GraphicNo = 4;
    a.m_CmdList.resize(1);
    a.m_CmdList[0].CreateMove()->m_Speed = 3;
    cEdItem b(a);
    // The cell row takes no part in the comparison, so the items still count as equal.
    b.m_CellY = 8;
    EXPECT_FALSE(a != b);
    // The copy must own its move record; with a shared one, this write would change the speed in a
    // as well.
    b.m_CmdList[0].GetMove()->m_Speed = 4;
    EXPECT_EQ(3, a.m_CmdList[0].GetMove()->m_Speed);
    EXPECT_TRUE(a != b);
    b = a;
    b.m_CondList.resize(1);
    EXPECT_TRUE(a != b);
    // With graphic number 0 on both sides the items compare equal, although b still has one
    // condition more than a.
    b.m_GraphicNo = 0;
    a.m_GraphicNo = 0;
    EXPECT_FALSE(a != b);
}

TEST_F(EdItemTest, ItemsAreLookedUpByPaletteAndIndex)
{
    cEdItemVector common(3);
    cEdItemVector stage(2);
    common[2].m_Frame = 12;
    stage[1].m_Frame = 21;
    cProjectContext context;
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, 3);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, 2);
    // This callback answers with a stage item for any palette but Common, so the null results for
    // palettes 0 and 3 have to come from GetItemData itself.
    context.SetItemLookup([&](ePalette palette, int32_t index) {
        return palette == ePalette::Common ? &common.At(index) : &stage.At(index);
    });
    cProjectContextScope scope(context);

    EXPECT_EQ(nullptr, GetItemData(3, 0));
    EXPECT_EQ(nullptr, GetItemData(0, 0));
    EXPECT_EQ(nullptr, GetItemData(1, 3));
    EXPECT_EQ(nullptr, GetItemData(2, -1));
    ASSERT_NE(nullptr, GetItemData(1, 2));
    EXPECT_EQ(12, GetItemData(1, 2)->m_Frame);
    ASSERT_NE(nullptr, GetItemData(2, 1));
    EXPECT_EQ(21, GetItemData(2, 1)->m_Frame);
    // Without palettes there is no item.
    EXPECT_EQ(nullptr, GetItemData(1, 0, cProjectContext()));
}

}  // namespace
