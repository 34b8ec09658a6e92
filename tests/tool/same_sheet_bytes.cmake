# The shapes contact sheet drawn by the Linux build's morlo-tool and by a
# Windows morlo-tool under Wine must be the same file, byte for byte:
#   cmake -DLINUX_TOOL=... -DWINDOWS_TOOL=... -DWINE=... -DOUT=DIR -P same_sheet_bytes.cmake
file(MAKE_DIRECTORY ${OUT})
set(linux_png ${OUT}/shapes-linux-bytes.png)
set(windows_png ${OUT}/shapes-handed-out.png)
execute_process(COMMAND ${LINUX_TOOL} sheet shapes --out ${linux_png} RESULT_VARIABLE linux_code OUTPUT_QUIET)
if(NOT linux_code EQUAL 0)
  message(FATAL_ERROR "the Linux morlo-tool failed: ${linux_code}")
endif()
execute_process(COMMAND ${WINE} ${WINDOWS_TOOL} sheet shapes --out ${windows_png} RESULT_VARIABLE windows_code
                OUTPUT_QUIET)
if(NOT windows_code EQUAL 0)
  message(FATAL_ERROR "${WINDOWS_TOOL} failed: ${windows_code}")
endif()
file(SHA256 ${linux_png} linux_hash)
file(SHA256 ${windows_png} windows_hash)
message("Linux ${linux_hash}\nWindows ${windows_hash}")
if(NOT linux_hash STREQUAL windows_hash)
  message(FATAL_ERROR "the sheets differ (${linux_png}, ${windows_png})")
endif()
