/*
 * Holds the rules of the data editors' pages: which controls each inheritance box governs, which
 * inputs are enabled, the number ranges and the choice texts. The inheritance tables drive the
 * shared functions: StoreInheritBoxes copies a page's boxes into the work record, and
 * InheritEnabling turns the record's flags into control states. CharaOperationRule adds limits
 * that depend on the character's settings rather than on inheritance. The tables are static and
 * are handed out by reference or pointer, so callers share them.
 */
#include "editor/entities/PageRules.h"

#include <algorithm>

#include "data/stage/Stage.h"
#include "editor/entities/DataEdit.h"

// Each row gives a flag number, the id of its box and the controls that flag governs. The flag
// number is the index into m_bbInherit, so it must match the record's own numbering, which differs
// between kinds: the graphic is flag 2 for a block, 4 for an item and 9 for a character.
const std::vector<sInheritGroup>& BlockInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, kIdBlockInheritName, {kIdEntryName}},
        {1,
         kIdBlockInheritConditions,
         {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdCondJudge, kIdCondLatch}},
        {2, kIdBlockInheritGraphic, {kIdGraphicKind, kIdGraphicNo, kIdGraphicList, kIdFrame}},
        {3, kIdBlockInheritFront, {kIdBlockFront}},
        {4, kIdBlockInheritTransparent, {kIdTransparent}},
        {5, kIdBlockInheritMark, {kIdMarkMode, kIdMarkNo, kIdMarkList}},
        {6, kIdBlockInheritHitType, {kIdBlockHitType}},
        {7, kIdBlockInheritFaction, {kIdBlockFaction}},
        {8, kIdBlockInheritAction, {kIdBlockAction, kIdBlockActionX}},
        {9, kIdBlockInheritReward, {kIdBlockRewardPalette, kIdBlockRewardEntry}},
        {10, kIdBlockInheritNoSummon, {kIdBlockNoSummon}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& ItemBasicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, kIdItemInheritName, {kIdEntryName}},
        {1,
         kIdItemInheritConditions,
         {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdCondJudge, kIdCondLatch}},
        {2, kIdItemInheritOffsetX, {kIdItemOffsetX}},
        {3, kIdItemInheritOffsetY, {kIdItemOffsetY}},
        {4, kIdItemInheritGraphic, {kIdGraphicKind, kIdGraphicNo, kIdGraphicList, kIdFrame}},
        {5, kIdItemInheritZ, {kIdItemZ}},
        {6, kIdItemInheritTransparent, {kIdTransparent}},
        {7, kIdItemInheritMark, {kIdMarkMode, kIdMarkNo, kIdMarkList}},
    };
    return s_Groups;
}

// The numbering goes on from the basic page, which ends at 7, because both pages share one item
// record and its flags.
const std::vector<sInheritGroup>& ItemEffectInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {8, kIdItemInheritEnlargement, {kIdItemEnlargement}},
        {9, kIdItemInheritGainType, {kIdItemGainType}},
        {10, kIdItemInheritShowOverChara, {kIdItemShowOverChara}},
        {11, kIdItemInheritSound, {kIdItemSound}},
        {12, kIdItemInheritEffect, {kIdItemEffectInsert, kIdItemEffectEdit, kIdItemEffectDelete, kIdItemEffectList}},
    };
    return s_Groups;
}

// Without a parent nothing counts as inherited, whatever the flags say; a flag beyond the end of
// the vector counts as not set.
bool IsGroupInherited(int32_t parentKind, const std::vector<uint8_t>& flags, int32_t flag)
{
    return parentKind != 0 && flag >= 0 && static_cast<size_t>(flag) < flags.size() &&
           flags[static_cast<size_t>(flag)] != 0;
}

// Only the flags of the given groups are written, so saving one page leaves the flags of the
// record's other pages as they were.
void StoreInheritBoxes(cPaletteEntry& work, const std::vector<sInheritGroup>& groups, const cInheritBoxes& boxes)
{
    for (const sInheritGroup& group : groups) {
        const size_t flag = static_cast<size_t>(group.Flag);
        // Boxes are indexed by flag number, not by position in the page's groups: the first box of
        // the item effect page is boxes[8]. A flag missing from either side is skipped.
        if (flag < boxes.size() && flag < work.m_bbInherit.size()) {
            work.m_bbInherit[flag] = boxes[flag];
        }
    }
}

