// Shift-JIS helpers and the limits of the multi-line text edit.

#include <gtest/gtest.h>

#include "framework/Cp932Text.h"
#include "framework/TextLimits.h"

namespace {

// The count is of units, so a double-byte unit gives twice as many bytes.
std::string Repeat(const std::string& unit, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += unit;
    }
    return out;
}

// The breaks stand between lines and none follows the last: 32 lines of "abc" have 31 breaks and
// 32 * 3 + 31 * 2 = 158 bytes.
std::string Lines(int count, const std::string& line = "x")
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (i ? "\r\n" : "") + line;
    }
    return out;
}

// The caret is an offset in bytes, and equal ends mean that nothing is selected.
sTextEdit Typed(const std::string& text, int32_t caret)
{
    sTextEdit edit;
    edit.Text = text;
    edit.SelStart = edit.SelEnd = caret;
    return edit;
}

}  // namespace

// A lead byte pairs only with a valid trail byte: 0x81 alone is one character, and 0x81 with a
// space is two. Half-width katakana have the high bit set but are single bytes, so "ｱｲ" counts 2.
TEST(MbStringTest, CountsPairsAsOneAndLineFeedsAsNothing)
{
    struct Case {
        std::string text;
        int32_t chars;
    } cases[] = {
        {"", 0}, {"abc", 3}, {"表示", 2}, {"a\r\nb", 3}, {"\x81", 1}, {"\x81\x20", 2}, {"ｱｲ", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.chars, CountMbChars(c.text)) << c.text;
    }
    EXPECT_EQ(1, IsMbPair("表"));
    EXPECT_EQ(0, IsMbPair("\x81\x7F"));
    EXPECT_EQ(0, IsMbPair("a\x81"));
}

// A start equal to the length is still valid, so the empty string is found at 6, while 7 is
// refused. The search ends at an embedded NUL, which hides the "cd" behind it.
TEST(MbStringTest, FindInStringChecksItsStart)
{
    std::string text = "abcabc";
    EXPECT_EQ(3, FindInString(text, "abc", 1));
    EXPECT_EQ(-1, FindInString(text, "abd", 0));
    EXPECT_EQ(-1, FindInString(text, "a", -1));
    EXPECT_EQ(-1, FindInString(text, "a", 7));
    EXPECT_EQ(6, FindInString(text, "", 6));
    EXPECT_EQ(-1, FindInString(std::string("ab\0cd", 5), "cd", 0));
}

// The text is 1 + 2 + 2 bytes. A cut at 4 would split 示, so it falls back to 3.
TEST(MbStringTest, CutKeepsPairsWhole)
{
    std::string text = "a表示";
    CutMbString(text, 4);
    EXPECT_EQ("a表", text);
    std::string shorter = "ab";
    CutMbString(shorter, 4);
    EXPECT_EQ("ab", shorter);
}

// A total of N admits N - 1 bytes: 17 leaves 16, and the caret at 20 is pulled back to the new
// end. Counting double bytes as one doubles the total before the 1 comes off, hence 8191 and not
// 8190. A total of 0 gives 0.
TEST(TextLimitsTest, ReadLimitCutsTheTotal)
{
    sTextLimits limits;
    EXPECT_EQ(4095u, TextReadLimit(limits));
    limits.bDoubleAsOne = true;
    EXPECT_EQ(8191u, TextReadLimit(limits));
    limits.TotalLimit = 0;
    EXPECT_EQ(0u, TextReadLimit(limits));
    sTextEdit edit = ApplyTextLimits({17, false, 1024, 1}, "", Typed(Repeat("a", 20), 20), false, false);
    EXPECT_EQ(Repeat("a", 16), edit.Text);
    EXPECT_EQ(16, edit.SelStart);
}

// The "b" is the 1025th character of a full line and goes to the front of the next. The caret
// follows it: 1024 + 2 for the break + 1 = 1027.
TEST(TextLimitsTest, TypingPastTheLineLimitMovesTheExcessToTheNextLine)
{
    sTextLimits limits;
    std::string line = Repeat("a", 1024);
    std::string previous = line + "\r\nnext";
    sTextEdit typed = Typed(line + "b\r\nnext", 1025);
    sTextEdit edit = ApplyTextLimits(limits, previous, typed, false, false);
    EXPECT_EQ(line + "\r\nbnext", edit.Text);
    EXPECT_EQ(1027, edit.SelStart);
    EXPECT_EQ(1027, edit.SelEnd);
    EXPECT_TRUE(edit.bSetSelection);
}

