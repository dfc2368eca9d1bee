#include "data/files/RecordTable.h"

#include "framework/Log.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

const char kTemporaryStart[] = "~";
const char kTemporaryEnd[] = ".mqtmp";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "World1-1.stg4_533.tmp", "Anime.dat.tmp", ...
bool IsOlderTemporaryName(const std::string& name)
{
    std::string file = name;
    std::string extension;
    if (!EndsWith(file, ".tmp") || !RemoveExtension(file) || !GetExtension(extension, file)) {
        return false;
    }
    return extension == "dat" || extension == "cplt4" || extension == "plt4" || extension.compare(0, 5, "stg4_") == 0;
}

}  // namespace

std::string TemporarySavePath(const std::string& path)
{
    const size_t separator = FindLastSeparator(path);
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    std::string name = path.substr(nameStart);
    // A dot is never part of a double-byte character.
    for (char& c : name) {
        if (c == '.') {
            c = '_';
        }
    }
    return path.substr(0, nameStart) + kTemporaryStart + name + kTemporaryEnd;
}

bool IsTemporarySaveName(const std::string& name)
{
    const size_t start = sizeof kTemporaryStart - 1;
    const size_t end = sizeof kTemporaryEnd - 1;
    const bool bOurs = name.size() > start + end && name.compare(0, start, kTemporaryStart) == 0 &&
                       EndsWith(name, kTemporaryEnd);
    return bOurs || IsOlderTemporaryName(name);
}

int RemoveStaleTemporaries(const std::string& folder)
{
    std::vector<sFolderEntry> entries;
    if (!Platform().ListFolder(folder, entries)) {
        return 0;
    }
    int removed = 0;
    for (const sFolderEntry& entry : entries) {
        const std::string path = folder + "\\" + entry.Name;
        if (!entry.bFolder && IsTemporarySaveName(entry.Name) && Platform().RemoveFile(path)) {
            ReportLog("前回の保存で残った一時ファイル %s を削除しました", path.c_str());
            ++removed;
        }
    }
    return removed;
}

DataFilePtr OpenTableWrite(const std::string& path, sFileResult& why)
{
    return OpenDataWrite(TemporarySavePath(path), kDataVersion, why);
}

namespace {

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

sFileResult CloseTableWrite(DataFilePtr& file, const std::string& path)
{
    const std::string temporary = TemporarySavePath(path);
    sFileResult result = CloseWrittenFile(file);
    if (result && !Platform().MoveFileTo(temporary, path, true)) {
        result = WhyNotReplaced(path);
    }
    if (!result) {
        Platform().RemoveFile(temporary);
    }
    return result;
}
