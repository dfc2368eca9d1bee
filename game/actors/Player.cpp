/*
 * Sets up the player character, runs its flows, and moves it with its boxes and the view. Setup
 * fills the state from a record and ends by installing the flows; SetFlying swaps the walking and
 * flying boxes and can be used again later. Think clears m_bJumpHandled, runs the flow pass and
 * then looks at the flag, which StartJump sets when it has dealt with a jump. The move steps turn
 * the speeds into a position, scroll the view after it and clamp the result. Hit boxes are kept
 * relative to the block box, so a change of form or scale has to renew them together.
 */
#include "game/actors/Player.h"

#include <algorithm>
#include <cmath>

#include "game/actors/Aiming.h"
#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "game/actors/CommandTable.h"
#include "game/engine/WrapInt.h"
#include "game/engine/Input.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

enum : int32_t { kJumpFixed = 0, kJumpByKey = 1, kJumpByInertia = 2 };

// The hero's box against blocks: W x H with its draw offsets in the cell.
void BlockBoxSize(const cStage& stage, bool bFly, int32_t& w, int32_t& h, int32_t& offX, int32_t& offY)
{
    w = stage.m_PlayerBlockHit[bFly ? kHitFlyW : kHitWalkW];
    h = stage.m_PlayerBlockHit[bFly ? kHitFlyH : kHitWalkH];
    offX = (32 - w) >> 1;
    // The box is centred across the 32-pixel cell; down the cell it sits on the bottom or is
    // centred. A height of 24 gives an offset of 8 or 4.
    offY = stage.m_PlayerBlockHitPos[bFly ? 1 : 0] ? 32 - h : (32 - h) >> 1;
}

}  // namespace

void cPlayer::Setup(const sStageViews& world, int32_t id, cEdChara& record, double x, double y)
{
    // The caller's own record is changed, before the base setup gets it. A scale of 0 would make
    // the sizes multiplied in SetFlying vanish.
    if (record.m_Giant == 0) {
        record.m_Giant = 1;
    }
    cCharaBase::Setup(world, &record, x, y, 0);
    sActorSetup s;
    s.Id = id;
    s.Control = m_Chara.m_Control;
    s.PlayerNo = m_Chara.m_PlayerNo;
    s.Faction = m_Chara.m_Faction;
    s.Graphic = m_Chara.m_GraphicNo;
    BlockBoxSize(world.Data.Stage(), m_Chara.m_Fly != 0, s.Width, s.Height, s.DrawOffX, s.DrawOffY);
    s.bFacing = 1;
    s.MoveMode = 0;
    cActor::Setup(s);
    const cInputVector& inputs = world.Game.Inputs();
    // A player number outside the input list leaves this null, so it must be tested before use, as
    // StartJump does.
    m_pInput = inputs.IsValidIndex(m_Chara.m_PlayerNo) ? &inputs[m_Chara.m_PlayerNo] : nullptr;
    SetFlying(world.Data, m_Chara.m_Fly, false);
    SetScale(world, m_Chara.m_Giant, 1);
    m_bFacing = m_Chara.m_FaceRight;
    m_StoredFacing = m_bFacing;
    m_HoldCount = 0;
    m_bJumpReady = 1;
    m_bNoJump = 0;
    m_bAfterCeiling = 0;
    m_FloorEffect = m_FloorCount = m_ItemBlockCount = 0;
    m_FloorValue = 0.0;
    m_SlowBrake = 4.0 / world.Field.m_Values.F;
    m_bFinished = m_bFellOff = 0;
    // The list holds copies of the box sizes, so the one built inside SetFlying would not follow a
    // scale set after it.
    BuildHitDisplay(world.Data);
    m_Touched.clear();
    InstallFlows(world, m_Chara.m_FlowList, m_bFacing, 0, 0);
}

