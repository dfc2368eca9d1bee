// The layouts of the firing patterns: where the first object goes, the step
// to the next one of a row (and to the next row), and the velocity. They
// work from the user's draw rectangle on the screen and the scroll
// position; halves of integers are right shifts by one, as the patterns
// were laid out. Every layout ends by adding the copy's offsets.

#include "game/actors/CharaBase.h"
#include "game/actors/DetMath.h"
#include "game/actors/Lookups.h"
#include "game/actors/ShotPatterns.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/field/StageField.h"

namespace {

// The share of a diagonal length that falls on one axis, used for speeds, steps and corner
// distances alike.
constexpr double K = kHalfDiagonal;

// An actor's draw rectangle and the scroll position.
struct sFrame {
    // R and B are the last column and row inside the rectangle: L 100 and W 32 give R 131. The
    // initialisers build on one another, so the order of declaration matters: R needs L and W, and
    // Cx needs Sx.
    int32_t L, T, W, H, R, B;
    double Sx, Sy;
    int32_t Cx, Cy;  // the drawn centre in field dots

    sFrame(const cStageField& field, const cActor& a)
        : L(a.m_DrawRect.Left), T(a.m_DrawRect.Top), W(a.m_DrawW), H(a.m_DrawH), R(L + W - 1), B(T + H - 1),
          Sx(field.m_ScrollX.m_Position), Sy(field.m_ScrollY.m_Position),
          Cx(TruncToInt(Sx) + L + (W >> 1)), Cy(TruncToInt(Sy) + T + (H >> 1))
    {
    }
};

// The diagonal corner points beside the user for one object of w x h.
struct sCorners {
    // Each point starts at the user's centre, goes out by K times half the user plus half the
    // object, and then back by half the object to reach its top-left corner. For a user 32 wide
    // and an object 16 wide, XL is Cx - 23K - 8 and XR is Cx + 24K - 8.
    int32_t XL, XR, YU, YD;
    sCorners(const sFrame& u, int32_t w, int32_t h)
        : XL(TruncToInt(u.Cx + K * (1 - (u.W >> 1) - (w >> 1)) - (w >> 1))),
          XR(TruncToInt(u.Cx + K * (u.R - u.L + 1 - (u.W >> 1) + (w >> 1)) - (w >> 1))),
          YU(TruncToInt(u.Cy - K * ((u.H >> 1) + (h >> 1)) - (h >> 1))),
          YD(TruncToInt(u.Cy + K * (u.B - u.T + 1 - (u.H >> 1) + (h >> 1)) - (h >> 1)))
    {
    }
};

void SetBase(sSpawnContext& c, int32_t x, int32_t y)
{
    c.BaseX = x;
    c.BaseY = y;
}

void SetStep(sSpawnContext& c, int32_t x, int32_t y)
{
    c.StepX = x;
    c.StepY = y;
}

void SetVelocity(sSpawnContext& c, double vx, double vy)
{
    c.VX = vx;
    c.VY = vy;
}

// The velocity of each direction code along its axis or diagonal.
void SetCodeVelocity(sSpawnContext& c)
{
    // Y grows downwards, so up takes the minus sign. A negative speed flies against its direction
    // code, and an unlisted code leaves the velocity as it was.
    const double s = c.Speed;
    const double d = s * K;
    switch (c.DirCode) {
    case kDirCodeLeft: SetVelocity(c, -s, 0.0); break;
    case kDirCodeRight: SetVelocity(c, s, 0.0); break;
    case kDirCodeUp: SetVelocity(c, 0.0, -s); break;
    case kDirCodeDown: SetVelocity(c, 0.0, s); break;
    case kDirUpLeft: SetVelocity(c, -d, -d); break;
    case kDirDownLeft: SetVelocity(c, -d, d); break;
    case kDirUpRight: SetVelocity(c, d, -d); break;
    case kDirDownRight: SetVelocity(c, d, d); break;
    default: break;
    }
}

void AddOffsets(sSpawnContext& c)
{
    // Has to follow the placing, since SetBase overwrites the point, and must run once per layout,
    // or the copy is shifted twice.
    c.BaseX += c.OffsetX;
    c.BaseY += c.OffsetY;
}

// The user's target's frame; the layouts that use it are only run with one.
const cCharaBase& TargetOf(const cCharaBase& user)
{
    // Falling back to the user keeps the reference valid when there is no target.
    return user.m_pTarget ? *user.m_pTarget : user;
}

bool IsAiming(const cEdShot& record)
{
    return record.m_AimTarget != 0;
}

}  // namespace

