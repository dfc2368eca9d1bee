# The programs as a user gets them, in package/ of a Windows tree:
# Editor.exe, Game.exe and Vox.dll stripped of their debug information, each
# with its symbol file (<file>.debug, named in the program's .gnu_debuglink)
# kept beside it for reading crash reports. The import tables of the
# packaged programs name only DLLs that every Windows install has
# (tools/check-imports.sh, a test of the tree).

set(MQ_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${MQ_PACKAGE_DIR})
set(packaged)
foreach(pair Editor=Editor.exe Game=Game.exe Vox=Vox.dll)
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 target)
  list(GET pair 1 name)
  add_custom_command(OUTPUT ${MQ_PACKAGE_DIR}/${name} ${MQ_PACKAGE_DIR}/${name}.debug
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${name}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${name}.debug $<TARGET_FILE:${target}> ${name}
    WORKING_DIRECTORY ${MQ_PACKAGE_DIR}
    DEPENDS ${target}
    COMMENT "Packaging ${name} and its symbol file")
  list(APPEND packaged ${MQ_PACKAGE_DIR}/${name})
endforeach()
add_custom_target(Package ALL DEPENDS ${packaged})

add_test(NAME shipped_imports COMMAND ${PROJECT_SOURCE_DIR}/tools/check-imports.sh ${packaged})
