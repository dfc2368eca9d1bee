/*
 * Connects the project options to the controls of two dialog pages, and carries the inheritance
 * flags between the options' lists and one flat array of bytes. The general page and the parent
 * combos edit the options' own fields. The inheritance check boxes edit the shadow instead:
 * BuildPrjInheritPanel loads it, and an edit reaches the options only when Store is called.
 * ForEachColumn sets the flat order (kind, then use, then flag), and PrjInheritCheckIds has to
 * list its ids in that same order.
 */
#include "editor/world/PrjOptionRules.h"

#include <vector>

namespace {

const char* const kOldPolicyItems[] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
                                       "旧バージョンのステージファイルをそのまま残す",
                                       "旧バージョンのステージファイルを削除", ""};
const char* const kCommonParentItems[] = {"継承しない", "コモンパレット", ""};
const char* const kStageParentItems[] = {"継承しない", "ステージパレット", ""};

// The table runs beside the two texts of kStageParentItems: 0 for the first,
// kInheritUsePlacedStage for the second. It is a static local because its address is handed to the
// panel, so it has to outlive the call that builds the page.
const std::vector<int32_t>& StageParentTable()
{
    static const std::vector<int32_t> s_Table = {0, kInheritUsePlacedStage};
    return s_Table;
}

// Indexed by palette list: block, chara, item. The second index of m_bbInherit and the groups of
// PrjInheritCheckIds follow the same order.
const int32_t kFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};

// Calls f(list, use, index into the shadow) for every column of the table.
template <class F>
void ForEachColumn(F&& f)
{
    // The running start of the current column. PrjInheritCheckIds has 11 block ids for each use,
    // so the block columns start at 0, 11 and 22 and the first chara column at 33; with 37 chara
    // ids for each use, the first item column starts at 144.
    int32_t at = 0;
    for (int32_t list = 0; list < kPaletteListCount; ++list) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            f(list, use, at);
            at += kFlagCounts[list];
        }
    }
}

}  // namespace

const char kPrjInheritMismatch[] = "継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)";
const char kPrjInheritMismatchLog[] = "継承データの数が一致しません！";

// The row number is also the first index of m_nnParentKind, so swapping rows here would make a
// combo edit another use's parent kind.
const uint16_t PrjParentComboIds[kPrjInheritUseCount][kPaletteListCount] = {
    {kIdPrjBlockParentNew, kIdPrjCharaParentNew, kIdPrjItemParentNew},
    {kIdPrjBlockParentFromCommon, kIdPrjCharaParentFromCommon, kIdPrjItemParentFromCommon},
    {kIdPrjBlockParentFromStage, kIdPrjCharaParentFromStage, kIdPrjItemParentFromStage},
};

