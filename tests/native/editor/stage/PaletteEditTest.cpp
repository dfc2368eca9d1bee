// The palette windows' edits of the palette lists: the pen, the clipboard,
// inserting, deleting and the number of entries.

#include <gtest/gtest.h>

#include <string>

#include "FakeStageHost.h"
#include "data/records/ProjectContext.h"
#include "editor/stage/PaletteEdit.h"

namespace {

// Gives each test a common palette of 8 block entries, "C1" to "C7" after the empty one, and a
// stage palette of 4, "S1" to "S3". The names show where an entry came from after it has been
// moved or copied.
class PaletteEditTest : public ::testing::Test {
protected:
    PaletteEditTest()
    {
        // The lookup reads the lists anew at each call, so it follows the edits by itself. The
        // counts set by Count() are plain numbers and have to be set again when a list changes its
        // size.
        m_Context.SetBlockLookup([this](ePalette palette, int32_t index) -> const cEdBlock* {
            const cEdBlockVector& list = palette == ePalette::Common ? m_Doc.Palette.m_BlockList
                                                                     : m_Doc.Stage.m_PaletteBlocks;
            return list.IsValidIndex(index) ? &list[static_cast<size_t>(index)] : nullptr;
        });
        Fill(m_Doc.Palette.m_BlockList, "C", 8);
        Fill(m_Doc.Stage.m_PaletteBlocks, "S", 4);
        Count();
        // No entry of either palette has the index -1, so a test starts without a selection.
        m_Doc.Current.m_EditIndex = -1;
    }

    // count blocks named prefix + index, entry 0 the empty one.
    static void Fill(cEdBlockVector& list, const std::string& prefix, int32_t count)
    {
        list.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            cEdBlock& b = list[static_cast<size_t>(i)];
            b.Reset();
            b.m_GraphicNo = static_cast<int16_t>(i);
            b.m_Name = i == 0 ? std::string() : prefix + std::to_string(i);
        }
    }

    void Count()
    {
        m_Context.SetPaletteCount(ePalette::Common, ePaletteList::Block,
                                  static_cast<int32_t>(m_Doc.Palette.m_BlockList.size()));
        m_Context.SetPaletteCount(ePalette::Stage, ePaletteList::Block,
                                  static_cast<int32_t>(m_Doc.Stage.m_PaletteBlocks.size()));
    }

    // The flag in the inner braces chooses the palette: false for the common one, true for the
    // stage's.
    sPaletteTarget Common() { return {m_Doc.Doc, m_Context, {kLayerBlock, false}}; }
    sPaletteTarget Stage() { return {m_Doc.Doc, m_Context, {kLayerBlock, true}}; }
    std::string CommonName(size_t i) const { return m_Doc.Palette.m_BlockList[i].m_Name; }
    std::string StageName(size_t i) const { return m_Doc.Stage.m_PaletteBlocks[i].m_Name; }
    // at() throws if the pen is empty, so a test fails there instead of reading past the end.
    const cEdBlock& Pen() const { return m_Doc.Current.m_PenBlocks.at(0); }

    // Must stay declared before m_Context: members are destroyed in reverse order, so the lists
    // outlive the context whose lookup reads them.
    sTestDocument m_Doc;
    cProjectContext m_Context;
};

