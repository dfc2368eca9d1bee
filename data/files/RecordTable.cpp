#include "data/files/RecordTable.h"

#include "framework/Platform.h"

namespace {

std::string TemporaryName(const std::string& path)
{
    return path + ".tmp";
}

}  // namespace

bool TableFileIsThere(const std::string& path)
{
    return !path.empty() && Platform().PathExists(path);
}

DataFilePtr OpenTableWrite(const std::string& path)
{
    return OpenDataWrite(TemporaryName(path));
}

int CloseTableWrite(DataFilePtr& file, const std::string& path)
{
    const std::string temporary = TemporaryName(path);
    if (!CloseFile(file) || !Platform().MoveFileTo(temporary, path, true)) {
        Platform().RemoveFile(temporary);
        return 0;
    }
    return 1;
}
