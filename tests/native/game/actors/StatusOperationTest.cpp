// Value sources, the status condition and the status operation on a small
// running stage: a hero and one computer character.

#include <gtest/gtest.h>

#include <climits>

#include "data/records/EdCond.h"
#include "game/actors/CompareValues.h"
#include "game/actors/StatusValues.h"
#include "game/actors/ValueSources.h"
#include "native/game/PlayFixture.h"

namespace {

// Enemy() takes the first character of the stage, so a second one added to this map could change
// which character the tests act on.
const std::vector<std::string> kStatusRoom = {
    "..........",
    "..P....E..",
    "##########",
};

// The parameters of a status operation, by name.
struct sOp {
    // Left as they are, the defaults set the acting character's own HP to the constant 0. A test
    // changes just the fields it is about.
    int32_t Class = 0, VarKind = 0, VarIndex = 0, Owner = kOwnerSelf, Status = kStatusHp, Op = kOpSet;
    int32_t Source = kSourceConstant, Constant = 0, RandA = 0, RandB = 0, SourceVarKind = 0, SourceVarIndex = 0;
    int32_t SourceOwner = 0, SourceStatus = 0, Percent = 0, HpMode = 0, Gauge = 0, SkipInvincible = 0;

    cEdCommand Command() const
    {
        // The operation reads its parameters by position, so this order is the layout of the
        // command. All of them are plain integers, and two swapped names would compile without
        // complaint.
        return MakeCommand(kCmdStatusOp, 0, 0,
                           {Class, VarKind, VarIndex, Owner, Status, Op, Source, Constant, RandA, RandB, SourceVarKind,
                            SourceVarIndex, SourceOwner, SourceStatus, Percent, HpMode, Gauge, SkipInvincible});
    }
};

sOp OnVariable(int32_t kind, int32_t number, int32_t op, int32_t value)
{
    sOp o;
    // Class 1 directs the operation at a variable; with the default 0 it works on a status.
    o.Class = 1;
    o.VarKind = kind;
    o.VarIndex = number;
    o.Op = op;
    o.Constant = value;
    return o;
}

sOp OnStatus(int32_t status, int32_t op, int32_t value, int32_t owner = kOwnerSelf)
{
    sOp o;
    o.Status = status;
    o.Op = op;
    o.Constant = value;
    o.Owner = owner;
    return o;
}

struct sStatusRoom : sPlayFixture {
    sStatusRoom() : sPlayFixture(kStatusRoom)
    {
        // Maximum and current HP both start at 30, so the percentages and limits below have known
        // results.
        Enemy().m_Chara.m_HP = 30;
        Enemy().m_HP = 30;
        // The target makes kOwnerTarget mean the hero. Without it such an operation has nobody to
        // work on.
        Enemy().SetTarget(&Hero());
    }
    cChara& Enemy() { return FirstChara(); }
    // The enemy is always the acting character, so kOwnerSelf means the enemy, whatever the test
    // is about.
    int Run(const sOp& o) { return StatusOperation(Scene.m_World, Enemy(), o.Command()); }
    // A common variable is stored at the index equal to its number, unlike a stage variable, which
    // sits one place lower.
    int32_t Common(int32_t n) { return Host.m_CommonVars[static_cast<size_t>(n)]; }
};

TEST(StatusOperators, ArithmeticInEachWidth)
{
    struct Case {
        int32_t X, V, Op, Low, High, Result;
    };
    // Addition wraps in 32 bits before the limits apply, while a product is limited at its full
    // size. Division cuts toward zero, so -7 / 3 is -2 with remainder -1. A zero divisor or an
    // unknown operator leaves the value as it was, and the smallest integer divided by -1, which
    // C++ leaves undefined, has a fixed result.
    const Case kCases[] = {
        {5, 3, kOpSet, -999999, 999999, 3},
        {5, 3, kOpAdd, -999999, 999999, 8},
        {5, 3, kOpSub, -999999, 999999, 2},
        {999999, 999999, kOpMul, -999999, 999999, 999999},
        {65536, 65536, kOpMul, -999999, 999999, 999999},  // the 32-bit product would be 0
        {-65536, 65536, kOpMul, -999999, 999999, -999999},
        {-7, 3, kOpMul, -999999, 999999, -21},
        {-7, 3, kOpDiv, -999999, 999999, -2},
        {-7, 3, kOpMod, -999999, 999999, -1},
        {7, 0, kOpDiv, -999999, 999999, 7},
        {7, 0, kOpMod, -999999, 999999, 7},
        {INT32_MIN, -1, kOpDiv, INT32_MIN, INT32_MAX, INT32_MIN},
        {INT32_MIN, -1, kOpMod, INT32_MIN, INT32_MAX, 0},
        {INT32_MAX, 1, kOpAdd, INT32_MIN, INT32_MAX, INT32_MIN},
        {200, 50, kOpPercent, -999999, 999999, 100},
        {5, 1, 7, -999999, 999999, 5},
        {5, 1, kOpAdd, 0, 3, 3},
    };
    for (const Case& c : kCases) {
        int32_t x = c.X;
        ApplyStatusOp(x, c.V, c.Op, c.Low, c.High);
        EXPECT_EQ(x, c.Result) << c.X << " op" << c.Op << " " << c.V;
    }
    int8_t id = 99;
    // The sum wraps in the narrow type first and is limited second, which is why the result is the
    // lower limit 0 and not 99.
    ApplyStatusOpByte(id, 50, kOpAdd, 0, 99);  // 149 wraps to -107 in 8 bits
    EXPECT_EQ(id, 0);
    int8_t impact = 16;
    ApplyStatusOpByte(impact, 16, kOpMul, -20, 20);  // 256 would wrap to 0
    EXPECT_EQ(impact, 20);
    int8_t small = -128;
    // The true quotient 128 does not fit in 8 bits, and the value has to stay at -128, as in the
    // 32-bit case.
    ApplyStatusOpByte(small, -1, kOpDiv, -128, 127);
    EXPECT_EQ(small, -128);
    int16_t brake = 150;
    ApplyStatusOpShort(brake, 100, kOpAdd, 0, 200);
    EXPECT_EQ(brake, 200);
}

TEST(StatusOperators, PercentRoundsHalvesAwayFromZeroAndComparesNarrowly)
{
    EXPECT_EQ(PercentOf(30, 50), 15);
    EXPECT_EQ(PercentOf(5, 50), 3);
    EXPECT_EQ(PercentOf(-5, 50), -3);
    EXPECT_EQ(PercentOf(3, 49), 1);
    // The product 9999800001 is too large for 32 bits and wraps to 1409865409. Rounding then works
    // on the wrapped number and gives 14098654.
    EXPECT_EQ(PercentOf(99999, 99999), static_cast<int32_t>((INT64_C(9999800001) - (INT64_C(1) << 33) + 50) / 100));
    // The right side is cut to the width of the field before comparing: 300 becomes 44 in 8 bits,
    // and 65535 becomes -1 in 16 bits.
    EXPECT_TRUE(CompareBytes(44, 300, 0));
    EXPECT_TRUE(CompareShorts(-1, 65535, 0));
    EXPECT_FALSE(CompareValues(1, 6, 1));
    EXPECT_TRUE(ContainsInt({3, 4}, 4));
}

TEST(StatusOperators, RandomRangesNeverDivideByZero)
{
    struct Case {
        int32_t Min, Max, R, Result;
    };
    // The result is the minimum plus the remainder of R by the number of values, so 0 to 5 with 7
    // gives 7 % 6 = 1. That number must be computed wider than 32 bits: in the last two rows it
    // would otherwise wrap to 0 and to 3, and the remainder would be lost.
    const Case kCases[] = {
        {5, 3, 32767, 5},                 // maximum = minimum - 2: always the minimum
        {5, 4, 32767, 5},                 // no values at all
        {0, 5, 7, 1},
        {INT32_MIN, INT32_MAX, 32767, INT32_MIN + 32767},
        {INT32_MAX, INT32_MIN + 1, 3, INT32_MIN + 2},  // wraps like the 32-bit sum
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(RandomFromMinimum(c.Min, c.Max, c.R), c.Result) << c.Min << ".." << c.Max;
    }
}

TEST(StatusOperation, VariablesSaturateAndKeepTheirNumbers)
{
    sStatusRoom room;
    EXPECT_EQ(room.Run(OnVariable(kVarCommon, 5, kOpSet, 999999)), 0);
    room.Run(OnVariable(kVarCommon, 5, kOpMul, 999999));
    EXPECT_EQ(room.Common(5), 999999);
    room.Run(OnVariable(kVarCommon, 6, kOpSet, -7));
    room.Run(OnVariable(kVarCommon, 6, kOpMod, 3));
    EXPECT_EQ(room.Common(6), -1);
    // Stage variables are numbered from 1, so the highest number, 255, lands at index 254.
    room.Run(OnVariable(kVarStage, 255, kOpSet, 12));
    EXPECT_EQ(room.Scene.m_Run.m_StageVars[254], 12);
    EXPECT_EQ(room.Scene.m_Run.StageVar(255), 12);
    // Numbers outside 1 to 255 are not written anywhere.
    room.Run(OnVariable(kVarStage, 256, kOpSet, 9));
    room.Run(OnVariable(kVarStage, 0, kOpSet, 9));
    // No other step stores a 9, so finding one means that a number out of range reached a
    // neighbouring variable.
    for (int32_t v : room.Scene.m_Run.m_StageVars) {
        EXPECT_NE(v, 9);
    }
}

TEST(StatusOperation, RandomBoundsInEitherOrder)
{
    sStatusRoom room;
    // The constant 0 lies outside 3 to 5, so an operation that used it in place of the random
    // source would fail.
    sOp o = OnVariable(kVarCommon, 1, kOpSet, 0);
    o.Source = kSourceRandom;
    o.RandA = 5;
    o.RandB = 3;
    // The bounds are put in order before drawing; used as given, 5 and 3 would yield 5 every time.
    // The loop checks the limits, not that each value turns up.
    for (int i = 0; i < 50; ++i) {
        room.Run(o);
        EXPECT_GE(room.Common(1), 3);
        EXPECT_LE(room.Common(1), 5);
    }
}

TEST(StatusOperation, HpOfAnotherCharacterAtZeroAsksForItsDeath)
{
    sStatusRoom room;
    // The acting character goes first, while the request is still 0: bringing its own HP to zero
    // must not raise it. Only the second operation, on the target, does.
    room.Run(OnStatus(kStatusHp, kOpSet, 0));
    EXPECT_EQ(room.Enemy().m_HP, 0);
    EXPECT_EQ(room.Scene.m_Run.m_Requests.bZeroHpCheck, 0);
    room.Run(OnStatus(kStatusHp, kOpSet, 0, kOwnerTarget));
    EXPECT_EQ(room.Hero().m_HP, 0);
    EXPECT_EQ(room.Scene.m_Run.m_Requests.bZeroHpCheck, 1);
}

TEST(StatusOperation, HpModesAndMaximum)
{
    sStatusRoom room;
    cChara& enemy = room.Enemy();
    room.Run(OnStatus(kStatusHp, kOpAdd, 99999));
    EXPECT_EQ(enemy.m_HP, 30);
    sOp half = OnStatus(kStatusHp, kOpSub, 50);
    half.HpMode = 1;
    room.Run(half);
    EXPECT_EQ(enemy.m_HP, 15);
    // Mode 2 takes the percentage of the current HP. Half of the maximum would be 15 again and
    // leave 0 here.
    half.HpMode = 2;
    room.Run(half);
    EXPECT_EQ(enemy.m_HP, 7);  // 15 - round(7.5)
    // Lowering the maximum also pulls the current HP down, here from 7 to 5, so it never stays
    // above the new limit.
    room.Run(OnStatus(kStatusMaxHp, kOpSet, 5));
    EXPECT_EQ(enemy.m_Chara.m_HP, 5);
    EXPECT_EQ(enemy.m_HP, 5);
    // Invincible targets can be passed over, or not.
    enemy.m_Chara.m_Invincible = 1;
    sOp kill = OnStatus(kStatusHp, kOpSet, 0);
    kill.SkipInvincible = 1;
    room.Run(kill);
    EXPECT_EQ(enemy.m_HP, 5);
    kill.SkipInvincible = 0;
    room.Run(kill);
    EXPECT_EQ(enemy.m_HP, 0);
}

TEST(StatusOperation, NarrowStatusesAndTheirSideEffects)
{
    sStatusRoom room;
    cChara& enemy = room.Enemy();
    enemy.m_Chara.m_CharaId = 99;
    room.Run(OnStatus(kStatusCharaId, kOpAdd, 50));
    EXPECT_EQ(enemy.m_Chara.m_CharaId, 0);
    room.Run(OnStatus(kStatusImpact, kOpSet, -300));  // -300 is -44 in 8 bits
    EXPECT_EQ(enemy.m_Chara.m_BodyImpact, -20);
    // The friction is derived from the brake during the operation, so F2 has to be set first. With
    // F2 at 1.0, a brake of 150 gives 1.5.
    room.Scene.m_Field.m_Values.F2 = 1.0;
    room.Run(OnStatus(kStatusBrake, kOpSet, 150));
    EXPECT_EQ(enemy.m_Chara.m_Brake, 150);
    EXPECT_DOUBLE_EQ(enemy.m_Friction, 1.5);
    // Sight belongs to the hero: a computer character is left alone.
    room.Run(OnStatus(kStatusSight, kOpSet, 5));
    EXPECT_EQ(enemy.m_Chara.m_ViewRange, 0);
    room.Run(OnStatus(kStatusSight, kOpSet, 5, kOwnerTarget));
    EXPECT_EQ(room.Hero().m_Chara.m_ViewRange, 5);
    // The radius is kept apart from the range and must follow it in the same operation: 5 * 16 =
    // 80.
    EXPECT_EQ(room.Hero().m_SightRadius, 80);
}

TEST(StatusOperation, GameValues)
{
    sStatusRoom room;
    // With kOwnerSystem the status number is read from the kGame values, not from those of a
    // character.
    sOp lives = OnStatus(kGameLives, kOpAdd, 200, kOwnerSystem);
    room.Run(lives);
    EXPECT_EQ(room.Host.m_Lives, 99);
    // kUnlimitedLives is a marker and not an amount. Arithmetic has to pass it by, or adding lives
    // would turn it into an ordinary count.
    room.Host.m_Lives = kUnlimitedLives;
    room.Run(lives);
    EXPECT_EQ(room.Host.m_Lives, kUnlimitedLives);
    // Game values have limits of their own: the scroll speed stops at -480, and the score does not
    // fall below 0.
    room.Run(OnStatus(kGameScrollX, kOpSet, -900, kOwnerSystem));
    EXPECT_EQ(room.Scene.m_Field.m_Values.AutoScrollSpeed[0], -480);
    room.Run(OnStatus(kGameScore, kOpSub, 5, kOwnerSystem));
    EXPECT_EQ(room.Scene.m_Field.m_Values.ScoreTotal, 0);
}

TEST(StatusOperation, NothingHappensWithoutATarget)
{
    sStatusRoom room;
    room.Enemy().SetTarget(nullptr);
    room.Run(OnStatus(kStatusHp, kOpSet, 0, kOwnerTarget));
    sOp fromTarget = OnVariable(kVarCommon, 1, kOpSet, 0);
    // The 4 makes a wrong write visible: if a missing target counted as a source value of 0, the
    // variable would be overwritten.
    room.Host.m_CommonVars[1] = 4;
    fromTarget.Source = kSourceStatus;
    fromTarget.SourceOwner = kOwnerTarget;
    room.Run(fromTarget);
    EXPECT_EQ(room.Common(1), 4);
    // The hero was the target until the link was cleared, so his full HP shows that the first
    // operation did not reach him after all.
    EXPECT_EQ(room.Hero().m_HP, room.Hero().m_Chara.m_HP);
}

// A status condition of the enemy: its status against a value source.
cEdCond StatusCond(int32_t status, int32_t compare, int32_t value, int32_t percent = 0)
{
    // Fields not set here keep the record's defaults: the left side is the acting character's own
    // status and the right side the constant, until a test changes a kind or an owner.
    cEdCond cond;
    cond.m_Kind = 4;
    cond.m_LeftStatus = static_cast<uint8_t>(status);
    cond.m_Compare = static_cast<uint8_t>(compare);
    cond.m_Value = value;
    cond.m_Percent = static_cast<uint8_t>(percent);
    return cond;
}

TEST(StatusCondition, PercentOfTheMaximumAndNarrowFields)
{
    sStatusRoom room;
    cChara& enemy = room.Enemy();
    enemy.m_HP = 15;
    // Half of the maximum 30 is 15, so the condition holds at 15 and fails one point above.
    cEdCond half = StatusCond(kStatusHp, 3, 50, 1);
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, half, enemy));
    enemy.m_HP = 16;
    EXPECT_FALSE(CheckStatusCondition(room.Scene.m_World, half, enemy));
    enemy.m_Chara.m_CharaId = 44;
    cEdCond id = StatusCond(kStatusCharaId, 0, 300);
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, id, enemy));
    cEdCond other = StatusCond(kStatusCount, 0, 1);
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, other, enemy));
}

