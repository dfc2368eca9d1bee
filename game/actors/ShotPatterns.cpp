// The six firing patterns: rows beside the user (直進A, 直進B), a fan
// (拡散), lines entering from the screen border through the target (落雷),
// a ring from the user's centre (爆発) and a ring closing on the target
// (包囲); aiming at the target; and the making of one object.

#include <cmath>

#include "data/project/Palette.h"
#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "game/actors/Aiming.h"
#include "game/actors/CharaBase.h"
#include "game/actors/DetMath.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Lookups.h"
#include "game/actors/ShotPatterns.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageRules.h"
#include "game/field/StageField.h"

namespace {

// Turns one filled spawn context into placed objects. PatternOf maps the record's pattern number
// to a spawner; the spawner takes its base point and steps from a layout or from the target, moves
// the context's point or velocity from object to object, and calls SpawnOne, which makes a shot or
// a summon according to the running command's kind. The context is working state changed in place,
// so a layout has to run before the loop that reads its steps.
enum : uint8_t { kFactionOfEntry = 0, kFactionOfUser = 1, kFactionOfRecord = 2 };

// An aiming record counts even at angle 0, because its direction comes from the target instead of
// the direction code.
bool UsesAngle(const sSpawnContext& c, const cEdShot& record)
{
    return c.Angle != 0 || record.m_AimTarget != 0;
}

// Places the objects of a row: one at each step from the base point.
void SpawnRow(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    c.PointX = c.BaseX;
    c.PointY = c.BaseY;
    for (int32_t i = 0; i < record.m_Count; ++i) {
        SpawnOne(world, c, user, cmd, record);
        c.PointX += c.StepX;
        c.PointY += c.StepY;
    }
}

// A ring of the record's count, the first at the angle of the direction
// code turned by the context's angle, one every 360 / count degrees; place
// sets the point and velocity of each.
template <class Place>
void SpawnRing(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c, Place place)
{
    const int32_t n = record.m_Count;
    // With code right (180 degrees), angle 0 and a count of 4, the objects get 180, 270, 360 and
    // 450; angles past 360 are not wrapped here. With a count of 0 the loop never runs, so 360.0 /
    // n is never evaluated.
    double a = static_cast<double>(DirCodeAngle(c.DirCode)) + c.Angle;
    for (int32_t i = 0; i < n; ++i) {
        // The callback writes into the same context through a captured reference, so it has to run
        // before SpawnOne reads the point and velocity.
        place(a);
        SpawnOne(world, c, user, cmd, record);
        a += 360.0 / n;
    }
}

// The layouts of a straight pattern: plain, and by the angle.
struct sStraightLayouts {
    void (*Plain)(const sStageViews&, sSpawnContext&, const cEdShot&, const cCharaBase&);
    void (*Angled)(const sStageViews&, sSpawnContext&, const cEdShot&, cCharaBase&);
};

// A row laid out plainly, or by the angle when there is one or it aims.
void SpawnStraight(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c,
                   const sStraightLayouts& layouts)
{
    // With no objects to place, or a code the layouts do not know, the context is left as it was.
    if (record.m_Count <= 0 || !IsLayoutDirCode(c.DirCode)) {
        return;
    }
    if (UsesAngle(c, record)) {
        layouts.Angled(world, c, record, user);
    } else {
        layouts.Plain(world, c, record, user);
    }
    SpawnRow(world, user, cmd, record, c);
}

int32_t KindOf(const cCmdRun& cmd)
{
    return cmd.m_pCommand ? cmd.Command().m_Kind : 0;
}

// Faction of a summoned character: the user's, the record's, or for every other mode the palette
// entry's own.
int32_t FactionOf(const cEdShot& record, const cEdChara& entry, const cCharaBase& user)
{
    switch (record.m_FactionMode) {
    case kFactionOfUser:
        return user.m_Chara.m_Faction;
    case kFactionOfRecord:
        return record.m_Faction;
    default:
        return entry.m_Faction;
    }
}

}  // namespace

PatternSpawner PatternOf(int32_t pattern)
{
    // The order must follow the kForm values: 3, kFormThunder, gives SpawnThunder. A number
    // outside 0 to 5 gives null, which RunPattern takes as nothing to place.
    static const PatternSpawner s_Table[kFormationCount] = {SpawnStraightA, SpawnStraightB, SpawnSpread,
                                                          SpawnThunder,   SpawnBurst,     SpawnSurround};
    return (pattern >= 0 && pattern < kFormationCount) ? s_Table[pattern] : nullptr;
}

