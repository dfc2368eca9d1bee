/*
 * Builds a shot or a sword from a command's record and a spawn context, moves it through the field
 * and tests it against blocks. Fire runs in a fixed order: the body and its hit box come first,
 * then the zoom, the place, the velocities and the life and range counts, because later steps read
 * what earlier ones set. The hit box exists in three forms: offsets at zoom 1, the same zoomed,
 * and its edges in the field, which are refreshed by the hooks after a move. The link to the
 * target is kept on both sides, so copying, assigning and destroying go through SetTarget.
 */
#include "game/actors/ShotActor.h"

#include <cmath>

#include "data/stage/Stage.h"
#include "game/actors/Aiming.h"
#include "game/actors/CharaBase.h"
#include "game/actors/Links.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/data/DatabaseTables.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

constexpr int32_t kShotCell = 16;

// Animation 0 (three frames of 7 ticks) is a sword's, never drawn;
// animation 1 (two frames of 8 ticks) is a shot's.
const AnimeList& ShotAnimes()
{
    // Built once on first use and kept until the program ends, because each set-up hands out a
    // pointer to this list rather than a copy.
    static const AnimeList s_List = [] {
        AnimeList list(2);
        list[0] = AnimeFrameList{{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {kAnimeLoop, 0, 0}};
        list[1] = AnimeFrameList{{0, 8, 0}, {1, 8, 0}, {kAnimeLoop, 0, 0}};
        return list;
    }();
    return s_List;
}

// The stage's ranges of the user's group: the hero's shots or the others'.
struct sShotRanges {
    const int32_t* Box;   // against shots: the box
    const int32_t* Hit;   // against characters: the hit box
};

sShotRanges RangesOf(const cStage& stage, int32_t control)
{
    if (control == 0) {
        return {stage.m_PlayerShotShotHit, stage.m_PlayerShotCharaHit};
    }
    return {stage.m_EnemyShotShotHit, stage.m_EnemyShotCharaHit};
}

}  // namespace

// The target is no part of sShotState, so m_pTarget starts as null here; SetTarget then enters the
// copy itself in the target's aimed-by list.
cShotActor::cShotActor(const cShotActor& other) : cActor(other), sShotState(other)
{
    SetTarget(other.m_pTarget);
}

cShotActor& cShotActor::operator=(const cShotActor& other)
{
    if (this == &other) {
        return *this;
    }
    cActor::operator=(other);
    sShotState::operator=(other);
    // m_pTarget still holds the old target, as neither base assignment touches it, so SetTarget
    // can leave the old list before joining the new one.
    SetTarget(other.m_pTarget);
    return *this;
}

cShotActor::~cShotActor()
{
    // Takes the shot out of its target's list, which would otherwise keep a pointer to a destroyed
    // object. The target must still exist here.
    SetTarget(nullptr);
}

void cShotActor::SetTarget(cCharaBase* pTarget)
{
    if (m_pTarget) {
        RemovePointer(m_pTarget->m_AimedBy, static_cast<const cShotActor*>(this));
    }
    m_pTarget = pTarget;
    if (pTarget) {
        AddPointerOnce(pTarget->m_AimedBy, this);
    }
}

void cShotActor::Fire(const sStageViews& world, int32_t id, cCharaBase& user, eCommandKind kind, cEdShot& record, const sSpawnContext& c)
{
    // Written to the caller's record before the copy is taken, so the command's own record keeps
    // the corrected zoom too.
    if (record.m_Giant <= 0) {
        record.m_Giant = 1;
    }
    m_Shot = record;
    SetUpBody(world.Data, id, user, kind == kCmdSword, c);
    // Derives the hit box at zoom 1 from the base values SetUpBody has just stored; SetScale then
    // starts from that state.
    OnScaleChanged(1);
    SetScale(world, m_Shot.m_Giant, 1);

    // Placed after scaling, so nothing the scaling did to x or y remains.
    m_X = c.PointX;
    SetX(world.Field);
    m_Y = c.PointY;
    ClampY(world.Field, kClampArea);

    StartMotion(world.Field, record, c);
    StartLimits(world.Field, record, c);
    m_StepCount = m_PosIndex = 0;
    m_TurnStep = m_EndStep = 0;
    m_bSteerDone = 0;
    m_WavePhase = m_WaveSin = m_WaveCos = 0.0;
    m_SpeedPerStep = 0.0;
    m_HitIds.clear();
    SetTarget(user.m_pTarget);
}

