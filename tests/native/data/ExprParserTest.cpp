// The shared parser under a binding that stores, as the game's does: words
// that name nothing read as numbers, "=" needs something to store into, and
// variables live in a small table whose bad indexes are reported.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/expression/ExprParser.h"
#include "framework/FormatString.h"

namespace {

// A binding whose storage and recorded calls are public, so a test can set a value, run a line and
// see what was stored or reported. A Read override that returns false fails the line, with or
// without a message.
class cTableBinding : public cExprBinding {
public:
    static constexpr int32_t kVarCount = 4;

    bool ReadVariable(int32_t varKind, const std::string& number, sExprOperand& operand) override
    {
        // The index is tested before the table is touched, and Store later relies on operand.Index
        // having passed here. S99999999999 stops at INT32_MAX and is refused like any other index
        // past 3.
        const int32_t index = ReadExprLeadingNumber(number);
        if (index < 0 || index >= kVarCount) {
            m_IndexErrors.push_back(index);
            return false;
        }
        operand.Index = index;
        operand.Value = Vars[varKind][index];
        return true;
    }
    bool ReadStatus(int32_t status, sExprOperand& operand) override
    {
        if (operand.Object == kExprObjectTg) {
            return false;  // no target: silent
        }
        operand.Index = status;
        operand.Value = Status;
        // An assignment is clamped to this range before Store is called: with Status 10, hp + 99
        // is 109 and 30 is stored.
        operand.Min = 0;
        operand.Max = 30;
        return true;
    }
    bool ReadSystemValue(int32_t, sExprOperand& operand) override
    {
        operand.Value = 0;
        return true;
    }
    bool ReadNumber(const std::string& word, int32_t& value) override
    {
        // No word is refused: 12abc reads as 12, and both -x and hp=5 without blanks read as 0.
        value = ReadExprLeadingNumber(word);
        return true;
    }
    bool Store(const sExprOperand& operand, int32_t value) override
    {
        // Counted before the kind is looked at, so a test that expects no stores also catches a
        // call that would write nothing, such as one for a system value.
        ++m_Stores;
        if (operand.Kind == kExprVariable) {
            Vars[operand.VarKind][operand.Index] = value;
        } else if (operand.Kind == kExprCharaVar) {
            Status = value;
        }
        return true;
    }
    bool RejectAssignment(const std::string& text) override
    {
        std::string message;
        FormatString(message, kExprMsgNoStorage, text.c_str());
        ShowError(message);
        // True turns the assignment into an error of the whole line, whose value is then 0.
        return true;
    }
    void MissingOperand(int32_t index, size_t count) override
    {
        // Kept apart from m_Errors because no message is shown for it. The index can be -1 or
        // equal to count, so it must not be used to look up a word unchecked.
        m_Missing.push_back({index, static_cast<int32_t>(count)});
    }
    // A fixed number makes the result of rand predictable.
    int32_t NextRandom() override { return m_Random; }
    void ShowError(const std::string& text) override { m_Errors.push_back(text); }

