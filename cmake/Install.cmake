# What `cmake --install` puts under the prefix, in the GNU directories: the libraries
# and their headers, the tools, the exported CMake package (find_package(Scalvane),
# with the components host, display and displayx11), one pkg-config file per
# component, and the debug information split off an optimised build.
# packaging/make-debs makes the Debian packages of the same tree.
include(CMakePackageConfigHelpers)

set(SCALVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Scalvane)
# The libraries have a directory of their own: their names (libwin, libvcl, the
# window manager's libdwmapi) are the platforms', not to be mixed with the system's.
# Beside it lie the packages, as lib/ and packages/ lie in the build tree, so that
# the loader finds the run-time packages and the designer its own the same way.
set(SCALVANE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/scalvane/lib)
set(SCALVANE_PACKAGES_DEST ${CMAKE_INSTALL_LIBDIR}/scalvane/packages)
set(SCALVANE_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/scalvane)
# Installed programs and libraries find the platform's shared libraries beside or
# below them, wherever the prefix is.
set_target_properties(win vcl dwmapi PROPERTIES INSTALL_RPATH "$ORIGIN")

# Three kinds of file, as a distribution splits them: what programs run with
# (Runtime), what building against the library needs (Development), and the tools.
function(scalvane_install_targets Set)
  install(TARGETS ${ARGN} EXPORT ${Set}
          ARCHIVE DESTINATION ${SCALVANE_LIBDIR} COMPONENT Development
          LIBRARY DESTINATION ${SCALVANE_LIBDIR} COMPONENT Runtime
                  NAMELINK_COMPONENT Development
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Tools
          INCLUDES DESTINATION ${SCALVANE_INCLUDE_DIR})
  install(EXPORT ${Set} NAMESPACE Scalvane:: DESTINATION ${SCALVANE_CMAKE_DIR}
          COMPONENT Development)
endfunction()
scalvane_install_targets(ScalvaneTargets ${SCALVANE_CORE_TARGETS})
scalvane_install_targets(ScalvaneHostTargets ${SCALVANE_HOST_TARGETS})
if(SCALVANE_DISPLAY_TARGETS)
  scalvane_install_targets(ScalvaneDisplayTargets ${SCALVANE_DISPLAY_TARGETS})
  scalvane_install_targets(ScalvaneDisplayX11Targets ${SCALVANE_DISPLAYX11_TARGETS})
endif()
# Not linked, loaded by name from beside the win library.
install(TARGETS dwmapi LIBRARY DESTINATION ${SCALVANE_LIBDIR} COMPONENT Runtime)

if(SCALVANE_PACKAGES)
  set_target_properties(${SCALVANE_PACKAGES} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${SCALVANE_PACKAGES} LIBRARY DESTINATION ${SCALVANE_PACKAGES_DEST}
          COMPONENT Runtime)
  # The run-time packages under the host's names: links into lib/, as in the build.
  install(DIRECTORY ${SCALVANE_PACKAGE_DIR}/ DESTINATION ${SCALVANE_PACKAGES_DEST}
          COMPONENT Runtime FILES_MATCHING PATTERN "rtl*.bpl" PATTERN "vcl*.bpl")
endif()

set(SCALVANE_TOOLS formconv)
if(TARGET showcase)
  list(APPEND SCALVANE_TOOLS showcase)
endif()
if(TARGET formcheck)
  list(APPEND SCALVANE_TOOLS formcheck)
endif()
if(SCALVANE_DESIGNER)
  list(APPEND SCALVANE_TOOLS ${SCALVANE_DESIGNER})
endif()
set_target_properties(${SCALVANE_TOOLS} PROPERTIES INSTALL_RPATH "$ORIGIN/../${SCALVANE_LIBDIR}")
list(REMOVE_ITEM SCALVANE_TOOLS formconv) # installed with the core's export above
install(TARGETS ${SCALVANE_TOOLS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Tools)

# Headers keep the tree they are included by: "component/Scalvane.h", "vcl/...". The
# designer command's own files (host/designer) are not part of the library.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/component DESTINATION ${SCALVANE_INCLUDE_DIR}
        COMPONENT Development FILES_MATCHING PATTERN "*.h")
foreach(Dir rtl win vcl start host)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${Dir} DESTINATION ${SCALVANE_INCLUDE_DIR}
          COMPONENT Development FILES_MATCHING PATTERN "*.h" PATTERN "designer" EXCLUDE)
endforeach()
if(SCALVANE_DISPLAY_TARGETS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/display DESTINATION ${SCALVANE_INCLUDE_DIR}
          COMPONENT Development FILES_MATCHING PATTERN "*.h")
endif()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ScalvaneConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ScalvaneConfig.cmake
                              INSTALL_DESTINATION ${SCALVANE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ScalvaneConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ScalvaneConfig.cmake
              ${PROJECT_BINARY_DIR}/ScalvaneConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/FormResource.cmake
        DESTINATION ${SCALVANE_CMAKE_DIR} COMPONENT Development)

# pkg-config, one file per component. Each finds its prefix from where it lies, so
# that the tree can be installed under any prefix (or unpacked under a scratch root).
file(RELATIVE_PATH SCALVANE_PC_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
set(SCALVANE_PC_CFLAGS "")
set(SCALVANE_PC_LIBS "")
if(SCALVANE_STRING STREQUAL "ANSI")
  string(APPEND SCALVANE_PC_CFLAGS " -DRTL_NARROW_STRING=1")
endif()
if(SCALVANE_BITS STREQUAL "32")
  string(APPEND SCALVANE_PC_CFLAGS " -m32")
  string(APPEND SCALVANE_PC_LIBS " -m32")
endif()
set(SCALVANE_PC_FILES scalvane scalvane-host)
if(SCALVANE_DISPLAY_TARGETS)
  list(APPEND SCALVANE_PC_FILES scalvane-display scalvane-displayx11)
endif()
foreach(Pc IN LISTS SCALVANE_PC_FILES)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${Pc}.pc.in ${PROJECT_BINARY_DIR}/${Pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${Pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT Development)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)

# Last: the debug information of every installed program and library goes to
# lib/debug/.build-id, where gdb looks for it, and the files keep a link to it.
install(CODE "set(SCALVANE_OBJCOPY \"${CMAKE_OBJCOPY}\")" ALL_COMPONENTS)
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/SplitDebugInfo.cmake ALL_COMPONENTS)
