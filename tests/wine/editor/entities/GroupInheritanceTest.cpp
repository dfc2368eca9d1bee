// The group boxes "継承→" of the block, character and item editors on
// the bundled project: a box ticked on any page shows the parent's group
// at once, in the controls and so in what Apply writes; cleared, the
// values stay as the record's own.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "data/records/PaletteInheritance.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/FlowText.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "editor/entities/win32/ItemDataSheet.h"
#include "framework/win32/WideText.h"
#include "native/editor/entities/UnlikeParents.h"
#include "support/win32/Screenshot.h"

namespace {

constexpr int16_t kParent = 2;

class GroupInheritanceTest : public cEntityWineTest {
protected:
    template <class R>
    using OpenFn = std::function<cEntitySheet<R>*(std::unique_ptr<cPropSheet>&, cWindow*, const sEntityParts&)>;

    // The stage palette's entry 1 is the record's own, the common
    // palette's entry kParent its parent, and the editor open on entry 1.
    template <class R>
    cEntitySheet<R>* OpenOn(const sUnlike<R>& records, const OpenFn<R>& open)
    {
        cCheckedVector<R>& stage = sEntityKind<R>::StageList(m_pDoc->Stage);
        cCheckedVector<R>& common = sEntityKind<R>::CommonList(m_pDoc->Palette);
        while (stage.size() < 2) {
            stage.push_back(R());
        }
        if (common.size() <= static_cast<size_t>(kParent)) {
            ADD_FAILURE() << "no common entry " << kParent;
            return nullptr;
        }
        stage[1] = records.Own;
        common[static_cast<size_t>(kParent)] = records.Parent;
        if (!BeginPaletteEdit<R>(*m_pDoc, true, 1)) {
            return nullptr;
        }
        return open(m_Holder, nullptr, Parts());
    }

    // Each page of the sheet turned to in order, with its number from 1.
    template <class R>
    void EachPage(cEntitySheet<R>& sheet, const std::function<void(cEntityPage<R>&, size_t)>& fn)
    {
        for (size_t p = 0; p < sheet.Pages().size(); ++p) {
            sheet.SetCurPage(static_cast<int>(p));
            Loop();
            fn(*sheet.Pages()[p], p + 1);
        }
    }

    // Every box of every page, its page turned to.
    template <class R>
    void EachBox(cEntitySheet<R>& sheet, const std::function<void(cEntityPage<R>&, const sInheritGroup&)>& fn)
    {
        EachPage<R>(sheet, [&](cEntityPage<R>& page, size_t number) {
            for (const sInheritGroup& group : page.Groups()) {
                SCOPED_TRACE("page " + std::to_string(number) + ", box " + std::to_string(group.CheckId));
                fn(page, group);
            }
        });
    }

    // Whether the record holds the parent's values of a group: taking them
    // again changes nothing.
    template <class R>
    static bool HoldsParentsGroup(const R& work, const R& parent, int32_t flag)
    {
        R again = work;
        CopyInheritGroup(again, parent, flag);
        return again == work;
    }

    // Every box of every page ticked in turn: what the page hands on (its
    // controls stored) holds the parent's group where it held its own.
    // Then OK: the entry is its parent but for what names the parent, and
    // so it is again when the editor opens on it.
    template <class R>
    void TickEveryBox(const sUnlike<R>& records, const OpenFn<R>& open)
    {
        cEntitySheet<R>* pSheet = OpenOn(records, open);
        ASSERT_NE(nullptr, pSheet);
        EachBox<R>(*pSheet, [&](cEntityPage<R>& page, const sInheritGroup& group) {
            page.Store();
            const R before = page.m_Work;
            ASSERT_TRUE(IsEnabledItem(page.m_hWnd, group.CheckId));
            Tick(page.m_hWnd, group.CheckId, true);
            page.Store();
            EXPECT_EQ(1, page.m_Work.m_bbInherit[static_cast<size_t>(group.Flag)]);
            EXPECT_TRUE(HoldsParentsGroup(page.m_Work, records.Parent, group.Flag)) << "not the parent's";
            EXPECT_FALSE(before == page.m_Work) << "nothing taken";
        });
        SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
        Loop();
        ASSERT_EQ(nullptr, m_Holder.get());
        const R& entry = sEntityKind<R>::StageList(m_pDoc->Stage)[1];
        EXPECT_TRUE(entry == AsParentOf(records.Parent, entry)) << "as OK wrote it";

        ASSERT_TRUE(BeginPaletteEdit<R>(*m_pDoc, true, 1));
        pSheet = open(m_Holder, nullptr, Parts());
        ASSERT_NE(nullptr, pSheet);
        EachPage<R>(*pSheet, [&](cEntityPage<R>& page, size_t number) {
            page.Store();
            EXPECT_TRUE(page.m_Work == entry) << "page " << number << " opened again";
        });
        SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        Loop();
    }

