# Fails when a file of src/ includes a header of another module that it may
# not use: one at its own level or above, or one that its module does not
# link itself (PUBLIC or PRIVATE; a link that only arrives through another
# library does not count). A file belongs to the module of the longest folder
# of the level table that holds it; an include that names no file of src/
# (the standard library, other libraries) is not looked at.
#   cmake -DSOURCE_DIR=src -DTABLE=build/module_table.cmake -P check_includes.cmake
# TABLE is written when CMake configures (cmake/levels.cmake): MORLO_MODULES,
# every module folder, and for each folder F level_of_F and links_of_F (the
# module folders that F's libraries link, F itself among them).
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

# The module of a file below src/ (a path relative to it), or "" outside
# every row; worked out once per folder.
macro(morlo_module_of path out)
  get_filename_component(_dir "${path}" DIRECTORY)
  if(NOT DEFINED module_of_dir_${_dir})
    set(module_of_dir_${_dir} "")
    foreach(_module IN LISTS MORLO_MODULES)
      string(FIND "${_dir}/" "${_module}/" _at)
      string(LENGTH "${_module}" _length)
      string(LENGTH "${module_of_dir_${_dir}}" _best)
      if(_at EQUAL 0 AND _length GREATER _best)
        set(module_of_dir_${_dir} ${_module})
      endif()
    endforeach()
  endif()
  set(${out} "${module_of_dir_${_dir}}")
endmacro()

set(faults "")
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH file ${SOURCE_DIR} ${source})
  morlo_module_of(${file} module)
  if(module STREQUAL "")
    continue()
  endif()
  get_filename_component(source_dir ${source} DIRECTORY)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    # As the compiler looks: beside the including file first, then src/.
    if(EXISTS ${source_dir}/${header})
      get_filename_component(found ${source_dir}/${header} ABSOLUTE)
      file(RELATIVE_PATH found ${SOURCE_DIR} ${found})
    elseif(EXISTS ${SOURCE_DIR}/${header})
      set(found ${header})
    else()
      continue()
    endif()
    morlo_module_of(${found} used)
    if(used STREQUAL "" OR used STREQUAL module)
      continue()
    endif()
    set(where "src/${file} (src/${module}, level ${level_of_${module}}) includes \"${header}\" (src/${used}, level ${level_of_${used}})")
    if(NOT level_of_${used} LESS level_of_${module})
      string(APPEND faults "\n  ${where}: a module includes only headers of lower levels")
    elseif(NOT used IN_LIST links_of_${module})
      string(APPEND faults "\n  ${where}, which src/${module} does not link: a module links every module whose headers it includes")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes against the level table (MORLO_LEVELS in CMakeLists.txt):${faults}")
endif()
