#pragma once
// The rows of the editor page's two bars. Top: the apply state, then at the
// right end the "Live" switch and "Apply cursor". Bottom: the "All cursor
// types" and "Apply at sign-in" switches, and the status toast at the right.

#include <imgui.h>

#include <optional>

#include "main/app_state.h"

namespace app {

// Heights of the rows in points: the top one holds a 36-high button, the
// bottom one switches and text at the theme's control height. A bar is its
// row plus its margins.
inline constexpr float top_bar_row_height = 36;
inline constexpr float bottom_bar_row_height = 28;

// Each draws its row across the available width of the current region.
void editor_top_bar(AppState& state, const FrameInput& in);
void editor_bottom_bar(AppState& state, const FrameInput& in);

// The status message right-aligned in the area, centred vertically and cut
// at the area's edges: opaque for 4.4 s after it was first drawn, fading out
// until 5 s.
void status_toast(std::optional<StatusMessage>& status, double now, ImVec2 min, ImVec2 max);

}  // namespace app
