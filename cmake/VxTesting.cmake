# vx_add_test(NAME name LABEL unit|gui SOURCES ... [LIBS ...] [SCREEN WIDTHxHEIGHT ...] [WINDOW_MANAGER]
#             [THEMES theme ...])
# One GoogleTest program, one ctest entry. GUI tests need the display that `make test` provides;
# one with SCREEN runs on an X display of its own of that size instead (one entry per size, the
# later ones named NAME_WIDTHxHEIGHT), under a window manager with WINDOW_MANAGER. THEMES gives
# the entries their GTK themes in order, one to each size; without SCREEN one entry per theme (the
# later ones named NAME_theme).
function(vx_add_test)
  cmake_parse_arguments(T "WINDOW_MANAGER" "NAME;LABEL" "SOURCES;LIBS;SCREEN;THEMES" ${ARGN})
  if(NOT T_LABEL MATCHES "^(unit|gui)$")
    message(FATAL_ERROR "vx_add_test(${T_NAME}): LABEL must be unit or gui")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  vx_test_code_options(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_TEST_BIN_DIR})
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  set(entries)
  if(T_SCREEN)
    find_program(VX_XVFB_RUN xvfb-run REQUIRED)
    set(manager)
    if(T_WINDOW_MANAGER)
      set(manager ${CMAKE_SOURCE_DIR}/tests/support/with-window-manager.sh)
    endif()
    foreach(screen ${T_SCREEN})
      set(entry ${T_NAME})
      if(entries)
        set(entry ${T_NAME}_${screen})
      endif()
      add_test(NAME ${entry} COMMAND ${VX_XVFB_RUN} -a -s "-screen 0 ${screen}x24 -noreset" ${manager} $<TARGET_FILE:${T_NAME}>)
      list(APPEND entries ${entry})
    endforeach()
  else()
    foreach(theme IN LISTS T_THEMES)
      if(entries)
        string(MAKE_C_IDENTIFIER ${theme} suffix)
        list(APPEND entries ${T_NAME}_${suffix})
      else()
        list(APPEND entries ${T_NAME})
      endif()
    endforeach()
    if(NOT entries)
      set(entries ${T_NAME})
    endif()
    foreach(entry ${entries})
      add_test(NAME ${entry} COMMAND ${T_NAME})
    endforeach()
  endif()
  foreach(entry ${entries})
    set_tests_properties(${entry} PROPERTIES LABELS ${T_LABEL} TIMEOUT 600
      ENVIRONMENT "VX_BIN_DIR=${VX_BIN_DIR};VX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    if(VX_SANITIZE)
      vx_sanitize_test(${entry})
    endif()
    if(T_LABEL STREQUAL "gui")
      # All GUI tests share one X display: synthetic input must not reach another test's windows.
      set_tests_properties(${entry} PROPERTIES RESOURCE_LOCK vx_display)
      # A GTK program that probes OpenGL keeps the visuals it chose on the display (the root
      # window's "GDK_VISUALS") and every later one takes them: what a test reads off the screen
      # would hang on which test ran before. The program never probes; no test does either.
      set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "GDK_GL=disable")
    endif()
  endforeach()
  foreach(entry theme IN ZIP_LISTS entries T_THEMES)
    if(entry AND theme)
      set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "GTK_THEME=${theme}")
    endif()
  endforeach()
endfunction()

# vx_add_test_library(NAME name SOURCES ... [LIBS ...])
# Test code that several test programs share (a session, a process, a kit of steps): compiled
# once, its folder on their include path.
function(vx_add_test_library)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${T_NAME} STATIC ${T_SOURCES})
  vx_test_code_options(${T_NAME})
  target_include_directories(${T_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PUBLIC GTest::gtest ${T_LIBS})
endfunction()

# Test code itself needs no speed: optimised for debugging it compiles in about 60 % of the time.
function(vx_test_code_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)
endfunction()

# In the sanitizer build: leaks are checked for the core's and the common library's tests, where
# no toolkit start-up runs.
function(vx_sanitize_test name)
  set(leaks 0)
  foreach(module core common)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/${module}/" at)
    if(at EQUAL 0)
      set(leaks 1)
    endif()
  endforeach()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=${leaks}:strict_string_checks=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${VX_SANITIZER_DIR}/leaks.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# A compile definition naming a target's file under the build folder, relative to it; the test
# finds it with vxtest::BuildPath, so no object carries the clone's absolute path.
function(vx_build_file_definition out name target)
  set(${out} "${name}=\"$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${CMAKE_BINARY_DIR}>\"" PARENT_SCOPE)
endfunction()
