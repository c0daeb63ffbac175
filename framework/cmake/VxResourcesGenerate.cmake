# Writes a source file that registers the manifest's resources when the deliverable starts.
get_filename_component(base ${MANIFEST} DIRECTORY)
file(STRINGS ${MANIFEST} lines)
set(arrays "")
set(calls "")
set(index 0)
foreach(line ${lines})
  if(NOT line MATCHES "^[ \t]*([a-z]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
    continue()
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(key ${CMAKE_MATCH_2})
  file(READ ${base}/${CMAKE_MATCH_3} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const std::uint8_t r${index}[] = {${bytes} 0};\n")
  if(kind STREQUAL "strings")
    if(key STREQUAL "-")
      set(key "")
    endif()
    string(APPEND calls "        m.AddStrings(L\"${key}\", std::string_view(reinterpret_cast<const char*>(r${index}), sizeof r${index} - 1));\n")
  else()
    string(SUBSTRING ${kind} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${kind} 1 -1 rest)
    string(APPEND calls "        m.AddData(vx::fw::ResourceKind::${first}${rest}, ${key}, {r${index}, sizeof r${index} - 1});\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from ${MANIFEST}.
#include <cstdint>
#include <string_view>
#include \"model/ResourceRegistry.h\"
namespace {
${arrays}
struct Registration {
    Registration()
    {
        vx::fw::ResourceModule& m = vx::fw::ResourceRegistry::Module(L\"${MODULE}\");
${calls}    }
} registration;
}  // namespace
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
