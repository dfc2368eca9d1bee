#include "data/files/RecordTable.h"

DataFilePtr OpenTableWrite(const std::string& path, sFileResult& why)
{
    why = CheckSaveTarget(path);
    if (!why) {
        return nullptr;
    }
    const sSaveTemporary temporary = CreateSaveTemporary(path);
    why = temporary.Why;
    return StartDataWrite(temporary.pFile, temporary.Path, kDataVersion);
}

// The data file is the save's own temporary and knows its path.
sFileResult CloseTableWrite(DataFilePtr& file, const std::string& path)
{
    const std::string temporary = file ? file->Path() : std::string();
    return FinishSave(path, temporary, CloseWrittenFile(file));
}
