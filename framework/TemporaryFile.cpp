#include "framework/TemporaryFile.h"

#include <cstdio>
#include <set>
#include <vector>

#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

const char kTemporaryStart[] = "~";
const char kTemporaryMark[] = ".mqsave";
const char kTemporaryEnd[] = ".tmp";
constexpr size_t kMaxIdDigits = 10;  // a 32-bit process id

// A file name as its temporaries carry it: the dots made underscores (a dot
// is never part of a double-byte character).
std::string NameInTemporary(const std::string& name)
{
    std::string text = name;
    for (char& c : text) {
        if (c == '.') {
            c = '_';
        }
    }
    return text;
}

// The file name part of a temporary's name ("World1-1_stg4_533"), empty
// when the name is not a temporary's. The mark begins with a dot, which is
// never a byte of a double-byte character, so it is found from the end.
std::string FileNamePart(const std::string& name)
{
    const size_t start = sizeof kTemporaryStart - 1;
    const size_t markSize = sizeof kTemporaryMark - 1;
    const size_t endSize = sizeof kTemporaryEnd - 1;
    if (name.size() <= start + markSize + endSize || name.compare(0, start, kTemporaryStart) != 0 ||
        name.compare(name.size() - endSize, endSize, kTemporaryEnd) != 0) {
        return std::string();
    }
    const size_t idEnd = name.size() - endSize;
    size_t idStart = idEnd;
    while (idStart > start && name[idStart - 1] >= '0' && name[idStart - 1] <= '9') {
        --idStart;
    }
    const size_t digits = idEnd - idStart;
    if (digits == 0 || digits > kMaxIdDigits || idStart < start + markSize + 1 ||
        name.compare(idStart - markSize, markSize, kTemporaryMark) != 0) {
        return std::string();
    }
    return name.substr(start, idStart - markSize - start);
}

// File names compared as Windows compares them, letters folded.
std::string Folded(std::string name)
{
    LowerCp932Ascii(name);
    return name;
}

// Windows refuses to replace a file another program holds open as it
// refuses a read-only one; the file held is told as in use.
sFileResult WhyNotReplaced(const std::string& path)
{
    const sFileResult why = Platform().LastError();
    if (why.Error != eFileError::AccessDenied) {
        return why;
    }
    FILE* fp = Platform().OpenFile(path, "rb");
    if (fp) {
        std::fclose(fp);
        return why;
    }
    const sFileResult held = Platform().LastError();
    return held.Error == eFileError::InUse ? held : why;
}

}  // namespace

std::string TemporarySavePath(const std::string& path, uint32_t number)
{
    const size_t separator = FindLastSeparator(path);
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return path.substr(0, nameStart) + kTemporaryStart + NameInTemporary(path.substr(nameStart)) + kTemporaryMark +
           std::to_string(number) + kTemporaryEnd;
}

std::string TemporarySavePath(const std::string& path)
{
    return TemporarySavePath(path, Platform().ProcessId());
}

bool IsTemporarySaveName(const std::string& name)
{
    return !FileNamePart(name).empty();
}

sFileResult CheckSaveTarget(const std::string& path)
{
    return Platform().IsReadOnlyFile(path) ? FileFailure(eFileError::AccessDenied) : sFileResult{};
}

sSaveTemporary CreateSaveTemporary(const std::string& path)
{
    sSaveTemporary temporary;
    const uint32_t first = Platform().ProcessId();
    for (uint32_t n = 0; n < kSaveTemporaryNames; ++n) {
        temporary.Path = TemporarySavePath(path, first + n);
        temporary.pFile = Platform().OpenFile(temporary.Path, "wbx");
        if (temporary.pFile) {
            temporary.Why = {};
            return temporary;
        }
        temporary.Why = Platform().LastError();
        if (temporary.Why.Error != eFileError::Exists) {
            return temporary;
        }
    }
    return temporary;
}

sFileResult FinishSave(const std::string& path, const std::string& temporary, sFileResult written)
{
    sFileResult result = written.Ok() ? CheckSaveTarget(path) : written;
    if (result && !Platform().MoveFileTo(temporary, path, true)) {
        result = WhyNotReplaced(path);
    }
    if (!result) {
        Platform().RemoveFile(temporary);
    }
    return result;
}

int RemoveStaleTemporaries(const std::string& folder)
{
    std::vector<sFolderEntry> entries;
    if (!Platform().ListFolder(folder, entries)) {
        return 0;
    }
    std::set<std::string> files;  // as the temporaries carry their names
    for (const sFolderEntry& entry : entries) {
        if (!entry.bFolder && !IsTemporarySaveName(entry.Name)) {
            files.insert(Folded(NameInTemporary(entry.Name)));
        }
    }
    int removed = 0;
    for (const sFolderEntry& entry : entries) {
        const std::string file = FileNamePart(entry.Name);
        if (entry.bFolder || file.empty()) {
            continue;
        }
        const std::string path = folder + "\\" + entry.Name;
        if (files.count(Folded(file)) == 0) {
            ReportLog("前回の保存で残った一時ファイル %s は、保存先のファイルが見当たらないので残しました", path.c_str());
        } else if (Platform().RemoveFile(path)) {
            ReportLog("前回の保存で残った一時ファイル %s を削除しました", path.c_str());
            ++removed;
        }
    }
    return removed;
}
