#include "support/win32/AddressSpace.h"

#include <windows.h>

bool HasA32BitProgramsRoom()
{
#ifdef _WIN64
    // More than the whole address space of any 32-bit program, in one piece.
    constexpr SIZE_T kBeyond32Bits = SIZE_T{4} << 30;
    void* p = VirtualAlloc(nullptr, kBeyond32Bits, MEM_RESERVE, PAGE_NOACCESS);
    if (p) {
        VirtualFree(p, 0, MEM_RELEASE);
        return false;
    }
#endif
    return true;
}
