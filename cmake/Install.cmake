# What `cmake --install` puts under the prefix: the libraries and their headers,
# the tools, an exported CMake package (find_package(Scalvane)), a pkg-config file;
# and `cpack` makes a Debian package of the same.
include(CMakePackageConfigHelpers)

set(SCALVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Scalvane)
# The libraries have a directory of their own: their names (libwin, libvcl, the
# window manager's libdwmapi) are the platforms', not to be mixed with the system's.
# Beside it lie the packages, as lib/ and packages/ lie in the build tree, so that
# the loader finds the run-time packages and the designer its own the same way.
set(SCALVANE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/scalvane/lib)
set(SCALVANE_PACKAGES_DEST ${CMAKE_INSTALL_LIBDIR}/scalvane/packages)
# Installed programs and libraries find the platform's shared libraries beside or
# below them, wherever the prefix is.
set_target_properties(win vcl dwmapi PROPERTIES INSTALL_RPATH "$ORIGIN")

set(SCALVANE_LIBRARIES rtl win vclstream vcl scalvane start host scalvane_all)
if(TARGET display)
  list(APPEND SCALVANE_LIBRARIES display displayx11)
endif()
install(TARGETS ${SCALVANE_LIBRARIES} EXPORT ScalvaneTargets
        ARCHIVE DESTINATION ${SCALVANE_LIBDIR}
        LIBRARY DESTINATION ${SCALVANE_LIBDIR})
# Not linked, loaded by name from beside the win library.
install(TARGETS dwmapi LIBRARY DESTINATION ${SCALVANE_LIBDIR})

if(SCALVANE_PACKAGES)
  set_target_properties(${SCALVANE_PACKAGES} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${SCALVANE_PACKAGES} LIBRARY DESTINATION ${SCALVANE_PACKAGES_DEST})
  # The run-time packages under the host's names: links into lib/, as in the build.
  install(DIRECTORY ${SCALVANE_PACKAGE_DIR}/ DESTINATION ${SCALVANE_PACKAGES_DEST}
          FILES_MATCHING PATTERN "rtl*.bpl" PATTERN "vcl*.bpl")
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
install(TARGETS ${SCALVANE_TOOLS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers keep the tree they are included by: "component/Scalvane.h", "vcl/...".
set(SCALVANE_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/scalvane)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/component DESTINATION ${SCALVANE_INCLUDE_DIR}
        FILES_MATCHING PATTERN "*.h")
foreach(Dir rtl win vcl start host)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${Dir} DESTINATION ${SCALVANE_INCLUDE_DIR}
          FILES_MATCHING PATTERN "*.h")
endforeach()
if(TARGET display)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/display DESTINATION ${SCALVANE_INCLUDE_DIR}
          FILES_MATCHING PATTERN "*.h")
endif()

install(EXPORT ScalvaneTargets NAMESPACE Scalvane:: DESTINATION ${SCALVANE_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ScalvaneConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ScalvaneConfig.cmake
                              INSTALL_DESTINATION ${SCALVANE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ScalvaneConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ScalvaneConfig.cmake
              ${PROJECT_BINARY_DIR}/ScalvaneConfigVersion.cmake
        DESTINATION ${SCALVANE_CMAKE_DIR})

# pkg-config: the component and the platform, without the painter.
set(SCALVANE_PC_CFLAGS "")
set(SCALVANE_PC_LIBS "")
if(SCALVANE_STRING STREQUAL "ANSI")
  string(APPEND SCALVANE_PC_CFLAGS " -DRTL_NARROW_STRING=1")
endif()
if(SCALVANE_BITS STREQUAL "32")
  string(APPEND SCALVANE_PC_CFLAGS " -m32")
  string(APPEND SCALVANE_PC_LIBS " -m32")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/scalvane.pc.in ${PROJECT_BINARY_DIR}/scalvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/scalvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_PACKAGE_NAME scalvane)
  set(CPACK_PACKAGE_VENDOR "Scalvane")
  set(CPACK_PACKAGE_CONTACT "Scalvane maintainers <scalvane@localhost>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libstdc++6, libcairo2, libfontconfig1")
  if(SCALVANE_BITS STREQUAL "32")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
  endif()
  include(CPack)
endif()
