# Fails when a file of the core includes an area above its own, or when a folder of src/ has no
# place in the order of the areas, which is the line "Areas, bottom to top:" of core/README.md.
#   cmake -DCORE_DIR=<core> -P CoreLayersCheck.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${CORE_DIR}/README.md" order REGEX "^Areas, bottom to top:")
string(REGEX MATCHALL "`[a-z]+/`" areas "${order}")
list(TRANSFORM areas REPLACE "[`/]" "")
if(NOT areas)
  message(FATAL_ERROR "core/README.md gives no line \"Areas, bottom to top:\"")
endif()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${CORE_DIR}/src" "${CORE_DIR}/src/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${CORE_DIR}/src/${folder}" AND NOT folder IN_LIST areas)
    message(SEND_ERROR "src/${folder}/ has no place in the order of core/README.md")
  endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}/src" "${CORE_DIR}/src/*.h" "${CORE_DIR}/src/*.cpp")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" area "${source}")
  list(FIND areas "${area}" own)
  file(STRINGS "${CORE_DIR}/src/${source}" includes REGEX "^#include \"[a-z]+/")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${include}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    list(FIND areas "${target}" at)
    if(at GREATER own)
      message(SEND_ERROR "src/${source} includes ${included}, an area above its own")
    endif()
  endforeach()
endforeach()
