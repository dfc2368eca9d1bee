#pragma once
// Names of the expression language of "コードの実行" commands: its function,
// operators with their precedence, object prefixes, variable-kind letters,
// character variables and system values. The editor's checker and the game's
// evaluator read the same tables; a name's position is its index. Names are
// matched exactly and case-sensitively.

#include <cstdint>
#include <string_view>

#include "data/vocabulary/NameList.h"

struct ExprOperatorEntry {
    const char* szName;
    int32_t Level;  // precedence: level 0 binds first
};

enum eExprOperator : int32_t {
    kExprAssign = 0,
    kExprAdd = 1,
    kExprSub = 2,
    kExprMul = 3,
    kExprDiv = 4,
    kExprMod = 5,
};
constexpr int32_t kExprLevelCount = 3;

// Objects written before a "." (positions in ExprObjectNames).
enum eExprObject : int32_t {
    kExprObjectMy = 0,   // the acting character, also without a prefix
    kExprObjectTg = 1,   // its target
    kExprObjectPl = 2,   // the hero
    kExprObjectSys = 3,  // no character
};

extern const cNameList ExprFunctionNames;              // "rand"
extern const cEntryTable<ExprOperatorEntry> ExprOperatorTable;
extern const cNameList ExprObjectNames;                // written before a "."
extern const cNameList ExprVarKindLetters;             // first letter of a common or stage variable
extern const cNameList ExprCharaVarNames;              // statuses of a character
extern const cNameList ExprSystemValueNames;

// Position of name in list; -1 when it is not there.
int32_t FindExprName(const cNameList& list, std::string_view name);
// Index of an operator name in ExprOperatorTable; -1 when it is none.
int32_t FindExprOperator(std::string_view name);
// Precedence level of an operator index; -1 outside the table.
int32_t ExprOperatorLevel(int32_t op);
