/*
 * Sets up a stage and keeps it consistent: its defaults, the table describing its settings, the
 * values derived from other settings, and the checking of palettes and cells. Records are checked
 * against a context that StageContext makes from the project's, with the stage's own palettes laid
 * over it. The palettes therefore have to be complete before that context is made, and the stage
 * has to outlive it. Normalize keeps this order for the whole stage; FixReferences runs only the
 * record checks and adds no default entries.
 */
#include "data/stage/Stage.h"

#include <algorithm>

#include "data/FormatVersions.h"
#include "data/records/PaletteList.h"
#include "data/stage/SettingValues.h"

namespace {

// Gives a new entry 1 of a stage palette list the project's inheritance.
template <class T>
void SetEntryInherit(T& entry, const cProjectContext::cStageEntryInherit& inherit)
{
    entry.m_InheritKind = inherit.Kind;
    entry.m_InheritIndex = 1;
    // Flags of another length are not taken, and the entry then keeps the ones it has, so the
    // array never changes its size here.
    if (inherit.Flags.size() == entry.m_bbInherit.size()) {
        entry.m_bbInherit = inherit.Flags;
    }
}

template <class T>
void ValidateCell(T& cell, const cProjectContext& context, bool bValidate, bool bFix)
{
    if (bValidate) {
        cell.Validate(context);
    }
    if (bFix) {
        cell.FixReferences(context);
    }
}

// Writes in place through the container's own iterators, which suits the palette lists. Layers go
// to the more specialised overload below.
template <class V>
void ValidateCells(V& cells, const cProjectContext& context, bool bValidate, bool bFix)
{
    for (auto& cell : cells) {
        ValidateCell(cell, context, bValidate, bFix);
    }
}

// A stage layer's cells: one that validating leaves as it was keeps the
// block an undo snapshot shares with it.
template <class T>
void ValidateCells(cCellLayer<T>& cells, const cProjectContext& context, bool bValidate, bool bFix)
{
    // Goes by index because a non-const begin() on a layer would first copy every shared block,
    // even if no cell changed.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells.Update(
            i, [&](T& cell) { ValidateCell(cell, context, bValidate, bFix); },
            [](const T& a, const T& b) { return a == b; });
    }
}

}  // namespace

// Counts the bits of width - 1 to get the smallest power of two not below the width. Width 20
// gives 19, which has five bits, so the pitch is 32; width 32 gives 31 and also 32, and width 33
// gives 64. Width 1, zero and negative widths give pitch 1 and shift 0.
PitchShift CalcPitchShift(int32_t width)
{
    int32_t shift = 0;
    for (uint32_t n = static_cast<uint32_t>(width) - 1; n != 0 && width > 0; n >>= 1) {
        ++shift;
    }
    return {1 << shift, shift};
}

// The palette counts are copied now, while the lookups read the stage's lists at each call. Make a
// new context after a palette list changes its length, or the counts and the lookups disagree. The
// lookups refer to the stage itself, so the context must not be used after the stage is gone.
cProjectContext StageContext(const cStage& stage)
{
    cProjectContext context = CurrentProjectContext();
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Block, static_cast<int32_t>(stage.m_PaletteBlocks.size()));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Chara, static_cast<int32_t>(stage.m_PaletteCharas.size()));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, static_cast<int32_t>(stage.m_PaletteItems.size()));
    // The lambdas capture this by value, so each holds its own copy of the project's context and
    // still works when another one is installed later.
    const cProjectContext& outer = CurrentProjectContext();
    // Parents in the stage palette come from this stage; the common palette's
    // from the project.
    context.SetBlockLookup([&stage, outer](ePalette palette, int32_t index) -> const cEdBlock* {
        if (palette != ePalette::Stage) {
            return outer.LookupBlock(palette, index);
        }
        // An index outside the list gives null. Otherwise the pointer leads into the stage's list
        // and is good only while that list keeps its storage.
        return stage.m_PaletteBlocks.IsValidIndex(index) ? &stage.m_PaletteBlocks[static_cast<size_t>(index)] : nullptr;
    });
    context.SetCharaLookup([&stage, outer](ePalette palette, int32_t index) -> const cEdChara* {
        if (palette != ePalette::Stage) {
            return outer.LookupChara(palette, index);
        }
        return stage.m_PaletteCharas.IsValidIndex(index) ? &stage.m_PaletteCharas[static_cast<size_t>(index)] : nullptr;
    });
    context.SetItemLookup([&stage, outer](ePalette palette, int32_t index) -> const cEdItem* {
        if (palette != ePalette::Stage) {
            return outer.LookupItem(palette, index);
        }
        return stage.m_PaletteItems.IsValidIndex(index) ? &stage.m_PaletteItems[static_cast<size_t>(index)] : nullptr;
    });
    return context;
}

