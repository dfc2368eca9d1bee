/*
 * Puts failures into words and shows them in boxes with a single OK button, every one of them
 * through ErrorBox. A file failure is first turned into a reason, and ReportRefusedFile then logs
 * it before the box is shown.
 */
#include "framework/MessageBoxes.h"

#include <cstdarg>

#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "framework/Platform.h"

const char* const kErrorCaption = "エラー";

std::string FormatBoxTextV(const char* format, va_list args)
{
    std::string text = FormatStringV(format, args);
    CutMbString(text, 1023);
    return text;
}

int ErrorBox(const std::string& text)
{
    return Platform().ShowMessageBox(text, kErrorCaption, kMbOk);
}

int ErrorBoxF(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return ErrorBox(text);
}

void ReportFileFailure(const std::string& what, const sFileResult& why)
{
    ReportRefusedFile(what, FileErrorReason(why));
}

void ReportRefusedFile(const std::string& what, const std::string& reason)
{
    // The line goes in through %s, so a percent sign in a file name is printed as it stands.
    LogBoth("%s", RefusalLine(what, reason).c_str());
    std::string text = RefusalText(what, reason);
    // Only the box text is cut; the log line was built apart from it.
    CutMbString(text, 1023);
    ErrorBox(text);
}

int DebugBoxF(const char* format, ...)
{
    if (!IsErrorLogOn()) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return ErrorBox(text);
}

void OutOfMemory()
{
    ErrorBox("メモリが不足しています！");
    Platform().CloseMainWindow(false);
}
