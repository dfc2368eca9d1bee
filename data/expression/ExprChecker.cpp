#include "data/expression/ExprChecker.h"

#include <climits>

#include "data/files/DataPrompt.h"

int CheckExpression(const std::string& text, int32_t context, cDataPrompt* pPrompt)
{
    cExprChecker checker(pPrompt);
    return checker.CheckExpression(text, context);
}

cExprChecker::cExprChecker(cDataPrompt* pPrompt) : m_pPrompt(pPrompt), m_Parser(*this)
{
}

int cExprChecker::CheckExpression(const std::string& text, int32_t context)
{
    m_Parser.ClearError();
    ExprParse(text, context);
    return m_Parser.HasError() ? 0 : 1;
}

int32_t cExprChecker::ExprParse(const std::string& text, int32_t /*context*/)
{
    std::string flat;
    return m_Parser.Expand(text, flat) ? ExprEvaluate(flat) : 0;
}

int32_t cExprChecker::ExprEvaluate(const std::string& text)
{
    return m_Parser.Evaluate(text);
}

// Variables of every kind read the placeholder, whatever follows the letter.
bool cExprChecker::ReadVariable(int32_t /*varKind*/, const std::string& /*number*/, sExprOperand& operand)
{
    operand.Value = kPlaceholderValue;
    return true;
}

// Statuses and system values take any non-negative value.
bool cExprChecker::ReadStatus(int32_t /*status*/, sExprOperand& operand)
{
    operand.Value = kPlaceholderValue;
    operand.Min = 0;
    operand.Max = INT32_MAX;
    return true;
}

bool cExprChecker::ReadSystemValue(int32_t index, sExprOperand& operand)
{
    return ReadStatus(index, operand);
}

// Only a sign and digits make a number.
bool cExprChecker::ReadNumber(const std::string& word, int32_t& value)
{
    return ReadExprConstant(word, value);
}

bool cExprChecker::Store(const sExprOperand& /*operand*/, int32_t /*value*/)
{
    return true;
}

bool cExprChecker::RejectAssignment(const std::string& /*text*/)
{
    return false;
}

void cExprChecker::MissingOperand(int32_t /*index*/, size_t /*count*/)
{
    ShowError(kExprMsgBadOperator);
}

// The C runtime's generator, with a seed of the checker's own so a line is
// always checked with the same numbers.
int32_t cExprChecker::NextRandom()
{
    m_RandomSeed = m_RandomSeed * 214013u + 2531011u;
    return static_cast<int32_t>((m_RandomSeed >> 16) & 0x7FFF);
}

void cExprChecker::ShowError(const std::string& text)
{
    if (m_pPrompt) {
        m_pPrompt->ShowError(text);
    }
}
