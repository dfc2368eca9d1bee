// The character data sheet on the bundled project, driven through its pages.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EntityFixture.h"
#include "controls/ListCommandsIds.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "support/win32/ListInstanceCheck.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

class CharaDataSheetTest : public cEntityWineTest {
protected:
    // The first computer character placed on the stage; -1 for none.
    int32_t ComputerCell() const
    {
        const cStage& stage = m_pDoc->Stage;
        for (int32_t i = 0; i < stage.CellCount(); ++i) {
            const cEdChara& c = stage.m_CharaLayer[static_cast<size_t>(i)];
            if (c.m_GraphicNo != 0 && c.m_Control != 0) {
                return i;
            }
        }
        return -1;
    }

    std::unique_ptr<cPropSheet> m_Holder;
};

TEST_F(CharaDataSheetTest, APlacedComputerCharacterIsEditedOnItsPagesAndUndone)
{
    cStage& stage = m_pDoc->Stage;
    const int32_t cell = ComputerCell();
    ASSERT_GE(cell, 0);
    m_pDoc->Current.SelectLayer(kLayerBlock);
    stage.m_BlockLayer[static_cast<size_t>(cell)].m_GraphicNo = 0;  // no block on that cell
    ASSERT_EQ(kLayerChara, BeginCellEdit(*m_pDoc, cell % stage.m_Pitch, cell / stage.m_Pitch));
    EXPECT_EQ(kLayerChara, m_pDoc->Current.m_ActiveLayer);
    cEdChara& placed = stage.m_CharaLayer[static_cast<size_t>(cell)];
    placed.m_InheritKind = kInheritNone;  // every group the character's own
    const cEdChara before = placed;
    cCharaDataSheet* pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    HWND hSheet = pSheet->m_hWnd;
    HWND hBasic = pSheet->Pages()[0]->m_hWnd;
    EXPECT_EQ("キャラデータ", TextOf(hSheet).substr(0, std::string("キャラデータ").size()));
    auto* pBasic = static_cast<cCharaBasicPage*>(pSheet->Pages()[0].get());
    EXPECT_EQ(0, ListInstanceMismatches(kCharaBasicTemplate, pBasic->m_CondList.m_List).size());

    // A placed character keeps its operation.
    EXPECT_FALSE(IsEnabledItem(hBasic, kIdCharaControl));
    EXPECT_TRUE(IsEnabledItem(hBasic, kIdCondList));
    EXPECT_TRUE(IsEnabledItem(hBasic, kIdCharaClones));
    TypeText(hBasic, kIdEntryName, "見張り");
    Loop();
    SaveScreenshot("chara_data_sheet_basic");

    pSheet->SetCurPage(1);
    Loop();
    HWND hGraphic = pSheet->Pages()[1]->m_hWnd;
    EXPECT_FALSE(IsEnabledItem(hGraphic, kIdCharaInheritGraphic));  // no parent
    EXPECT_TRUE(IsEnabledItem(hGraphic, kIdCharaBlock));   // computer: may be a block
    EXPECT_FALSE(IsEnabledItem(hGraphic, kIdCharaSight));  // the view is the player's
    ChooseCombo(hGraphic, kIdCharaEnlargement, 2);               // ×9
    ChooseCombo(hGraphic, kIdGraphicKind, 1);
    EXPECT_TRUE(IsEnabledItem(hGraphic, kIdFrame));
    Loop();
    SaveScreenshot("chara_data_sheet_graphic");

    pSheet->SetCurPage(2);
    Loop();
    HWND hAbility = pSheet->Pages()[2]->m_hWnd;
    SendMessageW(GetDlgItem(hAbility, kIdCharaHasGroup), BM_SETCHECK, BST_CHECKED, 0);
    Click(hAbility, kIdCharaHasGroup);
    EXPECT_TRUE(IsEnabledItem(hAbility, kIdCharaGroupNo));
    ChooseCombo(hAbility, kIdCharaActionRange, kActionAreaAll);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(hAbility, kIdCharaHasGroup));
    EXPECT_FALSE(IsEnabledItem(hAbility, kIdCharaHasGroup));
    EXPECT_FALSE(IsEnabledItem(hAbility, kIdCharaGroupNo));
    TypeText(hAbility, kIdCharaHp, "0");  // HP is at least 1
    Loop();
    SaveScreenshot("chara_data_sheet_ability");

    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(kLayerBlock, m_pDoc->Current.m_ActiveLayer);  // back on the layer chosen before
    // The undo slot keeps the cells as they were; the stage's own copy holds the edit.
    const cEdChara& edited = stage.m_CharaLayer[static_cast<size_t>(cell)];
    EXPECT_EQ("見張り", edited.m_Name);
    EXPECT_EQ(3, edited.m_Giant);
    EXPECT_EQ(1, edited.m_GraphicKind);
    EXPECT_EQ(kActionAreaAll, edited.m_ActRange);
    EXPECT_EQ(0, edited.m_HasGroup);
    EXPECT_EQ(1, edited.m_HP);
    EXPECT_EQ(2, m_Memory.LastCharaPage);
    ASSERT_EQ(1, m_pDoc->Current.m_Undo.UndoCount());
    m_pDoc->Current.m_Undo.Undo(stage);
    EXPECT_EQ(before.m_Name, stage.m_CharaLayer[static_cast<size_t>(cell)].m_Name);
    m_Memory.LastCharaPage = 0;
}