void cShotActor::SetUpBody(const cStageData& data, int32_t id, const cCharaBase& user, bool bSword, const sSpawnContext& c)
{
    const cEdShot& record = m_Shot;
    // A shot flying straight up or down has no sideways velocity and takes its user's facing.
    const int32_t facing = c.VX > 0.0 ? 1 : (c.VX < 0.0 ? 0 : user.m_bFacing);
    const sShotRanges ranges = RangesOf(data.Stage(), user.m_Control);
    sActorSetup s;
    if (bSword) {
        const cDbSwordPos& first = SwordTypeTable(data.Database()).At(record.m_MoveType).m_cgPos.At(0);
        s.Width = first.m_nWidth;
        s.Height = first.m_nHeight;
        s.DrawOffX = s.DrawOffY = 0;
        m_bSword = 1;
    } else {
        s.Width = ranges.Box[0];
        s.Height = ranges.Box[1];
        // Centres the box in the 16-dot picture: a box 6 wide gives 8 - 3 = 5.
        s.DrawOffX = kShotCell / 2 - (s.Width >> 1);
        s.DrawOffY = kShotCell / 2 - (s.Height >> 1);
        m_bSword = 0;
    }
    m_UserId = user.m_Id;
    s.Id = id;
    s.Control = user.m_Control;
    s.PlayerNo = user.m_PlayerNo;
    s.Faction = record.m_Faction;
    s.Graphic = record.m_GraphicNo;
    s.pAnimes = &ShotAnimes();
    s.FirstAnime = m_bSword ? 0 : 1;
    s.DrawW = s.DrawH = kShotCell;
    s.bFacing = facing;
    s.MoveMode = 1;
    s.CopyIndex = c.CopyIndex;
    Setup(s);
    // Setup was given the record's faction, so both the copied record and the actor are changed
    // afterwards.
    if (record.m_SameFaction) {
        m_Shot.m_Faction = user.m_Chara.m_Faction;
        m_Faction = user.m_Chara.m_Faction;
    }
    if (m_bSword) {
        m_BaseHitX = m_BaseHitY = 0;
        m_BaseHitW = s.Width;
        m_BaseHitH = s.Height;
    } else {
        m_BaseHitW = ranges.Hit[0];
        m_BaseHitH = ranges.Hit[1];
        m_BaseHitX = kShotCell / 2 - (m_BaseHitW >> 1);
        m_BaseHitY = kShotCell / 2 - (m_BaseHitH >> 1);
    }
}

void cShotActor::StartMotion(cStageField& field, const cEdShot& record, const sSpawnContext& c)
{
    // F sub-steps make a frame: 6 dots per frame at F 4 become 1.5 per sub-step.
    const double f = field.m_Values.F;
    m_OwnVX = c.VX / f;
    m_OwnVY = c.VY / f;
    m_VX2 = m_VY2 = 0.0;
    m_Accel = 0.0;
    m_bAccel = 0;
    if (record.m_UseAccel) {
        m_bAccel = 1;
        // Each further copy adds its share: 10 with 5 per clone gives copy 2 a value of 20, or 1.0
        // at F 2. It must be set before AccelComponents, which reads m_Accel.
        m_Accel = (record.m_Accel + static_cast<double>(c.CopyIndex) * record.m_AccelPerClone) * 0.1 / f;
        AccelComponents(field, m_VX2, m_VY2, c.VX, c.VY);
    }
    m_VX = m_VY = 0.0;
    m_KindValues[kKindScrollSync] = record.m_ScrollSync;
}

void cShotActor::StartLimits(cStageField& field, const cEdShot& record, const sSpawnContext& c)
{
    m_LifeCount = 0;
    if (record.m_UseLife) {
        // A life of 5 at N 2 lasts 5 * 2 * 6 = 60 sub-steps.
        m_LifeCount = TruncToInt(static_cast<double>(c.Life) * field.m_Values.N * 6);
    }
    m_RangeCount = 0;
    if (record.m_UseRange) {
        StartRange(field.m_Values.F, c);
    }
}

void cShotActor::StartRange(double f, const sSpawnContext& c)
{
    // The range counts in steps of 16 dots, less the shot's width: 5 with a width of 10 leaves 70
    // dots.
    int32_t d = WrapDiv(WrapMul(c.Range, 32), 2) - m_Width;
    if (d < 0) {
        d = 0;
    }
    // Speed is signed, but the count needs its size: 70 dots at 2 per sub-step take 35 sub-steps.
    const double p = std::fabs(c.Speed / f);
    if (d > 0 && p > 0.0) {
        m_RangeCount = TruncToInt(d / p);
    } else {
        // With no distance or no speed the shot lasts one frame, or less if it would fly further
        // than its own width in that time.
        m_RangeCount = TruncToInt(f);
        if (TruncToInt(f * p) > m_Width) {
            m_RangeCount = TruncToInt(m_Width / p);
        }
    }
    if (m_RangeCount < f) {
        // The whole range in less than a frame: flown in one frame at a
        // reduced speed along the firing direction (none without one).
        const double sum = std::fabs(c.VX) + std::fabs(c.VY);
        // The distance is shared out by |VX| + |VY|, not by the true length: 8 dots at F 4 with
        // equal parts give 1 dot per sub-step on each axis.
        m_OwnVX = sum > 0.0 ? d / f * (c.VX / sum) : 0.0;
        m_OwnVY = sum > 0.0 ? d / f * (c.VY / sum) : 0.0;
        m_RangeCount = TruncToInt(f);
    }
}

