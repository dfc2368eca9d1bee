/*
 * Takes apart and rebuilds CP932 path text, without asking whether a file exists. The second byte
 * of a double-byte character can be 0x5C, the code of the backslash, so searches for a backslash
 * go from the front, one character at a time. The helpers find roots, components and shared
 * prefixes; RelativePathFrom and FullPathIn build new paths from them. MakeRelativePath and
 * MakeAbsolutePath apply these to the platform's current folder, so their results depend on that
 * folder at the time of the call.
 */
#include "framework/PathText.h"

#include <vector>

#include "framework/Cp932Text.h"
#include "framework/Platform.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUncPath(const std::string& path)
{
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

// Position of the '.' that starts the extension of the file name, or npos.
size_t ExtensionDot(const std::string& path)
{
    size_t dot = FindLastCp932Char(path, '.');
    size_t separator = FindLastSeparator(path);
    // A dot before the last separator belongs to a folder name: "a.b\c" has no extension.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) {
        return std::string::npos;
    }
    return dot;
}

// Cuts the file name off a path, leaving its folder ("C:\d\a" -> "C:\d",
// "C:\a" -> "C:\").
std::string RemoveFileName(const std::string& path)
{
    size_t start = 0;
    size_t cut = 0;
    // Up to two leading backslashes are kept, so "\a" leaves "\".
    if (start < path.size() && path[start] == '\\') {
        cut = ++start;
    }
    if (start < path.size() && path[start] == '\\') {
        cut = ++start;
    }
    for (size_t i = start; i < path.size(); i += Cp932CharSize(path, i)) {
        if (path[i] == '\\') {
            cut = i;
        } else if (path[i] == ':') {
            cut = i + 1;
            if (cut < path.size() && path[cut] == '\\') {
                ++cut;
            }
        }
    }
    return path.substr(0, cut);
}

// Length of the text both paths share up to a folder boundary, compared
// without regard to the case of ASCII letters; 0 when they share no root.
size_t CommonPrefixLength(const std::string& a, const std::string& b)
{
    // A network path and a drive path have no root in common.
    if (IsUncPath(a) != IsUncPath(b)) {
        return 0;
    }
    size_t i = IsUncPath(a) ? 2 : 0;
    size_t len = 0;
    for (;;) {
        bool bEndA = i >= a.size();
        bool bEndB = i >= b.size();
        if ((bEndA || a[i] == '\\') && (bEndB || b[i] == '\\')) {
            // Recorded only where both paths end or have a backslash, so half a name never counts:
            // "C:\data" and "C:\date" share just the root.
            len = i;
        }
        if (bEndA || bEndB) {
            break;
        }
        size_t n = Cp932CharSize(a, i);
        if (n != Cp932CharSize(b, i)) {
            break;
        }
        // Double-byte characters are compared byte for byte, as their second byte may look like a
        // capital letter and lowering it would make another character of it.
        bool bSame = n == 2 ? a.compare(i, 2, b, i, 2) == 0 : LowerAscii(a[i]) == LowerAscii(b[i]);
        if (!bSame) {
            break;
        }
        i += n;
    }
    // "C:" alone is the root "C:\".
    if (len == 2) {
        ++len;
    }
    return len;
}

size_t RootLength(const std::string& path)
{
    if (path.size() >= 2 && path[1] == ':') {
        // "C:\d" has a root of 3 characters, "C:d" one of 2.
        return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
    }
    if (IsUncPath(path)) {
        // \\server\share
        size_t separators = 0;
        for (size_t i = 2; i < path.size(); i += Cp932CharSize(path, i)) {
            // The root stops before the second separator: for "\\srv\share\d" the result is 11,
            // the length of "\\srv\share".
            if (IsSeparator(path[i]) && ++separators == 2) {
                return i;
            }
        }
        return path.size();
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

void SplitComponents(const std::string& text, size_t start, std::vector<std::string>& parts)
{
    std::string part;
    for (size_t i = start; i < text.size();) {
        size_t n = Cp932CharSize(text, i);
        if (n == 1 && IsSeparator(text[i])) {
            // Doubled or leading separators give no empty component.
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            // Copied as a whole character, so a second byte of 0x5C stays inside the name.
            part.append(text, i, n);
        }
        i += n;
    }
    // The last component has no separator behind it to push it.
    if (!part.empty()) {
        parts.push_back(part);
    }
}

}  // namespace

size_t FindLastSeparator(const std::string& path)
{
    size_t found = std::string::npos;
    // Searching backwards could not tell a real backslash from the second byte of a character such
    // as "表" (95 5C).
    for (size_t i = 0; i < path.size(); i += Cp932CharSize(path, i)) {
        if (IsSeparator(path[i])) {
            found = i;
        }
    }
    return found;
}

// A path ending in a separator becomes empty, and one without any is left as it is.
void StripFolder(std::string& path)
{
    size_t separator = FindLastSeparator(path);
    if (separator != std::string::npos) {
        path.erase(0, separator + 1);
    }
}

int ChangeExtension(std::string& out, const std::string& path, const char* extension)
{
    size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) {
        // Without an extension the path is copied unchanged and none is added.
        out = path;
        return 0;
    }
    // The new extension is given without its dot: "a.txt" with "bin" becomes "a.bin". A null
    // extension takes the dot away too.
    out = extension ? path.substr(0, dot + 1) + extension : path.substr(0, dot);
    return 1;
}