TEST_F(CharaDataSheetTest, ACharacterWithoutFlowsKeepsTheFlowItWasGivenAfterCancel)
{
    cEdCharaVector& charas = m_pDoc->Palette.m_CharaList;
    ASSERT_GE(charas.size(), 2u);
    charas[1].m_FlowList.clear();
    ASSERT_TRUE(BeginPaletteEdit<cEdChara>(*m_pDoc, false, 1));
    cCharaDataSheet* pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    HWND hBasic = pSheet->Pages()[0]->m_hWnd;
    EXPECT_FALSE(IsEnabledItem(hBasic, kIdInheritKind));  // a common entry has no parent
    EXPECT_TRUE(IsEnabledItem(hBasic, kIdCharaControl));
    ChooseCombo(hBasic, kIdCharaControl, 0);  // player: no appearance conditions, no clones
    EXPECT_FALSE(IsEnabledItem(hBasic, kIdCondList));
    EXPECT_FALSE(IsEnabledItem(hBasic, kIdCharaClones));
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(1u, charas[1].m_FlowList.size());
    EXPECT_FALSE(m_pDoc->Current.m_bPaletteModified);
}

}  // namespace

#include "editor/entities/win32/CharaFlowPage.h"

namespace {

TEST_F(CharaDataSheetTest, ACharacterIsGivenASecondFlowOnItsFlowPage)
{
    cEdCharaVector& charas = m_pDoc->Palette.m_CharaList;
    ASSERT_GE(charas.size(), 2u);
    charas[1].m_InheritKind = kInheritNone;
    charas[1].m_FlowList.clear();
    charas[1].m_FlowList.push_back(cEdFlow());
    ASSERT_TRUE(BeginPaletteEdit<cEdChara>(*m_pDoc, false, 1));
    cCharaDataSheet* pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    ASSERT_EQ(4u, pSheet->Pages().size());
    pSheet->SetCurPage(3);
    Loop();
    auto* pFlows = static_cast<cCharaFlowPage*>(pSheet->Pages()[3].get());
    HWND hFlows = pFlows->m_hWnd;
    ASSERT_TRUE(hFlows);
    EXPECT_EQ(0, ListInstanceMismatches(kCharaFlowTemplate, pFlows->m_Flows).size());
    EXPECT_EQ(0, ListInstanceMismatches(kCharaFlowTemplate, pFlows->m_Conds).size());
    EXPECT_EQ(0, ListInstanceMismatches(kCharaFlowTemplate, pFlows->m_KeyConds).size());
    EXPECT_EQ(0, ListInstanceMismatches(kCharaFlowTemplate, pFlows->m_Commands).size());
    EXPECT_FALSE(IsVisibleItem(hFlows, kIdOkButton));

    ChooseCombo(hFlows, kIdFlowGroup, 2);  // group b on the first flow
    ChooseCombo(hFlows, kIdFlowId, 1);  // ID A
    Click(hFlows, kIdFlowInsert);           // a new flow before it
    EXPECT_EQ(2, SendMessageW(GetDlgItem(hFlows, kIdFlowList), LB_GETCOUNT, 0, 0) - 1);  // and the end line
    ChooseCombo(hFlows, kIdFlowTiming, 3);  // "死亡した時": no group
    EXPECT_EQ(0, ComboPosition(hFlows, kIdFlowGroup));
    EXPECT_FALSE(IsEnabledItem(hFlows, kIdFlowGroup));
    EXPECT_EQ("※実行時間0の並列実行コマンド（P-0）のみ実行可", ItemText(hFlows, kIdFlowNote));
    Loop();
    SaveScreenshot("chara_flow_page");

    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
    const cEdChara& chara = charas[1];
    ASSERT_EQ(2u, chara.m_FlowList.size());
    EXPECT_EQ(3, chara.m_FlowList[0].m_Trigger);
    EXPECT_EQ(0, chara.m_FlowList[0].m_Group);
    EXPECT_EQ(2, chara.m_FlowList[1].m_Group);
    EXPECT_EQ(1, chara.m_FlowList[1].m_Id);
    m_Memory.LastCharaPage = 0;
}

}  // namespace

