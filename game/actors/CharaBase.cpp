#include "game/actors/CharaBase.h"

#include <algorithm>

#include "game/play/PlayTables.h"
#include "game/actors/ShotActor.h"
#include "game/play/PlayContext.h"

namespace {

void RemovePointer(std::vector<cCharaBase*>& list, const cCharaBase* p)
{
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

}  // namespace

cCharaBase::cCharaBase()
    : m_IdRunning(kFlowIdCount, 0),
      m_IdStopped(kFlowIdCount, 0),
      m_IdStarted(kFlowIdCount, 0),
      m_Vars(kCharaVarCount, 0)
{
}

cCharaBase::cCharaBase(const cCharaBase& other) : cActor(other)
{
    *this = other;
}

cCharaBase& cCharaBase::operator=(const cCharaBase& other)
{
    if (this == &other) {
        return *this;
    }
    ClearLinks();
    cActor::operator=(other);
    // The copy targets what the source targets; no one targets or aims at
    // the copy yet.
    SetTarget(other.m_pTarget == &other ? this : other.m_pTarget);
    m_Chara = other.m_Chara;
    m_FlowCounter = other.m_FlowCounter;
    m_Flows = other.m_Flows;
    RelinkFlows();
    m_IdRunning = other.m_IdRunning;
    m_IdStopped = other.m_IdStopped;
    m_IdStarted = other.m_IdStarted;
    m_bIdStopped = other.m_bIdStopped;
    m_bDeletePending = other.m_bDeletePending;
    m_PlaceX = other.m_PlaceX;
    m_PlaceY = other.m_PlaceY;
    m_bCmdMoved = other.m_bCmdMoved;
    m_KnockX = other.m_KnockX;
    m_KnockY = other.m_KnockY;
    m_bKnocked = other.m_bKnocked;
    m_LastKnockY = other.m_LastKnockY;
    m_bGravityHeld = other.m_bGravityHeld;
    m_WallSide = other.m_WallSide;
    m_bAirborne = other.m_bAirborne;
    m_bRising = other.m_bRising;
    m_bJumping = other.m_bJumping;
    m_bAfterCeiling = other.m_bAfterCeiling;
    m_JumpState = other.m_JumpState;
    m_FootCell = other.m_FootCell;
    m_PrevLandedCell = other.m_PrevLandedCell;
    m_ActionCount = other.m_ActionCount;
    m_bDead = other.m_bDead;
    m_bContactL = other.m_bContactL;
    m_bContactR = other.m_bContactR;
    m_bContactU = other.m_bContactU;
    m_bContactD = other.m_bContactD;
    m_bBumped = other.m_bBumped;
    m_bStanding = other.m_bStanding;
    m_BumpedId = other.m_BumpedId;
    m_Bump = other.m_Bump;
    std::copy(std::begin(other.m_Saved), std::end(other.m_Saved), m_Saved);
    m_HP = other.m_HP;
    m_HpGauge = other.m_HpGauge;
    m_SP = other.m_SP;
    m_SpGauge = other.m_SpGauge;
    m_Vars = other.m_Vars;
    m_GuardTimer = other.m_GuardTimer;
    m_Guarded = other.m_Guarded;
    m_Overlays = other.m_Overlays;
    m_Effect = other.m_Effect;
    m_bVanished = other.m_bVanished;
    m_Activity = other.m_Activity;
    m_SightRadius = other.m_SightRadius;
    m_ThinkState = other.m_ThinkState;
    m_BodyBox = other.m_BodyBox;
    m_ShotBox = other.m_ShotBox;
    m_AirCount = other.m_AirCount;
    m_LandedCell = other.m_LandedCell;
    m_bRiding = other.m_bRiding;
    m_MountId = other.m_MountId;
    std::copy(std::begin(other.m_MountBox), std::end(other.m_MountBox), m_MountBox);
    m_bPushed = other.m_bPushed;
    m_CrushGrace = other.m_CrushGrace;
    m_bRemove = other.m_bRemove;
    m_bCondMet = other.m_bCondMet;
    m_bHidden = other.m_bHidden;
    return *this;
}

cCharaBase::~cCharaBase()
{
    ClearLinks();
}

void cCharaBase::SetTarget(cCharaBase* pTarget)
{
    if (m_pTarget && m_pTarget != this) {
        RemovePointer(m_pTarget->m_TargetedBy, this);
    }
    m_pTarget = pTarget;
    if (pTarget && pTarget != this &&
        std::find(pTarget->m_TargetedBy.begin(), pTarget->m_TargetedBy.end(), this) == pTarget->m_TargetedBy.end()) {
        pTarget->m_TargetedBy.push_back(this);
    }
}

void cCharaBase::ClearLinks()
{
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

void cCharaBase::Setup(const cEdChara* pRecord, double placeX, double placeY, int16_t copyIndex)
{
    cPlayContext& play = Play();
    ClearLinks();
    m_CopyIndex = copyIndex;
    if (play.HasHero()) {
        SetTarget(&play.Hero());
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

    if (pRecord) {
        m_Chara = *pRecord;
        m_HP = m_Chara.m_HP;
        m_SP = m_Chara.m_SP;
    }
    m_KindValues[kKindScrollSync] = m_Chara.m_ScrollSync;
    m_bVanished = 0;
    m_SightRadius = m_Chara.m_ViewRange * 16;
    m_Friction = SpeedFromHundredths(m_Chara.m_Brake);

    m_Effect.Clear();
    if (m_Chara.m_StartEffect != 0) {
        m_Effect.Start(m_Chara.m_StartEffect, m_Chara.m_StartEffectMode, m_Chara.m_StartEffectLoop);
    }
    m_GuardTimer = 0;
    m_Guarded.clear();
    SetAnimeSet(m_Chara.m_AnimeSet, true);
    m_Overlays.clear();
}

void cCharaBase::SetBodyBox(int32_t bBottom, int32_t width, int32_t height)
{
    sHitBox& box = m_BodyBox;
    box.BaseX = box.X = 16 - m_DrawOffX - (width >> 1);
    box.BaseY = box.Y = bBottom ? 32 - m_DrawOffY - height : 16 - m_DrawOffY - (height >> 1);
    box.BaseW = box.W = width;
    box.BaseH = box.H = height;
}

void cCharaBase::SetAnimeSet(int32_t set, bool bForce)
{
    if (set == m_Chara.m_AnimeSet && !bForce) {
        return;
    }
    m_Chara.m_AnimeSet = static_cast<int16_t>(set);
    const auto& sets = AnimeSetTable(Play().Database());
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
        frames.push_back(sAnimeFrame{kAnimeLoop, 0, 1});
        list.push_back(frames);
    }
    m_Anime.SetList(list);
}

void cCharaBase::AddRuntimeFlow(const cFlowRunVector& flows)
{
    m_Flows = flows;
    RelinkFlows();
}