cStage::cStage()
{
    SetDefaults();
}

const cFieldTable& cStage::Fields() const
{
    // Built once, on the first call, and then shared by all stages, so no entry may depend on the
    // values of one stage. The character hit boxes are listed element by element because their
    // flying half has a From version and the walking half has none.
    static const cFieldTable s_Fields(*this, {
        Num(m_Width),
        Num(m_Pitch),
        Num(m_Shift),
        Num(m_Height),
        Num(m_bLimitLeft),
        Num(m_bLimitRight),
        Num(m_bLimitTop),
        Num(m_bLimitBottom),
        Num(m_LimitLeft),
        Num(m_LimitRight),
        Num(m_LimitTop),
        Num(m_LimitBottom),
        Num(m_FrameRate),
        Num(m_bTimeLimit),
        Num(m_TimeLimit),
        Num(m_WarnTime),
        Num(m_ScrollModeX),
        Num(m_ScrollModeY),
        Num(m_AutoScrollX),
        Num(m_AutoScrollY),
        Num(m_Gravity),
        Num(m_HitLevel),
        Num(m_ShotHitPrecision),
        Num(m_BgmNo),
        Num(m_bBgmLoop).From(kVersionBgmLoop),
        Num(m_bKeepSameBgm).From(kVersionKeepSameBgm),
        Num(m_bUseZ),
        Num(m_bTakeStatus),
        Num(m_bStoreStatus),
        Num(m_bStatusWindow).From(kVersionStageStatusWindow),
        Num(m_bNoClearWait).From(kVersionClearWaitReplayKeys),
        Num(m_bShowStage),
        Num(m_bShowReady).From(kVersionShowReady),
        Num(m_bShowClear),
        Num(m_bShowGameOver),
        NumEach(m_PlayerBlockHit).From(kVersionBlockHitBoxes),
        Num(m_PlayerCharaHit[kHitWalkW]),
        Num(m_PlayerCharaHit[kHitWalkH]),
        Num(m_PlayerCharaHit[kHitFlyW]).From(kVersionFlyingCharaHit),
        Num(m_PlayerCharaHit[kHitFlyH]).From(kVersionFlyingCharaHit),
        NumEach(m_PlayerShotHit),
        NumEach(m_PlayerItemHit),
        NumEach(m_PlayerBlockHitPos).From(kVersionBlockHitBoxes),
        NumEach(m_PlayerCharaHitPos).From(kVersionFlyingCharaHit),
        Num(m_PlayerHitShow[0]).From(kVersionBlockHitBoxes),
        Num(m_PlayerHitShow[1]),
        Num(m_PlayerHitShow[2]),
        Num(m_PlayerHitShow[3]),
        Num(m_PlayerHitColor[0]).From(kVersionBlockHitBoxes),
        Num(m_PlayerHitColor[1]),
        Num(m_PlayerHitColor[2]),
        Num(m_PlayerHitColor[3]),
        NumEach(m_EnemyBlockHit).From(kVersionBlockHitBoxes),
        Num(m_EnemyCharaHit[kHitWalkW]),
        Num(m_EnemyCharaHit[kHitWalkH]),
        Num(m_EnemyCharaHit[kHitFlyW]).From(kVersionFlyingCharaHit),
        Num(m_EnemyCharaHit[kHitFlyH]).From(kVersionFlyingCharaHit),
        NumEach(m_EnemyShotHit),
        NumEach(m_EnemyBlockHitPos).From(kVersionBlockHitBoxes),
        NumEach(m_EnemyCharaHitPos).From(kVersionFlyingCharaHit),
        NumEach(m_ItemCharaHit),
        NumEach(m_PlayerShotCharaHit),
        NumEach(m_PlayerShotShotHit),
        NumEach(m_EnemyShotCharaHit),
        NumEach(m_EnemyShotShotHit),
        Num(m_UndoDepth),
        Num(m_WidthDots),
        Num(m_HeightDots),
        Num(m_SubSteps),
        Num(m_SubStepsReal),
        Num(m_SubStepsSquare),
        Num(m_SpeedLimit),
        Num(m_GravityPerStep),
        Num(m_SpeedPerStep),
        Num(m_HitStep),
        Num(m_bNoDamageOffScreen),
        Num(m_PlayerSameCharaGuard),
        Num(m_PlayerDamageGuard),
        Num(m_EnemySameCharaGuard),
        Num(m_EnemyDamageGuard),
        Str(m_Name),
    });
    return s_Fields;
}

