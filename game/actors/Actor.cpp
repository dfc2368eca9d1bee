/*
 * Holds the behaviour that stage objects share: set-up, movement, limits, scaling, screen
 * rectangles and hit tests, with two free functions that work out velocities. Gravity and friction
 * change the velocity, MoveX and MoveY cap it and add it to the position, and ClampX and ClampY
 * then correct the position and renew the far edge and the grid cells. The range, box and block
 * tests read those stored edges and cells, so a position changed in another way must be followed
 * by a clamp before they are used. Scaling starts from the base sizes kept by Setup.
 */
#include "game/actors/Actor.h"

#include <cmath>

#include "data/stage/StageRecords.h"
#include "game/actors/DetMath.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/field/StageField.h"

namespace {

// A grid cell is 32 units wide, so 100 is in cell 3. The shift rounds down, which puts -1 in cell
// -1 and not in cell 0.
int32_t CellOf(double coordinate)
{
    return TruncToInt(coordinate) >> 5;
}

}  // namespace

// The position, far edges and cells are not set here. The sizes are stored twice, because SetScale
// needs the unscaled ones later.
void cActor::Setup(const sActorSetup& s)
{
    m_Id = s.Id;
    m_Control = s.Control;
    m_PlayerNo = s.PlayerNo;
    m_Faction = s.Faction;
    m_Graphic = s.Graphic;
    m_Lifetime = kLivesForever;
    if (s.pAnimes) {
        m_Anime.SetList(*s.pAnimes);
        m_Anime.RestartAnime(s.FirstAnime, true);
    }
    m_BaseDrawOffX = m_DrawOffX = s.DrawOffX;
    m_BaseDrawOffY = m_DrawOffY = s.DrawOffY;
    m_BaseW = m_Width = s.Width;
    m_BaseH = m_Height = s.Height;
    m_BaseDrawW = m_DrawW = s.DrawW;
    m_BaseDrawH = m_DrawH = s.DrawH;
    m_VX = m_VY = m_VX2 = m_VY2 = 0.0;
    m_bActive = m_bOnScreen = 0;
    m_bActivated = 0;
    m_bFacing = s.bFacing;
    m_CopyIndex = s.CopyIndex;
    SetMoveMode(s.MoveMode);
}

void cActor::SetMoveMode(int32_t mode)
{
    // Indexed by the mode: only mode 0 has gravity, and modes 0 and 2 share the same ground
    // behaviour. A mode outside 0 to 3 leaves both settings as they were.
    static const struct {
        int32_t bNoGravity;
        uint8_t Ground;
    } modes[4] = {{0, kGroundHit}, {1, kGroundPass}, {1, kGroundHit}, {1, kGroundDie}};
    if (mode < 0 || mode >= 4) {
        return;
    }
    m_bNoGravity = modes[mode].bNoGravity;
    m_GroundMode = modes[mode].Ground;
}

void cActor::KeepCellsX()
{
    m_CellL = CellOf(m_X);
    m_CellR = CellOf(m_Right);
}

void cActor::KeepCellsY()
{
    m_CellT = CellOf(m_Y);
    m_CellB = CellOf(m_Bottom);
}

int32_t cActor::ClampX(cStageField& field, int32_t mode)
{
    const cScrollAxis& axis = field.m_ScrollX;
    int32_t code = kEdgeInside;
    // The last unit the box covers, while the axis limits are exclusive. With a limit of 640 and a
    // width of 32, a box at 610 reaches 641 and is put back to 608, where it ends at 639.
    const double far = m_X + m_Width - 1;
    switch (mode) {
    case kClampScroll:
        if (m_X < axis.m_Min) {
            m_X = axis.m_Min;
        } else if (far >= axis.m_Max) {
            m_X = axis.m_Max - m_Width;
        }
        break;
    case kClampStage:
        // Being pushed back at the stage limit still reports kEdgeInside; the other code is only
        // for a box within the stage but past the scroll range.
        if (m_X < axis.StageMin()) {
            m_X = axis.StageMin();
        } else if (far >= axis.StageEnd()) {
            m_X = axis.StageEnd() - m_Width;
        } else if (m_X < axis.m_Min || far >= axis.m_Max) {
            code = kEdgeOutsideRange;
        }
        break;
    case kClampArea:
        // The limits are tested from the outermost inwards, so the code names the widest one that
        // was passed.
        if (m_X < 0) {
            m_X = 0;
            code = kEdgeArea;
        } else if (far >= axis.AreaSize()) {
            m_X = axis.AreaSize() - m_Width;
            code = kEdgeArea;
        } else if (m_X < axis.StageMin() || far >= axis.StageEnd()) {
            code = kEdgeMargin;
        } else if (m_X < axis.m_Min || far >= axis.m_Max) {
            code = kEdgeOutsideRange;
        }
        break;
    default:
        break;
    }
    // The far edge is renewed even when nothing was clamped, since MoveX has already changed m_X.
    // The cells come last because they are taken from the final m_X and m_Right.
    m_Right = m_X + m_Width - 1.0;
    AfterMoveX();
    KeepCellsX();
    return code;
}

