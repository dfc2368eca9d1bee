// Executors of the movement commands (kinds 2 to 8). A movement does not
// move the character: each sub-step it adds a velocity to the character's
// velocity of the sub-step (or, with inertia, accelerates the second
// velocity); the character's own move then applies gravity and blocks.

#include <cmath>

#include "data/records/EdCommand.h"
#include "game/actors/Aiming.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/actors/DetMath.h"
#include "game/actors/Lookups.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageRun.h"
#include "game/field/StageField.h"

namespace {

enum : int32_t { kFaceKeep = 0, kFaceLeft = 1, kFaceRight = 2 };
constexpr uint8_t kLineByTarget = 1;
enum : uint8_t { kTargetFromPlace = 0, kTargetRelative = 1, kTargetAbsolute = 2, kTargetScreen = 3 };

// A movement whose command carries no movement record moves with these.
const cEdMove& MoveOf(const cCmdRun& cmd)
{
    // One shared default record, so callers need no null test.
    static const cEdMove s_None;
    const cEdMove* pMove = cmd.Command().GetMove();
    return pMove ? *pMove : s_None;
}

bool HasGravity(const cCharaBase& chara)
{
    // Characters with gravity are the walkers below: most commands drive them along X and leave
    // the vertical motion to gravity.
    return chara.m_bNoGravity == 0;
}

bool DirFixed(const cCharaBase& chara)
{
    return chara.m_Chara.m_FixDir != 0;
}

double CentreX(const cActor& actor)
{
    // A screen position; TargetDelta adds the scroll to get a stage position.
    return actor.m_DrawRect.Left + (actor.m_DrawW >> 1);
}

double CentreY(const cActor& actor)
{
    return actor.m_DrawRect.Top + (actor.m_DrawH >> 1);
}

bool MoverSync(const cCharaBase& chara)
{
    return chara.m_KindValues[kKindScrollSync] != 0;
}

// The velocity of one sub-step and the facing it asks for. The defaults mean no motion and no
// turn.
struct sVelocity {
    double VX = 0.0;
    double VY = 0.0;
    int32_t Facing = kFaceKeep;
};

void SetFacingResult(const cCharaBase& chara, sVelocity& v, int32_t result)
{
    // A character with a fixed direction keeps kFaceKeep, so the velocity does not turn it.
    if (!DirFixed(chara)) {
        v.Facing = result;
    }
}

// Kept in the command so that later steps can repeat the velocity through ApplyStored without
// aiming again.
void StoreVelocity(cCmdRun& cmd, const sVelocity& v)
{
    cmd.m_Work.VX = v.VX;
    cmd.m_Work.VY = v.VY;
    cmd.m_Work.FacingResult = v.Facing;
}

// x and y signs and the facing result of each direction code 2 to 11
// (codes 4 and 5 are no directions).
struct sDirRow {
    // BaseAngle runs clockwise on the screen from left: 0 left, 90 up, 180 right, 270 down. The
    // velocities are therefore minus cosine and minus sine.
    int32_t Sx, Sy, Facing;
    double BaseAngle;
};

bool DirectionRow(int32_t code, sDirRow& row)
{
    static const sDirRow rows[10] = {
        {-1, 0, kFaceLeft, 0.0},     // 2 left
        {1, 0, kFaceRight, 180.0},   // 3 right
        {0, 0, kFaceKeep, 0.0},      // 4
        {0, 0, kFaceKeep, 0.0},      // 5
        {0, -1, kFaceKeep, 90.0},    // 6 up
        {0, 1, kFaceKeep, 270.0},    // 7 down
        {-1, -1, kFaceLeft, 45.0},   // 8 up-left
        {-1, 1, kFaceLeft, 315.0},   // 9 down-left
        {1, -1, kFaceRight, 135.0},  // 10 up-right
        {1, 1, kFaceRight, 225.0},   // 11 down-right
    };
    // The row is left untouched on failure, so callers must test the result before using it.
    if (code < 2 || code > 11 || code == 4 || code == 5) {
        return false;
    }
    row = rows[code - 2];
    return true;
}

sVelocity DirectionVelocity(const sStageViews& world, const cCharaBase& chara, double s, int32_t choice)
{
    sVelocity v;
    sDirRow row;
    if (!DirectionRow(chara.ResolveDirection(world.Run, choice), row)) {
        return v;
    }
    // Diagonals scale both axes by kHalfDiagonal. A walker sent up-right loses the vertical part
    // but still gets the scaled horizontal one.
    const double k = (row.Sx != 0 && row.Sy != 0) ? kHalfDiagonal : 1.0;
    v.VX = row.Sx * s * k;
    if (!HasGravity(chara)) {
        v.VY = row.Sy * s * k;
    }
    SetFacingResult(chara, v, row.Facing);
    return v;
}

sVelocity AngleVelocity(const sStageViews& world, const cCharaBase& chara, double s, int32_t choice, int32_t angle)
{
    sVelocity v;
    sDirRow row;
    // Without a usable direction the angle counts from 0, which is left.
    double base = 0.0;
    if (DirectionRow(chara.ResolveDirection(world.Run, choice), row)) {
        base = row.BaseAngle;
        SetFacingResult(chara, v, row.Facing);
    }
    // Right (180) with angle 30 gives 210 degrees: at speed 10 about 8.66 to the right and 5 down.
    // The facing still comes from the direction, not from the turned angle.
    const double theta = base + static_cast<int16_t>(angle);
    v.VX = -s * DetCosDeg(theta);
    if (!HasGravity(chara)) {
        v.VY = -s * DetSinDeg(theta);
    }
    return v;
}

double TargetDelta(uint8_t type, int32_t offset, double place, double centre, const cScrollAxis& axis)
{
    // The centre is a screen position, so centre plus scroll is the character's place on the
    // stage; the result is the signed distance to the target on this axis.
    const double scroll = axis.m_Position;
    switch (type) {
    case kTargetFromPlace:
        return (offset + place) - (centre + scroll);
    case kTargetRelative:
        return offset;
    case kTargetAbsolute:
        // Skips the margin cells of the field and adds 16 to reach the middle of a 32-dot cell.
        return (axis.m_Margin * 32 + offset + 16) - (centre + scroll);
    case kTargetScreen:
        // The scroll cancels out: offset 100 with the centre at 50 gives 66 wherever the view is.
        return (offset + scroll + 16) - (centre + scroll);
    default:
        return 0.0;
    }
}

sVelocity TargetVelocity(cStageField& field, const cCharaBase& chara, cCmdRun& cmd)
{
    const cEdMove& move = MoveOf(cmd);
    const double s = cmd.m_Speed;
    // An axis without a target counts as distance 0, so the path runs straight along the other
    // one.
    const double dx = move.m_UseTargetX ? TargetDelta(move.m_TargetType, cmd.m_OffsetX, chara.m_PlaceX,
                                                      CentreX(chara), field.m_ScrollX)
                                        : 0.0;
    const double dy = move.m_UseTargetY ? TargetDelta(move.m_TargetType, cmd.m_OffsetY, chara.m_PlaceY,
                                                      CentreY(chara), field.m_ScrollY)
                                        : 0.0;
    const double d = std::sqrt(dx * dx + dy * dy);
    sVelocity v;
    // A character already on its target keeps velocity 0; dividing by the distance would fail.
    if (d != 0.0) {
        // The full distance is divided by even when one axis is locked, so the other axis keeps
        // just its share of the speed.
        v.VX = move.m_NoMoveX ? 0.0 : s * dx / d;
        v.VY = move.m_NoMoveY ? 0.0 : s * dy / d;
    }
    // The small tolerance stops rounding noise around zero from turning the character.
    SetFacingResult(chara, v, v.VX < -1e-8 ? kFaceLeft : (v.VX > 1e-8 ? kFaceRight : kFaceKeep));
    if (move.m_StopAtTarget && s != 0.0) {
        // Cuts the command to the steps the distance needs. With dx 30, dy 40 and speed 5 the
        // distance is 50, the velocity is 3 and 4, and 10 steps remain, this one included. A
        // distance shorter than one step gives 0, and cCmdRun::Step then ends the command after
        // this step.
        cmd.m_Remaining = TruncToInt(std::fabs(d) / std::fabs(s));
    }
    return v;
}

// One axis of inertia: the second velocity accelerated toward the given one.
void Accelerate(cStageField& field, double& second, int32_t& friction, double given, double turn, double top)
{
    // Opposite means pushing against the present motion. A given velocity of 0 does not count, so
    // it takes the friction branch below.
    const bool bOpposite = (second < 0.0 && given > 0.0) || (second > 0.0 && given < 0.0);
    double acceleration = PerSecondToStep(field, given);
    if (bOpposite) {
        // The turn factor acts while braking: at -3 with a step of 0.5 and factor 2, the velocity
        // becomes -2.
        acceleration *= turn;
    } else {
        friction = 0;
    }
    second += acceleration;
    // Also pulls in a second velocity that was already beyond the limit.
    if (second > top) {
        second = top;
    } else if (second < -top) {
        second = -top;
    }
}

// A step's velocity (and the facing it asks for) given to the character as
// the command moves it: straight, or as inertia.
void ApplyMove(cStageField& field, cCharaBase& chara, const sVelocity& v, const cCmdRun& cmd, bool bForceFacing)
{
    const double vx = v.VX;
    const double vy = v.VY;
    const int32_t facing = v.Facing;
    const cEdMove& move = MoveOf(cmd);
    // bForceFacing overrides a fixed direction, but the command's own m_KeepFacing overrides both.
    if ((!DirFixed(chara) || bForceFacing) && !move.m_KeepFacing) {
        if (facing == kFaceLeft) {
            chara.m_bFacing = 0;
        } else if (facing == kFaceRight) {
            chara.m_bFacing = 1;
        }
    }
    if (!move.m_Inertia) {
        // Added, not assigned, so several movements in one sub-step combine.
        chara.m_VX += vx;
        chara.m_VY += vy;
    } else {
        // The limit holds per axis, so a diagonal can be faster than m_InertiaMax: 3 on both axes
        // is about 4.24 along the path.
        Accelerate(field, chara.m_VX2, chara.m_KindValues[kKindFrictionX], vx, move.m_TurnFactor, cmd.m_InertiaMax);
        Accelerate(field, chara.m_VY2, chara.m_KindValues[kKindFrictionY], vy, move.m_TurnFactor, cmd.m_InertiaMax);
    }
    if (!move.m_NoMoveAnime) {
        chara.m_bCmdMoved = 1;
        chara.m_Anime.SetAnime(HasGravity(chara) ? 1 : 3, true);
    }
}

void ApplyStored(const sStageViews& world, cCharaBase& chara, const cCmdRun& cmd, bool bForceFacing)
{
    ApplyMove(world.Field, chara, {cmd.m_Work.VX, cmd.m_Work.VY, cmd.m_Work.FacingResult}, cmd, bForceFacing);
}

// The velocity toward a screen point on the axes the command moves on.
void HomingVelocity(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd, const sApproach& to)
{
    // Picks the approach by the axes left free, so a locked axis does not enter the aim.
    const cEdMove& move = MoveOf(cmd);
    if (!move.m_NoMoveX && !move.m_NoMoveY) {
        ApproachPoint(world, chara, cmd, to);
    } else if (!move.m_NoMoveX) {
        ApproachX(world, chara, cmd, to);
    } else if (!move.m_NoMoveY) {
        ApproachY(world, chara, cmd, to);
    } else {
        // Without this, a velocity stored earlier would be applied again although both axes are
        // locked.
        StoreVelocity(cmd, sVelocity());
    }
}

bool TargetUsable(const cCharaBase& chara)
{
    return chara.m_pTarget && !chara.m_pTarget->m_bDead;
}

// The bump of a walker into a block character: turn and give back what the
// other moved since.
void BumpTurn(cStageCast& cast, cCharaBase& chara, sVelocity& v)
{
    // The facing read here is still the old one; ApplyMove turns the character afterwards. The
    // bump therefore reverses both facing and velocity in the same step.
    v.Facing = chara.m_bFacing ? kFaceLeft : kFaceRight;
    v.VX = -v.VX;
    const cCharaBase* pOther = cast.FindCharaById(chara.m_BumpedId);
    // If the other character is gone there is no shift to make up for, so the plain turn stands.
    if (!pOther) {
        chara.m_bBumped = 0;
        return;
    }
    const double m = pOther->m_X - chara.m_Bump.X;
    const bool bRight = chara.m_bFacing != 0;
    // m is how far the other has moved since the bump was recorded. Facing right at speed 2, VX is
    // now -2: an m of -3, towards the walker, counts double and gives -8, while an m of 3 gives 1.
    v.VX = ((bRight && m < 0.0) || (!bRight && m > 0.0)) ? 2.0 * m + v.VX : m + v.VX;
    // Cleared so that one bump causes one turn.
    chara.m_bBumped = 0;
}

void LedgeTurn(cStageField& field, cCharaBase& chara, sVelocity& v)
{
    // Finds the cell row just under the feet: a bottom of 95 gives 96 and row 3, a bottom of 94
    // gives 95 and row 2.
    int32_t row = TruncToInt(chara.m_Bottom + 1.1) >> 5;
    const int32_t lastRow = field.m_Blocks.m_Height - 1;
    // Below the field the last row is used, which keeps the cell index inside the grid.
    if (row > lastRow) {
        row = lastRow;
    }
    const int32_t base = row << field.m_Blocks.m_Shift;
    const bool bLeft = field.HitKind(base + chara.m_CellL, chara.m_Faction) != 0;
    const bool bRight = field.HitKind(base + chara.m_CellR, chara.m_Faction) != 0;
    // Ground under just one side means a ledge, and the character turns towards the ground. With
    // ground under both sides or neither it keeps its facing.
    if (bLeft && !bRight) {
        v.Facing = kFaceLeft;
    } else if (!bLeft && bRight) {
        v.Facing = kFaceRight;
    }
}

sVelocity GroundTurnVelocity(const sStageViews& world, cCharaBase& chara, const cCmdRun& cmd)
{
    sVelocity v;
    // Taken from the facing before any turn, so a ledge turn changes the walking direction from
    // the next step on.
    v.VX = chara.FacingSign() * cmd.m_Speed;
    // A bump takes precedence, and the ledge is not looked at in that step.
    if (chara.m_bBumped) {
        BumpTurn(world.Cast, chara, v);
    } else {
        LedgeTurn(world.Field, chara, v);
    }
    return v;
}

// Where the charge is aimed: the velocity toward the target's aim point.
void AimCharge(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd, cCharaBase& target)
{
    // A character without gravity aims on both axes at the target point. A walker aims along X, or
    // stands still when X is locked.
    if (!HasGravity(chara)) {
        double x = 0.0;
        double y = 0.0;
        MoveTargetPoint(target, x, y, cmd);
        HomingVelocity(world, chara, cmd, {&target, x, y, MoverSync(chara), true});
    } else if (MoveOf(cmd).m_NoMoveX) {
        cmd.m_Work.VX = 0.0;
        cmd.m_Work.VY = 0.0;
    } else {
        sAimRequest r;
        r.pTarget = &target;
        r.X0 = CentreX(chara);
        r.X1 = CentreX(target) + cmd.m_OffsetX;
        r.Speed = cmd.m_Speed;
        r.bMoverSync = MoverSync(chara);
        r.bNoFlee = false;
        sAimResult out;
        ApproachXVector(world, out, r);
        cmd.m_Work.VX = out.VX;
        cmd.m_Work.VY = 0.0;  // a walker's charge keeps its own fall
        cmd.m_Work.FacingResult = out.Dir;
    }
    if (cmd.m_Angle != 0) {
        // Turns the aimed velocity back into an angle of the direction table's kind, adds the
        // command's angle in whole degrees and rebuilds it at m_Speed. A charge straight up is 90;
        // with angle 90 it becomes 180, straight right.
        const double theta0 = DetAtan2(-cmd.m_Work.VY, -cmd.m_Work.VX) * 180.0 / kPi;
        const double theta = static_cast<int16_t>(TruncToInt(theta0) + cmd.m_Angle);
        cmd.m_Work.VX = -cmd.m_Speed * DetCosDeg(theta);
        if (!HasGravity(chara)) {
            cmd.m_Work.VY = -cmd.m_Speed * DetSinDeg(theta);
        }
    }
}

// One homing aim (x only for a walker).
void AimHoming(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd, const sApproach& to)
{
    // A walker homes along X only, so the other locks are not consulted here.
    if (HasGravity(chara)) {
        ApproachX(world, chara, cmd, to);
    } else {
        HomingVelocity(world, chara, cmd, to);
    }
}

void HomingPoint(const cCharaBase& chara, const cCmdRun& cmd, const cCharaBase& target, double& x, double& y)
{
    if (HasGravity(chara)) {
        x = CentreX(target) + cmd.m_OffsetX;
        // ApproachX is what a walker uses, so its Y is a mere placeholder.
        y = 0.0;
    } else {
        MoveTargetPoint(target, x, y, cmd);
    }
}

// The ways a character is to move to get back into view; a diagonal sets two of them.
struct sAvoidFlags {
    bool Left = false, Right = false, Up = false, Down = false;
};

sAvoidFlags AvoidFlags(const cCharaBase& chara, int32_t choice)
{
    sAvoidFlags f;
    const bool bRight = chara.m_bFacing != 0;
    switch (choice) {
    case kDirFront: (bRight ? f.Right : f.Left) = true; break;
    case kDirBack: (bRight ? f.Left : f.Right) = true; break;
    // Front and back on the vertical axis follow the facing as in ResolveDirection: facing right,
    // front is down.
    case kDirFrontY: (bRight ? f.Down : f.Up) = true; break;
    case kDirBackY: (bRight ? f.Up : f.Down) = true; break;
    case kDirCodeLeft: f.Left = true; break;
    case kDirCodeRight: f.Right = true; break;
    case kDirCodeUp: f.Up = true; break;
    case kDirCodeDown: f.Down = true; break;
    case kDirUpLeft: f.Left = f.Up = true; break;
    case kDirDownLeft: f.Left = f.Down = true; break;
    case kDirUpRight: f.Right = f.Up = true; break;
    case kDirDownRight: f.Right = f.Down = true; break;
    // Other choices, input directions included, set no flag, and the character does not avoid.
    default: break;
    }
    return f;
}

// What one axis of the avoidance looks at: the ways the character avoids
// (toward lower or higher coordinates), its drawn edges on the axis, and
// the far edge's limit on the screen.
struct sAvoidAxis {
    bool bLow;
    bool bHigh;
    double LowEdge;
    double HighEdge;
    int32_t FarLimit;
};

// One axis of a scrolling screen: away from the far edge (lower flag) or the
// near one (higher flag) while the view can still move that way.
double AvoidScrolling(const sAvoidAxis& a, const cScrollAxis& axis, int32_t maxPos, double s)
{
    const bool bLow = a.bLow;
    const bool bHigh = a.bHigh;
    const double lowEdge = a.LowEdge;
    const double highEdge = a.HighEdge;
    const int32_t farLimit = a.FarLimit;
    const double vs = axis.m_Velocity;
    const double pos = axis.m_Position;
    // With scroll velocity 2 and limit 608, a low edge beyond 605 triggers. The position tests
    // need the view to be off its start and still within its end.
    if (bLow && (farLimit - std::fabs(vs + 1.0)) < lowEdge && 0.0 < pos && vs + pos <= maxPos) {
        // The scroll velocity is part of the result, so speed 3 against a scroll of 2 gives -1
        // here and 5 in the other case.
        return vs - s;
    }
    // Tested second, so the lower direction wins if both would apply.
    if (bHigh && (std::fabs(vs + 1.0) + 32.0) > highEdge && vs + pos > 0.0 && maxPos > pos) {
        return vs + s;
    }
    return 0.0;
}

sVelocity AvoidOffscreenVelocity(cStageField& field, const cCharaBase& chara, const cCmdRun& cmd)
{
    const sAvoidFlags f = AvoidFlags(chara, cmd.m_MoveDir);
    const double s = cmd.m_Speed;
    const sIntRect& r = chara.m_DrawRect;
    sVelocity v;
    // With the horizontal scroll at rest or at its edge, both axes use fixed screen limits and the
    // plain speed; otherwise both follow the scroll.
    if (field.m_ScrollX.m_Velocity == 0.0 || field.m_ScrollX.m_bAtEdge) {
        if (f.Left && r.Left > 608) {
            v.VX = -s;
        } else if (f.Right && r.Right < 32) {
            v.VX = s;
        }
        if (f.Up && r.Top > 448) {
            v.VY = -s;
        } else if (f.Down && r.Bottom < 32) {
            v.VY = s;
        }
        return v;
    }
    // The furthest position the view can scroll to.
    const int32_t maxX = field.m_ScrollX.AreaSize() - kViewWidth;
    const int32_t maxY = field.m_ScrollY.AreaSize() - kViewHeight;
    v.VX = AvoidScrolling({f.Left, f.Right, static_cast<double>(r.Left), static_cast<double>(r.Right), 608},
                          field.m_ScrollX, maxX, s);
    v.VY = AvoidScrolling({f.Up, f.Down, static_cast<double>(r.Top), static_cast<double>(r.Bottom), 448},
                          field.m_ScrollY, maxY, s);
    return v;
}

}  // namespace