int RemoveExtension(std::string& path)
{
    size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) {
        return 0;
    }
    path.erase(dot);
    return 1;
}

int GetExtension(std::string& out, const std::string& path)
{
    size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) {
        // out keeps its old value when there is no extension.
        return 0;
    }
    out = path.substr(dot + 1);
    return 1;
}

int HasExtension(const std::string& path, const std::string& extension)
{
    std::string found;
    // The comparison is exact, so "a.TXT" does not have the extension "txt".
    return GetExtension(found, path) && found == extension ? 1 : 0;
}

bool IsRelativePath(const std::string& path)
{
    if (!path.empty() && path[0] == '\\') {
        return false;
    }
    return !(path.size() >= 2 && path[1] == ':' && Cp932CharSize(path, 0) == 1);
}

bool RelativePathFrom(std::string& out, const std::string& folder, const std::string& path)
{
    // From folder "C:\a\b" to "C:\a\c\x.txt" the shared length is 4 ("C:\a"); "b" gives one ".."
    // and the rest is added from the backslash on: "..\c\x.txt".
    size_t len = CommonPrefixLength(folder, RemoveFileName(path));
    if (len == 0) {
        return false;
    }
    out.clear();
    size_t from = len;
    if (from >= folder.size()) {
        out.assign(1, '.');
    } else if (folder[from] == '\\') {
        ++from;
    }
    // One ".." for every folder of 'folder' below the shared part.
    while (from < folder.size()) {
        while (from < folder.size() && folder[from] != '\\') {
            from += Cp932CharSize(folder, from);
        }
        if (from < folder.size()) {
            ++from;
        }
        // The separator is written only between two steps up, because the text added from path
        // brings its own.
        out += from < folder.size() ? "..\\" : "..";
    }
    if (len < path.size()) {
        // After a drive's root the shared length already includes the backslash, so it steps back
        // one to pick it up: "C:\x" seen from "C:\a" gives "..\x".
        size_t to = path[len] == '\\' ? len : len - 1;
        out.append(path, to, std::string::npos);
    }
    return true;
}

std::string FullPathIn(const std::string& folder, const std::string& path)
{
    size_t root = RootLength(folder);
    std::vector<std::string> parts;
    SplitComponents(folder, root, parts);
    std::vector<std::string> relative;
    SplitComponents(path, 0, relative);
    for (const std::string& part : relative) {
        if (part == "..") {
            // Steps above the root are ignored, so the result never leaves the folder's drive or
            // share.
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (part != ".") {
            parts.push_back(part);
        }
    }
    std::string out = folder.substr(0, root);
    for (size_t i = 0; i < out.size(); ++i) {
        // Going byte by byte is fine here, as 0x2F is never the second byte of a double-byte
        // character.
        if (out[i] == '/') {
            out[i] = '\\';
        }
    }
    // The root may end without a separator (\\server\share); a part may
    // end in a trail byte 0x5C, which is not one.
    bool bNeedSeparator = !out.empty() && FindLastSeparator(out) + 1 != out.size();
    for (const std::string& part : parts) {
        if (bNeedSeparator) {
            out += '\\';
        }
        out += part;
        bNeedSeparator = true;
    }
    size_t last = FindLastSeparator(path);
    // A separator at the end of path is kept, though splitting dropped it: "c\" in "C:\a" gives
    // "C:\a\c\".
    if (!parts.empty() && last != std::string::npos && last + 1 == path.size()) {
        out += '\\';
    }
    return out;
}

namespace {

// "./" or ".\" in front of a path adds nothing, nor do the separators that
// follow it (".\\\\a" is "a"): dropping the mark alone would leave a path from
// the drive's root.
void DropCurrentFolderMark(std::string& path)
{
    // Repeats for marks in a row (".\.\a" becomes "a"). The size test keeps a bare ".\" from
    // turning into an empty path.
    while (path.size() > 2 && path[0] == '.' && (path[1] == '\\' || path[1] == '/')) {
        const size_t rest = path.find_first_not_of("\\/", 1);
        if (rest == std::string::npos) {
            return;
        }
        path.erase(0, rest);
    }
}

}  // namespace

int MakeRelativePath(std::string& path)
{
    if (IsRelativePath(path)) {
        DropCurrentFolderMark(path);
        return 1;
    }
    std::string folder;
    std::string relative;
    if (!Platform().CurrentFolder(folder) || !RelativePathFrom(relative, folder, path)) {
        // path is still untouched here, for instance when it lies on another drive than the
        // current folder.
        return 0;
    }
    // A file in the current folder comes back as ".\x" and ends up as plain "x".
    DropCurrentFolderMark(relative);
    path = relative;
    return 1;
}

int MakeAbsolutePath(std::string& path)
{
    if (!IsRelativePath(path)) {
        // A path that is already absolute is not rebuilt, so any ".." inside it stays.
        return 1;
    }
    std::string folder;
    if (!Platform().CurrentFolder(folder)) {
        return 0;
    }
    path = FullPathIn(folder, path);
    return 1;
}