// The two straight patterns share SpawnStraight and differ only in the pair of layouts they pass.
void SpawnStraightA(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    SpawnStraight(world, user, cmd, record, c, {LayoutStraightA, LayoutStraightAAngled});
}

void SpawnStraightB(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    SpawnStraight(world, user, cmd, record, c, {LayoutStraightB, LayoutStraightBAngled});
}

void SpawnSpread(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    if (!IsLayoutDirCode(c.DirCode)) {
        return;
    }
    const int32_t n = record.m_Count;
    const double gap = record.m_FormParam[0];
    // Read before TargetAngle, which may replace c.Speed, so the fan flies at the speed the copy
    // came with. The sign is dropped because the angle alone gives the direction.
    const double speed = std::fabs(c.Speed);
    if (UsesAngle(c, record)) {
        LayoutSpreadAngled(world, c, record, user);
    } else {
        LayoutSpread(world, c, record, user);
    }
    // Aims from the middle of the object, half its size in from the base point.
    const double centre = record.m_AimTarget
                              ? TargetAngle(world, c.BaseX + (c.Width >> 1), c.BaseY + (c.Height >> 1), user, record, c)
                              : DirCodeAngle(c.DirCode);
    // Half the fan's opening, so that it lies evenly about the centre. At a gap of 10, five
    // objects give 20 (-20, -10, 0, 10, 20) and four give 15 (-15, -5, 5, 15), with none on the
    // centre line.
    const double halfFan = (n % 2) ? gap * (n >> 1) : gap * ((n >> 1) - 0.5);
    double a = centre + c.Angle - halfFan;
    c.PointX = c.BaseX;
    c.PointY = c.BaseY;
    for (int32_t i = 0; i < n; ++i) {
        SetVelocityAt(c, a, speed);
        SpawnOne(world, c, user, cmd, record);
        a += gap;
    }
}

void SpawnThunder(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    if (!user.m_pTarget || !IsLayoutDirCode(c.DirCode)) {
        return;
    }
    const int32_t rows = record.m_FormParam[1];
    // Only the context's angle selects the angled layout here; unlike the straight and fan
    // patterns, m_AimTarget is not asked.
    if (c.Angle != 0) {
        LayoutThunderAngled(world, c, record, user);
    } else {
        LayoutThunder(world, c, record, user);
    }
    c.PointX = c.BaseX;
    c.PointY = c.BaseY;
    for (int32_t i = 0; i < record.m_Count; ++i) {
        // Each line walks on its own copy, so c.PointX and c.PointY stay at the line's start and
        // the next line is one step from there, not from the last row. A count of 3 with 2 rows
        // makes 6 objects, line by line.
        sSpawnContext line = c;
        for (int32_t j = 0; j < rows; ++j) {
            SpawnOne(world, line, user, cmd, record);
            line.PointX += line.RowStepX;
            line.PointY += line.RowStepY;
        }
        c.PointX += c.StepX;
        c.PointY += c.StepY;
    }
}

void SpawnBurst(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    const double speed = std::fabs(c.Speed);
    LayoutCentre(world, c, record, user);
    c.PointX = c.BaseX;
    c.PointY = c.BaseY;
    // All objects start at the same base point and differ only in velocity. The direction code is
    // not checked: one without an angle starts the ring at 0.
    SpawnRing(world, user, cmd, record, c, [&](double a) { SetVelocityAt(c, a, speed); });
}

void SpawnSurround(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    if (!user.m_pTarget) {
        return;
    }
    const cCharaBase& target = *user.m_pTarget;
    const double r = record.m_FormParam[0] * 16.0;
    const double speed = std::fabs(c.Speed);
    // The target's drawn rectangle is in screen coordinates; adding the scroll position turns it
    // into a field position, and taking off half the object's size centres the object on the
    // target.
    c.BaseX = TruncToInt(target.m_DrawRect.Left + (target.m_DrawW >> 1) + world.Field.m_ScrollX.m_Position -
                         (c.Width >> 1) + c.OffsetX);
    c.BaseY = TruncToInt(target.m_DrawRect.Top + (target.m_DrawH >> 1) + world.Field.m_ScrollY.m_Position -
                         (c.Height >> 1) + c.OffsetY);
    SpawnRing(world, user, cmd, record, c, [&](double a) {
        // The point lies opposite to the flight: at 0 degrees it is r to the right of the base
        // while the velocity goes left, so the object closes on the target.
        c.PointX = TruncToInt(r * DetCosDeg(a) + 0.5) + c.BaseX;
        c.PointY = TruncToInt(r * DetSinDeg(a) + 0.5) + c.BaseY;
        SetVelocityAt(c, a, speed);
    });
}

