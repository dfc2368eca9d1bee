#pragma once
// The machine report written to the report log at start-up. Gathering the
// figures needs the platform (framework/win32/SystemInfo); formatting them
// does not.

#include <cstdint>
#include <string>

struct CpuInfo {
    char brand[256] = {};
    char vendor[256] = {};
    int32_t mmx = 0, sse = 0, sse2 = 0;
    int32_t amd3dnow = 0, amd3dnowExt = 0;
    double clock = 0.0;
};

struct sSystemFacts {
    std::string OsText;
    CpuInfo Cpu;
    double MemTotal = 0, MemFree = 0;  // bytes
    double VirTotal = 0, VirFree = 0;  // bytes
    int32_t DiskFree = 0;              // bytes, capped
};

// Appends the report lines to the report log; 0 when it can't be opened.
int WriteSystemReport(const sSystemFacts& facts);

// Names a Windows version from the fields of OSVERSIONINFO. The version
// pair that IsWindowsAtLeast compares goes to pMajor and pMinor.
std::string WindowsName(uint32_t platformId, uint32_t major, uint32_t minor,
                        int32_t* pMajor, int32_t* pMinor);
std::string WindowsNameText(uint32_t platformId, uint32_t major, uint32_t minor,
                            uint32_t build, const std::string& servicePack);
bool VersionAtLeast(int32_t haveMajor, int32_t haveMinor, int32_t major, int32_t minor);

// Free disk bytes as the report shows them: at most 2147483647.
int32_t CapDiskFree(uint64_t bytes);
