#pragma once
// The rules of the typed value edit, apart from its window: which
// characters it takes, how its text reads as a value of its type, how a
// value is shown within the edit's range, what a spin click and leaving the
// field do, and what is stored on OK. The Windows view (win32/CtrlEditVal)
// only moves texts between this model and the edit box.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

// Value type codes.
constexpr int32_t kValueChar = 0;
constexpr int32_t kValueUChar = 1;
constexpr int32_t kValueShort = 2;
constexpr int32_t kValueUShort = 3;
constexpr int32_t kValueInt = 4;
constexpr int32_t kValueUInt = 5;
constexpr int32_t kValueFloat = 6;
constexpr int32_t kValueDouble = 7;
constexpr int32_t kValueOther = -1;

template <class T>
constexpr int32_t TypeCodeOf()
{
    if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>) {
        return kValueChar;
    } else if constexpr (std::is_same_v<T, unsigned char>) {
        return kValueUChar;
    } else if constexpr (std::is_same_v<T, short>) {
        return kValueShort;
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        return kValueUShort;
    } else if constexpr (std::is_same_v<T, int>) {
        return kValueInt;
    } else if constexpr (std::is_same_v<T, unsigned int>) {
        return kValueUInt;
    } else if constexpr (std::is_same_v<T, float>) {
        return kValueFloat;
    } else if constexpr (std::is_same_v<T, double>) {
        return kValueDouble;
    } else {
        return kValueOther;
    }
}

// The limits of an integer type code; -1 for the floating types and others.
double TypeMax(int32_t code);
double TypeMin(int32_t code);
bool IsFloatingType(int32_t code);

// Digits after the decimal point that a step asks for: 1 gives 0, 0.1
// gives 1, 0.25 gives 2, 12.5 gives 1.
int32_t CountDecimals(double step);

// The typed characters the edit lets through: '-', '0' to '9', '.' and the
// codes 1 to 39 (editing and control keys).
bool IsValueEditChar(uint32_t ch);

// The characters that an input-method result (CP932) types: the full-width
// digits, minus sign and full stop become their ASCII counterparts; every
// other character of the result is dropped.
std::string FullWidthToAscii(const std::string& result);

struct sValueEditRange {
    int32_t TypeCode = kValueInt;
    double Min = 0;
    double Max = 0;
    double Step = 1;
};

class cValueEditModel {
public:
    void Setup(const sValueEditRange& range);
    void SetRange(double min, double max);

    // The item's text as a value of the type (cleaned of what the edit
    // doesn't take, limited to the type, not to the range); keeps the
    // empty flag and the typing text up to date.
    double ReadText(const std::string& text);
    // The text that shows the value clamped to the range; nothing when the
    // item's text is to stay as it is.
    std::optional<std::string> Display(double value, bool bForce) const;

    // A value put into the edit (the bound value, a spin result).
    std::optional<std::string> SetValue(double value);
    // The user changed the text: its canonical form, a number beyond the
    // range clamped at once. A number nearer to 0 than the range (5 where
    // the range starts at 20, -5 where it ends at -20, 0 on the way to
    // 0.5) may be the start of one within it: it stays as typed until the
    // field is left or stored.
    std::optional<std::string> Change(const std::string& text);
    // Focus left the field: the field shows the value it stores, an empty
    // one the value it reads as; a lone minus stays while 0 is within the
    // range.
    std::optional<std::string> KillFocus(const std::string& text);
    // A spin click of delta steps on the current text; never wraps at the
    // type's limits.
    std::optional<std::string> Spin(const std::string& text, int32_t delta);
    // The value OK stores: the text's value clamped to the range, so a lone
    // "-" or an empty field never stores a value outside it.
    double Stored(const std::string& text);

    // A correction in words, for a message naming the field: "「縦幅」の 5
    // は 15～512 の範囲にないため、15 にしました。" (typed empty: "「縦幅」が
    // 空欄のため、…").
    std::string CorrectionText(const std::string& field, const std::string& typed, const std::string& used) const;

    // What an empty field reads as: the minimum when it is above 0, else 0.
    double EmptyValue() const { return m_Range.Min > 0 ? m_Range.Min : 0; }
    double Clamp(double value) const;

    const sValueEditRange& Range() const { return m_Range; }
    int32_t Decimals() const { return m_Decimals; }
    bool IsEmpty() const { return m_bEmpty; }

private:
    std::string FormatValue(double value) const;
    // Whether more digits typed after the number may bring it into the
    // range.
    bool MayGrowIntoRange(double value) const;

    sValueEditRange m_Range;
    bool m_bFloating = false;
    int32_t m_Decimals = 0;
    bool m_bEmpty = false;
    std::string m_Typing;
};

// A value of the model's range converted to the edit's type.
template <class T>
T ToValueType(double value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        return static_cast<T>(static_cast<int64_t>(value));
    }
}
