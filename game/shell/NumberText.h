#pragma once
// Numbers as the game's texts show them: digit counts, padded numbers and
// times in minutes, seconds and hundredths.

#include <cstdint>
#include <string>

// Decimal digits of the value's magnitude (1 for 0; the sign not counted).
int32_t DigitCount(int32_t value);
// The value at least width characters wide: its lowest width digits, the
// leading zeros blanked unless bZeroFill (a lone 0 stays), then "-" for a
// negative value or, with bPlus, "+" for the others. A width of 0 or below
// the digit count takes the digit count.
std::string FormatPaddedInt(int32_t value, int32_t width, bool bZeroFill, bool bPlus);
// "mm:ss.hh" of a time in 1/100 s: the minutes at least two digits.
std::string FormatTime(int32_t hundredths);
