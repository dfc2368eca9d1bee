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
    # What builds for one width of Windows must build for the other: a shift
    # past its type's width (a 32-bit size_t), a pointer squeezed into an
    # integer or back, a function cast across calling conventions (stdcall
    # callbacks) and a printf format that fits only one width stop the build.
    target_compile_options(${target} PRIVATE -Werror=shift-count-overflow -Werror=shift-count-negative
      -Werror=int-to-pointer-cast -Werror=cast-function-type -Werror=format -Werror=overflow)
    target_compile_definitions(${target} PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601
      __USE_MINGW_ANSI_STDIO=1)
  endif()
  if(MQ_FUZZ)
    # Every sanitizer finding ends the run, so the fuzzer keeps a reproducer.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
      -fno-sanitize-recover=all)
  endif()
  # Paths in __FILE__ and the debug information are taken relative to the
  # checkout, so that the same commit compiles alike in any folder.
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
  if(MQ_UNITY)
    # A source a batch includes counts to gcc as a header of the batch, so
    # a test fixture in a file's anonymous namespace would be reported as
    # used from a header.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
    # Once the folder has given the target all its sources (a deferred
    # call reads its arguments when it runs, hence the name written in).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL mq_batch_sources [[${target}]])")
  endif()
endfunction()

# Compiles the C++ sources of a target in batches of MQ_UNITY_BATCH: each
# batch a source that includes its members by paths relative to itself. A
# batch reads the same in any checkout folder, so the compiler cache serves
# a clone elsewhere (CMake's own batches include by absolute path). Sources
# with options of their own, generated ones and those marked
# SKIP_UNITY_BUILD_INCLUSION compile on their own.
function(mq_batch_sources target)
  get_target_property(sources ${target} SOURCES)
  set(kept)
  set(batch)
  set(batch_members)
  set(count 0)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/batches/${target})
  foreach(src ${sources})
    get_filename_component(path ${src} ABSOLUTE)
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(options ${src} COMPILE_OPTIONS)
    get_source_file_property(generated ${src} GENERATED)
    if(NOT path MATCHES "\\.cpp$" OR skip OR options OR generated)
      list(APPEND kept ${src})
      continue()
    endif()
    file(RELATIVE_PATH rel ${dir} ${path})
    string(APPEND batch "#include \"${rel}\"\n")
    list(APPEND batch_members ${path})
    list(LENGTH batch_members n)
    if(n EQUAL MQ_UNITY_BATCH)
      file(CONFIGURE OUTPUT ${dir}/batch_${count}.cpp CONTENT "${batch}")
      list(APPEND kept ${dir}/batch_${count}.cpp)
      math(EXPR count "${count} + 1")
      set(batch)
      set(batch_members)
    endif()
  endforeach()
  if(batch_members)
    file(CONFIGURE OUTPUT ${dir}/batch_${count}.cpp CONTENT "${batch}")
    list(APPEND kept ${dir}/batch_${count}.cpp)
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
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

# A folder whose subfolders are subsystems of their own (declared one way
# with mq_subsystem), under one name: what the code outside the folder links,
# and what the folder's tests (tests/native/DIR, tests/wine/DIR) are built on.
#   mq_subsystem_group(NAME DIR SUBSYSTEM...)
function(mq_subsystem_group name dir)
  set_property(GLOBAL APPEND PROPERTY MQ_SUBSYSTEMS "${name}=${dir}")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  if(WIN32 AND NOT MQ_FUZZ)
    set(windeps)
    foreach(d ${ARGN})
      list(APPEND windeps ${d}_win32)
    endforeach()
    add_library(${name}_win32 INTERFACE)
    target_link_libraries(${name}_win32 INTERFACE ${name} ${windeps})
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
