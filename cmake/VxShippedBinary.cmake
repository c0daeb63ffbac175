# vx_shipped_binary(target)
# The program, the core and the plug-ins are linked for a quick start in the optimised build:
# - relative relocations packed (DT_RELR): at start the dynamic loader reads a small bitmap instead
#   of a table of about a megabyte. GNU ld writes them since 2.38; Debian's lld 14 cannot yet (it
#   leaves out the C library's version tag that the loader asks for), so these few links use GNU ld.
# - code and data nothing reaches left out: each function and object is compiled into a section of
#   its own and the linker keeps only those reached, so fewer pages are mapped at start.
# The test build keeps lld and whole sections: there the time counts, and its compiles stay cache hits.
include(CheckLinkerFlag)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VX_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

if(NOT VX_SANITIZE)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

function(vx_shipped_binary target)
  if(VX_SANITIZE)
    return()
  endif()
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
  if(VX_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  endif()
endfunction()
