/*
 * Sets up a stage character from its record and the stage's hit-box settings, moves it one
 * sub-step per axis, runs its flows and decides whether it acts at all. Setup has to come first,
 * as it fills the boxes, the range flags and the flows that the rest relies on. CheckActionRange
 * marks who is in range and which groups are awake, and DecideActs reads both. The movement steps
 * combine knock-back, inertia and velocity before handing over to the moves and clamps of cActor.
 */
#include "game/actors/Chara.h"

#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

void cChara::Setup(const sStageViews& world, cEdChara& record, const sCharaStart& start)
{
    // Written into the caller's record before the base class gets it, so a zoom of 0 never reaches
    // SetScale below.
    if (record.m_Giant == 0) {
        record.m_Giant = 1;
    }
    const int16_t copyIndex = start.CopyIndex;
    cCharaBase::Setup(world, &record, start.X, start.Y, copyIndex);
    const cStage& stage = world.Data.Stage();
    const bool bFly = m_Chara.m_Fly != 0;
    sActorSetup s;
    s.Id = start.Id;
    s.Control = m_Chara.m_Control;
    s.PlayerNo = m_Chara.m_PlayerNo;
    s.Faction = m_Chara.m_Faction;
    s.Graphic = m_Chara.m_GraphicNo;
    if (m_Chara.m_IsBlock) {
        s.DrawOffX = s.DrawOffY = 0;
        s.Width = s.Height = 32;
    } else {
        const int32_t w = stage.m_EnemyBlockHit[bFly ? kHitFlyW : kHitWalkW];
        const int32_t h = stage.m_EnemyBlockHit[bFly ? kHitFlyH : kHitWalkH];
        s.Width = w;
        s.Height = h;
        // Centres the box across the 32-dot cell; down the cell it sits at the bottom or in the
        // middle by the stage setting. A 20 x 24 box gets x offset 6 and y offset 8 or 4.
        s.DrawOffX = (32 - w) >> 1;
        s.DrawOffY = stage.m_EnemyBlockHitPos[bFly ? 1 : 0] ? 32 - h : (32 - h) >> 1;
    }
    s.bFacing = m_Chara.m_FaceRight;
    s.MoveMode = m_Chara.m_Fly;
    s.CopyIndex = copyIndex;
    cActor::Setup(s);

    if (m_Chara.m_IsBlock) {
        m_BodyBox = sHitBox();
        SetBoxBothForms(m_ShotBox, 0, 0, 32, 32);
    } else {
        const sBodyRanges ranges{stage.m_EnemyCharaHit, stage.m_EnemyCharaHitPos, stage.m_EnemyShotHit,
                                 stage.m_EnemyShotCharaHit};
        SetBodyBoxByRange(ranges, m_bNoGravity != 0, m_DrawW, m_DrawH);
        const int32_t ws = stage.m_EnemyShotHit[0];
        const int32_t hs = stage.m_EnemyShotHit[1];
        // Centred on the cell, then made relative to the movement box by taking off its offset:
        // width 16 with offset 6 gives 16 - 8 - 6 = 2. This needs the offsets that cActor::Setup
        // has just stored.
        SetBoxBothForms(m_ShotBox, 16 - (ws >> 1) - m_DrawOffX, 16 - (hs >> 1) - m_DrawOffY, ws, hs);
    }
    // All boxes above are given at zoom 1, so the scaling has to follow them.
    SetScale(world, m_Chara.m_Giant, 1);
    m_bActs = 0;
    m_IconCounter = 0;
    if (start.pCarried) {
        m_Carried = *start.pCarried;
    } else {
        m_Carried = cItemActor();
        m_Carried.m_Item.m_GraphicNo = 0;
    }
    // Range 1 frees y, 2 frees x and 3 both; a free axis always passes in CheckActionRange.
    m_bFreeX = (m_Chara.m_ActRange == 2 || m_Chara.m_ActRange == 3) ? 1 : 0;
    m_bFreeY = (m_Chara.m_ActRange == 1 || m_Chara.m_ActRange == 3) ? 1 : 0;
    m_bActedOnce = 0;
    m_Anime.RestartAnime(m_bNoGravity ? 0 : 1, true);
    InstallFlows(world, m_Chara.m_FlowList, m_bFacing, 0, 0);
}

void cChara::OnScaleChanged(int32_t zoom)
{
    // The boxes of a block cover its whole movement box, so they are taken from the zoomed size,
    // which must be up to date by now.
    if (m_Chara.m_IsBlock) {
        m_BodyBox.X = m_BodyBox.Y = 0;
        m_BodyBox.W = m_Width;
        m_BodyBox.H = m_Height;
        m_ShotBox.X = m_ShotBox.Y = 0;
        m_ShotBox.W = m_Width;
        m_ShotBox.H = m_Height;
        return;
    }
    ScaleHitBox(m_BodyBox, zoom);
    ScaleHitBox(m_ShotBox, zoom);
}

