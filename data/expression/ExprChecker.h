#pragma once
// The editor's check of a line of the expression language before a command
// takes it: a complete trial evaluation with placeholder variables. The first
// problem is shown in an error box and ends the check. Nothing outside the
// checker is read or written.

#include <cstdint>
#include <string>
#include <vector>

class cDataPrompt;

// Kinds of the items a text is split into.
enum eExprItemKind : int32_t {
    kExprConstant = 0,     // a number, or the result of an operation
    kExprVariable = 1,     // common or stage variable ("C...", "S...")
    kExprCharaVar = 2,     // a character's status
    kExprSystemValue = 3,
    kExprOperator = 4,
};

// 1 when the text has no error, 0 after the first one, which is shown through
// pPrompt when one is given. context is passed through and not used.
int CheckExpression(const std::string& text, int32_t context, cDataPrompt* pPrompt = nullptr);

class cExprChecker {
public:
    // Groups and rand arguments nest at most this deep.
    static constexpr int32_t kMaxDepth = 64;
    // What every variable reads during a check: not 0, so a division by a
    // variable is left for the game to judge.
    static constexpr int32_t kPlaceholderValue = 1;

    explicit cExprChecker(cDataPrompt* pPrompt = nullptr);

    // Clears the error flag, parses text and returns 1 when it is still clear.
    int CheckExpression(const std::string& text, int32_t context);
    // Value of a text after its groups and function calls are reduced; 0 after
    // an error.
    int32_t ExprParse(const std::string& text, int32_t context);
    // Value of a text without parentheses; 0 after an error.
    int32_t ExprEvaluate(const std::string& text);

    bool HasError() const { return m_bError; }

private:
    struct Item {
        int32_t Kind;   // eExprItemKind
        int32_t Value;  // the operator index of an operator
    };

    int32_t ParseCall(const std::string& name, const std::string& text, size_t open, size_t& close,
                      int32_t context);
    int32_t CallRand(const std::vector<int32_t>& args);
    bool AddItem(const std::string& token, std::vector<Item>& items);
    int32_t Reduce(std::vector<Item>& items, const std::string& text);
    bool Apply(const Item& a, int32_t op, const Item& b, const std::string& text, int32_t& result);
    int32_t NextRandom();
    int32_t Fail(const std::string& message);

    cDataPrompt* m_pPrompt;
    bool m_bError = false;
    int32_t m_Depth = 0;
    uint32_t m_RandomSeed = 1;
};
