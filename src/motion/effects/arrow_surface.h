#pragma once
// Aurora, Neon Breath, Liquid Gold, Chrome, Candy Stripe, Marching Neon, Echo
// and Wiggle: the arrow itself animated with vector operations only (hue
// cycling gradients, a breathing glow, a sweeping shine, sliding stripes,
// marching dashes, pulsing echoes, a rocking arrow).

#include <array>
#include <cstdint>
#include <optional>

#include "config/motion.h"
#include "motion/canvas.h"
#include "motion/gradient.h"
#include "raster/path.h"

namespace motion {

void draw_aurora(Canvas& canvas, const raster::Path& arrow, float t);
void draw_neon_breath(Canvas& canvas, const raster::Path& arrow, float t);
void draw_candy_stripe(Canvas& canvas, const raster::Path& arrow, float t);
void draw_marching_neon(Canvas& canvas, const raster::Path& arrow, float t);
void draw_echo(Canvas& canvas, const raster::Path& arrow, float t);
void draw_wiggle(Canvas& canvas, const raster::Path& arrow, float t);

// Liquid Gold and Chrome: one routine, a metal of its own each.
struct MetalFinish {
    std::array<ColorStop, 3> stops;  // vertical, tip to bottom
    std::uint32_t outline = 0;
};

// Liquid Gold's finish, or Chrome's for Chrome.
const MetalFinish& metal_finish(MotionKind kind);

void draw_metal(Canvas& canvas, const raster::Path& arrow, float t, const MetalFinish& finish);

// Aurora's three colours at phase t, from the tip's corner to the tail's:
// hues t, t + 0.22 and t + 0.45, once round the colour circle per loop.
std::array<std::uint32_t, 3> aurora_colours(float t);

// The metals' shine: a band 0.16 wide leaning 25 degrees that crosses the
// arrow from left to right during the first 55 % of the loop; nothing after.
std::optional<raster::Path> shine_band(float t);

// Candy stripe k (−8 … 7): 0.1 wide at a period of 0.2, slanting down to the
// right, sliding right by one period per loop.
raster::Path candy_stripe(int k, float t);

// Echo at distance m (1 near, 2 far): how far down and to the right it stands
// at phase t, 0 when the pulse is 0 and 0.07 m at its height.
float echo_offset(float m, float t);

// Wiggle's lean in degrees, clockwise on screen: 0, +9 at a quarter loop, 0,
// −9 at three quarters.
float wiggle_degrees(float t);

}  // namespace motion
