# One static library per subsystem folder: the portable sources of the folder
# and of its subfolders one level down, and on Windows a second library from
# the win32/ folders among them. Files named *Main.cpp in a win32/ folder are
# program entry points, built by the top-level CMakeLists.txt. A library is
# built only when a program, test or benchmark of the tree links it, so each
# tree compiles just what it runs.

function(mq_target_options target)
  # No fused multiply-add: floating point gives the same bits in every build.
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  # The 32-bit build computes doubles in SSE2 registers, as the 64-bit builds
  # do, so every build gives the same results bit for bit. Set per target, so
  # that a build folder configured before this rule gets it too.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  endif()
  # Narrow literals are stored as CP932, like the data files. clang (used
  # only for the fuzz tree) has no CP932 and keeps them in UTF-8.
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(WIN32)
    target_compile_definitions(${target} PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601
      __USE_MINGW_ANSI_STDIO=1)
  endif()
  if(MQ_FUZZ)
    # Every sanitizer finding ends the run, so the fuzzer keeps a reproducer.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
      -fno-sanitize-recover=all)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${MQ_UNITY} UNITY_BUILD_BATCH_SIZE ${MQ_UNITY_BATCH})
endfunction()

# Precompiled headers shared by the targets of one kind: the first target
# given a kind compiles them, the later ones reuse its copy. The targets of
# a kind are compiled with the same options (one optimisation level), as a
# precompiled header requires. With ccache, the compilations that use one
# are cached too (tools/build.sh sets the sloppiness that needs).
function(mq_shared_headers target kind)
  get_property(producer GLOBAL PROPERTY MQ_HEADERS_${kind})
  if(producer)
    target_precompile_headers(${target} REUSE_FROM ${producer})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY MQ_HEADERS_${kind} ${target})
  endif()
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    # ccache's preprocessor mode sees the header through this.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# The system headers of the Windows-only code, the heaviest of which it reads.
set(MQ_WINDOWS_HEADERS <windows.h> <mmsystem.h> <commctrl.h> <prsht.h> <d3dx9.h> <ddraw.h> <dsound.h>
  <string> <vector> <functional> <memory> <algorithm>)

function(mq_subsystem name dir)
  set(deps ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MQ_SUBSYSTEMS "${name}=${dir}")
  file(GLOB portable CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*/*.cpp)
  list(FILTER portable EXCLUDE REGEX "/win32/")
  if(portable)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${portable})
    mq_target_options(${name})
    if(deps)
      target_link_libraries(${name} PUBLIC ${deps})
    endif()
    if(NOT WIN32)
      find_package(Threads REQUIRED)
      target_link_libraries(${name} PUBLIC Threads::Threads)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    if(deps)
      target_link_libraries(${name} INTERFACE ${deps})
    endif()
  endif()

  if(WIN32 AND NOT MQ_FUZZ)
    file(GLOB winsrc CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/win32/*.cpp
      ${PROJECT_SOURCE_DIR}/${dir}/*/win32/*.cpp)
    list(FILTER winsrc EXCLUDE REGEX "Main\\.cpp$")
    set(windeps)
    foreach(d ${deps})
      list(APPEND windeps ${d}_win32)
    endforeach()
    if(winsrc)
      add_library(${name}_win32 STATIC EXCLUDE_FROM_ALL ${winsrc})
      mq_target_options(${name}_win32)
      mq_shared_headers(${name}_win32 windows ${MQ_WINDOWS_HEADERS})
      target_link_libraries(${name}_win32 PUBLIC ${name} ${windeps} ${MQ_WIN32_LIBS})
    else()
      add_library(${name}_win32 INTERFACE)
      target_link_libraries(${name}_win32 INTERFACE ${name} ${windeps} ${MQ_WIN32_LIBS})
    endif()
  endif()
endfunction()

# The one file that includes <chrono>, whose texts don't exist in CP932.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set_source_files_properties(${PROJECT_SOURCE_DIR}/framework/SteadyClock.cpp
    PROPERTIES COMPILE_OPTIONS -fexec-charset=UTF-8)
endif()

# The Direct3D helper library (d3dx9) is not among them: no Windows install
# has it, and the game loads it at run time (game/engine/win32/D3dxLibrary).
set(MQ_WIN32_LIBS
  comctl32 comdlg32 shell32 shlwapi imm32 gdi32 user32 kernel32 advapi32
  ole32 oleaut32 uuid winmm d3d9 ddraw dsound dxguid version)

# Sources compiled on their own rather than in a batch: each names the
# controls and commands of its window in a table of its own, under names that
# other files of its library give to other controls.
set_source_files_properties(
  ${PROJECT_SOURCE_DIR}/editor/stage/win32/PaletteWnd.cpp
  ${PROJECT_SOURCE_DIR}/editor/entities/win32/ItemDataSheet.cpp
  ${PROJECT_SOURCE_DIR}/editor/entities/win32/CharaFlowPage.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
