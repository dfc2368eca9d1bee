#pragma once
// Report of a stored number that a record replaced while reading because it
// lies outside its table: one report-log line naming the file, so a damaged
// or foreign file is visible without stopping the load.

#include <cstdint>

class cDataFile;

void ReportReplacedValue(const cDataFile& file, const char* what, int32_t value, int32_t replacement);
