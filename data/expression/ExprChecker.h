#pragma once
// The editor's check of a line of the expression language before a command
// takes it: a complete trial evaluation with placeholder variables, through
// the same parser the game evaluates with. The first problem is shown in an
// error box and ends the check. Nothing outside the checker is read or
// written; "=" gives the clamped value and stores nothing.

#include <cstdint>
#include <string>

#include "data/expression/ExprParser.h"

class cDataPrompt;

// 1 when the text has no error, 0 after the first one, which is shown through
// pPrompt when one is given. context is passed through and not used.
int CheckExpression(const std::string& text, int32_t context, cDataPrompt* pPrompt = nullptr);

class cExprChecker : private cExprBinding {
public:
    static constexpr int32_t kMaxDepth = cExprParser::kMaxDepth;
    // What every variable reads during a check: not 0, so a division by a
    // variable is left for the game to judge.
    static constexpr int32_t kPlaceholderValue = 1;

    explicit cExprChecker(cDataPrompt* pPrompt = nullptr);

    // Clears the error flag, parses text and returns 1 when it is still clear.
    int CheckExpression(const std::string& text, int32_t context);
    // Value of a text: its groups and function calls reduced, then the flat
    // rest evaluated by ExprEvaluate; 0 after an error.
    int32_t ExprParse(const std::string& text, int32_t context);
    // Value of a text without parentheses; 0 after an error.
    int32_t ExprEvaluate(const std::string& text);

    bool HasError() const { return m_Parser.HasError(); }

private:
    bool ReadVariable(int32_t varKind, const std::string& number, sExprOperand& operand) override;
    bool ReadStatus(int32_t status, sExprOperand& operand) override;
    bool ReadSystemValue(int32_t index, sExprOperand& operand) override;
    bool ReadNumber(const std::string& word, int32_t& value) override;
    bool Store(const sExprOperand& operand, int32_t value) override;
    bool RejectAssignment(const std::string& text) override;
    void MissingOperand(int32_t index, size_t count) override;
    int32_t NextRandom() override;
    void ShowError(const std::string& text) override;

    cDataPrompt* m_pPrompt;
    cExprParser m_Parser;
    uint32_t m_RandomSeed = 1;
};
