#pragma once
// Byte-counted substrings of CP932 text.

#include <cstdint>
#include <string>

// out = at most length bytes of text from position. A negative position
// shortens the length by its amount and starts at 0; a position at or past
// the end, or a length of 0 or less, gives "". A double-byte character that
// the cut would split is left out.
void SubStr(const std::string& text, std::string& out, int32_t position, int32_t length);
