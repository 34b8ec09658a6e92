#pragma once
// What the themed pack designs (Pit Lane, Cathedral, Sushi Counter,
// Kintsugi, Pool Hall, Retro Desktop, Tech Lab) share: open polylines and
// segments, polygons with a radius per corner, the diagonal and horizontal
// light bands and the integer hash behind their pseudo-random placement.

#include <cstdint>
#include <span>

#include "motion/pen.h"
#include "raster/path.h"

namespace packs {

// Move to the first point, a line to each following one, left open.
// Callers pass two or more points.
raster::Path polyline_path(std::span<const raster::Point> points);

// The open two-point path from a to b.
raster::Path segment(raster::Point a, raster::Point b);

// Closed polygon whose corner i is rounded by radii[i]: on each edge next to
// a corner the cut is min(r / |edge|, 0.5) of that edge, so a radius past
// half an edge meets its neighbour at the edge's midpoint, and 0 keeps the
// corner sharp. `radii` holds at least as many values as `points`.
raster::Path rounded_corner_polygon_path(std::span<const raster::Point> points, std::span<const float> radii);

// A light band across the body along the diagonal x + y = p, w wide in
// x + y, transparent at both edges and `colour` in the middle (its alpha
// included). Growing p moves it to the lower right.
void sheen_band(const motion::Pen& pen, const raster::Path& body, float p, float w, std::uint32_t colour);

// A light band across the body centred on the line y, h above and below it.
void horizontal_band(const motion::Pen& pen, const raster::Path& body, float y, float h, std::uint32_t colour);

// A value in [0, 1] fixed by the seed (steps of 1/65535), the same in every
// frame and every run.
float hash_unit(std::uint32_t n);

}  // namespace packs