// Columns from the left: ステージ, コモン→配置, ステージ→配置 (the labelled one).
const int32_t PrjInheritCheckIds[kPrjInheritCheckCount + 1] = {
    // block, New
    kIdPrjBlockNameNew, kIdPrjBlockConditionsNew, kIdPrjBlockGraphicNew, kIdPrjBlockFrontOfCharasNew,
    kIdPrjBlockTransparentNew, kIdPrjBlockMarkNew, kIdPrjBlockBlockTypeNew, kIdPrjBlockIgnoredForceNew,
    kIdPrjBlockActionNew, kIdPrjBlockGainedItemNew, kIdPrjBlockNoSummonNew,
    // block, FromCommon
    kIdPrjBlockNameFromCommon, kIdPrjBlockConditionsFromCommon, kIdPrjBlockGraphicFromCommon,
    kIdPrjBlockFrontOfCharasFromCommon, kIdPrjBlockTransparentFromCommon, kIdPrjBlockMarkFromCommon,
    kIdPrjBlockBlockTypeFromCommon, kIdPrjBlockIgnoredForceFromCommon, kIdPrjBlockActionFromCommon,
    kIdPrjBlockGainedItemFromCommon, kIdPrjBlockNoSummonFromCommon,
    // block, FromStage
    kIdPrjBlockNameFromStage, kIdPrjBlockConditionsFromStage, kIdPrjBlockGraphicFromStage,
    kIdPrjBlockFrontOfCharasFromStage, kIdPrjBlockTransparentFromStage, kIdPrjBlockMarkFromStage,
    kIdPrjBlockBlockTypeFromStage, kIdPrjBlockIgnoredForceFromStage, kIdPrjBlockActionFromStage,
    kIdPrjBlockGainedItemFromStage, kIdPrjBlockNoSummonFromStage,
    // chara, New
    kIdPrjCharaNameNew, kIdPrjCharaControlNew, kIdPrjCharaForceNew, kIdPrjCharaCharaIdNew, kIdPrjCharaConditionsNew,
    kIdPrjCharaFacingRightNew, kIdPrjCharaClonesNew, kIdPrjCharaOffsetXNew, kIdPrjCharaOffsetYNew,
    kIdPrjCharaGraphicNew, kIdPrjCharaAnimeSetNew, kIdPrjCharaZNew, kIdPrjCharaTransparentNew,
    kIdPrjCharaStartEffectNew, kIdPrjCharaDeathEffectNew, kIdPrjCharaMarkNew, kIdPrjCharaFixedFacingNew,
    kIdPrjCharaFlightNew, kIdPrjCharaInvincibleNew, kIdPrjCharaBlockNew, kIdPrjCharaEnlargementNew,
    kIdPrjCharaAutoScrollSyncNew, kIdPrjCharaSightNew, kIdPrjCharaHpNew, kIdPrjCharaSpNew, kIdPrjCharaBodyHitNew,
    kIdPrjCharaBodyPowerNew, kIdPrjCharaBodyImpactNew, kIdPrjCharaBodyEffectNew, kIdPrjCharaDefenceNew,
    kIdPrjCharaImpactResistanceNew, kIdPrjCharaBrakingNew, kIdPrjCharaActionRangeNew, kIdPrjCharaGroupNew,
    kIdPrjCharaScoreNew, kIdPrjCharaHoldsItemNew, kIdPrjCharaFlowsNew,
    // chara, FromCommon
    kIdPrjCharaNameFromCommon, kIdPrjCharaControlFromCommon, kIdPrjCharaForceFromCommon, kIdPrjCharaCharaIdFromCommon,
    kIdPrjCharaConditionsFromCommon, kIdPrjCharaFacingRightFromCommon, kIdPrjCharaClonesFromCommon,
    kIdPrjCharaOffsetXFromCommon, kIdPrjCharaOffsetYFromCommon, kIdPrjCharaGraphicFromCommon,
    kIdPrjCharaAnimeSetFromCommon, kIdPrjCharaZFromCommon, kIdPrjCharaTransparentFromCommon,
    kIdPrjCharaStartEffectFromCommon, kIdPrjCharaDeathEffectFromCommon, kIdPrjCharaMarkFromCommon,
    kIdPrjCharaFixedFacingFromCommon, kIdPrjCharaFlightFromCommon, kIdPrjCharaInvincibleFromCommon,
    kIdPrjCharaBlockFromCommon, kIdPrjCharaEnlargementFromCommon, kIdPrjCharaAutoScrollSyncFromCommon,
    kIdPrjCharaSightFromCommon, kIdPrjCharaHpFromCommon, kIdPrjCharaSpFromCommon, kIdPrjCharaBodyHitFromCommon,
    kIdPrjCharaBodyPowerFromCommon, kIdPrjCharaBodyImpactFromCommon, kIdPrjCharaBodyEffectFromCommon,
    kIdPrjCharaDefenceFromCommon, kIdPrjCharaImpactResistanceFromCommon, kIdPrjCharaBrakingFromCommon,
    kIdPrjCharaActionRangeFromCommon, kIdPrjCharaGroupFromCommon, kIdPrjCharaScoreFromCommon,
    kIdPrjCharaHoldsItemFromCommon, kIdPrjCharaFlowsFromCommon,
    // chara, FromStage
    kIdPrjCharaNameFromStage, kIdPrjCharaControlFromStage, kIdPrjCharaForceFromStage, kIdPrjCharaCharaIdFromStage,
    kIdPrjCharaConditionsFromStage, kIdPrjCharaFacingRightFromStage, kIdPrjCharaClonesFromStage,
    kIdPrjCharaOffsetXFromStage, kIdPrjCharaOffsetYFromStage, kIdPrjCharaGraphicFromStage,
    kIdPrjCharaAnimeSetFromStage, kIdPrjCharaZFromStage, kIdPrjCharaTransparentFromStage,
    kIdPrjCharaStartEffectFromStage, kIdPrjCharaDeathEffectFromStage, kIdPrjCharaMarkFromStage,
    kIdPrjCharaFixedFacingFromStage, kIdPrjCharaFlightFromStage, kIdPrjCharaInvincibleFromStage,
    kIdPrjCharaBlockFromStage, kIdPrjCharaEnlargementFromStage, kIdPrjCharaAutoScrollSyncFromStage,
    kIdPrjCharaSightFromStage, kIdPrjCharaHpFromStage, kIdPrjCharaSpFromStage, kIdPrjCharaBodyHitFromStage,
    kIdPrjCharaBodyPowerFromStage, kIdPrjCharaBodyImpactFromStage, kIdPrjCharaBodyEffectFromStage,
    kIdPrjCharaDefenceFromStage, kIdPrjCharaImpactResistanceFromStage, kIdPrjCharaBrakingFromStage,
    kIdPrjCharaActionRangeFromStage, kIdPrjCharaGroupFromStage, kIdPrjCharaScoreFromStage,
    kIdPrjCharaHoldsItemFromStage, kIdPrjCharaFlowsFromStage,
    // item, New
    kIdPrjItemNameNew, kIdPrjItemConditionsNew, kIdPrjItemOffsetXNew, kIdPrjItemOffsetYNew, kIdPrjItemGraphicNew,
    kIdPrjItemZNew, kIdPrjItemTransparentNew, kIdPrjItemMarkNew, kIdPrjItemEnlargementNew, kIdPrjItemGainTypeNew,
    kIdPrjItemShowOverCharaNew, kIdPrjItemSoundNew, kIdPrjItemEffectNew,
    // item, FromCommon
    kIdPrjItemNameFromCommon, kIdPrjItemConditionsFromCommon, kIdPrjItemOffsetXFromCommon,
    kIdPrjItemOffsetYFromCommon, kIdPrjItemGraphicFromCommon, kIdPrjItemZFromCommon, kIdPrjItemTransparentFromCommon,
    kIdPrjItemMarkFromCommon, kIdPrjItemEnlargementFromCommon, kIdPrjItemGainTypeFromCommon,
    kIdPrjItemShowOverCharaFromCommon, kIdPrjItemSoundFromCommon, kIdPrjItemEffectFromCommon,
    // item, FromStage
    kIdPrjItemNameFromStage, kIdPrjItemConditionsFromStage, kIdPrjItemOffsetXFromStage, kIdPrjItemOffsetYFromStage,
    kIdPrjItemGraphicFromStage, kIdPrjItemZFromStage, kIdPrjItemTransparentFromStage, kIdPrjItemMarkFromStage,
    kIdPrjItemEnlargementFromStage, kIdPrjItemGainTypeFromStage, kIdPrjItemShowOverCharaFromStage,
    kIdPrjItemSoundFromStage, kIdPrjItemEffectFromStage,
    -1,
};

