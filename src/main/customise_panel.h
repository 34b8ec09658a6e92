#pragma once
// The customise panel: a fixed footer whose big "Apply cursor" button
// installs the design, with the apply state or the status message under it,
// and above it the scrolling customise steps: the design's title, then the
// compact view (a few quick controls) or the expanded view (the kind tiles
// and the full sections of the design's kind).

#include <optional>

#include "main/app_state.h"

namespace app {

// Draws the whole panel inside the current window or region, whose available
// width and height it fills: the 300-point box beside the live preview, or
// the right side panel while the panel is expanded.
void customise_panel(AppState& state, const FrameInput& in);

// The footer's geometry for the steps' width w, offsets from its left edge.
struct FooterLayout {
    float apply_width = 0;
    // The "Customize everything" square, only while the panel is collapsed.
    std::optional<float> square_left;
};
FooterLayout footer_layout(float w, bool expanded);

// After the pixel-cursor section: "Edit in Create" opens a copy of the art
// in the editor page; "Use a template instead" goes back to the library with
// the panel collapsed, so with both the library wins.
void act_on_pixel_cursor_buttons(AppState& state, bool edit, bool template_instead);

// The row under the Apply button: the status message for 4 s after it was
// first drawn, else the apply state with its coloured dot.
void apply_status_line(const config::CursorConfig& design, const std::optional<config::CursorConfig>& last_applied,
                       std::optional<StatusMessage>& status, double now);

}  // namespace app
