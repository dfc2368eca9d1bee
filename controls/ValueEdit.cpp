/*
 * Turns the text of a value edit into a number of its type and back, holding the number within a
 * range without disturbing half-typed input. ReadText cleans the text, limits the number to the
 * type and leaves two results in shared state: the empty flag, and the typing text that a plain
 * number would lose, such as a lone minus. Display then decides from both whether to show the
 * typing text, a formatted number or nothing new. Change, KillFocus and Spin each call ReadText
 * first, so they judge the text just passed in. Setup must come before all of them, as it fixes
 * the number format.
 */
#include "controls/ValueEdit.h"

#include <cstdio>
#include <cstdlib>

#include "framework/Cp932Text.h"
#include "framework/FormatString.h"

namespace {

struct sTypeLimits {
    double Min;
    double Max;
};

// Indexed directly by the type code, so the rows must stay in the order of kValueChar to
// kValueUInt. A double holds each of these limits exactly.
constexpr sTypeLimits kLimits[] = {
    {-128, 127},                  // char
    {0, 255},                     // unsigned char
    {-32768, 32767},              // short
    {0, 65535},                   // unsigned short
    {-2147483648.0, 2147483647},  // int
    {0, 4294967295.0},            // unsigned int
};

bool IsIntegerType(int32_t code)
{
    return code >= kValueChar && code <= kValueUInt;
}

std::string FormatFixed(double value, int32_t decimals)
{
    // Room enough for the largest double, which has 309 digits before the point, plus the decimals
    // used here.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Keeps the digits, every '.', and a '-' only in front; double-byte
// characters and everything else go.
std::string CleanText(const std::string& text)
{
    std::string clean;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A double-byte character is skipped as a pair. The minus test looks at what has been
        // kept, not at the position: " -3" gives "-3", while "1-2.5" gives "12.5".
        if (i + 1 < text.size() && IsCp932LeadByte(static_cast<uint8_t>(c)) &&
            IsCp932TrailByte(static_cast<uint8_t>(text[i + 1]))) {
            ++i;
        } else if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && clean.empty())) {
            clean += c;
        }
    }
    return clean;
}

// The whole number in front of the text, as atoi reads it but saturating
// far beyond every type's limits instead of overflowing.
int64_t LeadingInteger(const std::string& text, size_t start)
{
    constexpr int64_t kFar = int64_t(1) << 40;
    int64_t n = 0;
    for (size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Held at 2^40 after each digit, so the next multiplication by ten cannot overflow however
        // long the text is, and the result still exceeds the unsigned int maximum.
        if (n > kFar) {
            n = kFar;
        }
    }
    return n;
}

}  // namespace

double TypeMax(int32_t code)
{
    return IsIntegerType(code) ? kLimits[code].Max : -1;
}

double TypeMin(int32_t code)
{
    return IsIntegerType(code) ? kLimits[code].Min : -1;
}

bool IsFloatingType(int32_t code)
{
    return code == kValueFloat || code == kValueDouble;
}

// Counts the digits left once the trailing zeros, the whole part and the point are taken off. A
// step of 0.25 is written "0.2500000000", 12 characters: less 8 zeros, 1 whole digit and the point
// leaves 2.
int32_t CountDecimals(double step)
{
    std::string s = FormatFixed(step, 10);
    if (s.size() >= 1025) {
        return 0;
    }
    size_t point = s.find('.');
    int32_t digits = static_cast<int32_t>(point == std::string::npos ? s.size() : point);
    if (!s.empty() && s[0] == '-') {
        --digits;
    }
    int32_t zeros = 0;
    for (size_t i = s.size(); i > 0 && zeros < 10; --i) {
        if (s[i - 1] == '.') {
            return 0;
        }
        if (s[i - 1] != '0') {
            break;
        }
        ++zeros;
    }
    int32_t decimals = static_cast<int32_t>(s.size()) - zeros - digits - 1;
    return decimals > 0 ? decimals : 0;
}

// Codes 32 to 39 also pass, the space among them, and pasted text never comes as single
// characters, so CleanText still has to clean what arrives.
bool IsValueEditChar(uint32_t ch)
{
    return ch == '-' || (ch >= '0' && ch <= '9') || ch == '.' || (ch >= 1 && ch <= 39);
}

std::string FullWidthToAscii(const std::string& result)
{
    std::string typed;
    for (size_t i = 0; i < result.size(); ++i) {
        uint8_t lead = static_cast<uint8_t>(result[i]);
        // Single-byte characters are dropped too, even ASCII digits: only double-byte ones are
        // translated.
        if (i + 1 >= result.size() || !IsCp932LeadByte(lead) || !IsCp932TrailByte(static_cast<uint8_t>(result[i + 1]))) {
            continue;
        }
        uint8_t trail = static_cast<uint8_t>(result[++i]);
        // The ten digits are consecutive in CP932, so trail byte 0x53 gives 0x53 - 0x4F = 4, the
        // character '4'.
        if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) {
            typed += static_cast<char>('0' + (trail - 0x4F));  // ０ to ９
        } else if (lead == 0x81 && trail == 0x7C) {
            typed += '-';  // －
        } else if (lead == 0x81 && trail == 0x44) {
            typed += '.';  // ．
        }
    }
    return typed;
}

void cValueEditModel::Setup(const sValueEditRange& range)
{
    m_Range = range;
    m_bFloating = IsFloatingType(range.TypeCode);
    m_Decimals = CountDecimals(range.Step);
    m_bEmpty = false;
    m_Typing.clear();
}

// Leaves the decimals and the typing state as Setup and the last read made them; the text is not
// reformatted here.
void cValueEditModel::SetRange(double min, double max)
{
    m_Range.Min = min;
    m_Range.Max = max;
}

