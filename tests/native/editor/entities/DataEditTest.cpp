// Opening, browsing and applying a data editor's record in each context.

#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "editor/entities/DataEdit.h"

namespace {

class DataEditTest : public cEntityTest {
protected:
    void SetUp() override
    {
        cEntityTest::SetUp();
        // The common palette and the stage's own get the same number of entries, with index 0 as
        // the empty one, so indices 1 to 3 can be opened.
        FillBlocks(m_Doc.Palette.m_BlockList, 4);
        FillBlocks(m_Doc.Stage.m_PaletteBlocks, 4);
        Count();
    }
};

TEST_F(DataEditTest, BrowsingWrapsOverTheEntriesButTheEmptyOne)
{
    cProjectContextScope scope(m_Context);
    // The flag chooses the palette: true for the stage's own, false for the common one.
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(m_Doc.Doc, true, 3));
    cDataEditSession<cEdBlock> session(m_Doc.Doc);
    cEdBlock work = session.Load();
    EXPECT_EQ("B3", work.m_Name);
    // Step keeps the edited record, moves and loads the next one into work. From 3, the last
    // entry, it skips the empty 0 and lands on 1; going back from 1 leads to 3 in the same way.
    EXPECT_EQ(1, session.Step(work, +1));
    EXPECT_EQ("B1", work.m_Name);
    // The current edit pointer refers to the session's browse list, not to the palette, which is
    // why edits stay apart until Commit.
    EXPECT_EQ(&session.BrowseList()[1], m_Doc.Current.m_pEditBlock);
    EXPECT_EQ(3, session.Step(work, -1));
    EXPECT_EQ(2, session.Step(work, -1));
    EXPECT_EQ(1, session.Step(work, -1));
    EXPECT_EQ(3, session.Step(work, -1));
}

TEST_F(DataEditTest, EditsWhileBrowsingReachThePaletteOnlyThroughApply)
{
    cProjectContextScope scope(m_Context);
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(m_Doc.Doc, false, 1));
    m_Doc.Stage.m_BlockLayer[0] = Heir(kInheritCommon, 2, 9);
    {
        cDataEditSession<cEdBlock> cancelled(m_Doc.Doc);
        cEdBlock work = cancelled.Load();
        work.m_Name = "lost";
        // Stepping puts "lost" into the browse list only, and the session then ends without a
        // Commit.
        cancelled.Step(work, +1);
    }
    EXPECT_EQ("B1", m_Doc.Palette.m_BlockList[1].m_Name);  // closed without Apply
    EXPECT_FALSE(m_Doc.Current.m_bPaletteModified);

    // The cancelled session had stepped on, so the index is put back for the next one to open on
    // entry 1.
    m_Doc.Current.m_EditIndex = 1;
    cDataEditSession<cEdBlock> session(m_Doc.Doc);
    cEdBlock work = session.Load();
    work.m_Name = "first";
    // "first" stays in the browse list while work now holds entry 2. Commit later writes both
    // entries, the one stepped away from and the one passed to it.
    session.Step(work, +1);
    work.m_Name = "second";
    EXPECT_EQ("B2", m_Doc.Palette.m_BlockList[2].m_Name);
    session.Commit(work);
    EXPECT_EQ("first", m_Doc.Palette.m_BlockList[1].m_Name);
    EXPECT_EQ("second", m_Doc.Palette.m_BlockList[2].m_Name);
    EXPECT_TRUE(m_Doc.Current.m_bPaletteModified);
    // Each palette has its own modified flag: a common edit leaves the stage's clear even though a
    // cell on the stage took the new name.
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_EQ("second", m_Doc.Stage.m_BlockLayer[0].m_Name);  // the cell takes from the common palette
}

TEST_F(DataEditTest, ApplyOnAStagePaletteEntryUpdatesItsHeirsOnTheStage)
{
    cProjectContextScope scope(m_Context);
    // Both cells refer to index 2, but in different palettes, so only the first may follow the
    // stage entry.
    m_Doc.Stage.m_BlockLayer[0] = Heir(kInheritStage, 2, 9);
    m_Doc.Stage.m_BlockLayer[1] = Heir(kInheritCommon, 2, 9);
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(m_Doc.Doc, true, 2));
    cDataEditSession<cEdBlock> session(m_Doc.Doc);
    cEdBlock work = session.Load();
    work.m_Name = "stage";
    session.Commit(work);
    EXPECT_EQ("stage", m_Doc.Stage.m_PaletteBlocks[2].m_Name);
    EXPECT_EQ("stage", m_Doc.Stage.m_BlockLayer[0].m_Name);
    EXPECT_EQ("own", m_Doc.Stage.m_BlockLayer[1].m_Name);
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_FALSE(m_Doc.Current.m_bPaletteModified);
}

