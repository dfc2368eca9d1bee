#pragma once
// Value sources of the status condition and the status operation: a
// constant, a random number in a range, a status or game value, or a
// variable; and the condition that compares a status, game value or
// variable with one.

#include <cstdint>

class cCharaBase;
class cEdCond;
struct sStageViews;

// Value source kinds.
enum : int32_t { kSourceConstant = 0, kSourceRandom = 1, kSourceStatus = 2, kSourceVariable = 3 };
// Variable kinds.
enum : int32_t { kVarCommon = 0, kVarStage = 1 };

struct sValueSource {
    int32_t Kind = kSourceConstant;
    int32_t Constant = 0;
    int32_t RandA = 0;             // the condition's minimum, the operation's first bound
    int32_t RandB = 0;
    bool bEitherOrder = false;     // the operation takes its bounds in either order
    int32_t Owner = 0;
    int32_t Status = 0;            // status or game value
    int32_t VarKind = 0;
    int32_t VarIndex = 0;          // also the character-variable number of status 0
};

// The character an owner names: the acting one, or its target (null when
// it has none); null for the system.
cCharaBase* OwnerChara(cCharaBase& acting, int32_t owner);
// A common or stage variable by its number (1 to 255); another kind or
// number reads 0 and is not written.
int32_t ReadVariable(const sStageViews& world, int32_t kind, int32_t number);
void WriteVariable(const sStageViews& world, int32_t kind, int32_t number, int32_t value);

// The value of a source for the acting character; false when it names
// nothing that can be read (a missing target, the sight of a computer
// character), which makes a condition false and an operation do nothing.
bool ReadValueSource(const sStageViews& world, const sValueSource& source, cCharaBase& acting, int32_t& value);

// Condition kind 4 ("ステータス条件") on a character; writes the source's
// value into the record's constant.
bool CheckStatusCondition(const sStageViews& world, cEdCond& cond, cCharaBase& subject);
