#pragma once
// Shift-JIS (CP932) string helpers that keep lead and trail bytes together.

#include <cstddef>
#include <cstdint>
#include <string>

// A valid second byte of a double-byte character.
inline bool IsCp932TrailByte(uint8_t c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// 1 when p[0] is a lead byte and p[1] a valid trail byte; p must hold two
// bytes (a terminating NUL counts).
int IsMbPair(const char* p);

// Characters of text: a lead/trail pair is one, a line feed nothing, any
// other byte (carriage returns too) one.
int32_t CountMbChars(const std::string& text);

// Byte position of the first occurrence of what at or after start; -1 when
// absent or when start lies outside the string. The string counts up to its
// first NUL.
int32_t FindInString(const std::string& text, const std::string& what, int32_t start);

// Cuts text to at most maxBytes bytes without leaving half a pair at the end.
void CutMbString(std::string& text, size_t maxBytes);

// Byte length of the longest start of text that holds at most maxChars
// characters counted as CountMbChars does (bytes when !bDoubleAsOne).
size_t MbPrefixBytes(const std::string& text, int32_t maxChars, bool bDoubleAsOne);
