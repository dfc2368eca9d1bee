#pragma once
// printf-style formatting into a std::string.

#include <cstdarg>
#include <string>

#if defined(__MINGW32__)
#define MQ_PRINTF(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#elif defined(__GNUC__)
#define MQ_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define MQ_PRINTF(fmt, args)
#endif

// Replaces out with the formatted text. Results longer than the usual
// 5119 characters are kept whole rather than cut.
void FormatString(std::string& out, const char* format, ...) MQ_PRINTF(2, 3);
std::string FormatStringV(const char* format, va_list args);
