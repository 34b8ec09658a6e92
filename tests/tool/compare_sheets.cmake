# One kind of contact sheet drawn by the Linux build's morlo-tool and by the
# Windows build's under Wine, then compared:
#   cmake -DKIND=K -DLINUX_TOOL=... -DWINDOWS_TOOL=... -DCOMPARE=... -DWINE=... -DOUT=DIR -P compare_sheets.cmake
file(MAKE_DIRECTORY ${OUT})
set(linux_png ${OUT}/${KIND}-linux.png)
set(windows_png ${OUT}/${KIND}-windows.png)
execute_process(COMMAND ${LINUX_TOOL} sheet ${KIND} --out ${linux_png} RESULT_VARIABLE linux_code OUTPUT_QUIET)
if(NOT linux_code EQUAL 0)
  message(FATAL_ERROR "the Linux morlo-tool failed on ${KIND}: ${linux_code}")
endif()
execute_process(COMMAND ${WINE} ${WINDOWS_TOOL} sheet ${KIND} --out ${windows_png} RESULT_VARIABLE windows_code
                OUTPUT_QUIET)
if(NOT windows_code EQUAL 0)
  message(FATAL_ERROR "morlo-tool.exe failed on ${KIND}: ${windows_code}")
endif()
execute_process(COMMAND ${WINE} ${COMPARE} ${linux_png} ${windows_png} RESULT_VARIABLE same
                OUTPUT_VARIABLE report OUTPUT_STRIP_TRAILING_WHITESPACE)
message("${KIND}: ${report}")
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the ${KIND} sheets differ (${linux_png}, ${windows_png})")
endif()