TEST_F(PaletteEditTest, APickedEntryBecomesThePenWithThePlacementInheritanceOfItsPalette)
{
    // A wider pen from before must shrink to the single picked entry.
    m_Doc.Current.m_PenWidth = 3;
    ASSERT_TRUE(PickPaletteEntry(Common(), 5));
    EXPECT_EQ("C5", Pen().m_Name);
    EXPECT_EQ(kInheritCommon, Pen().m_InheritKind);
    // The pen does not just copy the entry; it also records the palette and the index it came
    // from, so a placed block can inherit from that entry.
    EXPECT_EQ(5, Pen().m_InheritIndex);
    EXPECT_EQ(1u, m_Doc.Current.m_PenBlocks.size());
    EXPECT_EQ(1, m_Doc.Current.m_PenWidth);
    EXPECT_EQ(0, m_Doc.Current.m_EditFromStage);

    ASSERT_TRUE(PickPaletteEntry(Stage(), 2));
    EXPECT_EQ("S2", Pen().m_Name);
    EXPECT_EQ(kInheritStage, Pen().m_InheritKind);
    EXPECT_EQ(1, m_Doc.Current.m_EditFromStage);

    ASSERT_TRUE(PickPaletteEntry(Stage(), 0));  // the empty entry: no parent
    EXPECT_EQ(kInheritNone, Pen().m_InheritKind);
    EXPECT_EQ(0, Pen().m_GraphicNo);

    // The stage palette has the entries 0 to 3, so 4 is the first invalid index. The selection
    // stays at 0 from the pick before.
    EXPECT_FALSE(PickPaletteEntry(Stage(), 4));  // past the list: nothing changes
    EXPECT_EQ(0, m_Doc.Current.m_EditIndex);
}

