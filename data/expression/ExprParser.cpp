#include "data/expression/ExprParser.h"

#include <climits>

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
constexpr const char* kMsgTooDeep = "括弧の入れ子が深すぎます！";

// Counts the depth of Expand calls for the lifetime of one call.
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

int32_t Saturate(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}

// Reads a sign and then digits from the start of word; digits tells how many
// there were, end where reading stopped.
int32_t ReadSignedDigits(const std::string& word, size_t& digits, size_t& end)
{
    size_t i = 0;
    bool bNegative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        bNegative = word[0] == '-';
        i = 1;
    }
    int64_t magnitude = 0;
    digits = 0;
    for (; i < word.size() && IsDigit(word[i]); ++i, ++digits) {
        if (magnitude <= INT64_C(2147483648)) {
            magnitude = magnitude * 10 + (word[i] - '0');
        }
    }
    end = i;
    return Saturate(bNegative ? -magnitude : magnitude);
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// 32-bit arithmetic that wraps like the machine's instead of overflowing.
int32_t Wrap(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

}  // namespace

bool ReadExprConstant(const std::string& word, int32_t& value)
{
    size_t digits = 0;
    size_t end = 0;
    const int32_t read = ReadSignedDigits(word, digits, end);
    if (digits == 0 || end != word.size()) {
        return false;
    }
    value = read;
    return true;
}

int32_t ReadExprLeadingNumber(const std::string& word)
{
    size_t digits = 0;
    size_t end = 0;
    return ReadSignedDigits(word, digits, end);
}

int32_t ExprRandomBetween(int32_t a, int32_t b, int32_t r)
{
    const int64_t low = a < b ? a : b;
    const int64_t high = a < b ? b : a;
    return static_cast<int32_t>(low + static_cast<int64_t>(r) % (high - low + 1));
}

void cExprParser::ClearError()
{
    m_bError = false;
    m_Depth = 0;
}

int32_t cExprParser::Parse(const std::string& text)
{
    std::string flat;
    return Expand(text, flat) ? Evaluate(flat) : 0;
}

int32_t cExprParser::Fail(const std::string& message)
{
    m_bError = true;
    m_Binding.ShowError(message);
    return 0;
}

// An error the binding has reported (or keeps silent about).
int32_t cExprParser::Stop()
{
    m_bError = true;
    return 0;
}

// Reduces groups and calls from the left. A group or call is replaced by its
// value and scanning goes on from the start of its token; since a value holds
// neither spaces nor parentheses, that is the same as going on after it with
// the value as the token's text so far.
bool cExprParser::Expand(const std::string& text, std::string& flat)
{
    cDepthGuard guard(m_Depth);
    if (m_Depth > kMaxDepth) {
        Fail(kMsgTooDeep);
        return false;
    }
    flat.clear();       // the reduced text before the current token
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
                Fail(kMsgNoClose);
                return false;
            }
            const int32_t value = Parse(text.substr(i + 1, close - i - 1));
            if (m_bError) {
                return false;
            }
            token = std::to_string(value);
            i = close + 1;
            continue;
        }
        if (FindExprName(ExprFunctionNames, token) >= 0) {
            const int32_t value = ParseCall(token, text, i, close);
            if (m_bError) {
                return false;
            }
            token = std::to_string(value);
            i = close + 1;
            continue;
        }
        // Not a function: the "(" stays in the token, which then reads as
        // whatever the rest of the word makes of it. A "(" inside an earlier
        // closed pair is closed as well, so each stretch of text is searched
        // once.
        if (i >= matchedUntil) {
            if (!FindClose(text, i, close)) {
                Fail(kMsgNoClose);
                return false;
            }
            matchedUntil = close;
        }
        token += c;
        ++i;
    }
    flat += token;
    return true;
}

// A call of the function name whose "(" is at open: its arguments are split
// at the commas outside nested parentheses, and each non-empty one is parsed.
int32_t cExprParser::ParseCall(const std::string& name, const std::string& text, size_t open, size_t& close)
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
        values.push_back(Parse(each));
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

int32_t cExprParser::CallRand(const std::vector<int32_t>& args)
{
    return ExprRandomBetween(args[0], args[1], m_Binding.NextRandom());
}