int MoveLine(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    sCmdWork& w = cmd.m_Work;
    // The direction is chosen once, in the first step, and then repeated, so a later change of
    // facing or input does not bend the line. cCmdRun::Reset clears the flag and lets a restarted
    // command aim again.
    if (!w.bStarted) {
        w.bStarted = 1;
        sVelocity v;
        if (MoveOf(cmd).m_DirMode == kLineByTarget) {
            v = TargetVelocity(world.Field, chara, cmd);
        } else if (cmd.m_Angle != 0) {
            v = AngleVelocity(world, chara, cmd.m_Speed, cmd.m_MoveDir, cmd.m_Angle);
        } else {
            v = DirectionVelocity(world, chara, cmd.m_Speed, cmd.m_MoveDir);
        }
        StoreVelocity(cmd, v);
    } else {
        // From the second step on a walker has no vertical part, which also covers a character
        // that gains gravity while the command runs.
        if (HasGravity(chara)) {
            w.VY = 0.0;
        }
        // Compares with the facing at the end of the previous step, so a fixed-direction character
        // that something else has turned reverses its course.
        if (MoveOf(cmd).m_ReverseOnTurn && DirFixed(chara) && chara.m_bFacing != w.LastFacing) {
            w.VX = -w.VX;
            w.VY = -w.VY;
        }
    }
    ApplyStored(world, chara, cmd, false);
    w.LastFacing = chara.m_bFacing;
    return 0;
}

