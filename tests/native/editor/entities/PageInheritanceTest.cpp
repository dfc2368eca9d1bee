// What the group boxes "継承→" of the data pages do to the work record:
// every box of every page takes its group from the parent at once.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "UnlikeParents.h"
#include "data/records/PaletteInheritance.h"
#include "editor/entities/PageRules.h"

namespace {

constexpr int16_t kParent = 2;

using Pages = std::vector<const std::vector<sInheritGroup>*>;

template <class R>
class cPageInheritance {
public:
    cPageInheritance(const sUnlike<R>& records, ePaletteList list) : m_Records(records)
    {
        m_Context.SetPaletteCount(ePalette::Common, list, kParent + 1);
        auto lookup = [this](ePalette palette, int32_t index) -> const R* {
            return palette == ePalette::Common && index == kParent ? &m_Records.Parent : nullptr;
        };
        if constexpr (std::is_same_v<R, cEdBlock>) {
            m_Context.SetBlockLookup(lookup);
        } else if constexpr (std::is_same_v<R, cEdChara>) {
            m_Context.SetCharaLookup(lookup);
        } else {
            m_Context.SetItemLookup(lookup);
        }
    }

    // Each box of each page ticked alone on the entry: its flag alone set,
    // and the record holds the parent's group (taking it again changes
    // nothing) where it held its own before.
    void EachBoxTakesItsGroup(const Pages& pages) const
    {
        for (size_t p = 0; p < pages.size(); ++p) {
            for (const sInheritGroup& group : *pages[p]) {
                SCOPED_TRACE("page " + std::to_string(p + 1) + ", flag " + std::to_string(group.Flag));
                R work = m_Records.Own;
                cInheritBoxes boxes{};
                boxes[static_cast<size_t>(group.Flag)] = 1;
                ApplyPageInheritance(work, *pages[p], boxes, m_Context);
                for (size_t f = 0; f < work.m_bbInherit.size(); ++f) {
                    EXPECT_EQ(f == static_cast<size_t>(group.Flag) ? 1 : 0, work.m_bbInherit[f]) << f;
                }
                EXPECT_FALSE(work == m_Records.Own) << "nothing taken";
                R again = work;
                CopyInheritGroup(again, m_Records.Parent, group.Flag);
                EXPECT_TRUE(again == work) << "the group is not the parent's";
            }
        }
    }

    // Every box of every page ticked, page after page: a page leaves the
    // other pages' flags, so the record ends as its parent. Every box
    // cleared again: no flag, and the values stay the parent's, now the
    // record's own.
    void ThePagesTogetherTakeTheWholeParentAndKeepItCleared(const Pages& pages) const
    {
        R work = m_Records.Own;
        for (const auto* pGroups : pages) {
            cInheritBoxes boxes{};
            for (const sInheritGroup& group : *pGroups) {
                boxes[static_cast<size_t>(group.Flag)] = 1;
            }
            ApplyPageInheritance(work, *pGroups, boxes, m_Context);
        }
        EXPECT_TRUE(work == AsParentOf(m_Records.Parent, work));
        for (size_t f = 0; f < work.m_bbInherit.size(); ++f) {
            EXPECT_EQ(1, work.m_bbInherit[f]) << f;
        }
        for (const auto* pGroups : pages) {
            ApplyPageInheritance(work, *pGroups, cInheritBoxes{}, m_Context);
        }
        for (size_t f = 0; f < work.m_bbInherit.size(); ++f) {
            EXPECT_EQ(0, work.m_bbInherit[f]) << f;
        }
        EXPECT_TRUE(work == AsParentOf(m_Records.Parent, work));
    }

private:
    sUnlike<R> m_Records;
    cProjectContext m_Context;
};

const Pages kBlockPages = {&BlockInheritGroups()};
const Pages kCharaPages = {&CharaBasicInheritGroups(), &CharaGraphicInheritGroups(), &CharaAbilityInheritGroups(),
                           &CharaFlowInheritGroups()};
const Pages kItemPages = {&ItemBasicInheritGroups(), &ItemEffectInheritGroups()};

TEST(PageInheritanceTest, EveryBoxOfEveryPageTakesItsGroupFromTheParent)
{
    cPageInheritance<cEdBlock>(UnlikeBlocks(kParent), ePaletteList::Block).EachBoxTakesItsGroup(kBlockPages);
    cPageInheritance<cEdChara>(UnlikeCharas(kParent), ePaletteList::Chara).EachBoxTakesItsGroup(kCharaPages);
    cPageInheritance<cEdItem>(UnlikeItems(kParent), ePaletteList::Item).EachBoxTakesItsGroup(kItemPages);
}

TEST(PageInheritanceTest, ThePagesTogetherTakeTheWholeParentAndAClearedBoxKeepsItsValues)
{
    cPageInheritance<cEdBlock>(UnlikeBlocks(kParent), ePaletteList::Block)
        .ThePagesTogetherTakeTheWholeParentAndKeepItCleared(kBlockPages);
    cPageInheritance<cEdChara>(UnlikeCharas(kParent), ePaletteList::Chara)
        .ThePagesTogetherTakeTheWholeParentAndKeepItCleared(kCharaPages);
    cPageInheritance<cEdItem>(UnlikeItems(kParent), ePaletteList::Item)
        .ThePagesTogetherTakeTheWholeParentAndKeepItCleared(kItemPages);
}

}  // namespace
