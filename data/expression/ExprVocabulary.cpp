/*
 * Holds the fixed word tables of the expression language and turns a word into its position by a
 * linear scan. An operator's text goes through FindExprOperator to an index, and that index
 * through ExprOperatorLevel to a precedence. The arrays are private to this unit; other code
 * reaches them through the constinit tables, which are ready before dynamic initialisation runs.
 */
#include "data/expression/ExprVocabulary.h"

namespace {

constexpr const char* kFunctions[] = {"rand", ""};
// Row order must follow eExprOperator, because the row number is the operator index: "*" is row 3,
// kExprMul, at level 0, so it binds before "+" at level 1.
constexpr ExprOperatorEntry kOperators[] = {
    {"=", 2}, {"+", 1}, {"-", 1}, {"*", 0}, {"/", 0}, {"%", 0},
};
constexpr const char* kObjects[] = {"my", "tg", "pl", "sys", ""};
constexpr const char* kVarKinds[] = {"C", "S", ""};
constexpr const char* kCharaVars[] = {"v1",   "v2",    "v3",    "v4",  "v5",  "v6",   "v7",   "v8",
                                      "hp",   "sp",    "mhp",   "msp", "cid", "z",    "mark", "sight",
                                      "power", "imp",  "def",   "impd", "stop", "getsc", ""};
constexpr const char* kSystemValues[] = {"time", "scrlx", "scrly", "score", "life", ""};

}  // namespace

constinit const cNameList ExprFunctionNames{kFunctions};
constinit const cEntryTable<ExprOperatorEntry> ExprOperatorTable{kOperators};
constinit const cNameList ExprObjectNames{kObjects};
constinit const cNameList ExprVarKindLetters{kVarKinds};
constinit const cNameList ExprCharaVarNames{kCharaVars};
constinit const cNameList ExprSystemValueNames{kSystemValues};

int32_t FindExprName(const cNameList& list, std::string_view name)
{
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (name == list.Name(i)) {
            return i;
        }
    }
    return -1;
}

int32_t FindExprOperator(std::string_view name)
{
    for (int32_t i = 0; i < ExprOperatorTable.Count(); ++i) {
        if (name == ExprOperatorTable.Find(i)->szName) {
            return i;
        }
    }
    return -1;
}

int32_t ExprOperatorLevel(int32_t op)
{
    const ExprOperatorEntry* pEntry = ExprOperatorTable.Find(op);
    return pEntry ? pEntry->Level : -1;
}
