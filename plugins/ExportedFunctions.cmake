# cmake -DLIBRARY=<plug-in .zur> -P ExportedFunctions.cmake
# Fails unless the library's dynamic symbol table defines exactly the two plug-in entry points as
# functions.
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm -D failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[0-9a-f]+ [TtWi] [^\n]+" functions "${symbols}")
list(TRANSFORM functions REPLACE "^[0-9a-f]+ [TtWi] " "")
list(SORT functions)
if(NOT functions STREQUAL "PISetupSDK;VeloxPlugInMain")
  message(FATAL_ERROR "${LIBRARY} exports these functions: ${functions}")
endif()