// Writes the unscaled sizes of the new form to both the live and the base fields, then multiplies
// only the live ones if bRescale is set. The old gravity and flying states are read first because
// the mode change overwrites them.
void cPlayer::SetFlying(cStageData& data, int32_t mode, bool bRescale)
{
    const cStage& stage = data.Stage();
    const int32_t wasNoGravity = m_bNoGravity;
    const bool bWasFlying = m_Chara.m_Fly != 0;
    m_Chara.m_Fly = static_cast<uint8_t>(mode);
    SetMoveMode(mode);
    if (m_bNoGravity != wasNoGravity) {
        m_ActionCount = 2;
    }
    const bool bFly = m_Chara.m_Fly != 0;
    // Only the change from flying to walking drops the speeds; taking off keeps them.
    if (bWasFlying && !bFly) {
        m_VX = m_VY = m_VX2 = m_VY2 = 0.0;
    }
    int32_t w = 0, h = 0, offX = 0, offY = 0;
    BlockBoxSize(stage, bFly, w, h, offX, offY);
    m_Width = m_BaseW = w;
    m_Height = m_BaseH = h;
    m_DrawOffX = m_BaseDrawOffX = offX;
    m_DrawOffY = m_BaseDrawOffY = offY;
    m_DrawW = m_BaseDrawW = 32;
    m_DrawH = m_BaseDrawH = 32;
    const sBodyRanges ranges{stage.m_PlayerCharaHit, stage.m_PlayerCharaHitPos, stage.m_PlayerShotHit,
                             stage.m_PlayerShotCharaHit};
    SetBodyBoxByRange(ranges, bFly, 32, 32);
    // 16 is the middle of the 32-pixel cell, and taking off offX makes the box relative to the
    // block box: width 10 with offX 6 starts at 5.
    const int32_t ws = stage.m_PlayerShotHit[0];
    const int32_t hs = stage.m_PlayerShotHit[1];
    SetBoxBothForms(m_ShotBox, 16 - (ws >> 1) - offX, 16 - (hs >> 1) - offY, ws, hs);
    const int32_t wi = stage.m_PlayerItemHit[0];
    const int32_t hi = stage.m_PlayerItemHit[1];
    const int32_t item[4] = {16 - (wi >> 1) - offX, 16 - (hi >> 1) - offY, wi, hi};
    std::copy(item, item + 4, m_ItemBoxBase);
    std::copy(item, item + 4, m_ItemBoxScaled);
    if (bRescale) {
        const int32_t zoom = m_Chara.m_Giant;
        m_Width *= zoom;
        m_Height *= zoom;
        m_DrawOffX *= zoom;
        m_DrawOffY *= zoom;
        m_DrawW *= zoom;
        m_DrawH *= zoom;
        OnScaleChanged(zoom);
    }
    // Must come after the rescale, since the entries copy the sizes as they are now.
    BuildHitDisplay(data);
}

void cPlayer::BuildHitDisplay(const cStageData& data)
{
    const cStage& stage = data.Stage();
    // Show modes and colours are stored for block, body, shot and item boxes.
    auto entry = [&stage](int32_t kind, int32_t slot, int32_t w, int32_t h) {
        sHitDisplay d;
        d.Kind = kind;
        d.Mode = stage.m_PlayerHitShow[slot];
        d.Colour = 208 + 4 * stage.m_PlayerHitColor[slot];
        d.W = w;
        d.H = h;
        return d;
    };
    m_HitDisplay.clear();
    m_HitDisplay.push_back(entry(0, 0, m_Width, m_Height));
    m_HitDisplay.push_back(entry(2, 3, m_ItemBoxScaled[2], m_ItemBoxScaled[3]));
    m_HitDisplay.push_back(entry(1, 1, m_BodyBox.W, m_BodyBox.H));
    m_HitDisplay.push_back(entry(3, 2, m_ShotBox.W, m_ShotBox.H));
    // Largest area first, with equal areas left in the order they were added. The 64-bit product
    // keeps big boxes from overflowing.
    std::stable_sort(m_HitDisplay.begin(), m_HitDisplay.end(), [](const sHitDisplay& a, const sHitDisplay& b) {
        return static_cast<int64_t>(a.W) * a.H > static_cast<int64_t>(b.W) * b.H;
    });
}

// Only looks the id up and does not record it; an empty list makes every id new.
bool cPlayer::IsNewTouch(int32_t itemId) const
{
    return std::find(m_Touched.begin(), m_Touched.end(), itemId) == m_Touched.end();
}

void cPlayer::OnScaleChanged(int32_t zoom)
{
    ScaleHitBox(m_BodyBox, zoom);
    ScaleHitBox(m_ShotBox, zoom);
    for (int i = 0; i < 4; ++i) {
        // Scaling starts from the base values, so repeated calls do not multiply up.
        m_ItemBoxScaled[i] = m_ItemBoxBase[i] * zoom;
    }
}

void cPlayer::AfterMoveX()
{
    UpdateHitBoxesX();
    // The box sits on whole pixels and its far edge is inclusive: m_X 100.7, offset 4 and width 24
    // give 104 to 127.
    m_ItemBox[0] = static_cast<double>(TruncToInt(m_X)) + m_ItemBoxScaled[0];
    m_ItemBox[2] = m_ItemBox[0] + m_ItemBoxScaled[2] - 1;
}

void cPlayer::AfterMoveY()
{
    UpdateHitBoxesY();
    m_ItemBox[1] = static_cast<double>(TruncToInt(m_Y)) + m_ItemBoxScaled[1];
    m_ItemBox[3] = m_ItemBox[1] + m_ItemBoxScaled[3] - 1;
}

