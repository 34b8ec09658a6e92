#pragma once
// Layered glow along a path, and the black soft drop shadow of the built-in
// effects made from it.

#include <cstdint>

#include "motion/canvas.h"
#include "raster/path.h"

namespace motion {

// The colour each glow layer is stroked in: alpha becomes
// round(clamp(intensity × 0.12, 0, 1) × alpha), so an intensity of 1/0.12
// or more keeps the colour's own alpha; not-a-number gives 0.
std::uint32_t glow_color(std::uint32_t colour, float intensity);

// Twelve strokes of the path in the glow colour, widest (2 × width) first,
// narrowing as ((12 − k) / 12)^1.6; overlapping source-over, they build up
// toward the centre line.
void glow(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width, float intensity);

// The path moved by (dx, dy) design units, filled black at alpha
// round(clamp(0.22 × softness, 0, 1) × 255), then glowed in black, width
// 0.03, intensity 0.9 × softness. Nothing when the moved path is not finite.
void drop_shadow(Canvas& canvas, const raster::Path& path, float dx, float dy, float softness);

}  // namespace motion
