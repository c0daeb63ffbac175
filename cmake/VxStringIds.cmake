# vx_add_string_ids(TARGET target NAME name STRINGS file... [PUBLIC])
# Generates name.h from a string table's files: one constant `k<Name>` in namespace name for
# each entry that carries a name ("<id> <Name>" before the text). The header is rebuilt when a
# file changes and its folder goes on target's include path (for its users too with PUBLIC).
set(VX_STRING_IDS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VxStringIdsGenerate.cmake)

function(vx_add_string_ids)
  cmake_parse_arguments(S "PUBLIC" "TARGET;NAME" "STRINGS" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/string-ids)
  set(output ${folder}/${S_NAME}.h)
  # A list would split the command line.
  string(REPLACE ";" "|" files "${S_STRINGS}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DSTRINGS=${files}" -DNAME=${S_NAME} -DOUTPUT=${output}
            -P ${VX_STRING_IDS_SCRIPT}
    DEPENDS ${S_STRINGS} ${VX_STRING_IDS_SCRIPT}
    COMMENT "String ids ${S_NAME}" VERBATIM)
  set(scope PRIVATE)
  if(S_PUBLIC)
    set(scope PUBLIC)
  endif()
  target_sources(${S_TARGET} PRIVATE ${output})
  target_include_directories(${S_TARGET} ${scope} ${folder})
endfunction()