namespace {

// The view follows the hero along an axis that does not scroll by itself,
// centred on it and kept inside the axis's range.
void FollowOnAxis(cScrollAxis& axis, double position, int32_t size, int32_t view)
{
    if (axis.m_bAuto) {
        return;
    }
    // With a view of 640, a size of 32 and a position of 1000, the view starts at 1000 - (320 -
    // 16) = 696.
    axis.m_Position = position - ((view >> 1) - (size >> 1));
    if (axis.m_Min > axis.m_Position) {
        axis.m_Position = axis.m_Min;
    } else if (axis.m_Position + view >= axis.m_Max) {
        axis.m_Position = axis.m_Max - view;
    }
}

}  // namespace

int32_t cPlayer::ClampXFollow(cStageField& field)
{
    FollowOnAxis(field.m_ScrollX, m_X, m_Width, kViewWidth);
    const int32_t code = ClampX(field, m_Chara.m_Fly ? kClampScroll : kClampStage);
    // Worked out again after the clamp, so that the edge agrees with the final m_X.
    m_Right = m_X + m_Width - 1;
    return code;
}

int32_t cPlayer::ClampYFollow(cStageField& field)
{
    FollowOnAxis(field.m_ScrollY, m_Y, m_Height, kViewHeight);
    const int32_t code = ClampY(field, m_Chara.m_Fly ? kClampScroll : kClampStage);
    m_Bottom = m_Y + m_Height - 1;
    return code;
}

int32_t cPlayer::MoveStepX(cStageField& field)
{
    // Knockback replaces the speed outright, so friction, floor braking and m_VX2 have no part in
    // that step.
    if (m_KnockX != 0.0) {
        m_VX = m_KnockX;
    } else {
        if (m_VX2 != 0.0) {
            ApplyFriction(m_VX2, m_KindValues[kKindFrictionX]);
        }
        if (m_FloorCount != 0 && m_FloorEffect == 3) {
            // A floor value of 0.5 makes this a negative half of the step brake, which shrinks
            // m_VX2 from either sign; the checks below stop it at zero instead of letting it
            // reverse.
            const double brake = (m_FloorValue - 1.0) * PerSecondToStep(field, m_SlowBrake);
            if (m_VX2 > 0.0) {
                m_VX2 += brake;
                if (m_VX2 < 0.0) {
                    m_VX2 = 0.0;
                }
            } else {
                m_VX2 -= brake;
                if (m_VX2 > 0.0) {
                    m_VX2 = 0.0;
                }
            }
        }
        m_VX += m_VX2;
    }
    const double cap = field.m_Values.SpeedCap;
    // The cap comes after the speeds are joined, so it limits knockback too.
    m_VX = std::clamp(m_VX, -cap, cap);
    m_X += m_VX;
    ClampXFollow(field);
    // The clamp's edge code is dropped here, unlike in MoveStepY.
    return 0;
}

int32_t cPlayer::MoveStepY(cStageField& field)
{
    ApplyKnockbackY(field);
    const bool bFly = m_Chara.m_Fly != 0;
    if (m_KnockY == 0.0 && bFly && m_VY2 != 0.0) {
        ApplyFriction(m_VY2, m_KindValues[kKindFrictionY]);
        m_VY += m_VY2;
    }
    const int32_t code = MoveY(field, bFly ? kClampScroll : kClampArea);
    ClampYFollow(field);
    // Only a walking hero turns the two bottom edges into 7; a flying one returns the edge code
    // unchanged. The code tested is from MoveY, not from the follow clamp.
    if (!bFly && (code == kEdgeBelowStage || code == kEdgeAreaBottom)) {
        return 7;
    }
    return code;
}

int cPlayer::Think(const sStageViews& world, bool bDying)
{
    // Set before the flow pass, because commands run from it reach their context through
    // m_Current.
    world.Run.m_Current.pChara = this;
    world.Run.m_Requests.bZeroHpCheck = 0;
    // The old auto-scroll behaviour moves a flying hero with the scroll.
    StartThinkSpeeds(world.Field, world.Data.System().m_bCompatAutoScroll ? m_Chara.m_Fly != 0 : m_KindValues[kKindScrollSync] != 0);
    ResetForThink();
    m_bJumpHandled = 0;
    if (RunFlowPass(world, bDying, false)) {
        return 1;
    }
    ChooseIdleAnime();
    // No jump was handled in this pass, so the hold state is cleared and a later press counts from
    // zero.
    if (!m_bJumpHandled) {
        m_HoldCount = 0;
        m_bJumpReady = 1;
        m_bAfterCeiling = 0;
    }
    return m_HP <= 0 ? 1 : 0;
}