// Degree 0 points left and the angle turns clockwise on the screen: 90 is up, 180 right and 270
// down. Speed 5 at 90 degrees gives VX 0 and VY -5.
void SetVelocityAt(sSpawnContext& c, double degrees, double speed)
{
    c.VX = -speed * DetCosDeg(degrees);
    c.VY = -speed * DetSinDeg(degrees);
}

void LayoutStraightA(const sStageViews& world, sSpawnContext& c, const cEdShot& record, const cCharaBase& user)
{
    const sFrame u(world.Field, user);
    const int32_t n = record.m_Count;
    const int32_t x = record.m_FormParam[0] * 16;
    const int32_t xh = record.m_FormParam[0] * 8;
    const int32_t w = c.Width;
    const int32_t h = c.Height;
    // Centres the whole row beside the user. Three objects 16 high with a gap parameter of 1 start
    // 2 * 8 + 3 * 8 = 40 dots above the centre; the step of 32 then makes a row 80 dots high.
    const int32_t besideY = TruncToInt(u.Sy) + u.T + (u.H >> 1) - (n - 1) * xh - n * (h >> 1);
    const int32_t besideX = TruncToInt(u.Sx) + u.L + (u.W >> 1) - (n - 1) * xh - n * (w >> 1);
    const sCorners k(u, w, h);
    // How far the first object of a diagonal row is moved back from the corner point: three
    // objects 16 wide with xh 8 give 32K.
    const double alongX = K * (n - 1) * (xh + (w >> 1));
    const double alongY = K * (n - 1) * ((h >> 1) + xh);
    switch (c.DirCode) {
    case kDirCodeLeft:
        SetBase(c, TruncToInt(u.Sx + u.L + 1 - w), besideY);
        SetStep(c, 0, x + h);
        break;
    case kDirCodeRight:
        SetBase(c, TruncToInt(u.Sx + u.R + 1), besideY);
        SetStep(c, 0, x + h);
        break;
    case kDirCodeUp:
        SetBase(c, besideX, TruncToInt(u.Sy) + u.T - h);
        SetStep(c, x + w, 0);
        break;
    case kDirCodeDown:
        SetBase(c, besideX, TruncToInt(u.Sy) + u.B + 1);
        SetStep(c, x + w, 0);
        break;
    case kDirUpLeft:
        // The row runs across the flight: for up-left it starts at the lower left and steps to the
        // upper right. The other diagonals choose their signs in the same way.
        SetBase(c, TruncToInt(k.XL - alongX), TruncToInt(k.YU + alongY));
        SetStep(c, x + w, -(x + h));
        break;
    case kDirDownLeft:
        SetBase(c, TruncToInt(k.XL - alongX), TruncToInt(k.YD - alongY));
        SetStep(c, x + w, x + h);
        break;
    case kDirUpRight:
        SetBase(c, TruncToInt(k.XR - alongX), TruncToInt(k.YU - alongY));
        SetStep(c, x + w, x + h);
        break;
    case kDirDownRight:
        SetBase(c, TruncToInt(k.XR - alongX), TruncToInt(k.YD + alongY));
        SetStep(c, x + w, -(x + h));
        break;
    default:
        break;
    }
    SetCodeVelocity(c);
    AddOffsets(c);
}

