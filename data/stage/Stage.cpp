#include "data/stage/Stage.h"

#include <algorithm>

#include "data/records/PaletteList.h"
#include "framework/DataVersion.h"

namespace {

template <class T>
void SetPair(T (&values)[2], T a, T b)
{
    values[0] = a;
    values[1] = b;
}

template <class T>
void SetBox(T (&values)[4], T walkW, T walkH, T flyW, T flyH)
{
    values[0] = walkW;
    values[1] = walkH;
    values[2] = flyW;
    values[3] = flyH;
}

// Gives a new entry 1 of a stage palette list the project's inheritance.
template <class T>
void SetEntryInherit(T& entry, const cProjectContext::cStageEntryInherit& inherit)
{
    entry.m_InheritKind = inherit.Kind;
    entry.m_InheritIndex = 1;
    if (inherit.Flags.size() == entry.m_bbInherit.size()) {
        entry.m_bbInherit = inherit.Flags;
    }
}

template <class V>
void ValidateCells(V& cells, const cProjectContext& context, bool bValidate, bool bFix)
{
    for (auto& cell : cells) {
        if (bValidate) {
            cell.Validate(context);
        }
        if (bFix) {
            cell.FixReferences(context);
        }
    }
}

}  // namespace

PitchShift CalcPitchShift(int32_t width)
{
    int32_t shift = 0;
    for (uint32_t n = static_cast<uint32_t>(width) - 1; n != 0 && width > 0; n >>= 1) {
        ++shift;
    }
    return {1 << shift, shift};
}

cProjectContext StageContext(const cStage& stage)
{
    cProjectContext context = CurrentProjectContext();
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Block, static_cast<int32_t>(stage.m_PaletteBlocks.size()));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Chara, static_cast<int32_t>(stage.m_PaletteCharas.size()));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, static_cast<int32_t>(stage.m_PaletteItems.size()));
    const cProjectContext& outer = CurrentProjectContext();
    // Parents in the stage palette come from this stage; the common palette's
    // from the project.
    context.SetBlockLookup([&stage, outer](ePalette palette, int32_t index) -> const cEdBlock* {
        if (palette != ePalette::Stage) {
            return outer.LookupBlock(palette, index);
        }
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

void cStage::RegisterFields(int32_t version)
{
    ClearFieldTables();
    auto ints = [this](int32_t* p, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            AddInt(p + i);
        }
    };
    AddInt(&m_Width);
    AddInt(&m_Pitch);
    AddInt(&m_Shift);
    AddInt(&m_Height);
    AddInt(&m_bLimitLeft);
    AddInt(&m_bLimitRight);
    AddInt(&m_bLimitTop);
    AddInt(&m_bLimitBottom);
    AddInt(&m_LimitLeft);
    AddInt(&m_LimitRight);
    AddInt(&m_LimitTop);
    AddInt(&m_LimitBottom);
    AddInt(&m_FrameRate);
    AddInt(&m_bTimeLimit);
    AddInt(&m_TimeLimit);
    AddInt(&m_WarnTime);
    AddInt(&m_ScrollModeX);
    AddInt(&m_ScrollModeY);
    AddInt(&m_AutoScrollX);
    AddInt(&m_AutoScrollY);
    AddDouble(&m_Gravity);
    AddInt(&m_HitLevel);
    AddInt(&m_ShotHitPrecision);
    AddInt(&m_BgmNo);
    if (version >= 166) AddInt(&m_bBgmLoop);
    if (version >= 199) AddInt(&m_bKeepSameBgm);
    AddInt(&m_bUseZ);
    AddInt(&m_bTakeStatus);
    AddInt(&m_bStoreStatus);
    if (version >= 183) AddInt(&m_bStatusWindow);
    if (version >= 184) AddInt(&m_bNoClearWait);
    AddInt(&m_bShowStage);
    if (version >= 225) AddInt(&m_bShowReady);
    AddInt(&m_bShowClear);
    AddInt(&m_bShowGameOver);
    if (version >= 200) ints(m_PlayerBlockHit, 4);
    ints(m_PlayerCharaHit, 2);
    if (version >= 155) ints(m_PlayerCharaHit + 2, 2);
    ints(m_PlayerShotHit, 2);
    ints(m_PlayerItemHit, 2);
    if (version >= 200) ints(m_PlayerBlockHitPos, 2);
    if (version >= 155) ints(m_PlayerCharaHitPos, 2);
    if (version >= 200) ints(m_PlayerHitShow, 1);
    ints(m_PlayerHitShow + 1, 3);
    if (version >= 200) ints(m_PlayerHitColor, 1);
    ints(m_PlayerHitColor + 1, 3);
    if (version >= 200) ints(m_EnemyBlockHit, 4);
    ints(m_EnemyCharaHit, 2);
    if (version >= 155) ints(m_EnemyCharaHit + 2, 2);
    ints(m_EnemyShotHit, 2);
    if (version >= 200) ints(m_EnemyBlockHitPos, 2);
    if (version >= 155) ints(m_EnemyCharaHitPos, 2);
    ints(m_ItemCharaHit, 2);
    ints(m_PlayerShotCharaHit, 2);
    ints(m_PlayerShotShotHit, 2);
    ints(m_EnemyShotCharaHit, 2);
    ints(m_EnemyShotShotHit, 2);
    AddInt(&m_UndoDepth);
    AddInt(&m_WidthDots);
    AddInt(&m_HeightDots);
    AddInt(&m_SubSteps);
    AddDouble(&m_SubStepsReal);
    AddDouble(&m_SubStepsSquare);
    AddDouble(&m_SpeedLimit);
    AddDouble(&m_GravityPerStep);
    AddDouble(&m_SpeedPerStep);
    AddInt(&m_HitStep);
    AddInt(&m_bNoDamageOffScreen);
    AddInt(&m_PlayerSameCharaGuard);
    AddInt(&m_PlayerDamageGuard);
    AddInt(&m_EnemySameCharaGuard);
    AddInt(&m_EnemyDamageGuard);
    AddString(&m_Name);
}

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
    m_PaletteBlocks.clear();
    m_PaletteCharas.clear();
    m_PaletteItems.clear();
    NormalizePalette();
    ResetLayers();
    SetSize(20, 15, 0, 0);
}

