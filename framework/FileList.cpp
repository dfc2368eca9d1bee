/*
 * Matches file names against wildcard patterns and lists the files of a folder that match. Both
 * pattern and name are walked by whole CP932 characters, so that a trail byte with the value of an
 * ASCII letter is not mistaken for one. ListFiles builds its pattern from the extension and asks
 * MatchFileName about each entry.
 */
#include "framework/FileList.h"

#include "framework/Cp932Text.h"
#include "framework/Platform.h"

namespace {

char LowerAsciiChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// n is the byte size of the character at a[i], already known to the caller. Pairs are compared
// byte for byte, without folding case.
bool SameChar(const std::string& a, size_t i, size_t n, const std::string& b, size_t j)
{
    if (n != Cp932CharSize(b, j)) {
        return false;
    }
    return n == 2 ? a.compare(i, 2, b, j, 2) == 0 : LowerAsciiChar(a[i]) == LowerAsciiChar(b[j]);
}

bool MatchFrom(const std::string& pattern, size_t p, const std::string& name, size_t n)
{
    while (p < pattern.size()) {
        size_t size = Cp932CharSize(pattern, p);
        if (size == 1 && pattern[p] == '*') {
            while (p < pattern.size() && pattern[p] == '*') {
                ++p;
            }
            if (p == pattern.size()) {
                // A star at the end takes the rest, even an empty one; the loop below would not
                // run for an empty rest.
                return true;
            }
            // Tries each length the star could take, from none up. For "*.txt" and "a.b.txt" the
            // try at the first '.' fails on 'b' and the one at the second succeeds.
            for (size_t k = n; k < name.size(); k += Cp932CharSize(name, k)) {
                if (MatchFrom(pattern, p, name, k)) {
                    return true;
                }
            }
            return false;
        }
        if (n >= name.size()) {
            return false;
        }
        if (!(size == 1 && pattern[p] == '?') && !SameChar(pattern, p, size, name, n)) {
            return false;
        }
        p += size;
        n += Cp932CharSize(name, n);
    }
    return n == name.size();
}

}  // namespace

bool MatchFileName(const std::string& pattern, const std::string& name)
{
    // "*.*" also takes names without a '.', as on Windows.
    if (pattern == "*.*") {
        return true;
    }
    return MatchFrom(pattern, 0, name, 0);
}

int ListFiles(std::vector<std::string>& files, const std::string& folder, const std::string& extension)
{
    std::vector<sFolderEntry> entries;
    if (!Platform().ListFolder(folder, entries)) {
        return 0;
    }
    // An extension of "*" gives "*.*", which also takes names without a '.'.
    const std::string pattern = "*." + extension;
    bool bFound = false;
    for (const sFolderEntry& entry : entries) {
        if (!entry.bFolder && MatchFileName(pattern, entry.Name)) {
            files.push_back(folder + "\\" + entry.Name);
            bFound = true;
        }
    }
    return bFound ? 1 : 0;
}