// Works like ClampX, but the bottom has codes of its own in the stage and area modes, so a caller
// can tell falling out from leaving at the top.
int32_t cActor::ClampY(cStageField& field, int32_t mode)
{
    const cScrollAxis& axis = field.m_ScrollY;
    int32_t code = kEdgeInside;
    const double far = m_Y + m_Height - 1;
    switch (mode) {
    case kClampScroll:
        if (m_Y < axis.m_Min) {
            m_Y = axis.m_Min;
        } else if (far >= axis.m_Max) {
            m_Y = axis.m_Max - m_Height;
        }
        break;
    case kClampStage:
        if (m_Y < axis.StageMin()) {
            m_Y = axis.StageMin();
        } else if (far >= axis.StageEnd()) {
            m_Y = axis.StageEnd() - m_Height;
        } else if (m_Y < axis.m_Min) {
            code = kEdgeOutsideRange;
        } else if (far >= axis.m_Max) {
            code = kEdgeBelowRange;
        }
        break;
    case kClampArea:
        if (m_Y < 0) {
            m_Y = 0;
            code = kEdgeArea;
        } else if (far >= axis.AreaSize()) {
            m_Y = axis.AreaSize() - m_Height;
            code = kEdgeAreaBottom;
        } else if (m_Y < axis.StageMin()) {
            code = kEdgeMargin;
        } else if (far >= axis.StageEnd()) {
            code = kEdgeBelowStage;
        } else if (m_Y < axis.m_Min) {
            code = kEdgeOutsideRange;
        } else if (far >= axis.m_Max) {
            code = kEdgeBelowRange;
        }
        break;
    default:
        break;
    }
    m_Bottom = m_Y + m_Height - 1.0;
    AfterMoveY();
    KeepCellsY();
    return code;
}

int32_t cActor::MoveX(cStageField& field, int32_t mode)
{
    const double cap = field.m_Values.SpeedCap;
    // The capped speed is stored, so the excess is lost for later steps too: with a cap of 12, -15
    // becomes -12.
    if (m_VX > cap) {
        m_VX = cap;
    } else if (m_VX < -cap) {
        m_VX = -cap;
    }
    m_X += m_VX;
    const int32_t code = ClampX(field, mode);
    return (code >= 1 && code <= 3) ? code : kEdgeInside;
}

int32_t cActor::MoveY(cStageField& field, int32_t mode)
{
    const double cap = field.m_Values.SpeedCap;
    if (m_VY > cap) {
        m_VY = cap;
    } else if (m_VY < -cap) {
        m_VY = -cap;
    }
    m_Y += m_VY;
    const int32_t code = ClampY(field, mode);
    return (code >= 1 && code <= 6) ? code : kEdgeInside;
}

void cActor::ApplyGravity(cStageField& field)
{
    // The sum is not limited here; MoveY applies the cap before it uses the speed.
    if (!m_bNoGravity) {
        m_VY += field.m_Values.Gravity;
    }
}

void cActor::ApplyFriction(double& speed, int32_t bEnabled) const
{
    if (!bEnabled) {
        return;
    }
    if (speed > 0.0) {
        speed -= m_Friction;
        // Friction may stop a movement but not reverse it: 0.3 less a friction of 0.5 ends at 0,
        // not at -0.2.
        if (speed < 0.0) {
            speed = 0.0;
        }
    } else if (speed < 0.0) {
        speed += m_Friction;
        if (speed > 0.0) {
            speed = 0.0;
        }
    }
}

