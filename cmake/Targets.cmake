# The library's public targets and their names under Scalvane::, the same from an
# install (find_package) and from add_subdirectory. SCALVANE_EXPORTS lists every
# target with the export set it installs in: the core, and one set per component.
set_target_properties(scalvane_all PROPERTIES EXPORT_NAME Scalvane)
# The component's own library: not a lowercase twin of Scalvane::Scalvane.
set_target_properties(scalvane PROPERTIES EXPORT_NAME component)

set(SCALVANE_CORE_TARGETS rtl win vclstream vcl scalvane start scalvane_all formconv)
set(SCALVANE_HOST_TARGETS host)
set(SCALVANE_DISPLAY_TARGETS "")
set(SCALVANE_DISPLAYX11_TARGETS "")
if(TARGET display)
  set(SCALVANE_DISPLAY_TARGETS display)
  set(SCALVANE_DISPLAYX11_TARGETS displayx11)
endif()

foreach(Target IN LISTS SCALVANE_CORE_TARGETS SCALVANE_HOST_TARGETS SCALVANE_DISPLAY_TARGETS
               SCALVANE_DISPLAYX11_TARGETS)
  get_target_property(Name ${Target} EXPORT_NAME)
  if(NOT Name)
    set(Name ${Target})
  endif()
  get_target_property(Type ${Target} TYPE)
  if(Type STREQUAL "EXECUTABLE")
    add_executable(Scalvane::${Name} ALIAS ${Target})
  else()
    add_library(Scalvane::${Name} ALIAS ${Target})
  endif()
endforeach()