TEST_F(DataEditTest, ApplyOnAPlacedRecordCanBeUndone)
{
    cProjectContextScope scope(m_Context);
    PutBlock(m_Doc.Stage, 1, 1, 5);
    ASSERT_EQ(kLayerBlock, BeginCellEdit(m_Doc.Doc, 1, 1));
    cDataEditSession<cEdBlock> session(m_Doc.Doc);
    EXPECT_FALSE(session.IsBrowsing());
    cEdBlock work = session.Load();
    work.m_GraphicNo = 7;
    // For a placed record Step returns the index unchanged, and the edited 7 must still be in work
    // for the Commit.
    EXPECT_EQ(session.Index(), session.Step(work, +1));  // no browsing here
    session.Commit(work);
    EXPECT_EQ(7, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    // The whole Commit is one undo step, and undoing it brings back the 5 placed at the start.
    ASSERT_EQ(1, m_Doc.Current.m_Undo.UndoCount());
    m_Doc.Current.m_Undo.Undo(m_Doc.Stage);
    EXPECT_EQ(5, BlockAt(m_Doc.Stage, 1, 1));
}

TEST_F(DataEditTest, ApplyOnADefaultRecordWritesOnlyIt)
{
    cEdItem defaultItem;
    defaultItem.Reset();
    // The editor writes straight into this local record, so it has to outlive the session. Neither
    // a modified flag nor an undo step results.
    BeginDefaultEdit(m_Doc.Current, defaultItem);
    cDataEditSession<cEdItem> session(m_Doc.Doc);
    cEdItem work = session.Load();
    work.m_Name = "既定";
    session.Commit(work);
    EXPECT_EQ("既定", defaultItem.m_Name);
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_FALSE(m_Doc.Current.m_bPaletteModified);
    EXPECT_EQ(0, m_Doc.Current.m_Undo.UndoCount());
}

TEST_F(DataEditTest, OnlyEntriesPastTheEmptyOneOpen)
{
    // With four entries, 4 is the first index past the end; 0 is the empty entry. A refused
    // opening must leave the edit pointer null.
    for (int32_t index : {-1, 0, 4}) {
        EXPECT_FALSE(BeginPaletteEdit<cEdBlock>(m_Doc.Doc, true, index)) << index;
    }
    EXPECT_EQ(nullptr, m_Doc.Current.m_pEditBlock);
}

TEST_F(DataEditTest, ACellOpensTheActiveLayerElseTheNextOccupiedOneInTheLayersOrder)
{
    struct sCase {
        // The fallback is not a simple rotation. Block tries character, then item; character tries
        // item, then block; but item tries character before block, as the case with both occupied
        // shows. An empty cell gives -1.
        int32_t Active;
        bool bBlock, bChara, bItem;
        int32_t Expected;
    };
    const sCase cases[] = {
        {kLayerBlock, true, true, true, kLayerBlock},   {kLayerBlock, false, true, true, kLayerChara},
        {kLayerBlock, false, false, true, kLayerItem},  {kLayerChara, true, false, true, kLayerItem},
        {kLayerChara, true, false, false, kLayerBlock}, {kLayerItem, true, true, false, kLayerChara},
        {kLayerItem, true, false, false, kLayerBlock},  {kLayerItem, false, false, false, -1},
    };
    for (const sCase& c : cases) {
        // A new document for each case keeps pieces of the previous one out of the cell; putting 0
        // leaves a layer empty there.
        sTestDocument doc;
        PutBlock(doc.Stage, 2, 1, c.bBlock ? 1 : 0);
        PutChara(doc.Stage, 2, 1, c.bChara ? 1 : 0);
        PutItem(doc.Stage, 2, 1, c.bItem ? 1 : 0);
        EXPECT_EQ(c.Expected, FindCellEditorLayer(doc.Stage, 2, 1, c.Active)) << c.Active;
    }
    PutItem(m_Doc.Stage, 3, 2, 4);
    EXPECT_EQ(-1, FindCellEditorLayer(m_Doc.Stage, 4, 2, kLayerItem));  // outside the 4 x 3 stage
    EXPECT_EQ(-1, FindCellEditorLayer(m_Doc.Stage, -1, 0, kLayerItem));

    // Opening switches the layer until the editor closes.
    m_Doc.Current.SelectLayer(kLayerBlock);
    EXPECT_EQ(kLayerItem, BeginCellEdit(m_Doc.Doc, 3, 2));
    EXPECT_EQ(kLayerItem, m_Doc.Current.m_ActiveLayer);
    // The chosen layer remembers the user's selection while the active one follows the record
    // being edited.
    EXPECT_EQ(kLayerBlock, m_Doc.Current.m_ChosenLayer);
    // A placed record is edited through a pointer to the stage's own cell, unlike a palette entry.
    EXPECT_EQ(&m_Doc.Stage.m_ItemLayer[static_cast<size_t>(m_Doc.Stage.CellIndex(3, 2))],
              m_Doc.Current.m_pEditItem);
}

TEST_F(DataEditTest, ACharacterWithoutFlowsIsGivenOneToItself)
{
    cEdChara chara;
    chara.Reset();
    // Emptied explicitly, so the test does not depend on what Reset puts in the list.
    chara.m_FlowList.clear();
    EXPECT_TRUE(GiveFirstFlow(chara));
    EXPECT_EQ(1u, chara.m_FlowList.size());
    // A list that already has a flow is left alone, so repeated calls add nothing.
    EXPECT_FALSE(GiveFirstFlow(chara));
    EXPECT_EQ(1u, chara.m_FlowList.size());
}

}  // namespace
