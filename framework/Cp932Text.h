#pragma once
// Code page 932 (Shift-JIS) text: which bytes start and end a double-byte
// character, walking text one character at a time (so that the second byte
// of a double-byte character, which may be 0x5C '\\' or an ASCII letter, is
// never taken for a character of its own), counting and cutting text
// without splitting a character. The path helpers (PathText.h), file name
// matching and the text limits of controls walk text through these.

#include <cstddef>
#include <cstdint>
#include <string>

// First byte of a double-byte character.
inline bool IsCp932LeadByte(uint8_t c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// A valid second byte of a double-byte character.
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

// Replaces every single-byte character from (ASCII) with to.
void ReplaceCp932Char(std::string& text, char from, char to);
// Folds the ASCII letters of the text to lower case.
void LowerCp932Ascii(std::string& text);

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
