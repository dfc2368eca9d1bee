/*
 * Collects facts about Windows, the processor, memory, disk and process age by asking the system
 * directly. GatherSystemFacts calls the single queries in turn and fills one sSystemFacts, which
 * WriteSystemReport passes to its overload taking the facts. The queries share no state and can be
 * called alone and in any order. Several signal failure by value: 0 for free program memory, disk
 * space and clock, -1 for the process age.
 */
#include "framework/win32/SystemInfo.h"

#include <windows.h>
#include <cpuid.h>
#include <x86intrin.h>

#include <cstring>

#include "framework/win32/WideText.h"

void GetWindowsName(std::string* pText, int32_t* pMajor, int32_t* pMinor)
{
    OSVERSIONINFOW vi = {};
    vi.dwOSVersionInfoSize = sizeof vi;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExW(&vi);
#pragma GCC diagnostic pop
    // Platform 1 is the Windows 95 family, which packs the version into the high word of the build
    // number: 0x040A08AE means build 0x08AE, that is 2222.
    uint32_t build = vi.dwPlatformId == 1 ? (vi.dwBuildNumber & 0xFFFF) : vi.dwBuildNumber;
    WindowsName(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion, pMajor, pMinor);
    if (pText) {
        *pText = WindowsNameText(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion, build,
                                 WideToCp932(vi.szCSDVersion));
    }
}

bool IsWindowsAtLeast(int32_t major, int32_t minor)
{
    int32_t haveMajor = 0, haveMinor = 0;
    GetWindowsName(nullptr, &haveMajor, &haveMinor);
    return VersionAtLeast(haveMajor, haveMinor, major, minor);
}

bool RunsOnWine()
{
    HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function and that of Windows does not. The module is part of every
    // Windows process, so looking up its handle is enough and nothing has to be freed.
    return hNtdll && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
}

uint32_t GetFreePhysMemory()
{
    MEMORYSTATUS ms = {};
    ms.dwLength = sizeof ms;
    GlobalMemoryStatus(&ms);
    return static_cast<uint32_t>(ms.dwAvailPhys);
}

namespace {

// The address space the program's allocations may still take, walked: the
// free regions, and the regions reserved but not yet committed that are
// the program's own (where its heaps grow; Wine reserves most of a 32-bit
// program's space so at its start). GlobalMemoryStatusEx under Wine counts
// what is committed as free too.
uint64_t FreeAddressSpace()
{
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    const char* p = static_cast<const char*>(info.lpMinimumApplicationAddress);
    const char* const end = static_cast<const char*>(info.lpMaximumApplicationAddress);
    uint64_t free = 0;
    MEMORY_BASIC_INFORMATION region = {};
    // VirtualQuery returns the number of bytes it filled in; anything but the full size ends the
    // walk, and what was summed so far is returned.
    while (p < end && VirtualQuery(p, &region, sizeof region) == sizeof region) {
        const char* const next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (region.State == MEM_FREE || (region.State == MEM_RESERVE && region.Type == MEM_PRIVATE)) {
            free += region.RegionSize;
        }
        // Without progress the loop would never end: at the top of the address space, base plus
        // size can wrap round to a lower address.
        if (next <= p) {
            break;
        }
        p = next;
    }
    return free;
}

}  // namespace

uint64_t FreeMemoryForProgram()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) {
        return 0;
    }
    const uint64_t space = FreeAddressSpace();
    // Either limit can be the tighter one: with 8 GB of physical memory free and 1.5 GB of address
    // space left, the result is 1.5 GB.
    return status.ullAvailPhys < space ? status.ullAvailPhys : space;
}

