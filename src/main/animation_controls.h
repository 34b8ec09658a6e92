#pragma once
// The rules behind the animated-design controls, apart from their drawing:
// the looks the picker offers (the 26 built-in pixel animations, or the 24
// built-in motion effects), which look a design shows, the gallery item whose
// thumbnail a tile animates, the tile and preview sizes, the size chips of
// "Tweak it" and the colours of the hue strip. Sizes are points.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "config/cursor_config.h"
#include "library/gallery.h"
#include "main/still_controls.h"

namespace app {

// One choice of the look picker: a built-in pixel animation or a motion.
struct LookEntry {
    std::optional<config::Anim> anim;  // set for a pixel animation
    Motion motion{};                   // otherwise
};

// The 26 pixel animations in their order ("Pixel animation").
std::vector<LookEntry> pixel_looks();
// The 24 built-in motion effects in their order ("Smooth animation"); no
// composed effect and no hand-drawn design.
std::vector<LookEntry> smooth_looks();

// The entry is what the design shows: the same animation; or a motion of
// the same kind (a hand-drawn design with the same id, a composed effect
// with the same six parts).
bool look_selected(const LookEntry& entry, const std::optional<config::Anim>& anim,
                   const std::optional<Motion>& motion);

// The first gallery item of the "Pixel" collection with the entry's
// animation, or of the "Smooth" collection with the entry's motion.
std::optional<std::size_t> look_gallery_item(const LookEntry& entry, const std::vector<library::GalleryItem>& gallery);

// A pixel animation's gallery name ("Rainbow Arrow"), a built-in effect's
// display name ("Hellfire").
std::string look_label(const LookEntry& entry, const std::vector<library::GalleryItem>& gallery);

// Three tiles and two gaps of 6 fill the width: W = ⌊(available − 12) / 3⌋,
// each tile W × (0.72·W + 22).
inline constexpr std::size_t look_tiles_per_row = 3;
inline constexpr float look_tile_gap = 6;
float look_tile_width(float available);
ImVec2 look_tile_size(float tile_width);
// The preview box inside a tile, from (4, 4): (W − 8) × (0.72·W − 4).
ImVec2 look_preview_size(float tile_width);
// A thumbnail frame of that size fitted into the box shrunk by 4 on every
// side, never enlarged, keeping its aspect.
ImVec2 look_fitted_size(ImVec2 frame, ImVec2 box);

// "Tweak it". The size chips of the animation variant.
inline constexpr std::array<SizeChip, 5> animated_size_chips{{
    {"S", 24}, {"M", 34}, {"L", 48}, {"XL", 72}, {"XXL", 100},
}};
inline constexpr SliderRange pixel_cursor_size_range{12, 160};
inline constexpr SliderRange animated_size_range{16, 128};
inline constexpr SliderRange speed_range{0.25f, 3};
inline constexpr float speed_step = 0.05f;
inline constexpr SliderRange hue_range{0, 360};

// The hue strip under "Color shift": 36 columns, column k the hue k / 36 at
// saturation 0.8 and value 1.
inline constexpr int hue_strip_columns = 36;
config::Rgba hue_strip_color(int column);

// "{kind} · {w} × {h} · {frames}" under a pixel cursor's name.
std::string pixel_cursor_summary(bool smooth, int w, int h, std::size_t frames);

}  // namespace app
