/*
 * Opens the report log with the version and system report, and makes relative CP932 paths absolute
 * through the wide API.
 */
#include "framework/win32/ProgramLogs.h"

#include <windows.h>

#include "framework/DataVersion.h"
#include "framework/Log.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/WideText.h"

bool StartProgramLogs(const std::string& reportLog, const std::string& errorLog)
{
    SetErrorLog(false, errorLog);
    if (!OpenReportLog(reportLog)) {
        return false;
    }
    ReportLog("App : ver %s", std::to_string(kDataVersion).c_str());
    WriteSystemReport();
    return true;
}

std::string AbsolutePath(const std::string& path)
{
    std::wstring wide = Cp932ToWide(path);
    wchar_t full[MAX_PATH];
    DWORD n = GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
    // 0 means failure, and MAX_PATH or more that the buffer was too small; the path then comes
    // back unchanged.
    if (n == 0 || n >= MAX_PATH) {
        return path;
    }
    return WideToCp932(full);
}