// Clear comes first, so settings not named below keep what it leaves. The order further down
// matters too: gravity and level before the speeds, empty palettes before their default entries,
// empty layers before the size.
void cStage::SetDefaults()
{
    Clear();
    m_FrameRate = 60;
    m_TimeLimit = 200;
    m_WarnTime = 20;
    m_Gravity = 0.4;
    m_HitLevel = 10;
    m_bUseZ = 1;
    m_bStatusWindow = 1;
    m_bShowReady = m_bShowClear = m_bShowGameOver = 1;
    SetBox(m_PlayerBlockHit, 16, 24, 16, 16);
    SetBox(m_PlayerCharaHit, 16, 24, 16, 16);
    SetPair(m_PlayerShotHit, 12, 8);
    SetPair(m_PlayerItemHit, 16, 16);
    SetPair(m_PlayerBlockHitPos, 1, 0);
    SetPair(m_PlayerCharaHitPos, 1, 0);
    SetBox(m_EnemyBlockHit, 16, 24, 16, 16);
    SetBox(m_EnemyCharaHit, 12, 24, 12, 16);
    SetPair(m_EnemyShotHit, 30, 30);
    SetPair(m_EnemyBlockHitPos, 1, 0);
    SetPair(m_EnemyCharaHitPos, 1, 0);
    SetPair(m_ItemCharaHit, 28, 28);
    SetPair(m_PlayerShotCharaHit, 16, 16);
    SetPair(m_PlayerShotShotHit, 16, 16);
    SetPair(m_EnemyShotCharaHit, 16, 16);
    SetPair(m_EnemyShotShotHit, 16, 16);
    m_UndoDepth = 1;
    m_bNoDamageOffScreen = 1;
    m_PlayerSameCharaGuard = 30;
    m_EnemySameCharaGuard = 30;
    // Needs the gravity and level set above. With 0.4 and level 10 it gives 10 sub-steps, a speed
    // limit of 60, 0.004 gravity and 6 speed per step, and a hit step of 80.
    RecomputeSpeed(m_HitLevel);

    m_Ranking.assign(kRankingCount, 1);
    for (int32_t i = 0; i < 3; ++i) {
        m_AutoVanish[i].SetAll(0, 0);
    }
    m_AutoVanish[3].SetAll(1, 0);
    m_AutoVanish[4].SetAll(1, 10);
    m_BackList.assign(1, cStageBack());
    m_BackList[0].m_bUseColor = 1;
    m_VarNames.assign(kStageNameCount, cNameRecord());
    // Emptied so that NormalizePalette starts from nothing and no entry of an earlier stage stays
    // behind.
    m_PaletteBlocks.clear();
    m_PaletteCharas.clear();
    m_PaletteItems.clear();
    NormalizePalette();
    // SetSize keeps the contents of the layers, so old cells have to go before it.
    ResetLayers();
    SetSize(20, 15, 0, 0);
}

// Width, height and pitch stay as they are, so until the layers are sized again IsCellIndex
// refuses every index, even one that CellIndex gives for a valid column and row.
void cStage::ResetLayers()
{
    m_BlockLayer.clear();
    m_CharaLayer.clear();
    m_ItemLayer.clear();
}

// The index has to lie in all three layers, since they are separate containers and may differ in
// length for a while. It is taken as 64 bits so that a large value can be tested without being cut
// first.
bool cStage::IsCellIndex(int64_t index) const
{
    return index >= 0 && index < static_cast<int64_t>(m_BlockLayer.size()) &&
           index < static_cast<int64_t>(m_CharaLayer.size()) && index < static_cast<int64_t>(m_ItemLayer.size());
}

