#pragma once
// The first steps of both programs: error log set up (off), report log
// emptied, start line and system report written.

#include <string>

// False when the report log can't be created; the program then ends.
bool StartProgramLogs(const std::string& reportLog, const std::string& errorLog);

// The absolute form of a path relative to the current folder (CP932).
std::string AbsolutePath(const std::string& path);
