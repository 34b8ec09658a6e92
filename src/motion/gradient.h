#pragma once
// Gradients as designs store them (lists of ColorStop), the gradient shaders
// made from them, and sampling a stop list directly.

#include <cstdint>
#include <span>
#include <vector>

#include "raster/paint.h"
#include "raster/transform.h"

namespace motion {

struct ColorStop {
    float position = 0.0f;  // 0 … 1
    std::uint32_t color = 0;  // 0xAABBGGRR, straight
};

// The rasteriser's stops, one for one: channels divided by 255; a position
// that is a finite number above 0 becomes min(position, 1), any other 0.
std::vector<raster::GradientStop> raster_stops(std::span<const ColorStop> stops);

// Gradient shaders with the identity gradient transform, in the units of the
// path they fill. When the rasteriser refuses the gradient (too few stops,
// coinciding points or circles, numbers that are not finite) the result is a
// solid shader of the first stop's colour; with no stop at all, of
// transparent black, which paints nothing.
raster::Shader linear_shader(raster::Point start, raster::Point end, std::vector<raster::GradientStop> stops,
                             raster::SpreadMode spread = raster::SpreadMode::Pad);
raster::Shader linear_shader(raster::Point start, raster::Point end, std::span<const ColorStop> stops,
                             raster::SpreadMode spread = raster::SpreadMode::Pad);

// Two-point radial: from the start circle to the end circle. The designs'
// radial gradient at C with radius r is (C, 0, C, r).
raster::Shader radial_shader(raster::Point start, float start_radius, raster::Point end, float end_radius,
                             std::vector<raster::GradientStop> stops,
                             raster::SpreadMode spread = raster::SpreadMode::Pad);
raster::Shader radial_shader(raster::Point start, float start_radius, raster::Point end, float end_radius,
                             std::span<const ColorStop> stops, raster::SpreadMode spread = raster::SpreadMode::Pad);

// The colour at t (limited to 0 … 1, not-a-number counting as 0) of stops
// in ascending position order: the first stop at or past t and the one
// before it are mixed per channel in single precision and rounded; beyond
// the last stop (or with a single stop) the last colour. Transparent black
// for an empty list.
std::uint32_t sample_gradient(std::span<const ColorStop> stops, float t);

}  // namespace motion