void ApplyPageInheritance(cPaletteEntry& work, const std::vector<sInheritGroup>& groups, const cInheritBoxes& boxes,
                          const cProjectContext& context)
{
    // The boxes go in first, so that the inheritance is applied to a record already holding the
    // page's current choices.
    StoreInheritBoxes(work, groups, boxes);
    work.ApplyInheritance(context);
}

// Maps each control id to whether it can be used. The boxes themselves depend only on there being
// a parent; the controls they govern are disabled while their value is inherited. With parent kind
// 1 and only flag 2 set, a block's graphic controls are off and its other controls on.
std::map<uint16_t, bool> InheritEnabling(const std::vector<sInheritGroup>& groups, int32_t parentKind,
                                         const std::vector<uint8_t>& flags)
{
    std::map<uint16_t, bool> enabled;
    enabled[kIdInheritEntry] = parentKind != 0;
    for (const sInheritGroup& group : groups) {
        enabled[group.CheckId] = parentKind != 0;
        const bool bInherited = IsGroupInherited(parentKind, flags, group.Flag);
        for (uint16_t id : group.Ctrls) {
            // An id listed in two groups would take the state of the later one, so a control
            // belongs in one group per page.
            enabled[id] = !bInherited;
        }
    }
    return enabled;
}

namespace {

// A record can take only from a palette above it: a placed record from the common or the stage
// palette, a stage palette entry from the common one, and any other context gets the first text
// alone.
std::vector<std::string> PaletteChoices(const char* firstText, int32_t context)
{
    std::vector<std::string> texts = {firstText};
    if (context == kEditPlaced || context == kEditStagePalette) {
        texts.push_back("コモンパレット");
    }
    if (context == kEditPlaced) {
        texts.push_back("ステージパレット");
    }
    return texts;
}

}  // namespace

std::vector<std::string> InheritKindTexts(int32_t context)
{
    return PaletteChoices("継承しない", context);
}

// A reward names an entry instead of inheriting from it, so the common palette is offered in every
// context, and a stage palette entry may also choose the stage palette, which InheritKindTexts
// does not offer it.
std::vector<std::string> RewardPaletteTexts(int32_t context)
{
    std::vector<std::string> texts = {"なし", "コモンパレット"};
    if (context == kEditPlaced || context == kEditStagePalette) {
        texts.push_back("ステージパレット");
    }
    return texts;
}

sGraphicRanges GraphicRanges(int32_t graphicKind, int32_t charaBmpCount)
{
    switch (graphicKind) {
    case 1:
        return {1, 119, true, true, 0, 39};
    case 4: {
        // With no character-specific bitmap besides row 0 the edit still
        // holds 1, which names none.
        const int16_t last = static_cast<int16_t>(std::clamp(charaBmpCount - 1, 1, 32767));
        // With 5 bitmaps the last number is 4, as row 0 is not counted. The upper limit keeps the
        // value within int16_t before the cast.
        return {1, last, false, true, 0, 239};
    }
    default:
        return {1, 119, true, false, 0, 999};
    }
}

namespace {

// The rows are found by action number, so their order must not change. Each holds the text, the
// lowest and highest X and the default X; both limits are 0 when the action takes no X.
const sBlockAction kActions[kBlockActionCount] = {
    {"なし", 0, 0, 0},
    {"ジャンプ X=高さ(hbl)", 1, 20, 7},
    {"ジャンプ禁止", 0, 0, 0},
    {"移動速度変更 X=％", 0, 500, 200},
    {"左移動 X=移動速度", 1, 200, 30},
    {"右移動 X=移動速度", 1, 200, 30},
};

}  // namespace

// A position outside the table gives row 0, the action that does nothing.
const sBlockAction& BlockAction(int32_t position)
{
    return kActions[position >= 0 && position < kBlockActionCount ? position : 0];
}

