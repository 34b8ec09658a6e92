#pragma once
// Shift held while dragging a shape: lines snap to multiples of 45°, other
// shapes to a square box.

#include "raster/transform.h"

namespace draw {

// The constrained end of a drag from `start` to `end`. Square: the longer
// side in both directions (a zero difference extends positively). Line: the
// same length at the nearest multiple of 45°.
raster::Point snap_drag(bool square, raster::Point start, raster::Point end);

}  // namespace draw
