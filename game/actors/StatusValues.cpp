/*
 * Maps status numbers to character fields and game value indexes to stage values, and supplies the
 * arithmetic that changes them. A caller reads a value, runs it through the operator of the
 * matching width, which clamps it to the given range, and writes it back. The write functions do
 * not clamp; they at most wrap a value to the width of its field. After a change of brake or sight
 * the caller must also run RefreshFriction or ApplySight, since writing the record does not update
 * the values derived from it.
 */
#include "game/actors/StatusValues.h"

#include <algorithm>

#include "game/actors/CharaBase.h"
#include "game/actors/CompareValues.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageScreen.h"
#include "game/field/StageField.h"

namespace {

constexpr int32_t kL = kStatusLimit;

// Indexed by status number, so the rows must keep the order of the status constants. The first
// number is the width in bits, which decides the arithmetic a status gets; two ranges follow,
// which differ for body power and score.
constexpr sStatusInfo kStatuses[kStatusCount] = {
    {32, -kL, kL, -kL, kL},  // キャラ変数
    {32, 0, kL, 0, kL},      // HP
    {32, 0, kL, 0, kL},      // SP
    {32, 0, kL, 0, kL},      // 最大HP
    {32, 0, kL, 0, kL},      // 最大SP
    {8, 0, 99, 0, 99},       // キャラID
    {8, 0, 7, 0, 7},         // Z座標
    {16, 0, 119, 0, 119},    // マーク番号
    {8, 0, 40, 0, 40},       // 視界範囲(hbl)
    {32, -kL, kL, 0, kL},    // 体当たりの威力
    {8, -20, 20, -20, 20},   // 体当たりの衝撃
    {32, 0, kL, 0, kL},      // 防御力
    {8, 0, 20, 0, 20},       // 衝撃耐性
    {16, 0, 200, 0, 200},    // 止まりやすさ
    {32, -kL, kL, 0, kL},    // 獲得スコア
};

// Low and high bound by game value index. A new game value needs a row here and a case in both
// ReadGameValue and WriteGameValue.
constexpr int32_t kGameRanges[kGameValueCount][2] = {{0, 999}, {-480, 480}, {-480, 480}, {0, kL}, {0, 99}};

bool IsCharaVar(const cCharaBase& chara, int32_t var)
{
    // Variables count from 1, so slot 0 is refused although the vector may have it.
    return var >= 1 && chara.m_Vars.IsValidIndex(var);
}

// 8- and 16-bit arithmetic: the operands taken in the width, every result
// wrapped back into it.
template <class T>
T Narrow(int32_t value)
{
    return static_cast<T>(static_cast<uint32_t>(value));
}

// The operator on values already in their width; the result before the
// clamp, wrapped to Bits. "×" is the true product, so that a product
// beyond the range saturates whatever it would wrap to.
template <class T>
int64_t Operate(T x, T v, int32_t op, bool& bChanged, T (*percent)(T, int32_t))
{
    // Assumed true for the returning cases; a zero divisor or an unknown operator falls out of the
    // switch to the reset below, with x unchanged.
    bChanged = true;
    switch (op) {
    case kOpSet: return v;
    // Unlike the product, a sum wraps before the clamp: as bytes, 99 + 100 becomes -57, which a
    // range of 0 to 99 turns into 0.
    case kOpAdd: return Narrow<T>(WrapAdd(x, v));
    case kOpSub: return Narrow<T>(WrapSub(x, v));
    // As bytes, 20 × 20 stays 400 and clamps to 99; wrapped it would be -112 and clamp to 0.
    case kOpMul: return static_cast<int64_t>(x) * v;
    case kOpDiv:
        if (v != 0) {
            return Narrow<T>(WrapDiv(x, v));
        }
        break;
    case kOpMod:
        if (v != 0) {
            return Narrow<T>(WrapMod(x, v));
        }
        break;
    case kOpPercent: return percent(x, v);
    default: break;
    }
    bChanged = false;
    return x;
}

// Stores the clamped result in x but returns the result before that clamp, limited just to 32
// bits. With x = 80, minus 100 and a low bound of 0, x becomes 0 and -20 is returned. The bounds
// must fit in T, as the stored value is cast to it.
template <class T>
int32_t ApplyOp(T& x, int32_t v, int32_t op, int32_t low, int32_t high, T (*percent)(T, int32_t))
{
    bool bChanged = false;
    const int64_t result = Operate<T>(x, Narrow<T>(v), op, bChanged, percent);
    x = static_cast<T>(ClampInt(result, low, high));
    return ClampInt(result, INT32_MIN, INT32_MAX);
}

int32_t Percent32(int32_t base, int32_t value)
{
    return PercentOf(base, value);
}

int8_t Percent8(int8_t base, int32_t value)
{
    // The percentage is computed in 32 bits and wrapped afterwards: 127 percent of 127 is 161,
    // which comes back as -95.
    return Narrow<int8_t>(PercentOfByte(base, value));
}

int16_t Percent16(int16_t base, int32_t value)
{
    return Narrow<int16_t>(PercentOfShort(base, value));
}

}  // namespace

