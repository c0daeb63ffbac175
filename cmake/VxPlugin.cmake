# vx_add_plugin(NAME name SOURCES ... [LIBS ...] [OUTPUT_DIR dir])
# A plug-in library name.zur with the plug-in entry; it goes to the program's plug_ins folder
# unless OUTPUT_DIR says otherwise (test plug-ins never go there).
function(vx_add_plugin)
  cmake_parse_arguments(P "" "NAME;OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${P_NAME} MODULE ${P_SOURCES})
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${VX_PLUGIN_DIR})
    vx_shipped_binary(${P_NAME})
  endif()
  target_link_libraries(${P_NAME} PRIVATE vx_plugin_entry ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" SUFFIX ".zur" LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
endfunction()

# vx_add_plugin_picture(NAME name ID id FILE png)
# The plug-in manager's picture of a plug-in: its "PluginIconID" id names the PNG file
# <plug-in folder>/<name>/<id>.png beside the library.
function(vx_add_plugin_picture)
  cmake_parse_arguments(P "" "NAME;ID;FILE" "" ${ARGN})
  add_custom_command(TARGET ${P_NAME} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${P_NAME}>/${P_NAME}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${P_FILE} $<TARGET_FILE_DIR:${P_NAME}>/${P_NAME}/${P_ID}.png)
endfunction()