int32_t TargetAngle(const sStageViews& world, double x, double y, const cCharaBase& user, const cEdShot& record, sSpawnContext& c)
{
    const cCharaBase* pTarget = user.m_pTarget;
    if (!pTarget) {
        return user.m_bFacing ? 180 : 0;
    }
    // An axis counts as drifting only while it has a velocity and has not reached its edge.
    const auto live = [](const cScrollAxis& axis) { return axis.m_Velocity != 0.0 && !axis.m_bAtEdge; };
    const int32_t sx = TruncToInt(world.Field.m_ScrollX.m_Position);
    const int32_t sy = TruncToInt(world.Field.m_ScrollY.m_Position);
    const double tx = pTarget->m_DrawRect.Left + (pTarget->m_DrawW >> 1);
    const double ty = pTarget->m_DrawRect.Top + (pTarget->m_DrawH >> 1);
    // Leading is needed only when the target is carried by the scroll and the shot is not;
    // otherwise the straight line below is enough.
    if ((live(world.Field.m_ScrollX) || live(world.Field.m_ScrollY)) && !record.m_ScrollSync &&
        pTarget->m_KindValues[kKindScrollSync] != 0) {
        const double f = world.Field.m_Values.F;
        sAimRequest r;
        r.pTarget = pTarget;
        // The start point is moved to screen coordinates to match the target's drawn centre.
        r.X0 = x - sx;
        r.Y0 = y - sy;
        r.X1 = tx;
        r.Y1 = ty;
        // AimVector works per sub-step, hence the division by F; the length of its result is
        // multiplied by F again before it becomes c.Speed.
        r.Speed = (record.m_Speed + static_cast<double>(c.CopyIndex) * record.m_SpeedPerClone) * 0.1 / f;
        sAimResult v;
        AimVector(world, v, r);
        c.Speed = std::sqrt(v.VX * v.VX + v.VY * v.VY) * f;
        return TruncToInt(DetAtan2(v.VY, v.VX) * 180.0 / kPi + 180.0);
    }
    const double dx = sx + tx - x;
    const double dy = sy + ty - y;
    // atan2 gives 0 for a target to the right, and adding 180 turns that into this code's 180 for
    // right; straight below, 90 becomes 270. The 0.5 rounds to the nearest degree.
    return TruncToInt(DetAtan2(dy, dx) * 180.0 / kPi + 180.0 + 0.5);
}

void SpawnOne(const sStageViews& world, const sSpawnContext& c, cCharaBase& user, cCmdRun& cmd, cEdShot& record)
{
    switch (KindOf(cmd)) {
    case kCmdShot: {
        cShotActor shot;
        shot.Fire(world, world.Cast.TakeShotId(), user, kCmdShot, record, c);
        // AimAtTarget and HomeToTarget steer by the shot's own target pointer; shots of other move
        // types drop it before they join the cast.
        if (record.m_MoveType != kShotAimTarget && record.m_MoveType != kShotHomeTarget) {
            shot.SetTarget(nullptr);
        }
        world.Cast.AddShot(shot);
        break;
    }
    case kCmdSummonBlock:
        if (const cEdBlock* pEntry = SummonedBlock(world.Data, record)) {
            world.Summons.SummonBlock(c.PointX, c.PointY, record, *pEntry);
        }
        break;
    case kCmdSummonChara:
        if (const cEdChara* pEntry = SummonedChara(world.Data, record)) {
            // A reversed summon faces the opposite way to the user at the moment it is made.
            const int32_t bFacing = record.m_Reverse ? !user.m_bFacing : user.m_bFacing;
            world.Summons.SummonChara(c.PointX, c.PointY, FactionOf(record, *pEntry, user), bFacing, record, *pEntry);
        }
        break;
    case kCmdSummonItem:
        if (const cEdItem* pEntry = SummonedItem(world.Data, record)) {
            world.Summons.SummonItem(c.PointX, c.PointY, record, *pEntry);
        }
        break;
    default:
        break;
    }
}