const sStatusInfo* StatusInfo(int32_t status)
{
    return status >= 0 && status < kStatusCount ? &kStatuses[status] : nullptr;
}

void GameValueRange(int32_t index, int32_t& low, int32_t& high)
{
    // An unknown index gets the full status range, not an error, so callers check the index
    // themselves.
    const bool bKnown = index >= 0 && index < kGameValueCount;
    low = bKnown ? kGameRanges[index][0] : -kL;
    high = bKnown ? kGameRanges[index][1] : kL;
}

int32_t ReadCharaStatus(const cCharaBase& chara, int32_t status, int32_t var)
{
    const cEdChara& r = chara.m_Chara;
    switch (status) {
    case kStatusVar: return IsCharaVar(chara, var) ? chara.m_Vars[static_cast<size_t>(var)] : 0;
    case kStatusHp: return chara.m_HP;
    case kStatusSp: return chara.m_SP;
    case kStatusMaxHp: return r.m_HP;
    case kStatusMaxSp: return r.m_SP;
    // The cast reads the stored byte as signed, so 200 comes out as -56. Z, sight and impact
    // resistance are read the same way.
    case kStatusCharaId: return static_cast<int8_t>(r.m_CharaId);
    case kStatusZ: return static_cast<int8_t>(r.m_Z);
    case kStatusMark: return r.m_MarkNo;
    case kStatusSight: return static_cast<int8_t>(r.m_ViewRange);
    case kStatusPower: return r.m_BodyPower;
    case kStatusImpact: return r.m_BodyImpact;
    case kStatusDefence: return r.m_Defense;
    case kStatusImpactResist: return static_cast<int8_t>(r.m_ImpactResist);
    case kStatusBrake: return r.m_Brake;
    case kStatusScore: return r.m_Score;
    default: return 0;
    }
}

// A plain store: HP and SP set here bypass ChangeHP and ChangeSP, and an unknown status or
// variable number is ignored.
void WriteCharaStatus(cCharaBase& chara, int32_t status, int32_t var, int32_t value)
{
    cEdChara& r = chara.m_Chara;
    const uint8_t byte = Narrow<uint8_t>(value);
    switch (status) {
    case kStatusVar:
        if (IsCharaVar(chara, var)) {
            chara.m_Vars[static_cast<size_t>(var)] = value;
        }
        break;
    case kStatusHp: chara.m_HP = value; break;
    case kStatusSp: chara.m_SP = value; break;
    case kStatusMaxHp: r.m_HP = value; break;
    case kStatusMaxSp: r.m_SP = value; break;
    case kStatusCharaId: r.m_CharaId = byte; break;
    case kStatusZ: r.m_Z = byte; break;
    case kStatusMark: r.m_MarkNo = Narrow<int16_t>(value); break;
    case kStatusSight: r.m_ViewRange = byte; break;
    case kStatusPower: r.m_BodyPower = value; break;
    case kStatusImpact: r.m_BodyImpact = Narrow<int8_t>(value); break;
    case kStatusDefence: r.m_Defense = value; break;
    case kStatusImpactResist: r.m_ImpactResist = byte; break;
    case kStatusBrake: r.m_Brake = Narrow<int16_t>(value); break;
    case kStatusScore: r.m_Score = value; break;
    default: break;
    }
}

void RefreshFriction(cStageField& field, cCharaBase& chara)
{
    chara.m_Friction = SpeedFromHundredths(field, chara.m_Chara.m_Brake);
}

