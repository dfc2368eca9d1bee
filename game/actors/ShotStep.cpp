// The sub-step of a shot (drift with the scroll, steering, acceleration,
// lifetime, flight range) and of a sword (following its user through the
// positions of its sword type).

#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/actors/ShotActor.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/data/DatabaseTables.h"
#include "game/actors/StageCast.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

// The auto-scroll speed of an axis for a shot drifting with it: 0 while the
// axis is held at a limit.
double DriftOf(const cScrollAxis& axis)
{
    return axis.m_bAtEdge ? 0.0 : axis.m_Velocity;
}

}  // namespace

// Returns 1 when the shot is finished (lifetime used up, range ended, or a sword with no user or
// no position left) and 0 while it goes on. The speed is settled here before the facing is taken
// from it, and the range is counted last.
int cShotActor::Step(const sStageViews& world)
{
    if (m_bSword) {
        return StepSword(world);
    }
    const bool bSync = !world.Data.System().m_bCompatAutoScroll && m_KindValues[kKindScrollSync] != 0;
    // The horizontal speed is rebuilt in each step from the drift plus m_OwnVX. The vertical one
    // is rebuilt only without gravity; otherwise m_VY carries over from the step before, which is
    // why m_VY2 is added straight to it below.
    m_VX = bSync ? DriftOf(world.Field.m_ScrollX) : 0.0;
    if (m_bNoGravity) {
        m_VY = bSync ? DriftOf(world.Field.m_ScrollY) : 0.0;
    }
    SteerShot(world, *this);
    if (m_bAccel) {
        m_OwnVX += m_VX2;
        if (m_bNoGravity) {
            m_OwnVY += m_VY2;
        } else {
            m_VY += m_VY2;
        }
    }
    m_VX += m_OwnVX;
    if (m_bNoGravity) {
        m_VY += m_OwnVY;
    }
    if (m_Shot.m_UseLife) {
        // Tested before it is counted down: a count of 3 lets three steps pass and ends the shot
        // in the fourth.
        if (m_LifeCount <= 0) {
            return 1;
        }
        --m_LifeCount;
    }
    if (m_VX != 0.0) {
        m_bFacing = m_VX > 0.0 ? 1 : 0;
    }
    if (!m_Shot.m_UseRange) {
        return 0;
    }
    if (m_RangeCount > 0) {
        --m_RangeCount;
        return 0;
    }
    if (!m_Shot.m_NoVanishAtEnd) {
        return 1;
    }
    // Stopped at the end of its range: it only drifts with the scroll.
    m_OwnVX = m_OwnVY = 0.0;
    m_Shot.m_MoveType = kShotStraight;
    if (m_KindValues[kKindScrollSync]) {
        if (!world.Field.m_ScrollX.m_bAtEdge) {
            m_VX = world.Field.m_ScrollX.m_Velocity;
        }
        if (m_bNoGravity && !world.Field.m_ScrollY.m_bAtEdge) {
            m_VY = world.Field.m_ScrollY.m_Velocity;
        }
    } else {
        // Without scroll sync the shot stands still, and a fall built up in m_VY is dropped too.
        m_VX = m_VY = 0.0;
    }
    return 0;
}

// The user's draw rectangle is refreshed first and the sword's size set next, because PlaceSword
// works from both.
int cShotActor::StepSword(const sStageViews& world)
{
    cCharaBase* pOwner = world.Cast.FindCharaById(m_UserId);
    if (!pOwner) {
        return 1;
    }
    pOwner->UpdateDrawRect(world.Field);
    m_bFacing = pOwner->m_bFacing;
    // For a sword, m_MoveType is the row of the sword type table, not a way of moving.
    const cDbSwordType& type = SwordTypeTable(world.Data.Database()).At(m_Shot.m_MoveType);
    const cDbSwordPos& pos = type.m_cgPos.At(m_PosIndex);
    // The count returns to 0 at each change of position, so the size is taken anew from every
    // position entered.
    if (m_StepCount == 0) {
        const int32_t zoom = Zoom();
        m_BaseDrawW = m_BaseW = m_BaseHitW = pos.m_nWidth;
        m_BaseDrawH = m_BaseH = m_BaseHitH = pos.m_nHeight;
        m_BaseHitX = m_BaseHitY = 0;
        m_DrawW = m_Width = m_HitW = zoom * pos.m_nWidth;
        m_DrawH = m_Height = m_HitH = zoom * pos.m_nHeight;
        m_HitX = m_HitY = 0;
    }
    PlaceSword(world.Field, *pOwner, pos);
    SetX(world.Field);
    ClampY(world.Field, kClampArea);
    ++m_StepCount;
    // With m_nTime 2 and N 1 this is 12; the count is raised before the test, so the position
    // gives way in its 13th step.
    const int64_t shown = static_cast<int64_t>(pos.m_nTime) * world.Field.m_Values.N * 6;
    if (m_StepCount > shown) {
        m_StepCount = 0;
        ++m_PosIndex;
        if (m_PosIndex >= static_cast<int32_t>(type.m_cgPos.size())) {
            return 1;
        }
    }
    return 0;
}

void cShotActor::PlaceSword(cStageField& field, const cCharaBase& owner, const cDbSwordPos& pos)
{
    enum : int32_t { kFront = 0, kBehind = 1, kAbove = 2, kBelow = 3 };
    const double sx = field.m_ScrollX.m_Position;
    const double sy = field.m_ScrollY.m_Position;
    const sIntRect& r = owner.m_DrawRect;
    // Adding the scroll turns the draw rectangle into field coordinates. With Left 100, Right 131,
    // scroll 50 and a sword 16 wide, ahead is 182 and behind is 134, so the sword touches the user
    // without overlapping.
    const double ahead = r.Right + sx + 1;
    const double behind = r.Left + sx - m_DrawW;
    const double besideY = r.Top + (owner.m_DrawH >> 1) + sy - (m_DrawH >> 1);
    const double centreX = r.Left + (owner.m_DrawW >> 1) + sx - (m_DrawW >> 1);
    switch (pos.m_nDirection) {
    case kFront:
        m_X = owner.m_bFacing ? ahead : behind;
        m_Y = besideY;
        break;
    case kBehind:
        // Overrides the facing copied from the user in StepSword: a sword held behind points away
        // from the user.
        m_bFacing = owner.m_bFacing ? 0 : 1;
        m_X = owner.m_bFacing ? behind : ahead;
        m_Y = besideY;
        break;
    case kAbove:
        m_X = centreX;
        m_Y = r.Top + sy - m_DrawH;
        break;
    case kBelow:
        m_X = centreX;
        m_Y = r.Bottom + sy + 1;
        break;
    default:
        break;
    }
    const int32_t zoom = Zoom();
    const bool bRight = owner.m_bFacing != 0;
    // The mirror flags count only while the user faces right. With zoom 2 and a shift of 5, a
    // mirrored sword moves 10 dots left instead of right.
    m_X += (bRight && pos.m_bMirrorX ? -1.0 : 1.0) * zoom * pos.m_nShiftX;
    m_Y += (bRight && pos.m_bMirrorY ? -1.0 : 1.0) * zoom * pos.m_nShiftY;
}