// Words are read from the left; a "." ends an object prefix, which the word
// it leads into is read with. Every word is classified before any operator
// is applied, so each reads its value as the text began.
int32_t cExprParser::Evaluate(const std::string& text)
{
    std::vector<sExprOperand> items;
    std::string token;
    int32_t object = kExprObjectMy;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            if (!token.empty() && !AddItem(token, object, items)) {
                return 0;
            }
            token.clear();
            object = kExprObjectMy;
        } else if (text[i] == '.') {
            object = FindExprName(ExprObjectNames, token);
            if (object < 0) {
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

// Classified in this order: operator, variable (by its first letter),
// status, system value, number.
bool cExprParser::AddItem(const std::string& token, int32_t object, std::vector<sExprOperand>& items)
{
    sExprOperand item;
    item.Object = object;
    const int32_t op = FindExprOperator(token);
    const int32_t varKind = FindExprName(ExprVarKindLetters, token.substr(0, 1));
    const int32_t status = FindExprName(ExprCharaVarNames, token);
    const int32_t system = FindExprName(ExprSystemValueNames, token);
    bool bRead = true;
    if (op >= 0) {
        item.Kind = kExprOperator;
        item.Value = op;
    } else if (varKind >= 0) {
        item.Kind = kExprVariable;
        item.VarKind = varKind;
        bRead = m_Binding.ReadVariable(varKind, token.substr(1), item);
    } else if (status >= 0) {
        item.Kind = kExprCharaVar;
        item.Index = status;
        bRead = m_Binding.ReadStatus(status, item);
    } else if (system >= 0) {
        item.Kind = kExprSystemValue;
        item.Index = system;
        bRead = m_Binding.ReadSystemValue(system, item);
    } else if (!m_Binding.ReadNumber(token, item.Value)) {
        std::string message;
        FormatString(message, kMsgBadConstant, token.c_str());
        Fail(message);
        return false;
    }
    if (!bRead) {
        Stop();
        return false;
    }
    items.push_back(item);
    return true;
}

// Applies the operators level by level, each level from the left; every
// operator and its two neighbours become one constant. An operator without
// an item on each side is an error. The assignments of a text are checked
// before the first of them stores anything.
int32_t cExprParser::Reduce(std::vector<sExprOperand>& items, const std::string& text)
{
    int32_t result = items.empty() ? 0 : items.back().Value;
    std::vector<sExprOperand> rest;
    for (int32_t level = 0; level < kExprLevelCount; ++level) {
        if (level == ExprOperatorLevel(kExprAssign) && !CheckAssignments(items, text)) {
            return 0;
        }
        rest.clear();
        for (size_t k = 0; k < items.size(); ++k) {
            const sExprOperand& item = items[k];
            if (item.Kind != kExprOperator || ExprOperatorLevel(item.Value) != level) {
                rest.push_back(item);
                continue;
            }
            if (rest.empty() || rest.back().Kind == kExprOperator) {
                m_Binding.MissingOperand(static_cast<int32_t>(k) - 1, items.size());
                return Stop();
            }
            if (k + 1 >= items.size() || items[k + 1].Kind == kExprOperator) {
                m_Binding.MissingOperand(static_cast<int32_t>(k) + 1, items.size());
                return Stop();
            }
            if (!Apply(rest.back(), item.Value, items[k + 1], text, result)) {
                return 0;
            }
            rest.back() = sExprOperand();
            rest.back().Value = result;
            ++k;
        }
        items.swap(rest);
    }
    return result;
}

// Every "=" from the left: an operand on each side, and a left side with
// storage unless the binding accepts none (after the first "=" the left
// side is always the result of the one before).
bool cExprParser::CheckAssignments(const std::vector<sExprOperand>& items, const std::string& text)
{
    bool bFirst = true;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].Kind != kExprOperator || items[k].Value != kExprAssign) {
            continue;
        }
        if (k == 0 || items[k - 1].Kind == kExprOperator) {
            m_Binding.MissingOperand(static_cast<int32_t>(k) - 1, items.size());
            Stop();
            return false;
        }
        if (k + 1 >= items.size() || items[k + 1].Kind == kExprOperator) {
            m_Binding.MissingOperand(static_cast<int32_t>(k) + 1, items.size());
            Stop();
            return false;
        }
        const bool bStorage = bFirst && items[k - 1].HasStorage();
        if (!bStorage && m_Binding.RejectAssignment(text)) {
            Stop();
            return false;
        }
        bFirst = false;
    }
    return true;
}

bool cExprParser::Apply(const sExprOperand& a, int32_t op, const sExprOperand& b, const std::string& text,
                        int32_t& result)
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
        // In 64 bits INT32_MIN / -1 cannot trap; its quotient wraps back to INT32_MIN.
        result = Wrap(op == kExprDiv ? x / y : x % y);
        return true;
    case kExprAssign:
        result = Clamp(b.Value, a.Min, a.Max);
        if (a.HasStorage() && !m_Binding.Store(a, result)) {
            Stop();
            return false;
        }
        return true;
    default:
        ErrorLog(kExprMsgBadOperator);
        m_bError = true;
        return false;
    }
}

const char* const kExprMsgBadOperator = "演算子のエラー（未定義？）";
const char* const kExprMsgNoStorage = "\"=\" の左辺に代入できません！(%s)";
