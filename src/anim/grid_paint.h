#pragma once
// Painting helpers on a PixelGrid shared by the built-in animations: the
// outline and drop shadow the pipeline adds, hard-edged path fills, the star
// outline, colour ramps and text-row sprites.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "anim/pixel_grid.h"
#include "config/rgba.h"
#include "raster/path.h"

namespace anim {

// The near-black violet of every outline the pipeline adds, of the arrow
// template's "O" cells and of the default arrow.
inline constexpr config::Rgba outline_color{22, 18, 32, 255};
inline constexpr config::Rgba shadow_color{0, 0, 0, 85};
// What "h" cells of a text-row sprite paint.
inline constexpr config::Rgba ascii_highlight{255, 200, 210, 255};

// `top` laid over `bottom`, straight alpha, source-over, single precision,
// channels rounded. When neither has any alpha the result is `bottom`.
config::Rgba lay_over(config::Rgba top, config::Rgba bottom);

// One pixel wide ring around the solid pixels (alpha 128 or more), through the
// four direct neighbours only. A transparent pixel becomes `color`; a
// half-transparent one is laid over `color`; solid pixels never change. All
// tests read the grid as it was, so the ring never grows further.
void add_outline(PixelGrid& grid, config::Rgba color);

// A copy of the solid pixels one down and one right, (0, 0, 0, 85), falling
// only on fully transparent pixels and never from a shadow pixel.
void add_drop_shadow(PixelGrid& grid);

// Fills a closed path given in grid pixels with the opaque colour, without
// anti-aliasing (a pixel is taken when its centre is inside, non-zero rule);
// taken pixels are replaced, the others keep their value. `color`'s alpha is
// ignored.
void fill_path_into_grid(PixelGrid& grid, const raster::Path& path, config::Rgba color);

// A five-pointed star around (9, 9.3): ten points alternating the outer and
// inner radius, the first straight up when `rotation` (radians) is 0.
raster::Path star_path(float outer, float inner, float rotation);

struct RampStop {
    float position = 0.0f;  // ascending along the ramp; the first 0, the last 1
    config::Rgba color;
};
using Ramp = std::array<RampStop, 5>;

// The colour at `t` (kept to 0 … 1), each channel interpolated between the
// stops around it and rounded.
config::Rgba ramp_color(const Ramp& stops, float t);
// The same rule over any number of stops (at least two).
config::Rgba ramp_color(std::span<const RampStop> stops, float t);

// Dark red through orange and yellow to near-white: the fire drawings' ramp.
inline constexpr Ramp fire_ramp{{
    {0.0f, {70, 0, 0, 255}},
    {0.35f, {205, 30, 0, 255}},
    {0.6f, {255, 125, 0, 255}},
    {0.85f, {255, 220, 40, 255}},
    {1.0f, {255, 255, 210, 255}},
}};

// Paints text rows as a sprite with its top-left cell at (x0, y0): "#" takes
// `color`, "h" the highlight colour, anything else leaves the pixel alone.
// Cells outside the grid are skipped. Rows are counted in characters (UTF-8
// code points), not bytes.
void paint_ascii(PixelGrid& grid, std::int32_t x0, std::int32_t y0, std::span<const std::string_view> rows,
                 config::Rgba color);

}  // namespace anim
