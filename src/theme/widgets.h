#pragma once
// The small controls shared by the panels, windows and the pixel editor.
// Each draws at the toolkit's cursor in the current window and reports what
// happened to it in this frame. Every clickable one shows the pointing hand
// while the mouse is over it. Sizes are points.

#include <string>
#include <string_view>

#include <imgui.h>

#include "config/rgba.h"
#include "theme/widget_math.h"

namespace theme {

struct Response {
    bool clicked = false;  // activated this frame (mouse or keyboard)
    bool changed = false;  // the bound value changed this frame
    bool hovered = false;
    ImVec2 min{};  // the control's rectangle on the screen
    ImVec2 max{};
};

// A 34 × 20 switch bound to a flag; flips it on a click.
Response toggle_switch(const char* id, bool& on);

// A row as wide as the space available and 28 high: the label on the left,
// the switch at the far right. Reports the switch.
Response switch_row(std::string_view label, bool& on);
Response switch_row_body(std::string_view label, bool& on);
Response switch_row_toggle(const char* id, bool& on);

// A rounded filter chip, light when selected.
Response chip(bool selected, std::string_view label);

// The toolkit's own button in the theme's colours, sized to its label.
Response plain_button(std::string_view label);

// The accent button, at least width × 36.
Response primary_button(std::string_view label, float width);

// The quiet button, at least width × 34.
Response secondary_button(std::string_view label, float width);

// The toolkit's colour-edit button with an alpha bar on a straight colour,
// as a swatch that opens the picker. Reports a change.
Response color_button(const char* id, config::Rgba& color);

// The label with the toolkit's colour button at the right, then a wrapping
// row of the 14 preset swatches. Reports a change from either.
Response color_row(std::string_view label, config::Rgba& color);
Response color_row_label(std::string_view label, config::Rgba& color);
Response color_swatches(config::Rgba& color);

// Fills the rectangle with the first colour and every other cell, from the
// top-left one, with the second.
void checkerboard(ImDrawList& painter, const Rect& area, float cell, ImU32 first, ImU32 second);

// "{icon}  {label}".
std::string icon_label(std::string_view icon, std::string_view label);

}  // namespace theme
