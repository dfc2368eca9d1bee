/*
 * Turns two screen points and a speed into a velocity, steps movement commands toward a point,
 * picks a target character from a list and works out sine and per-second rates. For a movement
 * command the data runs from the actor's draw rectangle and the command's speed through
 * ApproachRequest into an aim vector, then into the command's work values; on arrival the actor
 * may also be put on the point. The stage's own scrolling, the compatibility setting and the
 * scroll-sync values of mover and target decide how a velocity is corrected. Nothing is kept here
 * between calls: the phase of a sine belongs to the caller.
 */
#include "game/actors/Aiming.h"

#include <cmath>

#include "data/project/SystemData.h"
#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "game/actors/CharaBase.h"
#include "game/actors/DetMath.h"
#include "game/actors/FlowRun.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

enum : uint8_t { kInvincibleHit = 1, kInvinciblePass = 2 };

// The speed an axis scrolls by itself, 0 when it does not or is held at a
// limit.
double LiveScroll(const cScrollAxis& axis)
{
    return (axis.m_Velocity != 0.0 && !axis.m_bAtEdge) ? axis.m_Velocity : 0.0;
}

bool IsSynced(const cActor& actor)
{
    return actor.m_KindValues[kKindScrollSync] != 0;
}

int32_t DirOf(double vx)
{
    return vx < 0.0 ? kAimLeft : (vx > 0.0 ? kAimRight : kAimNone);
}

// One axis of a lead: the distance along it, the target's drift on it, and
// the points on it the aim is taken from and to.
struct sLeadAxis {
    // To minus From, so its sign is the direction of travel; on the main axis LeadOnAxis divides
    // by it and it must not be 0.
    double Distance;
    double Drift;
    double From;
    double To;
};

// The lead on a target drifting with the scroll: the velocity of the given
// speed (squared: q2) that meets it, solved on the longer axis for its
// component va, the other axis following from the meeting time for vb. Of
// the two roots the one that meets it first (the larger toward positive
// values, the smaller toward negative ones). Where a divisor would be 0 or
// the target cannot be caught (no real root), the values so far stay.
void LeadOnAxis(double& va, double& vb, const sLeadAxis& along, const sLeadAxis& across, double q2)
{
    const double da = along.Distance;
    const double db = across.Distance;
    const double sa = along.Drift;
    const double sb = across.Drift;
    // Meeting after a time t means (va - sa) t = da and (vb - sb) t = db. Putting vb from these
    // into va² + vb² = q2 gives a va² - b va + c = 0. Example: da 40, db 0, sa 0, sb 3 and speed 5
    // give a = 1, b = 0, c = 9 - 25 = -16 and disc = 64, so va = 4, t = 10 and vb = 3, which again
    // has length 5.
    const double a = 1.0 + db * db / (da * da);
    const double b = (2.0 * db * db * sa - 2.0 * sb * db * da) / (da * da);
    const double c = (sb * sb * da * da + sa * sa * db * db - 2.0 * sa * sb * da * db) / (da * da) - q2;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) {
        return;
    }
    va = (b + (da < 0.0 ? -std::sqrt(disc) : std::sqrt(disc))) / (2.0 * a);
    // With va equal to the drift the gap on this axis would never close and t would divide by 0;
    // vb then keeps its earlier value although va is already replaced.
    if (sa != va) {
        const double t = (along.From - along.To) / (sa - va);
        if (t != 0.0) {
            vb = (t * sb + db) / t;
        }
    }
}

// Needs the plain aim in v beforehand, since the speed is taken back from its length. Solving on
// the longer axis keeps the divisor away from 0; equal distances go to y, and when both are 0 v
// stays as it is.
void InterceptLead(sAimResult& v, const sAimRequest& r, double sx, double sy)
{
    const sLeadAxis x{r.X1 - r.X0, sx, r.X0, r.X1};
    const sLeadAxis y{r.Y1 - r.Y0, sy, r.Y0, r.Y1};
    const double q2 = v.VX * v.VX + v.VY * v.VY;
    if (std::fabs(y.Distance) < std::fabs(x.Distance)) {
        LeadOnAxis(v.VX, v.VY, x, y, q2);
    } else if (y.Distance != 0.0) {
        LeadOnAxis(v.VY, v.VX, y, x, q2);
    }
}