void cPlayer::StartJump(const sStageViews& world, cCmdRun& jump)
{
    // After one jump has been handled, further jump commands in the same Think are ignored.
    if (m_Chara.m_Fly != 0 || m_bJumpHandled) {
        return;
    }
    const cEdCommand& record = jump.Command();
    const int32_t type = CommandParam(record, 0);
    const cFlowRun* pFlow = world.Run.m_Current.pFlow;
    const bool bHasKeys = pFlow && !pFlow->m_KeyConds.empty();
    bool bHeld = type == kJumpFixed;
    // Only the flow's last key condition decides whether the jump is held. A fixed jump counts as
    // held without any key.
    if (!bHeld && bHasKeys && m_pInput) {
        const cEdKeyCond& last = *pFlow->m_KeyConds.back();
        bHeld = MatchKeyConditionNow(*m_pInput, last, last.m_FrontBack && !m_bFacing);
    }
    if (type == kJumpByInertia) {
        const double k = world.Field.m_Values.F * 10.0;
        const double a = std::fabs(m_VX2);
        const double p1 = CommandParam(record, 1) / k;
        const double p3 = CommandParam(record, 3) / k;
        const int32_t h2 = CommandParam(record, 2);
        const int32_t h4 = CommandParam(record, 4);
        int32_t height = h4;
        // From p1 up the height is h2, up to p3 it is h4, and between them it grows with speed: h2
        // 5, h4 3, p1 4 and speed 2 give 4. Testing p1 first also keeps the division away from a
        // zero p1.
        if (a >= p1) {
            height = h2;
        } else if (a > p3) {
            height = TruncToInt(static_cast<double>(h2 - h4) * a / p1 + h4);
        }
        jump.m_Speed = JumpSpeed(world.Field, static_cast<double>(height) * 16.0, m_Control);
    }
    // The hold limit: the jump command's duration.
    const int32_t holdLimit = jump.m_Duration;
    if (bHeld && !m_bNoJump) {
        ++m_HoldCount;
        const bool bFree = !m_bRising || m_bStanding;
        // Holding to the limit ends the jump's hold phase without cutting the speed.
        if (m_HoldCount >= holdLimit && m_bJumpReady && !m_bAfterCeiling && bFree && (m_VY < 0.0 || m_bStanding)) {
            m_bRising = 1;
            // A start is allowed only in the first N held calls, so a key held since long before
            // does not set off a jump. bStarted stops a second launch.
            m_bJumpReady = 0;
        } else if (!m_bAirborne && m_HoldCount <= world.Field.m_Values.N && bFree && m_bJumpReady && !m_bAfterCeiling &&
                   !m_bKnocked && !jump.m_Work.bStarted) {
            m_bJumping = 1;
            if (!m_bStanding) {
                m_VY = jump.m_Speed;
                jump.m_Work.bStarted = 1;
                // A standing hero waits for sub-step N before leaving the ground. The factor keeps
                // its float value when widened, so writing it as a double would slightly change
                // the speed.
                world.Game.PlayDbSe(record.m_SoundNo);
            } else if (world.Run.m_SubStep == world.Field.m_Values.N) {
                m_VY = jump.m_Speed * static_cast<double>(1.02f);
                m_bStanding = 0;
                jump.m_Work.bStarted = 1;
                world.Game.PlayDbSe(record.m_SoundNo);
            }
        }
    } else {
        // Letting go before the limit shortens the jump: an upward speed of -10 becomes -3.
        // Setting m_bRising keeps the cut from being made twice.
        if (m_HoldCount > 0 && m_HoldCount < holdLimit && !m_bRising && !m_bAfterCeiling && !m_bNoJump && !m_bKnocked) {
            m_bStanding = 0;
            if (m_VY < 0.0) {
                m_VY *= 0.3;
            }
            m_bRising = 1;
        }
        m_HoldCount = 0;
        m_bJumpReady = 1;
        m_bAfterCeiling = 0;
    }
    // The speed test leaves out a jump that has just been given its upward speed. On landing, a
    // keyed command ends, while one without keys clears bStarted so that it can launch again.
    if (IsStanding(world.Field) && m_VY >= 0.0 && (!bHasKeys || !bHeld)) {
        m_HoldCount = 0;
        m_bJumpReady = 1;
        m_bAfterCeiling = 0;
        m_bKnocked = 0;
        if (bHasKeys) {
            jump.m_Remaining = 0;
        } else {
            jump.m_Work.bStarted = 0;
        }
    }
    m_bJumpHandled = 1;
}
