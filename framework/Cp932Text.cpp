/*
 * Edits, counts, searches and cuts code page 932 text held in std::string. Apart from
 * FindInString, which compares bytes, the functions step over a lead and trail byte together; a
 * lead byte without a valid trail counts as a single byte.
 */
#include "framework/Cp932Text.h"

#include <algorithm>

void ReplaceCp932Char(std::string& text, char from, char to)
{
    // Stepping by whole characters keeps trail bytes intact: in 0x83 0x5C the second byte is not
    // replaced as a backslash.
    for (size_t i = 0; i < text.size(); i += Cp932CharSize(text, i)) {
        if (text[i] == from) {
            text[i] = to;
        }
    }
}

void LowerCp932Ascii(std::string& text)
{
    for (size_t i = 0; i < text.size(); i += Cp932CharSize(text, i)) {
        if (text[i] >= 'A' && text[i] <= 'Z') {
            text[i] = static_cast<char>(text[i] - 'A' + 'a');
        }
    }
}

int IsMbPair(const char* p)
{
    // The second byte is read only after a lead byte.
    return IsCp932LeadByte(static_cast<uint8_t>(p[0])) && IsCp932TrailByte(static_cast<uint8_t>(p[1])) ? 1 : 0;
}

int32_t CountMbChars(const std::string& text)
{
    int32_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            continue;
        }
        // The bound keeps a lead byte at the very end from pairing with the terminator.
        if (i + 1 < text.size() && IsMbPair(&text[i])) {
            ++i;
        }
        ++count;
    }
    return count;
}

int32_t FindInString(const std::string& text, const std::string& what, int32_t start)
{
    std::string cut = text.substr(0, text.find('\0'));
    // A start equal to the length is allowed; only an empty search text is found there.
    if (start < 0 || static_cast<size_t>(start) > cut.size()) {
        return -1;
    }
    size_t found = cut.find(what, static_cast<size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int32_t>(found);
}

void CutMbString(std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return;
    }
    size_t end = 0;
    while (end < maxBytes) {
        size_t step = (end + 1 < text.size() && IsMbPair(&text[end])) ? 2 : 1;
        // A pair that would straddle the limit is left out: two pairs cut to 3 bytes keep 2.
        if (end + step > maxBytes) {
            break;
        }
        end += step;
    }
    text.resize(end);
}

size_t MbPrefixBytes(const std::string& text, int32_t maxChars, bool bDoubleAsOne)
{
    if (!bDoubleAsOne) {
        // Negative limits are caught before the cast, which would make them huge.
        return maxChars <= 0 ? 0 : std::min(text.size(), static_cast<size_t>(maxChars));
    }
    int32_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t step = (i + 1 < text.size() && IsMbPair(&text[i])) ? 2 : 1;
        // Line feeds weigh nothing, so one right after the last allowed character is still taken:
        // "a\nb" with a limit of 1 gives 2 bytes.
        int32_t weight = text[i] == '\n' ? 0 : 1;
        if (count + weight > maxChars) {
            break;
        }
        count += weight;
        i += step;
    }
    return i;
}
