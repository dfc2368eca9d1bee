/*
 * Checks how a block, character or item that names a palette entry as its parent takes over
 * members from it, one flag for each group of members. The fill functions give parent and child
 * different values, the case tables state which members each flag copies, and ParentContext makes
 * the parent reachable through a project context. The check templates then compare the result of
 * ApplyInheritance with a copy made by hand from the tables. The later tests look at replaced
 * lists and at the SetInherit functions, which set source and flags and apply them in one call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/records/ProjectContext.h"
#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "data/records/PaletteEntry.h"
#include "data/records/PaletteInheritance.h"
#include "framework/Log.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

// Gives every member of an element its own value, all of them different
// for two different seeds.
class cFiller {
public:
    // The seed is the first value handed out and each value used moves the counter on, so a
    // member's value depends on its place in the fill order.
    explicit cFiller(int32_t seed) : m_Next(seed) {}
    template <class T> void operator()(T& member) { member = static_cast<T>(m_Next++); }
    // The two name types need overloads of their own, since the cast in the template turns a
    // number into a number and not into a readable name.
    void operator()(std::string& member) { member = "名前" + std::to_string(m_Next++); }
    void operator()(cCompactString& member) { member = "名前" + std::to_string(m_Next++); }
    template <class V> void List(V& list)
    {
        // The list gets one to three entries. Two seeds can give the same size, so the last entry
        // also takes a value of its own: seeds 10 and 100 both make three conditions, with kinds
        // 12 and 102.
        list.assign(static_cast<size_t>(1 + m_Next++ % 3), typename V::value_type());
        list.back().m_Kind = static_cast<uint8_t>(m_Next++);
    }

private:
    int32_t m_Next;
};

// The source kind, index and flags are left at their defaults for the tests to set. A member
// missing from this list would hold the same default in parent and child, and a wrong or absent
// copy of it would go unnoticed.
void FillBlock(cEdBlock& b, int32_t seed)
{
    cFiller f(seed);
    f(b.m_Name), f.List(b.m_CondList), f(b.m_CondJudge), f(b.m_CondLatch), f(b.m_GraphicNo), f(b.m_GraphicKind);
    f(b.m_Frame), f(b.m_FrontOfChara), f(b.m_Transparent), f(b.m_MarkMode), f(b.m_MarkNo), f(b.m_HitType);
    f(b.m_NoHitFaction), f(b.m_Action), f(b.m_ActionX), f(b.m_ItemPalette), f(b.m_ItemNo), f(b.m_NoSummon);
    f(b.m_CellX), f(b.m_CellY);
}

void FillChara(cEdChara& c, int32_t seed)
{
    // m_CellX, m_CellY and m_HeldItemOrdinal are filled although no entry of CharaCases copies
    // them, so parent and child differ in them too.
    cFiller f(seed);
    f(c.m_Name), f.List(c.m_CondList), f(c.m_CondJudge), f(c.m_CondLatch), f(c.m_FaceRight), f(c.m_CloneCount);
    f(c.m_OffsetX), f(c.m_OffsetXPerClone), f(c.m_OffsetY), f(c.m_OffsetYPerClone), f(c.m_FlipOffsetX);
    f(c.m_FlipOffsetY), f(c.m_GraphicNo), f(c.m_GraphicKind), f(c.m_GraphicShift), f(c.m_AnimeSet), f(c.m_Z);
    f(c.m_Transparent), f(c.m_StartEffect), f(c.m_StartEffectMode), f(c.m_StartEffectLoop), f(c.m_DeathEffect);
    f(c.m_DeathEffectMode), f(c.m_MarkMode), f(c.m_MarkNo), f(c.m_Control), f(c.m_PlayerNo), f(c.m_Faction);
    f(c.m_CharaId), f(c.m_Fly), f(c.m_FixDir), f(c.m_Invincible), f(c.m_InvincibleEffect), f(c.m_IsBlock);
    f(c.m_Giant), f(c.m_ScrollSync), f(c.m_ViewMode), f(c.m_ViewRange), f(c.m_HP), f(c.m_SP), f(c.m_Brake);
    f(c.m_BodyHitArea), f(c.m_BodyPower), f(c.m_BodyImpact), f(c.m_BodyEffect), f(c.m_Defense);
    f(c.m_ImpactResist), f(c.m_Score), f(c.m_HoldItem), f(c.m_HasGroup), f(c.m_GroupNo), f(c.m_ActRange);
    f(c.m_ActJudge), f(c.m_CellX), f(c.m_CellY), f(c.m_HeldItemOrdinal);
    // Flows are marked by m_Id, so they do not go through List, which writes m_Kind. Seeds 10 and
    // 100 both give one flow, told apart by the ids 10 and 100.
    c.m_FlowList.assign(static_cast<size_t>(1 + seed % 2), cEdFlow());
    c.m_FlowList.back().m_Id = static_cast<uint8_t>(seed);
}

void FillItem(cEdItem& i, int32_t seed)
{
    cFiller f(seed);
    f(i.m_Name), f.List(i.m_CondList), f(i.m_CondJudge), f(i.m_CondLatch), f(i.m_OffsetX), f(i.m_OffsetY);
    f(i.m_GraphicNo), f(i.m_GraphicKind), f(i.m_Frame), f(i.m_Z), f(i.m_Transparent), f(i.m_MarkMode);
    f(i.m_MarkNo), f(i.m_TakeType), f(i.m_ShowOverHead), f(i.m_Giant), f(i.m_SoundNo), f(i.m_CellX), f(i.m_CellY);
    // The commands are filled last and take the next two counter values, one for the size and one
    // for the last entry's kind.
    f.List(i.m_CmdList);
}

// The members of each group, as a copy from the parent.
template <class T> using GroupCase = std::function<void(T& to, const T& from)>;
// Works only where the parameters are called to and from. It expands to an expression without a
// semicolon, so several can be joined by commas in one lambda.
#define TAKE(member) to.member = from.member

// The position in this table is the index of the flag in m_bbInherit, so entries must stay in the
// order of the flags: entry 0 is the name, which later tests select with flags[0].
const std::vector<GroupCase<cEdBlock>> BlockCases = {
    [](auto& to, auto& from) { TAKE(m_Name); },
    [](auto& to, auto& from) { TAKE(m_CondList), TAKE(m_CondJudge), TAKE(m_CondLatch); },
    [](auto& to, auto& from) { TAKE(m_GraphicKind), TAKE(m_GraphicNo), TAKE(m_Frame); },
    [](auto& to, auto& from) { TAKE(m_FrontOfChara); },
    [](auto& to, auto& from) { TAKE(m_Transparent); },
    [](auto& to, auto& from) { TAKE(m_MarkMode), TAKE(m_MarkNo); },
    [](auto& to, auto& from) { TAKE(m_HitType); },
    [](auto& to, auto& from) { TAKE(m_NoHitFaction); },
    [](auto& to, auto& from) { TAKE(m_Action), TAKE(m_ActionX); },
    [](auto& to, auto& from) { TAKE(m_ItemPalette), TAKE(m_ItemNo); },
    [](auto& to, auto& from) { TAKE(m_NoSummon); },
};

// Positions count here as well: a later test sets flag 4 for the conditions and flag 36, the last
// one, for the flows. Members that only make sense together share one flag, such as the X offset
// with its step per clone and its flipped value.
const std::vector<GroupCase<cEdChara>> CharaCases = {
    [](auto& to, auto& from) { TAKE(m_Name); },
    [](auto& to, auto& from) { TAKE(m_Control), TAKE(m_PlayerNo); },
    [](auto& to, auto& from) { TAKE(m_Faction); },
    [](auto& to, auto& from) { TAKE(m_CharaId); },
    [](auto& to, auto& from) { TAKE(m_CondList), TAKE(m_CondJudge), TAKE(m_CondLatch); },
    [](auto& to, auto& from) { TAKE(m_FaceRight); },
    [](auto& to, auto& from) { TAKE(m_CloneCount); },
    [](auto& to, auto& from) { TAKE(m_OffsetX), TAKE(m_OffsetXPerClone), TAKE(m_FlipOffsetX); },
    [](auto& to, auto& from) { TAKE(m_OffsetY), TAKE(m_OffsetYPerClone), TAKE(m_FlipOffsetY); },
    [](auto& to, auto& from) { TAKE(m_GraphicKind), TAKE(m_GraphicNo), TAKE(m_GraphicShift); },
    [](auto& to, auto& from) { TAKE(m_AnimeSet); },
    [](auto& to, auto& from) { TAKE(m_Z); },
    [](auto& to, auto& from) { TAKE(m_Transparent); },
    [](auto& to, auto& from) { TAKE(m_StartEffect), TAKE(m_StartEffectMode), TAKE(m_StartEffectLoop); },
    [](auto& to, auto& from) { TAKE(m_DeathEffect), TAKE(m_DeathEffectMode); },
    [](auto& to, auto& from) { TAKE(m_MarkMode), TAKE(m_MarkNo); },
    [](auto& to, auto& from) { TAKE(m_FixDir); },
    [](auto& to, auto& from) { TAKE(m_Fly); },
    [](auto& to, auto& from) { TAKE(m_Invincible), TAKE(m_InvincibleEffect); },
    [](auto& to, auto& from) { TAKE(m_IsBlock); },
    [](auto& to, auto& from) { TAKE(m_Giant); },
    [](auto& to, auto& from) { TAKE(m_ScrollSync); },
    [](auto& to, auto& from) { TAKE(m_ViewMode), TAKE(m_ViewRange); },
    [](auto& to, auto& from) { TAKE(m_HP); },
    [](auto& to, auto& from) { TAKE(m_SP); },
    [](auto& to, auto& from) { TAKE(m_BodyHitArea); },
    [](auto& to, auto& from) { TAKE(m_BodyPower); },
    [](auto& to, auto& from) { TAKE(m_BodyImpact); },
    [](auto& to, auto& from) { TAKE(m_BodyEffect); },
    [](auto& to, auto& from) { TAKE(m_Defense); },
    [](auto& to, auto& from) { TAKE(m_ImpactResist); },
    [](auto& to, auto& from) { TAKE(m_Brake); },
    [](auto& to, auto& from) { TAKE(m_ActRange), TAKE(m_ActJudge); },
    [](auto& to, auto& from) { TAKE(m_GroupNo), TAKE(m_HasGroup); },
    [](auto& to, auto& from) { TAKE(m_Score); },
    [](auto& to, auto& from) { TAKE(m_HoldItem); },
    [](auto& to, auto& from) { TAKE(m_FlowList); },
};

// Unlike for characters, the condition flag is number 1 and the offsets have one flag for each
// axis. Later tests use 11 for the sound and 12 for the commands.
const std::vector<GroupCase<cEdItem>> ItemCases = {
    [](auto& to, auto& from) { TAKE(m_Name); },
    [](auto& to, auto& from) { TAKE(m_CondList), TAKE(m_CondJudge), TAKE(m_CondLatch); },
    [](auto& to, auto& from) { TAKE(m_OffsetX); },
    [](auto& to, auto& from) { TAKE(m_OffsetY); },
    [](auto& to, auto& from) { TAKE(m_GraphicKind), TAKE(m_GraphicNo), TAKE(m_Frame); },
    [](auto& to, auto& from) { TAKE(m_Z); },
    [](auto& to, auto& from) { TAKE(m_Transparent); },
    [](auto& to, auto& from) { TAKE(m_MarkMode), TAKE(m_MarkNo); },
    [](auto& to, auto& from) { TAKE(m_Giant); },
    [](auto& to, auto& from) { TAKE(m_TakeType); },
    [](auto& to, auto& from) { TAKE(m_ShowOverHead); },
    [](auto& to, auto& from) { TAKE(m_SoundNo); },
    [](auto& to, auto& from) { TAKE(m_CmdList); },
};

#undef TAKE

// A context whose palettes hold four entries of each kind, entry 2 of the
// common palette and entry 3 of the stage palette being the given parents.
template <class T>
cProjectContext ParentContext(const T* pCommon, const T* pStage)
{
    cProjectContext context;
    for (ePalette palette : {ePalette::Common, ePalette::Stage}) {
        for (ePaletteList list : {ePaletteList::Block, ePaletteList::Chara, ePaletteList::Item}) {
            // With a count of 4, the indexes up to 3 lie inside each list and 4 is the first one
            // outside. An index inside may still have no element, because the lookup below knows
            // only one index in each palette.
            context.SetPaletteCount(palette, list, 4);
        }
    }
    // The lambda keeps the bare pointers, so both parents must outlive the returned context. A
    // null pointer may be passed for a palette the test does not use; the lookup then answers as
    // if the entry were absent.
    auto lookup = [pCommon, pStage](ePalette palette, int32_t index) -> const T* {
        if (palette == ePalette::Common) {
            return index == 2 ? pCommon : nullptr;
        }
        return index == 3 ? pStage : nullptr;
    };
    // Only the branch for T is compiled, which is needed because the lookup returns a const T*
    // that suits just one of the three setters.
    if constexpr (std::is_same_v<T, cEdBlock>) {
        context.SetBlockLookup(lookup);
    } else if constexpr (std::is_same_v<T, cEdChara>) {
        context.SetCharaLookup(lookup);
    } else {
        context.SetItemLookup(lookup);
    }
    return context;
}

// Each group flag alone takes exactly that group's members from the parent,
// from either palette; every flag together makes the element the parent but
// for its source, flags and cell.
template <class T>
void CheckGroups(const std::vector<GroupCase<T>>& cases, size_t flagCount, void (*fill)(T&, int32_t))
{
    // A fatal assertion only leaves this function, so a table of the wrong length stops the check
    // for this type while the caller goes on with the next.
    ASSERT_EQ(flagCount, cases.size());
    T parent, child;
    // The seeds lie far enough apart that the counters of parent and child do not meet: a
    // character uses fewer than 90 values.
    fill(parent, 10);
    fill(child, 100);
    const cProjectContext context = ParentContext<T>(&parent, &parent);
    // The indexes are the ones ParentContext serves, 2 in the common palette and 3 in the stage
    // palette.
    for (auto [kind, index] : {std::pair<uint8_t, int16_t>{kInheritCommon, 2}, {kInheritStage, 3}}) {
        for (size_t group = 0; group < cases.size(); ++group) {
            // Each pass starts from an untouched child, so members copied for an earlier group
            // cannot hide a missing copy in this one.
            T element = child;
            element.m_InheritKind = kind;
            element.m_InheritIndex = index;
            element.m_bbInherit.assign(flagCount, 0);
            element.m_bbInherit[group] = 1;
            // Copied after source and flags are set, so these compare equal and only the group's
            // members can make a difference.
            T expected = element;
            cases[group](expected, parent);
            // Guards the test itself: if parent and child agreed in this group, the comparison
            // below would pass even when nothing is copied.
            ASSERT_TRUE(expected != element) << "group " << group << " fills no member";
            element.ApplyInheritance(context);
            EXPECT_TRUE(expected == element) << "group " << group << " kind " << int(kind);
            // Applying leaves the link to the parent in place, so the same flags can be applied
            // again after the parent has changed.
            EXPECT_EQ(kind, element.m_InheritKind);
        }
    }
    T element = child;
    element.m_InheritKind = kInheritCommon;
    element.m_InheritIndex = 2;
    element.m_bbInherit.assign(flagCount + 2, 1);  // flags past the groups are ignored
    element.ApplyInheritance(context);
    T expected = parent;
    expected.m_InheritKind = kInheritCommon;
    expected.m_InheritIndex = 2;
    expected.m_bbInherit = element.m_bbInherit;
    // Parent and child lie in different cells, so this can hold only if == leaves the cell out.
    // That is why the cell is tested by itself in the next line.
    EXPECT_TRUE(expected == element);
    EXPECT_EQ(child.m_CellX, element.m_CellX);
}

// Parents that are not there: index 0, no kind, an unknown kind, an index
// past the list's end (the kind is cleared, the index kept), a negative
// index, and a list entry the palette cannot give. None copies anything.
template <class T>
void CheckMissingParents(void (*fill)(T&, int32_t), size_t flagCount)
{
    T parent, child;
    fill(parent, 10);
    fill(child, 100);
    // With all flags set, a copy from a parent that should not be found would show up in nearly
    // every member.
    child.m_bbInherit.assign(flagCount, 1);
    const cProjectContext context = ParentContext<T>(&parent, &parent);
    struct Case {
        uint8_t Kind;
        int16_t Index;
        uint8_t KindAfter;
    };
    // The lists hold 4 entries, so 4, 9 and -1 are out of range and clear the kind. Stage index 1
    // is in range but the lookup returns null for it, so the kind stays, just as it does for index
    // 0 and for the unknown kind 3.
    for (const Case& c : {Case{kInheritCommon, 0, kInheritCommon}, Case{kInheritNone, 2, kInheritNone},
                          Case{3, 2, 3}, Case{kInheritCommon, 4, kInheritNone}, Case{kInheritStage, 9, kInheritNone},
                          Case{kInheritStage, -1, kInheritNone}, Case{kInheritStage, 1, kInheritStage}}) {
        T element = child;
        element.m_InheritKind = c.Kind;
        element.m_InheritIndex = c.Index;
        element.ApplyInheritance(context);
        // The child already carries the flags, so only kind and index have to be set for the
        // comparison.
        T expected = child;
        expected.m_InheritKind = c.KindAfter;
        expected.m_InheritIndex = c.Index;
        EXPECT_TRUE(expected == element) << int(c.Kind) << "," << c.Index;
    }
    // No palette installed: counts unknown, nothing to take from.
    T element = child;
    element.m_InheritKind = kInheritCommon;
    element.m_InheritIndex = 2;
    element.ApplyInheritance(cProjectContext());
    // The first half makes sure the names differ, since otherwise an unchanged name would prove
    // nothing. What becomes of the kind is not tested here.
    EXPECT_TRUE(child.m_Name != parent.m_Name && element.m_Name == child.m_Name);
}

TEST(PaletteInheritanceTest, EachGroupTakesItsMembersOnly)
{
    CheckGroups<cEdBlock>(BlockCases, kBlockInheritCount, FillBlock);
    CheckGroups<cEdChara>(CharaCases, kCharaInheritCount, FillChara);
    CheckGroups<cEdItem>(ItemCases, kItemInheritCount, FillItem);
    // Written as plain numbers so that a group added to or dropped from the code fails here, even
    // if the constants and the tables change along with it.
    EXPECT_EQ(11, BlockInheritGroupCount());
    EXPECT_EQ(37, CharaInheritGroupCount());
    EXPECT_EQ(13, ItemInheritGroupCount());
}

TEST(PaletteInheritanceTest, MissingParentsCopyNothing)
{
    CheckMissingParents<cEdBlock>(FillBlock, kBlockInheritCount);
    CheckMissingParents<cEdChara>(FillChara, kCharaInheritCount);
    CheckMissingParents<cEdItem>(FillItem, kItemInheritCount);
}

TEST(PaletteInheritanceTest, FlowsAndConditionsReplaceTheElementsOwn)
{
    cEdChara parent, chara;
    parent.m_GraphicNo = chara.m_GraphicNo = 1;
    // The parent has three conditions and the character five, so a result of three shows that the
    // list is replaced, neither appended to nor merged entry by entry. The value 77 marks the last
    // one as the parent's.
    parent.m_CondList.assign(3, cEdCond());
    parent.m_CondList[2].m_Value = 77;
    chara.m_CondList.assign(5, cEdCond());
    chara.m_FlowList.assign(2, cEdFlow());
    const cProjectContext context = ParentContext<cEdChara>(&parent, nullptr);
    chara.m_InheritKind = kInheritCommon;
    chara.m_InheritIndex = 2;
    // The flags are set without resizing, which relies on a new character starting with at least
    // 37 of them, as index 36 is written next.
    chara.m_bbInherit[4] = 1;
    chara.m_bbInherit[36] = 1;
    chara.ApplyInheritance(context);
    ASSERT_EQ(3u, chara.m_CondList.size());
    EXPECT_EQ(77, chara.m_CondList[2].m_Value);
    // A parent without flows leaves one empty flow, which validation drops.
    ASSERT_EQ(1u, chara.m_FlowList.size());
    EXPECT_TRUE(chara.m_FlowList[0].IsEmpty());
    chara.Validate(context);
    EXPECT_TRUE(chara.m_FlowList.empty());

    // Item commands are copies, not shared with the parent.
    cEdItem itemParent, item;
    itemParent.m_CmdList.assign(1, cEdCommand());
    // Gives the command a move object of its own, so that the pointers can be compared below.
    itemParent.m_CmdList[0].CreateMove();
    const cProjectContext itemContext = ParentContext<cEdItem>(nullptr, &itemParent);
    item.m_InheritKind = kInheritStage;
    item.m_InheritIndex = 3;
    item.m_bbInherit[12] = 1;
    item.ApplyInheritance(itemContext);
    ASSERT_EQ(1u, item.m_CmdList.size());
    ASSERT_NE(nullptr, item.m_CmdList[0].GetMove());
    // Different addresses mean that changing or deleting the item's command leaves the palette
    // entry as it was.
    EXPECT_NE(itemParent.m_CmdList[0].GetMove(), item.m_CmdList[0].GetMove());
}

// Adds the folder m_Dir, where the second test below lets the error log be written.
class SetInheritTest : public cReportLogTest {};

TEST_F(SetInheritTest, SetsTheSourceAndDefaultFlagsThenApplies)
{
    cEdBlock parent;
    FillBlock(parent, 10);
    const cProjectContext context = ParentContext<cEdBlock>(&parent, &parent);
    std::vector<uint8_t> flags(kBlockInheritCount, 0);
    flags[0] = 1;

    cEdBlock block;
    block.m_GraphicNo = 1;
    // The flags are applied within the call: only the name is taken, while the graphic number
    // stays 1 although the parent's is 15.
    SetBlockInherit(block, ePaletteList::Block, kInheritCommon, 2, flags, context);
    EXPECT_EQ(kInheritCommon, block.m_InheritKind);
    EXPECT_EQ(2, block.m_InheritIndex);
    EXPECT_EQ(flags, block.m_bbInherit);
    EXPECT_EQ(parent.m_Name, block.m_Name);
    EXPECT_EQ(1, block.m_GraphicNo);

    // Outside the list, or negative: no source and every flag 0.
    for (int16_t index : {int16_t(4), int16_t(-1)}) {
        // The copy already has a valid source and a set flag, so the call must clear old settings
        // and not merely skip the new ones. The index also goes back to 0, whereas
        // ApplyInheritance keeps an index that is out of range.
        cEdBlock outside = block;
        SetBlockInherit(outside, ePaletteList::Block, kInheritStage, index, flags, context);
        EXPECT_EQ(kInheritNone, outside.m_InheritKind);
        EXPECT_EQ(0, outside.m_InheritIndex);
        EXPECT_EQ(std::vector<uint8_t>(kBlockInheritCount, 0), outside.m_bbInherit);
    }
    // The list type chooses the list whose size is tested.
    cProjectContext small = context;
    // Only the common item list shrinks to 2 entries. Index 2 would still fit the block list with
    // its 4, so the refusal shows that the list argument is used and not the type of the element.
    small.SetPaletteCount(ePalette::Common, ePaletteList::Item, 2);
    cEdBlock other;
    SetBlockInherit(other, ePaletteList::Item, kInheritCommon, 2, flags, small);
    EXPECT_EQ(kInheritNone, other.m_InheritKind);
    // Kind "none" is never out of range.
    SetBlockInherit(other, ePaletteList::Block, kInheritNone, 500, flags, context);
    EXPECT_EQ(kInheritNone, other.m_InheritKind);
    // Index and flags are stored as given, even though 500 lies far past the end of each list.
    EXPECT_EQ(500, other.m_InheritIndex);
    EXPECT_EQ(flags, other.m_bbInherit);
}

TEST_F(SetInheritTest, OtherFlagCountsAreReportedAndTaken)
{
    SetErrorLog(true, m_Dir.File("EC.txt"));
    cEdChara parent;
    FillChara(parent, 10);
    const cProjectContext context = ParentContext<cEdChara>(&parent, &parent);
    cEdChara chara;
    FillChara(chara, 100);
    // 34 flags where characters have 37 groups: the call reports the mismatch but still stores the
    // short list and applies the flags it holds.
    std::vector<uint8_t> flags(34, 0);
    flags[0] = 1;
    SetCharaInherit(chara, ePaletteList::Chara, kInheritStage, 3, flags, context);
    EXPECT_EQ(flags, chara.m_bbInherit);
    EXPECT_EQ(parent.m_Name, chara.m_Name);
    const std::vector<std::string> lines = ReadLines(m_Dir.File("EC.txt"));
    // The log is closed before the fatal assertion, which could otherwise end the test with the
    // log still open on a file in the test's folder.
    SetErrorLog(false, "");
    ASSERT_FALSE(lines.empty());
    // The logged text is compared word for word, so rewording the message in the code breaks this
    // test.
    EXPECT_EQ("lpData->m_bbInherit.size() != DefInheritCheck.size()", lines[0]);

    cEdItem itemParent, item;
    FillItem(itemParent, 10);
    const cProjectContext itemContext = ParentContext<cEdItem>(&itemParent, &itemParent);
    std::vector<uint8_t> itemFlags(kItemInheritCount, 0);
    // Flag 11 is the sound, for which the filled parent has the number 27.
    itemFlags[11] = 1;
    SetItemInherit(item, ePaletteList::Item, kInheritCommon, 2, itemFlags, itemContext);
    EXPECT_EQ(itemParent.m_SoundNo, item.m_SoundNo);
}

}  // namespace
