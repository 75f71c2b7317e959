# The library's targets as a user sees them, the same from an install and from
# add_subdirectory; and the names that must not exist beside them.
set(SCALVANE_EXPECTED_TARGETS Scalvane component rtl win vclstream vcl start formconv host
    display displayx11)
set(SCALVANE_ABSENT_TARGETS scalvane scalvane_all all)

function(scalvane_check_targets)
  foreach(T IN LISTS SCALVANE_EXPECTED_TARGETS)
    if(NOT TARGET Scalvane::${T})
      message(FATAL_ERROR "Scalvane::${T} is missing")
    endif()
  endforeach()
  foreach(T IN LISTS SCALVANE_ABSENT_TARGETS)
    if(TARGET Scalvane::${T})
      message(FATAL_ERROR "Scalvane::${T} must not exist beside Scalvane::Scalvane")
    endif()
  endforeach()
endfunction()