int MoveGroundTurn(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    if (!HasGravity(chara)) {
        return 0;
    }
    sVelocity v;
    // While knocked back the character walks on without turning, and a recorded bump stays pending
    // until the knock is over.
    if (chara.m_KnockX != 0.0 || chara.m_KnockY != 0.0) {
        v.VX = chara.FacingSign() * cmd.m_Speed;
    } else {
        v = GroundTurnVelocity(world, chara, cmd);
    }
    // The facing is forced because turning is the point of this movement, even for a character
    // with a fixed direction.
    ApplyMove(world.Field, chara, v, cmd, true);
    return 0;
}

int MoveCircle(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    if (cmd.m_Radius == 0) {
        return 0;
    }
    sCmdWork& w = cmd.m_Work;
    if (!w.bStarted) {
        w.bStarted = 1;
        // Both axes start at the same phase; the quarter turn between them comes from the offsets
        // passed below.
        w.PhaseX = w.PhaseY = cmd.m_StartAngle;
    }
    const bool bRight = chara.m_bFacing != 0;
    bool bClockwise = false;
    switch (cmd.m_MoveDir) {
    // Choice 0 is clockwise whichever way the character faces; 2 is so when facing left and 3 when
    // facing right. The rest go the other way round.
    case 0: bClockwise = true; break;
    case 2: bClockwise = !bRight; break;
    case 3: bClockwise = bRight; break;
    default: break;
    }
    const cEdMove& move = MoveOf(cmd);
    const double s = cmd.m_Speed;
    const double step = world.Field.m_Values.F * s;
    double vx = 0.0;
    double vy = 0.0;
    if (!move.m_NoMoveX) {
        vx = -SineVelocity(world.Field, cmd.m_Radius, 1.0, w.PhaseX, step, 0.0) * s;
    }
    if (!move.m_NoMoveY && !HasGravity(chara)) {
        // X uses offset 0 and Y 90 or 270; the half turn between those two reverses the sense of
        // rotation. A walker merely swings along X.
        vy = -SineVelocity(world.Field, cmd.m_Radius, 1.0, w.PhaseY, step, bClockwise ? 270.0 : 90.0) * s;
    }
    ApplyMove(world.Field, chara, {vx, vy, kFaceKeep}, cmd, false);
    return 0;
}

