# Makes the throwaway Wine prefix the Windows build's tests run in:
#   cmake -DPREFIX=DIR -DWINE=/usr/lib/wine/wine64 [-DDPI=144] -P wine_prefix.cmake
# A prefix made before is kept. The interface fonts the program reads from
# the system's fonts folder (the Windows folder's Fonts) are DejaVu under the
# Windows names. With DPI, the prefix's system runs at that DPI (96 is 100 %).
if(NOT EXISTS ${PREFIX}/system.reg)
  set(ENV{WINEPREFIX} ${PREFIX})
  set(ENV{WINEDEBUG} -all)
  set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
  execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE boot)
  get_filename_component(wine_dir ${WINE} DIRECTORY)
  execute_process(COMMAND ${wine_dir}/wineserver -w)
  if(NOT boot EQUAL 0 OR NOT EXISTS ${PREFIX}/system.reg)
    message(FATAL_ERROR "wineboot could not make ${PREFIX}")
  endif()
endif()
set(fonts ${PREFIX}/drive_c/windows/Fonts)
file(MAKE_DIRECTORY ${fonts})
file(COPY_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ${fonts}/segoeui.ttf)
file(COPY_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${fonts}/segoeuib.ttf)

if(DEFINED DPI)
  set(ENV{WINEPREFIX} ${PREFIX})
  set(ENV{WINEDEBUG} -all)
  execute_process(COMMAND ${WINE} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d ${DPI} /f
                  RESULT_VARIABLE set_dpi OUTPUT_QUIET)
  get_filename_component(wine_dir ${WINE} DIRECTORY)
  execute_process(COMMAND ${wine_dir}/wineserver -w)
  if(NOT set_dpi EQUAL 0)
    message(FATAL_ERROR "could not set ${PREFIX} to ${DPI} DPI")
  endif()
endif()