// The rows are named one by one, so a new action needs an entry here as well as in kActions.
const char* const* BlockActionTexts()
{
    static const char* const s_Texts[] = {kActions[0].Text, kActions[1].Text, kActions[2].Text,
                                          kActions[3].Text, kActions[4].Text, kActions[5].Text, ""};
    return s_Texts;
}

// Works out how the X input changes when an action is chosen, and records the action in previous
// for the next call. Going from action 1 to 4 enables X with the range 1 to 200 and asks for the
// default 30.
sActionChange ChooseBlockAction(int32_t& previous, int32_t action)
{
    const sBlockAction& rule = BlockAction(action);
    sActionChange change;
    // Both limits are tested because the speed change has a range of 0 to 500, where Min alone
    // would look like an action without X.
    change.bEnableX = rule.Min != 0 || rule.Max != 0;
    change.Min = rule.Min;
    change.Max = rule.Max;
    // The value -1 marks the first call, when X must keep what the record holds; choosing the same
    // action again keeps it too. This has to be decided before previous is overwritten below.
    change.bSetDefault = previous != -1 && previous != action;
    change.Default = rule.Default;
    previous = action;
    return change;
}

// The position in this list is the graphic kind itself, as used by GraphicRanges: 1 for
// characters, 4 for 専用bmp.
const char* const* GraphicKindTexts()
{
    static const char* const s_Texts[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
    return s_Texts;
}

const char* const* OffOnTexts()
{
    static const char* const s_Texts[] = {"OFF", "ON", ""};
    return s_Texts;
}

const char* const* MarkModeTexts()
{
    static const char* const s_Texts[] = {"表示しない", "表示する", "エディターでのみ表示", ""};
    return s_Texts;
}

// After the first choice, position n stands for (n + 1) squared: position 1 is ×4 and position 9
// is ×100.
const char* const* EnlargementTexts()
{
    static const char* const s_Texts[] = {"しない", "×4", "×9", "×16", "×25", "×36",
                                          "×49", "×64", "×81", "×100", ""};
    return s_Texts;
}

// Position 0 excludes nothing, so number n sits at position n + 1: the text "3" is at position 4.
const char* const* FactionExclusionTexts()
{
    static const char* const s_Texts[] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
    return s_Texts;
}

// The four character tables number their flags without gaps or overlaps, since all the pages write
// into the same record: 0 to 8 here, then 9 to 22, 23 to 35 and 36.
const std::vector<sInheritGroup>& CharaBasicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, kIdCharaInheritName, {kIdEntryName}},
        {1, kIdCharaInheritControl, {kIdCharaControl, kIdCharaPlayerNo}},
        {2, kIdCharaInheritForce, {kIdCharaForce}},
        {3, kIdCharaInheritIdNumber, {kIdCharaIdNumber}},
        {4,
         kIdCharaInheritConditions,
         {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdCondJudge, kIdCondLatch}},
        {5, kIdCharaInheritFacingRight, {kIdCharaFacingRight}},
        {6, kIdCharaInheritClones, {kIdCharaClones}},
        {7, kIdCharaInheritOffsetX, {kIdCharaOffsetX, kIdCharaOffsetXPerClone, kIdCharaFlipOffsetX}},
        {8, kIdCharaInheritOffsetY, {kIdCharaOffsetY, kIdCharaOffsetYPerClone, kIdCharaFlipOffsetY}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& CharaGraphicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {9, kIdCharaInheritGraphic, {kIdGraphicKind, kIdGraphicNo, kIdGraphicList, kIdFrame}},
        {10, kIdCharaInheritAnimeSet, {kIdCharaAnimeSet}},
        {11, kIdCharaInheritZ, {kIdCharaZ}},
        {12, kIdCharaInheritTransparent, {kIdTransparent}},
        {13, kIdCharaInheritStartEffect, {kIdCharaStartEffect, kIdCharaStartEffectMode, kIdCharaStartEffectLoop}},
        {14, kIdCharaInheritDeathEffect, {kIdCharaDeathEffect, kIdCharaDeathEffectMode}},
        {15, kIdCharaInheritMark, {kIdMarkMode, kIdMarkNo, kIdMarkList}},
        {16, kIdCharaInheritFixedFacing, {kIdCharaFixedFacing}},
        {17, kIdCharaInheritFlight, {kIdCharaFlight}},
        {18, kIdCharaInheritInvincible, {kIdCharaInvincible, kIdCharaInvincibleEffect}},
        {19, kIdCharaInheritBlock, {kIdCharaBlock}},
        {20, kIdCharaInheritEnlargement, {kIdCharaEnlargement}},
        {21, kIdCharaInheritScrollSync, {kIdCharaScrollSync}},
        {22, kIdCharaInheritSight, {kIdCharaSight, kIdCharaSightRange}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& CharaAbilityInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {23, kIdCharaInheritHp, {kIdCharaHp}},
        {24, kIdCharaInheritSp, {kIdCharaSp}},
        {25, kIdCharaInheritBodyHit, {kIdCharaBodyHit}},
        {26, kIdCharaInheritBodyPower, {kIdCharaBodyPower}},
        {27, kIdCharaInheritBodyImpact, {kIdCharaBodyImpact}},
        {28, kIdCharaInheritBodyEffect, {kIdCharaBodyEffect}},
        {29, kIdCharaInheritDefence, {kIdCharaDefence}},
        {30, kIdCharaInheritImpactResistance, {kIdCharaImpactResistance}},
        {31, kIdCharaInheritBraking, {kIdCharaBraking}},
        {32, kIdCharaInheritActionRange, {kIdCharaActionRange, kIdCharaActionJudge}},
        {33, kIdCharaInheritGroup, {kIdCharaHasGroup, kIdCharaGroupNo}},
        {34, kIdCharaInheritScore, {kIdCharaScore}},
        {35, kIdCharaInheritHoldsItem, {kIdCharaHoldsItem}},
    };
    return s_Groups;
}