// Null when the runtime command has no command attached, so callers test the result before reading
// a flag.
const cEdMove* AimMoveOf(const cCmdRun& cmd)
{
    return cmd.m_pCommand ? cmd.Command().GetMove() : nullptr;
}

void ApplyApproach(cCmdRun& cmd, const sAimResult& v)
{
    cmd.m_Work.VX = v.VX;
    cmd.m_Work.VY = v.VY;
    cmd.m_Work.FacingResult = v.Dir;
}

bool PreventsJitter(const cCmdRun& cmd)
{
    const cEdMove* pMove = AimMoveOf(cmd);
    return pMove && pMove->m_AntiJitter;
}

// Looks at neither m_bActive nor m_bOnScreen: FindNearestChara tests those itself, FindFirstChara
// does not.
bool Passes(const cCharaBase& c, const sCharaFilter& f)
{
    if (c.m_bDead || (f.bById && c.m_Chara.m_CharaId != f.CharaId) || (f.bExcludeId && c.m_Id == f.ExcludedId)) {
        return false;
    }
    if ((f.bNoInvincible1 && c.m_Chara.m_Invincible == kInvincibleHit) ||
        (f.bNoInvincible2 && c.m_Chara.m_Invincible == kInvinciblePass)) {
        return false;
    }
    return !(f.bNoBlock && c.m_Chara.m_IsBlock);
}

}  // namespace

int AimVector(const sStageViews& world, sAimResult& out, const sAimRequest& r)
{
    const double dx = r.X1 - r.X0;
    const double dy = r.Y1 - r.Y0;
    const double liveX = LiveScroll(world.Field.m_ScrollX);
    const double liveY = LiveScroll(world.Field.m_ScrollY);
    const bool bCompat = world.Data.System().m_bCompatAutoScroll != 0;
    const bool bTargetSync = r.pTarget && IsSynced(*r.pTarget);
    out = sAimResult();
    // Running away ignores the exact angle: each axis gets speed times sqrt(2)/2, so the whole
    // velocity keeps the speed. Speed -4 with the target to the right and below gives about
    // (-2.83, -2.83). On equal coordinates the positive direction is taken, and arrival is never
    // reported.
    if (!r.bNoFlee && r.Speed < 0.0) {
        const double m = -r.Speed * kHalfDiagonal;
        out.VX = r.X0 < r.X1 ? -m : m;
        out.VY = r.Y0 < r.Y1 ? -m : m;
        // Taken before the scroll corrections, so here the direction is that of the flight alone;
        // the normal aim below takes it after them.
        out.Dir = DirOf(out.VX);
        if (bCompat) {
            out.VX += liveX;
            out.VY += liveY;
        } else if (r.pTarget && r.bMoverSync != bTargetSync) {
            out.VX -= liveX;
            out.VY -= liveY;
        }
        return 0;
    }
    double d = std::sqrt(dx * dx + dy * dy);
    // Mover and target on the same point: dividing by 1 gives velocity 0 instead of a division by
    // 0.
    if (d == 0.0) {
        d = 1.0;
    }
    // Scales the distance to the length of the speed: dx 30, dy 40 and speed 5 give d = 50 and the
    // velocity (3, 4).
    out.VX = r.Speed * dx / d;
    out.VY = r.Speed * dy / d;
    if (bCompat) {
        out.VX += liveX;
        out.VY += liveY;
    } else if (r.pTarget) {
        // Only a target that drifts while the mover does not needs a lead, and with the scroll at
        // rest the plain aim already meets it. When both drift nothing is corrected; in the two
        // remaining cases the scroll is subtracted. Without a target the aim stays plain.
        if (!r.bMoverSync && bTargetSync) {
            if (liveX != 0.0 || liveY != 0.0) {
                InterceptLead(out, r, liveX, liveY);
            }
        } else if (!(r.bMoverSync && bTargetSync)) {
            out.VX -= liveX;
            out.VY -= liveY;
        }
    }
    out.Dir = DirOf(out.VX);
    // Tested per axis against the uncorrected speed, so the zone is a square: at speed 4, dx 3 and
    // dy 3 count as arrived although the distance is about 4.24. Speed 0 never arrives.
    return (r.bArrival && std::fabs(dx) < std::fabs(r.Speed) && std::fabs(dy) < std::fabs(r.Speed)) ? 1 : 0;
}

