# vx_pack_relocations(target)
# The program, the core and the plug-ins keep their relative relocations packed (DT_RELR): at start
# the dynamic loader reads a small bitmap instead of a table of about a megabyte, so fewer pages
# are read and kept. GNU ld writes them since 2.38; Debian's lld 14 cannot yet (it leaves out the
# C library's version tag that the loader asks for), so these few links use GNU ld.
include(CheckLinkerFlag)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VX_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

function(vx_pack_relocations target)
  if(VX_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  endif()
endfunction()
