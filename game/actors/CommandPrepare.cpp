// Preparation of a runtime command when its flow is installed: duration,
// speeds, and the preparation of its kind (angles, offsets, timing). A
// speed or duration of 0 never divides: the value it would set stays.

#include "data/records/EdCommand.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/field/StageField.h"

namespace {

// Turns the values of a command record into the running values of a cCmdRun. PrepareCommand first
// sets duration, speed and direction from the record and the character's copy index, then calls
// the preparer that CommandPreparer finds for the kind. That preparer adds angles, offsets or a
// radius, and may derive speed or duration from the other values through CommandTiming. The order
// matters, since the preparers read what PrepareCommand has already stored.
enum : uint8_t { kSetTimeSpeed = 0, kSetTimeDistance = 1, kSetSpeedDistance = 2 };
// Circles read m_SetType with these meanings, not with those of CommandTiming, which PrepareCircle
// does not call.
enum : uint8_t { kCircleByTime = 0, kCircleBySpeed = 1 };
constexpr uint8_t kDirModeTarget = 1;
constexpr uint8_t kUnitDots = 1;

// Spreads a value over copies: base 30 and step 15 give 30 for copy 0 and 60 for copy 2. The sum
// is formed in 64 bits and clamped instead of wrapping.
int32_t CopyValue(int32_t base, int32_t step, int32_t copyIndex)
{
    return ClampInt(static_cast<int64_t>(base) + static_cast<int64_t>(copyIndex) * step, INT32_MIN, INT32_MAX);
}

void TargetOffsets(cCmdRun& cmd, const cEdMove& move, int32_t bFacing)
{
    // Whole units count 32 dots: 2 units and 5 dots give 69.
    cmd.m_OffsetX = move.m_TargetX * 32 + move.m_TargetXDot;
    cmd.m_OffsetY = move.m_TargetY * 32 + move.m_TargetYDot;
    // An offset is mirrored only if the facing flag and the move's own flip flag for that axis are
    // both set.
    if (bFacing) {
        if (move.m_FlipX) {
            cmd.m_OffsetX = -cmd.m_OffsetX;
        }
        if (move.m_FlipY) {
            cmd.m_OffsetY = -cmd.m_OffsetY;
        }
    }
}

void LineAngle(cCmdRun& cmd, const cEdMove& move, int32_t copyIndex, int32_t bFacing)
{
    int32_t angle = CopyValue(move.m_Angle, move.m_AnglePerClone, copyIndex);
    if (move.m_MirrorTurn && bFacing) {
        // Mirroring turns 30 into 330. An angle of 0 becomes 360, which the remainder below brings
        // back to 0; a negative angle that is not mirrored stays negative.
        angle = 360 - angle;
    }
    if (angle >= 360) {
        angle %= 360;
    }
    cmd.m_Angle = angle;
}

}  // namespace

void PrepareCommand(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing)
{
    const sPlayValues& v = world.Field.m_Values;
    const cEdCommand& record = cmd.Command();
    const int64_t time = static_cast<int64_t>(record.m_Time) + static_cast<int64_t>(chara.m_CopyIndex) * record.m_TimePerClone;
    // Time 10 with 5 more per copy gives copy 2 a time of 20, or a duration of 120 when N is 1.
    cmd.m_Duration = ClampInt(time * v.N * 6, INT32_MIN, INT32_MAX);
    if (const cEdMove* pMove = record.GetMove()) {
        const int32_t speed = CopyValue(pMove->m_Speed, pMove->m_SpeedPerClone, chara.m_CopyIndex);
        // The record holds tenths: 25 becomes 2.5 when F is 1.
        cmd.m_Speed = speed * 0.1 / v.F;
        if (pMove->m_Inertia) {
            cmd.m_InertiaMax = pMove->m_MaxSpeed * 0.1 / v.F;
        }
        cmd.m_MoveDir = pMove->m_Dir;
    }
    // Kinds without a preparer keep the common values set above.
    if (PrepareFn prepare = CommandPreparer(record.m_Kind)) {
        prepare(world, cmd, chara, bFacing);
    }
}

PrepareFn CommandPreparer(int32_t kind)
{
    switch (kind) {
    case kCmdMoveLine:
        return PrepareLine;
    case kCmdMoveGroundTurn:
    case kCmdMoveAvoid:
        return PrepareTimingOnly;
    case kCmdMoveCircle:
        return PrepareCircle;
    case kCmdMoveCharge:
        return PrepareCharge;
    case kCmdMoveHoming:
        return PrepareHoming;
    case kCmdJump:
        return PrepareJump;
    default:
        return nullptr;
    }
}

void CommandTiming(cCmdRun& cmd, int32_t copyIndex)
{
    const cEdMove* pMove = cmd.Command().GetMove();
    if (!pMove) {
        return;
    }
    int32_t d = CopyValue(pMove->m_Distance, pMove->m_DistancePerClone, copyIndex);
    // Distances not given in dots are in units of 16 dots, so 5 becomes 80.
    if (pMove->m_DistanceUnit != kUnitDots) {
        d = WrapMul(d, 16);
    }
    if (pMove->m_SetType == kSetTimeDistance) {
        // A distance of 96 over a duration of 120 gives a speed of 0.8.
        if (cmd.m_Duration != 0) {
            cmd.m_Speed = static_cast<double>(d) / cmd.m_Duration;
        }
    } else if (pMove->m_SetType == kSetSpeedDistance) {
        if (cmd.m_Speed != 0.0) {
            // The fraction is dropped: 80 at speed 2.5 gives 32, and 80 at speed 3 gives 26.
            cmd.m_Duration = TruncToInt(d / cmd.m_Speed);
        }
    }
}

