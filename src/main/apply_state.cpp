/*
 * Compares the design with the one last installed to name one of three apply states, each with its
 * status text and dot colour. It also times the status message: stamp_status records when the
 * message is first drawn, and both the status line and the fading toast work from the age it
 * returns.
 */
#include "main/apply_state.h"

#include <algorithm>
#include <cmath>

namespace app {

ApplyState apply_state(const config::CursorConfig& design, const std::optional<config::CursorConfig>& last_applied) {
    // With nothing installed yet, the system cursor is in use, whatever the design is.
    if (!last_applied) return ApplyState::SystemCursor;
    if (*last_applied == design) return ApplyState::Active;
    return ApplyState::NotApplied;
}

std::string_view apply_state_text(ApplyState s) {
    switch (s) {
        case ApplyState::SystemCursor: return "Using the system cursor";
        case ApplyState::Active: return "Your cursor is active";
        case ApplyState::NotApplied: return "Changes not applied yet";
    }
    return {};
}

config::Rgba apply_state_dot(ApplyState s) {
    switch (s) {
        case ApplyState::SystemCursor: return {138, 140, 150, 255};
        case ApplyState::Active: return {74, 222, 128, 255};
        case ApplyState::NotApplied: return {250, 204, 21, 255};
    }
    return {};
}

double stamp_status(StatusMessage& status, double now) {
    if (std::isnan(status.shown_at)) status.shown_at = now;
    return now - status.shown_at;
}

bool status_line_shows(double age) { return age < status_line_seconds; }

std::optional<config::Rgba> toast_color(bool is_error, double age) {
    if (age >= toast_seconds) return std::nullopt;
    // Example: at age 4.7, f = (5 − 4.7) / 0.6 = 0.5, so an error red of 244 becomes floor(122 +
    // 0.5) = 122; before age 4.4 the clamp holds f at 1. Alpha is scaled with the colour channels,
    // which keeps the colour premultiplied.
    const double f = std::clamp((toast_seconds - age) / toast_fade_seconds, 0.0, 1.0);
    const config::Rgba base = is_error ? error_text_color : success_text_color;
    auto fade = [f](std::uint8_t c) { return static_cast<std::uint8_t>(std::floor(c * f + 0.5)); };
    return config::Rgba{fade(base.r), fade(base.g), fade(base.b), fade(255)};
}

std::optional<double> toast_next_change(double age) {
    if (age >= toast_seconds) return std::nullopt;
    const double fade_starts = toast_seconds - toast_fade_seconds;
    // At age 2 this gives 2.4, which is when the fade starts at 4.4; during the fade it gives 0,
    // so every frame repaints until the toast is gone.
    return age < fade_starts ? fade_starts - age : 0.0;
}

}  // namespace app
