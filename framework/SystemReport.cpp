/*
 * Formats machine and Windows version facts that the caller has gathered. WriteSystemReport adds
 * them to an existing log, while WindowsName maps version numbers to a name and to a simplified
 * pair that VersionAtLeast can compare. The functions share no state and need no order of calls.
 */
#include "framework/SystemReport.h"

#include <cstdio>

#include "framework/Log.h"
#include "framework/Platform.h"

int WriteSystemReport(const sSystemFacts& facts)
{
    // Mode "r+" does not create a file, so the log must already exist or nothing is written.
    FILE* fp = Platform().OpenFile(ReportLogPath(), "rt+");
    if (!fp) {
        return 0;
    }
    const double mb = 1024.0 * 1024.0;
    // "r+" starts at the first byte; without the seek the report would overwrite the beginning of
    // the log.
    std::fseek(fp, 0, SEEK_END);
    std::fprintf(fp, "OS : %s\n", facts.OsText.c_str());
    std::fprintf(fp, "CPU : %s %s %d\n", facts.Cpu.vendor, facts.Cpu.brand,
                 static_cast<int>(facts.Cpu.clock * 1e-6));
    std::fprintf(fp, "Mem Total : %.3fMB\n", facts.MemTotal / mb);
    std::fprintf(fp, "Mem Free : %3.fMB\n", facts.MemFree / mb);
    std::fprintf(fp, "Vir Total : %.3fMB\n", facts.VirTotal / mb);
    std::fprintf(fp, "Vir Free : %3.fMB\n", facts.VirFree / mb);
    std::fprintf(fp, "HD Free : %3.fMB\n", facts.DiskFree / mb);
    std::fclose(fp);
    return 1;
}

// A version without a case here gives an empty name, but the pair is still set.
std::string WindowsName(uint32_t platformId, uint32_t major, uint32_t minor,
                        int32_t* pMajor, int32_t* pMinor)
{
    std::string name;
    int32_t outMajor = static_cast<int32_t>(major);
    int32_t outMinor = static_cast<int32_t>(minor);
    switch (platformId) {
    case 0:
        name = "Windows 3.1";
        outMajor = 1;
        outMinor = 0;
        break;
    case 1:
        if (minor == 0) name = "Windows 95";
        else if (minor == 10) name = "Windows 98";
        else if (minor == 90) name = "Windows Me";
        // The 9x line is given major 1 so that it compares below every NT version: 4.10 comes out
        // as 1.10.
        outMajor = 1;
        break;
    case 2:
        if (major == 3) name = "Windows NT 3.51";
        else if (major == 4) name = "Windows NT 4.0";
        else if (major == 5 && minor == 0) name = "Windows 2000";
        else if (major == 5 && minor == 1) name = "Windows XP";
        else if (major == 5 && minor == 2) name = "Windows XP Professional x64 Edition ?";
        else if (major == 6 && minor == 0) name = "Windows Vista";
        else if (major == 6 && minor == 1) name = "Windows 7";
        break;
    default:
        // An unknown platform is given the same pair as Windows XP, 5.1, with no name.
        outMajor = 5;
        outMinor = 1;
        break;
    }
    if (pMajor) *pMajor = outMajor;
    if (pMinor) *pMinor = outMinor;
    return name;
}

std::string WindowsNameText(uint32_t platformId, uint32_t major, uint32_t minor,
                            uint32_t build, const std::string& servicePack)
{
    std::string name = WindowsName(platformId, major, minor, nullptr, nullptr);
    char text[512];
    // A text longer than 511 bytes is cut, not overrun.
    std::snprintf(text, sizeof text, "%s %s PID %d Build %d", name.c_str(), servicePack.c_str(),
                  static_cast<int>(platformId), static_cast<int>(build));
    return text;
}

bool VersionAtLeast(int32_t haveMajor, int32_t haveMinor, int32_t major, int32_t minor)
{
    // The minor number counts only when the majors are equal: 6.0 is at least 5.1.
    return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

int32_t CapDiskFree(uint64_t bytes)
{
    // Compared before the cast, since a larger count would not fit in 32 signed bits.
    return bytes > 2147483647ull ? 2147483647 : static_cast<int32_t>(bytes);
}
