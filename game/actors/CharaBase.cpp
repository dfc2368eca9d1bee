/*
 * Builds, copies and resets the shared state of a character, and keeps its target links consistent
 * in both directions. Setup drops old links, targets the hero if there is one, clears the play
 * state, copies the record and then derives values from that copy. The box functions size the hit
 * boxes relative to the position and turn them into field edges. The last three functions prepare
 * a think and pick the idle animation after it.
 */
#include "game/actors/CharaBase.h"

#include "game/data/DatabaseTables.h"
#include "game/actors/Links.h"
#include "game/actors/ShotActor.h"
#include "game/engine/WrapInt.h"
#include "game/actors/Player.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

cCharaBase::cCharaBase() = default;

cCharaBase::cCharaBase(const cCharaBase& other) : cActor(other), sCharaState(other)
{
    TakeLinksOf(other);
}

cCharaBase& cCharaBase::operator=(const cCharaBase& other)
{
    // Assigning to itself would otherwise lose its links, since ClearLinks runs before anything is
    // copied.
    if (this == &other) {
        return *this;
    }
    ClearLinks();
    cActor::operator=(other);
    sCharaState::operator=(other);
    TakeLinksOf(other);
    return *this;
}

void cCharaBase::TakeLinksOf(const cCharaBase& other)
{
    // The copy targets what the source targets; no one targets or aims at
    // the copy yet. Its flows run its own record copy.
    SetTarget(other.m_pTarget == &other ? this : other.m_pTarget);
    RelinkFlows();
}

cCharaBase::~cCharaBase()
{
    ClearLinks();
}

void cCharaBase::SetTarget(cCharaBase* pTarget)
{
    // A character targeting itself is not entered in its own list, so both list updates skip that
    // case.
    if (m_pTarget && m_pTarget != this) {
        RemovePointer(m_pTarget->m_TargetedBy, static_cast<const cCharaBase*>(this));
    }
    m_pTarget = pTarget;
    if (pTarget && pTarget != this) {
        AddPointerOnce(pTarget->m_TargetedBy, static_cast<cCharaBase*>(this));
    }
}

void cCharaBase::ClearLinks()
{
    // The pointers are nulled directly: calling SetTarget on p would remove entries from the list
    // being walked.
    for (cCharaBase* p : m_TargetedBy) {
        if (p->m_pTarget == this) {
            p->m_pTarget = nullptr;
        }
    }
    m_TargetedBy.clear();
    for (cShotActor* p : m_AimedBy) {
        if (p->m_pTarget == this) {
            p->m_pTarget = nullptr;
        }
    }
    m_AimedBy.clear();
    SetTarget(nullptr);
}

void cCharaBase::Setup(const sStageViews& world, const cEdChara* pRecord, double placeX, double placeY, int16_t copyIndex)
{
    ClearLinks();
    m_CopyIndex = copyIndex;
    if (world.Cast.HasHero()) {
        SetTarget(&world.Cast.Hero());
    }
    m_FlowCounter = 0;
    m_IdRunning.assign(kFlowIdCount, 0);
    m_IdStopped.assign(kFlowIdCount, 0);
    m_IdStarted.assign(kFlowIdCount, 0);
    m_bIdStopped = m_bDeletePending = 0;
    m_PlaceX = placeX;
    m_PlaceY = placeY;

    m_KnockX = m_KnockY = m_LastKnockY = 0.0;
    m_bKnocked = m_bGravityHeld = 0;
    m_bRising = m_bJumping = m_bAfterCeiling = m_JumpState = 0;
    m_FootCell = m_PrevLandedCell = -1;
    m_bStanding = m_bBumped = 0;
    ResetContacts();
    m_ThinkState = 0;
    m_WallSide = -1;
    m_bAirborne = 1;
    m_HP = m_SP = 0;
    m_HpGauge = cGauge();
    m_SpGauge = cGauge();
    m_Vars.assign(kCharaVarCount, 0);

    // Without a record HP and SP stay 0 and m_Chara keeps what it held; the steps below read
    // m_Chara, so the copy must come first.
    if (pRecord) {
        m_Chara = *pRecord;
        m_HP = m_Chara.m_HP;
        m_SP = m_Chara.m_SP;
    }
    m_KindValues[kKindScrollSync] = m_Chara.m_ScrollSync;
    m_bVanished = 0;
    m_SightRadius = m_Chara.m_ViewRange * 16;
    m_Friction = SpeedFromHundredths(world.Field, m_Chara.m_Brake);

    m_Effect.Clear();
    if (m_Chara.m_StartEffect != 0) {
        m_Effect.Start(world.Data.EffectRuns(), m_Chara.m_StartEffect, m_Chara.m_StartEffectMode, m_Chara.m_StartEffectLoop);
    }
    m_GuardTimer = 0;
    m_Guarded.clear();
    // Forced, because the record already holds this set number and the call would otherwise return
    // without building the frames.
    SetAnimeSet(world.Data, m_Chara.m_AnimeSet, true);
    m_Overlays.clear();
}