void cActor::SetScale(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    if (newZoom == oldZoom) {
        return;
    }
    // Sizes come from the base values, so zooms do not multiply: a base of 32 is 64 at zoom 2 and
    // then 96 at zoom 3. They must be set before ShiftForScale, whose clamp uses the new width.
    m_Width = m_BaseW * newZoom;
    m_Height = m_BaseH * newZoom;
    m_DrawOffX = m_BaseDrawOffX * newZoom;
    m_DrawOffY = m_BaseDrawOffY * newZoom;
    m_DrawW = m_BaseDrawW * newZoom;
    m_DrawH = m_BaseDrawH * newZoom;
    ShiftForScale(world.Field, newZoom, oldZoom);
    OnScaleShiftY(world, newZoom, oldZoom);
    OnScaleChanged(newZoom);
}

void cActor::ShiftForScale(cStageField& field, int32_t newZoom, int32_t oldZoom)
{
    // Half of the growth goes to each side, which keeps the centre in place: a base width of 32
    // going from zoom 1 to 2 moves 16 to the left. Shrinking moves it to the right.
    m_X -= static_cast<double>((newZoom - oldZoom) * (m_BaseW >> 1));
    ClampX(field, kClampArea);
}

void cActor::UpdateDrawRect(cStageField& field)
{
    m_DrawRect.Left = TruncToInt((m_X - m_DrawOffX) - TruncToInt(field.m_ScrollX.m_Position));
    m_DrawRect.Right = m_DrawRect.Left + m_DrawW - 1;
    m_DrawRect.Top = TruncToInt((m_Y - m_DrawOffY) - TruncToInt(field.m_ScrollY.m_Position));
    m_DrawRect.Bottom = m_DrawRect.Top + m_DrawH - 1;
}

void cActor::UpdateScreenRect(cStageField& field)
{
    // The two roundings can differ by one pixel. For position 100.6, scroll 50.9 and no offset, an
    // automatically scrolling axis gives 100 - 50 = 50, and the other gives 49 from 49.7.
    auto edge = [](double position, double scroll, int32_t offset, bool bAuto) {
        if (bAuto) {
            return TruncToInt(position) - TruncToInt(scroll) - offset;
        }
        return TruncToInt(position - scroll - offset);
    };
    m_DrawRect.Left = edge(m_X, field.m_ScrollX.m_Position, m_DrawOffX, field.m_ScrollX.m_bAuto != 0);
    m_DrawRect.Right = m_DrawRect.Left + m_DrawW - 1;
    m_DrawRect.Top = edge(m_Y, field.m_ScrollY.m_Position, m_DrawOffY, field.m_ScrollY.m_bAuto != 0);
    m_DrawRect.Bottom = m_DrawRect.Top + m_DrawH - 1;
}

bool cActor::IsOnScreen(cStageField& field) const
{
    return IsOnScreenAxes(field, false, false);
}

bool cActor::IsOnScreenAxes(cStageField& field, bool bIgnoreX, bool bIgnoreY) const
{
    const double sx = field.m_ScrollX.m_Position;
    const double sy = field.m_ScrollY.m_Position;
    // Tests the hit box, not the drawn rectangle. A box whose last unit lies on the view's first
    // column is still on screen; one that starts at the view width is not.
    const bool bInX = m_Right >= sx && sx + kViewWidth > m_X;
    const bool bInY = m_Bottom >= sy && sy + kViewHeight > m_Y;
    return (bIgnoreX || bInX) && (bIgnoreY || bInY);
}

bool cActor::IsInArea(cStageField& field, bool bWholeArea) const
{
    const cScrollAxis& ax = field.m_ScrollX;
    const cScrollAxis& ay = field.m_ScrollY;
    if (bWholeArea) {
        // The whole box has to be inside. The far edges are the last covered units, so they must
        // stay below the exclusive limits.
        return m_X >= 0 && m_Right < ax.AreaSize() && m_Y >= 0 && m_Bottom < ay.AreaSize();
    }
    return m_X >= ax.StageMin() && m_Right < ax.StageEnd() && m_Y >= ay.StageMin() && m_Bottom < ay.StageEnd();
}

bool cActor::TouchesBlock(cStageField& field) const
{
    const cBlockGrid& grid = field.m_Blocks;
    // Only the cells under the four corners are tested, as they were stored by the last clamp.
    const int32_t corners[4][2] = {{m_CellL, m_CellT}, {m_CellL, m_CellB}, {m_CellR, m_CellT}, {m_CellR, m_CellB}};
    for (const auto& corner : corners) {
        if (field.HitKind(grid.Index(corner[0], corner[1]), m_Faction) != kHitNone) {
            return true;
        }
    }
    return false;
}

