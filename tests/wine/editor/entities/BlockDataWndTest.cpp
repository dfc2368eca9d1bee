// The block data window on the bundled project, driven through its page.

#include <windows.h>

#include <gtest/gtest.h>


#include "EntityFixture.h"
#include "controls/ListCommandsIds.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "support/win32/ListInstanceCheck.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

// Each test picks the record to edit with a Begin…Edit call, then has Open() build the property
// sheet on it and keep its first page for the helper calls. From there the controls are worked
// through window messages, and the checks read both the controls and the document. Apply and OK
// are expected to write to the document, while Cancel must leave it alone. Loop() follows the
// sheet's button messages, so that their effects are in place before the checks.
class BlockDataWndTest : public cEntityWineTest {
protected:
    // Needs a record already chosen for editing. On failure it returns null and leaves the page
    // members unset, so callers assert the result before touching a control. The unchecked cast
    // relies on the sheet's first page being a cBlockPage.
    cBlockDataWnd* Open()
    {
        cBlockDataWnd* pWnd = OpenBlockDataWnd(m_Holder, nullptr, Parts());
        if (pWnd) {
            m_pPage = static_cast<cBlockPage*>(&pWnd->FirstPage());
            m_hPage = m_pPage->m_hWnd;
        }
        return pWnd;
    }

    std::unique_ptr<cPropSheet> m_Holder;
    // Neither page member is reset when the sheet closes, so use them only while m_Holder still
    // holds the sheet.
    cBlockPage* m_pPage = nullptr;
    HWND m_hPage = nullptr;
};

TEST_F(BlockDataWndTest, ACommonPaletteBlockIsEditedBrowsedAndApplied)
{
    cEdBlockVector& blocks = m_pDoc->Palette.m_BlockList;
    // Entry 1 is edited and browsing goes on to entry 2, so the list needs at least three entries.
    ASSERT_GE(blocks.size(), 3u);
    const std::string secondName = blocks[2].m_Name;
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(*m_pDoc, false, 1));
    cBlockDataWnd* pWnd = Open();
    ASSERT_NE(nullptr, pWnd);
    // Kept apart from pWnd because the last check asks about this handle after the sheet has gone.
    HWND hSheet = pWnd->m_hWnd;
    EXPECT_EQ("ブロックデータ", TextOf(hSheet).substr(0, std::string("ブロックデータ").size()));
    EXPECT_EQ(0, ListInstanceMismatches(kBlockPageTemplate, m_pPage->m_CondList.m_List).size());

    // A common entry has no parent to choose; its number shows.
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdInheritKind));
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdInheritEntry));
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdBlockInheritName));
    EXPECT_EQ("No.1", ItemText(m_hPage, kIdEntryNumber));
    EXPECT_TRUE(IsVisibleItem(m_hPage, kIdBrowseBack));

    TypeText(m_hPage, kIdEntryName, "岩ブロック");
    ChooseCombo(m_hPage, kIdBlockAction, 1);  // jump
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdBlockActionX));
    ChooseCombo(m_hPage, kIdBlockAction, 4);  // left: X takes its default
    EXPECT_EQ("30", ItemText(m_hPage, kIdBlockActionX));
    // Position 0 is stored as -1 in m_NoHitFaction, whereas position 4 of the action combo is
    // stored as 4.
    ChooseCombo(m_hPage, kIdBlockFaction, 0);  // no excluded faction
    ChooseCombo(m_hPage, kIdGraphicKind, 4);  // own bitmaps: no chooser
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdGraphicList));
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdFrame));
    ChooseCombo(m_hPage, kIdGraphicKind, 0);
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdFrame));
    ChooseCombo(m_hPage, kIdMarkMode, 0);
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdMarkNo));
    ChooseCombo(m_hPage, kIdMarkMode, 1);
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdMarkNo));
    Loop();
    PauseToLook();
    SaveScreenshot("block_data_window");

    // Browsing keeps the edit in the browse list only.
    Click(m_hPage, kIdBrowseNext);
    EXPECT_EQ("No.2", ItemText(m_hPage, kIdEntryNumber));
    EXPECT_EQ(secondName, ItemText(m_hPage, kIdEntryName));
    EXPECT_NE("岩ブロック", blocks[1].m_Name);
    Click(m_hPage, kIdBrowseBack);
    EXPECT_EQ("岩ブロック", ItemText(m_hPage, kIdEntryName));

    // Apply keeps the sheet open, so pWnd can still be read here; the palette entry changes only
    // now, not while browsing.
    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    Loop();
    EXPECT_EQ(1, pWnd->m_Applies);
    EXPECT_EQ("岩ブロック", blocks[1].m_Name);
    EXPECT_EQ(4, blocks[1].m_Action);
    EXPECT_EQ(30, blocks[1].m_ActionX);
    EXPECT_EQ(-1, blocks[1].m_NoHitFaction);
    EXPECT_EQ(1, blocks[1].m_MarkMode);
    EXPECT_TRUE(m_pDoc->Current.m_bPaletteModified);

    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_FALSE(IsWindow(hSheet));
}