void cShotActor::AccelComponents(cStageField& field, double& outX, double& outY, double vx, double vy) const
{
    outX = outY = 0.0;
    // Only the direction of (vx, vy) counts: (3, 4) passes 0.6 and 0.8 of m_Accel on. With both
    // zero there is no acceleration.
    if (vx != 0.0 && vy != 0.0) {
        const double length = std::sqrt(vx * vx + vy * vy);
        outX = PerSecondToStep(field, m_Accel * vx / length);
        outY = PerSecondToStep(field, m_Accel * vy / length);
    } else if (vx != 0.0) {
        outX = vx > 0.0 ? PerSecondToStep(field, m_Accel) : -PerSecondToStep(field, m_Accel);
    } else if (vy != 0.0) {
        outY = vy > 0.0 ? PerSecondToStep(field, m_Accel) : -PerSecondToStep(field, m_Accel);
    }
}

int32_t cShotActor::MoveY(cStageField& field)
{
    if (m_VY2 != 0.0) {
        m_VY += m_VY2;
    }
    if (m_VY != 0.0) {
        cActor::MoveY(field, kClampArea);
        ClampY(field, kClampArea);
    }
    return 0;
}

int32_t cShotActor::MoveX(cStageField& field)
{
    if (m_VX2 != 0.0) {
        m_VX += m_VX2;
    }
    if (m_VX != 0.0) {
        cActor::MoveX(field, kClampArea);
    }
    return 0;
}

int32_t cShotActor::SetX(cStageField& field)
{
    // Any other edge ClampX reports is folded into kEdgeInside.
    return ClampX(field, kClampArea) == kEdgeArea ? kEdgeArea : kEdgeInside;
}

bool cShotActor::HitsBlock(cStageField& field)
{
    if (m_Shot.m_PierceBlock) {
        return false;
    }
    if (m_Width <= 32) {
        return TouchesBlock(field);
    }
    const int32_t x = TruncToInt(m_X);
    const int32_t y = TruncToInt(m_Y);
    // Samples every 32 dots from the box's top-left corner, the last one on
    // its far edge; the first that hits answers.
    const auto anySample = [](int32_t size, const auto& hits) {
        // A width of 70 is sampled at 0, 32, 64 and 69, so no 32-dot block in between is skipped;
        // a size of 0 still gets one sample.
        const int32_t last = size > 0 ? size - 1 : 0;
        for (int32_t d = 0; d < last; d += 32) {
            if (hits(d)) {
                return true;
            }
        }
        return hits(last);
    };
    return anySample(m_Height, [&](int32_t dy) {
        return anySample(m_Width, [&](int32_t dx) {
            return field.HitKind(field.m_Blocks.Index((x + dx) >> 5, (y + dy) >> 5), m_Faction) != kHitNone;
        });
    });
}

void cShotActor::OnScaleChanged(int32_t zoom)
{
    // Worked out from the base values, so repeated zoom changes don't build up.
    m_HitX = m_BaseHitX * zoom;
    m_HitY = m_BaseHitY * zoom;
    m_HitW = m_BaseHitW * zoom;
    m_HitH = m_BaseHitH * zoom;
}

void cShotActor::OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    if (newZoom == oldZoom) {
        return;
    }
    // Moves up by half the growth: from zoom 1 to 3 with a base height of 16 that is 2 * 8 = 16
    // dots.
    m_Y -= static_cast<double>((newZoom - oldZoom) * (m_BaseH >> 1));
    ClampY(world.Field, kClampArea);
}

void cShotActor::AfterMoveX()
{
    // Both edges belong to the box: x 100.7, offset 3 and width 10 give 103 to 112.
    m_HitLeft = static_cast<double>(TruncToInt(m_X)) + m_HitX;
    m_HitRight = m_HitLeft + m_HitW - 1;
}

void cShotActor::AfterMoveY()
{
    m_HitTop = static_cast<double>(TruncToInt(m_Y)) + m_HitY;
    m_HitBottom = m_HitTop + m_HitH - 1;
}

const cDbSwordPos& cShotActor::SwordPosition(const cStageData& data) const
{
    // For a sword, the record's movement type is the index of its sword type.
    const cDbSwordType& type = SwordTypeTable(data.Database()).At(m_Shot.m_MoveType);
    return type.m_cgPos.At(m_PosIndex);
}

sSwordSource cShotActor::SwordSource(const cStageData& data) const
{
    const cDbSwordPos& pos = SwordPosition(data);
    sSwordSource src;
    src.bStretch = Zoom() > 1 ? 1 : 0;
    // Type 2 facing right and stretched is surface 1 + 8 + 2 = 11.
    src.Surface = (m_bFacing ? 1 : 0) + 4 * m_Shot.m_MoveType + (src.bStretch ? 2 : 0);
    src.X = pos.m_nSrcX;
    src.Y = pos.m_nSrcY;
    src.W = src.bStretch ? m_BaseDrawW : m_DrawW;
    src.H = src.bStretch ? m_BaseDrawH : m_DrawH;
    return src;
}
