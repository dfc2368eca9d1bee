// The value edit's rules: what typing shows at once, what OK stores, spin
// clicks, leaving an empty field, decimals and full-width input.

#include <gtest/gtest.h>

#include "controls/CtrlDigits.h"
#include "controls/ValueEdit.h"

namespace {

cValueEditModel Model(int32_t type, double min, double max, double step = 1)
{
    cValueEditModel model;
    model.Setup({type, min, max, step});
    return model;
}

std::string Shown(const std::optional<std::string>& text)
{
    return text ? *text : "(unchanged)";
}

struct sTypedCase {
    int32_t Type;
    double Min, Max;
    const char* Typed;
    const char* Shown;  // the text right after typing
    double Stored;      // what OK stores
};

TEST(ValueEditTest, TypingShowsTheCanonicalClampedTextAndOkStoresWithinTheRange)
{
    const sTypedCase cases[] = {
        {kValueShort, -100, 1000, "12a3", "123", 123},
        {kValueInt, 0, 100, "999", "100", 100},
        {kValueInt, -10, 10, "-5", "-5", -5},
        {kValueInt, 0, 100, "12.5", "12", 12},
        {kValueInt, 0, 100, "１2", "2", 2},  // a double-byte character is dropped
        {kValueInt, -10, 10, "5-", "5", 5},   // a minus only in front
        // A lone minus and a minus followed by zeros stay on screen and read
        // 0, stored within the field's range.
        {kValueInt, -10, 10, "-", "-", 0},
        {kValueInt, 5, 10, "-", "-", 5},
        {kValueInt, -10, 10, "-00", "-0", 0},
        {kValueInt, -20, -10, "-0", "-0", -10},
        // Beyond the type: its limit, then the field's range.
        {kValueChar, -128, 127, "300", "127", 127},
        {kValueChar, -5, 5, "-300", "-5", -5},
        {kValueUChar, 0, 255, "-5", "0", 0},
        {kValueInt, -2147483648.0, 2147483647, "99999999999999999999", "2147483647", 2147483647},
        {kValueInt, -2147483648.0, 2147483647, "-99999999999", "-2147483648", -2147483648.0},
        {kValueUInt, 0, 4294967295.0, "4294967295", "4294967295", 4294967295.0},
        {kValueDouble, 0, 10, "12", "10.0", 10},
        {kValueDouble, -5, 5, "-", "-", 0},
        {kValueDouble, 1, 5, "-", "-", 1},
        // A number nearer to 0 than the range may be the start of one in it:
        // it stays as typed (OK stores the nearest bound).
        {kValueInt, 20, 512, "5", "5", 20},
        {kValueInt, 30, 120, "9", "9", 30},
        {kValueInt, 30, 120, "90", "90", 90},
        {kValueInt, 30, 120, "09", "9", 30},
        {kValueInt, -512, -20, "-5", "-5", -20},
        {kValueInt, -512, -20, "-600", "-512", -512},
        {kValueDouble, 0.1, 1, "0", "0", 0.1},
        {kValueDouble, 0.1, 1, "0.5", "0.5", 0.5},
    };
    for (const sTypedCase& c : cases) {
        cValueEditModel model = Model(c.Type, c.Min, c.Max, c.Type == kValueDouble ? 0.1 : 1);
        EXPECT_EQ(c.Shown, Shown(model.Change(c.Typed))) << c.Typed;
        EXPECT_EQ(c.Stored, model.Stored(c.Typed)) << c.Typed;
    }
}

// Leaving the field shows what it stores: no value is corrected unseen.
TEST(ValueEditTest, LeavingTheFieldShowsTheValueItStores)
{
    struct Case {
        int32_t Type;
        double Min, Max;
        const char* Typed;
        const char* Shown;
    } cases[] = {
        {kValueInt, 20, 512, "5", "20"},     {kValueInt, 30, 120, "999", "120"},
        {kValueInt, 5, 10, "-", "5"},        {kValueInt, -10, 10, "-", "-"},
        {kValueInt, -20, -10, "-0", "-10"},  {kValueInt, -512, -20, "-5", "-20"},
        {kValueDouble, 0.1, 1, "0", "0.1"},  {kValueDouble, 0.1, 1, "0.55", "0.6"},
    };
    for (const Case& c : cases) {
        cValueEditModel model = Model(c.Type, c.Min, c.Max, c.Type == kValueDouble ? 0.1 : 1);
        model.Change(c.Typed);
        EXPECT_EQ(c.Shown, Shown(model.KillFocus(c.Typed))) << c.Typed;
        EXPECT_EQ(model.Stored(c.Typed), model.Stored(Shown(model.KillFocus(c.Typed)))) << c.Typed;
    }
}

// A correction told in words names the field, what was typed, the range
// and the value used, with the range written as the field writes values.
TEST(ValueEditTest, ACorrectionInWordsNamesTheFieldTheTypedTextTheRangeAndTheValueUsed)
{
    EXPECT_EQ("「縦幅」の 5 は 15～512 の範囲にないため、15 にしました。",
              Model(kValueInt, 15, 512).CorrectionText("縦幅", "5", "15"));
    EXPECT_EQ("「重力」の 0 は 0.1～1.0 の範囲にないため、0.1 にしました。",
              Model(kValueDouble, 0.1, 1, 0.1).CorrectionText("重力", "0", "0.1"));
    EXPECT_EQ("「横幅」が空欄のため、20 にしました。", Model(kValueInt, 20, 512).CorrectionText("横幅", "", "20"));
}

TEST(ValueEditTest, TheTextIsReadUpTo1024Bytes)
{
    cValueEditModel model = Model(kValueInt, 0, 1000);
    EXPECT_EQ(12, model.Stored(std::string(1022, 'x') + "12"));
    EXPECT_EQ(1, model.Stored(std::string(1023, 'x') + "12"));
}

TEST(ValueEditTest, AnEmptyFieldReadsTheLowestValueItMayHold)
{
    struct Case {
        double Min, Max;
        double Stored;
        const char* AfterLeaving;
    } cases[] = {{5, 10, 5, "5"}, {-10, 10, 0, "0"}, {-20, -10, -10, "-10"}};
    for (const Case& c : cases) {
        cValueEditModel model = Model(kValueInt, c.Min, c.Max);
        EXPECT_FALSE(model.Change("").has_value());  // the field stays empty while typing
        EXPECT_TRUE(model.IsEmpty());
        EXPECT_EQ(c.Stored, model.Stored(""));  // OK (Enter) on the empty field
        EXPECT_EQ(c.AfterLeaving, Shown(model.KillFocus("")));
        EXPECT_FALSE(model.IsEmpty());
        // Only letters left: empty as well.
        EXPECT_EQ(c.Stored, model.Stored("abc"));
    }
}

TEST(ValueEditTest, SpinClicksStepAndStopAtTheRangeWithoutWrapping)
{
    struct Case {
        int32_t Type;
        double Min, Max, Step;
        const char* Text;
        int32_t Delta;
        const char* Shown;
    } cases[] = {
        {kValueShort, 0, 100, 5, "90", 1, "95"},
        {kValueShort, 0, 100, 5, "98", 1, "100"},
        {kValueShort, 0, 100, 5, "3", -1, "0"},
        {kValueChar, -128, 127, 1, "127", 1, "127"},     // not -128
        {kValueChar, -128, 127, 1, "-128", -1, "-128"},  // not 127
        {kValueUChar, 0, 255, 10, "250", 1, "255"},
        {kValueInt, -2147483648.0, 2147483647, 1, "2147483647", 1, "2147483647"},
        {kValueInt, -2147483648.0, 2147483647, 1, "-2147483648", -1, "-2147483648"},
        {kValueInt, 1, 9, 1, "-", 1, "1"},  // a lone minus reads 0
        {kValueDouble, 0, 10, 0.1, "1.26", 1, "1.4"},
        {kValueDouble, 0, 1, 0.25, "1", 1, "1.00"},
    };
    for (const Case& c : cases) {
        cValueEditModel model = Model(c.Type, c.Min, c.Max, c.Step);
        EXPECT_EQ(c.Shown, Shown(model.Spin(c.Text, c.Delta))) << c.Text << " " << c.Delta;
    }
}

TEST(ValueEditTest, DecimalsFollowTheStepAndRoundTheValueRead)
{
    struct Case {
        double Step;
        int32_t Decimals;
    } steps[] = {{1, 0}, {0.1, 1}, {0.25, 2}, {12.5, 1}, {100, 0}, {0.001, 3}};
    for (const Case& c : steps) {
        EXPECT_EQ(c.Decimals, CountDecimals(c.Step)) << c.Step;
    }
    cValueEditModel model = Model(kValueDouble, -100, 100, 0.1);
    // The typed text stays while typing; the value is rounded to one decimal.
    EXPECT_EQ("1.26", Shown(model.Change("1.26")));
    EXPECT_DOUBLE_EQ(1.3, model.Stored("1.26"));
    EXPECT_EQ("1.3", Shown(model.SetValue(1.3)));
    EXPECT_EQ("-2.5", Shown(model.SetValue(-2.5)));
    EXPECT_DOUBLE_EQ(-2.1, model.Stored("-2.14"));
    // A value exactly halfway rounds to the even digit in every build.
    EXPECT_DOUBLE_EQ(1.2, model.Stored("1.25"));
    EXPECT_DOUBLE_EQ(1.4, model.Stored("1.35"));  // 1.35 lies a little above halfway
}

TEST(ValueEditTest, TheTypingTextOutlivesARefreshOfAnIntegerEdit)
{
    cValueEditModel model = Model(kValueInt, -10, 10);
    EXPECT_EQ("-", Shown(model.Change("-")));
    EXPECT_EQ("-", Shown(model.SetValue(7)));  // a dialog-wide refresh
    EXPECT_EQ("3", Shown(model.Spin("-", 3)));
    EXPECT_EQ("7", Shown(model.SetValue(7)));
}

TEST(ValueEditTest, TheEditTakesDigitsSignPointAndControlKeysOnly)
{
    for (uint32_t ch : std::initializer_list<uint32_t>{'0', '9', '-', '.', 8, 1, 22, 39}) {
        EXPECT_TRUE(IsValueEditChar(ch)) << ch;
    }
    for (uint32_t ch : std::initializer_list<uint32_t>{'a', '+', ',', 40, 0, 0x3042}) {
        EXPECT_FALSE(IsValueEditChar(ch)) << ch;
    }
}

TEST(ValueEditTest, FullWidthDigitsSignAndPointTypeTheirAsciiCounterparts)
{
    EXPECT_EQ("0123456789-.", FullWidthToAscii("０１２３４５６７８９－．"));
    // Full-width letters, kana, half-width characters and a lone lead byte
    // are dropped.
    EXPECT_EQ("15", FullWidthToAscii("１ａあ5Ｘ５"));
    EXPECT_EQ("", FullWidthToAscii(std::string("\x82", 1)));
}

TEST(ValueEditTest, TypeLimits)
{
    EXPECT_EQ(kValueChar, TypeCodeOf<char>());
    EXPECT_EQ(kValueUChar, TypeCodeOf<unsigned char>());
    EXPECT_EQ(kValueShort, TypeCodeOf<short>());
    EXPECT_EQ(kValueInt, TypeCodeOf<int>());
    EXPECT_EQ(kValueDouble, TypeCodeOf<double>());
    EXPECT_EQ(kValueOther, TypeCodeOf<long long>());
    EXPECT_EQ(-32768, TypeMin(kValueShort));
    EXPECT_EQ(65535, TypeMax(kValueUShort));
    EXPECT_EQ(-1, TypeMax(kValueDouble));
    EXPECT_EQ(static_cast<char>(-128), ToValueType<char>(-128));
    EXPECT_EQ(4294967295u, ToValueType<unsigned int>(4294967295.0));
}

TEST(CtrlDigitsTest, FormatDigitsPadsSignsAndBlanks)
{
    struct Case {
        int32_t Value, Width;
        bool bKeepZeros, bPlus;
        const char* Text;
    } cases[] = {
        {7, 3, true, false, "007"},       {7, 3, false, false, "  7"},   {-12, 0, false, false, "-12"},
        {5, 0, false, true, "+5"},        {0, 0, false, false, "0"},     {0, 4, false, false, "   0"},
        {12, 1, true, false, "12"},       {-5, 3, true, false, "-005"},
        {-2147483647 - 1, 0, false, false, "-2147483648"},
    };
    for (const Case& c : cases) {
        std::string text;
        FormatDigits(text, c.Value, c.Width, c.bKeepZeros, c.bPlus);
        EXPECT_EQ(c.Text, text) << c.Value;
    }
    EXPECT_EQ(1, CountDigits(0));
    EXPECT_EQ(2, CountDigits(-12));
    EXPECT_EQ(10, CountDigitsUnsigned(-1));
    EXPECT_EQ(3, CountDigitsUnsigned(999));
}

TEST(CtrlDigitsTest, SteppingThroughAPaletteSkipsElementZeroAndWraps)
{
    EXPECT_EQ(4, StepElementIndex(1, -1, 5));
    EXPECT_EQ(1, StepElementIndex(4, 1, 5));
    EXPECT_EQ(3, StepElementIndex(2, 1, 5));
    int32_t value = 9;
    EXPECT_EQ(0, AddWrap(value, 2, 0, 10));
    EXPECT_EQ(0, value);
}

}  // namespace
