#pragma once
// The outlines of the composed effects' forms, in design units (x right,
// y down; the tip of a pointed form or the centre of a round one at (0, 0)).

#include <cstdint>
#include <vector>

#include "config/fx.h"
#include "raster/path.h"

namespace fx {

// Closed outline of the form, filled with the non-zero rule; rebuilt on every
// call.
raster::Path form_path(config::FxForm form);

// Appends n + 1 points of the circle about (cx, cy): point i at angle
// a0 + (a1 − a0) × i / n (radians, clockwise on screen from +x).
void arc_points(std::vector<raster::Point>& points, float cx, float cy, float r, float a0, float a1,
                std::uint32_t n);

// A crescent of outer radius `size` about (0, 0), opening to the upper right.
raster::Path crescent_path(float size);

}  // namespace fx
