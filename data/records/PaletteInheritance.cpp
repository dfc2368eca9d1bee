/*
 * Copies property groups from a parent palette entry into an inheriting block, character or item.
 * Each kind has a table of copy functions, and the position of a function in its table is the
 * index of the inheritance flag that switches it. ApplyInheritance finds the parent through the
 * project context and runs the copies whose flags are set; the Set...Inherit functions first store
 * parent and flags, then call it. Values are copied from the parent as they stand at that moment,
 * so a parent that inherits itself must have been brought up to date before its children.
 */
#include "data/records/PaletteInheritance.h"

#include <iterator>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "data/records/PaletteEntry.h"
#include "framework/Log.h"

namespace {

// The lambdas of the tables capture nothing and so convert to this plain function pointer. The
// type T keeps the copies of one kind out of another kind's table.
template <class T> using GroupCopy = void (*)(T& to, const T& from);

// The order is fixed by the flags: m_bbInherit[2] of a block switches BlockGroups[2], the picture.
// Entries store their flags in files, so moving a row would make saved flags switch other
// properties. The parent reference, the flags and the cell position are in no group; an element
// keeps its own.
const GroupCopy<cEdBlock> BlockGroups[] = {
    [](cEdBlock& to, const cEdBlock& from) { to.m_Name = from.m_Name; },
    [](cEdBlock& to, const cEdBlock& from) {
        // The conditions move with their judge and latch settings under one flag, so an element
        // does not end up with the parent's list judged by its own settings.
        to.m_CondList = from.m_CondList;
        to.m_CondJudge = from.m_CondJudge;
        to.m_CondLatch = from.m_CondLatch;
    },
    [](cEdBlock& to, const cEdBlock& from) {
        // Sheet and number belong together: the parent's number with the element's own sheet would
        // name a different picture.
        to.m_GraphicKind = from.m_GraphicKind;
        to.m_GraphicNo = from.m_GraphicNo;
        to.m_Frame = from.m_Frame;
    },
    [](cEdBlock& to, const cEdBlock& from) { to.m_FrontOfChara = from.m_FrontOfChara; },
    [](cEdBlock& to, const cEdBlock& from) { to.m_Transparent = from.m_Transparent; },
    [](cEdBlock& to, const cEdBlock& from) {
        to.m_MarkMode = from.m_MarkMode;
        to.m_MarkNo = from.m_MarkNo;
    },
    [](cEdBlock& to, const cEdBlock& from) { to.m_HitType = from.m_HitType; },
    [](cEdBlock& to, const cEdBlock& from) { to.m_NoHitFaction = from.m_NoHitFaction; },
    [](cEdBlock& to, const cEdBlock& from) {
        to.m_Action = from.m_Action;
        to.m_ActionX = from.m_ActionX;
    },
    [](cEdBlock& to, const cEdBlock& from) {
        to.m_ItemPalette = from.m_ItemPalette;
        to.m_ItemNo = from.m_ItemNo;
    },
    [](cEdBlock& to, const cEdBlock& from) { to.m_NoSummon = from.m_NoSummon; },
};
// Catches a row added or removed without its count, but not two rows that changed places.
static_assert(std::size(BlockGroups) == kBlockInheritCount);

// Indices do not carry over between kinds: the picture is group 2 for blocks, 9 for characters and
// 4 for items, and the conditions are group 1 for blocks and items but 4 here.
const GroupCopy<cEdChara> CharaGroups[] = {
    [](cEdChara& to, const cEdChara& from) { to.m_Name = from.m_Name; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_Control = from.m_Control;
        to.m_PlayerNo = from.m_PlayerNo;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_Faction = from.m_Faction; },
    [](cEdChara& to, const cEdChara& from) { to.m_CharaId = from.m_CharaId; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_CondList = from.m_CondList;
        to.m_CondJudge = from.m_CondJudge;
        to.m_CondLatch = from.m_CondLatch;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_FaceRight = from.m_FaceRight; },
    [](cEdChara& to, const cEdChara& from) { to.m_CloneCount = from.m_CloneCount; },
    [](cEdChara& to, const cEdChara& from) {
        // The three horizontal values share a flag, and the vertical ones have the next flag, so a
        // character can inherit its placement along one axis and keep its own along the other.
        to.m_OffsetX = from.m_OffsetX;
        to.m_OffsetXPerClone = from.m_OffsetXPerClone;
        to.m_FlipOffsetX = from.m_FlipOffsetX;
    },
    [](cEdChara& to, const cEdChara& from) {
        to.m_OffsetY = from.m_OffsetY;
        to.m_OffsetYPerClone = from.m_OffsetYPerClone;
        to.m_FlipOffsetY = from.m_FlipOffsetY;
    },
    [](cEdChara& to, const cEdChara& from) {
        to.m_GraphicKind = from.m_GraphicKind;
        to.m_GraphicNo = from.m_GraphicNo;
        to.m_GraphicShift = from.m_GraphicShift;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_AnimeSet = from.m_AnimeSet; },
    [](cEdChara& to, const cEdChara& from) { to.m_Z = from.m_Z; },
    [](cEdChara& to, const cEdChara& from) { to.m_Transparent = from.m_Transparent; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_StartEffect = from.m_StartEffect;
        to.m_StartEffectMode = from.m_StartEffectMode;
        to.m_StartEffectLoop = from.m_StartEffectLoop;
    },
    [](cEdChara& to, const cEdChara& from) {
        to.m_DeathEffect = from.m_DeathEffect;
        to.m_DeathEffectMode = from.m_DeathEffectMode;
    },
    [](cEdChara& to, const cEdChara& from) {
        to.m_MarkMode = from.m_MarkMode;
        to.m_MarkNo = from.m_MarkNo;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_FixDir = from.m_FixDir; },
    [](cEdChara& to, const cEdChara& from) { to.m_Fly = from.m_Fly; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_Invincible = from.m_Invincible;
        to.m_InvincibleEffect = from.m_InvincibleEffect;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_IsBlock = from.m_IsBlock; },
    [](cEdChara& to, const cEdChara& from) { to.m_Giant = from.m_Giant; },
    [](cEdChara& to, const cEdChara& from) { to.m_ScrollSync = from.m_ScrollSync; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_ViewMode = from.m_ViewMode;
        to.m_ViewRange = from.m_ViewRange;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_HP = from.m_HP; },
    [](cEdChara& to, const cEdChara& from) { to.m_SP = from.m_SP; },
    [](cEdChara& to, const cEdChara& from) { to.m_BodyHitArea = from.m_BodyHitArea; },
    [](cEdChara& to, const cEdChara& from) { to.m_BodyPower = from.m_BodyPower; },
    [](cEdChara& to, const cEdChara& from) { to.m_BodyImpact = from.m_BodyImpact; },
    [](cEdChara& to, const cEdChara& from) { to.m_BodyEffect = from.m_BodyEffect; },
    [](cEdChara& to, const cEdChara& from) { to.m_Defense = from.m_Defense; },
    [](cEdChara& to, const cEdChara& from) { to.m_ImpactResist = from.m_ImpactResist; },
    [](cEdChara& to, const cEdChara& from) { to.m_Brake = from.m_Brake; },
    [](cEdChara& to, const cEdChara& from) {
        to.m_ActRange = from.m_ActRange;
        to.m_ActJudge = from.m_ActJudge;
    },
    [](cEdChara& to, const cEdChara& from) {
        to.m_GroupNo = from.m_GroupNo;
        to.m_HasGroup = from.m_HasGroup;
    },
    [](cEdChara& to, const cEdChara& from) { to.m_Score = from.m_Score; },
    [](cEdChara& to, const cEdChara& from) { to.m_HoldItem = from.m_HoldItem; },
    // A character that takes its flows always has at least one.
    [](cEdChara& to, const cEdChara& from) {
        to.m_FlowList = from.m_FlowList;
        // Tested after the copy, because a parent with an empty list would otherwise empty the
        // character's list too. The flow added is a default-constructed one, and the parent stays
        // unchanged.
        if (to.m_FlowList.empty()) {
            to.m_FlowList.push_back(cEdFlow());
        }
    },
};
static_assert(std::size(CharaGroups) == kCharaInheritCount);

// Unlike a character's offsets, the two offsets of an item are single values, each a group of its
// own. The command list is taken as it is, even when empty; there is no counterpart to the flow a
// character is given.
const GroupCopy<cEdItem> ItemGroups[] = {
    [](cEdItem& to, const cEdItem& from) { to.m_Name = from.m_Name; },
    [](cEdItem& to, const cEdItem& from) {
        to.m_CondList = from.m_CondList;
        to.m_CondJudge = from.m_CondJudge;
        to.m_CondLatch = from.m_CondLatch;
    },
    [](cEdItem& to, const cEdItem& from) { to.m_OffsetX = from.m_OffsetX; },
    [](cEdItem& to, const cEdItem& from) { to.m_OffsetY = from.m_OffsetY; },
    [](cEdItem& to, const cEdItem& from) {
        to.m_GraphicKind = from.m_GraphicKind;
        to.m_GraphicNo = from.m_GraphicNo;
        to.m_Frame = from.m_Frame;
    },
    [](cEdItem& to, const cEdItem& from) { to.m_Z = from.m_Z; },
    [](cEdItem& to, const cEdItem& from) { to.m_Transparent = from.m_Transparent; },
    [](cEdItem& to, const cEdItem& from) {
        to.m_MarkMode = from.m_MarkMode;
        to.m_MarkNo = from.m_MarkNo;
    },
    [](cEdItem& to, const cEdItem& from) { to.m_Giant = from.m_Giant; },
    [](cEdItem& to, const cEdItem& from) { to.m_TakeType = from.m_TakeType; },
    [](cEdItem& to, const cEdItem& from) { to.m_ShowOverHead = from.m_ShowOverHead; },
    [](cEdItem& to, const cEdItem& from) { to.m_SoundNo = from.m_SoundNo; },
    [](cEdItem& to, const cEdItem& from) { to.m_CmdList = from.m_CmdList; },
};
static_assert(std::size(ItemGroups) == kItemInheritCount);

// N is deduced from the table passed, so the bound follows the table's length. With the 11 block
// groups, 0 to 10 run a copy, while 11 or -1 falls through.
template <class T, size_t N>
void CopyGroup(const GroupCopy<T> (&table)[N], T& element, const T& parent, int32_t group)
{
    if (group >= 0 && static_cast<size_t>(group) < N) {
        table[group](element, parent);
    }
}

// The parent an element names, or null. A parent index past the end of its
// list leaves the element without parent kind.
template <class T, class Lookup>
const T* FindParent(T& element, ePaletteList list, const cProjectContext& context, Lookup lookup)
{
    // Entry 0 of a palette list is the empty entry, so index 0 means no parent even when a kind is
    // set. A negative index passes here and is left to the list check below.
    if (element.m_InheritIndex == 0 || element.m_InheritKind == kInheritNone) {
        return nullptr;
    }
    // Kinds above the two palettes have no list to search. They are left in the element unchanged,
    // only without effect.
    if (element.m_InheritKind != kInheritCommon && element.m_InheritKind != kInheritStage) {
        return nullptr;
    }
    const ePalette palette = element.m_InheritKind == kInheritCommon ? ePalette::Common : ePalette::Stage;
    // With a count of 5, index 5 is refused, and so is -1, which becomes 4294967295. Only the kind
    // is reset; index and flags keep their values, unlike in SetInherit. While the count is
    // unknown every index passes, and the lookup decides.
    if (!context.IsPaletteEntry(palette, list, static_cast<uint32_t>(element.m_InheritIndex))) {
        element.m_InheritKind = kInheritNone;
        return nullptr;
    }
    // Can still be null, for instance when the context has no lookup function. The element then
    // keeps its parent kind and its own values.
    return lookup(palette, element.m_InheritIndex);
}

// The loop runs over the element's flags and not over the table, so too few flags leave the
// remaining groups uninherited and surplus ones reach CopyGroup and do nothing. The overload of
// CopyInheritGroup chosen by T picks the table.
template <class T>
void ApplyFlags(T& element, const T& parent)
{
    // An entry can name itself as parent. Besides saving useless copies, leaving here keeps the
    // flow group from adding a flow to the entry's own empty list.
    if (&element == &parent) {
        return;
    }
    for (size_t i = 0; i < element.m_bbInherit.size(); ++i) {
        if (element.m_bbInherit[i] != 0) {
            CopyInheritGroup(element, parent, static_cast<int32_t>(i));
        }
    }
}

template <class T>
void SetInherit(T& element, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                const cInheritFlags& defaultFlags, const cProjectContext& context)
{
    // The range check and the stored member both use this narrowed value, so they agree on the
    // kind even if the argument does not fit in eight bits.
    const uint8_t kind = static_cast<uint8_t>(parentKind);
    // Stays true for kind 0 and unknown kinds: they store index and default flags, but FindParent
    // then yields no parent and nothing is copied.
    bool bInList = true;
    if (kind == kInheritCommon || kind == kInheritStage) {
        const ePalette palette = kind == kInheritCommon ? ePalette::Common : ePalette::Stage;
        // Index 0 passes for a list that is not empty. It is stored with its kind and flags, yet
        // copies nothing, because FindParent treats 0 as no parent.
        bInList = context.IsPaletteEntry(palette, list, static_cast<uint32_t>(parentIndex));
    }
    if (!bInList) {
        element.m_InheritKind = kInheritNone;
        element.m_InheritIndex = 0;
        // Clears the flags but keeps their number, which a plain clear would lose.
        element.m_bbInherit.assign(element.m_bbInherit.size(), 0);
    } else {
        element.m_InheritKind = kind;
        element.m_InheritIndex = parentIndex;
        if (element.m_bbInherit.size() != defaultFlags.size()) {
            ErrorLogF("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
        }
        // Replaces the flags whole, even after the report above, so the element then has the
        // default's number of flags.
        element.m_bbInherit = defaultFlags;
    }
    // Has to come last, since it reads the kind, index and flags just stored. For a refused parent
    // it returns at once, and values inherited earlier remain in the element.
    element.ApplyInheritance(context);
}

}  // namespace

int32_t BlockInheritGroupCount() { return static_cast<int32_t>(std::size(BlockGroups)); }
int32_t CharaInheritGroupCount() { return static_cast<int32_t>(std::size(CharaGroups)); }
int32_t ItemInheritGroupCount() { return static_cast<int32_t>(std::size(ItemGroups)); }

// These overloads are declared in the header, which lets ApplyFlags call them although their
// definitions come after it.
void CopyInheritGroup(cEdBlock& element, const cEdBlock& parent, int32_t group)
{
    CopyGroup(BlockGroups, element, parent, group);
}

void CopyInheritGroup(cEdChara& element, const cEdChara& parent, int32_t group)
{
    CopyGroup(CharaGroups, element, parent, group);
}

void CopyInheritGroup(cEdItem& element, const cEdItem& parent, int32_t group)
{
    CopyGroup(ItemGroups, element, parent, group);
}

void cEdBlock::ApplyInheritance(const cProjectContext& context)
{
    // Adapts the lookup of this kind to the common FindParent. The list named in the next call
    // must be of the same kind, or the index would be checked against another list's count.
    auto lookup = [&context](ePalette palette, int32_t index) { return context.LookupBlock(palette, index); };
    if (const cEdBlock* pParent = FindParent(*this, ePaletteList::Block, context, lookup)) {
        ApplyFlags(*this, *pParent);
    }
}

void cEdChara::ApplyInheritance(const cProjectContext& context)
{
    auto lookup = [&context](ePalette palette, int32_t index) { return context.LookupChara(palette, index); };
    if (const cEdChara* pParent = FindParent(*this, ePaletteList::Chara, context, lookup)) {
        ApplyFlags(*this, *pParent);
    }
}

void cEdItem::ApplyInheritance(const cProjectContext& context)
{
    auto lookup = [&context](ePalette palette, int32_t index) { return context.LookupItem(palette, index); };
    if (const cEdItem* pParent = FindParent(*this, ePaletteList::Item, context, lookup)) {
        ApplyFlags(*this, *pParent);
    }
}

// The public setters only fix the element type; SetInherit does the work. The list is passed by
// the caller and is not derived from the type.
void SetBlockInherit(cEdBlock& block, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                     const cInheritFlags& defaultFlags, const cProjectContext& context)
{
    SetInherit(block, list, parentKind, parentIndex, defaultFlags, context);
}

void SetCharaInherit(cEdChara& chara, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                     const cInheritFlags& defaultFlags, const cProjectContext& context)
{
    SetInherit(chara, list, parentKind, parentIndex, defaultFlags, context);
}

void SetItemInherit(cEdItem& item, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                    const cInheritFlags& defaultFlags, const cProjectContext& context)
{
    SetInherit(item, list, parentKind, parentIndex, defaultFlags, context);
}
