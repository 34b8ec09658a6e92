# Fails when a source under SOURCE_DIR declares a per-thread object that may
# have a destructor: on mingw-w64 such an object is destroyed after its
# storage is gone when its thread ends, and the program crashes. Per-thread
# values must be plain: a number, a flag or a pointer.
#   cmake -DSOURCE_DIR=src -P check_thread_locals.cmake
set(plain "(bool|char|int|unsigned|long|float|double|std::u?int(8|16|32|64)_t|std::size_t)")
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(faults "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "thread_local")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    if(NOT line MATCHES "thread_local +(static +)?(const +)?(${plain} |[A-Za-z_:<>]+ *\\* *(const +)?)[A-Za-z_]")
      string(APPEND faults "\n  ${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "per-thread objects that are not plain values or pointers:${faults}")
endif()
