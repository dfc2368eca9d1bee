#pragma once
// The two plain-text logs of each program: the report log (emptied at every
// start, always written) and the error log (developer traces, written only
// while switched on). Every call opens, writes and closes its file, so each
// line is complete on disk when the call returns.

#include <string>

#include "framework/FormatString.h"

int OpenReportLog(const std::string& path);
const std::string& ReportLogPath();
int ReportLog(const char* format, ...) MQ_PRINTF(1, 2);
// Appends text as it is (no formatting) and a newline to the report log.
int ReportLogText(const std::string& text);
int LogBoth(const char* format, ...) MQ_PRINTF(1, 2);

void SetErrorLog(bool bOn, const std::string& path);
bool IsErrorLogOn();
void ErrorLog(const char* text);
int ErrorLogF(const char* format, ...) MQ_PRINTF(1, 2);
