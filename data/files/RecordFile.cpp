#include "data/files/RecordFile.h"

#include "data/files/RecordTable.h"

bool SaveRecordFile(cRecordBase& record, const std::string& path)
{
    DataFilePtr file = OpenTableWrite(path);
    if (!file) {
        return false;
    }
    record.Write(*file);
    return CloseTableWrite(file, path);
}
