# vx_add_resources(TARGET target MODULE name MANIFEST file)
# Compiles the resources a manifest lists into target, registered under the module name.
# Manifest lines (paths relative to the manifest; "#" starts a comment):
#   strings <language|-> <file>        a string table ("-" is the base language)
#   <kind> <id> <file>                 kind: image icon cursor menu rtf gif data
function(vx_add_resources)
  # Found beside this file, so any folder of the tree can call the function.
  set(VX_RESOURCES_SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VxResourcesGenerate.cmake)
  cmake_parse_arguments(R "" "TARGET;MODULE;MANIFEST" "" ${ARGN})
  get_filename_component(manifest ${R_MANIFEST} ABSOLUTE)
  get_filename_component(base ${manifest} DIRECTORY)
  file(STRINGS ${manifest} lines)
  set(inputs ${manifest})
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*([a-z]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
      list(APPEND inputs ${base}/${CMAKE_MATCH_3})
    endif()
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}_resources.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DMODULE=${R_MODULE} -DOUTPUT=${output}
            -P ${VX_RESOURCES_SCRIPT}
    DEPENDS ${inputs} ${VX_RESOURCES_SCRIPT}
    COMMENT "Resources of ${R_MODULE}")
  target_sources(${R_TARGET} PRIVATE ${output})
endfunction()