void cStage::ResetLayers()
{
    m_BlockLayer.clear();
    m_CharaLayer.clear();
    m_ItemLayer.clear();
}

bool cStage::IsCellIndex(int64_t index) const
{
    return index >= 0 && index < static_cast<int64_t>(m_BlockLayer.size()) &&
           index < static_cast<int64_t>(m_CharaLayer.size()) && index < static_cast<int64_t>(m_ItemLayer.size());
}

void cStage::RecomputeSpeed(int32_t level)
{
    // Levels 11 to 19 take fewer sub-steps at the full speed limit. A level
    // below 1 would leave no sub-step to divide by.
    if (level < 1) {
        level = 1;
    }
    m_HitLevel = level;
    bool bScaled = level <= 10 || level >= 20;
    m_SubSteps = bScaled ? level : level - 10;
    m_SubStepsReal = m_SubSteps;
    m_SubStepsSquare = m_SubStepsReal * m_SubStepsReal;
    m_SpeedLimit = bScaled ? 6.0 * m_SubSteps : 60.0;
    m_GravityPerStep = m_Gravity / m_SubStepsSquare;
    m_SpeedPerStep = m_SpeedLimit / m_SubStepsReal;
    m_HitStep = 8 * m_SubSteps;
}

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
    RecomputeSpeed(m_HitLevel);
    if (!CurrentProjectContext().IsRow(eDbTable::Bgm, static_cast<uint32_t>(m_BgmNo))) {
        m_BgmNo = 0;
    }
    NormalizePalette();
    const cProjectContext context = StageContext(*this);
    ValidateEntries(m_PaletteBlocks, context, true);
    ValidateEntries(m_PaletteCharas, context, true);
    ValidateEntries(m_PaletteItems, context, true);
    ValidateCells(m_BlockLayer, context, true, true);
    ValidateCells(m_CharaLayer, context, true, true);
    ValidateCells(m_ItemLayer, context, true, true);
}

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

void cStage::ApplyOldFixes(int32_t version)
{
    if (version < 155) {
        m_PlayerCharaHit[kHitFlyW] = m_PlayerCharaHit[kHitWalkW];
        m_PlayerCharaHit[kHitFlyH] = m_PlayerCharaHit[kHitWalkH];
        m_EnemyCharaHit[kHitFlyW] = m_EnemyCharaHit[kHitWalkW];
        m_EnemyCharaHit[kHitFlyH] = m_EnemyCharaHit[kHitWalkH];
        SetPair(m_PlayerCharaHitPos, 0, 0);
        SetPair(m_EnemyCharaHitPos, 0, 0);
    }
    if (version < 166) m_bBgmLoop = 1;
    if (version < 181) {
        m_Ranking.resize(kRankingCount, 0);
        m_Ranking[3] = 0;
        m_Ranking[4] = 0;
    }
    if (version < 183) m_bStatusWindow = 1;
    if (version < 184) m_bNoClearWait = 0;
    if (version < 199) m_bKeepSameBgm = 0;
    if (version < 200) {
        SetBox(m_PlayerBlockHit, 16, 24, 16, 16);
        SetPair(m_PlayerBlockHitPos, 1, 0);
        SetBox(m_EnemyBlockHit, 16, 30, 16, 30);
        SetPair(m_EnemyBlockHitPos, 1, 1);
        m_PlayerHitShow[0] = 0;
        m_PlayerHitColor[0] = 5;
    }
    if (version < 225) m_bShowReady = 0;
}
