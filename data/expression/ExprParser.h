#pragma once
// The expression language of "コードの実行" commands, read the same way by
// the editor's check and the game's evaluation: groups and rand calls are
// reduced first (each to its decimal value), then the flat text is split
// into words, each word classified, and the operators applied by
// precedence, each level from the left.
//
// What names mean is the binding's: the editor's check reads placeholders
// and stores nothing; the game reads and assigns statuses, system values
// and variables of the running stage. Both share this grammar, the integer
// rules (32-bit wrapping arithmetic, division truncating toward zero,
// INT32_MIN / -1 giving INT32_MIN and INT32_MIN % -1 giving 0), the clamp
// of "=" into the left side's range and the error texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/expression/ExprVocabulary.h"

// Kinds of the items a text is split into.
enum eExprItemKind : int32_t {
    kExprConstant = 0,     // a number, or the result of an operation
    kExprVariable = 1,     // common or stage variable ("C...", "S...")
    kExprCharaVar = 2,     // a character's status
    kExprSystemValue = 3,
    kExprOperator = 4,
};

// Numbers and results are kept within this range by "=".
constexpr int32_t kExprValueLimit = 999999;

// One classified word, in text order.
struct sExprOperand {
    int32_t Kind = kExprConstant;   // eExprItemKind
    int32_t Value = 0;              // read when the word was classified; the index of an operator
    int32_t Min = -kExprValueLimit;  // the range "=" clamps into
    int32_t Max = kExprValueLimit;
    int32_t Object = kExprObjectMy;  // the object the word was read with
    int32_t Index = 0;              // status, system value or variable entry
    int32_t VarKind = 0;            // 0 common, 1 stage (variables)
    void* pOwner = nullptr;         // the character a status belongs to

    // Numbers and results have nowhere to store into.
    bool HasStorage() const { return Kind == kExprVariable || Kind == kExprCharaVar || Kind == kExprSystemValue; }
};

// What the names of a text mean. Every Read fills Value, Min and Max (and
// whatever Store needs later) and answers false to end the evaluation, after
// reporting why (or silently); the evaluation then counts as failed.
class cExprBinding {
public:
    virtual ~cExprBinding() = default;

    // A word beginning with a variable-kind letter; number is the rest of it.
    virtual bool ReadVariable(int32_t varKind, const std::string& number, sExprOperand& operand) = 0;
    // A status name (index in ExprCharaVarNames) of operand.Object.
    virtual bool ReadStatus(int32_t status, sExprOperand& operand) = 0;
    // A system value name (index in ExprSystemValueNames).
    virtual bool ReadSystemValue(int32_t index, sExprOperand& operand) = 0;
    // A word that names nothing: false when it is not a number.
    virtual bool ReadNumber(const std::string& word, int32_t& value) = 0;
    // Stores value, already within the operand's range; false ends the evaluation.
    virtual bool Store(const sExprOperand& operand, int32_t value) = 0;
    // An "=" whose left side has no storage: true rejects the text (after
    // reporting it), false lets "=" give the clamped value with nothing stored.
    virtual bool RejectAssignment(const std::string& text) = 0;
    // An operator with nothing on one side: index is where the missing
    // operand would stand in the list of count items.
    virtual void MissingOperand(int32_t index, size_t count) = 0;
    // 0 to 32767.
    virtual int32_t NextRandom() = 0;
    virtual void ShowError(const std::string& text) = 0;
};

class cExprParser {
public:
    // Groups and rand arguments nest at most this deep.
    static constexpr int32_t kMaxDepth = 64;

    explicit cExprParser(cExprBinding& binding) : m_Binding(binding) {}

    // Before a line: no error so far.
    void ClearError();
    // The text with its groups and function calls reduced to their values
    // into flat, the rest left as it was; false after an error.
    bool Expand(const std::string& text, std::string& flat);
    // Value of a text: expanded, then evaluated; 0 after an error.
    int32_t Parse(const std::string& text);
    // Value of a text without parentheses; 0 after an error.
    int32_t Evaluate(const std::string& text);

    bool HasError() const { return m_bError; }

private:
    int32_t ParseCall(const std::string& name, const std::string& text, size_t open, size_t& close);
    int32_t CallRand(const std::vector<int32_t>& args);
    bool AddItem(const std::string& token, int32_t object, std::vector<sExprOperand>& items);
    int32_t Reduce(std::vector<sExprOperand>& items, const std::string& text);
    bool CheckAssignments(const std::vector<sExprOperand>& items, const std::string& text);
    bool Apply(const sExprOperand& a, int32_t op, const sExprOperand& b, const std::string& text, int32_t& result);
    int32_t Fail(const std::string& message);
    int32_t Stop();

    cExprBinding& m_Binding;
    bool m_bError = false;
    int32_t m_Depth = 0;
};

// The text of an operator the evaluation cannot apply.
extern const char* const kExprMsgBadOperator;
// The text of an "=" whose left side is no variable, status or system value
// (%s the text being evaluated), for a binding that rejects it.
extern const char* const kExprMsgNoStorage;

// "+"/"-" and digits only, as a decimal number; a number beyond the 32-bit
// range reads as the nearest 32-bit value. False for anything else.
bool ReadExprConstant(const std::string& word, int32_t& value);
// An optional sign, then the leading decimal digits (none gives 0), with the
// same saturation: how the game reads any word that names nothing.
int32_t ReadExprLeadingNumber(const std::string& word);
// low + r mod (high - low + 1) for the smaller and larger of a and b, both
// included, never overflowing.
int32_t ExprRandomBetween(int32_t a, int32_t b, int32_t r);
