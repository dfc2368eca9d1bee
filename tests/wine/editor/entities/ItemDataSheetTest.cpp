// The item data sheet on the bundled project, driven through its two pages.

#include <windows.h>

#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/ItemDataSheet.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ListInstanceCheck.h"

namespace {

// The sheet lives in m_Holder, and the tests expect it to be null once OK or Cancel has been
// handled. The pointer that Open returns, and the page pointers taken from it, are therefore only
// for use while the sheet is open. m_hBasic stays null until Open succeeds.
class ItemDataSheetTest : public cEntityWineTest {
protected:
    cItemDataSheet* Open()
    {
        cItemDataSheet* pSheet = OpenItemDataSheet(m_Holder, nullptr, Parts());
        if (pSheet) {
            m_hBasic = pSheet->Pages()[0]->m_hWnd;
        }
        return pSheet;
    }

    std::unique_ptr<cPropSheet> m_Holder;
    HWND m_hBasic = nullptr;
};

TEST_F(ItemDataSheetTest, AStagePaletteItemIsEditedOnBothPagesAndSaved)
{
    cEdItemVector& items = m_pDoc->Stage.m_PaletteItems;
    ASSERT_GE(items.size(), 2u);
    // Index 1 picks the second palette row, which is why two rows are required first and why the
    // results are read back from items[1].
    ASSERT_TRUE(BeginPaletteEdit<cEdItem>(*m_pDoc, true, 1));
    cItemDataSheet* pSheet = Open();
    ASSERT_NE(nullptr, pSheet);
    HWND hSheet = pSheet->m_hWnd;
    auto* pBasic = static_cast<cItemBasicPage*>(pSheet->Pages()[0].get());
    auto* pEffect = static_cast<cItemEffectPage*>(pSheet->Pages()[1].get());
    EXPECT_EQ(0, ListInstanceMismatches(kItemBasicTemplate, pBasic->m_CondList.m_List).size());
    EXPECT_EQ("アイテムデータ", TextOf(hSheet).substr(0, std::string("アイテムデータ").size()));
    EXPECT_EQ(eDataEditor::Item, m_Memory.Current);
    // Two rows: index 0 is no parent and index 1 the common palette, as the next test chooses
    // them.
    EXPECT_EQ(2, SendMessageW(GetDlgItem(m_hBasic, kIdInheritKind), CB_GETCOUNT, 0, 0));  // no stage parent here

    TypeText(m_hBasic, kIdEntryName, "金のコイン");
    ChooseCombo(m_hBasic, kIdGraphicKind, 1);  // character graphics: frames 0 to 39
    EXPECT_TRUE(IsEnabledItem(m_hBasic, kIdFrame));
    // 50 lies past the last frame, so the field is expected to read 39 once the messages have run.
    TypeText(m_hBasic, kIdFrame, "50");
    Loop();
    EXPECT_EQ("39", ItemText(m_hBasic, kIdFrame));
    ChooseCombo(m_hBasic, kIdGraphicKind, 2);
    EXPECT_FALSE(IsEnabledItem(m_hBasic, kIdFrame));
    // Out of range on purpose: the saved item must hold -640, not -700.
    TypeText(m_hBasic, kIdItemOffsetX, "-700");
    Loop();
    SaveScreenshot("item_data_sheet_basic");

    pSheet->SetCurPage(1);
    Loop();
    HWND hEffect = pEffect->m_hWnd;
    ASSERT_TRUE(hEffect);
    EXPECT_EQ(0, ListInstanceMismatches(kItemEffectTemplate, pEffect->m_Commands).size());
    EXPECT_EQ("金のコイン", pEffect->m_Work.m_Name);  // the page took the other's work
    EXPECT_FALSE(IsEnabledItem(hEffect, kIdItemInheritEffect));        // no parent: the flags stay off
    // The list index is one less than the stored value: index 9 is saved as m_Giant 10.
    ChooseCombo(hEffect, kIdItemEnlargement, 9);                     // ×100
    ChooseCombo(hEffect, kIdItemGainType, 1);
    Loop();
    SaveScreenshot("item_data_sheet_effect");

    // OK is pressed with page 1 in front, which is the page LastItemPage must then hold. The sheet
    // is gone after Loop, so the checks from here on read the document and not the page pointers.
    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(1, m_Memory.LastItemPage);
    const cEdItem& item = items[1];
    EXPECT_EQ("金のコイン", item.m_Name);
    EXPECT_EQ(2, item.m_GraphicKind);
    EXPECT_EQ(-640, item.m_OffsetX);
    EXPECT_EQ(10, item.m_Giant);
    EXPECT_EQ(1, item.m_TakeType);
    EXPECT_TRUE(m_pDoc->Current.m_bModified);

    // Saving and loading into a fresh stage shows that the edits reach the file and not just the
    // document in memory.
    ASSERT_TRUE(m_pDoc->Stage.Save("saved.stg4_533"));
    cStage saved;
    ASSERT_EQ(eLoadResult::Loaded, saved.Load("saved.stg4_533"));
    EXPECT_EQ("金のコイン", saved.m_PaletteItems[1].m_Name);
    EXPECT_EQ(10, saved.m_PaletteItems[1].m_Giant);
    m_Memory.LastItemPage = 0;
}

TEST_F(ItemDataSheetTest, TakingTheEffectFromTheParentLocksTheCommandList)
{
    ASSERT_TRUE(BeginPaletteEdit<cEdItem>(*m_pDoc, true, 1));
    cItemDataSheet* pSheet = Open();
    ASSERT_NE(nullptr, pSheet);
    ChooseCombo(m_hBasic, kIdInheritKind, 1);  // the common palette
    EXPECT_TRUE(IsEnabledItem(m_hBasic, kIdInheritEntry));
    EXPECT_TRUE(IsEnabledItem(m_hBasic, kIdItemInheritName));
    pSheet->SetCurPage(1);
    Loop();
    HWND hEffect = pSheet->Pages()[1]->m_hWnd;
    EXPECT_TRUE(IsEnabledItem(hEffect, kIdItemInheritEffect));
    EXPECT_TRUE(IsEnabledItem(hEffect, kIdItemEffectList));
    // BM_SETCHECK only changes the mark and sends the parent no notification, so the Click after
    // it is what lets the page react.
    SendMessageW(GetDlgItem(hEffect, kIdItemInheritEffect), BM_SETCHECK, BST_CHECKED, 0);
    Click(hEffect, kIdItemInheritEffect);
    // The flag locks the command list and its three buttons only; the enlargement combo, a field
    // of the item itself, must stay enabled.
    for (int id : {kIdItemEffectInsert, kIdItemEffectEdit, kIdItemEffectDelete, kIdItemEffectList}) {
        EXPECT_FALSE(IsEnabledItem(hEffect, id)) << id;
    }
    EXPECT_TRUE(IsEnabledItem(hEffect, kIdItemEnlargement));

    // Back to no parent: every flag of the item goes.
    pSheet->SetCurPage(0);
    Loop();
    ChooseCombo(m_hBasic, kIdInheritKind, 0);
    EXPECT_FALSE(IsEnabledItem(m_hBasic, kIdInheritEntry));
    // Apply writes the item while the sheet stays open, so the document can be checked before
    // Cancel closes it.
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    Loop();
    const cEdItem& item = m_pDoc->Stage.m_PaletteItems[1];
    EXPECT_EQ(kInheritNone, item.m_InheritKind);
    // This includes the effect flag that was ticked on the other page: dropping the parent on the
    // basic page has to clear it too.
    for (size_t i = 0; i < item.m_bbInherit.size(); ++i) {
        EXPECT_EQ(0, item.m_bbInherit[i]) << i;
    }
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    m_Memory.LastItemPage = 0;
}

// The take sound is heard as it is chosen, on the editor's sound set.
TEST_F(ItemDataSheetTest, TheChosenTakeSoundIsHeard)
{
    cMciSound& sounds = m_Editor.Sounds();
    InitMci(sounds);
    sounds.Entries.resize(1);  // the editor's one preview slot
    ASSERT_GE(m_Editor.Project().m_Database.m_cgSound.size(), 2u);
    ASSERT_TRUE(BeginPaletteEdit<cEdItem>(*m_pDoc, true, 1));
    cItemDataSheet* pSheet = Open();
    ASSERT_NE(nullptr, pSheet);
    pSheet->SetCurPage(1);
    Loop();
    auto* pEffect = static_cast<cItemEffectPage*>(pSheet->Pages()[1].get());
    ChooseCombo(pEffect->m_hWnd, kIdItemSound, 1);  // the first sound row
    Loop();
    // One choice must play exactly one sound; the count is the page's own.
    EXPECT_EQ(1, pEffect->m_SoundsPlayed);
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    // Released only after the sheet has closed, as the page plays through this sound set while it
    // is open.
    ReleaseMci(sounds);
}

}  // namespace