TEST(StatusCondition, SourcesAndOwners)
{
    sStatusRoom room;
    cChara& enemy = room.Enemy();
    cEdCond random = StatusCond(kStatusHp, 0, 0);
    random.m_RightKind = kSourceRandom;
    // A condition does not put its bounds in order. From 5 to 3 the number of values is -1, any
    // remainder is 0, and the draw is always 5, which makes the outcome certain.
    random.m_RandMin = 5;
    random.m_RandMax = 3;
    enemy.m_HP = 5;
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, random, enemy));
    // Checking writes the drawn number into the record, so the condition is changed by being
    // evaluated.
    EXPECT_EQ(random.m_Value, 5);
    random.m_RandMax = 4;  // a range of no values
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, random, enemy));
    room.Host.m_Lives = kUnlimitedLives;
    cEdCond lives = StatusCond(kGameLives, 1, 12345);
    lives.m_LeftTarget = kOwnerSystem;
    EXPECT_FALSE(CheckStatusCondition(room.Scene.m_World, lives, enemy));
    // The right side is a status here. The enemy has no sight to offer, so the condition fails
    // whatever its HP; read from the hero it can hold, and without a target it fails again.
    cEdCond sight = StatusCond(kStatusHp, 1, 0);
    sight.m_RightKind = kSourceStatus;
    sight.m_RightStatus = kStatusSight;
    EXPECT_FALSE(CheckStatusCondition(room.Scene.m_World, sight, enemy));
    sight.m_RightTarget = kOwnerTarget;
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, sight, enemy));
    enemy.SetTarget(nullptr);
    EXPECT_FALSE(CheckStatusCondition(room.Scene.m_World, sight, enemy));
    cEdCond stage = StatusCond(0, 0, 7);
    stage.m_LeftKind = 1;
    stage.m_LeftScope = kVarStage;
    stage.m_LeftVarNo = 255;
    room.Scene.m_Run.SetStageVar(255, 7);
    EXPECT_TRUE(CheckStatusCondition(room.Scene.m_World, stage, enemy));
}

TEST(CommandWait, KeyDelayOnlyForAMessageThatWaitsForTheKey)
{
    cCommandWait wait;
    wait.Set(kWaitMessage, 1, 30, 0);
    EXPECT_EQ(wait.m_KeyDelay, 10);
    // The same object is set again, so the delay of 10 from the call before must be overwritten
    // with 0 and not merely left unset.
    wait.Set(kWaitMessage, 1, 30, 1);
    EXPECT_EQ(wait.m_KeyDelay, 0);
    wait.Set(kWaitEffect, 1, 30, 0);
    EXPECT_EQ(wait.m_KeyDelay, 0);
    EXPECT_EQ(wait.m_Frames, 30);
    EXPECT_EQ(wait.m_Counter, 0);
}

}  // namespace
