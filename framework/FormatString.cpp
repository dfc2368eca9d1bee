/*
 * Formats into a stack buffer first and goes to the heap only for a result that does not fit.
 */
#include "framework/FormatString.h"

#include <cstdio>
#include <vector>

namespace {
constexpr size_t kFormatBuffer = 5120;
}

std::string FormatStringV(const char* format, va_list args)
{
    char buffer[kFormatBuffer];
    va_list copy;
    // vsnprintf uses up the list it is given, so each pass gets its own copy and args stays fresh
    // for the second.
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0) {
        return std::string();
    }
    if (static_cast<size_t>(n) < sizeof buffer) {
        return std::string(buffer, static_cast<size_t>(n));
    }
    // n leaves out the ending NUL, hence the extra byte.
    std::vector<char> large(static_cast<size_t>(n) + 1);
    va_copy(copy, args);
    std::vsnprintf(large.data(), large.size(), format, copy);
    va_end(copy);
    return std::string(large.data(), static_cast<size_t>(n));
}

void FormatString(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    out = FormatStringV(format, args);
    va_end(args);
}
