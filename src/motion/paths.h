#pragma once
// Path builders shared by the effects and designs, in design units (x right,
// y down, so a growing angle turns clockwise on screen and −π/2 points up).
// Angles are radians except rotate_path's degrees. Every builder succeeds
// for finite numbers; a point list without points gives an empty path, and a
// copy whose points would not be finite comes back empty (it draws nothing).

#include <cstdint>
#include <span>

#include "base/numbers.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

// Single-precision π, π/2 and 2π: the one π of the builders, effects and
// designs (2π is exactly twice π in single precision).
using morlo::half_pi;
using morlo::pi;
using morlo::two_pi;

// Closed polygon through the points in order.
raster::Path polygon_path(std::span<const raster::Point> points);

// Closed star through 2n points, alternately `outer` and `inner` from the
// centre (0, 0); with rotation 0 the first outer point is straight above.
raster::Path star_path(float outer, float inner, float rotation, std::uint32_t points);

// Closed heart of four cubic curves centred on x = 0: point at (0, 0.9s),
// dip at (0, −0.5s), lobes out to x = ±s.
raster::Path heart_path(float size);

raster::Path translate_path(const raster::Path& path, float dx, float dy);

// Rotated by `degrees` about (cx, cy): moved by (−cx, −cy), turned, moved back.
raster::Path rotate_path(const raster::Path& path, float degrees, float cx, float cy);

// Open arc of 7 points on the circle of radius 0.32 about (0, 0).
raster::Path ring_arc_path(float start_angle, float end_angle);

}  // namespace motion