// The text is 1024 characters in 2048 bytes. Counted by character it just fits one line of 1024;
// counted by byte it breaks after 512 pairs.
TEST(TextLimitsTest, DoubleByteCountingDecidesWhereALineBreaks)
{
    sTextLimits limits;
    limits.bDoubleAsOne = true;
    std::string japanese = Repeat("表", 1024);
    sTextEdit accepted = ApplyTextLimits(limits, "", Typed(japanese, 2048), false, false);
    EXPECT_EQ(japanese, accepted.Text);

    limits.bDoubleAsOne = false;
    sTextEdit broken = ApplyTextLimits(limits, "", Typed(japanese, 2048), false, false);
    EXPECT_EQ(Repeat("表", 512) + "\r\n" + Repeat("表", 512), broken.Text);
}

// One break would leave six characters on the second line, so breaking has to repeat. The caret
// stays at the end: 10 characters + 2 breaks of 2 bytes = 14.
TEST(TextLimitsTest, APastedLineLongerThanTwiceTheLimitIsBrokenIntoFittingLines)
{
    sTextLimits limits{100, false, 4, 8};
    sTextEdit edit = ApplyTextLimits(limits, "", Typed("abcdefghij", 10), false, false);
    EXPECT_EQ("abcd\r\nefgh\r\nij", edit.Text);
    EXPECT_EQ(14, edit.SelStart);
}

// A refused edit gives back the previous text, and the caret returns from 159 to 157, where it was
// before Enter.
TEST(TextLimitsTest, EnterOnTheLastAllowedLineIsRefused)
{
    sTextLimits limits;
    std::string previous = Lines(32, "abc");
    int32_t caret = static_cast<int32_t>(previous.size()) - 1;  // inside the last line
    std::string typed = previous.substr(0, caret) + "\r\n" + previous.substr(caret);
    sTextEdit edit = ApplyTextLimits(limits, previous, Typed(typed, caret + 2), false, false);
    EXPECT_EQ(previous, edit.Text);
    EXPECT_EQ(caret, edit.SelStart);
    EXPECT_EQ(caret, edit.SelEnd);
}

// The previous text is the same two lines, so falling back to it would not meet the limit of one
// line. Text set by the program is cut instead, and the selection is left alone.
TEST(TextLimitsTest, ProgramTextWithTooManyLinesIsCut)
{
    sTextLimits limits{17, false, 16, 1};
    std::string text = "abc\r\ndef";
    sTextEdit edit = ApplyTextLimits(limits, text, Typed(text, 0), true, false);
    EXPECT_EQ("abc", edit.Text);
    EXPECT_FALSE(edit.bSetSelection);
}

// Joining "abcd" and "ef" would make 6 characters where 4 are allowed, so the break comes back
// with the caret after it, at 4 + 2 = 6. "ab" and "ef" make exactly 4 and may join.
TEST(TextLimitsTest, BackspaceJoiningOntoAFullLineIsRefused)
{
    sTextLimits limits{4096, false, 4, 32};
    std::string previous = "abcd\r\nef";
    sTextEdit refused = ApplyTextLimits(limits, previous, Typed("abcdef", 4), false, true);
    EXPECT_EQ(previous, refused.Text);
    EXPECT_EQ(6, refused.SelStart);

    std::string shortLine = "ab\r\nef";
    sTextEdit joined = ApplyTextLimits(limits, shortLine, Typed("abef", 2), false, true);
    EXPECT_EQ("abef", joined.Text);
    EXPECT_EQ(2, joined.SelStart);
}

// Offset 3 lies between the two bytes of the break and moves on to 4. The end of 99 is clamped to
// the text's length of 6.
TEST(TextLimitsTest, CaretBetweenCarriageReturnAndLineFeedMovesAfterTheLineFeed)
{
    sTextLimits limits;
    sTextEdit edit = Typed("ab\r\ncd", 3);
    edit.SelEnd = 99;
    sTextEdit out = ApplyTextLimits(limits, "ab\r\ncd", edit, false, false);
    EXPECT_EQ(4, out.SelStart);
    EXPECT_EQ(6, out.SelEnd);
}

// With the line count unlimited, the limit of 5 still applies: each of the 40 lines of 10
// characters breaks in two, which gives 80.
TEST(TextLimitsTest, ALimitOfZeroOrLessIsNoLimit)
{
    std::string text = Lines(40, "abcdefghij");
    sTextEdit noLineLimit = ApplyTextLimits({4096, false, 0, 100}, text, Typed(text, 0), false, false);
    EXPECT_EQ(text, noLineLimit.Text);
    sTextEdit noLineCount = ApplyTextLimits({4096, false, 5, -1}, "", Typed(text, 0), false, false);
    EXPECT_EQ(80, LineCount(noLineCount.Text));
    sTextEdit neither = ApplyTextLimits({4096, false, -1, 0}, "", Typed(text, 0), false, false);
    EXPECT_EQ(text, neither.Text);
}