// The panel gets the addresses of the option's fields, so option has to stay in place for as long
// as the panel works on them.
void BuildPrjGeneralPanel(cPanel& panel, cPrjOption& option)
{
    panel.AddButton(kIdPrjDefBlock);
    panel.AddButton(kIdPrjDefChara);
    panel.AddButton(kIdPrjDefItem);
    panel.AddCombo(kIdPrjOldPolicy, &option.m_nOldVersionPolicy, kOldPolicyItems);
    panel.AddCheck(kIdPrjFindGame, &option.m_bFindGame);
    panel.AddText(kIdPrjGamePath, &option.m_strGamePath, 260, false);
    panel.AddButton(kIdPrjBrowseGame);
}

// Looks at the search box as it stands at the moment of the call, so it has to run again after
// each change of that box.
void ApplyPrjGeneralRules(iPanelView& view)
{
    view.Enable(kIdPrjGamePath, !view.IsChecked(kIdPrjFindGame));
}

// Unpacks each list of flags into its column of the shadow. A column whose count is wrong is
// skipped and keeps the bytes it had, while the others are still copied, so after false the shadow
// may be only partly loaded.
bool cPrjInheritShadow::Load(const cPrjOption& option)
{
    bool bMatch = true;
    ForEachColumn([&](int32_t list, int32_t use, int32_t at) {
        const cInheritFlags& flags = option.m_bbInherit[use][list];
        // Only an exact match is taken: a shorter list would be read past its end, and a longer
        // one would lose its last flags without notice.
        if (static_cast<int32_t>(flags.size()) != kFlagCounts[list]) {
            bMatch = false;
            // Leaves only the lambda, for this one column; the walk goes on with the next.
            return;
        }
        for (int32_t k = 0; k < kFlagCounts[list]; ++k) {
            // Flag 4 of the item list's first use lands at 144 + 4 = 148, the place of
            // kIdPrjItemGraphicNew in PrjInheritCheckIds.
            m_Flags[static_cast<size_t>(at + k)] = flags[static_cast<size_t>(k)];
        }
    });
    return bMatch;
}

