#pragma once
// The "Click effects" window's content and its tiles: category chips, a
// heading per category under "All", and a wrapping grid of 98 × 106 tiles,
// each a still of its effect in the click colour; the tile under the mouse
// plays its effect in a loop. A click on a tile chooses that effect and
// turns click effects on. The customise panel's card is the same tile,
// 50 × 50 and without its name, beside the chosen effect's name.

#include <cstdint>
#include <vector>

#include <imgui.h>

#include "config/click_effect.h"
#include "main/app_state.h"
#include "theme/widgets.h"

namespace app {

inline constexpr float click_effects_width = 652;
inline constexpr std::uint8_t all_effect_categories = 255;

// The scroll area's height in a window on a screen this high.
float click_effect_list_height(float screen_height);

// The kinds of a category in display order.
std::vector<ClickEffect> click_effects_in_category(int category);

// The hovered tile's progress at the UI clock: the effect over its duration,
// then 350 ms of nothing (progress 1), and again.
float hover_progress(double time_ms, std::uint16_t duration_ms);

// The side in pixels of a tile's picture: 76 points at the display scale.
std::uint32_t click_tile_side(float pixels_per_point);

// Where a tile of that size puts its picture, and its name's centre.
struct TileLayout {
    ImVec2 picture_min, picture_max;
    ImVec2 name_centre;
};
TileLayout click_tile_layout(ImVec2 at, float width, float height, bool with_name);

// The window's content, with the scroll area at most `list_height` high.
void click_effects_window(AppState& state, float list_height);

// One tile; the chosen kind is marked only on tiles with their name.
theme::Response click_effect_tile(AppState& state, ClickEffect kind, float width, float height, bool with_name);

}  // namespace app
