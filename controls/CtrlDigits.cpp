/*
 * Turns integers into digit counts and padded texts, and steps a value round a closed range.
 * FormatDigits takes its natural width from CountDigits, and StepElementIndex is AddWrap with the
 * bounds of a list.
 */
#include "controls/CtrlDigits.h"

#include <cstdlib>

int32_t CountDigitsUnsigned(int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    int32_t digits = 1;
    while (v /= 10) {
        ++digits;
    }
    return digits;
}

int32_t CountDigits(int32_t value)
{
    int32_t digits = 1;
    // Division truncates toward zero, so a negative value needs no negation, which would overflow
    // for INT32_MIN.
    while (value /= 10) {
        ++digits;
    }
    return digits;
}

void FormatDigits(std::string& out, int32_t value, int32_t minWidth, bool bKeepZeros, bool bPlus)
{
    int32_t n = CountDigits(value);
    if (minWidth != 0 && minWidth >= n) {
        n = minWidth;
    }
    // |INT32_MIN| does not fit in 32 bits.
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    out.assign(static_cast<size_t>(n), '0');
    for (int32_t i = n - 1; i >= 0 && magnitude > 0; --i) {
        out[static_cast<size_t>(i)] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (!bKeepZeros) {
        // The last character is left out, so 0 at width 3 keeps one digit after two blanks.
        for (size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i) {
            out[i] = ' ';
        }
    }
    // The sign comes on top of the width: -5 at width 3 with zeros kept gives "-005".
    if (value < 0) {
        out = "-" + out;
    } else if (bPlus) {
        out = "+" + out;
    }
}

int32_t AddWrap(int32_t& value, int32_t step, int32_t minimum, int32_t maximum)
{
    // Added in 64 bits, so the sum cannot overflow before it is compared.
    int64_t next = static_cast<int64_t>(value) + step;
    if (next < minimum) {
        next = maximum;
    } else if (next > maximum) {
        next = minimum;
    }
    value = static_cast<int32_t>(next);
    return value;
}

int32_t StepElementIndex(int32_t index, int32_t step, int32_t count)
{
    // With count 5, a step of 1 from index 4 gives 1, and a step of -1 from 1 gives 4.
    return AddWrap(index, step, 1, count - 1);
}
