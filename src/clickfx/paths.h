#pragma once
// The path builders of the click effects, in pixels of the picture (y down,
// angles in radians growing clockwise on screen). A builder gives no path
// when the rasteriser refuses its geometry; drawing no path draws nothing.

#include <cstdint>
#include <optional>

#include "raster/path.h"

namespace clickfx {

using MaybePath = std::optional<raster::Path>;

// An open polyline of 29 points on the circle of radius r around (x, y),
// from angle a0 to a1.
raster::Path arc_path(float x, float y, float r, float a0, float a1);

// An ellipse w wide and h high centred at (x, y): the unit oval through
// transform_path, so it is absent when a side is under 0.01.
MaybePath ellipse_path(float x, float y, float w, float h);

// A closed regular polygon of n corners (3 … 6) at radius r around (x, y),
// the first corner at angle θ − π/2 (straight above when θ = 0).
raster::Path polygon_path(float x, float y, float r, int n, float theta);

// A closed star of 2n points, point i at angle i·π/n + θ − π/2 and radius r1
// (even i) or r2 (odd i) around (x, y).
raster::Path star_path(float x, float y, float r1, float r2, int n, float theta);

// The heart of the given size, turned by θ, centred at (x, y).
MaybePath heart_path(float x, float y, float size, float theta);

// Each point scaled by (sx, sy), turned by θ about the origin, then moved by
// (x, y). Absent when |sx| or |sy| is under 0.01 or the result is not finite.
MaybePath transform_path(const raster::Path& path, float x, float y, float sx, float sy, float theta);

// A closed jagged blob of 2n points around (x, y): the even points at radii
// scattered between 0.72·r1 and 1.1·r1, the odd ones at r2, every angle
// jittered by up to a quarter step. k picks the scatter.
raster::Path splat_path(float x, float y, float r1, float r2, int n, std::uint32_t k);

// The unit shapes the schemes scale into place: the square and the oval of
// the square from (−0.5, −0.5) to (0.5, 0.5), and the heart in that box with
// its tip at the bottom.
raster::Path unit_square();
raster::Path unit_oval();
raster::Path unit_heart();

}  // namespace clickfx