void cCharaBase::SetBodyBox(int32_t bBottom, int32_t width, int32_t height)
{
    // Offsets count from a 32 x 32 box. With draw offsets 0, a 24 x 20 body gets x = 16 - 12 = 4,
    // and y = 32 - 20 = 12 when bottom-aligned or 16 - 10 = 6 when centred.
    SetBoxBothForms(m_BodyBox, 16 - m_DrawOffX - (width >> 1),
                    bBottom ? 32 - m_DrawOffY - height : 16 - m_DrawOffY - (height >> 1), width, height);
}

void cCharaBase::SetBodyBoxByRange(const sBodyRanges& ranges, bool bFly, int32_t drawnW, int32_t drawnH)
{
    switch (m_Chara.m_BodyHitArea) {
    case kBodyCharaRange:
        // The walking size sits at indexes 0 and 1, the flying size at 2 and 3. The other ranges
        // are centred, and an unknown value leaves the box as it was.
        SetBodyBox(ranges.CharaHitPos[bFly ? 1 : 0], ranges.CharaHit[bFly ? 2 : 0], ranges.CharaHit[bFly ? 3 : 1]);
        break;
    case kBodyShotRange:
        SetBodyBox(0, ranges.ShotHit[0], ranges.ShotHit[1]);
        break;
    case kBodyShotCharaRange:
        SetBodyBox(0, ranges.ShotCharaHit[0], ranges.ShotCharaHit[1]);
        break;
    case kBodyDrawn:
        SetBodyBox(0, drawnW, drawnH);
        break;
    default:
        break;
    }
}

void cCharaBase::UpdateHitBoxesX()
{
    const int32_t xi = TruncToInt(m_X);
    for (sHitBox* box : {&m_BodyBox, &m_ShotBox}) {
        box->Left = static_cast<double>(xi) + box->X;
        // The right edge is inclusive: x 100.7 with offset 4 and width 24 gives 104 to 127.
        box->Right = box->Left + box->W - 1;
    }
}

void cCharaBase::UpdateHitBoxesY()
{
    const int32_t yi = TruncToInt(m_Y);
    for (sHitBox* box : {&m_BodyBox, &m_ShotBox}) {
        box->Top = static_cast<double>(yi) + box->Y;
        box->Bottom = box->Top + box->H - 1;
    }
}

void cCharaBase::SetAnimeSet(const cStageData& data, int32_t set, bool bForce)
{
    if (set == m_Chara.m_AnimeSet && !bForce) {
        return;
    }
    // The requested number is kept in the character's own record even when set 0 is used in its
    // place, so asking again for the same missing set returns early unless forced.
    m_Chara.m_AnimeSet = static_cast<int16_t>(set);
    const auto& sets = AnimeSetTable(data.Database());
    // A set number with bit 15 set, or beyond the table, is reported by the
    // checked access, which hands out set 0.
    const int32_t index = (set & 0x8000) ? -1 : set;
    const cDbAnimeSet& animeSet = sets.At(index);
    AnimeList list;
    for (const cDbAnime& pattern : animeSet.m_cgPattern) {
        AnimeFrameList frames;
        for (const cDbAnimeFrame& frame : pattern.m_cgFrame) {
            frames.push_back(sAnimeFrame{frame.m_nCell, frame.m_nTime * 6, 1});
        }
        // Each pattern is closed by a loop entry, including one without frames.
        frames.push_back(sAnimeFrame{kAnimeLoop, 0, 1});
        list.push_back(frames);
    }
    m_Anime.SetList(list);
}

void cCharaBase::StartThinkSpeeds(cStageField& field, bool bWithScroll)
{
    const bool bFly = m_Chara.m_Fly != 0;
    const auto speed = [bWithScroll](const cScrollAxis& axis) {
        return (bWithScroll && !axis.m_bAtEdge) ? axis.m_Velocity : 0.0;
    };
    m_VX = speed(field.m_ScrollX);
    // A walker's m_VY is left alone so that its fall or jump carries over; m_VX is overwritten, so
    // a movement's speed must be added after this call.
    if (bFly) {
        m_VY = speed(field.m_ScrollY);
    }
}

void cCharaBase::ResetForThink()
{
    // ChooseIdleAnime reads this flag, so the reset has to come before the commands of the think.
    m_bCmdMoved = 0;
    m_bGravityHeld = 0;
    m_ThinkState = 0;
    m_KindValues[kKindFrictionX] = 1;
    m_KindValues[kKindFrictionY] = 1;
    if (m_ActionCount > 0) {
        --m_ActionCount;
    }
}

void cCharaBase::ChooseIdleAnime()
{
    // Any commanded move or remaining second speed keeps the current animation; otherwise a flyer
    // gets pattern 2 and a walker pattern 0.
    if (!m_bCmdMoved && m_VX2 == 0.0 && m_VY2 == 0.0) {
        m_Anime.SetAnime(m_Chara.m_Fly != 0 ? 2 : 0, true);
    }
}