bool cActor::IsOutOfVanishRange(cStageField& field, const cAutoVanish& range) const
{
    if (m_bOnScreen) {
        return false;
    }
    const double sx = field.m_ScrollX.m_Position;
    const double sy = field.m_ScrollY.m_Position;
    // The margins are in cells of 32: with the scroll at 100 and a margin of 2, the actor vanishes
    // once its right edge is at 36 or less.
    if (range.m_bLeft && m_Right <= TruncToInt(sx - 32.0 * range.m_Left)) {
        return true;
    }
    if (range.m_bRight && m_X >= TruncToInt(sx + 32.0 * range.m_Right + kViewWidth)) {
        return true;
    }
    if (range.m_bBottom && m_Y >= TruncToInt(sy + 32.0 * range.m_Bottom + kViewHeight)) {
        return true;
    }
    if (range.m_bTop && m_Bottom <= TruncToInt(sy - 32.0 * range.m_Top)) {
        return true;
    }
    // The edge of the area counts whatever sides are enabled. ClampX in area mode leaves a box
    // exactly at 0 or at the area size less 1, so these comparisons include equality.
    return m_X <= 0 || m_Right >= field.m_ScrollX.AreaSize() - 1 || m_Y <= 0 ||
           m_Bottom >= field.m_ScrollY.AreaSize() - 1;
}

bool cActor::HitsBox(double left, double top, double right, double bottom) const
{
    // Edges are inclusive, so boxes that share a single coordinate hit each other.
    return m_X <= right && m_Right >= left && m_Y <= bottom && m_Bottom >= top;
}

bool cActor::RangeReaches(const sAxisReach& r)
{
    const int32_t a = r.Start;
    const int32_t f = r.Before;
    const int32_t g = r.After;
    // Worked in 64 bits so that extreme parameters cannot overflow.
    const int64_t half = r.Size >> 1;
    const int64_t centre = static_cast<int64_t>(a) + half;
    // A positive reach is measured from the box's edge, zero or a negative one from its centre.
    // Start 100, size 32, Before 10 and After 0 cover 90 to 116; an After of -5 would end at 111.
    // Only bWhole with both at 0 covers the full box, 100 to 132.
    int64_t left = f > 0 ? static_cast<int64_t>(a) - f : centre - f;
    int64_t right = g > 0 ? static_cast<int64_t>(a) + 2 * half + g : centre + g;
    if (r.bWhole && f == 0 && g == 0) {
        left = a;
        right = static_cast<int64_t>(a) + 2 * half;
    }
    return left <= static_cast<int64_t>(r.OtherEnd) - r.Shrink && right >= static_cast<int64_t>(r.OtherStart) + r.Shrink;
}

void LaunchVelocity(cStageField& field, double& vx, double& vy, int32_t strength, double dx, double dy)
{
    // A strength of 0 leaves the velocity as it was, whereas a direction of zero length clears it.
    if (strength == 0) {
        return;
    }
    const double s = std::fabs(dx) + std::fabs(dy);
    if (s == 0.0) {
        vx = vy = 0.0;
        return;
    }
    const double f = field.m_Values.F;
    auto axis = [strength, s, f](double component) {
        // The strength is divided in proportion to the components: 10 along (3, -1) gives 7.5 and
        // -2.5.
        const double d = strength * component / s;
        if (d > 0.0) {
            // The positive root of f * v * v + v = 32 * d: with f 0.5 and d 1.25 it is (9 - 1) / 1
            // = 8. The negative branch mirrors it. f is a divisor and must not be 0.
            return (std::sqrt(1.0 + 128.0 * f * d) - 1.0) / (2.0 * f);
        }
        if (d < 0.0) {
            return -(std::sqrt(1.0 - 128.0 * f * d) - 1.0) / (2.0 * f);
        }
        return 0.0;
    };
    vx = axis(dx);
    vy = axis(dy);
}

double SineVelocity(cStageField& field, double amplitude, double rate, double& phase, double step, double offset)
{
    const double f = field.m_Values.F;
    const double k = rate * kPi / 180.0;
    // The slope of amplitude * sin(k * (phase / f + offset)) with respect to the phase, so adding
    // up the speeds at a step of 1 roughly follows that sine curve. The rate is in degrees.
    const double speed = k * DetCos(k * (phase / f + offset)) * amplitude / f;
    phase += step;
    if (phase >= f * 360.0) {
        // At f * 360 a whole-number rate has made whole turns, so the wrap causes no jump. One
        // subtraction is enough while the step is below that length.
        phase -= f * 360.0;
    }
    return speed;
}
