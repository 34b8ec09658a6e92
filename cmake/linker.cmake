# The Linux programs link with lld (scripts/install-deps installs it) where
# the compiler can use it: a change to one design relinks some 25 programs,
# each with its debug information, and lld does that several times faster
# than ld.bfd. The Windows cross build keeps mingw-w64's own linker.
if(NOT WIN32)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld MORLO_LINKS_WITH_LLD)
  if(MORLO_LINKS_WITH_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
