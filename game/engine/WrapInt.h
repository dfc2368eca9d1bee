#pragma once
// 32-bit two's-complement arithmetic of statuses, variables and code: every
// result wraps as the 32-bit machine computes it, with no undefined
// behaviour, and conversions from doubles give what the processor's
// truncating conversion gives on both builds.

#include <cmath>
#include <cstdint>

inline int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline int32_t WrapNeg(int32_t a)
{
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

// Quotient truncated toward zero; the one overflowing case, INT32_MIN / -1,
// wraps to INT32_MIN. The divisor must not be 0: callers decide what a
// division by zero means.
inline int32_t WrapDiv(int32_t a, int32_t b)
{
    if (b == -1) {
        return WrapNeg(a);
    }
    return a / b;
}

// Remainder with the sign of the dividend; INT32_MIN % -1 is 0. The divisor
// must not be 0.
inline int32_t WrapMod(int32_t a, int32_t b)
{
    if (b == -1) {
        return 0;
    }
    return a % b;
}

// The double truncated toward zero. Values outside the 32-bit range and NaN
// give INT32_MIN, as the truncating conversion instruction of both the
// 32-bit (SSE2) and the 64-bit build does.
inline int32_t TruncToInt(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// Clamps a 64-bit intermediate into a range of 32-bit values.
inline int32_t ClampInt(int64_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : static_cast<int32_t>(value));
}

// Quotient rounded toward minus infinity, of 64-bit values. The divisor
// must not be 0.
inline int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
