#pragma once
// What the hand-drawn designs share besides the arrow: the object lean, the
// standard drop shadow, small path builders and the stop converter.

#include <cstdint>
#include <span>
#include <vector>

#include "motion/gradient.h"
#include "motion/pen.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace sig {

// The rotation by −42° about the hotspot through which a design draws an
// object modelled pointing straight down +y, so that its far end lies
// toward the lower right like a cursor's.
inline constexpr raster::Transform object_lean{0.7431448f, 0.6691306f, -0.6691306f, 0.7431448f, 0.0f, 0.0f};

// The rotation by θ radians about the hotspot: (x, y) to
// (x cos θ − y sin θ, x sin θ + y cos θ), clockwise on screen for θ > 0.
raster::Transform rotation(float radians);

// The standard drop shadow, drawn before the body it belongs to: offset
// (0.035, 0.06) design units, blur 0.045, black at alpha 105.
inline constexpr float shadow_dx = 0.035f;
inline constexpr float shadow_dy = 0.06f;
inline constexpr float shadow_blur = 0.045f;
inline constexpr std::uint32_t shadow_colour = 0x69000000u;
void standard_shadow(const motion::Pen& pen, const raster::Path& silhouette);

// A closed four-pointed sparkle centred at (x, y) with its points r away on
// the axes; every control point sits 0.22 r out on both axes, which keeps
// the waist narrow.
raster::Path sparkle_path(float x, float y, float r);

// Open polyline of 25 points on the circle about (cx, cy) from angle a0 to
// a1 (radians; growing angles run clockwise on screen).
raster::Path arc_path24(float cx, float cy, float r, float a0, float a1);

// The rasteriser's stops for a design's list, one for one: channels divided
// by 255, a finite position above 0 limited to 1, anything else 0.
std::vector<raster::GradientStop> gradient_stops(std::span<const motion::ColorStop> stops);

}  // namespace sig