TEST_F(PaletteEditTest, ACommonEntryCutAndInsertedIntoTheStagePaletteLeavesTheCommonPalette)
{
    PickPaletteEntry(Common(), 3);
    // The cut only fills the clipboard; the tests below still find a cut entry in its list. It
    // leaves the common palette when it is inserted elsewhere.
    ASSERT_TRUE(CopyPaletteEntry(Common(), true));
    PickPaletteEntry(Stage(), 2);
    ASSERT_TRUE(InsertClipboardEntry(Stage(), 2));
    // Finishes the edit; the counts in the context and the modified marks are checked only after
    // this call.
    AfterPaletteEdit(Stage(), true);

    // C3 goes in before S2, which moves to index 3, and the stage palette grows from 4 to 5. The
    // common palette shrinks from 8 to 7, and C4 moves up to index 3.
    ASSERT_EQ(5u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_EQ("C3", StageName(2));
    EXPECT_EQ("S2", StageName(3));
    ASSERT_EQ(7u, m_Doc.Palette.m_BlockList.size());
    EXPECT_EQ("C4", CommonName(3));
    EXPECT_FALSE(m_Doc.Current.m_bClipValid);
    EXPECT_EQ(7, m_Context.PaletteCount(ePalette::Common, ePaletteList::Block));
    EXPECT_EQ(5, m_Context.PaletteCount(ePalette::Stage, ePaletteList::Block));
    // The move changed both lists, so the stage and the common palette are each marked as
    // modified.
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_TRUE(m_Doc.Current.m_bPaletteModified);
}

TEST_F(PaletteEditTest, ACopyStaysInTheClipboardAndCanBeInsertedAgain)
{
    PickPaletteEntry(Stage(), 1);
    ASSERT_TRUE(CopyPaletteEntry(Stage(), false));
    // The append puts S1 at index 4. The insert before entry 1 then moves the original to 2 and
    // the appended copy to 5.
    ASSERT_TRUE(InsertClipboardEntry(Stage(), kPaletteAppend));
    ASSERT_TRUE(InsertClipboardEntry(Stage(), 1));
    ASSERT_EQ(6u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_EQ("S1", StageName(1));
    EXPECT_EQ("S1", StageName(2));
    EXPECT_EQ("S1", StageName(5));
    EXPECT_TRUE(m_Doc.Current.m_bClipValid);
    EXPECT_EQ(2, m_Doc.Current.m_ClipIndex);  // the source moved down with the insert before it
}

TEST_F(PaletteEditTest, TheClipboardFrameAndTheSelectionFollowADeletion)
{
    PickPaletteEntry(Common(), 5);
    CopyPaletteEntry(Common(), true);
    // Entry 2 lies before the cut and selected entry 5, so both indices drop to 4 and still mean
    // C5.
    ASSERT_TRUE(DeletePaletteEntry(Common(), 2));
    EXPECT_EQ(4, m_Doc.Current.m_ClipIndex);
    EXPECT_EQ(4, m_Doc.Current.m_EditIndex);
    EXPECT_EQ("C5", Pen().m_Name);

    ASSERT_TRUE(DeletePaletteEntry(Common(), 4));  // the selected (and cut) entry
    // With its entry gone, the selection falls back to the empty entry 0, the pen becomes empty
    // and the clipboard is no longer valid.
    EXPECT_EQ(0, m_Doc.Current.m_EditIndex);
    EXPECT_EQ(0, Pen().m_GraphicNo);
    EXPECT_FALSE(m_Doc.Current.m_bClipValid);

    // The empty entry can't be deleted, and after two deletions 8 - 2 = 6 entries are left, so
    // index 6 is past the end.
    EXPECT_FALSE(DeletePaletteEntry(Common(), 0));
    EXPECT_FALSE(DeletePaletteEntry(Common(), 6));
    EXPECT_EQ(6u, m_Doc.Palette.m_BlockList.size());
}

TEST_F(PaletteEditTest, APastedEntryNeverInheritsFromItsOwnPaletteOrIntoTheCommonOne)
{
    // Entry 1 inherits from the stage palette and entry 2 from common entry 1. Only a link from
    // the stage to the common palette survives a paste; the other three cases end with no parent.
    m_Doc.Stage.m_PaletteBlocks[1].m_InheritKind = kInheritStage;
    m_Doc.Stage.m_PaletteBlocks[2].m_InheritKind = kInheritCommon;
    m_Doc.Stage.m_PaletteBlocks[2].m_InheritIndex = 1;
    struct sCase {
        int32_t Source;
        bool bIntoStage;
        uint8_t Expected;
    };
    const sCase cases[] = {
        {1, true, kInheritNone},
        {1, false, kInheritNone},
        {2, true, kInheritCommon},
        {2, false, kInheritNone},
    };
    // The cases share one document. Each paste overwrites entry 3 of its target, so the sources 1
    // and 2 stay as they were set up.
    for (const sCase& c : cases) {
        PickPaletteEntry(Stage(), c.Source);
        ASSERT_TRUE(CopyPaletteEntry(Stage(), false));
        const sPaletteTarget into = c.bIntoStage ? Stage() : Common();
        // The paste takes no index: it replaces the selected entry, so the target has to be picked
        // after the copy.
        PickPaletteEntry(into, 3);
        ASSERT_TRUE(PastePaletteEntry(into));
        const cEdBlock& pasted = c.bIntoStage ? m_Doc.Stage.m_PaletteBlocks[3] : m_Doc.Palette.m_BlockList[3];
        EXPECT_EQ(c.Expected, pasted.m_InheritKind) << c.Source << " into stage " << c.bIntoStage;
    }
}

TEST_F(PaletteEditTest, ACutEntryCanOnlyBeInserted)
{
    PickPaletteEntry(Common(), 2);
    CopyPaletteEntry(Common(), true);
    PickPaletteEntry(Common(), 4);
    // The refused paste must leave the selected entry untouched.
    EXPECT_FALSE(PastePaletteEntry(Common()));
    EXPECT_EQ("C4", CommonName(4));
    // The empty entry can't be put into the clipboard at all.
    PickPaletteEntry(Common(), 0);
    EXPECT_FALSE(CopyPaletteEntry(Common(), false));
}

TEST_F(PaletteEditTest, AnAppendedStageEntryInheritsWithItsRealIndex)
{
    // Makes new stage entries inherit from the common palette. The option does not apply to new
    // common entries, which get no parent below.
    m_Doc.Option.m_nnParentKind[kInheritUseStageEntry][0] = kInheritCommon;
    const int32_t at = InsertNewPaletteEntry(Stage(), kPaletteAppend);
    EXPECT_EQ(4, at);
    ASSERT_EQ(5u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_EQ(kInheritCommon, m_Doc.Stage.m_PaletteBlocks[4].m_InheritKind);
    // The parent index is the place the entry really got, 4, and not the kPaletteAppend passed in.
    EXPECT_EQ(4, m_Doc.Stage.m_PaletteBlocks[4].m_InheritIndex);

    EXPECT_EQ(9, InsertNewPaletteEntry(Common(), kPaletteAppend) + 1);
    EXPECT_EQ(kInheritNone, m_Doc.Palette.m_BlockList[8].m_InheritKind);
}

TEST_F(PaletteEditTest, TheNumberOfEntriesCountsWithoutTheEmptyEntry)
{
    m_Doc.Option.m_nnParentKind[kInheritUseStageEntry][0] = kInheritCommon;
    m_Doc.Current.m_bClipValid = true;
    // Six entries plus the empty one make a list of 7. Entries 1 to 3 are kept, and a new entry
    // inherits from the common entry with its own index, as entry 6 shows.
    ASSERT_TRUE(ResizePalette(Stage(), 6));
    ASSERT_EQ(7u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_EQ("S3", StageName(3));
    EXPECT_EQ(kInheritCommon, m_Doc.Stage.m_PaletteBlocks[6].m_InheritKind);
    EXPECT_EQ(6, m_Doc.Stage.m_PaletteBlocks[6].m_InheritIndex);
    // Resizing drops the clipboard and sets the count in the context itself, without a call of
    // AfterPaletteEdit.
    EXPECT_FALSE(m_Doc.Current.m_bClipValid);
    EXPECT_EQ(7, m_Context.PaletteCount(ePalette::Stage, ePaletteList::Block));

    ASSERT_TRUE(ResizePalette(Common(), kMaxPaletteValue));
    EXPECT_EQ(1000u, m_Doc.Palette.m_BlockList.size());
    // A row holds 8 entries: 1000 / 8 = 125.
    EXPECT_EQ(125, PaletteRows(1000));
    ASSERT_TRUE(ResizePalette(Common(), 2));
    EXPECT_EQ(3u, m_Doc.Palette.m_BlockList.size());
    // Sizes below 1 or above kMaxPaletteValue are refused, and the list keeps its 3 entries.
    EXPECT_FALSE(ResizePalette(Common(), 0));
    EXPECT_FALSE(ResizePalette(Common(), 1000));
    EXPECT_EQ(3u, m_Doc.Palette.m_BlockList.size());
}

TEST_F(PaletteEditTest, ThePopUpOnTheEmptyEntryOffersOnlyTheAppends)
{
    sPaletteMenuState state = PaletteMenuState(m_Doc.Current, 0);
    EXPECT_FALSE(state.bEdit || state.bPaste || state.bInsertCopy || state.bAppendCopy);
    EXPECT_TRUE(state.bAppendNew);
    m_Doc.Current.m_bClipValid = true;
    state = PaletteMenuState(m_Doc.Current, 0);
    // A copy may go to the end of the list but not before entry 0, which has to stay the empty
    // entry.
    EXPECT_TRUE(state.bAppendCopy);
    EXPECT_FALSE(state.bInsertCopy);
    // A cut entry can be inserted but not pasted, the same rule that PastePaletteEntry follows.
    m_Doc.Current.m_bClipCut = true;
    state = PaletteMenuState(m_Doc.Current, 3);
    EXPECT_TRUE(state.bEdit && state.bInsertCopy);
    EXPECT_FALSE(state.bPaste);
    EXPECT_EQ(1, PaletteRows(1));
    // 40 / 32 = column 1 and 70 / 32 = row 2, so the cell is 2 * 8 + 1 = 17. Scrolled down by one
    // row it is 8 more, 25.
    EXPECT_EQ(17, PaletteCellAt(40, 70, 0));
    EXPECT_EQ(25, PaletteCellAt(40, 70, 1));
}

}  // namespace
