# Fails when a call that takes a string id is given a number or a constant of the file's own instead
# of a generated `<Table>StringIds::k<Name>` (root README, "String id"); names file and line.
#   cmake -DSOURCE_DIR=<tree> -P StringIdsCheck.cmake
cmake_minimum_required(VERSION 3.25)

# The callees that take a string id, each with the places (from 0) of its string-id arguments.
set(takers
  String:0 FormatString:0 Text:0 Line:0 QzLoadString:0 CloudLoadString:0 WebDavLoadString:0
  EvernoteLoadString:0 TellFailure:0 ReportWithPath:0 BeginOperation:0 PostErrorMessage:0
  MessageText:0 ShowBalloon:0,1 QzReportError:1 QzReportWarning:1 QzReportSystemError:2
  QzShowWarningBalloon:1,2 MakeHelpIcon:2,3 AddCheckWithHelp:4,5 AddCloudDialogHeader:1,2
  AddCloudAccountDialogHeader:1,2 ProcessErrorMessage:2 AddOrReplace:2 AddGroup:1)
set(names "")
foreach(taker IN LISTS takers)
  string(REGEX MATCH "^[A-Za-z]+" name "${taker}")
  string(REGEX MATCH "[0-9,]+$" places "${taker}")
  string(REPLACE "," ";" "places_${name}" "${places}")
  list(APPEND names ${name})
endforeach()
list(JOIN names "|" callees)

set(identifier "[A-Za-z0-9_]")
# A number but 0 (no text), or a bare k-constant or one of a scope that is not a generated table, in
# the argument or in the branches of its condition; an element of a table (`kIds[i]`) is not looked into.
function(is_foreign argument result)
  set(${result} FALSE PARENT_SCOPE)
  if(argument MATCHES "\\?(.*)$")
    set(argument "${CMAKE_MATCH_1}")
  endif()
  if(argument MATCHES "(^|[^A-Za-z0-9_.])(0[0-9]|[1-9])")
    set(${result} TRUE PARENT_SCOPE)
  endif()
  string(REGEX MATCHALL "(${identifier}*::)?k[A-Z]${identifier}*<?" constants "${argument}")
  foreach(constant IN LISTS constants)
    if(NOT constant MATCHES "^${identifier}*StringIds::|<$")
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/common/*.cpp" "${SOURCE_DIR}/common/*.h"
  "${SOURCE_DIR}/framework/*.cpp" "${SOURCE_DIR}/framework/*.h"
  "${SOURCE_DIR}/plugins/*.cpp" "${SOURCE_DIR}/plugins/*.h")
list(FILTER sources EXCLUDE REGEX "/tests/")
set(failures 0)
foreach(source IN LISTS sources)
  file(READ "${SOURCE_DIR}/${source}" text)
  if(NOT text MATCHES "(^|[^A-Za-z0-9_])(${callees})\\(")
    continue()
  endif()
  # A list item per line; a semicolon or a bracket of the code would split or join items.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "<" text "${text}")
  string(REPLACE "]" ">" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH lines count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE ${last})
    list(GET lines ${at} line)
    if(NOT line MATCHES "(^|[^A-Za-z0-9_])(${callees})\\(")
      continue()
    endif()
    # A call's arguments may go on on the next line.
    set(following "")
    if(at LESS last)
      math(EXPR next "${at} + 1")
      list(GET lines ${next} following)
    endif()
    math(EXPR number "${at} + 1")
    set(rest "${line}")
    while(rest MATCHES "(^|[^A-Za-z0-9_])(${callees})\\((.*)$")
      set(callee "${CMAKE_MATCH_2}")
      set(rest "${CMAKE_MATCH_3}")
      foreach(place IN LISTS places_${callee})
        set(arguments "${rest} ${following}")
        set(skipped 0)
        while(skipped LESS place AND arguments MATCHES "^([^,()]|\\([^()]*\\))*,(.*)$")
          set(arguments "${CMAKE_MATCH_2}")
          math(EXPR skipped "${skipped} + 1")
        endwhile()
        if(skipped LESS place)
          continue()
        endif()
        string(REGEX MATCH "^[^,()]+" argument "${arguments}")
        is_foreign("${argument}" foreign)
        if(foreign)
          string(STRIP "${argument}" argument)
          message(NOTICE "${source}:${number}: ${callee} takes a string id, given \"${argument}\"")
          math(EXPR failures "${failures} + 1")
        endif()
      endforeach()
    endwhile()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} string ids passed without their table's name")
endif()
