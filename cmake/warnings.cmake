# With MORLO_WARNINGS_AS_ERRORS (which `make` turns on for every build of
# its own), warnings are errors in our own code: every target whose folder is
# inside MORLO_ROOT (src/, tests/, bench/ and the files they generate).
# Sources of someone else's compiled into one of our targets, and targets of
# someone else's (GoogleTest built from source for Windows), keep warnings as
# warnings. Only the GNU compilers, native and mingw-w64, are held to it; the
# fuzzing build's clang reports its warnings without stopping. Off by
# default, so that a packager's configuration is not stopped by a warning a
# newer or older compiler gives in code that is right.
option(MORLO_WARNINGS_AS_ERRORS "treat warnings in the project's own code as errors" OFF)

function(morlo_warnings_as_errors)
  if(NOT MORLO_WARNINGS_AS_ERRORS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  morlo_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    cmake_path(IS_PREFIX MORLO_ROOT ${dir} NORMALIZE ours)
    if(NOT ours)
      continue()
    endif()
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 at -O3 (Release) warns of overlapping, overflowing or
    # overreading copies inside libstdc++'s own string and vector code, in
    # copies that cannot happen; those three stay warnings there.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow
                                               -Wno-error=stringop-overread)
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX MORLO_ROOT ${path} NORMALIZE inside)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE generated)
      if(NOT inside AND NOT generated)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-error)
      endif()
    endforeach()
  endforeach()
endfunction()

# Every build-system target of the folder and the folders below it.
function(morlo_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    morlo_collect_targets(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
