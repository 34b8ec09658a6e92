# Fails when a Windows program to hand out could not start on a clean
# Windows 10, version 1607 or later: when it imports a DLL that is not part
# of every such Windows, or one of the functions that came only with later
# versions, or when it is 20 MB or larger.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMS=a.exe,b.exe -P check_windows_programs.cmake
cmake_minimum_required(VERSION 3.25)
set(windows_dlls
  kernel32 user32 gdi32 advapi32 shell32 ole32 oleaut32 imm32 version winmm opengl32 msvcrt setupapi)
# The DPI functions of user32 that came after 1607 (1703 and 1803); the
# programs' libraries look them up at run time instead.
set(later_functions
  SetProcessDpiAwarenessContext SetDialogControlDpiChangeBehavior SetDialogDpiChangeBehavior
  GetDialogControlDpiChangeBehavior GetDialogDpiChangeBehavior GetSystemDpiForProcess GetDpiFromDpiAwarenessContext
  SetThreadDpiHostingBehavior GetThreadDpiHostingBehavior GetWindowDpiHostingBehavior)
set(size_limit 20971520)

string(REPLACE "," ";" programs "${PROGRAMS}")
set(faults "")
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME)
  if(NOT EXISTS ${program})
    string(APPEND faults "\n  ${name}: missing")
    continue()
  endif()
  file(SIZE ${program} size)
  if(NOT size LESS size_limit)
    string(APPEND faults "\n  ${name}: ${size} bytes")
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE table RESULT_VARIABLE read)
  if(NOT read EQUAL 0)
    string(APPEND faults "\n  ${name}: objdump cannot read it")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${table}")
  set(imported "")
  foreach(line IN LISTS dlls)
    string(REGEX REPLACE "^DLL Name: ([^\n]+)$" "\\1" dll "${line}")
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    list(APPEND imported ${dll})
    if(NOT base IN_LIST windows_dlls)
      string(APPEND faults "\n  ${name}: imports ${dll}")
    endif()
  endforeach()
  foreach(function IN LISTS later_functions)
    if(table MATCHES "[ \t]${function}\n")
      string(APPEND faults "\n  ${name}: imports ${function}")
    endif()
  endforeach()
  list(JOIN imported " " imported)
  message("${name}: ${size} bytes; imports ${imported}")
endforeach()
if(faults)
  message(FATAL_ERROR "programs that a clean Windows 10 could not start:${faults}")
endif()
