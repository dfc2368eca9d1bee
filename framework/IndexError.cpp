#include "framework/IndexError.h"

#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"

void ReportIndexError(char kind, int32_t index, size_t size, size_t elementSize, eIndexClose close)
{
    std::string text;
    FormatString(text, "err %c[%d] ( %d , %d )", kind, static_cast<int>(index),
                 static_cast<int>(size), static_cast<int>(elementSize));
    ErrorLog(text.c_str());
    ReportLogText(text);
    Platform().CloseMainWindow(close == eIndexClose::DestroyNow);
}
