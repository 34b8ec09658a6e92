#pragma once
// The arithmetic of the shared controls, apart from their drawing so that it
// can be checked without a window. Sizes are points.

#include <array>
#include <cstdint>
#include <vector>

#include "config/rgba.h"

namespace theme {

inline constexpr float toggle_width = 34.0f;
inline constexpr float toggle_height = 20.0f;
inline constexpr float animation_seconds = 0.2f;

// Fast start, slow finish.
float ease_out_cubic(float u);

// The switch's eased position t (0 off … 1 on) from its linear position x
// (moving at a constant speed towards the flag's value): the ease runs from
// the start of each flip in both directions, so turning off also starts fast.
float toggle_position(float x, bool on);

// Track colour at position t: rgb(45, 45, 49) off … the accent on, each
// channel rounded half away from zero.
config::Rgba toggle_track_color(float t);

// The knob's centre x between its two resting places, 10 from either edge.
float toggle_knob_x(float left, float right, float t);

// The 14 preset colours of a colour row, in order.
inline constexpr std::array<config::Rgba, 14> swatch_colors{{
    {255, 255, 255, 255}, {20, 20, 24, 255},   {255, 59, 48, 255},  {255, 149, 0, 255},
    {255, 214, 0, 255},   {52, 199, 89, 255},  {0, 240, 200, 255},  {0, 200, 255, 255},
    {10, 110, 255, 255},  {124, 92, 255, 255}, {191, 90, 242, 255}, {255, 45, 170, 255},
    {255, 160, 200, 255}, {140, 145, 160, 255},
}};

// Whether the bound colour shows as this swatch (alpha is not compared).
bool swatch_selected(const config::Rgba& bound, const config::Rgba& swatch);

// A click on a swatch: its red, green and blue, the alpha kept, except that
// an invisible colour becomes barely visible so that the click shows.
config::Rgba pick_swatch(const config::Rgba& bound, const config::Rgba& swatch);

struct Rect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// The cells of a checkerboard painted in the second colour, in row order,
// cut at the rectangle's right and bottom edges; the top-left one is first.
std::vector<Rect> checker_cells(const Rect& area, float cell);

// Column or row count of a checkerboard: ceil(extent / cell), saturating, and
// 0 for not-a-number.
std::uint32_t checker_count(float extent, float cell);

}  // namespace theme
