cmake_minimum_required(VERSION 3.25)
# Writes OUTPUT, the named ids of the string table in STRINGS (files apart by "|") as constants in
# namespace NAME. A named entry starts "<id> <Name>" and then the text, after a tab or " = ".
string(REPLACE "|" ";" STRINGS "${STRINGS}")
set(constants "")
set(names "")
foreach(file ${STRINGS})
  file(STRINGS ${file} lines REGEX "^[0-9]+ +[A-Za-z]")
  foreach(line ${lines})
    if(NOT line MATCHES "^([0-9]+) +([A-Z][A-Za-z0-9]*)( = |\t)")
      message(FATAL_ERROR "${file}: a name is a capital and letters or digits: ${line}")
    endif()
    set(id ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(name IN_LIST names)
      message(FATAL_ERROR "${file}: ${name} names two entries")
    endif()
    list(APPEND names ${name})
    string(APPEND constants "inline constexpr int k${name} = ${id};\n")
  endforeach()
endforeach()
set(sources "")
foreach(file ${STRINGS})
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  get_filename_component(name ${file} NAME)
  list(APPEND sources ${folder}/${name})
endforeach()
string(REPLACE ";" " and " sources "${sources}")
file(WRITE ${OUTPUT}.tmp "// Generated from ${sources}: the ids the code names.
#pragma once

namespace ${NAME} {
${constants}}  // namespace ${NAME}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
