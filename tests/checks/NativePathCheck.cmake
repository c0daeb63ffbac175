# Fails when a path is turned into wide text, or wide text into a path, other than through
# vx::NativePath (platform/include/NativePath.h). The standard library's own conversion goes through
# the C locale and throws on the first letter outside ASCII.
#   cmake -DROOT=<tree> "-DFOLDERS=a|b" -DBINARIES=<folder> -P NativePathCheck.cmake
# In the sources: a path read back as wide text, a wide literal made a path, the standard
# library's wide codecs, and the byte-keeping UTF-8 policy outside the text layer (the policy of
# paths: they go through vx::NativePath). In the built programs and libraries: any call of the
# standard library's wide-to-narrow codec, which is what a path built from wide text compiles to.
cmake_minimum_required(VERSION 3.25)

set(own platform/text/NativePath.cpp platform/text/Utf8.cpp platform/include/Utf8.h
    platform/include/NativePath.h platform/tests/Utf8Test.cpp platform/tests/NativePathTest.cpp
    # Atom names, not paths: bytes that come back as they went.
    app/host/CVxAVAccelerators.cpp)
set(forbidden
  "\\.(generic_)?wstring\\(\\)" "a path read as wide text"
  "path *[({] *L\"" "a path made of a wide literal"
  "wstring_convert|codecvt" "the standard library's wide codec"
  "Utf8Policy::Escape" "the byte-keeping policy outside vx::NativePath")

set(any "")
set(rules ${forbidden})
while(rules)
  list(POP_FRONT rules pattern what)
  list(APPEND any "${pattern}")
endwhile()
string(REPLACE ";" "|" any "${any}")

string(REPLACE "|" ";" folders "${FOLDERS}")
set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    if(file IN_LIST own)
      continue()
    endif()
    file(READ ${ROOT}/${file} content)
    if(NOT content MATCHES "${any}")
      continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      set(rules ${forbidden})
      while(rules)
        list(POP_FRONT rules pattern what)
        if(line MATCHES "${pattern}")
          string(APPEND faults "\n  ${file}:${number}: ${what}")
        endif()
      endwhile()
    endforeach()
  endforeach()
endforeach()

if(BINARIES)
  file(GLOB_RECURSE binaries LIST_DIRECTORIES false ${BINARIES}/bin/* ${BINARIES}/tests-bin/*)
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND nm -D --undefined-only ${binary} OUTPUT_VARIABLE symbols ERROR_QUIET
                    RESULT_VARIABLE failed)
    # _ZNSt7codecvtIwc11__mbstate_tEC2Em: std::codecvt<wchar_t, char, mbstate_t>'s constructor.
    if(NOT failed AND symbols MATCHES "_ZNSt7codecvtIwc11__mbstate_tEC[12]E")
      file(RELATIVE_PATH name ${BINARIES} ${binary})
      string(APPEND faults "\n  ${name}: converts wide text through the C locale")
    endif()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "Paths and wide text meet only in vx::NativePath:${faults}")
endif()