// Characters also accept negative frame numbers, so the range is mirrored around 0: an upper limit
// of 239 gives -239 to 239. Kind 1 has its own limits, and a kind without bFrame gets the widest
// range.
sGraphicRanges CharaGraphicRanges(int32_t graphicKind, int32_t charaBmpCount)
{
    sGraphicRanges ranges = GraphicRanges(graphicKind, charaBmpCount);
    ranges.FrameMin = static_cast<int16_t>(-ranges.FrameMax);
    if (!ranges.bFrame) {
        ranges.FrameMin = -999;
        ranges.FrameMax = 999;
    } else if (graphicKind == 1) {
        ranges.FrameMin = -19;
        ranges.FrameMax = 19;
    }
    return ranges;
}

// Returns a verdict only for the ids that the given page has a rule for; an id missing from the
// map is not decided here. An unknown page gives an empty map.
std::map<uint16_t, bool> CharaOperationRule(const sCharaRuleInput& in)
{
    std::map<uint16_t, bool> allowed;
    auto set = [&allowed](std::initializer_list<uint16_t> ids, bool bAllowed) {
        for (uint16_t id : ids) {
            allowed[id] = bAllowed;
        }
    };
    switch (in.Page) {
    case kCharaBasicTemplate:
        set({kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdCondJudge, kIdCondLatch, kIdCharaClones},
            in.bComputer);
        // These come on top of the rule above and hold whether or not bComputer is set; the
        // inheritance box goes with the two controls it governs.
        if (in.Context == kEditPlaced || in.Context == kEditDefault) {
            set({kIdCharaControl, kIdCharaPlayerNo, kIdCharaInheritControl}, false);
        }
        break;
    // The block setting and the sight setting exclude each other through bComputer, and the sight
    // range also needs a view shape other than 0.
    case kCharaGraphicTemplate:
        set({kIdCharaBlock}, in.bComputer);
        set({kIdCharaSight}, !in.bComputer);
        set({kIdCharaSightRange}, !in.bComputer && in.ViewShape != 0);
        break;
    // Each rule narrows the one before: a limited action area opens the group switch, and only a
    // set group opens the group number. With bComputer set, a limited area and no group, the
    // switch is allowed and the number is not.
    case kCharaAbilityTemplate:
        set({kIdCharaActionRange, kIdCharaActionJudge, kIdCharaScore, kIdCharaHoldsItem}, in.bComputer);
        set({kIdCharaHasGroup}, in.bComputer && in.ActionArea != kActionAreaAll);
        set({kIdCharaGroupNo}, in.bComputer && in.ActionArea != kActionAreaAll && in.bGroup);
        break;
    default:
        break;
    }
    return allowed;
}