void cChara::AfterMoveX()
{
    UpdateHitBoxesX();
}

void cChara::AfterMoveY()
{
    UpdateHitBoxesY();
}

int32_t cChara::MoveStepX(cStageField& field)
{
    // Knock-back replaces the velocity, and meanwhile the second velocity is neither added nor
    // worn down by friction.
    if (m_KnockX != 0.0) {
        m_VX = m_KnockX;
    } else if (m_VX2 != 0.0) {
        ApplyFriction(m_VX2, m_KindValues[kKindFrictionX]);
        m_VX += m_VX2;
    }
    const int32_t code = MoveX(field, kClampArea);
    ClampXStage(field);
    // The answer comes from the move, not from the stage clamp after it. The area edge is passed
    // on as 4, which here does not mean kEdgeBelowRange.
    return code == kEdgeArea ? 4 : code;
}

int32_t cChara::MoveStepY(cStageField& field)
{
    ApplyKnockbackY(field);
    const bool bFly = m_Chara.m_Fly != 0;
    // Only flying characters use the second velocity on y, and only without knock-back.
    if (m_KnockY == 0.0 && bFly && m_VY2 != 0.0) {
        ApplyFriction(m_VY2, m_KindValues[kKindFrictionY]);
        m_VY += m_VY2;
    }
    const int32_t code = MoveY(field, kClampArea);
    ClampYStage(field);
    if (bFly) {
        return (code == kEdgeArea || code == kEdgeAreaBottom) ? 8 : code;
    }
    // Walkers report the area bottom or a place below the stage as 7, flyers either area edge as
    // 8; a walker at the area top keeps kEdgeArea.
    return (code == kEdgeAreaBottom || code == kEdgeBelowStage) ? 7 : code;
}

int cChara::Think(const sStageViews& world, bool bDying)
{
    world.Run.m_Current.pChara = this;
    world.Run.m_Requests.bZeroHpCheck = 0;
    StartThinkSpeeds(world.Field, !world.Data.System().m_bCompatAutoScroll && m_KindValues[kKindScrollSync]);
    ResetForThink();
    // A non-zero answer of the flow pass ends the step before an idle animation is chosen;
    // otherwise the answer depends on the HP left after the flows.
    if (RunFlowPass(world, bDying, true)) {
        return 1;
    }
    ChooseIdleAnime();
    return m_HP <= 0 ? 1 : 0;
}

void cChara::StartJump(const sStageViews& world, cCmdRun& jump)
{
    // A refused jump leaves the velocity alone and plays no sound.
    if (m_bAirborne || m_bAfterCeiling || m_bKnocked || m_JumpState) {
        return;
    }
    world.Game.PlayDbSe(jump.Command().m_SoundNo);
    m_VY = jump.m_Speed;
    m_bRising = 1;
    m_bJumping = 1;
    m_bStanding = 0;
    // The jump is launched once: the state stays set until the landing.
    m_JumpState = 1;
}

int cChara::CheckActionRange(cStageField& field, std::vector<uint8_t>& groupBits)
{
    const double sx = field.m_ScrollX.m_Position;
    const double sy = field.m_ScrollY.m_Position;
    // A box whose right edge lies exactly on the scroll position is still in range, one that
    // starts exactly at the far edge of the view is not.
    const bool bInX = m_bFreeX || (sx <= m_Right && m_X < sx + kViewWidth);
    const bool bInY = m_bFreeY || (sy <= m_Bottom && m_Y < sy + kViewHeight);
    if (!(bInX && bInY)) {
        m_bInRange = 0;
        return 0;
    }
    m_bInRange = 1;
    if (m_Chara.m_HasGroup && m_Chara.m_GroupNo >= 0 && m_Chara.m_GroupNo < static_cast<int32_t>(groupBits.size())) {
        // Bits are only set here, never cleared. For one member to wake the others, this must have
        // run for the whole group before DecideActs.
        groupBits[m_Chara.m_GroupNo] = 1;
    }
    return 1;
}

int cChara::DecideActs(cStageField& field, const std::vector<uint8_t>& groupBits)
{
    const bool bGroup = m_Chara.m_HasGroup && m_Chara.m_GroupNo >= 0 &&
                        m_Chara.m_GroupNo < static_cast<int32_t>(groupBits.size()) && groupBits[m_Chara.m_GroupNo];
    // Lets a walker finish a jump or fall outside the range instead of stopping in mid-air.
    const bool bWalker = m_Chara.m_Fly == 0 && (m_bJumping || (m_bActedOnce && m_bAirborne));
    if (!(m_bInRange || bGroup || bWalker)) {
        return 0;
    }
    m_bActedOnce = 1;
    // From now on CheckActionRange passes on both axes, so the character keeps acting wherever it
    // goes.
    if (m_Chara.m_ActJudge == 1) {
        m_bFreeX = m_bFreeY = 1;
    }
    UpdateDrawRect(field);
    return 1;
}