void LayoutStraightB(const sStageViews& world, sSpawnContext& c, const cEdShot& record, const cCharaBase& user)
{
    const sFrame u(world.Field, user);
    const int32_t x = record.m_FormParam[0] * 16;
    const int32_t w = c.Width;
    const int32_t h = c.Height;
    // The object's last column falls on the user's first one: with no scroll, L 100 and a width of
    // 16 give 85 to 100. On the right it starts one dot past R.
    const int32_t left = TruncToInt(u.Sx + u.L + 1 - w);
    const int32_t right = TruncToInt(u.Sx) + u.R + 1;
    switch (c.DirCode) {
    case kDirCodeLeft:
    case kDirUpLeft:
    case kDirDownLeft:
        c.BaseX = left;
        break;
    case kDirCodeRight:
    case kDirUpRight:
    case kDirDownRight:
        c.BaseX = right;
        break;
    case kDirCodeUp:
    case kDirCodeDown:
        // Straight up and down name no side, so the row stands on the side the user faces.
        c.BaseX = user.m_bFacing ? right : left;
        break;
    default:
        break;
    }
    // The first object stands level with the user's bottom edge and the others are stacked above
    // it. With no scroll, B 131 and a height of 16 give 116; a gap parameter of 1 puts the next at
    // 84.
    c.BaseY = TruncToInt(u.Sy) + u.B - h + 1;
    SetStep(c, 0, -(x + h));
    SetCodeVelocity(c);
    AddOffsets(c);
}

// Sets the first point alone. Steps and velocity keep what the context already held, so the caller
// has to supply them.
void LayoutSpread(const sStageViews& world, sSpawnContext& c, const cEdShot&, const cCharaBase& user)
{
    const sFrame u(world.Field, user);
    const int32_t w = c.Width;
    const int32_t h = c.Height;
    const int32_t sx = TruncToInt(u.Sx);
    const int32_t sy = TruncToInt(u.Sy);
    const int32_t besideY = sy + u.T + (u.H >> 1) - (h >> 1);
    const int32_t besideX = sx + u.L + (u.W >> 1) - (w >> 1);
    const sCorners k(u, w, h);
    switch (c.DirCode) {
    case kDirCodeLeft: SetBase(c, sx + u.L - w + 1, besideY); break;
    case kDirCodeRight: SetBase(c, sx + u.R + 1, besideY); break;
    case kDirCodeUp: SetBase(c, besideX, sy + u.T - h); break;
    case kDirCodeDown: SetBase(c, besideX, sy + u.B + 1); break;
    case kDirUpLeft: SetBase(c, k.XL, k.YU); break;
    case kDirDownLeft: SetBase(c, k.XL, k.YD); break;
    case kDirUpRight: SetBase(c, k.XR, k.YU); break;
    case kDirDownRight: SetBase(c, k.XR, k.YD); break;
    default: break;
    }
    AddOffsets(c);
}

void LayoutCentre(const sStageViews& world, sSpawnContext& c, const cEdShot&, const cCharaBase& user)
{
    const sFrame u(world.Field, user);
    // Ignores the direction code and centres the object on the user: L 100, W 32, scroll 200 and a
    // width of 16 give 308, before the offset. Steps and velocity are left alone.
    c.BaseX = TruncToInt(u.L + (u.W >> 1) + u.Sx - (c.Width >> 1)) + c.OffsetX;
    c.BaseY = TruncToInt(u.T + (u.H >> 1) + u.Sy - (c.Height >> 1)) + c.OffsetY;
}

namespace {

// A thunder pattern's frame: the target's draw rectangle, one object's size
// and the spacing of its rows (k rows, gap apart, centred on the target).
struct sThunder {
    sFrame t;
    // half is half the distance from the first row to the last: 4 rows 32 apart give 1 * 32 + 16 =
    // 48, and 3 rows give 32. It needs gap, and kHalf needs half, so they must stay declared in
    // this order.
    int32_t w, h, gap, half, kHalf, kGap;
    bool bRows;

