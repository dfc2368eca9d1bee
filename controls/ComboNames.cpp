/*
 * Builds row labels on top of FormatDigits, passes the saving of names to the record table writer,
 * and filters the row a sound preview may use.
 */
#include "controls/ComboNames.h"

#include "controls/CtrlDigits.h"
#include "data/files/RecordTable.h"

std::string NumberedName(int32_t number, int32_t width, const std::string& name)
{
    std::string text;
    FormatDigits(text, number, width, true, false);
    return text + " " + name;
}

sFileResult SaveNameList(cNameRecordVector& names, const std::string& path)
{
    return SaveRecordTable(names, path);
}

int32_t PreviewSoundRow(int32_t value, int32_t rows)
{
    // With 5 rows, values 1 to 4 pass, while 0 and 5 give -1.
    return value > 0 && value < rows ? value : -1;
}
