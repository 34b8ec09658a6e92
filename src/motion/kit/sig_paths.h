#pragma once
// The path builders of the hand-drawn designs and the cursor-set pictures:
// rounded polygons, the question mark's hook and a 29-point arc. Design
// units as in motion/paths.h.

#include <span>

#include "raster/path.h"
#include "raster/transform.h"

namespace sig {

// Closed polygon with every corner p cut back by r along both of its edges
// (never by more than half an edge) and rounded by a quadratic curve with p
// as its control point. With r = 0 it is the plain polygon.
raster::Path rounded_polygon_path(std::span<const raster::Point> points, float radius);

// The open hook of a question mark, meant to be stroked, whose end toward the
// dot lies at (0, y + 0.035).
raster::Path help_hook_path(float y);

// Open polyline of 29 points along the circle about (cx, cy) from a0 to a1.
raster::Path arc_path28(float cx, float cy, float radius, float start_angle, float end_angle);

}  // namespace sig
