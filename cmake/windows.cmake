# The Windows build's libraries: those scripts/windows-deps cross-built from
# Debian's source packages into one folder outside the clone (never
# /usr/include: the host's headers are not Windows headers). Included by the
# top-level CMakeLists.txt when building for Windows.
set(MORLO_WINDOWS_DEPS "" CACHE PATH "the folder scripts/windows-deps printed")
if(NOT EXISTS "${MORLO_WINDOWS_DEPS}/.complete")
  message(FATAL_ERROR "configure with -DMORLO_WINDOWS_DEPS=$(scripts/windows-deps) (or use `make windows`)")
endif()
set(deps ${MORLO_WINDOWS_DEPS})
enable_language(RC)
list(PREPEND CMAKE_FIND_ROOT_PATH ${deps})
# Dear ImGui is found through pkg-config, as on Debian; its description here
# names the Windows libraries.
file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/imgui.pc "Name: imgui
Description: Dear ImGui with its SDL2 and OpenGL 3 backends, for Windows
Version: 1.86
Cflags: -I${deps}/include/imgui -I${deps}/include/stb -I${deps}/include
Libs: -L${deps}/lib -limgui -lstb
")
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_BINARY_DIR}/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# A program that includes SDL.h keeps its own main(): SDL needs no start-up
# of its own on Windows.
add_compile_definitions(SDL_MAIN_HANDLED)

function(morlo_windows_library name file)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION ${deps}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${deps}/include
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

# zlib linked in from Debian's libz-mingw-w64-dev, never through its import
# library: Windows has no zlib1.dll (Wine has, so running under it would not
# tell). libpng reaches it through this target too.
find_library(MORLO_STATIC_ZLIB NAMES libz.a REQUIRED)
add_library(ZLIB::ZLIB STATIC IMPORTED GLOBAL)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${MORLO_STATIC_ZLIB})

morlo_windows_library(agg libagg.a)
set_target_properties(agg PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${deps}/include/agg2)
morlo_windows_library(stb libstb.a)
morlo_windows_library(gif libgif.a)
morlo_windows_library(webp libwebp.a)
morlo_windows_library(webpdemux libwebpdemux.a webp)
morlo_windows_library(webpmux libwebpmux.a webp)

# GoogleTest from Debian's source package, built for Windows with the project.
# (It names its libraries GTest::gtest, GTest::gtest_main and GTest::gmock.)
set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The copy of a program to hand out: build/windows/dist/NAME.exe, without
# its debug information, which goes to NAME.debug beside the program as
# built; the copy names that file, so a debugger given both finds it.
function(morlo_handed_out target)
  set(program $<TARGET_FILE:${target}>)
  set(debug $<TARGET_FILE_DIR:${target}>/${target}.debug)
  set(dist ${CMAKE_BINARY_DIR}/dist/$<TARGET_FILE_NAME:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${debug}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${dist} ${program}
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${debug} ${dist}
    VERBATIM)
endfunction()