// The whole flow page hangs on one flag, so flows are inherited together with their conditions,
// keys and commands or not at all.
const std::vector<sInheritGroup>& CharaFlowInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {36,
         kIdFlowInherit,
         {kIdFlowInsert,      kIdFlowDelete,        kIdFlowList,       kIdFlowTiming,    kIdFlowGroup,
          kIdFlowId,          kIdFlowTestOnly,      kIdFlowCondInsert, kIdFlowCondEdit,  kIdFlowCondDelete,
          kIdFlowCondList,    kIdFlowJudge,         kIdFlowLatch,      kIdFlowKeyInsert, kIdFlowKeyEdit,
          kIdFlowKeyDelete,   kIdFlowKeyList,       kIdFlowKeyEase,    kIdFlowKeyRepeat, kIdFlowCommandInsert,
          kIdFlowCommandEdit, kIdFlowCommandDelete, kIdFlowCommandList}},
    };
    return s_Groups;
}

// Looks the id up in a table, so the box ids need not be consecutive. The group must lie within 0
// to kCharaGroupCount - 1, as it is used directly as the index.
uint16_t CharaGroupBoxId(int32_t group)
{
    static const uint16_t s_Boxes[kCharaGroupCount] = {
        kIdCharaGroup0,  kIdCharaGroup1,  kIdCharaGroup2,  kIdCharaGroup3,  kIdCharaGroup4,  kIdCharaGroup5,
        kIdCharaGroup6,  kIdCharaGroup7,  kIdCharaGroup8,  kIdCharaGroup9,  kIdCharaGroup10, kIdCharaGroup11,
        kIdCharaGroup12, kIdCharaGroup13, kIdCharaGroup14, kIdCharaGroup15, kIdCharaGroup16, kIdCharaGroup17,
        kIdCharaGroup18, kIdCharaGroup19, kIdCharaGroup20, kIdCharaGroup21, kIdCharaGroup22, kIdCharaGroup23,
        kIdCharaGroup24, kIdCharaGroup25, kIdCharaGroup26, kIdCharaGroup27, kIdCharaGroup28, kIdCharaGroup29,
        kIdCharaGroup30, kIdCharaGroup31, kIdCharaGroup32, kIdCharaGroup33, kIdCharaGroup34, kIdCharaGroup35,
        kIdCharaGroup36, kIdCharaGroup37, kIdCharaGroup38, kIdCharaGroup39, kIdCharaGroup40, kIdCharaGroup41,
        kIdCharaGroup42, kIdCharaGroup43, kIdCharaGroup44, kIdCharaGroup45, kIdCharaGroup46, kIdCharaGroup47,
        kIdCharaGroup48, kIdCharaGroup49, kIdCharaGroup50, kIdCharaGroup51, kIdCharaGroup52, kIdCharaGroup53,
        kIdCharaGroup54, kIdCharaGroup55, kIdCharaGroup56, kIdCharaGroup57, kIdCharaGroup58, kIdCharaGroup59,
    };
    return s_Boxes[static_cast<size_t>(group)];
}

// Marks the group numbers in use by characters placed on the stage, one element per group.
std::vector<bool> CharaGroupMarks(const cStage& stage)
{
    std::vector<bool> marks(kCharaGroupCount, false);
    for (const cEdChara& chara : stage.m_CharaLayer) {
        // A character with graphic number 0 or without a group marks nothing, even if a group
        // number is still stored. The range test keeps the index below within marks.
        if (chara.m_GraphicNo != 0 && chara.m_HasGroup && chara.m_GroupNo >= 0 && chara.m_GroupNo < kCharaGroupCount) {
            marks[static_cast<size_t>(chara.m_GroupNo)] = true;
        }
    }
    return marks;
}
