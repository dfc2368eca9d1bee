#include "data/expression/ExprChecker.h"

#include <climits>

#include "data/files/DataPrompt.h"
#include "data/expression/ExprVocabulary.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

// The text is scanned byte by byte: every character with a meaning here
// (space, parentheses, comma, ".", signs, digits) lies below 0x40, so none of
// them can be the trail byte of a CP932 double-byte character.

namespace {

constexpr const char* kMsgNoClose = "\")\"が見つかりません！";
constexpr const char* kMsgCallNoClose = "関数 %s で\")\"が見つかりません！";
constexpr const char* kMsgBadArgs = "関数 %s の引数が不正です！";
constexpr const char* kMsgBadObject = "オブジェクト \"%s.\" が認識できません！";
constexpr const char* kMsgBadConstant = "定数 \"%s\" が認識できません！";
constexpr const char* kMsgDivZero = "0除算が行われました！(%s)";
constexpr const char* kMsgBadOperator = "演算子のエラー（未定義？）";
constexpr const char* kMsgTooDeep = "括弧の入れ子が深すぎます！";

constexpr int32_t kValueLimit = 999999;

// Counts the depth of ExprParse calls for the lifetime of one call.
class cDepthGuard {
public:
    explicit cDepthGuard(int32_t& depth) : m_Depth(depth) { ++m_Depth; }
    ~cDepthGuard() { --m_Depth; }
    cDepthGuard(const cDepthGuard&) = delete;
    cDepthGuard& operator=(const cDepthGuard&) = delete;

private:
    int32_t& m_Depth;
};

// Position of the ")" that closes the "(" at open; false when the text ends first.
bool FindClose(const std::string& text, size_t open, size_t& close)
{
    int32_t depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            close = i;
            return true;
        }
    }
    return false;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign followed by digits only. A number beyond the 32-bit range
// reads as the nearest 32-bit value.
bool ParseConstant(const std::string& token, int32_t& value)
{
    size_t i = 0;
    bool bNegative = false;
    if (token[0] == '+' || token[0] == '-') {
        bNegative = token[0] == '-';
        i = 1;
    }
    if (i == token.size()) {
        return false;
    }
    int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        if (!IsDigit(token[i])) {
            return false;
        }
        if (magnitude <= INT64_C(2147483648)) {
            magnitude = magnitude * 10 + (token[i] - '0');
        }
    }
    int64_t signedValue = bNegative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) {
        signedValue = INT32_MAX;
    } else if (signedValue < INT32_MIN) {
        signedValue = INT32_MIN;
    }
    value = static_cast<int32_t>(signedValue);
    return true;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// The range "=" clamps a value into, by the kind of its left item.
void AssignRange(int32_t kind, int32_t& low, int32_t& high)
{
    if (kind == kExprCharaVar || kind == kExprSystemValue) {
        low = 0;
        high = INT32_MAX;
    } else {
        low = -kValueLimit;
        high = kValueLimit;
    }
}

// 32-bit arithmetic that wraps like the machine's instead of overflowing.
int32_t Wrap(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

std::string Decimal(int32_t value)
{
    return std::to_string(value);
}

}  // namespace

int CheckExpression(const std::string& text, int32_t context, cDataPrompt* pPrompt)
{
    cExprChecker checker(pPrompt);
    return checker.CheckExpression(text, context);
}

cExprChecker::cExprChecker(cDataPrompt* pPrompt) : m_pPrompt(pPrompt)
{
}

int cExprChecker::CheckExpression(const std::string& text, int32_t context)
{
    m_bError = false;
    m_Depth = 0;
    ExprParse(text, context);
    return m_bError ? 0 : 1;
}

int32_t cExprChecker::Fail(const std::string& message)
{
    m_bError = true;
    if (m_pPrompt) {
        m_pPrompt->ShowError(message);
    }
    return 0;
}

// Reduces groups and calls from the left. A group or call is replaced by its
// value and scanning goes on from the start of its token; since a value holds
// neither spaces nor parentheses, that is the same as going on after it with
// the value as the token's text so far.
int32_t cExprChecker::ExprParse(const std::string& text, int32_t context)
{
    cDepthGuard guard(m_Depth);
    if (m_Depth > kMaxDepth) {
        return Fail(kMsgTooDeep);
    }
    std::string flat;   // the reduced text before the current token
    std::string token;  // the current token as reduced so far
    size_t matchedUntil = 0;  // every "(" before this one is known to be closed
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            flat += token;
            flat += ' ';
            token.clear();
            ++i;
            continue;
        }
        if (c != '(') {
            token += c;
            ++i;
            continue;
        }
        size_t close = 0;
        if (token.empty()) {
            if (!FindClose(text, i, close)) {
                return Fail(kMsgNoClose);
            }
            const int32_t value = ExprParse(text.substr(i + 1, close - i - 1), context);
            if (m_bError) {
                return 0;
            }
            token = Decimal(value);
            i = close + 1;
            continue;
        }
        if (FindExprName(ExprFunctionNames, token) >= 0) {
            const int32_t value = ParseCall(token, text, i, close, context);
            if (m_bError) {
                return 0;
            }
            token = Decimal(value);
            i = close + 1;
            continue;
        }
        // Not a function: the "(" stays in the token, which the evaluator
        // rejects unless it names a variable. A "(" inside an earlier closed
        // pair is closed as well, so each stretch of text is searched once.
        if (i >= matchedUntil) {
            if (!FindClose(text, i, close)) {
                return Fail(kMsgNoClose);
            }
            matchedUntil = close;
        }
        token += c;
        ++i;
    }
    flat += token;
    return ExprEvaluate(flat);
}

