#pragma once
// What the user is told when the window cannot open: no display, no video
// system, no window, or no OpenGL 3.2 context (a virtual machine, a remote
// desktop, the basic display driver). The reason goes to standard error as
// "Error: {}" and, for whoever started the program without a console, into a
// message box.

#include <string>
#include <string_view>

namespace app {

enum class WindowStep { Display, Video, Window, OpenGl };

// The step that failed, what is known of why, and for the steps a user can
// do something about, what to try. `detail` is the toolkit's description of
// the failed call, or for Display the system's account of the displays it
// names; empty when there is none.
std::string window_failure_reason(WindowStep step, std::string_view detail);

// The message box's text around the reason.
std::string window_failure_text(std::string_view reason);

inline constexpr const char* window_failure_title = "Morlo";

}  // namespace app
