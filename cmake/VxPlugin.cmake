# vx_add_plugin(NAME name SOURCES ... [LIBS ...] [OUTPUT_DIR dir])
# A plug-in library name.zur with the plug-in entry; it goes to the program's plug_ins folder
# unless OUTPUT_DIR says otherwise (test plug-ins never go there).
function(vx_add_plugin)
  cmake_parse_arguments(P "" "NAME;OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${VX_PLUGIN_DIR})
  endif()
  add_library(${P_NAME} MODULE ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE vx_plugin_entry ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" SUFFIX ".zur" LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
endfunction()