// A call of the function name whose "(" is at open: its arguments are split
// at the commas outside nested parentheses, and each non-empty one is parsed.
int32_t cExprChecker::ParseCall(const std::string& name, const std::string& text, size_t open, size_t& close,
                                int32_t context)
{
    std::vector<std::string> args;
    size_t argStart = open + 1;
    int32_t depth = 0;
    size_t i = argStart;
    for (;; ++i) {
        if (i >= text.size()) {
            std::string message;
            FormatString(message, kMsgCallNoClose, name.c_str());
            return Fail(message);
        }
        const char c = text[i];
        if ((c == ')' || c == ',') && depth == 0) {
            args.push_back(text.substr(argStart, i - argStart));
            argStart = i + 1;
            if (c == ')') {
                break;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        }
    }
    close = i;

    std::vector<int32_t> values;
    for (const std::string& each : args) {
        if (each.empty()) {
            continue;
        }
        values.push_back(ExprParse(each, context));
        if (m_bError) {
            return 0;
        }
    }
    if (values.size() != 2) {
        std::string message;
        FormatString(message, kMsgBadArgs, name.c_str());
        return Fail(message);
    }
    return CallRand(values);
}

// A random integer from the smaller argument to the larger, both included.
int32_t cExprChecker::CallRand(const std::vector<int32_t>& args)
{
    const int64_t low = args[0] < args[1] ? args[0] : args[1];
    const int64_t high = args[0] < args[1] ? args[1] : args[0];
    return static_cast<int32_t>(low + NextRandom() % (high - low + 1));
}

// The C runtime's generator, with a seed of the checker's own so a line is
// always checked with the same numbers.
int32_t cExprChecker::NextRandom()
{
    m_RandomSeed = m_RandomSeed * 214013u + 2531011u;
    return static_cast<int32_t>((m_RandomSeed >> 16) & 0x7FFF);
}

int32_t cExprChecker::ExprEvaluate(const std::string& text)
{
    std::vector<Item> items;
    std::string token;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            if (!token.empty() && !AddItem(token, items)) {
                return 0;
            }
            token.clear();
        } else if (text[i] == '.') {
            if (FindExprName(ExprObjectNames, token) < 0) {
                std::string message;
                FormatString(message, kMsgBadObject, token.c_str());
                return Fail(message);
            }
            token.clear();
        } else {
            token += text[i];
        }
    }
    return Reduce(items, text);
}

bool cExprChecker::AddItem(const std::string& token, std::vector<Item>& items)
{
    const int32_t op = FindExprOperator(token);
    if (op >= 0) {
        items.push_back({kExprOperator, op});
    } else if (FindExprName(ExprVarKindLetters, token.substr(0, 1)) >= 0) {
        items.push_back({kExprVariable, kPlaceholderValue});
    } else if (FindExprName(ExprCharaVarNames, token) >= 0) {
        items.push_back({kExprCharaVar, kPlaceholderValue});
    } else if (FindExprName(ExprSystemValueNames, token) >= 0) {
        items.push_back({kExprSystemValue, kPlaceholderValue});
    } else {
        int32_t value = 0;
        if (!ParseConstant(token, value)) {
            std::string message;
            FormatString(message, kMsgBadConstant, token.c_str());
            Fail(message);
            return false;
        }
        items.push_back({kExprConstant, value});
    }
    return true;
}

// Applies the operators level by level, each level from the left; every
// operator and its two neighbours become one constant. An operator without
// an item on each side is an error.
int32_t cExprChecker::Reduce(std::vector<Item>& items, const std::string& text)
{
    int32_t result = items.empty() ? 0 : items.back().Value;
    std::vector<Item> rest;
    for (int32_t level = 0; level < kExprLevelCount; ++level) {
        rest.clear();
        for (size_t k = 0; k < items.size(); ++k) {
            const Item& item = items[k];
            if (item.Kind != kExprOperator || ExprOperatorLevel(item.Value) != level) {
                rest.push_back(item);
                continue;
            }
            if (rest.empty() || rest.back().Kind == kExprOperator || k + 1 >= items.size() ||
                items[k + 1].Kind == kExprOperator) {
                return Fail(kMsgBadOperator);
            }
            if (!Apply(rest.back(), item.Value, items[k + 1], text, result)) {
                return 0;
            }
            rest.back() = {kExprConstant, result};
            ++k;
        }
        items.swap(rest);
    }
    return result;
}

bool cExprChecker::Apply(const Item& a, int32_t op, const Item& b, const std::string& text, int32_t& result)
{
    const int64_t x = a.Value;
    const int64_t y = b.Value;
    switch (op) {
    case kExprMul: result = Wrap(x * y); return true;
    case kExprAdd: result = Wrap(x + y); return true;
    case kExprSub: result = Wrap(x - y); return true;
    case kExprDiv:
    case kExprMod:
        if (y == 0) {
            std::string message;
            FormatString(message, kMsgDivZero, text.c_str());
            Fail(message);
            return false;
        }
        // In 64 bits INT_MIN / -1 cannot trap; its quotient wraps back to INT_MIN.
        result = Wrap(op == kExprDiv ? x / y : x % y);
        return true;
    case kExprAssign: {
        // The checker's variables have no storage: the clamped value is only
        // the result, so a later read of the variable still sees the placeholder.
        int32_t low = 0;
        int32_t high = 0;
        AssignRange(a.Kind, low, high);
        result = Clamp(b.Value, low, high);
        return true;
    }
    default:
        ErrorLog(kMsgBadOperator);
        m_bError = true;
        return false;
    }
}
