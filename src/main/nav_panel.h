#pragma once
// The navigation panel on the left of both pages: the wordmark, the two page
// buttons, and at the bottom "Settings" and "Restore default".

#include <imgui.h>

#include "main/app_state.h"

namespace app {

inline constexpr float nav_button_height = 44;

struct NavResponse {
    bool clicked = false;
    bool hovered = false;
};

// A row of the full available width and 44 high: the icon centred 26 from
// the left, the label from 50. `color` is the text's colour while the
// button is neither selected nor hovered (premultiplied), drawn at 85 %.
NavResponse nav_button(const char* icon, const char* label, bool selected, ImU32 color);

// The colour of an idle button's icon and label: `color` (premultiplied)
// at 85 %, as the toolkit's straight-alpha colour.
ImU32 nav_idle_text(ImU32 color);

// Fills the navigation panel; the current window is the panel, its layout
// at the content's top-left corner, `bottom` the content's lower edge.
void nav_panel(AppState& state, float bottom);

// "Settings" and "Restore default", stacked upwards from `bottom`.
void nav_panel_footer(AppState& state, float bottom);

}  // namespace app
