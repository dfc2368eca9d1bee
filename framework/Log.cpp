/*
 * Writes the report log and the error log, opening and closing the file for each line. The report
 * log has no path until OpenReportLog succeeds, and lines before that are refused with 0. The
 * error log needs no opening call: SetErrorLog only notes the path, and the first line written
 * afterwards empties the file.
 */
#include "framework/Log.h"

#include <cstdarg>
#include <cstdio>

#include "framework/Platform.h"

namespace {

std::string g_ReportPath;
bool g_bErrorLogOn = false;
std::string g_ErrorPath;
bool g_bErrorLogStarted = false;

int AppendLine(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        return 0;
    }
    // This mode opens only a file that exists, so a log deleted during the run is not made again.
    FILE* fp = Platform().OpenFile(path, "rt+");
    if (!fp) {
        return 0;
    }
    std::fseek(fp, 0, SEEK_END);
    std::fputs(text.c_str(), fp);
    std::fputc('\n', fp);
    std::fclose(fp);
    return 1;
}

}  // namespace

int OpenReportLog(const std::string& path)
{
    // Opening for writing empties the file. The path is taken over only on success, so a failure
    // leaves the former log in use.
    FILE* fp = Platform().OpenFile(path, "wt");
    if (!fp) {
        return 0;
    }
    std::fclose(fp);
    g_ReportPath = path;
    return 1;
}

const std::string& ReportLogPath()
{
    return g_ReportPath;
}

int ReportLogText(const std::string& text)
{
    return AppendLine(g_ReportPath, text);
}

int ReportLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    return ReportLogText(text);
}

int LogBoth(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    // The limit is in bytes and holds for both logs.
    if (text.size() > 1023) {
        text.resize(1023);
    }
    // A line the report log did not take is not sent to the error log either.
    if (!ReportLogText(text)) {
        return 0;
    }
    ErrorLog(text.c_str());
    return 1;
}

void SetErrorLog(bool bOn, const std::string& path)
{
    g_bErrorLogOn = bOn;
    g_ErrorPath = path;
    g_bErrorLogStarted = false;
}

bool IsErrorLogOn()
{
    return g_bErrorLogOn;
}

void ErrorLog(const char* text)
{
    if (!g_bErrorLogOn) {
        return;
    }
    FILE* fp = nullptr;
    if (!g_bErrorLogStarted) {
        // Set before the outcome is known: if this first open fails, later lines try to append and
        // do not empty the file.
        g_bErrorLogStarted = true;
        fp = Platform().OpenFile(g_ErrorPath, "wt");
    } else {
        fp = Platform().OpenFile(g_ErrorPath, "rt+");
        if (fp) {
            std::fseek(fp, 0, SEEK_END);
        }
    }
    if (!fp) {
        return;
    }
    std::fputs(text ? text : "", fp);
    std::fputc('\n', fp);
    std::fclose(fp);
}

int ErrorLogF(const char* format, ...)
{
    // Tested here as well as in ErrorLog, to spare the formatting while the log is off.
    if (!g_bErrorLogOn) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    ErrorLog(text.c_str());
    return 1;
}
