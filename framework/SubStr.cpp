/*
 * Cuts a byte range out of CP932 text, walking whole characters from the first byte so that a
 * trail byte is not taken for a lead byte.
 */
#include "framework/SubStr.h"

#include "framework/Cp932Text.h"

void SubStr(const std::string& text, std::string& out, int32_t position, int32_t length)
{
    out.clear();
    int64_t start = position;
    // Taken from the unclamped position, in 64 bits so the sum can't overflow: position -2 with
    // length 5 ends at byte 3.
    int64_t end = static_cast<int64_t>(position) + length;
    if (start < 0) {
        start = 0;
    }
    if (end > static_cast<int64_t>(text.size())) {
        end = static_cast<int64_t>(text.size());
    }
    if (length <= 0 || start >= end) {
        return;
    }
    for (size_t i = 0; i < text.size() && static_cast<int64_t>(i) < end;) {
        size_t n = Cp932CharSize(text, i);
        if (static_cast<int64_t>(i) >= start && static_cast<int64_t>(i + n) <= end) {
            out.append(text, i, n);
        }
        i += n;
    }
}