TEST_F(BlockDataWndTest, APlacedBlockShowsNoBrowsingAndCancelLeavesIt)
{
    cStage& stage = m_pDoc->Stage;
    int32_t cell = -1;
    // The second loop condition ends the scan at the first cell with a graphic; cell stays -1 if
    // there is none.
    for (int32_t i = 0; i < stage.CellCount() && cell < 0; ++i) {
        if (stage.m_BlockLayer[static_cast<size_t>(i)].m_GraphicNo != 0) {
            cell = i;
        }
    }
    ASSERT_GE(cell, 0);
    // Cells are numbered row by row: with a pitch of 20, cell 45 is x 5, y 2.
    const int32_t x = cell % stage.m_Pitch;
    const int32_t y = cell / stage.m_Pitch;
    m_pDoc->Current.SelectLayer(kLayerBlock);
    ASSERT_EQ(kLayerBlock, BeginCellEdit(*m_pDoc, x, y));
    // A copy, not a reference, so that it still holds the old values when compared after Cancel.
    const cEdBlock before = stage.m_BlockLayer[static_cast<size_t>(cell)];
    ASSERT_NE(nullptr, Open());
    EXPECT_FALSE(IsVisibleItem(m_hPage, kIdBrowseBack));
    EXPECT_FALSE(IsVisibleItem(m_hPage, kIdEntryNumber));
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdInheritKind));
    EXPECT_EQ(3, SendMessageW(GetDlgItem(m_hPage, kIdInheritKind), CB_GETCOUNT, 0, 0));
    ChooseCombo(m_hPage, kIdInheritKind, 1);  // from the common palette
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdInheritEntry));
    EXPECT_TRUE(IsEnabledItem(m_hPage, kIdBlockInheritGraphic));
    // BM_SETCHECK changes the box without notifying its parent, so the page reacts only to the
    // Click that follows.
    SendMessageW(GetDlgItem(m_hPage, kIdBlockInheritGraphic), BM_SETCHECK, BST_CHECKED, 0);
    Click(m_hPage, kIdBlockInheritGraphic);
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdGraphicKind));
    EXPECT_FALSE(IsEnabledItem(m_hPage, kIdGraphicNo));
    TypeText(m_hPage, kIdEntryName, "消える");
    Loop();
    SaveScreenshot("block_data_window_cell");

    SendMessageW(m_Holder->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(before, stage.m_BlockLayer[static_cast<size_t>(cell)]);
    EXPECT_EQ(before.m_Name, stage.m_BlockLayer[static_cast<size_t>(cell)].m_Name);
    // A cancelled edit must not leave an undo step behind either.
    EXPECT_EQ(0, m_pDoc->Current.m_Undo.UndoCount());
}

}  // namespace

#include "data/vocabulary/CondVocabulary.h"
#include "editor/entities/win32/EntityHooks.h"

namespace {

TEST_F(BlockDataWndTest, ConditionsComeFromTheChooserAndADistanceConditionIsNeverPasted)
{
    // Stands in for the condition chooser: it fills the record handed over in the context and
    // returns IDOK, as if the user had confirmed. The cast is unchecked, so pRecord must point to
    // a cEdCond.
    m_Hooks.Condition = [](cDialog*, sEditContext* pContext) {
        auto* pCond = static_cast<cEdCond*>(pContext->pRecord);
        pCond->m_Kind = kCondCommonVar;
        pCond->m_LeftVarNo = 1;
        pCond->m_Value = 3;
        return IDOK;
    };
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(*m_pDoc, false, 1));
    ASSERT_NE(nullptr, Open());
    Click(m_hPage, kIdCondInsert);
    HWND hList = GetDlgItem(m_hPage, kIdCondList);
    ASSERT_EQ(2, SendMessageW(hList, LB_GETCOUNT, 0, 0));  // the condition and the end line

    cEdCond distance;
    distance.m_Kind = kCondDistance;
    // Fills the list's clipboard directly, since the paste is what is being tested.
    m_pPage->m_CondList.m_List.Ctrl.List().SetClipboard(cCheckedVector<cEdCond>{distance});
    // Must be in place before the paste: SendMessageW does not return until the command is
    // handled, and the error box has to be closed for that.
    cWindowWatcher error("エラー", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDOK, 0); });
    SendMessageW(m_hPage, WM_COMMAND, kListPaste1, 0);
    ASSERT_TRUE(error.Join());
    EXPECT_EQ(1, m_pPage->m_CondList.m_Refusals);
    // Still the inserted condition and the end line, so the refused paste added nothing.
    EXPECT_EQ(2, SendMessageW(hList, LB_GETCOUNT, 0, 0));

    SendMessageW(m_Holder->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    const cEdBlock& block = m_pDoc->Palette.m_BlockList[1];
    ASSERT_EQ(1u, block.m_CondList.size());
    EXPECT_EQ(kCondCommonVar, block.m_CondList[0].m_Kind);
    EXPECT_EQ(1u, m_Memory.CondClipboard.size());  // the clipboard outlives the window
    m_Memory.CondClipboard.clear();
    m_Hooks.Condition = nullptr;
}

}  // namespace
