#pragma once
// The sections of the customise steps, each in the shared section frame:
// its title at 12.5 in the muted colour, 2 points, the content, 12 points
// and a rule. The still-design sections are in still_sections.cpp, "Your
// image" in image_section.cpp, "Save & share" in save_share_section.cpp, the
// effect studio in effect_studio_section.cpp and the compact view's size and
// colour rows in quick_controls.cpp, the moving designs' sections in
// animation_sections.cpp.

#include <functional>
#include <span>
#include <string_view>

#include "main/app_state.h"
#include "main/animation_controls.h"
#include "main/still_controls.h"

namespace app {

void section_frame(std::string_view title, const std::function<void()>& content = {});

// A row of size chips; the one equal to `size` exactly is lit, a click sets
// `size` and already lights its chip for the chips drawn after it.
void size_chip_row(float& size, std::span<const SizeChip> chips);

// Still designs.
void shape_section(AppState& state);
void image_section(AppState& state);
void size_angle_section(AppState& state);
void fill_section(AppState& state);
void outline_section(AppState& state);
void glow_shadow_section(AppState& state);

// Composed effects: the studio edits the design's effect in place.
void effect_studio_section(AppState& state);
// A square button showing the glyph at 14 points, with a tooltip; true when
// clicked.
bool arrow_button(float side, const char* glyph, const char* tooltip);
// "Randomize": on a click draws a new effect from the shared generator into
// `fx` and reports true.
bool randomize_button(std::uint64_t& rng, Fx& fx);
void motion_tweak_section(AppState& state);

// Built-in pixel animations, built-in effects and hand-drawn designs: the
// look picker and "Tweak it".
void animation_section(AppState& state);
void animated_tweak_section(AppState& state);

// The look picker: tiles three to a row, each animating its look's gallery
// thumbnail (asking for it while missing, marking it seen while shown); a
// click sets `anim` for a pixel
// animation, `motion` otherwise. `effect_picker_list` draws one tile.
void effect_picker_section(std::string_view title, std::span<const LookEntry> entries,
                           std::optional<config::Anim>& anim, std::optional<Motion>& motion,
                           const std::vector<library::GalleryItem>& gallery,
                           const std::vector<std::optional<FrameTextures>>& thumbs, double time,
                           std::vector<std::size_t>& thumb_queue, std::vector<std::size_t>& thumb_seen);
void effect_picker_list(const LookEntry& entry, float tile_width, std::optional<config::Anim>& anim,
                        std::optional<Motion>& motion, const std::vector<library::GalleryItem>& gallery,
                        const std::vector<std::optional<FrameTextures>>& thumbs, double time,
                        std::vector<std::size_t>& thumb_queue, std::vector<std::size_t>& thumb_seen);

// A pixel cursor of the user's. The flags ask the steps to open the art in
// the editor or to pick a template instead.
void pixel_cursor_section(AppState& state, bool& edit, bool& template_instead);
void edit_in_create_buttons(bool& edit, bool& template_instead);
void pixel_tweak_section(AppState& state);

void save_share_section(AppState& state);

// The compact view's quick controls. The click-effect card (in
// click_effects_window.cpp) reports a click.
bool click_effect_card(AppState& state);
void cursor_size_slider(AppState& state, float width);
void color_picker(AppState& state, float width);

}  // namespace app
