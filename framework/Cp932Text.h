#pragma once
// Walking CP932 text one character at a time, so that the second byte of a
// double-byte character (which may be 0x5C '\' or an ASCII letter) is never
// taken for a character of its own.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/Cp932.h"

inline bool IsCp932TrailByte(uint8_t c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Bytes of the character at pos: 2 for a lead byte followed by a valid
// trail byte, otherwise 1.
inline size_t Cp932CharSize(const std::string& text, size_t pos)
{
    if (pos + 1 < text.size() && IsCp932LeadByte(static_cast<uint8_t>(text[pos])) &&
        IsCp932TrailByte(static_cast<uint8_t>(text[pos + 1]))) {
        return 2;
    }
    return 1;
}

// Position of the last single-byte character c (ASCII), or npos.
inline size_t FindLastCp932Char(const std::string& text, char c)
{
    size_t found = std::string::npos;
    for (size_t i = 0; i < text.size(); i += Cp932CharSize(text, i)) {
        if (text[i] == c) {
            found = i;
        }
    }
    return found;
}
