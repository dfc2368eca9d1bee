#include "data/files/RecordTable.h"

DataFilePtr OpenTableWrite(const std::string& path, sFileResult& why)
{
    why = CheckSaveTarget(path);
    if (!why) {
        return nullptr;
    }
    return OpenDataWrite(TemporarySavePath(path), kDataVersion, why);
}

sFileResult CloseTableWrite(DataFilePtr& file, const std::string& path)
{
    return FinishSave(path, CloseWrittenFile(file));
}
