# vx_component_library(NAME name DIR folder LIBS ...)
# A static library of every .cpp in the folder, its headers public.
function(vx_component_library)
  cmake_parse_arguments(L "" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  add_library(${L_NAME} STATIC ${sources})
  # Headers are named by their path below framework/ ("panes/model/PaneSide.h").
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/framework)
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
endfunction()