    sThunder(const cStageField& field, const sSpawnContext& c, const cEdShot& record, const cCharaBase& user)
        : t(field, TargetOf(user)), w(c.Width), h(c.Height), gap(record.m_FormParam[2] * 16),
          half(((record.m_FormParam[1] - 1) >> 1) * gap + (record.m_FormParam[1] % 2 == 0 ? record.m_FormParam[2] * 8 : 0)),
          kHalf(TruncToInt(K * half)), kGap(TruncToInt(gap * K)), bRows(record.m_FormParam[1] >= 2)
    {
    }

    void Rows(sSpawnContext& c, int32_t rowX, int32_t rowY, int32_t shiftX, int32_t shiftY) const
    {
        // With fewer than two rows the row step keeps its earlier value and the base point stays
        // in line with the target.
        if (bRows) {
            c.RowStepX = rowX;
            c.RowStepY = rowY;
            c.BaseX += shiftX;
            c.BaseY += shiftY;
        }
    }
};

// Along an axis: from the screen border behind the flight, in the target's
// row or column.
void ThunderStraight(sSpawnContext& c, const sThunder& th)
{
    const sFrame& t = th.t;
    const int32_t targetRow = TruncToInt(t.Sy) + t.T + (t.H >> 1) - (th.h >> 1);
    const int32_t targetColumn = TruncToInt(t.Sx) + t.L + (t.W >> 1) - (th.w >> 1);
    switch (c.DirCode) {
    case kDirCodeLeft:
        // Starts just inside the right border and steps left by one object width, so the objects
        // join edge to edge.
        SetBase(c, TruncToInt(t.Sx + kViewWidth - th.w), targetRow);
        SetStep(c, -th.w, 0);
        // Rows lie across the flight; the first is moved back by half their span, which leaves the
        // target in the middle.
        th.Rows(c, 0, th.gap, 0, -th.half);
        break;
    case kDirCodeRight:
        SetBase(c, TruncToInt(t.Sx), targetRow);
        SetStep(c, th.w, 0);
        th.Rows(c, 0, th.gap, 0, -th.half);
        break;
    case kDirCodeUp:
        SetBase(c, targetColumn, TruncToInt(t.Sy + kViewHeight - th.h));
        SetStep(c, 0, -th.h);
        th.Rows(c, th.gap, 0, -th.half, 0);
        break;
    case kDirCodeDown:
        SetBase(c, targetColumn, TruncToInt(t.Sy));
        SetStep(c, 0, th.h);
        th.Rows(c, th.gap, 0, -th.half, 0);
        break;
    default:
        break;
    }
}

// A point of the play field, in dots.
struct sPointD {
    double X;
    double Y;
};

// Where the 45-degree line through the target's centre, followed back from
// the flight, meets the screen border: across (g) or along (hd).
void ThunderEntry(sSpawnContext& c, double g, double hd, const sPointD& nearPoint, const sPointD& farPoint)
{
    // The smaller distance is the border the line meets first: with g 140 and hd 180 it is the
    // side border, 140 dots above or below the target's centre. When both are equal the line runs
    // through the screen corner.
    const sPointD& p = g < hd ? nearPoint : farPoint;
    SetBase(c, TruncToInt(p.X), TruncToInt(p.Y));
}

void ThunderDiagonal(sSpawnContext& c, const sThunder& th)
{
    const sFrame& t = th.t;
    const int32_t w = th.w;
    const int32_t h = th.h;
    // The centre is taken on the screen, without the scroll, because the distances to the borders
    // are measured there; the scroll is added in the points below.
    const double cx = t.L + (t.W >> 1);
    const double cy = t.T + (t.H >> 1);
    switch (c.DirCode) {
    case kDirUpLeft: {
        // A flight to the upper left comes from the lower right, so the distances are those to the
        // right and bottom borders. Each case measures to the two borders behind its own flight.
        const double g = kViewWidth - cx;
        const double hd = kViewHeight - cy;
        ThunderEntry(c, g, hd, {t.Sx + kViewWidth - w, t.Sy + cy + g - h}, {t.Sx + cx + hd - w, t.Sy + kViewHeight - h});
        SetStep(c, TruncToInt(-w * K), TruncToInt(-h * K));
        // The rows step to the upper right, across this flight, from a start moved to the lower
        // left. Down-right shares these signs; the other two diagonals use the opposite slope.
        th.Rows(c, th.kGap, -th.kGap, -th.kHalf, th.kHalf);
        break;
    }
    case kDirDownLeft: {
        const double g = kViewWidth - cx;
        const double hd = cy;
        ThunderEntry(c, g, hd, {t.Sx + kViewWidth - w, t.Sy + cy - g}, {t.Sx + cx + hd - w, t.Sy});
        SetStep(c, TruncToInt(-w * K), TruncToInt(h * K));
        th.Rows(c, th.kGap, th.kGap, -th.kHalf, -th.kHalf);
        break;
    }
    case kDirUpRight: {
        const double g = cx;
        const double hd = kViewHeight - cy;
        // g equals cx here, so the second point lies hd dots to the left of the target's centre,
        // on the bottom border.
        ThunderEntry(c, g, hd, {t.Sx, t.Sy + cy + g - h}, {t.Sx + g - hd, t.Sy + kViewHeight - h});
        SetStep(c, TruncToInt(w * K), TruncToInt(-h * K));
        th.Rows(c, th.kGap, th.kGap, -th.kHalf, -th.kHalf);
        break;
    }
    case kDirDownRight: {
        const double g = cx;
        const double hd = cy;
        ThunderEntry(c, g, hd, {t.Sx, t.Sy + cy - g}, {t.Sx + g - hd, t.Sy});
        SetStep(c, TruncToInt(w * K), TruncToInt(h * K));
        th.Rows(c, th.kGap, -th.kGap, -th.kHalf, th.kHalf);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void LayoutThunder(const sStageViews& world, sSpawnContext& c, const cEdShot& record, const cCharaBase& user)
{
    const sThunder th(world.Field, c, record, user);
    // Both calls are made for every code, but each switch passes over the codes of the other, so
    // the base is set at most once.
    ThunderStraight(c, th);
    ThunderDiagonal(c, th);
    SetCodeVelocity(c);
    AddOffsets(c);
}

void LayoutThunderAngled(const sStageViews& world, sSpawnContext& c, const cEdShot& record, const cCharaBase& user)
{
    LayoutThunder(world, c, record, user);
    // Replaces the velocity set from the direction code; the objects stay where that code placed
    // them.
    SetVelocityAt(c, DirCodeAngle(c.DirCode) + c.Angle, c.Speed);
}

void LayoutStraightBAngled(const sStageViews& world, sSpawnContext& c, const cEdShot& record, cCharaBase& user)
{
    LayoutStraightB(world, c, record, user);
    // LayoutStraightB has already added the offsets, so the aim is taken from the first object's
    // real centre. The whole row then flies at this one angle.
    const int32_t a = IsAiming(record)
                          ? TargetAngle(world, c.BaseX + (c.Width >> 1), c.BaseY + (c.Height >> 1), user, record, c)
                          : DirCodeAngle(c.DirCode);
    SetVelocityAt(c, static_cast<double>(a) + c.Angle, c.Speed);
}

void LayoutSpreadAngled(const sStageViews& world, sSpawnContext& c, const cEdShot& record, cCharaBase& user)
{
    // Without placing by angle this is the plain spread, and like it sets no velocity.
    if (!record.m_PosByAngle) {
        LayoutSpread(world, c, record, user);
        return;
    }
    const sFrame u(world.Field, user);
    // Nothing is placed yet, so the aim starts from the user's centre with the copy's offsets
    // added by hand.
    int32_t a = IsAiming(record) ? TargetAngle(world, u.Cx + c.OffsetX, u.Cy + c.OffsetY, user, record, c)
                                 : DirCodeAngle(c.DirCode);
    a += c.Angle;
    PlaceByAngle(world.Field, c, user, a);
    AddOffsets(c);
}

void LayoutStraightAAngled(const sStageViews& world, sSpawnContext& c, const cEdShot& record, cCharaBase& user)
{
    // In this mode the row stays as the direction code lays it out, and only the velocity is
    // turned.
    if (!record.m_PosByAngle) {
        LayoutStraightA(world, c, record, user);
        const int32_t a = IsAiming(record)
                              ? TargetAngle(world, c.BaseX + (c.Width >> 1), c.BaseY + (c.Height >> 1), user, record, c)
                              : DirCodeAngle(c.DirCode);
        SetVelocityAt(c, static_cast<double>(a) + c.Angle, c.Speed);
        return;
    }
    const sFrame u(world.Field, user);
    const bool bAim = IsAiming(record);
    int32_t a = (bAim ? TargetAngle(world, u.Cx + c.OffsetX, u.Cy + c.OffsetY, user, record, c) : DirCodeAngle(c.DirCode)) +
                c.Angle;
    PlaceByAngle(world.Field, c, user, a);
    if (bAim) {
        // The first angle only served to place the object around the user. The aim is taken again
        // from the object's own centre, adding the offsets by hand because AddOffsets runs last,
        // and this second angle sets both row and velocity.
        a = TargetAngle(world, c.BaseX + (c.Width >> 1) + c.OffsetX, c.BaseY + (c.Height >> 1) + c.OffsetY, user, record,
                        c) +
            c.Angle;
    }
    // The row across the flight, centred on the placed point.
    const int32_t n = record.m_Count;
    const int32_t x = record.m_FormParam[0] * 16;
    const int32_t xh = record.m_FormParam[0] * 8;
    // The flight goes along (-cs, -sn), so a step along (sn, -cs) lies at a right angle to it when
    // the objects are square.
    const double sn = DetSinDeg(a);
    const double cs = DetCosDeg(a);
    // Half the row's length: at 90 degrees, three objects 16 wide with xh 8 give 24 - 8 = 16 per
    // half step, times 2, so 32 back, followed by steps of 32.
    const double spanX = sn * ((c.Width >> 1) + xh) * (n - 1);
    const double spanY = cs * ((c.Height >> 1) + xh) * (n - 1);
    // The sign turns the starting shift and the step together, so it decides from which end the
    // row is filled, not where it lies.
    const double sign = (sn >= 0.0) == (cs >= 0.0) ? 1.0 : -1.0;
    c.BaseX = TruncToInt(c.BaseX - sign * spanX);
    c.StepX = TruncToInt(sign * sn * (x + c.Width));
    c.BaseY = TruncToInt(c.BaseY + sign * spanY);
    c.StepY = TruncToInt(-sign * cs * (x + c.Height));
    AddOffsets(c);
    SetVelocityAt(c, a, c.Speed);
}

void PlaceByAngle(cStageField& field, sSpawnContext& c, const cCharaBase& user, double degrees)
{
    const sFrame u(field, user);
    const int32_t w = c.Width;
    const int32_t h = c.Height;
    // Half the user plus half the object, scaled by K, for the height here and the width below: a
    // user of 32 and an object of 16 give 24K.
    const double r = K * (u.B + (h >> 1) - u.T - (u.H >> 1) + 1);
    const double t = K * ((w >> 1) + u.R - u.L - (u.W >> 1) + 1);
    // The turn of 225 degrees matches SetVelocityAt. With r and t both 24K, 0 degrees puts the
    // object about 34K to the left at the same height, and 90 degrees puts it straight above.
    const double phi = degrees + 225.0;
    const double sn = DetSinDeg(phi);
    const double cs = DetCosDeg(phi);
    // Goes from the object's centre back to its corner. The copy's offsets are not included; the
    // callers add them.
    c.BaseX = TruncToInt(u.L + (u.W >> 1) + u.Sx + (r * sn + t * cs) - (w >> 1));
    c.BaseY = TruncToInt(u.T + (u.H >> 1) + u.Sy + (t * sn - r * cs) - (h >> 1));
}