void GetCpuInfo(CpuInfo& info)
{
    info = CpuInfo();
    unsigned a, b, c, d;
    unsigned maxLeaf = __get_cpuid_max(0, nullptr);
    // __get_cpuid_max gives 0 when the processor has no CPUID; the fields then keep the defaults
    // set above.
    if (maxLeaf > 0) {
        __cpuid(0, a, b, c, d);
        // Leaf 0 returns the twelve vendor letters in EBX, EDX, ECX, in that order, hence b, d, c.
        std::memcpy(info.vendor, &b, 4);
        std::memcpy(info.vendor + 4, &d, 4);
        std::memcpy(info.vendor + 8, &c, 4);
        __cpuid(1, a, b, c, d);
        info.mmx = (d >> 23) & 1;
        info.sse = (d >> 25) & 1;
        info.sse2 = (d >> 26) & 1;
    }
    unsigned maxExt = __get_cpuid_max(0x80000000, nullptr);
    if (maxExt >= 0x80000001) {
        __cpuid(0x80000001, a, b, c, d);
        info.amd3dnow = (d >> 31) & 1;
        info.amd3dnowExt = (d >> 30) & 1;
    }
    if (maxExt >= 0x80000004) {
        // Each of the three leaves yields 16 bytes of the brand text in the order EAX, EBX, ECX,
        // EDX, which makes the 48 bytes copied below.
        unsigned regs[12];
        for (unsigned leaf = 0; leaf < 3; ++leaf) {
            __cpuid(0x80000002 + leaf, regs[leaf * 4], regs[leaf * 4 + 1], regs[leaf * 4 + 2],
                    regs[leaf * 4 + 3]);
        }
        std::memcpy(info.brand, regs, 48);
    }
    info.clock = MeasureCpuClock();
}

// Returns the rate in Hz of the time-stamp counter, or 0.0 when no time could be measured. The
// calling thread spins for the whole window, so GetCpuInfo and GatherSystemFacts take at least
// that long.
double MeasureCpuClock()
{
    // A 100 ms window is precise enough for a report in MHz and keeps the
    // start-up short.
    LARGE_INTEGER q1, q2, q3, f;
    QueryPerformanceCounter(&q1);
    QueryPerformanceCounter(&q2);
    uint64_t t1 = __rdtsc();
    DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (GetTickCount() - start < 100) {
    }
    QueryPerformanceCounter(&q3);
    uint64_t t2 = __rdtsc();
    QueryPerformanceFrequency(&f);
    // The back-to-back pair q1, q2 measures what one counter query costs, and that is subtracted
    // twice. With q1 = 0, q2 = 2 and q3 = 1000004, 1000000 counts remain; at 10 MHz that is 0.1 s,
    // and 300 million cycles give 3 GHz.
    double elapsed = static_cast<double>((q3.QuadPart - q1.QuadPart) - 2 * (q2.QuadPart - q1.QuadPart));
    if (elapsed <= 0 || f.QuadPart == 0) {
        return 0.0;
    }
    return static_cast<double>(t2 - t1) / (elapsed / static_cast<double>(f.QuadPart));
}

int32_t GetDiskFree()
{
    using GetDiskFreeSpaceExFn = BOOL(WINAPI*)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE hKernel = GetModuleHandleW(L"kernel32.dll");
    auto fn = hKernel ? reinterpret_cast<GetDiskFreeSpaceExFn>(
                            reinterpret_cast<void*>(GetProcAddress(hKernel, "GetDiskFreeSpaceExW")))
                      : nullptr;
    ULARGE_INTEGER avail, total, totalFree;
    // A null folder means the disk of the current folder. avail is what the calling user may still
    // take, which a quota can make smaller than totalFree.
    if (!fn || !fn(nullptr, &avail, &total, &totalFree)) {
        return 0;
    }
    return CapDiskFree(avail.QuadPart);
}

int64_t MsSinceProcessStart()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return -1;
    }
    GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& t) {
        return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    };
    // File times count units of 100 ns, 10000 to the millisecond: a difference of 25000000 is 2500
    // ms. Both are wall-clock times, so setting the system clock shifts the result.
    return (ticks(now) - ticks(created)) / 10000;
}

sSystemFacts GatherSystemFacts()
{
    sSystemFacts facts;
    GetWindowsName(&facts.OsText, nullptr, nullptr);
    GetCpuInfo(facts.Cpu);
    MEMORYSTATUS ms = {};
    ms.dwLength = sizeof ms;
    GlobalMemoryStatus(&ms);
    facts.MemTotal = static_cast<double>(ms.dwTotalPhys);
    facts.MemFree = static_cast<double>(ms.dwAvailPhys);
    facts.VirTotal = static_cast<double>(ms.dwTotalVirtual);
    facts.VirFree = static_cast<double>(ms.dwAvailVirtual);
    facts.DiskFree = GetDiskFree();
    return facts;
}

int WriteSystemReport()
{
    return WriteSystemReport(GatherSystemFacts());
}
