#pragma once
// Facts about the running machine for the system report.

#include <cstdint>
#include <string>

#include "framework/SystemReport.h"

void GetWindowsName(std::string* pText, int32_t* pMajor, int32_t* pMinor);
bool IsWindowsAtLeast(int32_t major, int32_t minor);
// True under Wine, whose system dialogs are its own whatever Windows version
// it reports.
bool RunsOnWine();
uint32_t GetFreePhysMemory();
// Memory the program may still take, in bytes: the smaller of the free
// physical memory and the part of its address space (2 GB for the 32-bit
// programs) not yet committed or taken by others; 0 when the system does
// not say.
uint64_t FreeMemoryForProgram();
void GetCpuInfo(CpuInfo& info);
double MeasureCpuClock();
int32_t GetDiskFree();
// Milliseconds since this process was created.
int64_t MsSinceProcessStart();

sSystemFacts GatherSystemFacts();
// Gathers the facts and appends the report to the report log.
int WriteSystemReport();
