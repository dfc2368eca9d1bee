/*
 * Writes one report-log line from the file's path, the caller's label and both numbers; it
 * replaces nothing itself.
 */
#include "data/records/ReadCheck.h"

#include "framework/DataFile.h"
#include "framework/Log.h"

void ReportReplacedValue(const cDataFile& file, const char* what, int32_t value, int32_t replacement)
{
    ReportLog("データ修正 : %s : %s %d is out of range, read as %d", file.Path().c_str(), what, value,
              replacement);
}