namespace {

// What stays free on the flow list's end line: the list and its own
// buttons, the character's inheritance of its flows and browsing.
const std::vector<int> kFlowListOwn = {kIdFlowList,    kIdFlowInsert, kIdFlowDelete,
                                       kIdFlowInherit, kIdBrowseBack, kIdBrowseNext};

// The flow list's end line shows a blank flow whose controls take no input
// but the list's own; 挿入 and a paste there add a flow, whose controls
// take input again by their rules (no group for a flow not run 常時); the
// flows' inheritance ticked there leaves nothing of the flows taking input
// and shows the parent's flows, and cleared gives the current flow, the
// parent's last, its own again.
TEST_F(CharaDataSheetTest, TheFlowListsEndLineHoldsTheBlankFlow)
{
    cEdCharaVector& charas = m_pDoc->Stage.m_PaletteCharas;
    while (charas.size() < 2) {
        charas.push_back(cEdChara());
    }
    cEdChara& chara = charas[1];
    chara.m_InheritKind = kInheritCommon;
    chara.m_InheritIndex = 1;
    chara.m_bbInherit.assign(chara.m_bbInherit.size(), 0);
    chara.m_FlowList.assign(2, cEdFlow());
    chara.m_FlowList[0].m_Trigger = 3;  // 死亡した時
    cEdChara& parent = m_pDoc->Palette.m_CharaList[1];
    parent.m_FlowList.assign(2, cEdFlow());
    parent.m_FlowList[1].m_Trigger = 3;
    ASSERT_TRUE(BeginPaletteEdit<cEdChara>(*m_pDoc, true, 1));
    cCharaDataSheet* pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    pSheet->SetCurPage(3);
    Loop();
    HWND hFlows = pSheet->Pages()[3]->m_hWnd;
    ASSERT_TRUE(hFlows);
    const auto fields = [&] { return EnabledInputs(hFlows, kFlowListOwn); };
    SelectLine(hFlows, kIdFlowList, 0);
    const std::vector<int> onDying = fields();
    SelectLine(hFlows, kIdFlowList, 1);
    const std::vector<int> onAlways = fields();
    ASSERT_EQ(onDying.size() + 1, onAlways.size());  // the group

    SelectLine(hFlows, kIdFlowList, 2);
    EXPECT_EQ(std::vector<int>{}, fields());
    EXPECT_TRUE(IsEnabledItem(hFlows, kIdFlowInherit));
    SaveScreenshot("chara_flow_end_line");
    Click(hFlows, kIdFlowInsert);
    EXPECT_EQ(4, LineCount(hFlows, kIdFlowList));
    EXPECT_EQ(onAlways, fields()) << "after 挿入";

    SelectLine(hFlows, kIdFlowList, 0);
    MenuCommand(hFlows, kIdFlowList, kListMenuCopy1);
    SelectLine(hFlows, kIdFlowList, 3);
    EXPECT_EQ(std::vector<int>{}, fields());
    MenuCommand(hFlows, kIdFlowList, kListMenuPaste1);
    EXPECT_EQ(5, LineCount(hFlows, kIdFlowList));
    EXPECT_EQ(3, ComboPosition(hFlows, kIdFlowTiming));
    EXPECT_EQ(onDying, fields()) << "after a paste";

    SelectLine(hFlows, kIdFlowList, 4);
    Tick(hFlows, kIdFlowInherit, true);
    EXPECT_EQ(std::vector<int>{}, EnabledInputs(hFlows, {kIdFlowInherit, kIdBrowseBack, kIdBrowseNext}))
        << "inherited";
    EXPECT_EQ(3, LineCount(hFlows, kIdFlowList));  // the parent's two flows
    Tick(hFlows, kIdFlowInherit, false);
    EXPECT_EQ(3, ComboPosition(hFlows, kIdFlowTiming));  // the parent's last flow
    EXPECT_EQ(onDying, fields()) << "no longer inherited";

    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    m_Memory.LastCharaPage = 0;
}

// The flow dialog's end line likewise, its OK and Cancel left free; the
// fixed ID and the inheritance stay off on the flow shown after it, and OK
// there gives the flows back as they were.
TEST_F(CharaDataSheetTest, TheFlowDialogsEndLineHoldsTheBlankFlow)
{
    std::vector<int> onFlow, onEnd, back;
    cWindowWatcher watcher("フローデータ", [&](HWND hDlg) {
        const std::vector<int> own = {kIdFlowList, kIdFlowInsert, kIdFlowDelete, kIdOkButton, kIdCancelButton};
        onFlow = EnabledInputs(hDlg, own);
        SelectLine(hDlg, kIdFlowList, 1);
        onEnd = EnabledInputs(hDlg, own);
        SelectLine(hDlg, kIdFlowList, 0);
        back = EnabledInputs(hDlg, own);
        SelectLine(hDlg, kIdFlowList, 1);
        ClickButton(hDlg, kIdOkButton);
    });
    cEdFlowVector flows(1);
    flows[0].m_Trigger = 3;
    EXPECT_EQ(IDOK, RunFlowDialog(nullptr, Parts(), flows, true, 3));
    ASSERT_TRUE(watcher.Join());
    EXPECT_EQ(std::vector<int>{}, onEnd);
    EXPECT_EQ(onFlow, back);
    for (int id : {kIdFlowId, kIdFlowInherit, kIdFlowGroup}) {
        EXPECT_EQ(back.end(), std::find(back.begin(), back.end(), id)) << id;
    }
    ASSERT_EQ(1u, flows.size());
    EXPECT_EQ(3, flows[0].m_Id);
    EXPECT_EQ(3, flows[0].m_Trigger);
}

TEST_F(CharaDataSheetTest, TheFlowDialogEditsAnItemCommandsFlowsWithAFixedId)
{
    cEdFlowVector flows;
    bool bIdFixed = false;
    bool bNoInherit = false;
    cWindowWatcher watcher("フローデータ", [&](HWND hDlg) {
        bIdFixed = !IsWindowEnabled(GetDlgItem(hDlg, kIdFlowId));
        bNoInherit = !IsWindowEnabled(GetDlgItem(hDlg, kIdFlowInherit));
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kIdFlowInsert, BN_CLICKED), 0);  // a second flow
        SaveScreenshot("flow_dialog");
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK, RunFlowDialog(nullptr, Parts(), flows, true, 3));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(bIdFixed);
    EXPECT_TRUE(bNoInherit);
    ASSERT_EQ(2u, flows.size());
    EXPECT_EQ(3, flows[0].m_Id);
    EXPECT_EQ(3, flows[1].m_Id);

    cWindowWatcher canceller("フローデータ", [](HWND hDlg) {
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kIdFlowInsert, BN_CLICKED), 0);
        ClickButton(hDlg, kIdCancelButton);
    });
    EXPECT_EQ(0, RunFlowDialog(nullptr, Parts(), flows, false, 0));
    ASSERT_TRUE(canceller.Join());
    EXPECT_EQ(2u, flows.size());
}

}  // namespace
