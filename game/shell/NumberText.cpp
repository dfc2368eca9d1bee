/*
 * Writes integers as decimal text for the game's screens; times are put together from the padded
 * numbers.
 */
#include "game/shell/NumberText.h"

namespace {

uint32_t Magnitude(int32_t value)
{
    // Negating as unsigned also covers the lowest value: -2147483648 becomes 2147483648, which
    // int32_t cannot hold.
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

}  // namespace

int32_t DigitCount(int32_t value)
{
    uint32_t rest = Magnitude(value);
    int32_t count = 1;
    while (rest >= 10) {
        rest /= 10;
        ++count;
    }
    return count;
}

std::string FormatPaddedInt(int32_t value, int32_t width, bool bZeroFill, bool bPlus)
{
    const int32_t digits = DigitCount(value);
    if (width <= 0 || width < digits) {
        width = digits;
    }
    std::string text(static_cast<size_t>(width), '0');
    uint32_t rest = Magnitude(value);
    for (int32_t k = width - 1; k >= 0 && rest > 0; --k) {
        text[static_cast<size_t>(k)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (!bZeroFill) {
        // The last digit is left out of the blanking, so 0 at width 3 becomes two spaces and "0".
        for (size_t k = 0; k + 1 < text.size() && text[k] == '0'; ++k) {
            text[k] = ' ';
        }
    }
    // The sign comes on top of the width: -5 at width 3, zero-filled, gives "-005".
    if (value < 0) {
        text.insert(text.begin(), '-');
    } else if (bPlus) {
        text.insert(text.begin(), '+');
    }
    return text;
}

std::string FormatTime(int32_t hundredths)
{
    // 12345 gives 123 seconds and so "02:03.45".
    const int32_t seconds = hundredths / 100;
    return FormatPaddedInt(seconds / 60, 2, true, false) + ":" + FormatPaddedInt(seconds % 60, 2, true, false) + "." +
           FormatPaddedInt(hundredths % 100, 2, true, false);
}
