# The programs as shipped: 32-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOL_PREFIX i686-w64-mingw32)
# Doubles are computed in SSE2 registers, as in the 64-bit and native builds,
# so every build gives the same results bit for bit (the x87 default keeps
# 80-bit intermediates). Windows only promises 4-byte stack alignment on
# entry to callbacks, so functions realign where SSE needs it.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