    // Every box cleared on an entry that takes every group: the flag goes
    // and the values stay the parent's, now the entry's own.
    template <class R>
    void ClearEveryBox(const sUnlike<R>& records, const OpenFn<R>& open)
    {
        sUnlike<R> ticked = records;
        ticked.Own.m_bbInherit.assign(ticked.Own.m_bbInherit.size(), 1);
        ticked.Own = AsParentOf(records.Parent, ticked.Own);  // as a project holds it
        cEntitySheet<R>* pSheet = OpenOn(ticked, open);
        ASSERT_NE(nullptr, pSheet);
        EachBox<R>(*pSheet, [&](cEntityPage<R>& page, const sInheritGroup& group) {
            Tick(page.m_hWnd, group.CheckId, false);
            page.Store();
            EXPECT_EQ(0, page.m_Work.m_bbInherit[static_cast<size_t>(group.Flag)]);
            EXPECT_TRUE(HoldsParentsGroup(page.m_Work, records.Parent, group.Flag)) << "the parent's values went";
        });
        SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
        Loop();
        const R& entry = sEntityKind<R>::StageList(m_pDoc->Stage)[1];
        for (size_t f = 0; f < entry.m_bbInherit.size(); ++f) {
            EXPECT_EQ(0, entry.m_bbInherit[f]) << f;
        }
        EXPECT_TRUE(entry == AsParentOf(records.Parent, entry));
    }

    const OpenFn<cEdBlock> m_OpenBlock = [](auto& holder, cWindow* pParent, const sEntityParts& parts) {
        return static_cast<cEntitySheet<cEdBlock>*>(OpenBlockDataWnd(holder, pParent, parts));
    };
    const OpenFn<cEdChara> m_OpenChara = [](auto& holder, cWindow* pParent, const sEntityParts& parts) {
        return static_cast<cEntitySheet<cEdChara>*>(OpenCharaDataSheet(holder, pParent, parts));
    };
    const OpenFn<cEdItem> m_OpenItem = [](auto& holder, cWindow* pParent, const sEntityParts& parts) {
        return static_cast<cEntitySheet<cEdItem>*>(OpenItemDataSheet(holder, pParent, parts));
    };

