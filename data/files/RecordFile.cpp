/*
 * Saves one record through the same open, write and close steps that table files use, passing on
 * the reason when opening or closing fails.
 */
#include "data/files/RecordFile.h"

#include "data/files/RecordTable.h"

sFileResult SaveRecordFile(cRecordBase& record, const std::string& path)
{
    sFileResult why;
    DataFilePtr file = OpenTableWrite(path, why);
    if (!file) {
        return why;
    }
    record.Write(*file);
    return CloseTableWrite(file, path);
}
