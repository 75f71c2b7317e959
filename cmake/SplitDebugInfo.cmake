# Run at the end of the install: every installed program, shared library and package
# keeps its code and a link to its debug information, which goes to
# <prefix>/lib/debug/.build-id/NN/REST.debug, where gdb finds it by the build id.
# A file without debug information (a build without -g) is left as it is; static
# libraries lose theirs.
find_program(SCALVANE_READELF NAMES readelf)
if(NOT SCALVANE_OBJCOPY OR NOT SCALVANE_READELF)
  message(STATUS "No objcopy or readelf: debug information stays in the installed files")
  return()
endif()
foreach(Installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  # The manifest names the files without DESTDIR.
  set(File "$ENV{DESTDIR}${Installed}")
  if(IS_SYMLINK "${File}" OR NOT EXISTS "${File}" OR IS_DIRECTORY "${File}")
    continue()
  endif()
  file(READ "${File}" Magic LIMIT 7 HEX)
  # A static library keeps no debug information: a program built with it carries
  # its own, and the archive stays small.
  if(Magic STREQUAL "213c617263683e")
    execute_process(COMMAND ${SCALVANE_OBJCOPY} --strip-debug --remove-section=.comment "${File}"
                    COMMAND_ERROR_IS_FATAL ANY)
    continue()
  endif()
  if(NOT Magic MATCHES "^7f454c46")
    continue()
  endif()
  execute_process(COMMAND ${SCALVANE_READELF} -S -n "${File}" OUTPUT_VARIABLE Sections
                  RESULT_VARIABLE Status)
  if(NOT Status EQUAL 0 OR NOT Sections MATCHES "\\.debug_info"
     OR NOT Sections MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    continue()
  endif()
  set(DebugDir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1}")
  set(Debug "${DebugDir}/${CMAKE_MATCH_2}.debug")
  file(MAKE_DIRECTORY "${DebugDir}")
  execute_process(COMMAND ${SCALVANE_OBJCOPY} --only-keep-debug --compress-debug-sections
                          "${File}" "${Debug}" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${Debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND ${SCALVANE_OBJCOPY} --strip-debug --strip-unneeded
                          --remove-section=.comment "--add-gnu-debuglink=${Debug}" "${File}"
                  COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Debug information: ${Debug}")
endforeach()