namespace {

int ApproachAxis(const sStageViews& world, sAimResult& out, const sAimRequest& r, bool bX)
{
    const double from = bX ? r.X0 : r.Y0;
    const double to = bX ? r.X1 : r.Y1;
    // Equal coordinates count as a target on the negative side. A negative speed turns the
    // movement away from the target, while Dir still points at it; bNoFlee is not read here.
    double value = from >= to ? -r.Speed : r.Speed;
    if (!r.bMoverSync && r.pTarget && IsSynced(*r.pTarget) && world.Data.System().m_bCompatAutoScroll) {
        value += LiveScroll(bX ? world.Field.m_ScrollX : world.Field.m_ScrollY);
    }
    out = sAimResult();
    if (bX) {
        out.VX = value;
        out.Dir = from >= to ? kAimLeft : kAimRight;
    } else {
        out.VY = value;
    }
    return (r.bArrival && std::fabs(r.Speed) > std::fabs(from - to)) ? 1 : 0;
}

// Starts from the centre of the draw rectangle, halved with a shift, so a width of 33 counts as
// 16. With bNoFlee off, a command with a negative speed runs away in AimVector.
sAimRequest ApproachRequest(const cCharaBase& actor, const cCmdRun& cmd, const sApproach& to)
{
    sAimRequest r;
    r.pTarget = to.pTarget;
    r.X0 = actor.m_DrawRect.Left + (actor.m_DrawW >> 1);
    r.Y0 = actor.m_DrawRect.Top + (actor.m_DrawH >> 1);
    r.X1 = to.X;
    r.Y1 = to.Y;
    r.Speed = cmd.m_Speed;
    r.bMoverSync = to.bMoverSync;
    r.bNoFlee = false;
    r.bArrival = to.bArrival;
    return r;
}

}  // namespace

int ApproachXVector(const sStageViews& world, sAimResult& out, const sAimRequest& request)
{
    return ApproachAxis(world, out, request, true);
}

int ApproachYVector(const sStageViews& world, sAimResult& out, const sAimRequest& request)
{
    return ApproachAxis(world, out, request, false);
}

void MoveTargetPoint(const cActor& actor, double& x, double& y, const cCmdRun& cmd)
{
    const double cx = actor.m_DrawRect.Left + (actor.m_DrawW >> 1);
    const double cy = actor.m_DrawRect.Top + (actor.m_DrawH >> 1);
    const cEdMove* pMove = AimMoveOf(cmd);
    const bool bNoX = pMove && pMove->m_NoMoveX;
    const bool bNoY = pMove && pMove->m_NoMoveY;
    // When both axes are barred this branch wins and x is still written.
    if (bNoY) {
        x = cx + cmd.m_OffsetX;
    } else if (bNoX) {
        y = cy + cmd.m_OffsetY;
    } else {
        x = cx + cmd.m_OffsetX;
        y = cy + cmd.m_OffsetY;
    }
}

int ApproachPoint(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to)
{
    sAimResult v;
    const int arrived = AimVector(world, v, ApproachRequest(actor, cmd, to));
    // Stored before the placement below, which also stops the command's running movement; the
    // other way round a velocity would be written into the command after that stop.
    ApplyApproach(cmd, v);
    if (arrived && PreventsJitter(cmd)) {
        actor.PlaceAtScreenCmd(world.Field, TruncToInt(to.X), TruncToInt(to.Y), &cmd);
    }
    return arrived;
}

int ApproachX(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to)
{
    sApproach along = to;
    // The unused axis has no effect on the result, as ApproachAxis reads only the x coordinates
    // here.
    along.Y = 0.0;
    sAimResult v;
    const int arrived = ApproachXVector(world, v, ApproachRequest(actor, cmd, along));
    ApplyApproach(cmd, v);
    if (arrived && PreventsJitter(cmd)) {
        actor.MoveToScreenXCmd(world.Field, TruncToInt(to.X), &cmd);
    }
    return arrived;
}

