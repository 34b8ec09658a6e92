#pragma once
// The drawing routines of the twelve emblem animations (Spinner … Rocket):
// small pictures that are not arrows. Same calling convention as the arrow
// drawings: a fully transparent grid of the kind's size, the phase t and the
// frame index i.

#include <cstdint>

#include "anim/pixel_grid.h"

namespace anim {

void draw_spinner(PixelGrid& grid, float t, std::uint32_t i);
void draw_coin(PixelGrid& grid, float t, std::uint32_t i);
void draw_heartbeat(PixelGrid& grid, float t, std::uint32_t i);
void draw_ghost(PixelGrid& grid, float t, std::uint32_t i);
void draw_slime(PixelGrid& grid, float t, std::uint32_t i);
void draw_hourglass(PixelGrid& grid, float t, std::uint32_t i);
void draw_star_spin(PixelGrid& grid, float t, std::uint32_t i);
void draw_radar(PixelGrid& grid, float t, std::uint32_t i);
void draw_clock(PixelGrid& grid, float t, std::uint32_t i);
void draw_fireball(PixelGrid& grid, float t, std::uint32_t i);
void draw_sword(PixelGrid& grid, float t, std::uint32_t i);
void draw_rocket(PixelGrid& grid, float t, std::uint32_t i);

// Cells of Rocket's exhaust along its axis in frame i: 3 … 6.
std::int32_t rocket_flame_length(std::uint32_t i);

}  // namespace anim
