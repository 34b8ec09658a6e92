#pragma once
// What the user is told when the window cannot open: no display, no video
// system, no window, or no OpenGL 3.2 context (a virtual machine, a remote
// desktop, the basic display driver), whether the driver makes none or hands
// back an older one. The reason goes to standard error as "Error: {}" and,
// for whoever started the program without a console, into a message box.

#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class WindowStep { Display, Video, Window, OpenGl };

// The step that failed, what is known of why, and for the steps a user can
// do something about, what to try. `detail` is the toolkit's description of
// the failed call, or for Display the system's account of the displays it
// names; empty when there is none.
std::string window_failure_reason(WindowStep step, std::string_view detail);

// The version of desktop OpenGL a context reports.
struct GlVersion {
    int major = 0;
    int minor = 0;
    friend auto operator<=>(const GlVersion&, const GlVersion&) = default;
};

// What the window asks the driver for.
inline constexpr GlVersion needed_gl_version{3, 2};

// Reads the version text a context reports (GL_VERSION): desktop OpenGL's
// begins "major.minor", whatever follows. Nothing for no text, for one that
// does not begin so, and for OpenGL ES, whose text begins "OpenGL ES".
std::optional<GlVersion> read_gl_version(const char* text);

// Nothing when the version text a context reports (null when it gives none)
// is desktop OpenGL 3.2 or newer; otherwise what the driver offers and what
// to try. Text that cannot be read counts as too old and is quoted.
std::optional<std::string> old_gl_reason(const char* text);

// The toolkit's renderer did not start on a context of `version`, new enough.
std::string renderer_failure_reason(GlVersion version);

// The message box's text around the reason.
std::string window_failure_text(std::string_view reason);

inline constexpr const char* window_failure_title = "Morlo";

}  // namespace app
