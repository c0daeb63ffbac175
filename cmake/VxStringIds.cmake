# vx_add_string_ids(TARGET target NAME name STRINGS file... [PUBLIC])
# Generates name.h from a string table's files: one constant `k<Name>` in namespace name for
# each entry that carries a name ("<id> <Name>" before the text). The header is rebuilt when a
# file changes and its folder goes on target's include path (for its users too with PUBLIC).
#
# vx_add_command_ids(TARGET target NAME name COMMANDS file... [PUBLIC])
# The same for a command table, whose lines are "<id> <Name>" alone.
#
# The build stops when a table gives one id two names or one name two ids.
set(VX_STRING_IDS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VxStringIdsGenerate.cmake)

function(vx_add_id_table target name kind public)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${kind}-ids)
  set(output ${folder}/${name}.h)
  # A list would split the command line.
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DSTRINGS=${files}" -DNAME=${name} -DKIND=${kind} -DOUTPUT=${output}
            -P ${VX_STRING_IDS_SCRIPT}
    DEPENDS ${ARGN} ${VX_STRING_IDS_SCRIPT}
    COMMENT "${kind} ids ${name}" VERBATIM)
  set(scope PRIVATE)
  if(public)
    set(scope PUBLIC)
  endif()
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} ${scope} ${folder})
endfunction()

function(vx_add_string_ids)
  cmake_parse_arguments(S "PUBLIC" "TARGET;NAME" "STRINGS" ${ARGN})
  vx_add_id_table(${S_TARGET} ${S_NAME} string "${S_PUBLIC}" ${S_STRINGS})
endfunction()

function(vx_add_command_ids)
  cmake_parse_arguments(S "PUBLIC" "TARGET;NAME" "COMMANDS" ${ARGN})
  vx_add_id_table(${S_TARGET} ${S_NAME} command "${S_PUBLIC}" ${S_COMMANDS})
endfunction()