    std::unique_ptr<cPropSheet> m_Holder;
};

TEST_F(GroupInheritanceTest, EveryBoxOfTheBlockWindowTakesItsGroupAtOnce)
{
    TickEveryBox(UnlikeBlocks(kParent), m_OpenBlock);
}

// The reward entry combo names the item of the palette the parent's
// reward comes from.
TEST_F(GroupInheritanceTest, ABlockTakingItsRewardNamesTheParentsItem)
{
    const sUnlike<cEdBlock> records = UnlikeBlocks(kParent);
    cEntitySheet<cEdBlock>* pSheet = OpenOn(records, m_OpenBlock);
    ASSERT_NE(nullptr, pSheet);
    HWND hPage = pSheet->FirstPage().m_hWnd;
    Tick(hPage, kIdBlockInheritReward, true);
    const cEdItemVector& items = m_pDoc->Palette.m_ItemList;
    ASSERT_LT(static_cast<size_t>(records.Parent.m_ItemNo), items.size());
    EXPECT_NE(std::string::npos,
              ItemText(hPage, kIdBlockRewardEntry).find(items[static_cast<size_t>(records.Parent.m_ItemNo)].m_Name));
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
}

TEST_F(GroupInheritanceTest, EveryBoxOfEveryPageOfTheCharacterSheetTakesItsGroupAtOnce)
{
    TickEveryBox(UnlikeCharas(kParent), m_OpenChara);
    m_Memory.LastCharaPage = 0;
}

TEST_F(GroupInheritanceTest, EveryBoxOfBothPagesOfTheItemSheetTakesItsGroupAtOnce)
{
    TickEveryBox(UnlikeItems(kParent), m_OpenItem);
    m_Memory.LastItemPage = 0;
}

TEST_F(GroupInheritanceTest, AClearedBoxLeavesTheParentsValuesAsTheRecordsOwn)
{
    ClearEveryBox(UnlikeBlocks(kParent), m_OpenBlock);
    ClearEveryBox(UnlikeCharas(kParent), m_OpenChara);
    ClearEveryBox(UnlikeItems(kParent), m_OpenItem);
    m_Memory.LastCharaPage = 0;
    m_Memory.LastItemPage = 0;
}

// A stage palette character given どんぐりん of the common palette as its
// parent: ticked on the look page, the look's fields show its graphic;
// ticked on the flow page, the list shows its flows; so again after OK
// when the sheet opens anew.
TEST_F(GroupInheritanceTest, AStageCharacterShowsTheLookAndFlowsItTakesFromDonguri)
{
    cEdCharaVector& common = m_pDoc->Palette.m_CharaList;
    ASSERT_GT(common.size(), 2u);
    const cEdChara& donguri = common[2];
    ASSERT_EQ("どんぐりん", donguri.m_Name);
    cEdCharaVector& stage = m_pDoc->Stage.m_PaletteCharas;
    ASSERT_GE(stage.size(), 2u);
    ASSERT_NE(donguri.m_GraphicNo, stage[1].m_GraphicNo);
    ASSERT_NE(donguri.m_FlowList.size(), stage[1].m_FlowList.size());
    ASSERT_TRUE(BeginPaletteEdit<cEdChara>(*m_pDoc, true, 1));
    cCharaDataSheet* pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    HWND hBasic = pSheet->Pages()[0]->m_hWnd;
    ChooseCombo(hBasic, kIdInheritKind, kInheritCommon);
    ChooseCombo(hBasic, kIdInheritEntry, 1);  // 002 どんぐりん
    for (const sInheritGroup& group : CharaBasicInheritGroups()) {
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(hBasic, group.CheckId)) << group.CheckId;
    }

    const auto looks = [&](HWND hGraphic) {
        EXPECT_EQ(std::to_string(donguri.m_GraphicNo), ItemText(hGraphic, kIdGraphicNo));
        EXPECT_EQ(static_cast<int>(donguri.m_GraphicKind), ComboPosition(hGraphic, kIdGraphicKind));
    };
    const auto flows = [&](HWND hFlows) {
        ASSERT_EQ(static_cast<int>(donguri.m_FlowList.size()) + 1, LineCount(hFlows, kIdFlowList));
        for (size_t i = 0; i < donguri.m_FlowList.size(); ++i) {
            wchar_t line[256] = {};
            SendDlgItemMessageW(hFlows, kIdFlowList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            EXPECT_NE(std::wstring::npos, std::wstring(line).find(Cp932ToWide(FlowLine(donguri.m_FlowList[i]))))
                << i;
        }
    };
    pSheet->SetCurPage(1);
    Loop();
    HWND hGraphic = pSheet->Pages()[1]->m_hWnd;
    Tick(hGraphic, kIdCharaInheritGraphic, true);
    looks(hGraphic);
    Loop();
    SaveScreenshot("inherit_look_ticked");
    pSheet->SetCurPage(3);
    Loop();
    HWND hFlows = pSheet->Pages()[3]->m_hWnd;
    Tick(hFlows, kIdFlowInherit, true);
    flows(hFlows);
    Loop();
    SaveScreenshot("inherit_flows_ticked");
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Loop();
    ASSERT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(donguri.m_GraphicNo, stage[1].m_GraphicNo);
    EXPECT_EQ(donguri.m_FlowList.size(), stage[1].m_FlowList.size());

    ASSERT_TRUE(BeginPaletteEdit<cEdChara>(*m_pDoc, true, 1));
    pSheet = OpenCharaDataSheet(m_Holder, nullptr, Parts());
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(3, pSheet->GetCurPage());  // the page OK was pressed on
    flows(pSheet->Pages()[3]->m_hWnd);
    pSheet->SetCurPage(1);
    Loop();
    looks(pSheet->Pages()[1]->m_hWnd);
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    m_Memory.LastCharaPage = 0;
}

}  // namespace