// The way back from Load. Each list is resized to its full count and then every flag in it is
// written, so nothing of the old contents remains. Call it only after a Load that returned true,
// since a skipped column would be stored with whatever bytes the shadow held.
void cPrjInheritShadow::Store(cPrjOption& option) const
{
    ForEachColumn([&](int32_t list, int32_t use, int32_t at) {
        cInheritFlags& flags = option.m_bbInherit[use][list];
        flags.resize(static_cast<size_t>(kFlagCounts[list]));
        for (int32_t k = 0; k < kFlagCounts[list]; ++k) {
            // Any byte other than 0 counts as a set flag.
            flags.Set(static_cast<size_t>(k), m_Flags[static_cast<size_t>(at + k)] != 0);
        }
    });
}

// Load has to come before the controls are added, and a failure returns before the panel is
// touched. The check boxes get addresses inside shadow, so it must live as long as the panel uses
// them.
bool BuildPrjInheritPanel(cPanel& panel, cPrjOption& option, cPrjInheritShadow& shadow)
{
    // The second test guards the id table's length. C++ fills an array with too few initialisers
    // with zeros, so a missing id would leave 0 instead of -1 in the last place.
    if (!shadow.Load(option) || PrjInheritCheckIds[kPrjInheritCheckCount] != -1) {
        return false;
    }
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        for (int32_t list = 0; list < kPaletteListCount; ++list) {
            int32_t* pField = &option.m_nnParentKind[use][list];
            const uint16_t id = PrjParentComboIds[use][list];
            // Only this use offers the stage palette as a parent, and it needs the value table
            // because its second choice stands for a named constant.
            if (use == kInheritUsePlacedStage) {
                panel.AddComboTable(id, pField, kStageParentItems, &StageParentTable());
            } else {
                panel.AddCombo(id, pField, kCommonParentItems);
            }
        }
    }
    // The same n picks the id and the flag, which is what ties a box to its byte. The loop stops
    // before the closing -1, so the cast to 16 bits only meets real ids.
    for (int32_t n = 0; n < kPrjInheritCheckCount; ++n) {
        panel.AddCheck(static_cast<uint16_t>(PrjInheritCheckIds[n]), &shadow.m_Flags[static_cast<size_t>(n)]);
    }
    return true;
}
