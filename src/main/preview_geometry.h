#pragma once
// Where the live preview puts things inside its rectangle R: the enlarged
// picture, the design following the mouse, the click-point cross, the grid
// of every cursor type, the controls at the bottom, and the text colours of
// each backdrop. Points throughout; nothing here draws.

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/rgba.h"
#include "platform/cursor_roles.h"
#include "theme/widget_math.h"

namespace app {

enum class Backdrop : std::uint8_t { Checker = 0, Light = 1, Dark = 2 };

// Title, labels and waiting text: dark grey on the light backdrop, else muted.
config::Rgba preview_text_color(std::uint8_t backdrop);

// The hint at 80 % of the text colour, premultiplied.
config::Rgba preview_hint_color(std::uint8_t backdrop);

// Scale of a frame fitted into a box: never enlarged, never negative.
float fit_scale(ImVec2 box, ImVec2 frame);

struct Placement {
    ImVec2 min;   // top-left corner, whole points
    ImVec2 size;  // frame size × scale
    float scale = 1;
};

// The enlarged frame: fitted into R less 60 × 110, centred 12 above R's centre.
Placement zoomed_placement(const theme::Rect& r, ImVec2 frame);

// The frame's click point on the screen.
ImVec2 click_point(const Placement& p, ImVec2 hotspot);

// Top-left corner of the real-size frame whose click point is on the mouse.
ImVec2 follow_corner(ImVec2 mouse, ImVec2 hotspot);

// One cell of the every-role grid.
struct RoleCell {
    theme::Rect picture;  // the square the role's frame is fitted into
    ImVec2 label_centre;
    float label_width = 0;  // the column less a gap: a longer label is shortened
};

// Seven columns inside R less 24 at the sides and 52 above and below; rows
// at most 110 high, centred vertically.
std::vector<RoleCell> role_grid(const theme::Rect& r, std::size_t roles);

std::string_view role_label(platform::CursorRole role);

// The "Pointer" / "Every type" toggle: 250 × 36, centred, 14 above R's
// bottom. It never comes nearer than 8 to the backdrop buttons: short of
// room it first narrows, down to `least_width`, then moves left of the centre.
theme::Rect role_toggle_rect(const theme::Rect& r, float least_width);

// Backdrop button i (0 Checker, 1 Light, 2 Dark), 28 × 28 from the bottom-right.
theme::Rect backdrop_button_rect(const theme::Rect& r, int i);

// Centres of the dot grid of the dark backdrop, every 18 points from 9 in.
std::vector<ImVec2> dot_grid(const theme::Rect& r);

}  // namespace app