int MoveCharge(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    sCmdWork& w = cmd.m_Work;
    if (!w.bStarted) {
        w.bStarted = 1;
        // bStarted is already set, so a charge that begins without a target does not look for one
        // later; the stored zero velocity serves its remaining steps.
        if (!TargetUsable(chara)) {
            StoreVelocity(cmd, sVelocity());
            return 0;
        }
        AimCharge(world, chara, cmd, *chara.m_pTarget);
    } else if (HasGravity(chara)) {
        // The aim is not repeated after the first step, so just the vertical part has to be
        // dropped for a walker.
        w.VY = 0.0;
    }
    ApplyStored(world, chara, cmd, false);
    return 0;
}

int MoveHoming(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // Tested in each step, so homing pauses, with StepCount held, while there is no living target.
    if (!TargetUsable(chara)) {
        return 0;
    }
    const bool bWalker = HasGravity(chara);
    if (bWalker && MoveOf(cmd).m_NoMoveX) {
        return 0;
    }
    cCharaBase& target = *chara.m_pTarget;
    sCmdWork& w = cmd.m_Work;
    // m_Radius serves here as a delay in steps.
    const int32_t lag = cmd.m_Radius;
    // Without a delay the aim follows the target in each step.
    if (lag <= 0) {
        double x = 0.0;
        double y = 0.0;
        HomingPoint(chara, cmd, target, x, y);
        // The delayed aim: with a delay of 10, step 0 aims at the target's present point, step 10
        // at the point noted in step 0 and step 20 at the one noted in step 10. The steps between
        // repeat the stored velocity.
        AimHoming(world, chara, cmd, {&target, x, y, MoverSync(chara), true});
    } else if (w.StepCount == 0 || w.StepCount % lag == 0) {
        if (w.StepCount == 0) {
            // cCmdRun::Reset does not empty this list, so points from an earlier run are dropped
            // here.
            cmd.m_Objects.clear();
            sAimPoint p;
            HomingPoint(chara, cmd, target, p.X, p.Y);
            cmd.m_Objects.push_back(p);
        }
        const sAimPoint aim = cmd.m_Objects.empty() ? sAimPoint() : cmd.m_Objects.front();
        AimHoming(world, chara, cmd, {&target, aim.X, aim.Y, MoverSync(chara), true});
        sAimPoint next;
        // Noted after aiming, so it is used one delay later.
        HomingPoint(chara, cmd, target, next.X, next.Y);
        cmd.m_Objects.clear();
        cmd.m_Objects.push_back(next);
    }
    if (bWalker) {
        w.VY = 0.0;
    }
    ApplyStored(world, chara, cmd, false);
    ++w.StepCount;
    return 0;
}

