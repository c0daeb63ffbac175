# The test build (`make test`, `make fuzz`): clang with AddressSanitizer and
# UndefinedBehaviorSanitizer over every target, the program and the plug-ins as well as the tests.
# The core is also instrumented for coverage, so the fuzz targets built beside the tests can steer
# by it.
option(VX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang only)" OFF)

if(VX_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VX_SANITIZE needs clang (configure with CC=clang CXX=clang++)")
  endif()
  # Lighter optimisation and line tables only: the build stays quick and the reports exact.
  foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
  endforeach()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(VX_SANITIZER_DIR ${CMAKE_SOURCE_DIR}/tests/sanitizers)
endif()

# Coverage instrumentation for the fuzz targets; nothing outside the sanitizer build.
function(vx_fuzz_instrument target)
  if(VX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
