/*
 * Decides whether a path read from a project file stays within the project folder, and turns
 * accepted paths into their relative form. IsInsideProjectFolder judges the text part by part.
 * CheckProjectPath applies it to the path as given and, for a rooted path, again to the relative
 * form; KeepProjectPath adds the replacement and the log line.
 */
#include "data/files/ProjectPathCheck.h"

#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "framework/PathText.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Windows drops trailing dots and spaces from names, so "..." or ".. " may
// mean "..": a name made of nothing else is refused, except ".".
bool IsDotsAndSpaces(const std::string& part)
{
    return part.find_first_not_of(". ") == std::string::npos;
}

// Names that Windows opens as devices in any folder ("NUL", "con.txt", "COM1 ").
bool IsDeviceName(const std::string& part)
{
    std::string base = part.substr(0, part.find('.'));
    // For a base of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole base
    // is erased.
    base.erase(base.find_last_not_of(' ') + 1);
    for (char& c : base) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" ||
        base == "CONOUT$") {
        return true;
    }
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool IsInsideProjectFolder(const std::string& path)
{
    if (path.empty()) {
        return true;
    }
    if (IsSeparator(path[0])) {
        return false;
    }
    // Counts folders below the start: "a\..\b" goes 1, 0, 1 and passes, while "a\..\..\b" reaches
    // -1 and is refused at once.
    int depth = 0;
    std::string part;
    // Runs one step past the last character so that the final part is judged like those before a
    // separator.
    for (size_t i = 0; i <= path.size();) {
        if (i == path.size() || IsSeparator(path[i])) {
            if (part == "..") {
                if (--depth < 0) {
                    return false;
                }
            } else if (part != "." && !part.empty()) {
                if (IsDotsAndSpaces(part) || IsDeviceName(part)) {
                    return false;
                }
                ++depth;
            }
            part.clear();
            ++i;
            continue;
        }
        // Steps by whole characters, because the second byte of a CP932 character can equal a
        // backslash and would otherwise split the name.
        size_t n = Cp932CharSize(path, i);
        if (n == 1 && path[i] == ':') {
            return false;
        }
        part.append(path, i, n);
        i += n;
    }
    return true;
}

int CheckProjectPath(std::string& path)
{
    if (IsInsideProjectFolder(path)) {
        MakeRelativePath(path);  // ".\data\x" is read as "data\x"
        return 1;
    }
    // A relative path that failed above is final. One with a leading separator goes on, as it may
    // still point into the project folder.
    if (IsRelativePath(path) && !IsSeparator(path[0])) {
        return 0;
    }
    std::string relative = path;
    if (!MakeRelativePath(relative) || !IsRelativePath(relative) || !IsInsideProjectFolder(relative)) {
        return 0;
    }
    path = relative;
    return 1;
}

bool KeepProjectPath(std::string& path, const std::string& replacement, const char* what,
                     const std::string& source)
{
    if (CheckProjectPath(path)) {
        return true;
    }
    ReportLog("データ修正 : %s : %s \"%s\" is outside the project folder, read as \"%s\"", source.c_str(), what,
              path.c_str(), replacement.c_str());
    path = replacement;
    return false;
}
