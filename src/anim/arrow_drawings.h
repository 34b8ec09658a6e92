#pragma once
// The drawing routines of the fourteen arrow-shaped built-in animations
// (Rainbow … Galaxy). Each paints one frame of its kind into a fully
// transparent grid of the kind's size: t = i / frames is the phase (0 ≤ t < 1,
// so the loop is seamless) and i the frame index. The pipeline adds the
// outline and shadow afterwards.

#include <cstdint>
#include <optional>

#include "anim/pixel_grid.h"

namespace anim {

void draw_rainbow(PixelGrid& grid, float t, std::uint32_t i);
void draw_inferno(PixelGrid& grid, float t, std::uint32_t i);
void draw_matrix(PixelGrid& grid, float t, std::uint32_t i);
void draw_shine(PixelGrid& grid, float t, std::uint32_t i);
void draw_glitch(PixelGrid& grid, float t, std::uint32_t i);
void draw_ocean(PixelGrid& grid, float t, std::uint32_t i);
void draw_disco(PixelGrid& grid, float t, std::uint32_t i);
void draw_neon_pulse(PixelGrid& grid, float t, std::uint32_t i);
void draw_lava(PixelGrid& grid, float t, std::uint32_t i);
void draw_frost(PixelGrid& grid, float t, std::uint32_t i);
void draw_sparkle(PixelGrid& grid, float t, std::uint32_t i);
void draw_electric(PixelGrid& grid, float t, std::uint32_t i);
void draw_bubbles(PixelGrid& grid, float t, std::uint32_t i);
void draw_galaxy(PixelGrid& grid, float t, std::uint32_t i);

// How a glitched frame of Glitch is torn; frames without a tear are clean.
struct GlitchTear {
    std::int32_t ghost_offset;  // the red copy this far left, the cyan one this far right
    std::int32_t band_top;      // first row of the band torn sideways
    std::int32_t band_rows;     // 2 … 4
    std::int32_t shift;         // +2 or −2 pixels
};
std::optional<GlitchTear> glitch_tear(std::uint32_t i);

// The most cells bolt m (0 … 2) of Electric's frame i may take: its white
// spark plus up to length − 1 pale pixels. Between 3 and 6.
std::int32_t electric_bolt_length(std::uint32_t i, std::uint32_t m);

}  // namespace anim