void ApplySight(iStageScreen& screen, cCharaBase& chara)
{
    // The radius is stored first, because the call that makes the pictures again is given no size.
    chara.m_SightRadius = HalfBlocksToDots(static_cast<int8_t>(chara.m_Chara.m_ViewRange));
    screen.MakeSightSurface();
}

int32_t ReadGameValue(const sStageViews& world, int32_t index)
{
    switch (index) {
    case kGameTime: return world.Run.m_TimeLimit;
    case kGameScrollX: return world.Field.m_Values.AutoScrollSpeed[0];
    case kGameScrollY: return world.Field.m_Values.AutoScrollSpeed[1];
    case kGameScore: return world.Field.m_Values.ScoreTotal;
    case kGameLives: return world.Game.Lives();
    default: return 0;
    }
}

void WriteGameValue(const sStageViews& world, int32_t index, int32_t value)
{
    switch (index) {
    case kGameTime: world.Run.m_TimeLimit = value; break;
    case kGameScrollX:
    case kGameScrollY: {
        // Relies on the Y index following directly after the X index.
        const int32_t axis = index - kGameScrollX;
        cScrollAxis& scroll = axis == 0 ? world.Field.m_ScrollX : world.Field.m_ScrollY;
        world.Field.m_Values.AutoScrollSpeed[axis] = value;
        // The speed lives in two places: the play value, which ReadGameValue reads back, and the
        // axis that scrolls. Both must change together. Passing m_bAuto back keeps automatic
        // scrolling on or off as it was.
        scroll.SetAutoSpeed(scroll.m_bAuto, value, world.Field.m_Values.F);
        break;
    }
    case kGameScore: world.Field.m_Values.ScoreTotal = value; break;
    case kGameLives: world.Game.SetLives(value); break;
    default: break;
    }
}

int32_t ApplyStatusOp(int32_t& x, int32_t v, int32_t op, int32_t low, int32_t high)
{
    return ApplyOp<int32_t>(x, v, op, low, high, Percent32);
}

int32_t ApplyStatusOpByte(int8_t& x, int32_t v, int32_t op, int32_t low, int32_t high)
{
    return ApplyOp<int8_t>(x, v, op, low, high, Percent8);
}

int32_t ApplyStatusOpShort(int16_t& x, int32_t v, int32_t op, int32_t low, int32_t high)
{
    return ApplyOp<int16_t>(x, v, op, low, high, Percent16);
}

int32_t PercentOf(int32_t base, int32_t value)
{
    // The product wraps at 32 bits, then is held in 64 so that negating it and adding 50 cannot
    // overflow.
    const int64_t product = WrapMul(base, value);
    // Working on the magnitude rounds halves away from zero: 5 percent of 50 is 250, plus 50 is
    // 300, giving 3, and 5 percent of -50 gives -3.
    const int64_t magnitude = (product < 0 ? -product : product) + 50;
    return static_cast<int32_t>((product < 0 ? -magnitude : magnitude) / 100);
}

int32_t PercentOfByte(int8_t base, int32_t value)
{
    return PercentOf(base, value);
}

int32_t PercentOfShort(int16_t base, int32_t value)
{
    return PercentOf(base, value);
}

bool CompareBytes(int32_t a, int32_t b, int32_t op)
{
    // Both sides are narrowed first, so 300 and 44 compare as equal bytes.
    return CompareValues(Narrow<int8_t>(a), op, Narrow<int8_t>(b));
}

bool CompareShorts(int32_t a, int32_t b, int32_t op)
{
    return CompareValues(Narrow<int16_t>(a), op, Narrow<int16_t>(b));
}

bool ContainsInt(const std::vector<int32_t>& values, int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

int32_t RandomFromMinimum(int32_t minimum, int32_t maximum, int32_t r)
{
    // Counted in 64 bits because the full 32-bit range has more values than an int32_t holds. The
    // count is 0 when maximum is one below minimum, and the test below keeps the remainder from
    // dividing by it.
    const int64_t count = static_cast<int64_t>(maximum) - minimum + 1;
    if (count == 0) {
        return minimum;
    }
    // With minimum 3, maximum 6 and r = 10 the count is 4, the remainder 2 and the result 5.
    return WrapAdd(minimum, static_cast<int32_t>(r % count));
}
