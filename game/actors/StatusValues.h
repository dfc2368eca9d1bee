#pragma once
// The numbers characters carry and the game keeps, as the status condition,
// the status operation and the expression language address them: the
// fifteen character statuses (by index, with the width of the field and the
// ranges each user clamps to), the five game values, and the arithmetic of
// the operation's operators in 32, 16 and 8 bits.

#include <cstdint>
#include <vector>

class cCharaBase;
class cStageField;
class iStageScreen;
struct sStageViews;

// Character statuses.
enum : int32_t {
    kStatusVar = 0,     // "キャラ変数", one of eight chosen by a variable index 1 to 8
    kStatusHp = 1,
    kStatusSp = 2,
    kStatusMaxHp = 3,
    kStatusMaxSp = 4,
    kStatusCharaId = 5,
    kStatusZ = 6,
    kStatusMark = 7,
    kStatusSight = 8,   // half blocks; a player-controlled character's only
    kStatusPower = 9,
    kStatusImpact = 10,
    kStatusDefence = 11,
    kStatusImpactResist = 12,
    kStatusBrake = 13,  // "止まりやすさ"
    kStatusScore = 14,
    kStatusCount = 15,
};
// Game values (owner "システム").
enum : int32_t {
    kGameTime = 0,
    kGameScrollX = 1,   // auto-scroll speed, tenths of a dot per frame
    kGameScrollY = 2,
    kGameScore = 3,
    kGameLives = 4,     // 999999: unlimited
    kGameValueCount = 5,
};
// Operators of the status operation.
enum : int32_t { kOpSet = 0, kOpAdd = 1, kOpSub = 2, kOpMul = 3, kOpDiv = 4, kOpMod = 5, kOpPercent = 6 };
// Owners of a status.
enum : int32_t { kOwnerSelf = 0, kOwnerTarget = 1, kOwnerSystem = 2 };

constexpr int32_t kStatusLimit = 999999;

struct sStatusInfo {
    int32_t Bits;              // 8, 16 or 32
    int32_t OpMin, OpMax;      // the status operation
    int32_t CondMin, CondMax;  // a condition with "％で指定"
};
// The entry of a status index; null outside 0 to 14.
const sStatusInfo* StatusInfo(int32_t status);
// The range of a game value.
void GameValueRange(int32_t index, int32_t& low, int32_t& high);

// A character's status as an int (8- and 16-bit fields signed); var is the
// character-variable number of kStatusVar (another number reads 0).
int32_t ReadCharaStatus(const cCharaBase& chara, int32_t status, int32_t var);
// Stores a value into the status's field in its width, nothing else.
void WriteCharaStatus(cCharaBase& chara, int32_t status, int32_t var, int32_t value);
// The friction of a character from its "止まりやすさ".
void RefreshFriction(cStageField& field, cCharaBase& chara);
// A player-controlled character's sight radius from its sight range, and the
// sight pictures made again.
void ApplySight(iStageScreen& screen, cCharaBase& chara);

// Game values as stored (remaining time, scroll speeds, score, lives with
// 999999 for unlimited); writing a scroll speed also gives it to its axis.
int32_t ReadGameValue(const sStageViews& world, int32_t index);
void WriteGameValue(const sStageViews& world, int32_t index, int32_t value);

// The operator applied to x in place and clamped to [low, high]; returns
// the result before the clamp. Division and remainder by 0 leave x; "×"
// saturates by the true product.
int32_t ApplyStatusOp(int32_t& x, int32_t v, int32_t op, int32_t low, int32_t high);
// The same in 8 and 16 bits: v is taken in the width, results wrap in it.
int32_t ApplyStatusOpByte(int8_t& x, int32_t v, int32_t op, int32_t low, int32_t high);
int32_t ApplyStatusOpShort(int16_t& x, int32_t v, int32_t op, int32_t low, int32_t high);

// base x value x 0.01 to the nearest integer, halves away from zero, of the
// 32-bit (wrapping) product; the 8- and 16-bit forms take their base in the
// width.
int32_t PercentOf(int32_t base, int32_t value);
int32_t PercentOfByte(int8_t base, int32_t value);
int32_t PercentOfShort(int16_t base, int32_t value);

// Comparisons of the low 8 or 16 bits of both values as signed numbers.
bool CompareBytes(int32_t a, int32_t b, int32_t op);
bool CompareShorts(int32_t a, int32_t b, int32_t op);
bool ContainsInt(const std::vector<int32_t>& values, int32_t value);

// minimum + r mod (maximum - minimum + 1) with the remainder of truncating
// division (never negative); a range of no values (maximum = minimum - 1)
// gives the minimum. 32-bit wrapping like the rest of status arithmetic.
int32_t RandomFromMinimum(int32_t minimum, int32_t maximum, int32_t r);
