# A 64-bit Windows build of the same sources, for running the Windows tests
# with 64-bit Wine on hosts whose kernel can't execute 32-bit code.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOL_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