int MoveAvoidOffscreen(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // Worked out afresh in each step, so the push ends as soon as the character is clear of the
    // edge.
    sVelocity v = AvoidOffscreenVelocity(world.Field, chara, cmd);
    if (HasGravity(chara)) {
        v.VY = 0.0;
    }
    ApplyMove(world.Field, chara, {v.VX, v.VY, cmd.m_Work.FacingResult}, cmd, false);
    ++cmd.m_Work.StepCount;
    return 0;
}

int DisableMove(const sStageViews&, cCharaBase& chara, cCmdRun&)
{
    chara.m_KnockX = chara.m_KnockY = 0.0;
    chara.m_VX2 = chara.m_VY2 = 0.0;
    // Wipes what earlier commands added in this sub-step; a movement that runs after this one
    // still adds its velocity.
    chara.m_VX = chara.m_VY = 0.0;
    chara.m_bGravityHeld = 1;
    return 0;
}

int32_t cCharaBase::ResolveDirection(const cStageRun& run, int32_t choice) const
{
    // Turns choices relative to the facing or the input into plain direction codes. Fixed codes
    // pass through unchanged, so DirectionRow still has to reject those it does not know.
    const bool bRight = m_bFacing != 0;
    switch (choice) {
    case kDirFront:
        return bRight ? kDirCodeRight : kDirCodeLeft;
    case kDirBack:
        return bRight ? kDirCodeLeft : kDirCodeRight;
    case kDirFrontY:
        return bRight ? kDirCodeDown : kDirCodeUp;
    case kDirBackY:
        return bRight ? kDirCodeUp : kDirCodeDown;
    case kDirInput: {
        const cFlowRun* pFlow = run.m_Current.pFlow;
        // Without a current flow the input counts as 0, which MapTargetKind turns into the facing.
        const int32_t input = pFlow ? pFlow->m_InputDir : 0;
        // Must come before MapTargetKind, which would take such an input as the facing; 0 is no
        // direction, so the movement gets no velocity.
        if (input < 0 || input > 8) {
            return 0;
        }
        int32_t code = MapTargetKind(input, m_bFacing);
        // A walker's diagonal input becomes plain left or right, which gives it the full speed
        // instead of the diagonal share.
        if (m_bNoGravity == 0) {
            if (code == kDirUpLeft || code == kDirDownLeft) {
                code = kDirCodeLeft;
            } else if (code == kDirUpRight || code == kDirDownRight) {
                code = kDirCodeRight;
            }
        }
        return code;
    }
    default:
        return choice;
    }
}
