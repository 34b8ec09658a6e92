#pragma once
// What the installed system cursor is relative to the design, and how long
// the status message stays: 4 s in the customise panel's status line, 5 s in
// the editor page's toast, which fades out over its last 0.6 s. Times are
// the toolkit's input time in seconds.

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/cursor_config.h"
#include "config/rgba.h"
#include "main/app_state.h"

namespace app {

enum class ApplyState : std::uint8_t {
    SystemCursor,  // nothing of ours is installed
    Active,        // the installed cursor is the design
    NotApplied,    // the design changed since it was installed
};

ApplyState apply_state(const config::CursorConfig& design, const std::optional<config::CursorConfig>& last_applied);
std::string_view apply_state_text(ApplyState s);
config::Rgba apply_state_dot(ApplyState s);

inline constexpr double status_line_seconds = 4.0;
inline constexpr double toast_seconds = 5.0;
inline constexpr double toast_fade_seconds = 0.6;

inline constexpr config::Rgba error_text_color{244, 98, 98, 255};
inline constexpr config::Rgba success_text_color{74, 222, 128, 255};

// Stamps the message with `now` the first time it is drawn (whichever of the
// line and the toast draws it first) and returns its age.
double stamp_status(StatusMessage& status, double now);

// The status line shows the message instead of the apply state while this holds.
bool status_line_shows(double age);

// The toast's text colour at this age, premultiplied: opaque until 4.4 s,
// then fading to nothing at 5 s. None once it is gone.
std::optional<config::Rgba> toast_color(bool is_error, double age);

// Seconds until the toast next looks different: its fade starts, or (while it
// fades) the next frame. None once it is gone.
std::optional<double> toast_next_change(double age);

}  // namespace app