// Also reads m_Gravity, so call it again after changing the gravity.
void cStage::RecomputeSpeed(int32_t level)
{
    // Levels 1 to 10 are that many sub-steps at a speed limit that grows with
    // them; 11 to 19 take fewer sub-steps at the full speed limit.
    level = std::clamp(level, kMinHitLevel, kMaxHitLevel);
    // The clamped level is stored back, and it keeps the sub-steps between 1 and 10, so the
    // divisions below never meet zero.
    m_HitLevel = level;
    const bool bScaled = level <= 10;
    m_SubSteps = bScaled ? level : level - 10;
    m_SubStepsReal = m_SubSteps;
    m_SubStepsSquare = m_SubStepsReal * m_SubStepsReal;
    // Level 5 gives 5 sub-steps and a limit of 30, which is 6 per step; level 15 also gives 5
    // sub-steps but a limit of 60, which is 12 per step.
    m_SpeedLimit = bScaled ? 6.0 * m_SubSteps : 60.0;
    // Divided by the square because both the speed and its growth are per sub-step: with 10
    // sub-steps, ten additions of 0.004 raise the step speed by 0.04, which is 0.4 over ten steps.
    m_GravityPerStep = m_Gravity / m_SubStepsSquare;
    m_SpeedPerStep = m_SpeedLimit / m_SubStepsReal;
    m_HitStep = 8 * m_SubSteps;
}

// Only lowers limits that are too large; smaller ones stay. In a 100 x 50 stage left is at most
// 80, right 99, top 35 and bottom 49.
void cStage::ClampScrollLimits()
{
    m_LimitLeft = std::min(m_LimitLeft, m_Width - 20);
    m_LimitRight = std::min(m_LimitRight, m_Width - 1);
    m_LimitTop = std::min(m_LimitTop, m_Height - 15);
    m_LimitBottom = std::min(m_LimitBottom, m_Height - 1);
}

void cStage::NormalizePalette()
{
    const cProjectContext& context = CurrentProjectContext();
    // Only when EnsureDefaultEntry returns true does entry 1 get the project's inheritance;
    // otherwise the list's entry 1 keeps its own settings.
    if (EnsureDefaultEntry(m_PaletteBlocks, context.DefaultBlock())) {
        SetEntryInherit(m_PaletteBlocks[1], context.StageEntryInherit(ePaletteList::Block));
    }
    if (EnsureDefaultEntry(m_PaletteCharas, context.DefaultChara())) {
        SetEntryInherit(m_PaletteCharas[1], context.StageEntryInherit(ePaletteList::Chara));
    }
    if (EnsureDefaultEntry(m_PaletteItems, context.DefaultItem())) {
        SetEntryInherit(m_PaletteItems[1], context.StageEntryInherit(ePaletteList::Item));
    }
}

void cStage::Normalize()
{
    ClampScrollLimits();
    // Passing the stage's own level brings it into range and renews the values derived from it.
    RecomputeSpeed(m_HitLevel);
    // The cast turns a negative number into a very large row, -1 into 4294967295, so a single row
    // test covers both ends.
    if (!CurrentProjectContext().IsRow(eDbTable::Bgm, static_cast<uint32_t>(m_BgmNo))) {
        m_BgmNo = 0;
    }
    NormalizePalette();
    // Made after NormalizePalette, which can lengthen the lists whose sizes are copied into it.
    const cProjectContext context = StageContext(*this);
    ValidateEntries(m_PaletteBlocks, context, true);
    ValidateEntries(m_PaletteCharas, context, true);
    ValidateEntries(m_PaletteItems, context, true);
    // Cells come after the palette entries, so a lookup made for a cell finds an entry that has
    // already been validated.
    ValidateCells(m_BlockLayer, context, true, true);
    ValidateCells(m_CharaLayer, context, true, true);
    ValidateCells(m_ItemLayer, context, true, true);
}

// With deep 0 there is one pass, which only validates. Otherwise a second pass fixes references,
// and it starts when every palette entry and cell has been validated, whereas Normalize does both
// steps cell by cell in the layers.
void cStage::FixReferences(int32_t deep)
{
    const cProjectContext context = StageContext(*this);
    for (int32_t pass = 0; pass < (deep ? 2 : 1); ++pass) {
        bool bValidate = pass == 0;
        bool bFix = pass == 1;
        ValidateCells(m_PaletteBlocks, context, bValidate, bFix);
        ValidateCells(m_PaletteCharas, context, bValidate, bFix);
        ValidateCells(m_PaletteItems, context, bValidate, bFix);
        ValidateCells(m_BlockLayer, context, bValidate, bFix);
        ValidateCells(m_CharaLayer, context, bValidate, bFix);
        ValidateCells(m_ItemLayer, context, bValidate, bFix);
    }
}