    // Row 0 holds the C variables and row 1 the S variables.
    int32_t Vars[2][kVarCount] = {};
    int32_t Status = 10;
    int32_t m_Random = 0;
    int32_t m_Stores = 0;
    std::vector<std::string> m_Errors;
    std::vector<int32_t> m_IndexErrors;
    std::vector<std::pair<int32_t, int32_t>> m_Missing;
};

struct sRun {
    bool bOk;
    int32_t Value;
};

sRun Evaluate(cTableBinding& binding, const std::string& text)
{
    // The parser is new for each line while the binding belongs to the caller, so variables and
    // recorded errors carry over between calls but the parser's error state does not.
    cExprParser parser(binding);
    // Parse has to finish before HasError is asked, hence the local value.
    const int32_t value = parser.Parse(text);
    return {!parser.HasError(), value};
}

TEST(ExprParserTest, ArithmeticNeverLeavesThe32BitRules)
{
    struct Case {
        const char* szText;
        int32_t Value;
    };
    // 2147483647 squared is 2^62 - 2^32 + 1, whose low 32 bits are 1. The long negative literal
    // first stops at INT32_MIN, and taking 1 away wraps it to INT32_MAX.
    const Case kCases[] = {
        {"C1 = (1 + 2) * 3", 9},
        {"C1 = 1 + 2 + 3", 6},
        {"C1 = 2 + 3 * 4", 14},
        {"7 / 2", 3},
        {"-7 % 3", -1},
        {"-2147483648 / -1", INT32_MIN},
        {"-2147483648 % -1", 0},
        {"2147483647 * 2147483647", 1},
        {"65536 * 65536", 0},
        {"99999999999999999999", INT32_MAX},
        {"-99999999999999999999 - 1", INT32_MAX},
        {"12abc + 1", 13},
        {"hp=5", 0},
        {"-x", 0},
    };
    for (const Case& each : kCases) {
        cTableBinding binding;
        const sRun run = Evaluate(binding, each.szText);
        EXPECT_TRUE(run.bOk) << each.szText;
        EXPECT_EQ(run.Value, each.Value) << each.szText;
    }
}

TEST(ExprParserTest, AssignmentClampsIntoTheRangeAndStores)
{
    cTableBinding binding;
    EXPECT_EQ(Evaluate(binding, "C1 = 5000000").Value, 999999);
    EXPECT_EQ(binding.Vars[0][1], 999999);
    EXPECT_EQ(Evaluate(binding, "S2 = C1 - 1").Value, 999998);
    EXPECT_EQ(binding.Vars[1][2], 999998);
    EXPECT_EQ(Evaluate(binding, "hp = hp + 99").Value, 30);
    EXPECT_EQ(binding.Status, 30);
    // Groups run first; then every word reads its value before any operator runs.
    binding.Vars[0][3] = 1;
    // The group stores 5 first, then C3 reads 5 and the group itself counts as 5, which makes 10.
    EXPECT_EQ(Evaluate(binding, "C3 = C3 + (C3 = 5)").Value, 10);
    EXPECT_EQ(binding.Vars[0][3], 10);
    // C3 is 10 by now. The group sets C2 to 10 before the word C2 is read, so the sum is 10 + 10 +
    // 10.
    EXPECT_EQ(Evaluate(binding, "C2 = C3 + C2 + (C2 = C3)").Value, 30);
}

TEST(ExprParserTest, AnAssignmentWithNowhereToStoreIsRejectedBeforeAnythingIsStored)
{
    // Left of a refused = stands a number, a sum or another assignment; hp=5 without blanks is a
    // number here. C1 = C2 = 5 must not store into C2 either, so the refusal has to come before
    // any = is carried out.
    for (const char* szText : {"5 = 7", "C1 + 2 = 5", "C1 = C2 = 5", "hp=5 = 3"}) {
        cTableBinding binding;
        const sRun run = Evaluate(binding, szText);
        EXPECT_FALSE(run.bOk) << szText;
        EXPECT_EQ(run.Value, 0) << szText;
        EXPECT_EQ(binding.m_Stores, 0) << szText;
        ASSERT_EQ(binding.m_Errors.size(), 1u) << szText;
        EXPECT_EQ(binding.m_Errors[0], std::string("\"=\" の左辺に代入できません！(") + szText + ")");
    }
}

TEST(ExprParserTest, AMissingOperandStopsBeforeAnythingIsStored)
{
    struct Case {
        const char* szText;
        int32_t Index;
        int32_t Count;
    };
    // Index is the place where an operand was expected, counted in words from 0: -1 lies before
    // the first word, 4 in a line of 4 words lies behind the last, and in C1 = = 2 it is the
    // second =.
    const Case kCases[] = {
        {"C1 = 5 =", 4, 4}, {"= C1", -1, 2}, {"C1 = 2 +", 4, 4}, {"* 2", -1, 2}, {"C1 = = 2", 2, 4},
    };
    for (const Case& each : kCases) {
        cTableBinding binding;
        EXPECT_FALSE(Evaluate(binding, each.szText).bOk) << each.szText;
        EXPECT_EQ(binding.m_Stores, 0) << each.szText;
        ASSERT_EQ(binding.m_Missing.size(), 1u) << each.szText;
        EXPECT_EQ(binding.m_Missing[0], std::make_pair(each.Index, each.Count)) << each.szText;
        EXPECT_TRUE(binding.m_Errors.empty()) << each.szText;
    }
}

TEST(ExprParserTest, AVariableOutsideItsTableIsReportedAndNothingIsWritten)
{
    // With four entries in each table, 4, -1 and 9 are all outside. Each line holds one bad index,
    // which is reported once.
    for (const char* szText : {"C4 = 1", "C1 = S-1", "S99999999999 = 2", "C = 1 + C9"}) {
        cTableBinding binding;
        EXPECT_FALSE(Evaluate(binding, szText).bOk) << szText;
        EXPECT_EQ(binding.m_Stores, 0) << szText;
        EXPECT_EQ(binding.m_IndexErrors.size(), 1u) << szText;
    }
}

TEST(ExprParserTest, AnErrorInsideAGroupEndsTheWholeLine)
{
    cTableBinding binding;
    // The three lines share one binding. The third fails through ReadStatus, which shows nothing,
    // so only two messages are expected below.
    EXPECT_FALSE(Evaluate(binding, "C1 = (5 / 0) + 1").bOk);
    EXPECT_FALSE(Evaluate(binding, "C1 = rand(1, 2 / 0)").bOk);
    EXPECT_FALSE(Evaluate(binding, "C1 = (tg.hp)").bOk);
    EXPECT_EQ(binding.m_Stores, 0);
    ASSERT_EQ(binding.m_Errors.size(), 2u);
    EXPECT_EQ(binding.m_Errors[0], "0除算が行われました！(5 / 0)");
    // The blank after the comma is part of the argument's text and so appears in the message.
    EXPECT_EQ(binding.m_Errors[1], "0除算が行われました！( 2 / 0)");
}

TEST(ExprParserTest, RandCoversItsRangeInEitherOrderWithoutOverflow)
{
    struct Case {
        const char* szText;
        int32_t Random;
        int32_t Value;
    };
    // The result is the lower bound plus the random number modulo the count of values: rand(0,5)
    // with 7 gives 0 + 7 % 6 = 1. The full range counts 2^32 values and -1 to INT32_MAX counts
    // 2^31 + 1, so neither count fits an int32_t.
    const Case kCases[] = {
        {"rand(0,5)", 7, 1},
        {"rand(5,3)", 0, 3},
        {"rand(5,3)", 32767, 3 + 32767 % 3},
        {"rand(-2147483648, 2147483647)", 32767, INT32_MIN + 32767},
        {"rand(2147483647, -2147483648)", 5, INT32_MIN + 5},
        {"rand(2147483647, 2147483647)", 32767, INT32_MAX},
        {"rand(-2147483648, -2147483648)", 32767, INT32_MIN},
        {"rand(-1, 2147483647)", 32767, 32766},
    };
    for (const Case& each : kCases) {
        cTableBinding binding;
        binding.m_Random = each.Random;
        const sRun run = Evaluate(binding, each.szText);
        EXPECT_TRUE(run.bOk) << each.szText;
        EXPECT_EQ(run.Value, each.Value) << each.szText;
    }
}

TEST(ExprParserTest, ObjectsSelectTheNextWordOnly)
{
    cTableBinding binding;
    // tg is read silently as missing here; my (and no prefix) are found.
    EXPECT_FALSE(Evaluate(binding, "hp = tg.hp").bOk);
    // Of two prefixes the last one counts, so this reaches Status through my and stores 3; the
    // next line adds 1.
    EXPECT_TRUE(Evaluate(binding, "tg.my.hp = 3").bOk);
    EXPECT_TRUE(Evaluate(binding, "my.hp = hp + 1").bOk);
    EXPECT_EQ(binding.Status, 4);
    EXPECT_TRUE(binding.m_Errors.empty());
    // An unknown object shows a message, unlike the missing target above, which fails silently.
    EXPECT_FALSE(Evaluate(binding, "hp = foo.hp").bOk);
    ASSERT_EQ(binding.m_Errors.size(), 1u);
    EXPECT_EQ(binding.m_Errors[0], "オブジェクト \"foo.\" が認識できません！");
}

}  // namespace