double cValueEditModel::Clamp(double value) const
{
    if (value < m_Range.Min) {
        return m_Range.Min;
    }
    if (value > m_Range.Max) {
        return m_Range.Max;
    }
    return value;
}

std::string cValueEditModel::FormatValue(double value) const
{
    return m_bFloating ? FormatFixed(value, m_Decimals) : FormatFixed(value, 0);
}

double cValueEditModel::ReadText(const std::string& text)
{
    std::string limited = text;
    CutMbString(limited, 1024);
    if (limited.empty()) {
        m_Typing.clear();
        m_bEmpty = true;
        return EmptyValue();
    }
    std::string clean = CleanText(limited);
    double value = 0;
    if (m_bFloating) {
        // Rounded by way of the text, so the value equals what the field will show: with a step of
        // 0.1, "1.26" reads as 1.3. The typing text keeps "1.26" until the field is left.
        value = std::atof(FormatFixed(std::strtod(clean.c_str(), nullptr), m_Decimals).c_str());
        m_Typing = clean;
    } else {
        bool bMinus = !clean.empty() && clean[0] == '-';
        // Reading stops at the first '.', so "12.5" in an integer edit is 12.
        int64_t magnitude = LeadingInteger(clean, bMinus ? 1 : 0);
        int64_t n = bMinus ? -magnitude : magnitude;
        m_Typing.clear();
        if (clean == "-") {
            m_Typing = "-";
        } else if (bMinus && n == 0) {
            m_Typing = "-0";  // a minus followed only by zeros
        }
        // Beyond the type, the typing text is dropped so that the limit itself is shown: 300 in an
        // unsigned char edit becomes 255.
        if (n > TypeMax(m_Range.TypeCode)) {
            value = TypeMax(m_Range.TypeCode);
            m_Typing.clear();
        } else if (n < TypeMin(m_Range.TypeCode)) {
            value = TypeMin(m_Range.TypeCode);
            m_Typing.clear();
        } else {
            value = static_cast<double>(n);
        }
    }
    // Text made up only of characters the edit doesn't take counts as empty, like no text at all.
    if (clean.empty()) {
        m_bEmpty = true;
        return EmptyValue();
    }
    m_bEmpty = false;
    return value;
}

std::optional<std::string> cValueEditModel::Display(double value, bool bForce) const
{
    double shown = Clamp(value);
    if (m_bEmpty) {
        return std::nullopt;
    }
    // For integers the typing text holds only "-" or "-0" and wins even when bForce is set, since
    // formatting would turn it into "0" and the minus would be lost.
    if (!m_bFloating) {
        return m_Typing.empty() ? FormatValue(shown) : m_Typing;
    }
    // A floating value in range is reformatted only on force. While typing, "1." must survive, or
    // the decimals could never be entered.
    if (bForce || shown != value) {
        return FormatValue(shown);
    }
    if (!m_Typing.empty()) {
        return m_Typing;
    }
    return std::nullopt;
}

std::optional<std::string> cValueEditModel::SetValue(double value)
{
    m_bEmpty = false;
    return Display(value, true);
}

bool cValueEditModel::MayGrowIntoRange(double value) const
{
    // Zero passes both tests, as digits or a minus may still follow it. With a range of 100 to
    // 200, 15 is left alone but 250 is not, because more digits only take it further away.
    return (value >= 0 && value < m_Range.Min) || (value <= 0 && value > m_Range.Max);
}

std::optional<std::string> cValueEditModel::Change(const std::string& text)
{
    double value = ReadText(text);
    if (m_bEmpty) {
        return std::nullopt;
    }
    if (!MayGrowIntoRange(value)) {
        return Display(value, false);
    }
    // Kept as typed, in its canonical form, until the field is left.
    if (m_bFloating) {
        return m_Typing.empty() ? std::nullopt : std::optional<std::string>(m_Typing);
    }
    return m_Typing.empty() ? FormatValue(value) : m_Typing;
}

std::optional<std::string> cValueEditModel::KillFocus(const std::string& text)
{
    double value = ReadText(text);
    // The flag has to go before SetValue clamps and formats, so that an empty field ends up with a
    // number.
    if (m_bEmpty) {
        m_bEmpty = false;
        m_Typing.clear();
        value = EmptyValue();
    }
    if (Clamp(value) != value) {
        m_Typing.clear();  // a lone minus outside the range shows the value stored
    }
    return SetValue(value);
}

std::optional<std::string> cValueEditModel::Spin(const std::string& text, int32_t delta)
{
    double value = ReadText(text);
    m_bEmpty = false;
    // Drops a "-" just read, which Display would otherwise show in place of the stepped number.
    // With a maximum of 255, 254 and one step of 5 make 259, shown as 255.
    m_Typing.clear();
    return SetValue(value + m_Range.Step * delta);
}

std::string cValueEditModel::CorrectionText(const std::string& field, const std::string& typed,
                                            const std::string& used) const
{
    std::string text;
    if (typed.empty()) {
        FormatString(text, "「%s」が空欄のため、%s にしました。", field.c_str(), used.c_str());
    } else {
        FormatString(text, "「%s」の %s は %s～%s の範囲にないため、%s にしました。", field.c_str(), typed.c_str(),
                     FormatValue(m_Range.Min).c_str(), FormatValue(m_Range.Max).c_str(), used.c_str());
    }
    return text;
}

// Reading also renews the empty flag and the typing text, though no new text is offered for the
// field.
double cValueEditModel::Stored(const std::string& text)
{
    return Clamp(ReadText(text));
}
