// The block data window on the bundled project, driven through its page.

#include <windows.h>

#include <gtest/gtest.h>


#include "EntityFixture.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

class BlockDataWndTest : public cEntityWineTest {
protected:
    cBlockDataWnd* Open()
    {
        cBlockDataWnd* pWnd = OpenBlockDataWnd(m_Holder, nullptr, &m_App, *m_pDoc);
        if (pWnd) {
            m_pPage = static_cast<cBlockPage*>(&pWnd->FirstPage());
            m_hPage = m_pPage->m_hWnd;
        }
        return pWnd;
    }

    std::unique_ptr<cPropSheet> m_Holder;
    cBlockPage* m_pPage = nullptr;
    HWND m_hPage = nullptr;
};

TEST_F(BlockDataWndTest, ACommonPaletteBlockIsEditedBrowsedAndApplied)
{
    cEdBlockVector& blocks = m_pDoc->Palette.m_BlockList;
    ASSERT_GE(blocks.size(), 3u);
    const std::string secondName = blocks[2].m_Name;
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(*m_pDoc, false, 1));
    cBlockDataWnd* pWnd = Open();
    ASSERT_NE(nullptr, pWnd);
    HWND hSheet = pWnd->m_hWnd;
    EXPECT_EQ("ブロックデータ", TextOf(hSheet).substr(0, std::string("ブロックデータ").size()));
    EXPECT_EQ(0, ListInstanceMismatches(kBlockPageTemplate, m_pPage->m_CondList.m_List).size());

    // A common entry has no parent to choose; its number shows.
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1268));
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1269));
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1024));
    EXPECT_EQ("No.1", ItemText(m_hPage, 1023));
    EXPECT_TRUE(IsVisibleItem(m_hPage, 1021));

    TypeText(m_hPage, 1002, "岩ブロック");
    ChooseCombo(m_hPage, 1263, 1);  // jump
    EXPECT_TRUE(IsEnabledItem(m_hPage, 1130));
    ChooseCombo(m_hPage, 1263, 4);  // left: X takes its default
    EXPECT_EQ("30", ItemText(m_hPage, 1130));
    ChooseCombo(m_hPage, 1262, 0);  // no excluded faction
    ChooseCombo(m_hPage, 1254, 4);  // own bitmaps: no chooser
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1446));
    EXPECT_TRUE(IsEnabledItem(m_hPage, 1038));
    ChooseCombo(m_hPage, 1254, 0);
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1038));
    ChooseCombo(m_hPage, 1260, 0);
    EXPECT_FALSE(IsEnabledItem(m_hPage, 11040));
    ChooseCombo(m_hPage, 1260, 1);
    EXPECT_TRUE(IsEnabledItem(m_hPage, 11040));
    Loop();
    PauseToLook();
    SaveScreenshot("block_data_window");

    // Browsing keeps the edit in the browse list only.
    Click(m_hPage, 1022);
    EXPECT_EQ("No.2", ItemText(m_hPage, 1023));
    EXPECT_EQ(secondName, ItemText(m_hPage, 1002));
    EXPECT_NE("岩ブロック", blocks[1].m_Name);
    Click(m_hPage, 1021);
    EXPECT_EQ("岩ブロック", ItemText(m_hPage, 1002));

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
    for (int32_t i = 0; i < stage.CellCount() && cell < 0; ++i) {
        if (stage.m_BlockLayer[static_cast<size_t>(i)].m_GraphicNo != 0) {
            cell = i;
        }
    }
    ASSERT_GE(cell, 0);
    const int32_t x = cell % stage.m_Pitch;
    const int32_t y = cell / stage.m_Pitch;
    m_pDoc->Current.SelectLayer(kLayerBlock);
    ASSERT_EQ(kLayerBlock, BeginCellEdit(*m_pDoc, x, y));
    const cEdBlock before = stage.m_BlockLayer[static_cast<size_t>(cell)];
    ASSERT_NE(nullptr, Open());
    EXPECT_FALSE(IsVisibleItem(m_hPage, 1021));
    EXPECT_FALSE(IsVisibleItem(m_hPage, 1023));
    EXPECT_TRUE(IsEnabledItem(m_hPage, 1268));
    EXPECT_EQ(3, SendMessageW(GetDlgItem(m_hPage, 1268), CB_GETCOUNT, 0, 0));
    ChooseCombo(m_hPage, 1268, 1);  // from the common palette
    EXPECT_TRUE(IsEnabledItem(m_hPage, 1269));
    EXPECT_TRUE(IsEnabledItem(m_hPage, 1026));
    SendMessageW(GetDlgItem(m_hPage, 1026), BM_SETCHECK, BST_CHECKED, 0);
    Click(m_hPage, 1026);
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1254));
    EXPECT_FALSE(IsEnabledItem(m_hPage, 1036));
    TypeText(m_hPage, 1002, "消える");
    Loop();
    SaveScreenshot("block_data_window_cell");

    SendMessageW(m_Holder->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(before, stage.m_BlockLayer[static_cast<size_t>(cell)]);
    EXPECT_EQ(before.m_Name, stage.m_BlockLayer[static_cast<size_t>(cell)].m_Name);
    EXPECT_EQ(0, m_pDoc->Current.m_Undo.UndoCount());
}

}  // namespace

#include "data/vocabulary/CondVocabulary.h"
#include "editor/entities/win32/EntityHooks.h"

namespace {

TEST_F(BlockDataWndTest, ConditionsComeFromTheChooserAndADistanceConditionIsNeverPasted)
{
    EntityHooks().Condition = [](cDialog*, sEditContext* pContext) {
        auto* pCond = static_cast<cEdCond*>(pContext->pRecord);
        pCond->m_Kind = kCondCommonVar;
        pCond->m_LeftVarNo = 1;
        pCond->m_Value = 3;
        return IDOK;
    };
    ASSERT_TRUE(BeginPaletteEdit<cEdBlock>(*m_pDoc, false, 1));
    ASSERT_NE(nullptr, Open());
    Click(m_hPage, 1041);
    HWND hList = GetDlgItem(m_hPage, 1044);
    ASSERT_EQ(2, SendMessageW(hList, LB_GETCOUNT, 0, 0));  // the condition and the end line

    cEdCond distance;
    distance.m_Kind = kCondDistance;
    m_pPage->m_CondList.m_List.Ctrl.List().SetClipboard(cCheckedVector<cEdCond>{distance});
    cWindowWatcher error("エラー", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDOK, 0); });
    SendMessageW(m_hPage, WM_COMMAND, 40007, 0);
    ASSERT_TRUE(error.Join());
    EXPECT_EQ(1, m_pPage->m_CondList.m_Refusals);
    EXPECT_EQ(2, SendMessageW(hList, LB_GETCOUNT, 0, 0));

    SendMessageW(m_Holder->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    const cEdBlock& block = m_pDoc->Palette.m_BlockList[1];
    ASSERT_EQ(1u, block.m_CondList.size());
    EXPECT_EQ(kCondCommonVar, block.m_CondList[0].m_Kind);
    EXPECT_EQ(1u, DataEditorMemory().CondClipboard.size());  // the clipboard outlives the window
    DataEditorMemory().CondClipboard.clear();
    EntityHooks().Condition = nullptr;
}

}  // namespace
