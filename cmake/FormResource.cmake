# Form files compiled into programs as resources.
#
#   scalvane_form_resource(TARGET DFM RESNAME)
#
# converts the text form file DFM (relative to the calling directory) into its
# binary form with formconv at build time, and adds to TARGET a generated source
# that embeds those bytes and registers them at static initialisation as the
# resource of type RCDATA named RESNAME (upper case, as "TFORM1"), where
# TResourceTable::Module().Find("RCDATA", RESNAME) finds them. TARGET must be an
# executable or shared library: a static library would let the linker drop the
# registration. It works the same from an installed library (find_package(Scalvane)
# includes this file) and from a project that adds the library with add_subdirectory.
#
# Run as a script (cmake -DFORM_BINARY=... -DFORM_SOURCE=... -DFORM_RESNAME=...
# -DFORM_ORIGIN=... -P FormResource.cmake) this file is also the generator of that source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${FORM_BINARY}" Hex HEX)
  string(LENGTH "${Hex}" HexLength)
  math(EXPR Size "${HexLength} / 2")
  # Sixteen bytes a line.
  string(REPEAT "[0-9a-f]" 32 Line)
  string(REGEX REPLACE "(${Line})" "\\1\n" Hex "${Hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," Bytes "${Hex}")
  file(WRITE "${FORM_SOURCE}.tmp"
    "// Generated from ${FORM_ORIGIN} by FormResource.cmake; do not edit.\n"
    "#include \"rtl/ResourceTable.h\"\n\n"
    "namespace {\n"
    "const unsigned char Data[${Size}] = {\n${Bytes}};\n"
    "TResourceRegistration Registration(\"RCDATA\", \"${FORM_RESNAME}\", Data, sizeof Data);\n"
    "} // namespace\n")
  file(RENAME "${FORM_SOURCE}.tmp" "${FORM_SOURCE}")
  return()
endif()

function(scalvane_form_resource TARGET DFM RESNAME)
  set(Script "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  get_filename_component(Dfm "${DFM}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  string(TOUPPER "${RESNAME}" Name)
  set(Dir "${CMAKE_CURRENT_BINARY_DIR}/form_resources/${TARGET}")
  set(Binary "${Dir}/${Name}.bin")
  set(Source "${Dir}/${Name}.cpp")
  # The converter of this build (named formconv until its Scalvane:: name is given),
  # or the installed one.
  set(Converter formconv)
  if(TARGET Scalvane::formconv)
    get_target_property(Converter Scalvane::formconv ALIASED_TARGET)
  endif()
  if(Converter)
    set(ConverterDepends ${Converter})
  else()
    set(Converter Scalvane::formconv)
    set(ConverterDepends "$<TARGET_FILE:Scalvane::formconv>")
  endif()
  add_custom_command(
    OUTPUT "${Binary}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${Dir}"
    COMMAND "$<TARGET_FILE:${Converter}>" --to-binary --raw "${Dfm}" "${Binary}"
    DEPENDS ${ConverterDepends} "${Dfm}"
    COMMENT "Compiling form resource ${Name} from ${DFM}"
    VERBATIM)
  add_custom_command(
    OUTPUT "${Source}"
    COMMAND ${CMAKE_COMMAND} -DFORM_BINARY=${Binary} -DFORM_SOURCE=${Source}
            -DFORM_RESNAME=${Name} -DFORM_ORIGIN=${DFM} -P "${Script}"
    DEPENDS "${Binary}" "${Script}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE "${Source}")
  target_link_libraries(${TARGET} PRIVATE Scalvane::rtl)
endfunction()
