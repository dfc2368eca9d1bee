#include "data/files/RecordTable.h"

#include "framework/Platform.h"

namespace {

std::string TemporaryName(const std::string& path)
{
    return path + ".tmp";
}

}  // namespace

DataFilePtr OpenTableWrite(const std::string& path)
{
    return OpenDataWrite(TemporaryName(path));
}

bool CloseTableWrite(DataFilePtr& file, const std::string& path)
{
    const std::string temporary = TemporaryName(path);
    if (!CloseFile(file) || !Platform().MoveFileTo(temporary, path, true)) {
        Platform().RemoveFile(temporary);
        return false;
    }
    return true;
}
