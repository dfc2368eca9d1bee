/*
 * Runs short expression texts through the checker and compares the one message shown, or the value
 * computed, with a fixed expectation. The message tests go through CheckExpression with a fake
 * prompt that collects errors, while the value tests call ExprParse on a cExprChecker and ask
 * HasError afterwards. Assignments keep nothing between texts, so each text stands alone and shows
 * only the rules for splitting, precedence, clamping, overflow and nesting. The last two tests
 * compare the name, operator and wording tables with fixed counts and texts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/expression/ExprChecker.h"
#include "data/expression/ExprVocabulary.h"
#include "data/vocabulary/CondWording.h"
#include "ProjectFolderFixture.h"

namespace {

// Checks text and returns the one error shown, "" when it was accepted. A
// rejected text shows exactly one message.
std::string CheckError(const std::string& text)
{
    cFakePrompt prompt;
    const int result = CheckExpression(text, 0, &prompt);
    // The result must be 1 exactly when no message was shown, so a rejection without a message
    // fails here, as does a message beside an accepted text.
    EXPECT_EQ(result, prompt.m_Errors.empty() ? 1 : 0) << text;
    EXPECT_LE(prompt.m_Errors.size(), 1u) << text;
    return prompt.m_Errors.empty() ? "" : prompt.m_Errors[0];
}

int32_t Value(const std::string& text)
{
    // A new checker for each call keeps an error in one text from failing the next. A rejected
    // text fails the test, but its value is still returned.
    cExprChecker checker;
    const int32_t value = checker.ExprParse(text, 0);
    EXPECT_FALSE(checker.HasError()) << text;
    return value;
}

struct CheckCase {
    const char* szText;
    const char* szError;  // "" when the text is accepted
};

// The case table keeps c_str() pointers into this string, so it has to outlive the table.
const std::string kBadOperator = "演算子のエラー（未定義？）";

TEST(ExprCheckerTest, AcceptsAndReportsLikeTheEditor)
{
    // Words are split at blanks, so 3+4 is one word that is neither number nor name. A group is
    // replaced by its value before words are read: (1)(2) turns into 1(2), where the second group
    // sticks to a word and stays text, as the message shows. C1 and v1 pass as divisors, since
    // they do not read as 0 here.
    const CheckCase kCases[] = {
        {"my.hp = (3 + 4) * 2", ""},
        {"my.hp = 3+4", "定数 \"3+4\" が認識できません！"},
        {"rand(1, 6)", ""},
        {"rand(6, 1)", ""},
        {"rand(1)", "関数 rand の引数が不正です！"},
        {"rand()", "関数 rand の引数が不正です！"},
        {"(1 + 2", "\")\"が見つかりません！"},
        {"rand(1, 2", "関数 rand で\")\"が見つかりません！"},
        {"foo.x", "オブジェクト \"foo.\" が認識できません！"},
        {"C5 + S12", ""},
        {"10 / (2 - 2)", "0除算が行われました！(10 / 0)"},
        {"2 + 3 * 4", ""},
        {"8 - 3 - 2", ""},
        {"-5 + 2", ""},
        // Further forms.
        {"", ""},
        {"   ", ""},
        {"sys.time = tg.v3", ""},
        {"C5 = rand(0,5)", ""},
        {"pl.my.hp = 1", ""},
        {"my.", ""},
        {"Cxyz = Sfoo", ""},
        {"C(1)", ""},
        {"()", ""},
        {"7 % 0", "0除算が行われました！(7 % 0)"},
        {"rand(1, 2, 3)", "関数 rand の引数が不正です！"},
        {"rand(1,)", "関数 rand の引数が不正です！"},
        {"rand((1, 2)", "関数 rand で\")\"が見つかりません！"},
        {"rand(1 / 0, 2)", "0除算が行われました！(1 / 0)"},
        {"x(1)", "定数 \"x(1)\" が認識できません！"},
        {"x(1", "\")\"が見つかりません！"},
        {"(1)(2)", "定数 \"1(2)\" が認識できません！"},
        {"my.rand(1, 2)", "定数 \"rand(1,\" が認識できません！"},
        {"Rand(1, 2)", "定数 \"Rand(1,\" が認識できません！"},
        {"Hp = 1", "定数 \"Hp\" が認識できません！"},
        {".hp", "オブジェクト \".\" が認識できません！"},
        {"1.5", "オブジェクト \"1.\" が認識できません！"},
        {"+5 - -3", ""},
        {"--5", "定数 \"--5\" が認識できません！"},
        {"1 +", kBadOperator.c_str()},
        {"* 2", kBadOperator.c_str()},
        {"1 + * 2", kBadOperator.c_str()},
        {"=", kBadOperator.c_str()},
        {"hp = ", kBadOperator.c_str()},
        {"10 / C1", ""},
        {"100 / (v1)", ""},
        {"5 = 7", ""},
        {"C1 + 2 = 5", ""},
        // Parentheses are reduced first, then every token is read, and only
        // then are the operators applied; the first problem met is shown.
        {"foo 1.5", "定数 \"foo\" が認識できません！"},
        {"1 / 0 + bar", "定数 \"bar\" が認識できません！"},
        {"bar + (1", "\")\"が見つかりません！"},
    };
    // The left side is a std::string, so the texts are compared and not the pointers.
    for (const CheckCase& each : kCases) {
        EXPECT_EQ(CheckError(each.szText), each.szError) << each.szText;
    }
}

TEST(ExprCheckerTest, EvaluatesByPrecedenceFromTheLeft)
{
    EXPECT_EQ(Value("2 + 3 * 4"), 14);
    EXPECT_EQ(Value("8 - 3 - 2"), 3);
    EXPECT_EQ(Value("-5 + 2"), -3);
    EXPECT_EQ(Value("my.hp = (3 + 4) * 2"), 14);
    EXPECT_EQ(Value("C1 = (1 + 2) * 3"), 9);
    EXPECT_EQ(Value("((2 + 3) * (1 + 1))"), 10);
    EXPECT_EQ(Value("7 / 2"), 3);
    // Division drops the fraction towards zero, and a remainder takes the sign of the dividend: -7
    // is -2 * 3 - 1.
    EXPECT_EQ(Value("-7 / 2"), -3);
    EXPECT_EQ(Value("-7 % 3"), -1);
    EXPECT_EQ(Value("17"), 17);
    // The + joins its direct neighbours 2 and 3; the leading 1 has no operator and adds nothing to
    // the result.
    EXPECT_EQ(Value("1 2 + 3"), 5);
    EXPECT_EQ(Value(""), 0);
    // rand(3, 3) can only give 3, so the group is 6 and the sum is 8 on each run.
    EXPECT_EQ(Value("C1 = 2 + (rand(3, 3) * 2)"), 8);
}

TEST(ExprCheckerTest, AssignmentClampsIntoTheLeftRange)
{
    // The left operand decides the limits: C1 stops at 999999, S1 at -999999, and even a plain
    // number on the left caps at 999999. hp and sys.score stop at 0 below, and hp may go up to
    // INT32_MAX.
    EXPECT_EQ(Value("C1 = 5000000"), 999999);
    EXPECT_EQ(Value("S1 = -5000000"), -999999);
    EXPECT_EQ(Value("hp = -5"), 0);
    EXPECT_EQ(Value("hp = 2147483647"), INT32_MAX);
    EXPECT_EQ(Value("sys.score = -1"), 0);
    EXPECT_EQ(Value("5 = 1234567"), 999999);
    // Assignments store nothing the check reads back.
    EXPECT_EQ(Value("(C1 = 0) + 10 / C1"), 10);
}

TEST(ExprCheckerTest, RandStaysBetweenItsArguments)
{
    cExprChecker checker;
    for (int i = 0; i < 200; ++i) {
        const int32_t up = checker.ExprParse("rand(1, 6)", 0);
        const int32_t down = checker.ExprParse("rand(6, 1)", 0);
        EXPECT_TRUE(up >= 1 && up <= 6) << up;
        EXPECT_TRUE(down >= 1 && down <= 6) << down;
        // These bounds span 2^32 values, more than 32 bits can count. Any int32_t is a valid
        // result, so the value itself is not tested.
        const int32_t wide = checker.ExprParse("rand(-2147483648, 2147483647)", 0);
        const int32_t top = checker.ExprParse("rand(2147483647, 2147483646)", 0);
        EXPECT_TRUE(top == INT32_MAX || top == INT32_MAX - 1) << top;
        (void)wide;
    }
    EXPECT_FALSE(checker.HasError());
}

TEST(ExprCheckerTest, ExtremeNumbersNeverTrap)
{
    // Literals beyond the range stop at its ends, while arithmetic wraps modulo 2^32: 65536 *
    // 65536 is exactly 2^32 and leaves 0.
    EXPECT_EQ(Value("99999999999999999999"), INT32_MAX);
    EXPECT_EQ(Value("-99999999999999999999"), INT32_MIN);
    EXPECT_EQ(Value("-2147483648"), INT32_MIN);
    EXPECT_EQ(Value("2147483647 + 1"), INT32_MIN);
    EXPECT_EQ(Value("-2147483648 - 1"), INT32_MAX);
    EXPECT_EQ(Value("65536 * 65536"), 0);
    // The true quotient 2147483648 does not fit an int32_t. Plain C++ division is undefined here
    // and traps on x86, for the remainder as well.
    EXPECT_EQ(Value("-2147483648 / -1"), INT32_MIN);
    EXPECT_EQ(Value("-2147483648 % -1"), 0);
}

TEST(ExprCheckerTest, DeepNestingIsAnErrorNotAStackOverflow)
{
    // kMaxDepth - 1 nested groups are the most that pass; one more already gives the error.
    const int32_t fits = cExprChecker::kMaxDepth - 1;
    EXPECT_EQ(CheckError(std::string(fits, '(') + "1" + std::string(fits, ')')), "");
    const std::string kTooDeep = "括弧の入れ子が深すぎます！";
    EXPECT_EQ(CheckError(std::string(fits + 1, '(') + "1" + std::string(fits + 1, ')')), kTooDeep);
    EXPECT_EQ(CheckError(std::string(50000, '(') + "1" + std::string(50000, ')')), kTooDeep);
    std::string calls;
    for (int i = 0; i < 20000; ++i) {
        // Each piece leaves its second argument open for the next call, which nests rand 20000
        // deep and meets the same limit as plain groups.
        calls += "rand(1,";
    }
    calls += "1" + std::string(20000, ')');
    EXPECT_EQ(CheckError(calls), kTooDeep);
    // Unclosed deep nesting is found before any recursion.
    EXPECT_EQ(CheckError(std::string(50000, '(')), "\")\"が見つかりません！");
}

TEST(ExprCheckerTest, LongLinesAreCheckedWhole)
{
    std::string sum = "C1 = 0";
    std::string groups = "C1 = 0";
    for (int i = 0; i < 100000; ++i) {
        sum += " + 1";
        // Groups side by side do not nest, so 100000 of them must not add up to the depth limit.
        groups += " + (1)";
    }
    EXPECT_EQ(Value(sum), 100000);
    EXPECT_EQ(Value(groups), 100000);
    // Parentheses behind x belong to the word and are not evaluated, so their depth raises no
    // nesting error, and the message quotes the word whole.
    std::string token = "x" + std::string(100000, '(') + std::string(100000, ')');
    EXPECT_EQ(CheckError(token), "定数 \"" + token + "\" が認識できません！");
    // The message repeats the operands with the blanks in front of them, so it grows with the line
    // instead of being cut to a fixed size.
    EXPECT_GT(CheckError(std::string(300000, ' ') + "1 / 0").size(), 300000u);
}

TEST(ExprCheckerTest, DoubleByteTextAndNulBytesAreRejectedCleanly)
{
    // 0x95 0x5C is a double-byte character whose trail byte is a backslash.
    const std::string kDoubleByte = "\x95\x5C";
    EXPECT_EQ(CheckError(kDoubleByte + " = 1"), "定数 \"" + kDoubleByte + "\" が認識できません！");
    // What follows the C is not examined, as with Cxyz above, so the two bytes pass as part of a
    // variable.
    EXPECT_EQ(CheckError("C" + kDoubleByte + " = (1)"), "");
    EXPECT_EQ(CheckError(kDoubleByte + "." + "hp"), "オブジェクト \"" + kDoubleByte + ".\" が認識できません！");
    EXPECT_EQ(CheckError("1 + \x81"), "定数 \"\x81\" が認識できません！");
    // The explicit length 6 keeps the NUL and the text behind it; built from the pointer alone,
    // the string would end after the plus sign.
    EXPECT_NE(CheckError(std::string("1 +\0 2", 6)), "");
    EXPECT_NE(CheckError(std::string("\0", 1)), "");
}

TEST(ExprCheckerTest, EveryNameOfTheTablesIsUnderstood)
{
    // The list ends with an empty name, which **p detects by its first character.
    for (const char* const* p = ExprCharaVarNames.Names(); **p; ++p) {
        EXPECT_EQ(CheckError(std::string("tg.") + *p + " = 1"), "") << *p;
    }
    for (const char* const* p = ExprSystemValueNames.Names(); **p; ++p) {
        EXPECT_EQ(CheckError(std::string("sys.") + *p + " = pl." + *p), "") << *p;
    }
    EXPECT_EQ(ExprCharaVarNames.Count(), 22);
    EXPECT_STREQ(ExprCharaVarNames.Name(21), "getsc");
    EXPECT_EQ(ExprSystemValueNames.Count(), 5);
    // Level 0 is applied first and level 2 last, so an assignment waits for the sums. -1 answers
    // an index that is no operator.
    EXPECT_EQ(ExprOperatorLevel(FindExprOperator("=")), 2);
    EXPECT_EQ(ExprOperatorLevel(FindExprOperator("-")), 1);
    EXPECT_EQ(ExprOperatorLevel(FindExprOperator("%")), 0);
    EXPECT_EQ(ExprOperatorLevel(6), -1);
}

TEST(CondWordingTest, TextsAndStoredValues)
{
    // These entries are numbered from 1, so list position 0 stores 1, and the numbers 0 and 9 give
    // an empty text. INT32_MIN is the value where subtracting that base would overflow.
    EXPECT_EQ(CharaVarWording.Count(), 8);
    EXPECT_STREQ(CharaVarWording.Text(1), "1 キャラ変数-1");
    EXPECT_STREQ(CharaVarWording.Text(8), "8 キャラ変数-8");
    EXPECT_STREQ(CharaVarWording.Text(0), "");
    EXPECT_STREQ(CharaVarWording.Text(9), "");
    EXPECT_EQ(CharaVarWording.StoredValue(0), 1);
    EXPECT_EQ(CharaVarWording.Position(INT32_MIN), -1);

    EXPECT_EQ(OperationWording.Count(), 7);
    EXPECT_STREQ(OperationWording.Text(0), "＝");
    EXPECT_STREQ(OperationWording.Text(5), "÷ X の余り");
    EXPECT_STREQ(OperationWording.Text(6), "X ％");
    EXPECT_EQ(CompareWording.Count(), 6);
    EXPECT_STREQ(CompareWording.Text(4), "より上");
    EXPECT_STREQ(CompareWording.Text(5), "より下");
    EXPECT_EQ(SenseWording.Count(), 2);
    EXPECT_STREQ(SenseWording.Text(1), "でないなら");
    EXPECT_EQ(SenseWording.Position(2), -1);
    EXPECT_EQ(CompareWording.Position(INT32_MAX), -1);
}

}  // namespace