void PrepareLine(const sStageViews&, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing)
{
    if (!cmd.Command().GetMove()) {
        return;
    }
    const cEdMove& move = *cmd.Command().GetMove();
    LineAngle(cmd, move, chara.m_CopyIndex, bFacing);
    // A line needs offsets only when aimed at a target, while PrepareCharge and PrepareHoming
    // compute them in any case.
    if (move.m_DirMode == kDirModeTarget) {
        TargetOffsets(cmd, move, bFacing);
    }
    if (move.m_SetType != 0) {
        CommandTiming(cmd, chara.m_CopyIndex);
    }
}

void PrepareCharge(const sStageViews&, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing)
{
    if (!cmd.Command().GetMove()) {
        return;
    }
    const cEdMove& move = *cmd.Command().GetMove();
    LineAngle(cmd, move, chara.m_CopyIndex, bFacing);
    TargetOffsets(cmd, move, bFacing);
    if (move.m_SetType != 0) {
        CommandTiming(cmd, chara.m_CopyIndex);
    }
}

void PrepareHoming(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing)
{
    if (!cmd.Command().GetMove()) {
        return;
    }
    const cEdMove& move = *cmd.Command().GetMove();
    TargetOffsets(cmd, move, bFacing);
    // Unlike a circle's radius, this one is scaled by N alone, without the factor 16.
    cmd.m_Radius = WrapMul(CopyValue(move.m_Radius, move.m_RadiusPerClone, chara.m_CopyIndex), world.Field.m_Values.N);
    if (move.m_SetType != 0) {
        CommandTiming(cmd, chara.m_CopyIndex);
    }
}

void PrepareTimingOnly(const sStageViews&, cCmdRun& cmd, cCharaBase& chara, int32_t)
{
    const cEdMove* pMove = cmd.Command().GetMove();
    if (pMove && pMove->m_SetType != 0) {
        CommandTiming(cmd, chara.m_CopyIndex);
    }
}

void PrepareCircle(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing)
{
    if (!cmd.Command().GetMove()) {
        return;
    }
    const cEdMove& move = *cmd.Command().GetMove();
    const sPlayValues& v = world.Field.m_Values;
    const int32_t n = chara.m_CopyIndex;
    int32_t extra = 0;
    auto flipSense = [&cmd]() {
        // Directions 0 and 1 are swapped; other values stay as they are.
        if (cmd.m_MoveDir == 0 || cmd.m_MoveDir == 1) {
            cmd.m_MoveDir = static_cast<uint8_t>(1 - cmd.m_MoveDir);
        }
    };
    // FlipX turns the arc by 180 degrees and reverses its sense, FlipY only reverses it. With both
    // set the two reversals cancel and the half turn remains.
    if (bFacing) {
        if (move.m_FlipX) {
            extra = 180;
            flipSense();
        }
        if (move.m_FlipY) {
            flipSense();
        }
    }
    int32_t radius = CopyValue(move.m_Radius, move.m_RadiusPerClone, n);
    // The limit applies before scaling: 25 is cut to 20, giving 320 when N is 1.
    radius = radius < 0 ? 0 : (radius > 20 ? 20 : radius);
    cmd.m_Radius = radius * 16 * v.N;
    cmd.m_StartAngle = WrapMul(WrapAdd(extra, CopyValue(move.m_Angle, move.m_AnglePerClone, n)), v.N);
    // For a circle, m_Distance holds the end angle, not a length.
    cmd.m_EndAngle = WrapMul(WrapAdd(extra, CopyValue(move.m_Distance, move.m_DistancePerClone, n)), v.N);
    // The subtraction order follows the record's base angles, not those of this copy, so per-copy
    // steps can make m negative.
    const int64_t m = move.m_Angle < move.m_Distance
                          ? static_cast<int64_t>(cmd.m_EndAngle) - cmd.m_StartAngle
                          : static_cast<int64_t>(cmd.m_StartAngle) - cmd.m_EndAngle;
    if (move.m_SetType == kCircleByTime) {
        if (cmd.m_Duration != 0) {
            cmd.m_Speed = static_cast<double>(m) / cmd.m_Duration / v.F;
        }
    } else if (move.m_SetType == kCircleBySpeed) {
        if (cmd.m_Speed != 0.0) {
            const int64_t steps = TruncToInt(static_cast<double>(m) / cmd.m_Speed / v.F);
            // The sign of the sweep or the speed is dropped here, as a duration cannot be
            // negative.
            cmd.m_Duration = ClampInt(steps < 0 ? -steps : steps, 0, INT32_MAX);
        }
    }
}

void PrepareJump(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t)
{
    cEdCommand& record = *cmd.m_pCommand;
    const int32_t height = CommandParam(record, 2);
    cmd.m_Speed = JumpSpeed(world.Field, static_cast<double>(height) * 16.0, chara.m_Control);
    // The jump's time comes from its height and is written into the command record itself, so
    // later reads of that record see it.
    record.m_Time = static_cast<int16_t>(JumpDuration(world.Field, height, chara.m_Control));
    // PrepareCommand computed the duration from the old m_Time, so it has to be computed again.
    cmd.m_Duration = ClampInt(static_cast<int64_t>(record.m_Time) * world.Field.m_Values.N * 6, INT32_MIN, INT32_MAX);
}