int ApproachY(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to)
{
    sApproach along = to;
    along.X = 0.0;
    sAimResult v;
    const int arrived = ApproachYVector(world, v, ApproachRequest(actor, cmd, along));
    ApplyApproach(cmd, v);
    if (arrived && PreventsJitter(cmd)) {
        actor.MoveToScreenYCmd(world.Field, TruncToInt(to.Y), &cmd);
    }
    return arrived;
}

cCharaBase* FindNearestChara(double x, double y, const cCharaPtrList& list, int32_t mode, const sCharaFilter& filter)
{
    // bAnyPlace switches the on-screen test off, and bWantOnScreen then has no effect.
    const auto pass = [&](bool bWantOnScreen, bool bAnyPlace) {
        cCharaBase* pBest = nullptr;
        double best = 0.0;
        for (cCharaBase* p : list) {
            if (!p || !p->m_bActive || !Passes(*p, filter)) {
                continue;
            }
            if (!bAnyPlace && (p->m_bOnScreen != 0) != bWantOnScreen) {
                continue;
            }
            const double cx = p->m_DrawRect.Left + (p->m_DrawW >> 1);
            const double cy = p->m_DrawRect.Top + (p->m_DrawH >> 1);
            // Not the straight-line distance: a character 30 across and 40 down counts as 70 and
            // loses to one 60 across.
            const double distance = std::fabs(cx - x) + std::fabs(cy - y);
            if (!pBest || distance < best) {
                pBest = p;
                best = distance;
            }
        }
        return pBest;
    };
    switch (mode) {
    case kNearestAll:
        return pass(true, true);
    case kNearestOnScreen:
        return pass(true, false);
    case kNearestOnScreenFirst: {
        cCharaBase* p = pass(true, false);
        // The second pass runs only when no candidate is on the screen, so an off-screen one never
        // wins by being nearer.
        return p ? p : pass(false, false);
    }
    default:
        return nullptr;
    }
}

cCharaBase* NearestCharaToPoint(const cStageData& data, double x, double y, const cCharaPtrList& list)
{
    sCharaFilter filter;
    filter.bNoInvincible2 = true;
    const int32_t mode = data.Stage().m_bNoDamageOffScreen ? kNearestOnScreen : kNearestOnScreenFirst;
    return FindNearestChara(x, y, list, mode, filter);
}

cCharaBase* NearestCharaToActor(const sStageViews& world, const cActor& actor, const cCharaPtrList& list)
{
    return NearestCharaToPoint(world.Data, actor.m_DrawRect.Left + (actor.m_DrawW >> 1),
                               actor.m_DrawRect.Top + (actor.m_DrawH >> 1), list);
}

// List order decides, not distance, and inactive characters count too.
cCharaBase* FindFirstChara(const cCharaPtrList& list, const sCharaFilter& filter)
{
    for (cCharaBase* p : list) {
        if (p && Passes(*p, filter)) {
            return p;
        }
    }
    return nullptr;
}

double WaveDelta(cStageField& field, double amplitude, double rate, double& phase, double step, double offset)
{
    const double f = field.m_Values.F;
    const double k = rate * kPi / 180.0;
    // The second derivative of amplitude times sin(k (phase / F + offset)) by the phase, with k
    // the rate in radians; hence the minus sign, k squared and the division by F squared.
    const double delta = -amplitude * k * k * DetSin(k * (phase / f + offset)) / (f * f);
    phase += step;
    // Taking 360 off phase / F turns the sine by rate full circles, so a whole-number rate shows
    // no jump at the wrap. One subtraction is enough while step is below F x 360.
    if (phase >= f * 360.0) {
        phase -= f * 360.0;
    }
    return delta;
}

double PerSecondToStep(cStageField& field, double x)
{
    // With F 4, a rate of 120 per second becomes 0.5 per sub-step.
    return x / field.m_Values.F / 60.0;
}
