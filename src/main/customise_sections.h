#pragma once
// The sections of the customise steps, each in the shared section frame:
// its title at 12.5 in the muted colour, 2 points, the content, 12 points
// and a rule. The still-design sections are in still_sections.cpp, "Your
// image" in image_section.cpp, "Save & share" in save_share_section.cpp and
// the compact view's size and colour rows in quick_controls.cpp. The
// animation and effect-studio sections show their titles only until their
// controls land.

#include <functional>
#include <string_view>

#include "main/app_state.h"

namespace app {

void section_frame(std::string_view title, const std::function<void()>& content = {});

// Still designs.
void shape_section(AppState& state);
void image_section(AppState& state);
void size_angle_section(AppState& state);
void fill_section(AppState& state);
void outline_section(AppState& state);
void glow_shadow_section(AppState& state);

// Composed effects.
void effect_studio_section(AppState& state);
void motion_tweak_section(AppState& state);

// Built-in pixel animations, built-in effects and hand-drawn designs: the
// look picker and "Tweak it".
void animation_section(AppState& state);

// A pixel cursor of the user's. The flags ask the steps to open the art in
// the editor or to pick a template instead.
void pixel_cursor_section(AppState& state, bool& edit, bool& template_instead);
void pixel_tweak_section(AppState& state);

void save_share_section(AppState& state);

// The compact view's quick controls. The card reports a click.
bool click_effect_card(AppState& state);
void cursor_size_slider(AppState& state, float width);
void color_picker(AppState& state, float width);

}  // namespace app
